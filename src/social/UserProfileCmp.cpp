#include "social/UserProfileCmp.h"

#include "core/ResourceManager.h"
#include "dressroom/OtherLook.h"
#include "ui/NationalFlagTexture.h"

void UserProfileCmp::SetFrame(int frameItemId) {
    frameId_ = frameItemId;
    if (!texFrame) {
        return;
    }
    texFrame->Owner()->SetActive(frameItemId != 0);
    if (frameItemId != 0) {
        texFrame->SetImage(ResourceManager::Instance().GetItemIcon(frameItemId, eIconSize::icon));
    }
}

void UserProfileCmp::SetNationalFlag(const std::string& countryCode) {
    if (NationalFlagTexture* live = flag.Get()) {
        live->Set(countryCode);
    }
}

void UserProfileCmp::SetModel(const tsl::ordered_map<eWearType, int>& look) {
    OtherLook::Dress(character.Get(), look);
}
