#pragma once
// Closes a popup when the player taps outside its window, once the popup has been open for 0.2
// seconds of game time. OnClicked is bound to the tap of the area outside the window; before the
// delay has passed it does nothing.

#include "engine/object.h"
#include "engine/routine.h"

class PopupOutsideClosing : public engine::Component {
public:
    float outsideClosingBtnDelay = 1.0f;
    bool enableOutSideClosing = false;

    void OnClicked();

    void Start() override;

private:
    engine::Routine CoEnableOutsideClosing();
};
