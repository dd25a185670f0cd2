#pragma once
// The touch block shown while a request waits, with a loading indicator that appears only once
// the block has been up for more than one second, so quick answers never flash a spinner.
// The timer adds the frames' game time.

#include "engine/object.h"
#include "engine/routine.h"

class UINetworkTouchBlock : public engine::Component {
public:
    engine::Ref<engine::GameObject> objBlock;
    engine::Ref<engine::GameObject> objIndicator;
    engine::Ref<engine::GameObject> objIndicatorBG;
    engine::Ref<engine::GameObject> objErrorPopup;

    // Shows the block; the indicator and its background follow after more than one second.
    void TouchBlockOn();
    // Shows the block, the indicator and its background at once.
    void TouchBlockOnWithIndicator();
    // Stops the timer and hides the block, the indicator and its background.
    void TouchBlockOff();
    // Hides the block, the indicator's background and the error popup.
    void ClosePopup();

    static constexpr float kIndicatorDelaySeconds = 1.0f;

private:
    void StopTimer();
    engine::Routine CoIndicatorTimer();

    engine::RoutineHandle indicatorTimer_;
};
