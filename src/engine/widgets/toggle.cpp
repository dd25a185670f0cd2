/*
 * Keeps toggles exclusive within a group through one process-wide list of handles, which enabling
 * adds to and disabling removes from. Taps and code both end in the same setter, which turns the
 * rest of the group off before it changes its own state. A disabled toggle is not in the list, so
 * it keeps its value when another of its group turns on.
 */
#include "engine/widgets/toggle.h"

#include <vector>

#include "engine/widgets/widget.h"

namespace engine {
namespace {

// Every enabled toggle, for the group rule; dead handles are dropped as they are met.
std::vector<Ref<Toggle>>& Registry() {
    static std::vector<Ref<Toggle>> toggles;
    return toggles;
}

}  // namespace

void Toggle::ResetRegistry() {
    Registry().clear();
}

void Toggle::OnEnable() {
    auto& all = Registry();
    std::erase_if(all, [](const Ref<Toggle>& t) { return !t; });
    all.emplace_back(this);
}

void Toggle::OnDisable() {
    Ref<Toggle> self(this);
    std::erase_if(Registry(), [&self](const Ref<Toggle>& t) { return !t || t == self; });
}

Toggle* Toggle::ActiveOfGroup(int group) {
    if (group == 0) {
        return nullptr;
    }
    for (const Ref<Toggle>& ref : Registry()) {
        if (Toggle* t = ref.Get(); t != nullptr && t->group_ == group && t->on_) {
            return t;
        }
    }
    return nullptr;
}

void Toggle::TurnOffOthers() {
    if (group_ == 0) {
        return;
    }
    // Walks a copy, because turning a toggle off runs its listeners, and these may enable or
    // disable toggles and so change the registry.
    const std::vector<Ref<Toggle>> walk = Registry();
    for (const Ref<Toggle>& ref : walk) {
        Toggle* other = ref.Get();
        if (other != nullptr && other != this && other->group_ == group_ && other->on_) {
            other->Set(false);
        }
    }
}

void Toggle::Set(bool on) {
    if (on == on_) {
        return;
    }
    if (on) {
        TurnOffOthers();
    }
    // The value and the checkmark change before the listeners run, so a listener that reads the
    // toggle sees the new state.
    on_ = on;
    ApplyCheckmark();
    onChange_.Invoke(Name(), on);
}

void Toggle::SetGroup(int group) {
    group_ = group;
    if (on_) {
        TurnOffOthers();
    }
}

void Toggle::SetCheckmark(Widget* checkmark) {
    checkmark_ = checkmark;
    ApplyCheckmark();
}

void Toggle::ApplyCheckmark() {
    if (Widget* mark = checkmark_.Get()) {
        mark->SetVisible(on_);
    }
}

void Toggle::OnTouchClick(const TouchEvent& /*touch*/) {
    if (!isEnabled_) {
        return;
    }
    if (on_ && group_ != 0 && !optionCanBeNone_) {
        return;
    }
    Set(!on_);
}

}  // namespace engine
