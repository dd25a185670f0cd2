#pragma once
// Walks of the whole widget tree: layout before use, drawing order, and hit-testing.
// The order rules are written down once, in widget.h.

#include <cstdint>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"

namespace engine {

class Widget;

class WidgetTree {
public:
    // Lays out every dirty grid and table under the object (inner ones first, since an outer
    // table measures what the inner layouts placed). Inactive subtrees are skipped.
    static void EnsureLayout(GameObject& root);
    // The same for every scene root.
    static void EnsureLayoutAll();

    // The widgets that draw, bottom first, over every scene root or under one object; layouts are
    // brought up to date first. Objects on layers their UI root does not see are left out.
    static std::vector<Widget*> DrawOrder();
    static std::vector<Widget*> DrawOrder(GameObject& root);
    // The same, except that `layerMask` alone decides which layers are drawn, whatever the UI roots
    // see: a camera looks at the tree through its own culling mask.
    static std::vector<Widget*> DrawOrder(uint32_t layerMask);
    static std::vector<Widget*> DrawOrder(GameObject& root, uint32_t layerMask);

    // The widgets a touch at this world (screen) point reaches, topmost first: every PassThrough
    // widget above the first Consume one, then that one. Widgets are taken in drawing order, but a
    // widget is hit when it is present (see widget.h: enabled, active, not hidden; its alpha does
    // not matter), on a layer its UI root sees, not Invisible, under no panel that takes no
    // touches, its world rectangle holds the point, and every clipping panel at or above it holds
    // the point too. Empty when nothing there takes touches.
    static std::vector<Widget*> HitTest(Vec2 point);
    // Every widget a touch could reach anywhere (present, on a seen layer, under no panel that
    // takes no touches), bottom first: the stack HitTest walks from the top.
    static std::vector<Widget*> HitOrder();

    // Whether every clipping panel at or above the widget holds the world point.
    static bool InsideClipping(const Widget& widget, Vec2 point);
};

}  // namespace engine
