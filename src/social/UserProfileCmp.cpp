#include "social/UserProfileCmp.h"

#include "core/ResourceManager.h"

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
