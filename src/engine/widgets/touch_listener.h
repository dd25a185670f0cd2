#pragma once
// Plain touch callbacks on any object with a widget: what a page binds to a touch area that is
// not a button (a banner's swipe area, an outside-the-popup backdrop, a drag handle). Each callback
// runs on the main thread in the input stage, with the touch, under the rules of touch_handler.h.
// Unset callbacks are skipped.

#include <functional>

#include "engine/object.h"
#include "engine/widgets/touch_handler.h"

namespace engine {

class TouchListener : public Component, public TouchHandler {
public:
    using Callback = std::function<void(const TouchEvent&)>;

    TouchListener() = default;

    // The listener on an object, added when it has none.
    static TouchListener* Get(GameObject& object);

    Callback onClick;
    std::function<void(bool pressed, const TouchEvent&)> onPress;
    Callback onDragStart;
    Callback onDrag;
    Callback onDragEnd;
    // A second click within kDoubleClickSeconds of real time after the first, both on this
    // object; it runs after that click's onClick. A third click starts a new pair.
    Callback onDoubleClick;
    static constexpr double kDoubleClickSeconds = 0.3;

    // Forgets every callback.
    void Clear();

    void OnTouchPress(bool pressed, const TouchEvent& touch) override;
    void OnTouchClick(const TouchEvent& touch) override;
    void OnTouchDragStart(const TouchEvent& touch) override;
    void OnTouchDrag(const TouchEvent& touch) override;
    void OnTouchDragEnd(const TouchEvent& touch) override;

private:
    double lastClickAt_ = -1.0;
};

}  // namespace engine
