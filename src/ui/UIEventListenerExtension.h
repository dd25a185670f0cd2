#pragma once
// A long-press detector for any toolkit touch listener.
//
// SetLongClickHandler replaces the listener's press callback (an earlier one is gone) with one
// that starts a detection routine on the listener at each touch-down. The routine fires the
// handler with the listener's object once the touch has been held `longClickDetectMs`
// milliseconds of scaled time; it gives up without a word when the touch moves more than 20
// screen pixels from where it went down, or is released, first. Each touch-down starts a new
// routine; a touch-up does nothing by itself.

#include <functional>

#include "engine/object.h"
#include "engine/routine.h"
#include "engine/widgets/touch_listener.h"

class UIEventListenerExtension {
public:
    using OnLongClickDetected = std::function<void(engine::GameObject*)>;

    static constexpr float kMaxMovePixels = 20.0f;

    static void SetLongClickHandler(engine::TouchListener* listener, OnLongClickDetected handler,
                                    int longClickDetectMs);

private:
    static engine::Routine CoDetect(engine::TouchListener* listener, int touchId,
                                    engine::Vec2 startPosition, OnLongClickDetected handler,
                                    float seconds);
};
