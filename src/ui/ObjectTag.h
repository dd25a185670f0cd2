#pragma once
// A tag on an object, as the project settings give them ("LetterBox" on the letterbox bars): the
// touch effect reads it to leave touches on the bars alone.

#include <string>
#include <utility>

#include "engine/object.h"

class ObjectTag : public engine::Component {
public:
    ObjectTag() = default;
    explicit ObjectTag(std::string tagName) : tag(std::move(tagName)) {}

    std::string tag;

    static bool Has(const engine::GameObject& object, const std::string& tagName) {
        const auto* found = object.GetComponent<ObjectTag>();
        return found != nullptr && found->tag == tagName;
    }
    // The object or one of its parents carries the tag.
    static bool HasAtOrAbove(const engine::GameObject* object, const std::string& tagName) {
        for (; object != nullptr; object = object->Parent()) {
            if (Has(*object, tagName)) {
                return true;
            }
        }
        return false;
    }
};
