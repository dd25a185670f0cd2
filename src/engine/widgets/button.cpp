/*
 * Tracks whether a button is enabled and pressed, derives its state from those flags and the
 * component's own switch, and colours the widget to match. The setters and touch handlers that
 * change a flag finish with ApplyColors, which does nothing until colours are set. Touch clicks go
 * through Click, so they pass the same checks as clicks made from code.
 */
#include "engine/widgets/button.h"

#include "engine/widgets/widget.h"

namespace engine {

void Button::SetIsEnabled(bool enabled) {
    if (enabled == isEnabled_) {
        return;
    }
    isEnabled_ = enabled;
    if (!enabled) {
        // Drops a press held at this moment, so the button is not still pressed when enabled
        // again.
        pressed_ = false;
    }
    ApplyColors();
}

Button::State Button::GetState() const {
    if (!isEnabled_ || !Enabled()) {
        return State::Disabled;
    }
    return pressed_ ? State::Pressed : State::Normal;
}

void Button::SetStateColors(StateColors colors) {
    colors_ = colors;
    ApplyColors();
}

void Button::ApplyColors() {
    if (!colors_ || Owner() == nullptr) {
        return;
    }
    if (Widget* widget = Widget::On(*Owner())) {
        switch (GetState()) {
            case State::Normal:
                widget->SetColor(colors_->normal);
                break;
            case State::Pressed:
                widget->SetColor(colors_->pressed);
                break;
            case State::Disabled:
                widget->SetColor(colors_->disabled);
                break;
        }
    }
}

bool Button::Click() {
    if (!isEnabled_ || !IsActiveAndEnabled()) {
        return false;
    }
    onClick_.Invoke(Name());
    return true;
}

void Button::OnTouchPress(bool pressed, const TouchEvent& /*touch*/) {
    pressed_ = pressed && isEnabled_;
    ApplyColors();
}

void Button::OnTouchClick(const TouchEvent& /*touch*/) {
    Click();
}

void Button::OnDisable() {
    pressed_ = false;
    ApplyColors();
}

}  // namespace engine
