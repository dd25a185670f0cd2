#pragma once
// A value from 0 to 1 set by touching or dragging along the widget on the slider's object, or from
// code. With `numberOfSteps` of 2 or more the value snaps to that many evenly spaced values.
// Change listeners run whenever the value actually changes. An optional foreground sprite shows the
// value as its fill amount.

#include "engine/math.h"
#include "engine/object.h"
#include "engine/widgets/listeners.h"
#include "engine/widgets/touch_handler.h"

namespace engine {

class Sprite;

class Slider : public Component, public TouchHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Slider() = default;

    float Value() const { return value_; }
    void SetValue(float value);
    int NumberOfSteps() const { return steps_; }
    void SetNumberOfSteps(int steps);
    Direction GetDirection() const { return direction_; }
    void SetDirection(Direction direction) { direction_ = direction; }
    // The sprite that shows the value: made a filled sprite along the slider's direction (set
    // the direction first) unless it is one already.
    void SetForeground(Sprite* foreground);

    int AddChangeListener(std::function<void(float)> listener) {
        return onChange_.Add(std::move(listener));
    }
    bool RemoveChangeListener(int id) { return onChange_.Remove(id); }
    void ClearChangeListeners() { onChange_.Clear(); }

    // The value a touch at this screen point means, from the widget's world rectangle.
    float ValueAt(Vec2 screenPoint) const;

    void OnTouchPress(bool pressed, const TouchEvent& touch) override;
    void OnTouchDrag(const TouchEvent& touch) override;

private:
    float Snap(float value) const;
    void ApplyForeground();

    float value_ = 0.0f;
    int steps_ = 0;
    Direction direction_ = Direction::LeftToRight;
    Ref<Sprite> foreground_;
    Listeners<float> onChange_;
};

}  // namespace engine
