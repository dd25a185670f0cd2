// Session, logout, user-table and push requests.

#include <algorithm>
#include <cctype>
#include <cmath>

#include "analytics/AnalyticsTool.h"
#include "core/GameManager.h"
#include "core/TimeManager.h"
#include "engine/log.h"
#include "engine/platform/platform.h"
#include "engine/settings_store.h"
#include "login/SceneLogin.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"

namespace {

constexpr const char* kTag = "NetworkManager";
constexpr const char* kPushTokenSecret = "push_token";

bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

std::string TextAt(const boost::json::value& value, std::string_view key) {
    const boost::json::object* object = value.if_object();
    const boost::json::value* found = object != nullptr ? object->if_contains(key) : nullptr;
    if (found == nullptr) {
        return {};
    }
    if (const boost::json::string* text = found->if_string()) {
        return std::string(*text);
    }
    if (found->is_int64() || found->is_uint64()) {
        return boost::json::serialize(*found);
    }
    return {};
}

const boost::json::value& ValueAt(const boost::json::value& value, std::string_view key) {
    static const boost::json::value kNull;
    const boost::json::object* object = value.if_object();
    const boost::json::value* found = object != nullptr ? object->if_contains(key) : nullptr;
    return found != nullptr ? *found : kNull;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Account on the device

bool NetworkManager::IsNewUser() {
    if (strUserID.empty() || strUserID == strDefaultUserID) {
        return true;
    }
    if (_server == eServer::GS) {
        return false;
    }
    if (engine::Settings::GetInt(GS_SERVER_ID_KEY, 0) == 0) {
        return false;
    }
    // The stored id was made on GS, and this server does not know it.
    strUserID = strDefaultUserID;
    engine::Settings::SetString(USER_ID_KEY, strUserID);
    engine::Settings::SetInt(GS_SERVER_ID_KEY, 0);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Sessions

boost::json::object NetworkManager::SessionBody(const std::string& userId) const {
    const std::string token = PlatformManager::Instance().fcmRegistrationToken();
    engine::Log::SetSecret(kPushTokenSecret, token);
    std::string push = "N";
    std::string nightPush = "N";
    std::string regId;
    if (IsBlank(token)) {
        // No token, no push: nothing could be delivered.
    } else if (SceneLogin::isAgreeNightPush()) {
        push = "Y";
        nightPush = "Y";
        regId = token;
    } else if (SceneLogin::isAgreePush()) {
        push = "Y";
        regId = token;
    }
    boost::json::object body;
    body["user_id"] = userId;
    body["device_id"] = engine::Platform::Device().Info().uniqueId;
    body["os_type"] = "A";
    body["push_allowance"] = push;
    body["night_push_allowance"] = nightPush;
    body["reg_id"] = regId;
    return body;
}

void NetworkManager::NewSession(PlatformManager::EPlatform platform, const std::string& platformId,
                                ParamCallBack callback, bool resetOld) {
    boost::json::object body = SessionBody(strDefaultUserID);
    if (platform != PlatformManager::EPlatform::Guest) {
        if (platformId.empty()) {
            engine::Log::Error(kTag, "Platform user id is empty");
        } else if (platform == PlatformManager::EPlatform::Facebook) {
            body["facebook_id"] = platformId;
        } else if (platform == PlatformManager::EPlatform::Apple) {
            body["apple_id"] = platformId;
        } else if (platform == PlatformManager::EPlatform::Google) {
            body["google_id"] = platformId;
        }
    }
    body["country_code"] = SceneLogin::countryCode();
    if (resetOld) {
        Send(
            "/v1/session", &body,
            [this](const std::string&, const std::string& answer) {
                return NewSessionCallBackAndReset(answer);
            },
            Method::Post);
    } else {
        Send(
            "/v1/session", &body,
            [this](const std::string&, const std::string& answer) {
                return NewSessionCallBack(answer);
            },
            Method::Post);
    }
    paramCallBackQ.push_back(std::move(callback));
}

void NetworkManager::Session(ParamCallBack callback) {
    boost::json::object body = SessionBody(strUserID);
    if (const std::string country = SceneLogin::countryCode(); !country.empty()) {
        body["country_code"] = country;
    }
    Send(
        "/v1/session", &body,
        [this](const std::string&, const std::string& answer) { return SessionCallBack(answer); },
        Method::Post);
    paramCallBackQ.push_back(std::move(callback));
}

bool NetworkManager::NewSessionCallBack(const std::string& answer) {
    const ParamCallBack callBack = TakeParamCallBack();
    const std::optional<Envelope> envelope = ReadEnvelope(answer);
    if (!envelope) {
        return false;
    }
    if (envelope->code != 0) {
        // The caller hears the code first: it decides what the re-link does next.
        if (callBack) {
            callBack(Utils::ToParameter(envelope->code));
        }
        CommonErrorPopup(envelope->code, "");
        return true;
    }
    const boost::json::value& msg = envelope->Msg();
    if (callBack) {
        callBack(
            Utils::ToParameter(0, TextAt(msg, "session"), TextAt(ValueAt(msg, "user"), "user_id")));
    }
    return true;
}

bool NetworkManager::NewSessionCallBackAndReset(const std::string& answer) {
    return StandardParam(answer, [this](const Envelope& envelope) {
        const boost::json::value& msg = envelope.Msg();
        strUserID = TextAt(ValueAt(msg, "user"), "user_id");
        if (_server == eServer::GS) {
            engine::Settings::SetInt(GS_SERVER_ID_KEY, 1);
        }
        engine::Settings::SetString(USER_ID_KEY, strUserID);
        GameManager::Instance().SetSession(TextAt(msg, "session"));
        WriteLoginReply(envelope);
        const PlayerData& info = *DataManager::Instance().m_cMyInfo;
        const char* platform = info.google_sync_yn == "Y"     ? "google"
                               : info.facebook_sync_yn == "Y" ? "facebook"
                               : info.apple_sync_yn == "Y"    ? "apple"
                                                              : "guest";
        AnalyticsTool::SignUp(platform, strUserID);
        return ParameterArray{};
    });
}

bool NetworkManager::SessionCallBack(const std::string& answer) {
    return StandardParam(answer, [this](const Envelope& envelope) {
        const boost::json::value& msg = envelope.Msg();
        GameManager::Instance().SetSession(TextAt(msg, "session"));
        if (const boost::json::object* object = msg.if_object();
            object != nullptr && object->contains("chk_idx")) {
            return Utils::ToParameter(true);
        }
        WriteLoginReply(envelope);
        return Utils::ToParameter(false);
    });
}

void NetworkManager::WriteLoginReply(const Envelope& envelope) {
    const boost::json::value& user = ValueAt(envelope.Msg(), "user");
    DataManager::Instance().InitMyAccount(boost::json::serialize(user));
    // The story, guide-mission, attendance, stamp-tour, welcome-mission and club-rank fillers of
    // the login reply join here, in that order, with the player data they fill.
}

// ---------------------------------------------------------------------------------------------
// User tables and new marks

void NetworkManager::RequestUserTable(const std::vector<std::string>& tableList,
                                      ParamCallBack callback) {
    std::string names;
    for (const std::string& name : tableList) {
        names += (names.empty() ? "" : ",") + name;
    }
    boost::json::object query;
    query["session"] = GameManager::Instance().GetSession();
    query["request_list"] = names;
    Send(
        "/v1/data" + ParamDicConvertGetParam(query), nullptr,
        [this](const std::string&, const std::string& answer) {
            return StandardParam(
                answer, [](const Envelope& envelope) { return Utils::ToParameter(envelope.root); });
        },
        Method::Get);
    paramCallBackQ.push_back(std::move(callback));
}

void NetworkManager::RequestNewMarkData(ParamCallBack callback) {
    boost::json::object query;
    query["session"] = GameManager::Instance().GetSession();
    Send(
        "/v1/new_mark" + ParamDicConvertGetParam(query), nullptr,
        [this](const std::string&, const std::string& answer) {
            return StandardParam(
                answer, [](const Envelope& envelope) { return Utils::ToParameter(envelope.root); });
        },
        Method::Get);
    paramCallBackQ.push_back(std::move(callback));
}

// ---------------------------------------------------------------------------------------------
// Withdrawal and logout

void NetworkManager::RequestWithdrawal(NormalCallBack callback) {
    boost::json::object body;
    body["session"] = GameManager::Instance().GetSession();
    Send(
        "/v1/user/" + strUserID, &body,
        [this](const std::string&, const std::string& answer) { return StandardNormal(answer); },
        Method::Delete);
    normalCallBackQ.push_back(std::move(callback));
}

boost::json::object NetworkManager::LogOutBody() {
    PlayerData& info = *DataManager::Instance().m_cMyInfo;
    const double sinceLogin = TimeManager::Instance().realTimeSinceLogin();
    const long long played = static_cast<long long>(std::trunc(std::max(0.0, sinceLogin)));
    info.total_play_time = static_cast<int>(std::min<long long>(
        static_cast<long long>(info.total_play_time) + played, kMaxTotalPlayTime));
    boost::json::object body;
    body["session"] = GameManager::Instance().GetSession();
    body["total_play_time"] = info.total_play_time;
    return body;
}

void NetworkManager::RequestCommonLogOut() {
    const boost::json::object body = LogOutBody();
    // RequestCommonLogOutCallBack: the answer is not read, and no callback was queued.
    Send(
        "/v1/session", &body, [](const std::string&, const std::string&) { return true; },
        Method::Delete);
}

void NetworkManager::RequestChangeLanguageLogOut(NormalCallBack callBack) {
    const boost::json::object body = LogOutBody();
    Send(
        "/v1/session", &body,
        [this](const std::string&, const std::string& answer) { return StandardNormal(answer); },
        Method::Delete);
    normalCallBackQ.push_back(std::move(callBack));
}

// ---------------------------------------------------------------------------------------------
// Push

void NetworkManager::RequestPushReg(const std::string& pushToken, bool isNightPush,
                                    NormalCallBack callback) {
    engine::Log::SetSecret(kPushTokenSecret, pushToken);
    boost::json::object body;
    body["session"] = GameManager::Instance().GetSession();
    body["os_type"] = "A";
    body["reg_id"] = pushToken;
    body["push_allowance"] = isNightPush ? "N" : "Y";
    body["night_push_allowance"] = isNightPush ? "Y" : "N";
    SetNetworkBlock(true);
    const bool withCallback = static_cast<bool>(callback);
    Send(
        "/v1/push", &body,
        [this, isNightPush, withCallback](const std::string&, const std::string& answer) {
            return RecvPushReg(answer, isNightPush, withCallback);
        },
        Method::Post);
    if (withCallback) {
        normalCallBackQ.push_back(std::move(callback));
    }
}

bool NetworkManager::RecvPushReg(const std::string& answer, bool isNightPush, bool withCallback) {
    SetNetworkBlock(false);
    const auto onSuccess = [isNightPush] {
        PlayerData& info = *DataManager::Instance().m_cMyInfo;
        (isNightPush ? info.night_push_allowed_yn : info.push_allowed_yn) = "Y";
        SceneLogin::SetIsAgreePush(true);
        SceneLogin::SetIsAgreeNightPush(isNightPush);
    };
    if (withCallback) {
        return StandardNormal(answer, onSuccess);
    }
    const std::optional<Envelope> envelope = ReadEnvelope(answer);
    if (!envelope) {
        return false;
    }
    if (envelope->code != 0) {
        CommonErrorPopup(envelope->code, "");
    } else {
        onSuccess();
    }
    return true;
}

void NetworkManager::RequestPushDel(NormalCallBack callback, bool isNightPush) {
    boost::json::object body;
    body["session"] = GameManager::Instance().GetSession();
    body["os_type"] = "A";
    body["push_type"] = isNightPush ? "N" : "D";
    SetNetworkBlock(true);
    Send(
        "/v1/push", &body,
        [this, isNightPush](const std::string&, const std::string& answer) {
            return RecvPushDel(answer, isNightPush);
        },
        Method::Delete);
    normalCallBackQ.push_back(std::move(callback));
}

bool NetworkManager::RecvPushDel(const std::string& answer, bool isNightPush) {
    SetNetworkBlock(false);
    return StandardNormal(answer, [isNightPush] {
        PlayerData& info = *DataManager::Instance().m_cMyInfo;
        (isNightPush ? info.night_push_allowed_yn : info.push_allowed_yn) = "N";
        // Switching the night push off keeps the day push; switching the day push off ends both.
        SceneLogin::SetIsAgreePush(isNightPush);
        SceneLogin::SetIsAgreeNightPush(false);
    });
}
