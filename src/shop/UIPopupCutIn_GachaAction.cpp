/*
 * Keeps the Android back key off from OnAwake until GachaCutInEnd, where the skip button also
 * leads; that method removes the object and then runs the caller's action at most once.
 */
#include "shop/UIPopupCutIn_GachaAction.h"

#include "engine/log.h"
#include "ui/UIManager.h"

void UIPopupCutIn_GachaAction::OnAwake() {
    UIPopup::OnAwake();
    UIManager::Instance().isEnableAndroidBackButton = false;
}

void UIPopupCutIn_GachaAction::SetData(const ParameterArray& param) {
    finishedAction = UIParam::GetOr<UIAction>(param, 0, {});
    showSkip = UIParam::GetOr<bool>(param, 1, false);
    if (engine::GameObject* skip = skipButtonObj.Get()) {
        skip->SetActive(showSkip);
    }
}

void UIPopupCutIn_GachaAction::OnClickCutSceneSkip() {
    engine::Log::Info("UIPopupCutIn_GachaAction", "OnClickCutsceneSkip");
    GachaCutInEnd();
}

void UIPopupCutIn_GachaAction::GachaCutInEnd() {
    // A skip in the clip's last frame must not run the caller's action twice.
    if (ended_) {
        return;
    }
    ended_ = true;
    UIManager::Instance().isEnableAndroidBackButton = true;
    // Copied to a local so the call below does not depend on this object's member after Destroy.
    UIAction action = finishedAction;
    engine::Destroy(Owner());
    if (action) {
        action();
    }
}
