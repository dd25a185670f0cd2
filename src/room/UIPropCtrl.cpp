#include "room/UIPropCtrl.h"

void UIPropCtrl::Awake() {
    engine::GameObject* owner = Owner();
    if (owner == nullptr || owner->ChildCount() == 0) {
        return;
    }
    engine::GameObject* first = owner->Child(0);
    pivot = first;
    tex = first->GetComponentInChildren<engine::Texture>(true);
}
