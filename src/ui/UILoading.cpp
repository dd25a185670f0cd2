#include "ui/UILoading.h"

#include "core/YieldReturnManager.h"

void UILoading::OnEnable() {
    if (objImage) {
        objImage->SetActive(false);
    }
    // Deactivating the popup stops this routine with every other of its routines.
    StartRoutine(DelayEnableImage());
}

engine::Routine UILoading::DelayEnableImage() {
    co_await YieldReturnManager::waitForSeconds(kImageDelaySeconds);
    if (objImage) {
        objImage->SetActive(true);
    }
}
