#pragma once
// A wear attribute badge: the attribute's name on a sprite in the attribute's colour.

#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"

class CommonAttribute : public engine::Component {
public:
    engine::Ref<engine::Label> attrLabel;
    engine::Ref<engine::Sprite> attrSprite;

    // The label reads the text of Utils::GetAttributeName's key; the sprite takes entry
    // attrNum - 1 of DataManager::eTypeColor (white outside 1 to 10).
    void SetAttribute(int attrNum);
};
