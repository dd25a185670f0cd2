/*
 * Turns a screen drag step into a change of local position: under a parent of world scale 2, a
 * step of 10 adds 5.
 */
#include "engine/widgets/drag_drop_item.h"

namespace engine {

void DragDropItem::DragDropMove(Vec2 delta) {
    GameObject* owner = Owner();
    if (owner == nullptr) {
        return;
    }
    const GameObject* parent = owner->Parent();
    const Vec2 scale = parent != nullptr ? parent->WorldScale() : Vec2{1.0f, 1.0f};
    Transform& transform = owner->GetTransform();
    // A zero scale on an axis leaves that coordinate unchanged instead of dividing by zero.
    transform.localPosition.x += scale.x != 0.0f ? delta.x / scale.x : 0.0f;
    transform.localPosition.y += scale.y != 0.0f ? delta.y / scale.y : 0.0f;
}

}  // namespace engine
