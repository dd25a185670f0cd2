/*
 * Converts points and rectangles between an object's units and world units, and gathers the
 * rectangles of visible widgets into one box. Two recursive walks feed Bounds::Encapsulate:
 * Collect brings each widget's world rectangle into another object's units, while CollectOwn
 * carries a Mapping down the tree and composes local transforms. Bounds still marked empty after a
 * walk mean that no widget was counted.
 */
#include "engine/widgets/bounds.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/widget.h"

namespace engine {

void Bounds::Encapsulate(Vec2 p) {
    // The first point sets both corners, so whatever a fresh Bounds holds in them does not stretch
    // the box.
    if (empty) {
        min = max = p;
        empty = false;
        return;
    }
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
}

void Bounds::Encapsulate(const Rect& r) {
    Encapsulate(Vec2{r.x, r.y});
    Encapsulate(Vec2{r.x + r.width, r.y + r.height});
}

Rect Bounds::ToRect() const {
    if (empty) {
        return {};
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

Vec2 Space::LocalToWorld(const GameObject& object, Vec2 local) {
    return object.WorldPosition() + object.WorldScale() * local;
}

Vec2 Space::WorldToLocal(const GameObject& object, Vec2 world) {
    const Vec2 scale = object.WorldScale();
    const Vec2 d = world - object.WorldPosition();
    // An axis with zero scale has no inverse; it gives 0 rather than an infinity or NaN that would
    // spread through the bounds.
    return {scale.x != 0.0f ? d.x / scale.x : 0.0f, scale.y != 0.0f ? d.y / scale.y : 0.0f};
}

namespace {

Rect Normalised(Vec2 a, Vec2 b) {
    // A negative scale swaps the corners: a = (10, 0) and b = (4, 5) give x 4, y 0, width 6,
    // height 5.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

void Collect(const GameObject& relativeTo, const GameObject& object, bool includeSelf,
             Bounds& bounds) {
    // Returning here drops the whole subtree, since the children are reached only through this
    // call.
    if (!object.ActiveSelf() || object.IsDestroying()) {
        return;
    }
    if (includeSelf) {
        for (Widget* w : object.GetComponents<Widget>()) {
            if (w->IsVisibleInTree()) {
                bounds.Encapsulate(Space::WorldToLocal(relativeTo, w->WorldRect()));
            }
        }
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        Collect(relativeTo, *object.Child(i), true, bounds);
    }
}

// Maps an object's own units into the units of the object the walk started from.
struct Mapping {
    Vec2 offset;
    Vec2 scale{1.0f, 1.0f};
    Rect Apply(const Rect& r) const {
        return Normalised(offset + scale * Vec2{r.x, r.y},
                          offset + scale * Vec2{r.x + r.width, r.y + r.height});
    }
};

void CollectOwn(const GameObject& object, const Mapping& mapping, bool includeSelf,
                Bounds& bounds) {
    if (includeSelf) {
        for (Widget* w : object.GetComponents<Widget>()) {
            if (w->IsVisibleInTree()) {
                bounds.Encapsulate(mapping.Apply(w->LocalRect()));
            }
        }
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        const GameObject& child = *object.Child(i);
        if (!child.ActiveSelf() || child.IsDestroying()) {
            continue;
        }
        const Transform& t = child.GetTransform();
        // The outer scale applies to the child's position too: on one axis, offset 10 and scale 2
        // with a child at 5 and scale 3 give offset 20 and scale 6, so the child's local 1 lands
        // at 26.
        const Mapping inner{mapping.offset + mapping.scale * t.localPosition,
                            mapping.scale * t.localScale};
        CollectOwn(child, inner, true, bounds);
    }
}

}  // namespace

Bounds WidgetBounds::CalculateOwn(const GameObject& content, bool includeContentObject) {
    Bounds bounds;
    // The walk tests only objects below `content`, so an inactive ancestor has to be ruled out
    // here. Starting from the identity Mapping leaves content's own transform out of the result.
    if (content.ActiveInHierarchy()) {
        CollectOwn(content, Mapping{}, includeContentObject, bounds);
    }
    return bounds;
}

Rect Space::LocalToWorld(const GameObject& object, const Rect& local) {
    return Normalised(LocalToWorld(object, Vec2{local.x, local.y}),
                      LocalToWorld(object, Vec2{local.x + local.width, local.y + local.height}));
}

Rect Space::WorldToLocal(const GameObject& object, const Rect& world) {
    return Normalised(WorldToLocal(object, Vec2{world.x, world.y}),
                      WorldToLocal(object, Vec2{world.x + world.width, world.y + world.height}));
}

Bounds WidgetBounds::Calculate(const GameObject& relativeTo, const GameObject& content,
                               bool includeContentObject) {
    Bounds bounds;
    if (content.ActiveInHierarchy()) {
        Collect(relativeTo, content, includeContentObject, bounds);
    }
    return bounds;
}

}  // namespace engine
