#pragma once
// Conversions of points between the personal room's design space (SPACE_W by SPACE_H,
// core/UtilsScreen.h), its adjusted (visible) space and the UI root's scale. Without a UI root
// each returns its input unchanged.

#include "core/Vector3.h"
#include "engine/math.h"

class Vector3Extension {
public:
    // A design point into the adjusted space; z unchanged.
    static Vector3 OriginToAdjustedApplyRatio(Vector3 point);
    // The inverse.
    static Vector3 AdjustedToOriginApplyRatio(Vector3 point);
    // The uniform scale adjusted height / o.y × 2.56 on both axes.
    static engine::Vec2 SpaceBgScale(engine::Vec2 o);
    // All three coordinates times, or divided by, the UI root's world scale (its vertical part).
    static Vector3 ApplyRootScale(Vector3 point);
    static Vector3 InapplyRootScale(Vector3 point);
    // From the UI's screen to the first capture camera of the scene, through viewport
    // coordinates, and the inverse; unchanged without a UI root or a camera.
    static Vector3 LocalToWorld(Vector3 point);
    static Vector3 WorldToLocal(Vector3 point);
};
