// Sign-in, consent and the session: the country and the terms of a new player, the sign-in
// choice, the sync lookup of a platform account, the data-transfer agreement or the account
// deletion, the session with the country asked again, the Apple restore and the nickname gate.
// Each step sends at most one request and goes on from its answer.

#include <memory>

#include <boost/json/value.hpp>

#include "analytics/AdjustManager.h"
#include "analytics/AnalyticsTool.h"
#include "analytics/FirebaseLogManager.h"
#include "core/GameManager.h"
#include "core/Utils.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "login/SceneLogin.h"
#include "login/UIPopupNationSelect.h"
#include "login/UIPopupNicknameSetting.h"
#include "login/UIPopupSelectLogin.h"
#include "net/NetworkManager.h"
#include "net/PlatformManager.h"
#include "player/DataManager.h"
#include "tables/TableText.h"
#include "ui/UIParam.h"

namespace {

// Leads a player from the country and terms to a session with a nickname, then asks for the user
// data. A new player chooses a platform and gets a new session or, if that platform account is
// already synced, the existing account; a known player goes straight to ProcAutoLogin. The steps
// are joined by answer callbacks that hold the scene weakly and stop when it is gone. _platform
// and _platformUid carry the choice to the new session, and IsChangeCountryCode carries a repeated
// country question to the next automatic login.
constexpr const char* kTag = "SceneLogin";

NetworkManager& Network() {
    return NetworkManager::Instance();
}

}  // namespace

// Checks from the top on every call and stops at the first open question. With a country stored
// but no accepted terms it opens the terms and goes no further, so it has to be called again after
// each answer.
void SceneLogin::CheckCountryAndTerm() {
    if (countryCode().empty()) {
        if (UIPopupNationSelectListLogin* list = uiPopupNationSelectList.Get()) {
            list->OpenPopup();
        }
        return;
    }
    if (!isAgreedTerms()) {
        if (UIPopupTerms* terms = uiPopupTerms.Get()) {
            terms->OpenPopup();
        }
        return;
    }
    if (!Network().IsNewUser()) {
        ProcAutoLogin();
        return;
    }
    AnalyticsTool::LoginFlow(1);
    if (UIPopupSelectLogin* choice = uiPopupSelectLogin.Get()) {
        choice->OpenPopup();
    }
}

void SceneLogin::OnLoginedWithPlaform(PlatformManager::EPlatform platform,
                                      const std::string& platformUid) {
    // Kept before the branch because RequestNewSession reads both members, for a guest as well as
    // after the lookup.
    _platform = platform;
    _platformUid = platformUid;
    if (platform == PlatformManager::EPlatform::Guest) {
        RequestNewSession();
        return;
    }
    engine::Ref<SceneLogin> weak(this);
    Network().RequestGetSync(platformUid, static_cast<int>(platform),
                             [weak](const ParameterArray& results) {
                                 SceneLogin* live = weak.Get();
                                 if (live == nullptr) {
                                     return;
                                 }
                                 // Each level is checked for presence and type before it is read.
                                 // A missing or null account, or an empty id, falls through to a
                                 // new session.
                                 const auto* msg = UIParam::Get<boost::json::value>(results, 0);
                                 const boost::json::value* synced =
                                     msg != nullptr && msg->is_object()
                                         ? msg->as_object().if_contains("synced_account_data")
                                         : nullptr;
                                 const boost::json::value* userId =
                                     synced != nullptr && synced->is_object()
                                         ? synced->as_object().if_contains("user_id")
                                         : nullptr;
                                 if (userId != nullptr && userId->is_string() &&
                                     !userId->get_string().empty()) {
                                     const std::string id(userId->get_string());
                                     // The id is set both in the live network object and in the
                                     // store, and saved before the next request, so this run and
                                     // the next start use the same account.
                                     Network().strUserID = id;
                                     engine::Settings::SetString(NetworkManager::USER_ID_KEY, id);
                                     engine::Settings::Save();
                                     live->CheckDataTransferAgree(false);
                                     return;
                                 }
                                 live->RequestNewSession();
                             });
}

void SceneLogin::RequestNewSession() {
    engine::Ref<SceneLogin> weak(this);
    Network().NewSession(
        _platform, _platformUid,
        [weak](const ParameterArray&) {
            SceneLogin* live = weak.Get();
            if (live == nullptr) {
                return;
            }
            PlatformManager::Instance().AddConnectedPlatform(live->_platform);
            if (UIPageBeginTitle* title = live->uiPageBeginTitle.Get()) {
                title->SetLoginedPlatform(live->_platform);
            }
            // Lets ProcDownloadData report the first finished package download of this account.
            SetIsFirstDownload(true);
            AnalyticsTool::LoginFlow(2);
            GameManager::Instance().isLogined = true;
            // A new account agrees to the transfer without being shown the notice. The nickname
            // check and the join events wait for the answer.
            Network().RequestPostTransferAgree([weak](const ParameterArray&) {
                SceneLogin* scene = weak.Get();
                if (scene == nullptr) {
                    return;
                }
                scene->ProcCheckNickname();
                FirebaseLogManager::Instance().OnEventJoin();
                AdjustManager::Instance().AJ_TrackJoinEvent();
            });
        },
        true);
}

// openTerms travels through both notices unchanged and decides what follows the agreement: the
// terms again, or the automatic login.
void SceneLogin::CheckDataTransferAgree(bool openTerms) {
    engine::Ref<SceneLogin> weak(this);
    Network().RequestGetTransferAgree([weak, openTerms](const ParameterArray& results) {
        SceneLogin* live = weak.Get();
        if (live == nullptr) {
            return;
        }
        // A true first result means the agreement is still to be asked for; a missing result
        // counts as false and goes on to the login.
        if (UIParam::GetOr<bool>(results, 0, false)) {
            live->ShowDataTransferNotice(openTerms);
        } else {
            live->ProcAutoLogin();
        }
    });
}

void SceneLogin::ShowDataTransferNotice(bool openTerms) {
    engine::Ref<SceneLogin> weak(this);
    ShowNotice(
        "common_noti", "data_transfer_desc", "transfer_accept",
        [weak, openTerms] {
            Network().RequestPostTransferAgree([weak, openTerms](const ParameterArray&) {
                SceneLogin* live = weak.Get();
                if (live == nullptr) {
                    return;
                }
                if (openTerms) {
                    // The terms must be accepted again; their acceptance leads to the session.
                    SetIsAgreedTerms(false);
                    if (UIPopupTerms* terms = live->uiPopupTerms.Get()) {
                        terms->OpenPopup();
                    }
                } else {
                    live->ProcAutoLogin();
                }
            });
        },
        "txt_account_delete",
        [weak, openTerms] {
            if (SceneLogin* live = weak.Get()) live->ShowAccountDeleteNotice(openTerms);
        },
        false, true);
}

void SceneLogin::ShowAccountDeleteNotice(bool openTerms) {
    engine::Ref<SceneLogin> weak(this);
    ShowNotice(
        "txt_account_delete", "txt_account_delete_popup", "common_confirm",
        [weak] {
            if (SceneLogin* live = weak.Get()) live->ProcAccountDelete();
        },
        "common_cancel",
        [weak, openTerms] {
            // Cancelling the deletion returns to the transfer notice with the same openTerms, so
            // it does not skip the agreement.
            if (SceneLogin* live = weak.Get()) live->ShowDataTransferNotice(openTerms);
        },
        false, true);
}

// Can be reached from the transfer notice before any session is open. In that case a session is
// opened first and the withdrawal is sent from its answer. The lambda captures nothing, so it may
// outlive this call and the scene.
void SceneLogin::ProcAccountDelete() {
    auto withdraw = [] {
        Network().RequestWithdrawal([] { GameManager::Instance().MembershipWithdrawal(); });
    };
    if (GameManager::Instance().isLogined) {
        withdraw();
        return;
    }
    Network().Session([withdraw](const ParameterArray&) { withdraw(); });
}

void SceneLogin::ProcAutoLogin() {
    SetProgressText("txt_server_connect");
    // A country chosen again must reach the server before the session is asked for. The flag drops
    // only in the answer, so an unanswered request leaves it raised for the next try.
    if (!IsChangeCountryCode) {
        RequestSession();
        return;
    }
    engine::Ref<SceneLogin> weak(this);
    Network().RequestPostCountrySelect([weak](const ParameterArray&) {
        if (SceneLogin* live = weak.Get()) {
            live->IsChangeCountryCode = false;
            live->RequestSession();
        }
    });
}

void SceneLogin::RequestSession() {
    engine::Ref<SceneLogin> weak(this);
    Network().Session([weak](const ParameterArray& results) {
        SceneLogin* live = weak.Get();
        if (live == nullptr) {
            return;
        }
        live->SetProgressText("");
        // A true first result asks for the country again. Emptying the code makes
        // CheckCountryAndTerm open the country list, and the raised flag makes the next
        // ProcAutoLogin post the new choice before its session request.
        if (UIParam::GetOr<bool>(results, 0, false)) {
            live->IsChangeCountryCode = true;
            SetCountryCode("");
            live->CheckCountryAndTerm();
            return;
        }
        const PlayerData& account = *DataManager::Instance().m_cMyInfo;
        if (Text("SET_auto_restore_flow") == "Y" && account.apple_sync_yn == "Y") {
            Network().RequestAccountRestoreHistory([weak](const ParameterArray& history) {
                SceneLogin* scene = weak.Get();
                if (scene == nullptr) {
                    return;
                }
                if (UIParam::GetOr<bool>(history, 0, false)) {
                    // A failed restore is not an error for the player: the login goes on with the
                    // account already opened.
                    scene->ReloginWithApple([weak] {
                        if (SceneLogin* again = weak.Get()) again->SetLoginPlatform();
                    });
                } else {
                    scene->SetLoginPlatform();
                }
            });
            return;
        }
        live->SetLoginPlatform();
    });
}

void SceneLogin::ReloginWithApple(std::function<void()> onFail) {
    // The nested answers outlive this call, so they share ownership of one callback. Each failing
    // path calls it once and returns.
    auto fail = std::make_shared<std::function<void()>>(std::move(onFail));
    Network().RequestGetAccountRestoreCode([fail](const ParameterArray& issued) {
        // The default of -1 makes a missing result count as a failure; an explicit 0 is needed to
        // go on. The later answers are read the same way.
        if (UIParam::GetOr<int>(issued, 0, -1) != 0) {
            (*fail)();
            return;
        }
        const std::string restoreCode = UIParam::Text(issued, 1);
        PlatformManager::Instance().LoginWithApple([fail, restoreCode](bool success,
                                                                       const std::string& id) {
            if (!success) {
                (*fail)();
                return;
            }
            Network().NewSession(
                PlatformManager::EPlatform::Apple, id,
                [fail, restoreCode](const ParameterArray& opened) {
                    if (UIParam::GetOr<int>(opened, 0, -1) != 0) {
                        (*fail)();
                        return;
                    }
                    GameManager& game = GameManager::Instance();
                    // Read before SetSession overwrites it, because the failure path below has to
                    // put it back.
                    const std::string oldSession = game.GetSession();
                    const std::string newSession = UIParam::Text(opened, 1);
                    const std::string newUserId = UIParam::Text(opened, 2);
                    game.SetSession(newSession);
                    Network().RequestUseAccountRestoreCode(
                        restoreCode, newSession,
                        [fail, oldSession, newUserId](const ParameterArray& used) {
                            const std::string restored = UIParam::Text(used, 1);
                            // The restore counts only if it leads to another account. If the Apple
                            // session opened user A and the code yields B, the game switches to B;
                            // if it yields A or nothing, the old session returns.
                            if (UIParam::GetOr<int>(used, 0, -1) == 0 && !restored.empty() &&
                                restored != newUserId) {
                                // The order matters: DeleteAll after SetString would erase the
                                // restored id. It also clears the accepted terms and the
                                // first-download flag, which live in the same store.
                                engine::Settings::DeleteAll();
                                engine::Settings::SetString(NetworkManager::USER_ID_KEY, restored);
                                engine::Settings::Save();
                                GameManager::Instance().ResetGame();
                                return;
                            }
                            // The old session must be back before the callback runs, since the
                            // callback continues the login with it.
                            GameManager::Instance().SetSession(oldSession);
                            Network().RequestDeleteAccountRestoreCode();
                            (*fail)();
                        });
                },
                false);
        });
    });
}

void SceneLogin::SetLoginPlatform() {
    const PlayerData& account = *DataManager::Instance().m_cMyInfo;
    // The first linked platform in the order Facebook, Apple, Google is shown. An account linked
    // to both Apple and Google shows Apple; one with no link stays Guest.
    PlatformManager::EPlatform shown = PlatformManager::EPlatform::Guest;
    if (Utils::ConvertYN(account.facebook_sync_yn)) {
        shown = PlatformManager::EPlatform::Facebook;
    } else if (Utils::ConvertYN(account.apple_sync_yn)) {
        shown = PlatformManager::EPlatform::Apple;
    } else if (Utils::ConvertYN(account.google_sync_yn)) {
        shown = PlatformManager::EPlatform::Google;
    }
    if (UIPageBeginTitle* title = uiPageBeginTitle.Get()) {
        title->SetLoginedPlatform(shown);
    }
    // From here ProcAccountDelete withdraws directly instead of opening a session first.
    GameManager::Instance().isLogined = true;
    ProcCheckNickname();
    FirebaseLogManager::Instance().OnEventLoginApp();
}

void SceneLogin::ProcCheckNickname() {
    // An account without a nickname stops here, and OnFinishedCheckNickName has to be called for
    // the login to go on. If the popup is missing too, the login ends with the logged error.
    if (DataManager::Instance().m_cMyInfo->nickname.empty()) {
        if (UIPopupNicknameSetting* popup = uiPopupNicknameSetting.Get()) {
            popup->OpenPopup(UIPopupNicknameSetting::eOpenType::NEW_USER);
        } else {
            engine::Log::Error(kTag, "the login scene has no nickname popup");
        }
        return;
    }
    OnFinishedCheckNickName();
}

// The common end of both ways through the nickname check; the user data is not requested before
// it.
void SceneLogin::OnFinishedCheckNickName() {
    SetProgressText("txt_server_connect");
    RequestUserData();
}
