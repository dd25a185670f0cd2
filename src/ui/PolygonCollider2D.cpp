/*
 * Measures a polygon outline by its axis-aligned bounding box.
 */
#include "ui/PolygonCollider2D.h"

#include <algorithm>

engine::Vec2 PolygonCollider2D::Extent() const {
    if (points.empty()) {
        return {};
    }
    // Starting from a real point keeps the origin out of the box: (10, 5), (30, 5), (30, 45) give
    // (20, 40).
    engine::Vec2 lo = points.front();
    engine::Vec2 hi = points.front();
    for (const engine::Vec2& p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return hi - lo;
}
