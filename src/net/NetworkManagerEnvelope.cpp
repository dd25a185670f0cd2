// The response envelope and the common error popup.

#include <boost/json/parser.hpp>

#include "core/GameManager.h"
#include "core/SceneBase.h"
#include "core/TutorialGate.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "net/IServerErrorNotice.h"
#include "net/NetworkManager.h"
#include "net/requests/AnswerScan.h"
#include "net/requests/Reply.h"
#include "tables/TableText.h"
#include "ui/UIManager.h"
#include "ui/UIPage.h"

namespace {

constexpr const char* kTag = "NetworkManager";

bool IsResetCode(int code) {
    return code == 400 || code == 401 || code == 500 || code == 25006;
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

// The main lobby's own confirm of a code, or none: 4019 and 15002 run the current page's up
// action; 49002 and 20004 are announced to the pages that act on them.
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
        // The brand ambassador's refused vote, and an event that ended or began under the player
        // (the side menu's seasonal buttons are built again): the pages listening act on the
        // confirm.
        case 49002:
        case 20004:
            return [errorcode] { NetworkManager::lobbyErrorConfirmed.Emit(errorcode); };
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
    // One parser for every answer: making one costs a small answer a good share of its parse,
    // and a kept one keeps the room its stacks grew to. Each parse starts afresh from reset().
    thread_local boost::json::parser parser;
    boost::system::error_code error;
    parser.reset();
    parser.write(answer, error);
    boost::json::value root = error ? boost::json::value() : parser.release();
    if (error || !root.is_object()) {
        engine::Log::Error(kTag, "the answer is no JSON object");
        return std::nullopt;
    }
    const boost::json::value* code = root.as_object().if_contains("code");
    const std::optional<int> number =
        code != nullptr ? requests::EnvelopeCode(*code) : std::nullopt;
    if (!number) {
        engine::Log::Error(kTag, "the answer has no code");
        return std::nullopt;
    }
    // Made around the tree rather than assigned to: assigning a value goes through a copy made
    // with the target's memory and a swap.
    return Envelope{.root = std::move(root), .code = *number};
}

std::optional<int> requests::ReadEnvelopeCode(const std::string& answer,
                                              std::span<const ScanPath> paths,
                                              std::span<ScannedValue> values) {
    return ReadEnvelopeCode(answer, ScanPlan(paths), values);
}

std::optional<int> requests::ReadEnvelopeCode(const std::string& answer, const ScanPlan& plan,
                                              std::span<ScannedValue> values) {
    const ScannedAnswer scanned = ScanAnswer(answer, plan, values);
    if (!scanned.object) {
        engine::Log::Error(kTag, "the answer is no JSON object");
        return std::nullopt;
    }
    if (!scanned.code) {
        engine::Log::Error(kTag, "the answer has no code");
        return std::nullopt;
    }
    return scanned.code;
}

// ---------------------------------------------------------------------------------------------
// The common error popup

void NetworkManager::CommonErrorPopup(int errorcode, const std::string& errorMsg) {
    CommonErrorPopup(errorcode, errorMsg, UIAction{});
}

void NetworkManager::CommonErrorPopup(int errorcode, const std::string& errorMsg,
                                      std::function<void()> thenConfirm) {
    engine::Log::Error(kTag, "CommonErrorPopup : " + std::to_string(errorcode));
    // The popup ends the tutorial that plays. A forced one has no way on from there (the lobby
    // starts it again only at the next sign-in, on its start page): its confirm resets the game,
    // as the reset codes' does, so the sign-in follows at once.
    const TutorialGate& tutorials = TutorialGate::Get();
    const bool endsForcedTutorial =
        tutorials.IsTutorialPlaying() && !tutorials.IsForceTutorialAllCompleted();
    const bool resets = IsResetCode(errorcode) || endsForcedTutorial;
    // A reset's confirm resets the game already: nothing may run after it.
    const auto withThen = [&thenConfirm, resets](UIAction first) -> UIAction {
        if (!thenConfirm || resets) {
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
    if (resets) {
        // The waiting requests go with their callbacks; the one in flight keeps its handler,
        // whose answer may still come before the reset.
        currentRequest.callBack = {};
        sendQ.clear();
        confirm = [] { GameManager::Instance().ResetGame(); };
    }

    SceneBase* scene = GameManager::Instance().GetCurScene();
    const eSceneType sceneType = scene != nullptr ? scene->GetCurSceneType() : eSceneType::End;
    // Whichever notice shows, the player must be able to press it: a tutorial's touch block
    // (one a reset left over the sign-in too) is lifted first.
    TutorialGate::Get().StopPlaying();

    if (sceneType == eSceneType::Login) {
        if (auto* notice = dynamic_cast<IServerErrorNotice*>(scene)) {
            const ServerError error{errorcode, strUserID, SupportText(errorMsg, currentRequest)};
            if (notice->ShowServerError(error, withThen(confirm))) {
                return;
            }
        }
        engine::Log::Error(kTag, "the login scene has no notice: the common notice shows instead");
    }

    UIManager& ui = UIManager::Instance();
    if (sceneType == eSceneType::MainLobby && !endsForcedTutorial) {
        if (UIAction own = LobbyConfirm(errorcode, ui)) {
            confirm = std::move(own);
        }
    }

    if (UIPopup* open = ui.commonSelectPopup.Get()) {
        engine::Destroy(open->Owner());
        ui.commonSelectPopup.Reset();
    }
    if (!ui.ReleaseTopBarTouchBlock()) {
        ui.isEnableAndroidBackButton = true;
    }
    ui.SetCommonNoticePopup(Text("common_noti"), Text("server_error_" + code),
                            Text("common_confirm"), withThen(std::move(confirm)));
}
