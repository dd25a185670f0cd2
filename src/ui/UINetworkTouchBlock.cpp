#include "ui/UINetworkTouchBlock.h"

#include "core/YieldReturnManager.h"
#include "engine/engine.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool show) {
    if (object) {
        object->SetActive(show);
    }
}

}  // namespace

void UINetworkTouchBlock::StopTimer() {
    if (indicatorTimer_) {
        StopRoutine(indicatorTimer_);
        indicatorTimer_ = {};
    }
}

void UINetworkTouchBlock::TouchBlockOn() {
    StopTimer();
    Show(objBlock, true);
    indicatorTimer_ = StartRoutine(CoIndicatorTimer());
}

void UINetworkTouchBlock::TouchBlockOnWithIndicator() {
    Show(objBlock, true);
    Show(objIndicator, true);
    Show(objIndicatorBG, true);
}

void UINetworkTouchBlock::TouchBlockOff() {
    StopTimer();
    Show(objBlock, false);
    Show(objIndicator, false);
    Show(objIndicatorBG, false);
}

void UINetworkTouchBlock::ClosePopup() {
    Show(objBlock, false);
    Show(objIndicatorBG, false);
    Show(objErrorPopup, false);
}

engine::Routine UINetworkTouchBlock::CoIndicatorTimer() {
    float elapsed = 0.0f;
    while (elapsed <= kIndicatorDelaySeconds) {
        co_await YieldReturnManager::waitForEndOfFrame();
        elapsed += engine::Engine::Get().Time().deltaTime;
    }
    Show(objIndicator, true);
    Show(objIndicatorBG, true);
    indicatorTimer_ = {};
}
