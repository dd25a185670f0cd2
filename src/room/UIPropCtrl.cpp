/*
 * Finds the parts of a visual under its owner's first child on waking, and later switches its
 * touch outline on or off.
 */
#include "room/UIPropCtrl.h"

void UIPropCtrl::Awake() {
    engine::GameObject* owner = Owner();
    if (owner == nullptr || owner->ChildCount() == 0) {
        return;
    }
    engine::GameObject* first = owner->Child(0);
    pivot = first;
    tex = first->GetComponentInChildren<engine::Texture>(true);
    collider = first->GetComponentInChildren<PolygonCollider2D>(true);
}

void UIPropCtrl::SetCollidable(bool set) {
    // Without an outline nothing happens.
    if (PolygonCollider2D* outline = collider.Get()) {
        outline->SetColliderEnabled(set);
        outline->Owner()->SetActive(set);
    }
}
