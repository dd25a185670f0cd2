/*
 * Keeps a widget's hit mode in step with the collider's enabled flag, applying it on Awake and on
 * each switch.
 */
#include "ui/Collider2D.h"

#include "engine/widgets/widget.h"

void Collider2D::Awake() {
    Apply();
}

void Collider2D::SetColliderEnabled(bool enabled) {
    enabled_ = enabled;
    Apply();
}

bool Collider2D::IsActiveCollider() const {
    return enabled_ && Owner() != nullptr && Owner()->ActiveInHierarchy();
}

void Collider2D::Apply() {
    // Without an owner only the flag is kept, for Awake to apply.
    if (Owner() == nullptr) {
        return;
    }
    engine::Widget* widget = engine::Widget::On(*Owner());
    if (widget == nullptr) {
        return;
    }
    if (enabled_) {
        widget->ClearHitMode();
    } else {
        widget->SetHitMode(engine::HitMode::Invisible);
    }
}
