/*
 * Adds long-press detection to a touch listener. Each press starts a routine on the listener that
 * follows that one touch frame by frame, and it ends by calling the handler once, or silently when
 * the finger lifts or strays too far.
 */
#include "ui/UIEventListenerExtension.h"

#include <optional>

#include "engine/engine.h"
#include "engine/input.h"

namespace {

// Where the touch is while it is held; nothing once it has been released.
std::optional<engine::Vec2> HeldTouchPosition(int touchId) {
    for (size_t i = 0; i < engine::Input::TouchCount(); ++i) {
        const engine::Touch touch = engine::Input::GetTouch(i);
        if (touch.id == touchId && touch.phase != engine::TouchPhase::Ended &&
            touch.phase != engine::TouchPhase::Canceled) {
            return touch.position;
        }
    }
    return std::nullopt;
}

}  // namespace

void UIEventListenerExtension::SetLongClickHandler(engine::TouchListener* listener,
                                                   OnLongClickDetected handler,
                                                   int longClickDetectMs) {
    if (listener == nullptr) {
        return;
    }
    const float seconds = static_cast<float>(longClickDetectMs) / 1000.0f;
    // This takes over the listener's onPress, replacing a handler set before.
    listener->onPress = [listener, handler, seconds](bool pressed,
                                                     const engine::TouchEvent& touch) {
        // Releases need no work here, since the routine itself notices that its touch is gone.
        if (pressed) {
            listener->StartRoutine(
                CoDetect(listener, touch.touchId, touch.position, handler, seconds));
        }
    };
}

engine::Routine UIEventListenerExtension::CoDetect(engine::TouchListener* listener, int touchId,
                                                   engine::Vec2 startPosition,
                                                   OnLongClickDetected handler, float seconds) {
    float elapsed = 0.0f;
    while (true) {
        // Time is checked before the touch, so a hold that is already long enough counts even if
        // the finger has just lifted; a limit of 0 fires without any hold.
        if (elapsed >= seconds) {
            if (handler) {
                handler(listener->Owner());
            }
            co_return;
        }
        const std::optional<engine::Vec2> position = HeldTouchPosition(touchId);
        if (!position) {
            co_return;
        }
        const engine::Vec2 moved = *position - startPosition;
        // Distance is measured from the starting point, and comparing squares avoids a square
        // root.
        if (moved.x * moved.x + moved.y * moved.y > kMaxMovePixels * kMaxMovePixels) {
            co_return;
        }
        elapsed += engine::Engine::Get().Time().deltaTime;
        co_await engine::NextFrame{};
    }
}
