#pragma once
// The interface through which touches reach components.
//
// `Input` hit-tests every press against the widget tree and delivers the touch to the components
// of the object whose widget was hit; those that implement `TouchHandler` receive the calls below,
// always on the main thread during the engine's input stage (or inside Input::ClearTouches), in
// component order, and only while they are active and enabled. A call that throws is logged
// against the object and the delivery goes on.
//
// Order for one touch: OnTouchPress(true); then, while the finger moves, OnTouchDragStart once and
// OnTouchDrag per move; on release OnTouchPress(false), OnTouchDragEnd (when a drag started) and
// OnTouchClick when the release lands on the same object. When a scroll view above the object takes
// the touch away (the finger moved past its threshold), the object gets OnTouchPress(false) with
// `cancelled` set, OnTouchDragEnd if a drag had started, and no click; so do the objects of every
// finger still down when the touches are cleared (Input::ClearTouches).

#include "engine/math.h"

namespace engine {

struct TouchEvent {
    int touchId = 0;
    Vec2 position;           // screen position now
    Vec2 delta;              // screen movement since the previous event of this touch
    Vec2 totalDelta;         // screen movement since the press
    Vec2 pressPosition;      // screen position of the press
    bool cancelled = false;  // released unclicked: a scroll view took it, or ClearTouches ran
};

class TouchHandler {
public:
    virtual ~TouchHandler() = default;

    // Whether the handler wants touches right now. A widget whose hit mode was never set takes
    // touches exactly when a handler on its object answers true (a disabled button answers false,
    // so the touch reaches whatever lies under it, as a switched-off collider would).
    virtual bool AcceptsTouches() const { return true; }

    virtual void OnTouchPress(bool /*pressed*/, const TouchEvent& /*touch*/) {}
    virtual void OnTouchClick(const TouchEvent& /*touch*/) {}
    virtual void OnTouchDragStart(const TouchEvent& /*touch*/) {}
    virtual void OnTouchDrag(const TouchEvent& /*touch*/) {}
    virtual void OnTouchDragEnd(const TouchEvent& /*touch*/) {}
};

}  // namespace engine
