/*
 * Ties a CustomButton on the same object to a stored callback: Awake installs the listener,
 * SetButton supplies the id and callback it uses, and the other setters switch objects on or off.
 */
#include "ui/CommonButtonCtrl.h"

#include <memory>

#include "ui/CustomButton.h"

void CommonButtonCtrl::Awake() {
    if (Owner() == nullptr) {
        return;
    }
    if (auto* button = Owner()->GetComponent<CustomButton>()) {
        auto event = std::make_shared<CustomButton::ButtonEvent>();
        // The listener tests this Ref before using it, so a late tap on a destroyed component does
        // nothing. It reads id and callback at tap time, so SetButton may run before or after
        // Awake.
        engine::Ref<CommonButtonCtrl> self(this);
        event->AddListener([self](int) {
            if (self) {
                self->OnClickBtn();
            }
        });
        button->SetButtonEvent(event);
    }
}

void CommonButtonCtrl::SetButton(int buttonId, UIIntAction callback, const std::string* name) {
    id = buttonId;
    clickAction = std::move(callback);
    if (name == nullptr) {
        return;
    }
    for (const auto& label : buttonNameLabelArr) {
        if (label) {
            label->SetText(*name);
        }
    }
}

void CommonButtonCtrl::OnClickBtn() {
    if (clickAction) {
        clickAction(id);
    }
}

void CommonButtonCtrl::SetActive(bool active) {
    if (activeObj) {
        activeObj->SetActive(active);
    }
    if (inActiveObj) {
        inActiveObj->SetActive(!active);
    }
}

void CommonButtonCtrl::SetNewNoticeActive(bool active) {
    if (newNoticeObj) {
        newNoticeObj->SetActive(active);
    }
}
