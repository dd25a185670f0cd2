#pragma once
// A profile thumbnail: the player's frame over a small styled character.

#include "engine/object.h"
#include "dressroom/UIMultiRoleCharacter.h"
#include "engine/widgets/texture.h"

class UserProfileCmp : public engine::Component {
public:
    // The frame icon; hidden while no frame is set.
    engine::Ref<engine::Texture> texFrame;
    // The small character inside the frame; none in a thumbnail without one.
    engine::Ref<UIMultiRoleCharacter> character;

    // Shows the icon of the frame item; 0 hides it.
    void SetFrame(int frameItemId);
    int FrameId() const { return frameId_; }

private:
    int frameId_ = 0;
};
