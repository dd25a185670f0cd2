#pragma once
// A profile thumbnail: a small character dressed in a player's look, the player's country flag
// and the profile frame. A template may leave any of the three out; the step that draws it is
// then skipped.

#include <tsl/ordered_map.h>

#include "core/eWearType.h"
#include "engine/object.h"
#include "engine/widgets/texture.h"
#include "ui/IProfileThumbnail.h"
#include "ui/NationalFlagTexture.h"
#include "ui/UIMultiRoleCharacter.h"

class UserProfileCmp : public engine::Component, public IProfileThumbnail {
public:
    using WearDic = tsl::ordered_map<eWearType, int>;

    engine::Ref<NationalFlagTexture> nationalFlag;
    engine::Ref<UIMultiRoleCharacter> model;
    // The frame icon; hidden while no frame is set.
    engine::Ref<engine::Texture> texFrame;

    // The flag, then the look (none: the default wears), then the frame.
    void Set(const WearDic* wearSet, const std::string& countryCode, int frameId) override;
    void SetNationalFlag(const std::string& countryCode);
    // Dresses the character in the look alone: nothing is written to the working look, so
    // showing another player never changes the player's own.
    void SetModel(const WearDic* wearSet) override;
    // Shows the icon of the frame item; 0 hides it.
    void SetFrame(int frameItemId) override;
    engine::GameObject* Figure() const override { return model ? model->Owner() : nullptr; }
    int FrameId() const { return frameId_; }

private:
    int frameId_ = 0;
};
