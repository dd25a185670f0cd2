#pragma once
// An on/off switch. A tap flips it; `Set` changes it from code. Change listeners run whenever the
// value actually changes, with the new value.
//
// Group: toggles sharing a non-zero group number are exclusive among live, active toggles: turning
// one on turns the others of the group off first (their listeners run with false before this one's
// run with true). In a group a tap on the toggle that is on leaves it on, unless the group allows
// none (`SetOptionCanBeNone(true)`).
//
// An optional checkmark widget is shown exactly while the toggle is on. Like a button, the toggle
// needs a widget on its object as its touch area.

#include "engine/object.h"
#include "engine/widgets/listeners.h"
#include "engine/widgets/touch_handler.h"

namespace engine {

class Widget;

class Toggle : public Component, public TouchHandler {
public:
    Toggle() = default;

    bool IsOn() const { return on_; }
    void Set(bool on);

    int Group() const { return group_; }
    // Joining a group while on turns the group's other toggles off.
    void SetGroup(int group);
    bool OptionCanBeNone() const { return optionCanBeNone_; }
    void SetOptionCanBeNone(bool allowed) { optionCanBeNone_ = allowed; }

    void SetCheckmark(Widget* checkmark);

    bool IsEnabled() const { return isEnabled_; }
    void SetIsEnabled(bool enabled) { isEnabled_ = enabled; }

    int AddChangeListener(std::function<void(bool)> listener) {
        return onChange_.Add(std::move(listener));
    }
    bool RemoveChangeListener(int id) { return onChange_.Remove(id); }
    void ClearChangeListeners() { onChange_.Clear(); }

    // The toggle of a group that is on, or null.
    static Toggle* ActiveOfGroup(int group);
    // Forgets every toggle; only for a new engine, whose tree holds none yet.
    static void ResetRegistry();

    bool AcceptsTouches() const override { return isEnabled_; }
    void OnTouchClick(const TouchEvent& touch) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    void TurnOffOthers();
    void ApplyCheckmark();

    bool on_ = false;
    int group_ = 0;
    bool optionCanBeNone_ = false;
    bool isEnabled_ = true;
    Ref<Widget> checkmark_;
    Listeners<bool> onChange_;
};

}  // namespace engine
