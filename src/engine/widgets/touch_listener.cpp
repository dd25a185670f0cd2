/*
 * Forwards touch calls to optional callbacks and pairs clicks into double clicks, remembering the
 * time of the last unpaired click; a negative time means there is none.
 */
#include "engine/widgets/touch_listener.h"

#include "engine/engine.h"

namespace engine {

TouchListener* TouchListener::Get(GameObject& object) {
    if (auto* existing = object.GetComponent<TouchListener>()) {
        return existing;
    }
    return object.AddComponent<TouchListener>();
}

void TouchListener::Clear() {
    onClick = nullptr;
    onPress = nullptr;
    onDragStart = nullptr;
    onDrag = nullptr;
    onDragEnd = nullptr;
    onDoubleClick = nullptr;
}

// Each call runs a copy, so a callback may replace or clear itself safely.
void TouchListener::OnTouchPress(bool pressed, const TouchEvent& touch) {
    if (auto call = onPress) {
        call(pressed, touch);
    }
}

void TouchListener::OnTouchClick(const TouchEvent& touch) {
    // Without an engine the time is always 0, so two clicks in a row then count as a pair.
    const double now = Engine::Exists() ? Engine::Get().Time().realtimeSinceStartup : 0.0;
    const bool second = lastClickAt_ >= 0.0 && now - lastClickAt_ <= kDoubleClickSeconds;
    // Clicks at 1.0, 1.2 and 1.4 seconds make one double click: the second clears the time, so the
    // third starts afresh.
    lastClickAt_ = second ? -1.0 : now;
    if (auto call = onClick) {
        call(touch);
    }
    if (second) {
        // Read after onClick has run, so a double-click callback set or cleared there already
        // takes effect.
        if (auto call = onDoubleClick) {
            call(touch);
        }
    }
}

void TouchListener::OnTouchDragStart(const TouchEvent& touch) {
    if (auto call = onDragStart) {
        call(touch);
    }
}

void TouchListener::OnTouchDrag(const TouchEvent& touch) {
    if (auto call = onDrag) {
        call(touch);
    }
}

void TouchListener::OnTouchDragEnd(const TouchEvent& touch) {
    if (auto call = onDragEnd) {
        call(touch);
    }
}

}  // namespace engine
