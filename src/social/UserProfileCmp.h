#pragma once
// A profile thumbnail: the player's frame over a small styled character, with a country flag.

#include <string>

#include <tsl/ordered_map.h>

#include "dressroom/UIMultiRoleCharacter.h"
#include "engine/object.h"
#include "engine/widgets/texture.h"
#include "player/eWearType.h"
#include "ui/NationalFlagTexture.h"

class UserProfileCmp : public engine::Component {
public:
    // The frame icon; hidden while no frame is set.
    engine::Ref<engine::Texture> texFrame;
    // The small character inside the frame; none in a thumbnail without one.
    engine::Ref<UIMultiRoleCharacter> character;
    // The country flag beside it; none in a thumbnail without one.
    engine::Ref<NationalFlagTexture> flag;

    // Shows the icon of the frame item; 0 hides it.
    void SetFrame(int frameItemId);
    // The flag of a country code (NationalFlagTexture's rules).
    void SetNationalFlag(const std::string& countryCode);
    // Dresses the small character in another player's look: the default look, then each worn
    // wear, drawn as owned; the player's own working look is not written.
    void SetModel(const tsl::ordered_map<eWearType, int>& look);
    int FrameId() const { return frameId_; }

private:
    int frameId_ = 0;
};
