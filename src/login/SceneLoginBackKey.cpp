// The login scene's back key.

#include "core/GameManager.h"
#include "login/SceneLogin.h"
#include "login/WebViewController.h"
#include "net/NetworkManager.h"
#include "tables/TableText.h"

void SceneLogin::OnCalledBackButtonAction() {
    if (WebViewController::instance) {
        WebViewController::DestroyWebView();
        return;
    }
    if (NetworkManager* network = NetworkManager::IsExist()) {
        if (network->networkBlock && network->networkBlock->ActiveInHierarchy()) {
            return;
        }
    }
    if (UIPopupTerms* terms = uiPopupTerms.Get()) {
        if (UIPopupTermsInfo* info = terms->uiPopupTermsInfo.Get(); info && info->IsShown()) {
            info->OnClose();
            return;
        }
    }
    // The card mini-game popup closes here too once the mini-game exists.
    UIPopupNotice* notice = uiPopupNotice.Get();
    if (notice == nullptr || notice->IsShown()) {
        return;
    }
    notice->SetNoticePopupInfo(
        TableText::GetString("common_gameover"), TableText::GetString("txt_exit_popup"),
        TableText::GetString("common_confirm"), [] { GameManager::Instance().ApplicationQuit(); },
        TableText::GetString("common_cancel"), {}, true, true);
}
