/*
 * Maps a touch point to a share of the widget's world rectangle and keeps it as a value from 0 to
 * 1. Presses, drags and calls from code all go through SetValue, which snaps the value and, only
 * if it changed, updates the foreground's fill and then tells the listeners.
 */
#include "engine/widgets/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/sprite.h"
#include "engine/widgets/widget.h"

namespace engine {

float Slider::Snap(float value) const {
    value = std::clamp(value, 0.0f, 1.0f);
    // N values have N - 1 gaps between them: with 5 steps, 0.3 becomes 1.2, rounds to 1 and gives
    // 0.25. With 0 or 1 steps the value stays continuous.
    if (steps_ >= 2) {
        const float intervals = static_cast<float>(steps_ - 1);
        value = std::round(value * intervals) / intervals;
    }
    return value;
}

void Slider::SetValue(float value) {
    value = Snap(value);
    // Both sides are snapped, so a drag that stays within one step ends here and tells nobody.
    if (value == value_) {
        return;
    }
    value_ = value;
    ApplyForeground();
    onChange_.Invoke(Name(), value_);
}

void Slider::SetNumberOfSteps(int steps) {
    steps_ = std::max(0, steps);
    // Snaps the current value to the new steps, which can itself run the change listeners.
    SetValue(value_);
}

void Slider::SetForeground(Sprite* foreground) {
    foreground_ = foreground;
    // Only a filled sprite shows a share of itself: any other draws whole at every value, so
    // an empty bar would read as a full one.
    if (foreground != nullptr && foreground->GetType() != Sprite::Type::Filled) {
        foreground->SetType(Sprite::Type::Filled);
        const bool vertical =
            direction_ == Direction::BottomToTop || direction_ == Direction::TopToBottom;
        foreground->SetFillDirection(vertical ? Sprite::FillDirection::Vertical
                                              : Sprite::FillDirection::Horizontal);
        foreground->SetInvertFill(direction_ == Direction::RightToLeft ||
                              direction_ == Direction::TopToBottom);
    }
    // Needed here because SetValue skips an unchanged value and would leave a new sprite at its
    // old fill.
    ApplyForeground();
}

void Slider::ApplyForeground() {
    if (Sprite* sprite = foreground_.Get()) {
        sprite->SetFillAmount(value_);
    }
}

float Slider::ValueAt(Vec2 point) const {
    const Widget* widget = Owner() ? Widget::On(*Owner()) : nullptr;
    // Without a widget there is nothing to measure against, and returning the current value makes
    // the touch change nothing.
    if (widget == nullptr) {
        return value_;
    }
    const Rect r = widget->WorldRect();
    // A point outside the rectangle gives a share below 0 or above 1, which Snap clamps to the
    // nearer end.
    auto fraction = [](float at, float start, float length) {
        return length > 0.0f ? (at - start) / length : 0.0f;
    };
    switch (direction_) {
        case Direction::LeftToRight:
            return Snap(fraction(point.x, r.x, r.width));
        case Direction::RightToLeft:
            return Snap(1.0f - fraction(point.x, r.x, r.width));
        case Direction::BottomToTop:
            return Snap(fraction(point.y, r.y, r.height));
        case Direction::TopToBottom:
            return Snap(1.0f - fraction(point.y, r.y, r.height));
    }
    return value_;
}

void Slider::OnTouchPress(bool pressed, const TouchEvent& touch) {
    if (pressed) {
        SetValue(ValueAt(touch.position));
    }
}

void Slider::OnTouchDrag(const TouchEvent& touch) {
    SetValue(ValueAt(touch.position));
}

}  // namespace engine
