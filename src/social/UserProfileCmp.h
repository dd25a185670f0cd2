#pragma once
// A profile thumbnail: the player's frame over their picture. So far the frame, which the top bar
// shows; the character model inside it comes with the dress room.

#include "engine/object.h"
#include "engine/widgets/texture.h"

class UserProfileCmp : public engine::Component {
public:
    // The frame icon; hidden while no frame is set.
    engine::Ref<engine::Texture> texFrame;

    // Shows the icon of the frame item; 0 hides it.
    void SetFrame(int frameItemId);
    int FrameId() const { return frameId_; }

private:
    int frameId_ = 0;
};
