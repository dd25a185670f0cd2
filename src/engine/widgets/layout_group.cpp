/*
 * Decides when a group's children must be placed again and runs the placing. A check trusts the
 * dirty flag first, then compares a fresh fingerprint of the children with the one stored by the
 * last Reposition, which filters and sorts the children before handing them to the subclass's
 * Layout.
 */
#include "engine/widgets/layout_group.h"

#include <exception>

#include "engine/log.h"

namespace engine {

std::vector<GameObject*> LayoutGroup::LaidOutChildren() const {
    std::vector<GameObject*> children;
    if (Owner() == nullptr) {
        return children;
    }
    for (size_t i = 0; i < Owner()->ChildCount(); ++i) {
        GameObject* child = Owner()->Child(i);
        if (child->IsDestroying() || (hideInactive_ && !child->ActiveSelf())) {
            continue;
        }
        children.push_back(child);
    }
    Sort(children);
    return children;
}

void LayoutGroup::Fingerprint(const GameObject& child, std::vector<uint64_t>& key) const {
    // Slot and generation share one word, the slot in the upper half: slot 3, generation 2 gives
    // 0x0000000300000002.
    key.push_back((static_cast<uint64_t>(child.Slot()) << 32) | child.Generation());
    key.push_back(child.ActiveSelf() ? 1 : 0);
}

void LayoutGroup::FillChildKey(std::vector<uint64_t>& key) const {
    key.clear();
    if (Owner() == nullptr) {
        return;
    }
    key.reserve(Owner()->ChildCount() * 3);
    // Inactive children are recorded even when the layout hides them, so activating one changes
    // the key. Entries follow sibling order, so a reorder changes it too.
    for (size_t i = 0; i < Owner()->ChildCount(); ++i) {
        const GameObject* child = Owner()->Child(i);
        if (!child->IsDestroying()) {
            Fingerprint(*child, key);
        }
    }
}

bool LayoutGroup::NeedsLayout() const {
    if (dirty_) {
        return true;
    }
    FillChildKey(currentKey_);
    return currentKey_ != lastKey_;
}

void LayoutGroup::EnsureLayout() {
    if (NeedsLayout()) {
        Reposition();
    }
}

void LayoutGroup::Reposition() {
    if (Owner() == nullptr) {
        return;
    }
    Layout(LaidOutChildren());
    // The fingerprint is taken after placing: a table's children may have changed size meanwhile.
    FillChildKey(lastKey_);
    // Cleared before the callback runs, so a setter called there can mark the layout dirty again
    // and the mark lasts until the next check.
    dirty_ = false;
    ++layoutCount_;
    if (onReposition_) {
        try {
            onReposition_();
        } catch (const std::exception& e) {
            Log::Error("UI", Name() + " reposition callback: " + e.what());
        }
    }
}

}  // namespace engine
