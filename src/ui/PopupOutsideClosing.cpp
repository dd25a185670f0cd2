/*
 * Closes the enclosing popup on an outside tap, once a routine begun in Start has waited and set
 * the flag that OnClicked tests.
 */
#include "ui/PopupOutsideClosing.h"

#include "core/YieldReturnManager.h"
#include "engine/log.h"
#include "ui/UIPopup.h"

void PopupOutsideClosing::Start() {
    // Overrides the header's 1.0 and any value set before Start; it must precede the routine,
    // which reads it.
    outsideClosingBtnDelay = 0.2f;
    StartRoutine(CoEnableOutsideClosing());
}

engine::Routine PopupOutsideClosing::CoEnableOutsideClosing() {
    if (outsideClosingBtnDelay > 0.0f) {
        co_await YieldReturnManager::waitForSeconds(outsideClosingBtnDelay);
    }
    enableOutSideClosing = true;
}

void PopupOutsideClosing::OnClicked() {
    engine::Log::Debug("PopupOutsideClosing", "OnClickOutsideClosing");
    if (!enableOutSideClosing) {
        return;
    }
    // Begins at this object itself and stops at the nearest popup, so a popup further out is not
    // closed with it.
    for (engine::GameObject* o = Owner(); o != nullptr; o = o->Parent()) {
        if (auto* popup = o->GetComponent<UIPopup>()) {
            popup->OnClose();
            return;
        }
    }
}
