/*
 * Passes a tap along a chain: the touch listener's callback runs the handler it found there, then
 * the page's, and hands the page's answer to SetToggle. The page owns the choice; _selectedIdx
 * only records what was last drawn.
 */
#include "ui/CommonToggleGroup.h"

void CommonToggleObject::Set(bool selected) {
    if (objSelected) {
        objSelected->SetActive(selected);
    }
    if (objNormal) {
        objNormal->SetActive(!selected);
    }
}

void CommonToggleObject::Start() {
    if (Owner() == nullptr) {
        return;
    }
    collider = Owner()->GetComponent<Collider2D>();
    listener = engine::TouchListener::Get(*Owner());
}

ICommonToggleListener* CommonToggleGroup::Listener() const {
    // The Ref holds a plain component, so the interface is found by a cross-cast. A component that
    // does not implement it gives null, and a tap then runs only the earlier handler.
    return dynamic_cast<ICommonToggleListener*>(toggleListener.Get());
}

void CommonToggleGroup::Start() {
    engine::Ref<CommonToggleGroup> self(this);
    for (size_t i = 0; i < toggleObjects.size(); ++i) {
        CommonToggleObject* toggle = toggleObjects[i].Get();
        if (toggle == nullptr || toggle->Owner() == nullptr) {
            continue;
        }
        // The toggle looks its listener up when it starts; the group may start first, so it asks
        // the object directly, which gives the same listener.
        engine::TouchListener* listener = engine::TouchListener::Get(*toggle->Owner());
        // The position in toggleObjects, skipped entries included: with entry 1 null, the third
        // toggle still reports 2.
        const int idx = static_cast<int>(i);
        auto previous = listener->onClick;
        listener->onClick = [self, idx, previous](const engine::TouchEvent& touch) {
            if (previous) {
                previous(touch);
            }
            if (!self) {
                return;
            }
            if (ICommonToggleListener* page = self->Listener()) {
                page->CommonToggle_OnClick(self->toggleGroup, idx);
                // The page may have destroyed the group in its handler.
                if (self) {
                    self->SetToggle(page->CommonToggle_GetCurrentIdx(self->toggleGroup));
                }
            }
        };
    }
}

void CommonToggleGroup::SetToggle(int idx) {
    if (idx < 0 || idx >= static_cast<int>(toggleObjects.size())) {
        return;
    }
    // -1 means nothing is selected yet; the upper check covers a list shortened since. Resetting
    // the old toggle first matters when idx is the old index, which must end up selected.
    if (_selectedIdx != -1 && _selectedIdx < static_cast<int>(toggleObjects.size())) {
        if (CommonToggleObject* old = toggleObjects[static_cast<size_t>(_selectedIdx)].Get()) {
            old->Set(false);
        }
    }
    if (CommonToggleObject* chosen = toggleObjects[static_cast<size_t>(idx)].Get()) {
        chosen->Set(true);
    }
    _selectedIdx = idx;
}
