// The heart refresh, the server's clock, and the chat address: from the server-address file of
// the content host, or from a server-state or asset-info message.

#include <string>

#include <boost/json.hpp>

#include "engine/log.h"
#include "net/NetworkManager.h"
#include "net/requests/Reply.h"
#include "net/requests/RequestHelpers.h"

namespace {

using requests::CurrentSession;
using requests::Reply;
using requests::Whole;

constexpr const char* kTag = "NetworkManager";
// Below the content host's base of the selected server.
constexpr const char* kServerAddressFile = "/uri.json";

// A chat address the socket may open: a WebSocket address and nothing else, so a content file
// cannot point the chat at a page or a file of the device.
bool IsChatAddress(const std::string& address) {
    return address.rfind("ws://", 0) == 0 || address.rfind("wss://", 0) == 0;
}

std::string TextOf(const boost::json::object& file, const char* key) {
    const boost::json::value* value = file.if_contains(key);
    return value != nullptr && value->is_string() ? std::string(value->get_string()) : "";
}

}  // namespace

void NetworkManager::RequestHeartRefresh(ParamCallBack callback) {
    // RecvHeartRefresh.
    SendParam("/v1/heart", SessionOnly{CurrentSession()}, Method::Post,
              Reply(Whole), std::move(callback));
}

void NetworkManager::RequestGetServerTime(NormalCallBack callback) {
    // RecvGetServerTime.
    SendNormal("/v1/timesync" + Query(SessionOnly{CurrentSession()}), nullptr, Method::Get,
               Reply(), std::move(callback));
}

void NetworkManager::RequestServerAPI(ParamCallBack callBack) {
    // The file's place is fixed: no caller names a path, so nothing outside the build decides
    // which host this reads.
    const std::string address = tableUri + kServerAddressFile;
    std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(address);
    request->SetConnectTimeout(timeOutConnection);
    request->SetTimeout(timeOut);
    request->SetHeader("Cache-Control", "no-cache");
    request->SetOwner(engine::Ref<NetworkManager>(this));
    request->SetCallback([this, callBack = std::move(callBack)](engine::WebRequest& answered) {
        const std::shared_ptr<engine::WebRequest> keep = std::move(serverApiRequest_);
        if (keep.get() == &answered) {
            ResponseServerAPI(answered, callBack);
        }
    });
    DebugString("Send [Get] " + address);
    serverApiRequest_ = request;
    request->Send();
}

void NetworkManager::ResponseServerAPI(engine::WebRequest& request, const ParamCallBack& callBack) {
    bool stored = false;
    if (request.GetState() == engine::WebRequest::State::Finished) {
        DebugString(WithoutSecrets(request.GetUrl()) + " " + request.Body());
        stored = TakeChatAddress(request.Body(), "server address file");
    } else {
        engine::Log::Error(kTag, "server address file unread: uri[" +
                                     WithoutSecrets(request.GetUrl()) + "] state[" +
                                     engine::WebRequest::StateName(request.GetState()) + "]");
    }
    if (callBack) {
        callBack(Utils::ToParameter(stored));
    }
}

bool NetworkManager::ReceiveServerState(const std::string& received) {
    return TakeChatAddress(received, "server state");
}

bool NetworkManager::ReceiveAssetInfo(const std::string& received) {
    return TakeChatAddress(received, "asset info");
}

bool NetworkManager::TakeChatAddress(const std::string& received, const char* source) {
    boost::system::error_code error;
    const boost::json::value parsed = boost::json::parse(received, error);
    const boost::json::object* message = error ? nullptr : parsed.if_object();
    // Only the chat address is taken. A "server" beside it is not: the game server's bases come
    // from the build's settings, and a received file must not be able to send the session token
    // to another host.
    const std::string chat = message != nullptr ? TextOf(*message, "chat") : "";
    if (!IsChatAddress(chat)) {
        engine::Log::Error(kTag, std::string(source) + " unread: no ws:// or wss:// chat address");
        return false;
    }
    chatUri = chat;
    return true;
}
