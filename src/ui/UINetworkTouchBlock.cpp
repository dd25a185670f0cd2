/*
 * Shows and hides the block's objects, with one coroutine as the delay; indicatorTimer_ holds its
 * handle while it waits, so TouchBlockOff can cancel an indicator still pending.
 */
#include "ui/UINetworkTouchBlock.h"

#include "core/YieldReturnManager.h"
#include "engine/engine.h"
#include "ui/UIRefs.h"

using UIRefs::SetShown;

void UINetworkTouchBlock::StopTimer() {
    if (indicatorTimer_) {
        StopRoutine(indicatorTimer_);
        indicatorTimer_ = {};
    }
}

void UINetworkTouchBlock::TouchBlockOn() {
    // A repeated call restarts the delay; otherwise the earlier routine would run on with its
    // handle overwritten, out of StopTimer's reach.
    StopTimer();
    SetShown(objBlock, true);
    indicatorTimer_ = StartRoutine(CoIndicatorTimer());
}

void UINetworkTouchBlock::TouchBlockOnWithIndicator() {
    SetShown(objBlock, true);
    SetShown(objIndicator, true);
    SetShown(objIndicatorBG, true);
}

void UINetworkTouchBlock::TouchBlockOff() {
    StopTimer();
    SetShown(objBlock, false);
    SetShown(objIndicator, false);
    SetShown(objIndicatorBG, false);
}

void UINetworkTouchBlock::ClosePopup() {
    SetShown(objBlock, false);
    SetShown(objIndicatorBG, false);
    SetShown(objErrorPopup, false);
}

engine::Routine UINetworkTouchBlock::CoIndicatorTimer() {
    float elapsed = 0.0f;
    // With frames of 0.5 s, a sum of exactly 1.0 waits once more and the indicator shows at 1.5.
    while (elapsed <= kIndicatorDelaySeconds) {
        co_await YieldReturnManager::waitForEndOfFrame();
        elapsed += engine::Engine::Get().Time().deltaTime;
    }
    SetShown(objIndicator, true);
    SetShown(objIndicatorBG, true);
    indicatorTimer_ = {};
}
