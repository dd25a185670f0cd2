#pragma once
// The touch collider of a UI object: what makes the widget on its object take touches for the
// game's own touch components (CustomButton and the toggles, dropdown items and catchers built on
// it). Enabled and active, it takes touches; switched off, the widget on its object is invisible
// to touches, so they reach whatever lies below, as a switched-off collider lets a ray through.
//
// The engine decides hits by the widget's hit mode (engine/widgets/widget.h): a collider is a
// touch handler that always accepts, and while it is switched off it pins its widget's mode to
// Invisible, because another handler on the object (a touch listener) would otherwise still take
// the touch. Switching it back on returns the widget to the automatic mode.

#include "engine/object.h"
#include "engine/widgets/touch_handler.h"

class Collider2D : public engine::Component, public engine::TouchHandler {
public:
    Collider2D() = default;

    // Switches the collider and, with it, whether its widget takes touches. Works on inactive
    // objects too.
    void SetColliderEnabled(bool enabled);
    bool IsColliderEnabled() const { return enabled_; }
    // Enabled, and its object active in the hierarchy.
    bool IsActiveCollider() const;

    bool AcceptsTouches() const override { return enabled_; }

    void Awake() override;

private:
    void Apply();

    bool enabled_ = true;
};
