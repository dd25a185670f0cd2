#pragma once
// The first tutorial runner's presentation: its message box with a teller's picture, a full-screen
// touch block and the touch, highlight and press effects that let exactly one object of the page
// through the block; the pulsing highlight a template may carry; and the attention marker a
// template may carry. The first runner (TutorialManager) creates one box from the template
// "TutorialMessageBox" of the components kind and is the only one that drives it.
//
// A touch or press effect is a proxy: a small root "TouchObject" ("PressObject") under the UI
// root on a panel above every page, whose child takes the tap where the target stands and hands it
// to the target's own button (or press handlers), then to the box's next handler.

#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/templates.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/texture.h"
#include "engine/widgets/touch_listener.h"
#include "ui/Collider2D.h"
#include "ui/CustomButton.h"

class TutorialMessageBox : public engine::Component {
public:
    // The side of the screen the box's first child anchors to.
    enum class eAnchorSide { Top, Center, Bottom };

    static constexpr const char* kTemplate = "UI/Components/TutorialMessageBox";
    static constexpr int kProxyOrder = 12000;

    engine::Ref<engine::GameObject> touchBlock;
    engine::Ref<engine::GameObject> messageBox;
    engine::Ref<engine::Texture> characterImg;
    engine::Ref<engine::Label> messageText;
    engine::Ref<Collider2D> nextButtonCollider;
    engine::Template touchEffectObj;
    engine::Template hightlightEffectObj;
    engine::Template pressEffectObj;
    engine::Ref<engine::GameObject> skip;
    std::vector<engine::Ref<engine::GameObject>> effectList;
    std::vector<engine::Ref<engine::GameObject>> parentObjList;
    engine::Ref<CustomButton> customButton;
    engine::Ref<engine::TouchListener> eventTrigger;
    // The first child and its side.
    engine::Ref<engine::GameObject> anchor;
    eAnchorSide anchorSide = eAnchorSide::Center;

    // position 1 top, 2 centre, 3 bottom; any other keeps the anchor and leaves the box at zero.
    void SetMessageBox(int position, const std::string& characterName, const std::string& text,
                       bool isAdvice);
    void InactiveMessageBox();

    engine::GameObject* SetTouchEffect(engine::GameObject& target, int pivotChange);
    engine::GameObject* SetPressEffect(engine::GameObject& target, int pivotChange);
    engine::GameObject* SetHightlightEffect(engine::GameObject& target, int pivotChange);
    // Effects and proxies both; the target's button and trigger are forgotten.
    void DestroyEffectObj();
    // Effects only: the proxies stay and still pass taps on.
    void DestoryEffects();

    // Wait until an object of that path exists (the test variant waits on the item detail's
    // online view instead); neither places anything.
    engine::Routine SetActionObj(int type, std::string objName, int pivotChange);
    engine::Routine SetActionObjTest(int type, std::string objName, int pivotChange);

    // The box's next and skip buttons, and the second listener of every proxy: next shows the
    // runner's next row while a step or an advice runs; skip ends a running advice.
    void OnClickNext(int index);
    void OnClickSkip();

    void SetAnchorSide(eAnchorSide side);

    static engine::GameObject* BuildTemplate(engine::GameObject* parent);

private:
    // The proxy's root under the UI root at the target, with its child; null without a UI root.
    engine::GameObject* MakeProxy(const char* name, engine::GameObject& target,
                                  engine::GameObject*& child);
    // The effect's copy under the target at `at`, facing the middle of the screen.
    void PlaceEffect(const engine::Template& effect, engine::GameObject& target, engine::Vec2 at);
};

// A pulse between two alphas and two sizes, a half cycle each way.
class TutorialHighlight : public engine::Component {
public:
    engine::Ref<engine::Sprite> highlightSprite;
    float toTime = 0.5f;
    float baseAlpha = 130.0f;
    float toAlpha = 180.0f;
    float baseScale = 100.0f;
    float toScale = 105.0f;
    float checkTime = 0.0f;
    bool isOn = true;

    void SetSize(int x, int y);
    void Update() override;
};

// Marks where a template wants the player's attention; it holds nothing and does nothing.
class TutorialAttentionBox : public engine::Component {};
