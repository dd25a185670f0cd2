// Linking a sign-in platform to the current game account, or switching the device to the game
// account that already owns that platform account.

#include <vector>

#include <boost/json/value.hpp>

#include "core/GameManager.h"
#include "core/Utils.h"
#include "engine/log.h"
#include "engine/widgets/label.h"
#include "engine/platform/platform.h"
#include "engine/settings_store.h"
#include "login/UIPopupConfiguration.h"
#include "net/PlatformManager.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "tables/TableText.h"
#include "ui/IFacebookFriendsPage.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"

namespace {

constexpr const char* kTag = "PlatformManager";

// Maps a platform to the text key of its sign-in error. Guest has no key because LoginWithPlatform
// starts no sign-in for it. There is no default case, so a compiler that checks enum switches can
// point here when a platform is added.
const char* SignInErrorKey(PlatformManager::EPlatform platform) {
    switch (platform) {
        case PlatformManager::EPlatform::Facebook:
            return "txt_login_facebook_error";
        case PlatformManager::EPlatform::Apple:
            return "txt_login_apple_error";
        case PlatformManager::EPlatform::Google:
            return "txt_login_google_error";
        case PlatformManager::EPlatform::Guest:
            break;
    }
    return "";
}

// The linked account of a link check's payload, or null when none is linked.
const boost::json::object* LinkedAccount(const ParameterArray& results) {
    // A missing payload, a value of another type and an empty object all read as "not linked":
    // {"synced_account_data": {}} gives null, while {"synced_account_data": {"user_id": "42"}}
    // gives the inner object. The pointer leads into the payload, so it must not be kept after the
    // results are gone.
    const auto* msg = UIParam::Get<boost::json::value>(results, 0);
    const boost::json::value* synced =
        msg != nullptr && msg->is_object() ? msg->as_object().if_contains("synced_account_data")
                                           : nullptr;
    const boost::json::object* account = synced != nullptr ? synced->if_object() : nullptr;
    return account != nullptr && !account->empty() ? account : nullptr;
}

// A missing key and a value that is not a string both give an empty text: {"user_id": 42} yields
// "", not "42".
std::string TextOf(const boost::json::object& object, const char* key) {
    const boost::json::value* value = object.if_contains(key);
    return value != nullptr && value->is_string() ? std::string(value->get_string())
                                                  : std::string();
}

// The select popups name accounts by their nicknames, which the players typed: every label in
// them shows its text as typed.
void ShowTextsAsTyped(UIPopup* popup) {
    // Null is accepted, so the result of SetCommonSelectPopup can be passed straight in.
    if (popup == nullptr) {
        return;
    }
    std::vector<engine::Label*> labels;
    popup->Owner()->GetComponentsInChildren(labels, true);
    for (engine::Label* label : labels) {
        label->SetMarkup(false);
    }
}

}  // namespace

// First step of a link. After the sign-in, OnLinkSignIn asks the server which game account owns
// the platform account, and OnCheckedConnectedAccount then offers a switch or a link. The re-login
// flag is cleared because ReloginFacebook goes through the same two steps and the flag alone tells
// them apart.
void PlatformManager::LoginWithPlatform(EPlatform p) {
    _reloginFB = false;
    platform = p;
    // The sign-in answers later, when this manager may already be destroyed. The weak reference
    // lets such a late answer be dropped instead of reaching a dead object.
    engine::Ref<PlatformManager> weak(this);
    auto done = [weak](bool success, const std::string& id) {
        if (PlatformManager* live = weak.Get()) {
            live->OnLinkSignIn(success, id);
        }
    };
    switch (p) {
        case EPlatform::Facebook:
            LoginWithFacebook(done);
            break;
        case EPlatform::Apple:
            LoginWithApple(done);
            break;
        case EPlatform::Google:
            LoginWithGoogle(done);
            break;
        // A guest has no platform account to sign in to, so nothing starts and the callback does
        // not run.
        case EPlatform::Guest:
            break;
    }
}

void PlatformManager::OnLinkSignIn(bool success, const std::string& id) {
    if (!success) {
        // Only a link shows the error popup; a failed re-login ends here without one.
        if (!_reloginFB) {
            UIManager::Instance().SetCommonNoticePopup(Text("common_noti"),
                                                       TableText::GetString(SignInErrorKey(platform)),
                                                       Text("common_confirm"), {});
        }
        return;
    }
    // Kept in the object because the link request is sent only after the player has answered a
    // popup, long after this call has returned.
    platformId = id;
    engine::Ref<PlatformManager> weak(this);
    NetworkManager::Instance().RequestGetSync(
        platformId, static_cast<int>(platform), [weak](const ParameterArray& results) {
            if (PlatformManager* live = weak.Get()) {
                live->OnCheckedConnectedAccount(results);
            }
        });
}

// An account already linked to the platform account is offered to switch to; otherwise linking
// the current account is offered.
void PlatformManager::OnCheckedConnectedAccount(const ParameterArray& results) {
    UIManager& ui = UIManager::Instance();
    // The page and popup are recorded before any select popup opens; read later, the current popup
    // would be the question itself rather than the place the link started from.
    prevPage = ui.GetCurrentPageInstance<UIPage>();
    prevPopup = ui.GetCurrentPopupInstance<UIPopup>();
    // Remembered as a plain flag, so OnSelectedTargetAccount can still tell that the settings were
    // open once that popup is gone.
    prevPopupWasConfiguration_ = ui.GetCurrentPopupInstance<UIPopupConfiguration>() != nullptr;
    const boost::json::object* linked = LinkedAccount(results);
    const PlayerData& account = *DataManager::Instance().m_cMyInfo;
    const std::string name = PlatformName(platform);
    // A re-login only needs an answer for the friends page, never an offer to link or switch. It
    // comes after the page was recorded, because AnswerRelogin finds the friends page through
    // prevPage.
    if (_reloginFB) {
        AnswerRelogin(linked);
        return;
    }
    engine::Ref<PlatformManager> weak(this);
    if (linked != nullptr) {
        // Chooses the wording only. With Apple at "Y" and the others at "N" the account-to-account
        // text is used; with no "Y" at all, the guest text.
        const bool guest = account.google_sync_yn != "Y" && account.apple_sync_yn != "Y" &&
                           account.facebook_sync_yn != "Y";
        // Copied into a string because the player answers later, when the payload that `linked`
        // points into may no longer exist.
        const std::string target = TextOf(*linked, "user_id");
        ShowTextsAsTyped(ui.SetCommonSelectPopup(
            Text("common_noti"),
            Utils::CreateStringBuilderStrFormat(
                Text(guest ? "setting_account_link_guest_to_account"
                           : "setting_account_link_account_to_account"),
                {name, TextOf(*linked, "nickname")}),
            [weak, target] {
                if (PlatformManager* again = weak.Get()) again->SwitchDeviceAccount(target);
            }));
        return;
    }
    // No account owns the platform account yet, so the question names the platform and the current
    // nickname. On acceptance LinkCurrentAccount takes the platform and its id from this object.
    ShowTextsAsTyped(ui.SetCommonSelectPopup(
        Text("common_noti"),
        Utils::CreateStringBuilderStrFormat(Text("setting_account_link_account_YN"),
                                            {name, account.nickname}),
        [weak] {
            if (PlatformManager* again = weak.Get()) {
                again->LinkCurrentAccount();
            }
        }));
}

// Gives the friends page only if the recorded page is one, still exists and is visible. The cast
// of a null page gives null, and that test comes first, so the page is not touched when it is
// gone.
IFacebookFriendsPage* PlatformManager::FriendsPage() const {
    engine::Component* page = prevPage.Get();
    auto* friends = dynamic_cast<IFacebookFriendsPage*>(page);
    return friends != nullptr && page->Owner()->ActiveInHierarchy() ? friends : nullptr;
}

// Tells the friends page how the re-login ended. No linked account is a fail; for a player with
// user id "7", a linked "7" is a success and a linked "9" is notMatch.
void PlatformManager::AnswerRelogin(const boost::json::object* linked) {
    IFacebookFriendsPage* friends = FriendsPage();
    if (linked == nullptr) {
        if (friends != nullptr) {
            friends->OnFinishedReloginFacebook(static_cast<int>(eFBReloginResult::fail));
        }
        return;
    }
    if (friends == nullptr) {
        engine::Log::Debug(kTag, "facebook re-login found an account");
        return;
    }
    if (TextOf(*linked, "user_id") == DataManager::Instance().m_cMyInfo->user_id) {
        friends->OnFinishedReloginFacebook(static_cast<int>(eFBReloginResult::success));
        return;
    }
    // The social-network account belongs to another player: it is not kept signed in here.
    engine::Platform::SignIn().SignOut(engine::SignInProvider::Facebook);
    friends->OnFinishedReloginFacebook(static_cast<int>(eFBReloginResult::notMatch));
}

void PlatformManager::LinkCurrentAccount() {
    engine::Ref<PlatformManager> weak(this);
    // Copied now, because another sign-in could change the member before the server answers; the
    // answer must record the platform that was actually sent.
    const EPlatform linkedPlatform = platform;
    NetworkManager::Instance().RequestPostSync(
        platformId, DataManager::Instance().m_cMyInfo->user_id, static_cast<int>(linkedPlatform),
        [weak, linkedPlatform] {
            // The account record is updated before the manager is checked: the server has accepted
            // the link, and that holds even if this manager is gone by then.
            DataManager::Instance().m_cMyInfo->AddConnectedPlatform(linkedPlatform);
            PlatformManager* done = weak.Get();
            if (done == nullptr) {
                return;
            }
            done->AddConnectedPlatform(linkedPlatform);
            // ---- settings ----
            // The notice belongs to the account tab the link started from; a link started
            // elsewhere (the friends page) goes straight on.
            if (auto* settings = dynamic_cast<UIPopupConfiguration*>(done->prevPopup.Get());
                settings != nullptr && settings->Owner()->ActiveInHierarchy()) {
                // Refreshed only after both records have the new platform, so the tab is not
                // redrawn from the state before the link.
                if (ConfigurationAccountSetting* account = settings->accountSetting.Get()) {
                    account->SetAccountState();
                }
                UIManager::Instance().SetCommonNoticePopup(
                    Text("common_noti"),
                    Utils::CreateStringBuilderStrFormat(
                        Text("setting_account_link_account"),
                        {std::string(PlatformName(linkedPlatform)),
                         DataManager::Instance().m_cMyInfo->nickname}),
                    Text("common_confirm"), {});
            }
            // Looked up when the answer arrives, not when the request is sent, so a page closed or
            // hidden meanwhile is not called.
            if (IFacebookFriendsPage* friends = done->FriendsPage()) {
                friends->OnFinishedLoginFacebook();
            }
        });
}

// Takes the id of the account the player chose to keep. An empty id is refused, another account's
// id switches the device to it, and the current account's own id links the platform to it.
void PlatformManager::OnSelectedTargetAccount(const std::string& id) {
    if (id.empty()) {
        engine::Log::Error(kTag, "selected account id is null or empty");
        return;
    }
    if (id != DataManager::Instance().m_cMyInfo->user_id) {
        SwitchDeviceAccount(id);
        return;
    }
    const EPlatform linkedPlatform = platform;
    engine::Ref<PlatformManager> weak(this);
    NetworkManager::Instance().RequestPostSync(
        platformId, id, static_cast<int>(linkedPlatform), [weak, linkedPlatform] {
            DataManager::Instance().m_cMyInfo->AddConnectedPlatform(linkedPlatform);
            if (PlatformManager* live = weak.Get()) {
                live->AddConnectedPlatform(linkedPlatform);
                // ---- settings ----
                if (live->prevPopupWasConfiguration_) {
                    // Opens the settings popup anew, whereas LinkCurrentAccount refreshes one that
                    // is still on screen.
                    UIManager::Instance().AddPopup(eUIPopup::UIPopupConfiguration, {});
                }
                if (IFacebookFriendsPage* friends = live->FriendsPage()) {
                    friends->OnFinishedLoginFacebook();
                }
            }
        });
}

// Points the device at another game account by rewriting the stored settings and restarting the
// game. DeleteAll wipes everything, so whatever must survive is read before it and written back
// after; a new setting that should outlive a switch needs both steps.
void PlatformManager::SwitchDeviceAccount(const std::string& targetUserId) {
    const std::string country = engine::Settings::GetString("userCountryCode", "");
    const std::string token = engine::Settings::GetString(FCM_TOKEN_KEY, "");
    const bool push = engine::Settings::GetInt("AgreePush", 0) != 0;
    const bool night = engine::Settings::GetInt("AgreeNightPush", 0) != 0;
    engine::Settings::DeleteAll();
    // The stored platform becomes the one just signed in with, and the terms are marked as agreed
    // outright; neither is carried over from the old settings.
    engine::Settings::SetInt(CONNECTED_PLATFORM_KEY, static_cast<int>(platform));
    engine::Settings::SetInt("isAgreedTerms", 1);
    engine::Settings::SetString("userCountryCode", country);
    engine::Settings::SetString(FCM_TOKEN_KEY, token);
    // Both push choices come back as 0 or 1: one that was never stored is written as 0, and any
    // other non-zero number as 1.
    engine::Settings::SetInt("AgreePush", push ? 1 : 0);
    engine::Settings::SetInt("AgreeNightPush", night ? 1 : 0);
    engine::Settings::SetString(NetworkManager::USER_ID_KEY, targetUserId);
    // Saved before the reset, so the restarted game finds the new user id and not the old
    // account's settings. The reset stays last because it also clears the managers.
    engine::Settings::Save();
    GameManager::Instance().ResetGame();
}

// Signs in to Facebook again for the friends page without offering to link or switch accounts. If
// Facebook is not initialized, a toast is shown and neither the flag nor the platform changes.
void PlatformManager::ReloginFacebook() {
    if (!isFacebookInitialized) {
        UIManager::Instance().SetToastPopup(Text("txt_login_facebook_error"));
        return;
    }
    engine::SignInService& signIn = engine::Platform::SignIn();
    // A session still open is ended first, so the result comes from a new sign-in and not from the
    // old account.
    if (signIn.CurrentAccount(engine::SignInProvider::Facebook)) {
        signIn.SignOut(engine::SignInProvider::Facebook);
    }
    // Both are set before the sign-in starts, since its callback depends on them: the flag leads
    // to AnswerRelogin, and the platform is sent with the server check.
    _reloginFB = true;
    platform = EPlatform::Facebook;
    engine::Ref<PlatformManager> weak(this);
    LoginWithFacebook([weak](bool success, const std::string& id) {
        if (PlatformManager* live = weak.Get()) {
            live->OnLinkSignIn(success, id);
        }
    });
}
