#pragma once
// A touch collider with an outline: the points of a polygon in its object's local units. Touches
// are still decided on its widget's rectangle, as every collider's are; the outline's extent is
// what the personal room measures a prop by (its frame, its scaling handle).

#include <vector>

#include "engine/math.h"
#include "engine/widgets/scene_piece.h"
#include "ui/Collider2D.h"

class PolygonCollider2D : public Collider2D, public engine::ScenePiece {
public:
    std::vector<engine::Vec2> points;

    // Largest x less smallest x, largest y less smallest y; zero without points.
    engine::Vec2 Extent() const;
};
