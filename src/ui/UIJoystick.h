#pragma once
// An on-screen joystick feeding two virtual input axes (engine/virtual_axes.h): pressing it and
// moving the finger moves the thumb within a circle around the stick's centre, and the axes read
// the thumb's offset from its rest position in world units. Releasing puts the thumb back.
//
// The axes exist while the joystick is enabled: enabling registers them under
// `horizontalAxisName` and `verticalAxisName` and starts the press check, which every 0.01 s of
// scaled time (at most once per frame) follows the holding touch while the stick is pressed;
// disabling removes both and stops the check. The radius is half the widget's height in screen
// pixels (the widget's height times screen height over the layout's 1280).
//
// The UI is drawn flat, with world units equal to screen pixels under the UI root, so the ray
// from the camera through the touch meets the thumb's plane right under the touch: the thumb
// goes to the clamped touch position itself. The swipe events are never raised.

#include <functional>
#include <memory>
#include <string>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/virtual_axes.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/touch_handler.h"
#include "engine/widgets/widget.h"

class UIJoystick : public engine::Component, public engine::TouchHandler {
public:
    static constexpr int kNoTouch = -10;

    engine::Ref<engine::Sprite> sprThumb;
    engine::Vec2 position;  // thumb offset over the radius, each axis -1..1
    int touchId = kNoTouch;
    bool isPressed = false;
    bool isInitialized = false;
    engine::Ref<engine::Widget> widget;
    engine::Vec2 innerPosition;   // screen position of the touch, clamped to the circle
    engine::Vec2 centerPosition;  // screen position of the stick's centre
    float radius = 0.0f;
    std::string horizontalAxisName = "Horizontal";
    std::string verticalAxisName = "Vertical";
    std::shared_ptr<engine::VirtualAxis> horizontalAxis;
    std::shared_ptr<engine::VirtualAxis> verticalAxis;
    engine::Vec2 m_StartPos;  // world position of the thumb at rest

    std::function<void()> OnMoveStart;
    std::function<void(engine::Vec2)> OnMove;
    std::function<void()> OnMoveEnd;
    std::function<void()> OnSwipeStart;
    std::function<void(engine::Vec2)> OnSwipe;
    std::function<void()> OnSwipeEnd;

    void OnEnable() override;
    void OnDisable() override;
    void OnTouchPress(bool pressed, const engine::TouchEvent& touch) override;

private:
    void Initialize();
    void ApplyMovement();
    engine::Routine CoPressCheck();

    engine::RoutineHandle pressCheck_;
};
