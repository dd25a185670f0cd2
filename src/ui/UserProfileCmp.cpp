#include "ui/UserProfileCmp.h"

#include "core/ResourceManager.h"
#include "ui/OtherLook.h"

void UserProfileCmp::Set(const WearDic* wearSet, const std::string& countryCode, int frameId) {
    SetNationalFlag(countryCode);
    SetModel(wearSet);
    SetFrame(frameId);
}

void UserProfileCmp::SetNationalFlag(const std::string& countryCode) {
    if (nationalFlag) {
        nationalFlag->Set(countryCode);
    }
}

void UserProfileCmp::SetModel(const WearDic* wearSet) {
    if (!model) {
        return;
    }
    OtherLook::Dress(model.Get(), wearSet != nullptr ? *wearSet : WearDic{});
}

void UserProfileCmp::SetFrame(int frameItemId) {
    frameId_ = frameItemId;
    if (!texFrame) {
        return;
    }
    texFrame->Owner()->SetActive(frameItemId != 0);
    if (frameItemId != 0) {
        texFrame->SetImage(ResourceManager::Instance().GetItemIcon(frameItemId, eIconSize::middle));
    }
}
