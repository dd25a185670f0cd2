#pragma once
// Bars around the 720 by 1280 layout on screens that are too tall or too wide.
//
// Every frame, once a scene is live: screens taller than 9:21 get top and bottom bars covering
// what lies beyond a 1680-unit-high layout, screens wider than 3:4 get side bars beyond a
// 960-unit-wide one; each bar is 40 units longer than the uncovered part, rounded to an integer
// (halves to even). Bars are made on first need from the templates "UI/Prefabs/TopLetterBox",
// "BottomLetterBox", "RightLetterBox" and "LeftLetterBox" under "UI Root", at local position zero
// and scale one; the intro scene removes the top and bottom bars, the side bars stay with their
// scene. Screen sizes are the UI root's screen size in pixels.

#include "core/MonoSingleton.h"
#include "engine/widgets/sprite.h"

// Keeps the base's Init and Clear, which do nothing.
class LetterBoxManager : public MonoSingleton<LetterBoxManager> {
public:
    int maxHeightRate = 21;
    float maxPixelH = 0.0f;
    float currHeightRate = 0.0f;
    float currPixelH = 0.0f;
    int maxWidthRate = 3;
    float maxPixelW = 960.0f;
    float currWidthRate = 0.0f;
    float currPixelW = 0.0f;

    engine::Ref<engine::GameObject> topLetterBox;
    engine::Ref<engine::GameObject> bottomLetterBox;
    engine::Ref<engine::GameObject> rightLetterBox;
    engine::Ref<engine::GameObject> leftLetterBox;
    engine::Ref<engine::Sprite> topSprite;
    engine::Ref<engine::Sprite> bottomSprite;
    engine::Ref<engine::Sprite> rightSprite;
    engine::Ref<engine::Sprite> leftSprite;

    // Hides the four bars.
    void LetterBoxDisable();
    // The uncovered height above (and below) the 1680-unit layout, or 0.
    float GetTopBottomLetterBoxSize();
    // The uncovered width right (and left) of the 960-unit layout, or 0.
    float GetRightLeftLetterBoxSize();
    void SetTopBottomLetterBox(float size);
    void SetRightLeftLetterBox(float size);

    static constexpr const char* kBarTag = "LetterBox";

protected:
    void Update() override;

private:
    engine::GameObject* MakeBar(const char* templateName, engine::Ref<engine::Sprite>& sprite);
};
