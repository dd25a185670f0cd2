/*
 * Fades one picture into another, frame by frame. StartAnim resets the clock and sets isPlay;
 * Update advances currTime and applies the matching alphas until the duration is reached, then
 * clears isPlay.
 */
#include "ui/CustomUISwapAnim.h"

#include <algorithm>

#include "engine/engine.h"

namespace {

template <class T>
bool Complete(const engine::Ref<T>& before, const engine::Ref<T>& after) {
    return before && after;
}

// Hiding the object is what removes the old picture, so its alpha can go back to 1, ready for the
// next time it is shown.
void Finish(engine::Widget* before, engine::Widget* after) {
    before->SetAlpha(1.0f);
    after->SetAlpha(1.0f);
    before->Owner()->SetActive(false);
}

void Fade(engine::Widget* before, engine::Widget* after, float x) {
    before->SetAlpha(1.0f - x);
    after->SetAlpha(x);
}

}  // namespace

void CustomUISwapAnim::StartAnim() {
    isPlay = true;
    currTime = 0.0f;
    if (Complete(beforeTexture, afterTexture)) {
        beforeTexture->Owner()->SetActive(true);
        afterTexture->Owner()->SetActive(true);
    }
    if (afterTexture) {
        afterTexture->SetAlpha(0.01f);
    }
}

void CustomUISwapAnim::Update() {
    if (!isPlay) {
        return;
    }
    const bool textures = Complete(beforeTexture, afterTexture);
    const bool widgets = Complete(beforeWidget, afterWidget);
    // Tested before the clock advances, so the full fade gets a frame of its own. With a duration
    // of 0.5, a step to 0.52 draws x = 1 and the next Update finishes.
    if (currTime >= durationTime) {
        isPlay = false;
        if (textures) {
            Finish(beforeTexture.Get(), afterTexture.Get());
        }
        if (widgets) {
            Finish(beforeWidget.Get(), afterWidget.Get());
        }
        return;
    }
    currTime += engine::Engine::Get().Time().deltaTime;
    const float x = durationTime > 0.0f ? std::clamp(currTime / durationTime, 0.0f, 1.0f) : 1.0f;
    if (textures) {
        Fade(beforeTexture.Get(), afterTexture.Get(), x);
    }
    if (widgets) {
        Fade(beforeWidget.Get(), afterWidget.Get(), x);
    }
}
