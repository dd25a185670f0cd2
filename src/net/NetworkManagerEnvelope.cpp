// The response envelope, the standard handler and the common error popup.

#include <charconv>
#include <cmath>

#include "brandzone/UIBrandAmbassador.h"
#include "core/GameManager.h"
#include "core/SceneBase.h"
#include "engine/log.h"
#include "lobby/UIHUD.h"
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

const char* MethodName(NetworkManager::Method method) {
    switch (method) {
        case NetworkManager::Method::Post:
            return "Post";
        case NetworkManager::Method::Put:
            return "Put";
        case NetworkManager::Method::Delete:
            return "Delete";
        default:
            return "Get";
    }
}

std::optional<int> IntegerOf(const boost::json::value& value) {
    if (value.is_int64()) {
        return static_cast<int>(value.get_int64());
    }
    if (value.is_uint64()) {
        return static_cast<int>(value.get_uint64());
    }
    if (value.is_double()) {
        const double number = value.get_double();
        if (std::trunc(number) == number) {
            return static_cast<int>(number);
        }
        return std::nullopt;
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
// The standard handler

NetworkManager::ParamCallBack NetworkManager::TakeParamCallBack() {
    if (paramCallBackQ.empty()) {
        return {};
    }
    ParamCallBack callBack = std::move(paramCallBackQ.front());
    paramCallBackQ.pop_front();
    return callBack;
}

NetworkManager::NormalCallBack NetworkManager::TakeNormalCallBack() {
    if (normalCallBackQ.empty()) {
        return {};
    }
    NormalCallBack callBack = std::move(normalCallBackQ.front());
    normalCallBackQ.pop_front();
    return callBack;
}

bool NetworkManager::StandardParam(const std::string& answer,
                                   const std::function<ParameterArray(const Envelope&)>& shape) {
    const ParamCallBack callBack = TakeParamCallBack();
    const std::optional<Envelope> envelope = ReadEnvelope(answer);
    if (!envelope) {
        return false;
    }
    if (envelope->code != 0) {
        CommonErrorPopup(envelope->code, "");
        return true;
    }
    const ParameterArray results = shape ? shape(*envelope) : ParameterArray{};
    if (callBack) {
        callBack(results);
    }
    return true;
}

bool NetworkManager::StandardNormal(const std::string& answer,
                                    const std::function<void()>& onSuccess) {
    const NormalCallBack callBack = TakeNormalCallBack();
    const std::optional<Envelope> envelope = ReadEnvelope(answer);
    if (!envelope) {
        return false;
    }
    if (envelope->code != 0) {
        CommonErrorPopup(envelope->code, "");
        return true;
    }
    if (onSuccess) {
        onSuccess();
    }
    if (callBack) {
        callBack();
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// The common error popup

void NetworkManager::CommonErrorPopup(int errorcode, const std::string& errorMsg) {
    engine::Log::Error(kTag, "CommonErrorPopup : " + std::to_string(errorcode));
    const std::string code = std::to_string(errorcode);
    UIAction confirm;
    if (IsResetCode(errorcode)) {
        paramCallBackQ.clear();
        normalCallBackQ.clear();
        // A waiting request whose callback was just dropped would take a later request's.
        sendQ.clear();
        confirm = [] { GameManager::Instance().ResetGame(); };
    }

    SceneBase* scene = GameManager::Instance().GetCurScene();
    const eSceneType sceneType = scene != nullptr ? scene->GetCurSceneType() : eSceneType::End;

    if (sceneType == eSceneType::Login) {
        auto* login = dynamic_cast<SceneLogin*>(scene);
        if (login != nullptr && login->uiPopupNotice) {
            std::string body;
            UIAction support;
            if (errorcode == 25004) {
                body =
                    Utils::CreateStringBuilderStrFormat(Text("txt_cs_block_user_msg"), {strUserID});
                // Before the account record is filled it holds no user id; the mail then carries
                // the stored one, the id the notice names.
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
                std::string message = errorMsg;
                if (message.empty()) {
                    const std::string& path = currentRequest.protocolName;
                    message = Utils::CreateStringBuilderStrFormat(
                        "[{0}] : {1}",
                        {MethodName(currentRequest.method), path.substr(0, path.find('?'))});
                }
                message = WithoutSecrets(message);
                engine::Ref<SceneLogin> weak(login);
                support = [weak, message] {
                    SceneLogin* live = weak.Get();
                    if (live == nullptr || !live->uiPopupTerms ||
                        !live->uiPopupTerms->uiPopupTermsInfo) {
                        engine::Log::Error(kTag, "the login scene has no terms information popup");
                        return;
                    }
                    UIPopupTermsInfo* info = live->uiPopupTerms->uiPopupTermsInfo.Get();
                    info->SetData(Utils::ToParameter(eTermsInfoOpentype::NETWORK_ERROR,
                                                     Text("setting_cs_title"), message));
                    info->OpenPopup();
                };
            }
            login->uiPopupNotice->SetNoticePopupInfo(Text("common_noti"), body,
                                                     Text("common_confirm"), confirm,
                                                     Text("setting_cs_title"), support, true, true);
            return;
        }
        engine::Log::Error(kTag, "the login scene has no notice: the common notice shows instead");
    }

    UIManager& ui = UIManager::Instance();
    if (sceneType == eSceneType::MainLobby) {
        switch (errorcode) {
            case 4019:
            case 15002: {
                engine::Ref<UIPage> page(ui.GetCurrentPageInstance<UIPage>());
                confirm = [page] {
                    if (UIPage* live = page.Get()) {
                        live->OnMoveUp();
                    }
                };
                break;
            }
            case 49002: {
                engine::Ref<UIBrandAmbassador> page(ui.GetCurrentPageInstance<UIBrandAmbassador>());
                confirm = [page] {
                    if (UIBrandAmbassador* live = page.Get()) {
                        live->SetCannotVote();
                    }
                };
                break;
            }
            default:
                break;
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
                            Text("common_confirm"), std::move(confirm));
}
