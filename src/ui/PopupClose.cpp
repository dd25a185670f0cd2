/*
 * Wires a button to the popup around it once, in Awake, so a later change of parent does not
 * change which popup it closes.
 */
#include "ui/PopupClose.h"

#include <memory>

namespace {

// The walk starts at the parent, so a popup on the button's own object is not considered.
UIPopup* NearestPopupAbove(engine::GameObject* object) {
    for (engine::GameObject* o = object != nullptr ? object->Parent() : nullptr; o != nullptr;
         o = o->Parent()) {
        if (auto* popup = o->GetComponent<UIPopup>()) {
            return popup;
        }
    }
    return nullptr;
}

}  // namespace

void PopupClose::Awake() {
    if (Owner() == nullptr) {
        return;
    }
    button = Owner()->GetComponent<CustomButton>();
    parentPopup = NearestPopupAbove(Owner());
    if (!button) {
        return;
    }
    auto event = std::make_shared<CustomButton::ButtonEvent>();
    // The event is shared and may outlive this component, so the listener holds a Ref and tests it
    // instead of capturing a raw pointer.
    engine::Ref<PopupClose> self(this);
    event->AddListener([self](int) {
        if (self && self->parentPopup) {
            self->parentPopup->OnClose();
        }
    });
    button->SetButtonEvent(event);
}
