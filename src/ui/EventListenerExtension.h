#pragma once
// Forwards the drags of one touch listener to something draggable behind it: the side menu of the
// lobby passes the drags of its cells to the list, so dragging a cell scrolls the list.
//
// PassDragEvent sets the source's drag-start, drag and drag-end callbacks to the destination's
// StartDrag, Drag (with the movement in screen pixels) and EndDrag, each with the source's object;
// calling it again replaces them, so each is bound once. A destination that is a component and has
// been destroyed is no longer called.

#include "engine/widgets/touch_listener.h"
#include "ui/ICommonDraggable.h"

class EventListenerExtension {
public:
    static void PassDragEvent(engine::TouchListener* source, ICommonDraggable* destination);
};
