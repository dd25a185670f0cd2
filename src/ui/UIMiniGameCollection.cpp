/*
 * Runs two picture shows on one component: an endless cross-fade over cut-scene widgets, and a
 * gallery of model pictures paged by arrows or swipes. Both starts share the `once` flag, so the
 * first to run claims the component. The gallery alternates two layers: OnClickArrow fills the one
 * not in view, flips `isFront` and starts the fade, while `nowSwap` blocks further clicks until it
 * ends. A separate group of methods turns a scroll position into an index for the same arrows and
 * indicators, and finds wear templates by name.
 */
#include "ui/UIMiniGameCollection.h"

#include <algorithm>
#include <cmath>

#include "core/SoundManager.h"
#include "core/TextFormat.h"
#include "core/YieldReturnManager.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "tables/TableText.h"
#include "ui/GachaPageIndicator.h"

namespace {

constexpr std::string_view kWearPrefabFolder = "MiniGame/Prefab/Wear/";

void SetAlpha(const engine::Ref<engine::Widget>& widget, float alpha) {
    if (widget) {
        widget->SetAlpha(alpha);
    }
}

void SetAlpha(const engine::Ref<engine::Texture>& texture, float alpha) {
    if (texture) {
        texture->SetAlpha(alpha);
    }
}

float DeltaTime() {
    return engine::Engine::Get().Time().deltaTime;
}

// The fade weight of the picture going away after `elapsed` of `length` seconds.
float FadeOut(float elapsed, float length) {
    // A length of zero or less counts as finished, which avoids the division. The weight falls
    // from 1 to 0.01, not to 0: 0.15 s of 0.3 s gives 1 - 0.99 * 0.5 = 0.505.
    const float progress = length > 0.0f ? std::min(elapsed / length, 1.0f) : 1.0f;
    return 1.0f - 0.99f * progress;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Cut scenes

void UIMiniGameCollection::SetCutsceneSwapData() {
    if (!once) {
        return;
    }
    nowIndex = 0;
    // Cleared before the list is checked, so a start that finds no widgets still uses up the one
    // start.
    once = false;
    cutsceneAlphaList.clear();
    if (cutscenePrentTr) {
        std::vector<engine::Widget*> widgets;
        cutscenePrentTr->GetComponentsInChildren<engine::Widget>(widgets, false);
        for (engine::Widget* widget : widgets) {
            if (widget->Owner() != cutscenePrentTr.Get() &&
                dynamic_cast<engine::Texture*>(widget) == nullptr) {
                cutsceneAlphaList.emplace_back(widget);
            }
        }
    }
    // Without a picture the loop would take its index modulo zero: nothing to show, no loop.
    if (cutsceneAlphaList.empty()) {
        return;
    }
    StartRoutine(CoCutsceneLoop());
}

// The count is read once and the fade indexes the list directly, so cutsceneAlphaList must not
// change while this runs. Starting at 1 treats picture 0 as already showing; three pictures come
// in as 1, 2, 0, 1.
engine::Routine UIMiniGameCollection::CoCutsceneLoop() {
    const int count = static_cast<int>(cutsceneAlphaList.size());
    for (int i = 1;; ++i) {
        co_await YieldReturnManager::waitForSeconds(waitTime);
        co_await CoCutsceneCrossFade(i % count);
    }
}

engine::Routine UIMiniGameCollection::CoCutsceneCrossFade(int index) {
    // Time is added before the first step, so a frame longer than swapTime completes the fade at
    // once, without a wait.
    const int count = static_cast<int>(cutsceneAlphaList.size());
    const int previous = index == 0 ? count - 1 : index - 1;
    float elapsed = 0.0f;
    while (true) {
        elapsed += DeltaTime();
        const float v = FadeOut(elapsed, swapTime);
        SetAlpha(cutsceneAlphaList[index], 1.0f - v);
        SetAlpha(cutsceneAlphaList[previous], v);
        if (elapsed >= swapTime) {
            // FadeOut stops at 0.01, so the exact end values are set here. The incoming picture
            // goes last because a lone picture is its own predecessor and must end at 1.
            SetAlpha(cutsceneAlphaList[previous], 0.0f);
            SetAlpha(cutsceneAlphaList[index], 1.0f);
            co_return;
        }
        co_await YieldReturnManager::waitForEndOfFrame();
    }
}

// ---------------------------------------------------------------------------------------------
// Model gallery

void UIMiniGameCollection::SetModelSwapData() {
    SoundManager::Instance().PlayBGM(eSoundID::bgm_mini_game_bgm_01, true);
    if (!once) {
        return;
    }
    nowIndex = 0;
    once = false;
    CreateIndicator();
    SetIndicator(0);
    SetArrowState(0);
    // The lists must be filled before ShowPicture reads them. Picture 0 goes to the front layer
    // because `isFront` starts true.
    LoadTextureData();
    ShowPicture(0, true);
    // Halves go to even: the anchors sit at half the screen, which may be a half pixel.
    const float width =
        rightAnchor ? std::nearbyint(2.0f * rightAnchor->GetTransform().localPosition.x) : 0.0f;
    // Doubling turns the distance from centre to edge into a full side: an anchor y of 480.25
    // gives 960.5, rounded to 960. A missing anchor gives 0.
    const float height =
        topAnchor ? std::nearbyint(2.0f * topAnchor->GetTransform().localPosition.y) : 0.0f;
    for (const auto& background : {frontBgTexture, backBgTexture}) {
        if (background) {
            background->SetSize({width, height});
        }
    }
}

void UIMiniGameCollection::CreateIndicator() {
    indicatorArr.clear();
    for (int i = 0; i < textureCount; ++i) {
        engine::GameObject* copy = indicatorPrefab.Instantiate(indicatorParentTr.Get());
        // A failed copy still takes a null entry, so entry i keeps standing for picture i.
        indicatorArr.emplace_back(copy != nullptr ? copy->GetComponent<GachaPageIndicator>()
                                                  : nullptr);
    }
    if (indicatorGrid) {
        indicatorGrid->Reposition();
    }
}

void UIMiniGameCollection::SetIndicator(int select) {
    for (size_t i = 0; i < indicatorArr.size(); ++i) {
        if (indicatorArr[i]) {
            indicatorArr[i]->SetState(static_cast<int>(i) == select);
        }
    }
}

// Hides the arrow that would lead past an end: with five pictures, index 0 hides the left one and
// index 4 the right one.
void UIMiniGameCollection::SetArrowState(int index) {
    if (leftArrowObj) {
        leftArrowObj->SetActive(index != 0);
    }
    if (rightArrowObj) {
        rightArrowObj->SetActive(index + 1 != textureCount);
    }
}

// File numbers start at 1 and list indices at 0, so i = 1 loads "Texture/MiniGame/game_bg_01" into
// entry 0. A second call would append duplicates; the `once` check in SetModelSwapData prevents
// that.
void UIMiniGameCollection::LoadTextureData() {
    for (int i = 1; i <= textureCount; ++i) {
        const auto name = [i](const char* part) {
            return TextFormat::Format("Texture/MiniGame/game_{0}_{1}",
                                      {part, TextFormat::ToString(i, "D2")});
        };
        bgTextureList.push_back(engine::Assets::LoadTexture(name("bg")));
        titleTextureList.push_back(engine::Assets::LoadTexture(name("txt")));
        characterTextureList.push_back(engine::Assets::LoadTexture(name("cha")));
    }
}

// Changes the images of one layer and leaves the alpha to the cross-fade. An index outside a list
// gives a null image. The background is not resized to its image, as it keeps the size set at the
// start.
void UIMiniGameCollection::ShowPicture(int index, bool onFront) {
    const auto& background = onFront ? frontBgTexture : backBgTexture;
    const auto& title = onFront ? frontTitleTexture : backTitleTexture;
    const auto& character = onFront ? frontCharacterTexture : backCharacterTexture;
    const auto show = [](const engine::Ref<engine::Texture>& widget, TexturePtr image,
                         bool pixelSize) {
        if (!widget) {
            return;
        }
        widget->SetImage(std::move(image));
        if (pixelSize) {
            widget->MakePixelPerfect();
        }
    };
    auto pick = [index](const std::vector<TexturePtr>& list) {
        return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : nullptr;
    };
    show(background, pick(bgTextureList), false);
    show(title, pick(titleTextureList), true);
    show(character, pick(characterTextureList), true);
}

void UIMiniGameCollection::OnClickArrow(bool isRight) {
    if (nowSwap) {
        return;
    }
    const int target = isRight ? nowIndex + 1 : nowIndex - 1;
    if (target < 0 || target >= textureCount) {
        return;
    }
    nowIndex = target;
    ShowPicture(target, !isFront);
    SetIndicator(target);
    SetArrowState(target);
    // Both flags must be set before the routine starts: it reads `isFront` to pick the rising
    // layer and clears `nowSwap` at its end, so setting `nowSwap` later could block the arrows for
    // good.
    nowSwap = true;
    isFront = !isFront;
    StartRoutine(CoGalleryCrossFade());
}

// Fades the two layers in opposite directions. At 0.15 s v is 0.505, so the incoming layer stands
// at 0.495.
engine::Routine UIMiniGameCollection::CoGalleryCrossFade() {
    float elapsed = 0.0f;
    while (true) {
        elapsed += DeltaTime();
        const float v = FadeOut(elapsed, kGallerySwapTime);
        const float front = isFront ? 1.0f - v : v;
        const float back = isFront ? v : 1.0f - v;
        SetAlpha(frontBgTexture, front);
        SetAlpha(frontTitleTexture, front);
        SetAlpha(frontCharacterTexture, front);
        SetAlpha(backBgTexture, back);
        SetAlpha(backTitleTexture, back);
        SetAlpha(backCharacterTexture, back);
        if (elapsed >= kGallerySwapTime) {
            break;
        }
        co_await YieldReturnManager::waitForEndOfFrame();
    }
    nowSwap = false;
}

void UIMiniGameCollection::OnPressScreen() {
    if (const engine::TouchEvent* touch = engine::Input::CurrentTouch()) {
        pressStartX = touch->position.x;
    }
}

void UIMiniGameCollection::OnReleaseScreen() {
    if (const engine::TouchEvent* touch = engine::Input::CurrentTouch()) {
        // A finger moving left ends at a smaller x: a press at 400 and a release at 250 pass true.
        OnClickArrow(pressStartX > touch->position.x);
    }
}

// ---------------------------------------------------------------------------------------------
// Centred gallery

void UIMiniGameCollection::OnCenterCallBack(engine::GameObject* obj) {
    if (obj == nullptr) {
        return;
    }
    const int x = static_cast<int>(obj->GetTransform().localPosition.x);
    // Whole division: x 1080 at width 540 gives index 2. A negative x counts as 0, and a zero
    // width gives 0 instead of dividing.
    const int index = imageWidth != 0 ? std::max(x / imageWidth, 0) : 0;
    SetArrowState(index);
    SetIndicator(index);
    SetWearSetNameLabel(index);
}

// An index without a name leaves the previous text standing.
void UIMiniGameCollection::SetWearSetNameLabel(int index) {
    if (!setNameLabel || index < 0 || index >= static_cast<int>(setNameArr.size())) {
        return;
    }
    setNameLabel->SetText(TableText::GetString(setNameArr[index]));
}

std::vector<engine::Template> UIMiniGameCollection::GetWearPrefabArr(const std::string& setName) {
    if (allWearPrefabArr.empty()) {
        for (const std::string& name : engine::Templates::Names()) {
            if (name.starts_with(kWearPrefabFolder)) {
                allWearPrefabArr.push_back(engine::Templates::Get(name));
            }
        }
    }
    std::vector<engine::Template> found;
    for (const engine::Template& wear : allWearPrefabArr) {
        // The folder is cut off before matching, so a `setName` such as "Wear" does not match
        // everything through the path. An empty `setName` matches every template.
        const std::string_view name =
            std::string_view(wear.Name())
                .substr(wear.Name().starts_with(kWearPrefabFolder) ? kWearPrefabFolder.size() : 0);
        if (name.find(setName) != std::string_view::npos) {
            found.push_back(wear);
        }
    }
    return found;
}
