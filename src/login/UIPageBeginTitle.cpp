/*
 * Runs the login scene's title page as a thin layer between its widgets and SceneLogin. OnAwake
 * writes the version line and hides the buttons, and the Add methods then append to that same
 * label, so they must come after it. OnStartedBeginTitle reveals the buttons once the scene is
 * ready for a tap; a tap on start passes control to the scene and hides them again. The scene is
 * looked up at each tap, not stored.
 */
#include "login/UIPageBeginTitle.h"
#include "net/PlatformManager.h"

#include <boost/describe/enum_to_string.hpp>

#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "core/Utils.h"
#include "engine/settings_store.h"
#include "login/SceneLogin.h"
#include "net/NetworkManager.h"
#include "tables/TableText.h"
#include "ui/UIRefs.h"

using UIRefs::SetShown;

namespace {

// The returned text must equal the name of an icon object under trLoginedPlatform, since
// SetLoginedPlatform compares the two exactly. A value outside the four cases gives an empty name.
const char* PlatformName(PlatformManager::EPlatform platform) {
    switch (platform) {
        case PlatformManager::EPlatform::Guest:
            return "Guest";
        case PlatformManager::EPlatform::Facebook:
            return "Facebook";
        case PlatformManager::EPlatform::Apple:
            return "Apple";
        case PlatformManager::EPlatform::Google:
            return "Google";
    }
    return "";
}

// Null when the current scene is not a SceneLogin, so callers test the result before using it.
SceneLogin* LoginScene() {
    return dynamic_cast<SceneLogin*>(GameManager::Instance().GetCurScene());
}

}  // namespace

void UIPageBeginTitle::OnAwake() {
    if (labelAppVersion) {
        labelAppVersion->SetText(
            Utils::CreateStringBuilderStrFormat("Version {0}", {SceneLogin::AppVersion()}));
    }
    ShowButtons(false, false);
}

void UIPageBeginTitle::AddServerType(eServer server) {
    // GS and LIVE add nothing here; they have their own suffix methods below. For other servers
    // the name is appended to the text already shown, so a second call would append a second name.
    if (server == eServer::GS || server == eServer::LIVE || !labelAppVersion) {
        return;
    }
    const char* name = boost::describe::enum_to_string(server, "NONE");
    labelAppVersion->SetText(labelAppVersion->Text() +
                             Utils::CreateStringBuilderStrFormat(" {0} ", {std::string(name)}));
}

void UIPageBeginTitle::AddQaBuildConnectGS() {
    if (labelAppVersion) {
        labelAppVersion->SetText(labelAppVersion->Text() + " Connect GS");
    }
}

void UIPageBeginTitle::AddQaBuildConnectLIVE() {
    if (labelAppVersion) {
        labelAppVersion->SetText(labelAppVersion->Text() + " Connect LIVE");
    }
}

void UIPageBeginTitle::OnStartedBeginTitle() {
    const std::string stored = engine::Settings::GetString(NetworkManager::USER_ID_KEY,
                                                           NetworkManager::strDefaultUserID);
    ShowButtons(true, stored != NetworkManager::strDefaultUserID);
    if (labelStartGame) {
        labelStartGame->SetText(TableText::GetString("txt_intro_start_button"));
    }
    if (lbDeleteBtn) {
        lbDeleteBtn->SetText(TableText::GetString("txt_data_recovery"));
    }
    if (lbInquiryBtn) {
        lbInquiryBtn->SetText(TableText::GetString("setting_cs_title"));
    }
}

void UIPageBeginTitle::OnclickGameStart() {
    if (SceneLogin* login = LoginScene()) {
        login->OnClickStartLoginProcess();
    }
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    // Hiding the buttons keeps the start from being tapped again while the login process runs.
    ShowButtons(false, false);
}

void UIPageBeginTitle::SetLoginedPlatform(PlatformManager::EPlatform platform) {
    engine::GameObject* icons = trLoginedPlatform.Get();
    if (icons == nullptr) {
        return;
    }
    const std::string name = PlatformName(platform);
    for (size_t i = 0; i < icons->ChildCount(); ++i) {
        engine::GameObject* icon = icons->Child(i);
        // An empty platform name switches off every icon, even one whose own name is empty.
        icon->SetActive(!name.empty() && icon->Name() == name);
    }
}

void UIPageBeginTitle::ClearLoginedPlatform() {
    if (engine::GameObject* icons = trLoginedPlatform.Get()) {
        for (size_t i = 0; i < icons->ChildCount(); ++i) {
            icons->Child(i)->SetActive(false);
        }
    }
}

void UIPageBeginTitle::OnClickedDeleteBtn() {
    SceneLogin* login = LoginScene();
    if (login == nullptr || !login->uiPopupNotice) {
        return;
    }
    // The popup's callback may run after the scene has gone, so it holds a weak reference and does
    // nothing if the scene no longer exists.
    engine::Ref<SceneLogin> weak(login);
    login->uiPopupNotice->SetNoticePopupInfo(
        TableText::GetString("common_noti"), TableText::GetString("txt_data_recovery_des"),
        TableText::GetString("common_confirm"),
        [weak] {
            if (SceneLogin* live = weak.Get()) {
                live->DoDeleteAllData();
            }
        },
        TableText::GetString("common_cancel"), {}, true, true);
}

void UIPageBeginTitle::OnClickInquiryBtn() {
    GameManager::Instance().OpenQuestionMainApp_BeforeLogin();
}

void UIPageBeginTitle::ShowButtons(bool show, bool inquiry) {
    SetShown(objStartBtn, show);
    SetShown(objStartBtnArea, show);
    SetShown(objDeleteBtn, show);
    // The inquiry button needs both flags: show true with inquiry false leaves it hidden beside a
    // visible start button.
    SetShown(objInquiryBtn, show && inquiry);
}
