/*
 * Measures the screen each frame in layout units and keeps bars over what the layout leaves
 * uncovered. Update asks the two size methods, and a size other than zero goes to the matching
 * setter, which makes missing bars through MakeBar and then sets their sprites' height or width. A
 * screen cannot be too tall and too wide at once, so at most one pair is sized in a frame.
 */
#include "ui/LetterBoxManager.h"

#include <cmath>

#include "core/GameManager.h"
#include "engine/log.h"
#include "engine/templates.h"
#include "engine/widgets/ui_root.h"

namespace {

// Halves to the even integer, as the layout's rounding does.
float RoundHalfEven(float value) {
    // Under the default rounding mode 80.5 gives 80 and 81.5 gives 82.
    return std::nearbyint(value);
}

}  // namespace

void LetterBoxManager::Update() {
    GameManager* game = GameManager::IsExist();
    SceneBase* scene = game != nullptr ? game->GetCurScene() : nullptr;
    if (scene == nullptr) {
        return;
    }
    if (scene->GetCurSceneType() == eSceneType::Intro) {
        engine::Destroy(topLetterBox);
        engine::Destroy(bottomLetterBox);
        // Emptied at once, so the setter finds no bar and makes new ones after the intro.
        topLetterBox.Reset();
        bottomLetterBox.Reset();
        return;
    }
    const float topBottom = GetTopBottomLetterBoxSize();
    if (topBottom != 0.0f) {
        SetTopBottomLetterBox(topBottom);
    }
    const float side = GetRightLeftLetterBoxSize();
    if (side != 0.0f) {
        SetRightLeftLetterBox(side);
    }
}

float LetterBoxManager::GetTopBottomLetterBoxSize() {
    const engine::Vec2 screen = engine::UIRoot::ScreenSize();
    maxPixelH = static_cast<float>(maxHeightRate) / 16.0f * 1280.0f;
    // The height for a width of 9: 1080 by 2640 gives 22, which is 1760 units against 1680, so 40
    // lie uncovered at each end and each bar is 80 high.
    currHeightRate = screen.y / (screen.x / 9.0f);
    currPixelH = currHeightRate / 16.0f * 1280.0f;
    return currPixelH > maxPixelH ? (currPixelH - maxPixelH) * 0.5f : 0.0f;
}

float LetterBoxManager::GetRightLeftLetterBoxSize() {
    const engine::Vec2 screen = engine::UIRoot::ScreenSize();
    maxPixelW = 960.0f;
    currWidthRate = screen.x / screen.y;
    // A square screen gives 1280 units against 960: 160 uncovered per side, so bars 200 wide.
    currPixelW = currWidthRate * 1280.0f;
    return currPixelW > maxPixelW ? (currPixelW - maxPixelW) * 0.5f : 0.0f;
}

engine::GameObject* LetterBoxManager::MakeBar(const char* templateName,
                                              engine::Ref<engine::Sprite>& sprite) {
    engine::GameObject* root = engine::GameObject::Find("UI Root");
    if (root == nullptr) {
        // The caller's reference stays empty, so the next frame tries again.
        return nullptr;
    }
    engine::GameObject* bar =
        engine::Templates::Instantiate(std::string("UI/Prefabs/") + templateName, root);
    if (bar == nullptr) {
        engine::Log::Error("LetterBoxManager", std::string("no template ") + templateName);
        return nullptr;
    }
    bar->GetTransform().localPosition = {};
    bar->GetTransform().localScale = {1.0f, 1.0f};
    sprite = bar->GetComponentInChildren<engine::Sprite>(true);
    return bar;
}

void LetterBoxManager::SetTopBottomLetterBox(float size) {
    if (!topLetterBox) {
        topLetterBox = MakeBar("TopLetterBox", topSprite);
    }
    if (!bottomLetterBox) {
        bottomLetterBox = MakeBar("BottomLetterBox", bottomSprite);
    }
    const float height = RoundHalfEven(size + 40.0f);
    if (topSprite) {
        topSprite->SetHeight(height);
    }
    if (bottomSprite) {
        bottomSprite->SetHeight(height);
    }
}

void LetterBoxManager::SetRightLeftLetterBox(float size) {
    if (!rightLetterBox) {
        rightLetterBox = MakeBar("RightLetterBox", rightSprite);
    }
    if (!leftLetterBox) {
        leftLetterBox = MakeBar("LeftLetterBox", leftSprite);
    }
    const float width = RoundHalfEven(size + 40.0f);
    if (rightSprite) {
        rightSprite->SetWidth(width);
    }
    if (leftSprite) {
        leftSprite->SetWidth(width);
    }
}

void LetterBoxManager::LetterBoxDisable() {
    // Update resizes existing bars but does not switch them on, so its next frame does not undo
    // this.
    for (auto* bar :
         {topLetterBox.Get(), bottomLetterBox.Get(), rightLetterBox.Get(), leftLetterBox.Get()}) {
        if (bar != nullptr) {
            bar->SetActive(false);
        }
    }
}
