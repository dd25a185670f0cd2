#pragma once
// A button: click listeners run when a press and its release both land on the button's object
// and no scroll view took the touch on the way (see touch_handler.h). The button needs a widget on
// its object, which is its touch area.
//
// A button that is not enabled (`SetIsEnabled(false)`, or the component disabled) does not click,
// and its widget, unless its hit mode was set, stops taking touches, so they reach what lies
// below. State changes are immediate (no tweened looks); with state colours set, the button
// colours the widget on its object as its state changes.

#include <optional>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/widgets/listeners.h"
#include "engine/widgets/touch_handler.h"

namespace engine {

class Button : public Component, public TouchHandler {
public:
    enum class State { Normal, Pressed, Disabled };
    struct StateColors {
        Color normal;
        Color pressed;
        Color disabled;
    };

    Button() = default;

    // Listeners run on the main thread in the input stage, in the order added.
    int AddClickListener(std::function<void()> listener) {
        return onClick_.Add(std::move(listener));
    }
    bool RemoveClickListener(int id) { return onClick_.Remove(id); }
    void ClearClickListeners() { onClick_.Clear(); }
    size_t ClickListenerCount() const { return onClick_.Count(); }

    bool IsEnabled() const { return isEnabled_; }
    void SetIsEnabled(bool enabled);
    bool IsPressed() const { return pressed_; }
    State GetState() const;

    void SetStateColors(StateColors colors);
    void ClearStateColors() { colors_.reset(); }

    // Runs the click listeners as a tap would, when the button is enabled (tutorials press buttons
    // this way). Returns whether it clicked.
    bool Click();

    bool AcceptsTouches() const override { return isEnabled_; }
    void OnTouchPress(bool pressed, const TouchEvent& touch) override;
    void OnTouchClick(const TouchEvent& touch) override;

    void OnDisable() override;

private:
    void ApplyColors();

    Listeners<> onClick_;
    bool isEnabled_ = true;
    bool pressed_ = false;
    std::optional<StateColors> colors_;
};

}  // namespace engine
