/*
 * Turns a held touch into a clamped thumb position and two axis values. Enabling creates the axes
 * and starts a polling routine, presses and releases arrive through OnTouchPress, and the routine
 * follows the finger in between. Both paths set innerPosition and then call ApplyMovement, which
 * does the clamping and feeds the axes.
 */
#include "ui/UIJoystick.h"

#include <optional>

#include "engine/input.h"
#include "engine/widgets/ui_root.h"

namespace {

// An ended or cancelled touch counts as not held; the caller then leaves the thumb where it was.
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

void UIJoystick::OnEnable() {
    widget = engine::Widget::On(*Owner());
    horizontalAxis = std::make_shared<engine::VirtualAxis>(horizontalAxisName);
    verticalAxis = std::make_shared<engine::VirtualAxis>(verticalAxisName);
    engine::VirtualInput::RegisterAxis(horizontalAxis);
    engine::VirtualInput::RegisterAxis(verticalAxis);
    if (!pressCheck_.IsRunning()) {
        pressCheck_ = StartRoutine(CoPressCheck());
    }
}

void UIJoystick::OnDisable() {
    // Only the axes this stick registered: another control may own a same-named one.
    for (const auto& axis : {horizontalAxis, verticalAxis}) {
        if (axis && engine::VirtualInput::AxisExists(axis->Name()) && axis.use_count() > 1) {
            engine::VirtualInput::UnregisterAxis(axis->Name());
        }
    }
    horizontalAxis.reset();
    verticalAxis.reset();
    StopRoutine(pressCheck_);
    pressCheck_ = {};
}

// Must run before the thumb is first moved, since m_StartPos is read from where the thumb stands.
// A widget 200 high on a screen 2560 high gives a radius of 200 * 0.5 * 2560 / 1280 = 200.
void UIJoystick::Initialize() {
    centerPosition = Owner()->WorldPosition();
    const float height = widget ? widget->Height() : 0.0f;
    radius = height * 0.5f * engine::UIRoot::ScreenSize().y / engine::UIRoot::kReferenceHeight;
    if (sprThumb) {
        m_StartPos = sprThumb->Owner()->WorldPosition();
    }
    isInitialized = true;
}

void UIJoystick::OnTouchPress(bool pressed, const engine::TouchEvent& touch) {
    if (!isInitialized) {
        Initialize();
    }
    if (pressed) {
        // A second finger takes the stick over; the first one's release then no longer matches and
        // is ignored.
        touchId = touch.touchId;
        innerPosition = touch.position;
        if (OnMoveStart) {
            OnMoveStart();
        }
        ApplyMovement();
        isPressed = true;
    } else if (touch.touchId == touchId) {
        touchId = kNoTouch;
        innerPosition = centerPosition;
        position = {};
        ApplyMovement();
        // Handlers run while isPressed still has its old value: true here, and false in
        // OnMoveStart on a fresh press.
        if (OnMoveEnd) {
            OnMoveEnd();
        }
        isPressed = false;
    }
}

// With radius 100 and an offset of (300, 400), the length 500 scales the offset to (60, 80) and
// `position` to (0.6, 0.8). A zero radius gives a zero position instead of a division by zero.
void UIJoystick::ApplyMovement() {
    engine::Vec2 offset = innerPosition - centerPosition;
    const float length = offset.Length();
    if (length > radius) {
        offset = length > 0.0f ? offset * (radius / length) : engine::Vec2{};
    }
    position = radius > 0.0f ? offset * (1.0f / radius) : engine::Vec2{};
    innerPosition = centerPosition + offset;
    // Without a thumb `position` is still updated, but the axes are not, as they read the thumb's
    // movement.
    if (!sprThumb) {
        return;
    }
    engine::GameObject& thumb = *sprThumb->Owner();
    thumb.SetWorldPosition(innerPosition);
    const engine::Vec2 moved = thumb.WorldPosition() - m_StartPos;
    if (horizontalAxis) {
        horizontalAxis->Update(moved.x);
    }
    if (verticalAxis) {
        verticalAxis->Update(moved.y);
    }
}

engine::Routine UIJoystick::CoPressCheck() {
    while (true) {
        co_await engine::WaitForSeconds{0.01f};
        if (!isPressed) {
            continue;
        }
        if (const std::optional<engine::Vec2> held = HeldTouchPosition(touchId)) {
            innerPosition = *held;
            ApplyMovement();
            // Raised on every pass with a held touch, even when the finger has not moved.
            if (OnMove) {
                OnMove(position);
            }
        }
    }
}
