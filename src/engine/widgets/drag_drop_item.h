#pragma once
// A widget's object that follows the finger: each drag step of a touch that pressed on it moves
// the object by the step, in its parent's units, on the axes its restriction leaves. Subclasses
// shape a step before it moves (OnDragDropMove) by calling DragDropMove with what they keep.
//
// Needs a widget on the same object for the touches to reach it (engine/widgets/touch_handler.h);
// calls arrive on the main thread during the input stage.

#include "engine/math.h"
#include "engine/object.h"
#include "engine/widgets/touch_handler.h"

namespace engine {

class DragDropItem : public Component, public TouchHandler {
public:
    enum class Restriction { None = 0, Horizontal = 1, Vertical = 2, PressAndHold = 3 };

    Restriction restriction = Restriction::None;

    void OnTouchDrag(const TouchEvent& touch) override { OnDragDropMove(touch.delta); }

protected:
    // One drag step, a screen delta; moves the object by it unless a subclass decides otherwise.
    virtual void OnDragDropMove(Vec2 delta) { DragDropMove(delta); }
    // Moves the object by a screen delta.
    void DragDropMove(Vec2 delta);
};

}  // namespace engine
