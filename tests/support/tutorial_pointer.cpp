/*
 * Searches the object tree under UI Root depth first, parents before children, and returns the
 * path of the first pointer that is really showing.
 */
#include "support/tutorial_pointer.h"

#include <cstddef>

#include "engine/object.h"

namespace support {
namespace {

std::string FindPointer(const engine::GameObject& object) {
    // The parent's name counts too, so a PointingEffect elsewhere is passed over, as is one that
    // is being destroyed or whose panel is.
    if (object.Name() == "PointingEffect" && object.ActiveInHierarchy() && !object.IsDestroying() &&
        object.Parent() != nullptr && object.Parent()->Name() == "TutorialEffectPanel" &&
        !object.Parent()->IsDestroying()) {
        return object.Path();
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (std::string found = FindPointer(*object.Child(i)); !found.empty()) {
            return found;
        }
    }
    return {};
}

}  // namespace

std::string TutorialPointerPath() {
    const engine::GameObject* root = engine::GameObject::Find("UI Root");
    return root != nullptr ? FindPointer(*root) : std::string();
}

}  // namespace support
