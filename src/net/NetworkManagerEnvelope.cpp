// The response envelope and the common error popup.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "brandzone/UIBrandAmbassador.h"
#include "core/GameManager.h"
#include "core/SceneBase.h"
#include "engine/log.h"
#include "engine/engine.h"
#include "lobby/UIHUD.h"
#include "lobby/UIHUDSideMenu.h"
#include "login/SceneLogin.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "tables/TableText.h"
#include "tutorial/TutorialManager2.h"
#include "ui/UIManager.h"
#include "ui/UIPage.h"

namespace {

constexpr const char* kTag = "NetworkManager";

bool IsResetCode(int code) {
    return code == 400 || code == 401 || code == 500 || code == 25006;
}

std::string Text(const std::string& key) {
    return TableText::GetString(key);
}

// The code as an int. A code the int cannot hold is unreadable rather than wrapped: 4294967296
// would otherwise narrow to 0 and read as success.
std::optional<int> IntegerOf(const boost::json::value& value) {
    constexpr auto kMin = std::numeric_limits<int>::min();
    constexpr auto kMax = std::numeric_limits<int>::max();
    if (value.is_int64()) {
        const std::int64_t number = value.get_int64();
        if (number < kMin || number > kMax) {
            return std::nullopt;
        }
        return static_cast<int>(number);
    }
    if (value.is_uint64()) {
        const std::uint64_t number = value.get_uint64();
        if (number > static_cast<std::uint64_t>(kMax)) {
            return std::nullopt;
        }
        return static_cast<int>(number);
    }
    if (value.is_double()) {
        // Checked before the cast: converting a double outside the int range is undefined.
        const double number = value.get_double();
        if (!std::isfinite(number) || std::trunc(number) != number || number < kMin ||
            number > kMax) {
            return std::nullopt;
        }
        return static_cast<int>(number);
    }
    if (value.is_string()) {
        std::string_view text = value.get_string();
        while (!text.empty() && text.front() == ' ') {
            text.remove_prefix(1);
        }
        while (!text.empty() && text.back() == ' ') {
            text.remove_suffix(1);
        }
        int parsed = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        if (error == std::errc() && end == text.data() + text.size() && !text.empty()) {
            return parsed;
        }
    }
    return std::nullopt;
}

// What the support popup of a login-scene error shows: the transport's error text, or the method
// and path of the request in flight, secrets blanked.
std::string SupportText(const std::string& errorMsg, const NetworkManager::SendData& request) {
    std::string message = errorMsg;
    if (message.empty()) {
        const std::string& path = request.protocolName;
        message = Utils::CreateStringBuilderStrFormat(
            "[{0}] : {1}",
            {engine::WebRequest::MethodName(request.method, engine::WebRequest::NameCase::Title),
             path.substr(0, path.find('?'))});
    }
    return NetworkManager::WithoutSecrets(message);
}

// The login scene's own notice: "server_error_<code>\n(<code>)" with a support button that opens
// the terms information popup on `supportText`, or for 25004 the blocked account text and the
// support mail.
void ShowLoginNotice(SceneLogin& login, int errorcode, const std::string& userId,
                     const std::string& supportText, UIAction confirm) {
    const std::string code = std::to_string(errorcode);
    std::string body;
    UIAction support;
    if (errorcode == 25004) {
        body = Utils::CreateStringBuilderStrFormat(Text("txt_cs_block_user_msg"), {userId});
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
        engine::Ref<SceneLogin> weak(&login);
        support = [weak, supportText] {
            SceneLogin* live = weak.Get();
            if (live == nullptr || !live->uiPopupTerms || !live->uiPopupTerms->uiPopupTermsInfo) {
                engine::Log::Error(kTag, "the login scene has no terms information popup");
                return;
            }
            UIPopupTermsInfo* info = live->uiPopupTerms->uiPopupTermsInfo.Get();
            info->SetData(Utils::ToParameter(eTermsInfoOpentype::NETWORK_ERROR,
                                             Text("setting_cs_title"), supportText));
            info->OpenPopup();
        };
    }
    login.uiPopupNotice->SetNoticePopupInfo(Text("common_noti"), body, Text("common_confirm"),
                                            std::move(confirm), Text("setting_cs_title"), support,
                                            true, true);
}

// The main lobby's own confirm of a code, or none: 4019 and 15002 run the current page's up
// action, 49002 locks the ambassador page's vote, 20004 builds the side menu's seasonal buttons
// again (an event ended or began under the player; a refresh alone keeps them as they were).
UIAction LobbyConfirm(int errorcode, UIManager& ui) {
    switch (errorcode) {
        case 4019:
        case 15002: {
            engine::Ref<UIPage> page(ui.GetCurrentPageInstance<UIPage>());
            return [page] {
                if (UIPage* live = page.Get()) {
                    live->OnMoveUp();
                }
            };
        }
        case 49002: {
            engine::Ref<UIBrandAmbassador> page(ui.GetCurrentPageInstance<UIBrandAmbassador>());
            return [page] {
                if (UIBrandAmbassador* live = page.Get()) {
                    live->SetCannotVote();
                }
            };
        }
        // ---- lobby-reddot ----
        case 20004:
            return [] {
                if (auto* menu = engine::FindObjectOfType<UIHUDSideMenu>(true)) {
                    menu->CreateSideMenu();
                }
            };
        default:
            return {};
    }
}

}  // namespace

const boost::json::value& NetworkManager::Envelope::Msg() const {
    static const boost::json::value kNull;
    const boost::json::value* msg = root.as_object().if_contains("msg");
    return msg != nullptr ? *msg : kNull;
}

std::optional<NetworkManager::Envelope> NetworkManager::ReadEnvelope(const std::string& answer) {
    boost::system::error_code error;
    boost::json::value root = boost::json::parse(answer, error);
    if (error || !root.is_object()) {
        engine::Log::Error(kTag, "the answer is no JSON object");
        return std::nullopt;
    }
    const boost::json::value* code = root.as_object().if_contains("code");
    const std::optional<int> number = code != nullptr ? IntegerOf(*code) : std::nullopt;
    if (!number) {
        engine::Log::Error(kTag, "the answer has no code");
        return std::nullopt;
    }
    Envelope envelope;
    envelope.root = std::move(root);
    envelope.code = *number;
    return envelope;
}

// ---------------------------------------------------------------------------------------------
// The common error popup

void NetworkManager::CommonErrorPopup(int errorcode, const std::string& errorMsg) {
    CommonErrorPopup(errorcode, errorMsg, UIAction{});
}

void NetworkManager::CommonErrorPopup(int errorcode, const std::string& errorMsg,
                                      std::function<void()> thenConfirm) {
    engine::Log::Error(kTag, "CommonErrorPopup : " + std::to_string(errorcode));
    // The reset codes' confirm resets the game already: nothing may run after it.
    const auto withThen = [&thenConfirm, errorcode](UIAction first) -> UIAction {
        if (!thenConfirm || IsResetCode(errorcode)) {
            return first;
        }
        return [first = std::move(first), then = thenConfirm] {
            if (first) {
                first();
            }
            then();
        };
    };
    const std::string code = std::to_string(errorcode);
    UIAction confirm;
    if (IsResetCode(errorcode)) {
        // The waiting requests go with their callbacks; the one in flight keeps its handler,
        // whose answer may still come before the reset.
        currentRequest.callBack = {};
        sendQ.clear();
        confirm = [] { GameManager::Instance().ResetGame(); };
    }

    SceneBase* scene = GameManager::Instance().GetCurScene();
    const eSceneType sceneType = scene != nullptr ? scene->GetCurSceneType() : eSceneType::End;

    if (sceneType == eSceneType::Login) {
        if (auto* login = dynamic_cast<SceneLogin*>(scene);
            login != nullptr && login->uiPopupNotice) {
            const std::string support =
                errorcode == 25004 ? std::string() : SupportText(errorMsg, currentRequest);
            ShowLoginNotice(*login, errorcode, strUserID, support, withThen(confirm));
            return;
        }
        engine::Log::Error(kTag, "the login scene has no notice: the common notice shows instead");
    }

    UIManager& ui = UIManager::Instance();
    if (sceneType == eSceneType::MainLobby) {
        if (UIAction own = LobbyConfirm(errorcode, ui)) {
            confirm = std::move(own);
        }
    }

    if (UIPopup* open = ui.commonSelectPopup.Get()) {
        engine::Destroy(open->Owner());
        ui.commonSelectPopup.Reset();
    }
    TutorialManager2& tutorial = TutorialManager2::Instance();
    if (tutorial.IsTutorialPlaying()) {
        tutorial.Clear();
    }
    if (UIHUD* hud = ui.UserInformationUI()) {
        hud->SetTouchBlock(false);
    } else {
        ui.isEnableAndroidBackButton = true;
    }
    ui.SetCommonNoticePopup(Text("common_noti"), Text("server_error_" + code),
                            Text("common_confirm"), withThen(std::move(confirm)));
}
