#pragma once
// The game server client: the request queue, the session and the chat socket.
//
// What is here: the request record and the three queues (requests waiting to be sent, and the
// callers' callbacks in the order their requests were queued), the stored user id, the bases of
// the selected server, and the request methods the core runtime calls. Send only queues: the
// transport that takes the head of the queue, sends it and hands the answer to its handler comes
// with the server client's own issue, so until then a queued request waits in `sendQ`.
//
// Contract of every request method: it builds the path and the JSON body (the session token
// first), queues one SendData through Send, then appends the caller's callback, if any, to the
// callback queue of its kind. Answers are handled later, never inside the call that queued them.
// Main thread only.

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <boost/json/object.hpp>

#include "core/MonoSingleton.h"
#include "engine/object.h"
#include "engine/web_request.h"

class NetworkManager : public MonoSingleton<NetworkManager> {
public:
    enum class eApiVersion { V1 = 0, V2 = 1 };
    using Method = engine::WebRequest::Method;

    // The handler of one request: called with the body text that was sent and the answer text.
    using RecieveCallBack = std::function<void(const std::string& sent, const std::string& answer)>;
    using NormalCallBack = std::function<void()>;
    using ParamCallBack = std::function<void(const std::vector<boost::json::value>&)>;

    // One request, copied into the queue.
    struct SendData {
        eApiVersion apiVersion = eApiVersion::V1;
        std::string protocolName;  // the path from its version prefix on ("/v1/session")
        std::string data;          // the JSON body; "null" when there is none
        RecieveCallBack callBack;
        Method method = Method::Get;
    };

    static constexpr const char* USER_ID_KEY = "userID";
    static constexpr const char* strDefaultUserID = "0000000000000";
    // The most play time, in seconds, that the logout reports.
    static constexpr int kMaxTotalPlayTime = 10800;

    // Reloads the stored user id, clears the waiting flag, the send queue and both callback
    // queues, and forgets the lobby's first-call day. (The loading indicator and the chat socket
    // it also resets come with the transport.)
    void Init() override;

    // Queues one request. `data` null is sent as the text "null".
    void Send(const std::string& protocolName, const boost::json::object* data,
              RecieveCallBack callBack, Method method, eApiVersion apiVersion = eApiVersion::V1);

    // DELETE /v1/session with the session and the play time: the real seconds since the server
    // clock started, truncated, are added to the account record's total_play_time, the sum capped
    // at kMaxTotalPlayTime. The answer is ignored.
    void RequestCommonLogOut();
    // The same request; on an answer with code 0 runs `callBack`, on any other code shows the
    // common error popup and drops it.
    void RequestChangeLanguageLogOut(NormalCallBack callBack);

    // The common error notice for a server code: title "common_noti", the text of "server_error_"
    // + the code, the caption "common_confirm". For the codes that demand it (400, 401, 500,
    // 25006) both callback queues are emptied and the confirmation resets the game.
    void CommonErrorPopup(int errorCode, const std::string& text);

    // True while a request waits in the queue or is in flight.
    bool HasPendingRequest() const { return !sendQ.empty() || isWaitReceive; }

    // ---- server ----
    std::string apiUri_v1;  // base of version-1 requests, no trailing slash
    std::string apiUri_v2;
    // The content host's base address of the selected server, without a trailing slash; the
    // table version files and archives are addressed below it.
    std::string tableUri;

    // The network touch block shown while a request waits; the back key is ignored while it is
    // active. Made by the request transport from the template "UI/Prefabs/NetworkBlock".
    engine::Ref<engine::GameObject> networkBlock;

    // ---- queues ----
    std::deque<SendData> sendQ;
    bool isWaitReceive = false;
    SendData currentRequest;
    std::deque<NormalCallBack> normalCallBackQ;
    std::deque<ParamCallBack> paramCallBackQ;

    // The player's user id as stored on the device; strDefaultUserID for a player with none.
    std::string strUserID = strDefaultUserID;
    // The lobby's day key (year * 10000 + month * 100 + day); -1 until a lobby is entered.
    int firstCallTime = -1;

protected:
    void Awake() override;

private:
    // The session-delete body shared by both logouts; updates the account record's play time.
    boost::json::object LogOutBody();
    void RecvCommonLogOut(const std::string& sent, const std::string& answer);
    void RecvChangeLanguageLogOut(const std::string& sent, const std::string& answer);
};
