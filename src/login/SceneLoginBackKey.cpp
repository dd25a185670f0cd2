// The login scene's back key.

#include "core/GameManager.h"
#include "login/SceneLogin.h"
#include "login/WebViewController.h"
#include "net/NetworkManager.h"
#include "tables/TableManager.h"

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
    TableManager& tables = TableManager::Instance();
    notice->SetNoticePopupInfo(
        tables.GetString("common_gameover"), tables.GetString("txt_exit_popup"),
        tables.GetString("common_confirm"), [] { GameManager::Instance().ApplicationQuit(); },
        tables.GetString("common_cancel"), {}, true, true);
}
