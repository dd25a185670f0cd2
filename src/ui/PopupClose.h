#pragma once
// Turns a button into the close button of its popup: when the component is created it takes the
// CustomButton on its own object and the nearest UIPopup above it, and replaces the button's event
// with one whose only listener closes that popup (through the popup's OnClose). Outside any popup
// the button does nothing.

#include "engine/object.h"
#include "ui/CustomButton.h"
#include "ui/UIPopup.h"

class PopupClose : public engine::Component {
public:
    engine::Ref<CustomButton> button;
    engine::Ref<UIPopup> parentPopup;

    void Awake() override;
};
