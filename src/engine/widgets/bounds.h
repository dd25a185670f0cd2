#pragma once
// Conversions between an object's own units and world (screen) units, and the bounds of the
// widgets under an object, which scroll views and tables measure their content with.

#include "engine/math.h"
#include "engine/object.h"

namespace engine {

struct Bounds {
    Vec2 min;
    Vec2 max;
    bool empty = true;

    void Encapsulate(Vec2 point);
    void Encapsulate(const Rect& rect);
    Vec2 Size() const { return empty ? Vec2{} : max - min; }
    Vec2 Center() const { return empty ? Vec2{} : (min + max) * 0.5f; }
    Rect ToRect() const;
};

class Space {
public:
    static Vec2 LocalToWorld(const GameObject& object, Vec2 local);
    static Vec2 WorldToLocal(const GameObject& object, Vec2 world);
    // Scales with a negative sign still give a rectangle with positive width and height.
    static Rect LocalToWorld(const GameObject& object, const Rect& local);
    static Rect WorldToLocal(const GameObject& object, const Rect& world);
};

class WidgetBounds {
public:
    // The bounds, in `relativeTo`'s units, of the drawn widgets on `content`'s subtree (inactive
    // objects and hidden widgets left out). With `includeContentObject` false, widgets on `content`
    // itself are left out (a scroll view measures its children, not its own drag area).
    static Bounds Calculate(const GameObject& relativeTo, const GameObject& content,
                            bool includeContentObject = true);
    // The same in `content`'s own units, composed from the local transforms below it rather than
    // through world space, so it does not change by a rounding error when `content` moves.
    static Bounds CalculateOwn(const GameObject& content, bool includeContentObject = true);
};

}  // namespace engine
