// Server status, account transfer, restore codes and the app version.

#include "core/GameManager.h"
#include "core/TolerantConverters.h"
#include "engine/log.h"
#include "net/NetworkManager.h"
#include "net/RecvMsg.h"
#include "net/RecvTransferAgree.h"
#include "net/requests/AnswerScan.h"
#include "net/requests/Reply.h"

#include <array>
#include <boost/json/parse.hpp>
#include <functional>
#include <string_view>
#include <utility>

using namespace requests;

namespace {

constexpr const char* kTag = "NetworkManager";
constexpr const char* kRestoreCodeSecret = "restore_code";
constexpr const char* kAppVersionFile = "/and_app_version/and_app_version.json";

const boost::json::object* ObjectAt(const boost::json::value& value, std::string_view key) {
    const boost::json::object* object = value.if_object();
    const boost::json::value* found = object != nullptr ? object->if_contains(key) : nullptr;
    return found != nullptr ? found->if_object() : nullptr;
}

std::string TextIn(const boost::json::object* object, std::string_view key) {
    const boost::json::value* found = object != nullptr ? object->if_contains(key) : nullptr;
    return found != nullptr ? JsonScalarText(*found).value_or("") : std::string();
}

// The status answer's "msg", which the server may send as an object or as its JSON text: the
// object itself, or the text read into `parsed`. An object is read where it is, not copied.
const boost::json::value& StatusMsg(const boost::json::value& msg, boost::json::value& parsed) {
    if (const boost::json::string* text = msg.if_string()) {
        boost::system::error_code error;
        parsed = boost::json::parse(*text, error);
        if (error) {
            parsed = nullptr;
        }
        return parsed;
    }
    return msg;
}

// The restore code of a "msg": the text under "code"; empty when absent.
std::string RestoreCode(const boost::json::value& msg) {
    return TextIn(msg.if_object(), "code");
}

// The fields of "server_status" the status answer gives, in this order, and where they stand.
constexpr std::array<std::string_view, 5> kStatusFields = {
    "aos_server_status", "kor_link", "global_link", "and_check_version", "ios_check_version"};
constexpr std::array<ScanPath, 5> kStatusPaths = {{
    {"msg", "server_status", kStatusFields[0]},
    {"msg", "server_status", kStatusFields[1]},
    {"msg", "server_status", kStatusFields[2]},
    {"msg", "server_status", kStatusFields[3]},
    {"msg", "server_status", kStatusFields[4]},
}};

// The status fields as TextIn reads them from the tree, the texts given to `results` and the
// check versions read, from what the scan found; false, with nothing given, when only the tree
// can tell (a "msg" sent as its JSON text, a field that is an object). A text is made once, where
// the caller gets it; the versions are read where they stand.
bool StatusFromScan(const Answer& answer, ParameterArray& results, std::array<int, 2>& versions) {
    const std::span<ScannedValue> values = answer.Scanned();
    if (values.size() != kStatusFields.size()) {
        return false;
    }
    for (const ScannedValue& value : values) {
        if (value.is == ScannedValue::Is::Other) {
            return false;
        }
    }
    std::string room;
    versions[0] = Utils::IntConvert(values[3].ScalarText(room));
    versions[1] = Utils::IntConvert(values[4].ScalarText(room));
    for (std::size_t i = 0; i < 3; ++i) {
        results.emplace_back(std::in_place_type<std::string>, values[i].ScalarText(room));
    }
    return true;
}

// [aos_server_status, kor_link, global_link]; the check versions go to GameManager.
ParameterArray ServerState(const Answer& answer) {
    ParameterArray results;
    results.reserve(3);
    std::array<int, 2> versions{};
    if (!StatusFromScan(answer, results, versions)) {
        boost::json::value parsed;
        const boost::json::value& msg = StatusMsg(answer.Msg(), parsed);
        const boost::json::object* status = ObjectAt(msg, "server_status");
        versions[0] = Utils::IntConvert(TextIn(status, kStatusFields[3]));
        versions[1] = Utils::IntConvert(TextIn(status, kStatusFields[4]));
        for (std::size_t i = 0; i < 3; ++i) {
            results.emplace_back(std::in_place_type<std::string>, TextIn(status, kStatusFields[i]));
        }
    }
    GameManager& game = GameManager::Instance();
    game.aosCheckVersion = versions[0];
    game.iosCheckVersion = versions[1];
    return results;
}

struct UserIdOnly {
    std::string user_id;
};
BOOST_DESCRIBE_STRUCT(UserIdOnly, (), (user_id))

struct TransferAgreeBody {
    std::string user_id;
    std::string agree_yn;
};
BOOST_DESCRIBE_STRUCT(TransferAgreeBody, (), (user_id, agree_yn))

struct UseRestoreCodeBody {
    std::string session;
    std::string code;
};
BOOST_DESCRIBE_STRUCT(UseRestoreCodeBody, (), (session, code))

}  // namespace

// ---------------------------------------------------------------------------------------------
// Server status

void NetworkManager::RequestServerState(ParamCallBack callBack) {
    // The status handler holds nothing of a request's own, so one made once serves them all:
    // handed by reference, the queue stores it in place, where a handler made for each request
    // was a Reply built, copied onto the heap and dropped again around every answer.
    static const Reply kStatusReply = Reply(ServerState).FromText(kStatusPaths);
    SendParam("/v1/status", nullptr, Method::Get, std::cref(kStatusReply), std::move(callBack),
              {.disableCache = true});
}

// ---------------------------------------------------------------------------------------------
// Account check and transfer agreement

void NetworkManager::RequestAccountCheck(ParamCallBack callBack) {
    SendParam("/v1/account" + Query(UserIdOnly{strUserID}), nullptr, Method::Get,
              Reply(TrueFlag).NoPopup().OnError(CallBackWith(Utils::ToParameter(false))),
              std::move(callBack));
}

void NetworkManager::RequestGetTransferAgree(ParamCallBack callBack) {
    SendParam("/v1/trans" + Query(UserIdOnly{strUserID}), nullptr, Method::Get,
              Reply([](const Answer& answer) {
                  RecvMsg::Common<RecvTransferAgree> record;
                  ReadGameRecord(answer.Msg(), record.msg);
                  const bool notAgreed =
                      !record.msg.agr_data || record.msg.agr_data->user_id.empty();
                  return Utils::ToParameter(notAgreed);
              }),
              std::move(callBack));
}

void NetworkManager::RequestPostTransferAgree(ParamCallBack callBack) {
    SendParam("/v1/trans", TransferAgreeBody{strUserID, "Y"}, Method::Post, Reply(TrueFlag),
              std::move(callBack));
}

// ---------------------------------------------------------------------------------------------
// Restore codes

void NetworkManager::RequestAccountRestoreHistory(ParamCallBack callback) {
    SendParam("/v1/transcode" + Query(SessionOnly{GameManager::Instance().GetSession()}), nullptr,
              Method::Get,
              Reply([](const Answer& answer) {
                  const std::string code = RestoreCode(answer.Msg());
                  engine::Log::SetSecret(kRestoreCodeSecret, code);
                  return Utils::ToParameter(code.empty());
              })
                  .NoPopup()
                  .OnError(CallBackWith(Utils::ToParameter(false))),
              std::move(callback));
}

void NetworkManager::RequestGetAccountRestoreCode(ParamCallBack callback) {
    SendParam("/v1/transcode", SessionOnly{GameManager::Instance().GetSession()}, Method::Post,
              Reply([](const Answer& answer) -> std::optional<ParameterArray> {
                  const std::string code = RestoreCode(answer.Msg());
                  if (code.empty()) {
                      // No code issued is no success: the caller hears the failure.
                      return std::nullopt;
                  }
                  engine::Log::SetSecret(kRestoreCodeSecret, code);
                  return Utils::ToParameter(0, code);
              })
                  .OnError(CallBackWithCode)
                  .OnUnreadable([](const ParamCallBack& callBack) {
                      if (callBack) {
                          callBack(Utils::ToParameter(NetworkManager::kClientErrorCode));
                      }
                  }),
              std::move(callback));
}

void NetworkManager::RequestUseAccountRestoreCode(const std::string& code,
                                                  const std::string& newSession,
                                                  ParamCallBack callback) {
    engine::Log::SetSecret(kRestoreCodeSecret, code);
    // The transport sends the current token in its place; the callers set it to newSession
    // before they ask.
    SendParam("/v1/acctrans", UseRestoreCodeBody{newSession, code}, Method::Post,
              Reply([](const Answer& answer) {
                  return Utils::ToParameter(0, TextIn(answer.Msg().if_object(), "user_id"));
              })
                  .NoPopup()
                  .OnError(CallBackWithCode),
              std::move(callback));
}

void NetworkManager::RequestDeleteAccountRestoreCode() {
    // RecvDeleteAccountRestoreCode: nothing to read.
    SendParam("/v1/transcode", SessionOnly{GameManager::Instance().GetSession()}, Method::Delete,
              Reply::Unread(), {});
}

// ---------------------------------------------------------------------------------------------
// App version

void NetworkManager::RequestAppVersion(ParamCallBack callBack) {
    SetNetworkBlock(true);
    const std::string address = manageUri() + kAppVersionFile;
    std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(address);
    request->SetConnectTimeout(timeOutConnection);
    request->SetTimeout(timeOut);
    request->SetHeader("Cache-Control", "no-cache");
    request->SetOwner(engine::Ref<NetworkManager>(this));
    request->SetCallback([this](engine::WebRequest& answered) { AppVersionCallBack(answered); });
    DebugString("Send [Get] " + address);
    // Its own slot, apart from the queued requests' callbacks: a request in flight keeps its
    // callback and its in-flight flag whatever this one does.
    appVersionRequest_ = request;
    appVersionCallBack_ = std::move(callBack);
    request->Send();
}

void NetworkManager::AppVersionCallBack(engine::WebRequest& request) {
    const std::shared_ptr<engine::WebRequest> keep = std::move(appVersionRequest_);
    if (keep.get() != &request) {
        return;
    }
    SetNetworkBlock(isWaitReceive);
    const ParamCallBack callBack = std::move(appVersionCallBack_);
    appVersionCallBack_ = {};

    const engine::WebRequest::State state = request.GetState();
    std::string errorText = "uri[" + WithoutSecrets(request.GetUrl()) + "]\nstate[" +
                            engine::WebRequest::StateName(state) + "]";
    switch (state) {
        case engine::WebRequest::State::Finished: {
            const std::string& answer = request.Body();
            DebugString(WithoutSecrets(request.GetUrl()) + " " + answer);
            boost::system::error_code error;
            const boost::json::value parsed = boost::json::parse(answer, error);
            const boost::json::object* file = error ? nullptr : parsed.if_object();
            const boost::json::value* major = file ? file->if_contains("major_version") : nullptr;
            const boost::json::value* minor = file ? file->if_contains("minor_version") : nullptr;
            if (major != nullptr && minor != nullptr && major->is_int64() && minor->is_int64()) {
                if (callBack) {
                    callBack(Utils::ToParameter(
                        static_cast<int>(major->get_int64()), static_cast<int>(minor->get_int64()),
                        TextIn(file, "kor_link"), TextIn(file, "global_link")));
                }
                return;
            }
            if (!answer.empty()) {
                errorText += "\nrecv[" + answer + "]";
            }
            break;
        }
        case engine::WebRequest::State::Error:
        case engine::WebRequest::State::Aborted:
        case engine::WebRequest::State::ConnectionTimedOut:
        case engine::WebRequest::State::TimedOut:
            break;
        default:
            return;
    }
    if (!request.ErrorText().empty()) {
        errorText += "\n" + request.ErrorText();
    }
    errorText = WithoutSecrets(errorText);
    // The in-flight flag belongs to the queued request, if one is out: it is left alone.
    CommonErrorPopup(kClientErrorCode, errorText);
    engine::Log::Error(kTag, errorText);
}
