#pragma once
// A panel groups the widgets under its object for drawing and touches: its sorting order and depth
// order them against other panels (see widget.h), its alpha multiplies into theirs, and with
// clipping on, neither drawing nor hits reach outside its clip rectangle, for every widget below
// it, nested panels included.
//
// The clip rectangle is in the panel object's own units: the clip region's centre plus the clip
// offset, with the region's size. A region of zero size clips to the object's own rectangle
// (transform size around its pivot). Scroll views move the panel object and shift the clip offset
// the opposite way, so the window stays put on screen while the content slides under it.
//
// A panel whose component is disabled or whose `visible` is off hides its whole subtree.
//
// A sorting root is a layer of drawing: its sorting order and depth place it, with everything
// below it, among the panels of the whole tree, while the panels below it are ordered only among
// themselves (a root below a root is again placed among the whole tree's panels, and its parts
// leave the outer root's order). Without roots every panel is placed in the whole tree.
//
// A panel that takes no touches keeps drawing, but nothing in its subtree is hit: a touch goes
// through to what lies below. Alpha alone never does this, since a transparent touch area is
// meant to catch taps.

#include "engine/math.h"
#include "engine/object.h"

namespace engine {

enum class Clipping { None, Clip };

class Panel : public Component {
public:
    using KindBase = Panel;
    static constexpr ComponentKind kKind = ComponentKind::Panel;

    Panel() : Component(kKind) {}

    int Depth() const { return depth_; }
    void SetDepth(int depth) { depth_ = depth; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    // Own alpha times that of every enabled widget and panel above.
    float FinalAlpha() const;

    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }

    bool IsSortingRoot() const { return sortingRoot_; }
    void SetSortingRoot(bool root) { sortingRoot_ = root; }

    bool TakesTouches() const { return takesTouches_; }
    void SetTakesTouches(bool takes) { takesTouches_ = takes; }

    Clipping GetClipping() const { return clipping_; }
    void SetClipping(Clipping clipping) { clipping_ = clipping; }
    bool Clips() const { return clipping_ != Clipping::None; }

    Vec2 ClipCenter() const { return clipCenter_; }
    Vec2 ClipSize() const { return clipSize_; }
    void SetClipRegion(Vec2 center, Vec2 size);
    Vec2 ClipOffset() const { return clipOffset_; }
    void SetClipOffset(Vec2 offset) { clipOffset_ = offset; }
    // Width of the soft fade at the clip edges; drawing only, hits use the full rectangle.
    Vec2 ClipSoftness() const { return clipSoftness_; }
    void SetClipSoftness(Vec2 softness) { clipSoftness_ = softness; }

    Rect LocalClipRect() const;
    Rect WorldClipRect() const;
    // True when the panel does not clip, or the point lies inside the clip rectangle.
    bool ContainsWorldPoint(Vec2 point) const;

    // How far a box given in this object's units must move, per axis, to rest inside the clip
    // rectangle; a box larger than the window must cover it instead. Zero when it already does.
    Vec2 ConstrainOffset(Rect localBox) const;

    // The nearest enabled panel at or above an object; null when there is none.
    static Panel* Above(const GameObject& object);
    static Panel* On(const GameObject& object);

private:
    int depth_ = 0;
    int sortingOrder_ = 0;
    float alpha_ = 1.0f;
    bool visible_ = true;
    bool sortingRoot_ = false;
    bool takesTouches_ = true;
    Clipping clipping_ = Clipping::None;
    Vec2 clipCenter_;
    Vec2 clipSize_;
    Vec2 clipOffset_;
    Vec2 clipSoftness_;
};

}  // namespace engine
