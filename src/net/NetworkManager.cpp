#include "net/NetworkManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <boost/json.hpp>

#include "core/GameManager.h"
#include "core/TimeManager.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "ui/UIManager.h"

namespace {

constexpr const char* kTag = "NetworkManager";

// The answer's "code", or nothing when the answer is not an object with an integer code.
std::optional<int> AnswerCode(const std::string& answer) {
    boost::system::error_code error;
    const boost::json::value parsed = boost::json::parse(answer, error);
    if (error || !parsed.is_object()) {
        return std::nullopt;
    }
    const boost::json::value* code = parsed.as_object().if_contains("code");
    if (code == nullptr || !code->is_int64()) {
        return std::nullopt;
    }
    return static_cast<int>(code->as_int64());
}

bool IsResetCode(int code) {
    return code == 400 || code == 401 || code == 500 || code == 25006;
}

}  // namespace

void NetworkManager::Awake() {
    MonoSingleton::Awake();
}

void NetworkManager::Init() {
    MonoSingleton::Init();
    strUserID = engine::Settings::GetString(USER_ID_KEY, strDefaultUserID);
    isWaitReceive = false;
    sendQ.clear();
    normalCallBackQ.clear();
    paramCallBackQ.clear();
    firstCallTime = -1;
}

void NetworkManager::Send(const std::string& protocolName, const boost::json::object* data,
                          RecieveCallBack callBack, Method method, eApiVersion apiVersion) {
    SendData send;
    send.apiVersion = apiVersion;
    send.protocolName = protocolName;
    send.data = data != nullptr ? boost::json::serialize(*data) : "null";
    send.callBack = std::move(callBack);
    send.method = method;
    sendQ.push_back(std::move(send));
}

boost::json::object NetworkManager::LogOutBody() {
    PlayerData& info = *DataManager::Instance().m_cMyInfo;
    const double sinceStart = TimeManager::Instance().realTimeSinceLogin();
    const long long played = static_cast<long long>(std::trunc(std::max(0.0, sinceStart)));
    info.total_play_time = static_cast<int>(std::min<long long>(
        static_cast<long long>(info.total_play_time) + played, kMaxTotalPlayTime));
    boost::json::object body;
    body["session"] = GameManager::Instance().GetSession();
    body["total_play_time"] = info.total_play_time;
    return body;
}

void NetworkManager::RequestCommonLogOut() {
    const boost::json::object body = LogOutBody();
    Send(
        "/v1/session", &body,
        [this](const std::string& sent, const std::string& answer) {
            RecvCommonLogOut(sent, answer);
        },
        Method::Delete);
}

void NetworkManager::RequestChangeLanguageLogOut(NormalCallBack callBack) {
    const boost::json::object body = LogOutBody();
    Send(
        "/v1/session", &body,
        [this](const std::string& sent, const std::string& answer) {
            RecvChangeLanguageLogOut(sent, answer);
        },
        Method::Delete);
    normalCallBackQ.push_back(std::move(callBack));
}

void NetworkManager::RecvCommonLogOut(const std::string& /*sent*/, const std::string& /*answer*/) {}

void NetworkManager::RecvChangeLanguageLogOut(const std::string& sent, const std::string& answer) {
    NormalCallBack callBack;
    if (!normalCallBackQ.empty()) {
        callBack = std::move(normalCallBackQ.front());
        normalCallBackQ.pop_front();
    }
    const std::optional<int> code = AnswerCode(answer);
    if (!code) {
        engine::Log::Error(kTag, "RecvChangeLanguageLogOut : the answer has no code");
        return;
    }
    if (*code != 0) {
        CommonErrorPopup(*code, sent);
        return;
    }
    if (callBack) {
        callBack();
    }
}

void NetworkManager::CommonErrorPopup(int errorCode, const std::string& /*text*/) {
    engine::Log::Error(kTag, "CommonErrorPopup : " + std::to_string(errorCode));
    UIAction confirm;
    if (IsResetCode(errorCode)) {
        normalCallBackQ.clear();
        paramCallBackQ.clear();
        confirm = [] { GameManager::Instance().ResetGame(); };
    }
    UIManager& ui = UIManager::Instance();
    ui.isEnableAndroidBackButton = true;
    const TableManager& tables = TableManager::Instance();
    ui.SetCommonNoticePopup(tables.GetString("common_noti"),
                            tables.GetString("server_error_" + std::to_string(errorCode)),
                            tables.GetString("common_confirm"), std::move(confirm));
}
