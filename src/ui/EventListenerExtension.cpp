/*
 * Turns a touch listener's three drag callbacks into calls on a draggable, with everything they
 * need captured in the lambdas.
 */
#include "ui/EventListenerExtension.h"

void EventListenerExtension::PassDragEvent(engine::TouchListener* source,
                                           ICommonDraggable* destination) {
    if (source == nullptr || destination == nullptr) {
        // Returning here leaves the callbacks the source already had in place.
        return;
    }
    // A component destination is held by handle so a destroyed one is skipped; anything else
    // must outlive the source.
    auto* component = dynamic_cast<engine::Component*>(destination);
    const engine::Ref<engine::Component> handle(component);
    const engine::Ref<engine::GameObject> from(source->Owner());
    // The raw pointer is only compared with null: null means the destination is no component and
    // the check passes, otherwise the handle decides.
    auto alive = [component, handle] { return component == nullptr || handle; };
    source->onDragStart = [destination, alive, from](const engine::TouchEvent&) {
        if (alive()) {
            destination->StartDrag(from.Get());
        }
    };
    source->onDrag = [destination, alive, from](const engine::TouchEvent& touch) {
        if (alive()) {
            destination->Drag(from.Get(), touch.delta);
        }
    };
    source->onDragEnd = [destination, alive, from](const engine::TouchEvent&) {
        if (alive()) {
            destination->EndDrag(from.Get());
        }
    };
}
