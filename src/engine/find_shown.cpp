/*
 * Searches a subtree by recursion, testing a node before its children, so a shown parent wins over
 * a descendant of the same name.
 */
#include "engine/find_shown.h"

namespace engine {

GameObject* FindShown(GameObject* root, std::string_view name) {
    if (root == nullptr || !root->ActiveInHierarchy()) {
        return nullptr;
    }
    if (root->Name() == name) {
        return root;
    }
    for (size_t i = 0; i < root->ChildCount(); ++i) {
        if (GameObject* found = FindShown(root->Child(i), name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace engine
