// The login scene's back key.

#include "core/GameManager.h"
#include "login/SceneLogin.h"
#include "login/UIPopupCardMinigame.h"
#include "net/NetworkManager.h"
#include "tables/TableText.h"
#include "ui/WebViewController.h"

// Gives one press of the back key to the first receiver that applies: the web view, an active
// network block, the terms information popup, the card game, and last the question whether to
// quit. A press during a network block is swallowed, so nothing below it closes while a request
// holds the screen.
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
    if (UIPopupCardMinigame* game = uiPopupCardMinigame.Get(); game && game->IsShown()) {
        game->OnClose();  // it refuses while a message or the preview plays
        return;
    }
    UIPopupNotice* notice = uiPopupNotice.Get();
    // The quit question uses the shared notice popup, so a notice already shown keeps its own text
    // and buttons.
    if (notice == nullptr || notice->IsShown()) {
        return;
    }
    notice->SetNoticePopupInfo(
        TableText::GetString("common_gameover"), TableText::GetString("txt_exit_popup"),
        TableText::GetString("common_confirm"), [] { GameManager::Instance().ApplicationQuit(); },
        TableText::GetString("common_cancel"), {}, true, true);
}
