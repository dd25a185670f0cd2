#pragma once
// The lazy base of Grid and Table: children are repositioned at most once per change, right before
// the tree is drawn or hit-tested (`WidgetTree` calls EnsureLayout), and in the UI root's late
// stage at the end of each frame.
//
// A setter that changes nothing returns early; one that changes something marks the layout dirty.
// Children added, removed, re-activated, renamed or resized are noticed by a fingerprint of the
// children taken at each layout, so code that builds a list need not remember to ask again.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/object.h"

namespace engine {

class LayoutGroup : public Component {
public:
    using KindBase = LayoutGroup;
    static constexpr ComponentKind kKind = ComponentKind::LayoutGroup;

    // Repositions the children now when anything changed since the last layout.
    void EnsureLayout();
    // Repositions the children now, changed or not.
    void Reposition();
    void MarkDirty() { dirty_ = true; }
    // True when the next EnsureLayout would reposition.
    bool NeedsLayout() const;

    // Children left out of the layout while inactive (default true).
    bool HideInactive() const { return hideInactive_; }
    void SetHideInactive(bool hide) { Set(hideInactive_, hide); }

    // The children the layout places, in layout order.
    std::vector<GameObject*> LaidOutChildren() const;

    // Called after each reposition, on the main thread.
    void SetOnReposition(std::function<void()> callback) { onReposition_ = std::move(callback); }

    // How many times the children were repositioned (diagnostics and tests).
    uint64_t LayoutCount() const { return layoutCount_; }

protected:
    LayoutGroup() : Component(kKind) {}
    // Places the given children (already filtered and sorted).
    virtual void Layout(const std::vector<GameObject*>& children) = 0;
    // Orders the children before layout; the default keeps sibling order.
    virtual void Sort(std::vector<GameObject*>& /*children*/) const {}
    // Adds what the layout reads from one child to the fingerprint.
    virtual void Fingerprint(const GameObject& child, std::vector<uint64_t>& key) const;

    template <class T>
    void Set(T& field, const T& value) {
        if (field == value) {
            return;
        }
        field = value;
        dirty_ = true;
    }

private:
    // The children's fingerprints into `key`, which is cleared first: the per-frame check fills a
    // kept buffer rather than a new one each time.
    void FillChildKey(std::vector<uint64_t>& key) const;

    bool dirty_ = true;
    bool hideInactive_ = true;
    std::vector<uint64_t> lastKey_;
    mutable std::vector<uint64_t> currentKey_;
    uint64_t layoutCount_ = 0;
    std::function<void()> onReposition_;
};

}  // namespace engine
