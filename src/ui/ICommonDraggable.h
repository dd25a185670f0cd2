#pragma once
// Something that can be dragged by touch events forwarded from another object
// (EventListenerExtension::PassDragEvent): the common scroll view implements it, so dragging a
// cell of a list scrolls the list behind it. The calls come on the main thread in the input
// stage, in the order the source object receives its drag: StartDrag once, Drag per move with the
// movement in screen pixels, EndDrag once.

#include "engine/math.h"
#include "engine/object.h"

class ICommonDraggable {
public:
    virtual ~ICommonDraggable() = default;
    virtual void StartDrag(engine::GameObject* go) = 0;
    virtual void EndDrag(engine::GameObject* go) = 0;
    virtual void Drag(engine::GameObject* go, engine::Vec2 delta) = 0;
};
