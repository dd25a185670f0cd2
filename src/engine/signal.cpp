#include "engine/signal.h"

namespace engine::detail {

namespace {

bool MarkedOnTheWay(const GameObject* object) {
    for (; object != nullptr; object = object->Parent()) {
        if (object->IsDestroying()) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool OwnerAlive(uint32_t slot, uint32_t generation) {
    const Object* owner = Object::Resolve(slot, generation);
    if (owner == nullptr) {
        return false;
    }
    // Destruction is deferred to the end of the frame; an owner already marked, by itself or
    // through an ancestor, is treated as gone so a closing page never redraws.
    if (const auto* component = dynamic_cast<const Component*>(owner)) {
        return !component->IsDestroying() && !MarkedOnTheWay(component->Owner());
    }
    if (const auto* object = dynamic_cast<const GameObject*>(owner)) {
        return !MarkedOnTheWay(object);
    }
    return true;
}

}  // namespace engine::detail
