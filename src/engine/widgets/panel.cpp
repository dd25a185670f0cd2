/*
 * Computes a panel's effective alpha and clip rectangle, and finds the panel that governs an
 * object. LocalClipRect is the common source: hit tests use it mapped to world space, while
 * ConstrainOffset compares boxes with it in the object's own units.
 */
#include "engine/widgets/panel.h"

#include <algorithm>

#include "engine/widgets/bounds.h"
#include "engine/widgets/component_kind.h"
#include "engine/widgets/widget.h"

namespace engine {

void Panel::SetAlpha(float alpha) {
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

float Panel::FinalAlpha() const {
    return Owner() ? alpha_ * Widget::InheritedAlpha(Owner()->Parent()) : alpha_;
}

void Panel::SetClipRegion(Vec2 center, Vec2 size) {
    clipCenter_ = center;
    clipSize_ = {std::max(0.0f, size.x), std::max(0.0f, size.y)};
}

Rect Panel::LocalClipRect() const {
    Vec2 center = clipCenter_;
    Vec2 size = clipSize_;
    // One zero axis is enough to replace both the size and the centre with the object's own
    // rectangle.
    if ((size.x <= 0.0f || size.y <= 0.0f) && Owner() != nullptr) {
        const Transform& t = Owner()->GetTransform();
        size = t.size;
        // The centre is measured from the pivot: width 100 with pivot x 0.25 gives 25, so the
        // rectangle runs from -25 to 75.
        center = {(0.5f - t.pivot.x) * size.x, (0.5f - t.pivot.y) * size.y};
    }
    center += clipOffset_;
    return {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
}

Rect Panel::WorldClipRect() const {
    return Owner() ? Space::LocalToWorld(*Owner(), LocalClipRect()) : Rect{};
}

bool Panel::ContainsWorldPoint(Vec2 point) const {
    return !Clips() || WorldClipRect().Contains(point);
}

namespace {

// Returns the signed move for one axis. With a window of 0..100, a box at 80..120 moves by -20. A
// longer box at 10..210 moves by -10, and one at -150..50 by +50. A box exactly as long as the
// window takes the second path and is aligned with it.
float ConstrainAxis(float boxMin, float boxMax, float areaMin, float areaMax) {
    if (boxMax - boxMin > areaMax - areaMin) {
        // Larger than the window: it must cover the window, no gap at either end.
        if (boxMin > areaMin) {
            return areaMin - boxMin;
        }
        if (boxMax < areaMax) {
            return areaMax - boxMax;
        }
        return 0.0f;
    }
    if (boxMin < areaMin) {
        return areaMin - boxMin;
    }
    if (boxMax > areaMax) {
        return areaMax - boxMax;
    }
    return 0.0f;
}

}  // namespace

Vec2 Panel::ConstrainOffset(Rect box) const {
    const Rect area = LocalClipRect();
    return {ConstrainAxis(box.x, box.x + box.width, area.x, area.x + area.width),
            ConstrainAxis(box.y, box.y + box.height, area.y, area.y + area.height)};
}

Panel* Panel::On(const GameObject& object) {
    return FirstOfKind<Panel>(object);
}

Panel* Panel::Above(const GameObject& object) {
    for (const GameObject* o = &object; o != nullptr; o = o->Parent()) {
        // A disabled panel does not end the search; the walk goes on to the parents.
        if (Panel* panel = On(*o); panel != nullptr && panel->Enabled()) {
            return panel;
        }
    }
    return nullptr;
}

}  // namespace engine
