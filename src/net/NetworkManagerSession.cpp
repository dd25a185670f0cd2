// Session, logout, user-table and push requests.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include "core/GameManager.h"
#include "core/LoginSettings.h"
#include "core/TimeManager.h"
#include "engine/log.h"
#include "engine/platform/platform.h"
#include "engine/settings_store.h"
#include "net/NetworkManager.h"
#include "net/requests/Reply.h"
#include "net/requests/RequestHelpers.h"
#include "player/DataManager.h"

using namespace requests;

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

// The keys every session request begins with; the platform id and the country follow them when
// the request has them.
struct SessionKeys {
    std::string user_id;
    std::string device_id;
    std::string os_type;
    std::string push_allowance;
    std::string night_push_allowance;
    std::string reg_id;
};
BOOST_DESCRIBE_STRUCT(SessionKeys, (),
                      (user_id, device_id, os_type, push_allowance, night_push_allowance, reg_id))

struct UserTableQuery {
    std::string session;
    std::string request_list;
};
BOOST_DESCRIBE_STRUCT(UserTableQuery, (), (session, request_list))

struct LogOutBody {
    std::string session;
    int total_play_time = 0;
};
BOOST_DESCRIBE_STRUCT(LogOutBody, (), (session, total_play_time))

struct PushRegBody {
    std::string session;
    std::string os_type;
    std::string reg_id;
    std::string push_allowance;
    std::string night_push_allowance;
};
BOOST_DESCRIBE_STRUCT(PushRegBody, (),
                      (session, os_type, reg_id, push_allowance, night_push_allowance))

// The push requests raise the touch block themselves, and their answer, whatever it is, hides it.
Reply PushReply(std::function<void()> onSuccess) {
    return Reply(Step(std::move(onSuccess))).First([] {
        NetworkManager::Instance().SetNetworkBlock(false);
    });
}

struct PushDelBody {
    std::string session;
    std::string os_type;
    std::string push_type;
};
BOOST_DESCRIBE_STRUCT(PushDelBody, (), (session, os_type, push_type))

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
    const std::string token = LoginSettings::PushToken();
    engine::Log::SetSecret(kPushTokenSecret, token);
    std::string push = "N";
    std::string nightPush = "N";
    std::string regId;
    if (IsBlank(token)) {
        // No token, no push: nothing could be delivered.
    } else if (LoginSettings::IsAgreeNightPush()) {
        push = "Y";
        nightPush = "Y";
        regId = token;
    } else if (LoginSettings::IsAgreePush()) {
        push = "Y";
        regId = token;
    }
    const SessionKeys keys{userId, engine::Platform::Device().Info().uniqueId, "A", push, nightPush,
                           regId};
    return engine::WriteRecord(keys).as_object();
}

void NetworkManager::NewSession(EPlatform platform, const std::string& platformId,
                                ParamCallBack callback, bool resetOld) {
    boost::json::object body = SessionBody(strDefaultUserID);
    if (platform != EPlatform::Guest) {
        if (platformId.empty()) {
            engine::Log::Error(kTag, "Platform user id is empty");
        } else if (platform == EPlatform::Facebook) {
            body["facebook_id"] = platformId;
        } else if (platform == EPlatform::Apple) {
            body["apple_id"] = platformId;
        } else if (platform == EPlatform::Google) {
            body["google_id"] = platformId;
        }
    }
    body["country_code"] = LoginSettings::CountryCode();
    if (resetOld) {
        SendParam("/v1/session", body, Method::Post, Reply([this](const Answer& answer) {
                      return NewSessionAndReset(answer.Tree());
                  }),
                  std::move(callback));
        return;
    }
    // The caller hears the code of an error before its popup: it decides what the re-link does
    // next.
    SendParam("/v1/session", body, Method::Post,
              Reply([](const Answer& answer) {
                  const boost::json::value& msg = answer.Msg();
                  return Utils::ToParameter(0, TextAt(msg, "session"),
                                            TextAt(ValueAt(msg, "user"), "user_id"));
              }).OnError(CallBackWithCode, ErrorStep::BeforePopup),
              std::move(callback));
}

void NetworkManager::Session(ParamCallBack callback) {
    boost::json::object body = SessionBody(strUserID);
    if (const std::string country = LoginSettings::CountryCode(); !country.empty()) {
        body["country_code"] = country;
    }
    SendParam("/v1/session", body, Method::Post,
              Reply([this](const Answer& answer) { return StoredSession(answer.Tree()); }),
              std::move(callback));
}

ParameterArray NetworkManager::NewSessionAndReset(const Envelope& envelope) {
    const boost::json::value& msg = envelope.Msg();
    strUserID = TextAt(ValueAt(msg, "user"), "user_id");
    if (_server == eServer::GS) {
        engine::Settings::SetInt(GS_SERVER_ID_KEY, 1);
    }
    engine::Settings::SetString(USER_ID_KEY, strUserID);
    // Kept on the disk now, not at the lobby: a client that dies before it would make another
    // account on its next start, and the first (its nickname, its consents) would be lost on
    // the server. The session is not kept; the next start opens a new one for this id.
    engine::Settings::Save();
    GameManager::Instance().SetSession(TextAt(msg, "session"));
    WriteLoginReply(envelope);
    const PlayerData& info = *DataManager::Instance().m_cMyInfo;
    const char* platform = info.google_sync_yn == "Y"     ? "google"
                           : info.facebook_sync_yn == "Y" ? "facebook"
                           : info.apple_sync_yn == "Y"    ? "apple"
                                                          : "guest";
    SignedUp().Emit(platform, strUserID);
    return ParameterArray{};
}

engine::Signal<const std::string&, const std::string&>& NetworkManager::SignedUp() {
    static engine::Signal<const std::string&, const std::string&> signedUp{"signedUp"};
    return signedUp;
}

ParameterArray NetworkManager::StoredSession(const Envelope& envelope) {
    const boost::json::value& msg = envelope.Msg();
    GameManager::Instance().SetSession(TextAt(msg, "session"));
    if (const boost::json::object* object = msg.if_object();
        object != nullptr && object->contains("chk_idx")) {
        return Utils::ToParameter(true);
    }
    WriteLoginReply(envelope);
    return Utils::ToParameter(false);
}

void NetworkManager::WriteLoginReply(const Envelope& envelope) {
    const boost::json::value& user = ValueAt(envelope.Msg(), "user");
    // A record the client cannot read whole must not let the login go on as a mixture of two
    // accounts: the throw shows the code-500 popup and the caller's callback never runs.
    if (!DataManager::Instance().InitMyAccount(boost::json::serialize(user))) {
        throw std::runtime_error("the account record of the login reply cannot be read");
    }
    // The story, guide-mission, attendance, stamp-tour and welcome-mission fillers of the login
    // reply join here, in that order, with the player data they fill, before the club rank.
    DataManager::Instance().InitServerClubRankRewardData(envelope.root);
}

// ---------------------------------------------------------------------------------------------
// User tables and new marks

void NetworkManager::RequestUserTable(const std::vector<std::string>& tableList,
                                      ParamCallBack callback) {
    SendParam("/v1/data" +
                  Query(UserTableQuery{GameManager::Instance().GetSession(), Joined(tableList)}),
              nullptr, Method::Get, Reply(WholeWith(tableList)), std::move(callback));
}

void NetworkManager::RequestNewMarkData(ParamCallBack callback) {
    SendParam("/v1/new_mark" + Query(SessionOnly{GameManager::Instance().GetSession()}), nullptr,
              Method::Get, Reply(Whole), std::move(callback));
}

// ---------------------------------------------------------------------------------------------
// Withdrawal and logout

void NetworkManager::RequestWithdrawal(NormalCallBack callback) {
    // The id becomes part of the path: anything but an account number could name another one.
    if (!requests::IsAccountNumber(strUserID)) {
        RefuseUnsent("RequestWithdrawal", requests::kRefusedNotYourAccount, requests::Reply(),
                     AsParamCallBack(std::move(callback)));
        return;
    }
    SendNormal("/v1/user/" + strUserID, SessionOnly{GameManager::Instance().GetSession()},
               Method::Delete, Reply(), std::move(callback));
}

int NetworkManager::AddPlayTimeSinceLogin() {
    PlayerData& info = *DataManager::Instance().m_cMyInfo;
    const double sinceLogin = TimeManager::Instance().realTimeSinceLogin();
    const long long played = static_cast<long long>(std::trunc(std::max(0.0, sinceLogin)));
    info.total_play_time = static_cast<int>(std::min<long long>(
        static_cast<long long>(info.total_play_time) + played, kMaxTotalPlayTime));
    return info.total_play_time;
}

void NetworkManager::RequestCommonLogOut() {
    // RequestCommonLogOutCallBack: the answer is not read.
    SendNormal("/v1/session",
               LogOutBody{GameManager::Instance().GetSession(), AddPlayTimeSinceLogin()},
               Method::Delete, Reply::Unread(), {});
}

void NetworkManager::RequestChangeLanguageLogOut(NormalCallBack callBack) {
    // The session is forgotten as this request leaves, so a refused logout cannot leave the game
    // running: once the error is confirmed the game resets as after a success (the new language
    // is stored already).
    SendNormal("/v1/session",
               LogOutBody{GameManager::Instance().GetSession(), AddPlayTimeSinceLogin()},
               Method::Delete,
               Reply().NoPopup().OnError([this](const Answer& answer, const ParamCallBack&) {
                   CommonErrorPopup(answer.Code(), "", [] { GameManager::Instance().ResetGame(); });
               }),
               std::move(callBack));
}

// ---------------------------------------------------------------------------------------------
// Push

void NetworkManager::RequestPushReg(const std::string& pushToken, bool isNightPush,
                                    NormalCallBack callback) {
    engine::Log::SetSecret(kPushTokenSecret, pushToken);
    const PushRegBody body{GameManager::Instance().GetSession(), "A", pushToken,
                           isNightPush ? "N" : "Y", isNightPush ? "Y" : "N"};
    SetNetworkBlock(true);
    SendNormal("/v1/push", body, Method::Post, PushReply([isNightPush] {
                   PlayerData& info = *DataManager::Instance().m_cMyInfo;
                   (isNightPush ? info.night_push_allowed_yn : info.push_allowed_yn) = "Y";
                   LoginSettings::SetIsAgreePush(true);
                   LoginSettings::SetIsAgreeNightPush(isNightPush);
               }),
               std::move(callback));
}

void NetworkManager::RequestPushDel(NormalCallBack callback, bool isNightPush) {
    const PushDelBody body{GameManager::Instance().GetSession(), "A", isNightPush ? "N" : "D"};
    SetNetworkBlock(true);
    SendNormal("/v1/push", body, Method::Delete, PushReply([isNightPush] {
                   PlayerData& info = *DataManager::Instance().m_cMyInfo;
                   (isNightPush ? info.night_push_allowed_yn : info.push_allowed_yn) = "N";
                   // Switching the night push off keeps the day push; switching the day push
                   // off ends both.
                   LoginSettings::SetIsAgreePush(isNightPush);
                   LoginSettings::SetIsAgreeNightPush(false);
               }),
               std::move(callback));
}
