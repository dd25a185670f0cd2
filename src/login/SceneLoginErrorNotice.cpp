// The login scene shows server errors in its own notice, with a support button.

#include "core/GameManager.h"
#include "core/Utils.h"
#include "engine/log.h"
#include "login/SceneLogin.h"
#include "login/UIPopupTermsInfo.h"
#include "player/DataManager.h"
#include "tables/TableText.h"

namespace {

// Its lines keep the request layer's tag: the error and its notice read as one story in the log.
constexpr const char* kTag = "NetworkManager";

}  // namespace

bool SceneLogin::ShowServerError(const ServerError& error, UIAction confirm) {
    if (!uiPopupNotice) {
        return false;
    }
    const std::string code = std::to_string(error.code);
    std::string body;
    UIAction support;
    if (error.code == 25004) {
        body = Utils::CreateStringBuilderStrFormat(Text("txt_cs_block_user_msg"), {error.userId});
        // Before the account record is filled it holds no user id; the mail then carries the
        // stored one, the id the notice names.
        support = [] {
            GameManager& game = GameManager::Instance();
            if (DataManager::Instance().m_cMyInfo->user_id.empty()) {
                game.OpenQuestionMainApp_BeforeLogin();
            } else {
                game.OpenQuestionMailApp();
            }
        };
    } else {
        body = Text("server_error_" + code) + "\n(" + code + ")";
        engine::Ref<SceneLogin> weak(this);
        support = [weak, message = error.message] {
            SceneLogin* live = weak.Get();
            if (live == nullptr || !live->uiPopupTerms || !live->uiPopupTerms->uiPopupTermsInfo) {
                engine::Log::Error(kTag, "the login scene has no terms information popup");
                return;
            }
            UIPopupTermsInfo* info = live->uiPopupTerms->uiPopupTermsInfo.Get();
            info->SetData(Utils::ToParameter(eTermsInfoOpentype::NETWORK_ERROR,
                                             Text("setting_cs_title"), message));
            info->OpenPopup();
        };
    }
    uiPopupNotice->SetNoticePopupInfo(Text("common_noti"), body, Text("common_confirm"),
                                      std::move(confirm), Text("setting_cs_title"), support, true,
                                      true);
    return true;
}
