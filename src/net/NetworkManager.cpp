// The request transport: server selection, the send queue, sending one request at a time with
// the session refreshed, the touch block, the lobby's day check, and the completion that hands
// each answer to its handler and sends the next.

#include "net/NetworkManager.h"

#include <algorithm>
#include <boost/json/parse.hpp>
#include <exception>
#include <memory>
#include <string_view>
#include <utility>

#include "core/GameManager.h"
#include "core/SceneBase.h"
#include "core/TimeManager.h"
#include "core/TolerantConverters.h"
#include "core/TutorialGate.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "engine/templates.h"
#include "net/ServerAddress.h"
#include "tables/TableText.h"
#include "ui/LoadingManager.h"
#include "ui/UIManager.h"
#include "ui/UINetworkTouchBlock.h"

// Defined here rather than inline in the header, so the files that include it do not each
// compile their construction.
engine::Signal<int> NetworkManager::lobbyErrorConfirmed{"lobbyErrorConfirmed"};
engine::Signal<const std::string&> NetworkManager::chatReceived{"chatReceived"};
engine::Signal<> NetworkManager::chatClosed{"chatClosed"};
engine::Signal<int> NetworkManager::chatFailed{"chatFailed"};
engine::Signal<> NetworkManager::friendListReloaded{"friendListReloaded"};

NetworkManager::NetworkManager() = default;
NetworkManager::~NetworkManager() = default;

namespace {

constexpr const char* kTag = "NetworkManager";
constexpr size_t kLogPiece = 3000;
constexpr const char* kJsonContentType = "application/json; charset=UTF-8";
constexpr const char* kNetworkBlockTemplate = "UI/Prefabs/NetworkBlock";

const char* MethodText(NetworkManager::Method method) {
    return engine::WebRequest::MethodName(method, engine::WebRequest::NameCase::Title);
}

// Ids, tokens and the comma-joined lists of the queries are sent as they are.
std::string QueryEncode(std::string_view text) {
    return engine::UrlEncode(text, {.keepCommas = true});
}

// The position of the value of the query key "session" in `path`, and its length; nothing when
// the query has no such key.
std::optional<std::pair<size_t, size_t>> QuerySessionValue(const std::string& path) {
    static constexpr std::string_view kKey = "session=";
    const size_t query = path.find('?');
    if (query == std::string::npos) {
        return std::nullopt;
    }
    size_t at = query + 1;
    while (at < path.size()) {
        const size_t end = std::min(path.find('&', at), path.size());
        if (std::string_view(path).substr(at, end - at).starts_with(kKey)) {
            return std::make_pair(at + kKey.size(), end - at - kKey.size());
        }
        at = end + 1;
    }
    return std::nullopt;
}

// Blanks the text value of every JSON key `key` ("session" → "session":"").
void BlankJsonTextValues(std::string& text, std::string_view key) {
    const std::string quoted = "\"" + std::string(key) + "\"";
    size_t at = 0;
    while ((at = text.find(quoted, at)) != std::string::npos) {
        size_t cursor = at + quoted.size();
        while (cursor < text.size() && text[cursor] == ' ') {
            ++cursor;
        }
        if (cursor >= text.size() || text[cursor] != ':') {
            at = cursor;
            continue;
        }
        ++cursor;
        while (cursor < text.size() && text[cursor] == ' ') {
            ++cursor;
        }
        if (cursor >= text.size() || text[cursor] != '"') {
            at = cursor;
            continue;
        }
        const size_t valueStart = cursor + 1;
        size_t valueEnd = valueStart;
        while (valueEnd < text.size() && text[valueEnd] != '"') {
            valueEnd += text[valueEnd] == '\\' ? 2 : 1;
        }
        valueEnd = std::min(valueEnd, text.size());
        text.erase(valueStart, valueEnd - valueStart);
        at = valueStart;
    }
}

// Blanks every "session=" value of a query in the text, up to the next "&", quote or blank.
void BlankQuerySessions(std::string& text) {
    static constexpr std::string_view kKey = "session=";
    size_t at = 0;
    while ((at = text.find(kKey, at)) != std::string::npos) {
        const bool isKey = at > 0 && (text[at - 1] == '?' || text[at - 1] == '&');
        const size_t valueStart = at + kKey.size();
        if (!isKey) {
            at = valueStart;
            continue;
        }
        size_t valueEnd = valueStart;
        while (valueEnd < text.size() && text[valueEnd] != '&' && text[valueEnd] != '"' &&
               text[valueEnd] != ' ' && text[valueEnd] != ']' && text[valueEnd] != '\n') {
            ++valueEnd;
        }
        text.erase(valueStart, valueEnd - valueStart);
        at = valueStart;
    }
}

// The request answered last, let go of once the next has gone out: letting go of it (its answer,
// address and headers) while its answer was handled delayed the next request by as much.
std::shared_ptr<engine::WebRequest>& AnsweredLast() {
    static auto* answered = new std::shared_ptr<engine::WebRequest>();  // kept for the process
    return *answered;
}

// The error popup's text: the address without its secrets, the state, what was wrong and the
// transport's own words.
std::string FailureText(const engine::WebRequest& request, const char* stateName,
                        std::vector<std::string> more) {
    std::vector<std::string> lines = {
        "uri[" + NetworkManager::WithoutSecrets(request.GetUrl()) + "]",
        std::string("state[") + stateName + "]"};
    lines.insert(lines.end(), more.begin(), more.end());
    if (!request.ErrorText().empty()) {
        lines.push_back(request.ErrorText());
    }
    std::string text;
    for (const std::string& line : lines) {
        text += (text.empty() ? "" : "\n") + line;
    }
    return text;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Life

engine::Signal<const std::string&>& NetworkManager::MissionAnswered() {
    static engine::Signal<const std::string&> answered{"missionAnswered"};
    return answered;
}

void NetworkManager::Awake() {
    MonoSingleton::Awake();
    if (!networkBlock) {
        if (engine::GameObject* block =
                engine::Templates::Instantiate(kNetworkBlockTemplate, Owner())) {
            block->SetActive(false);
            networkBlock = block;
        } else {
            engine::Log::Warning(kTag, std::string("no template ") + kNetworkBlockTemplate);
        }
    }
    Init();
}

void NetworkManager::Init() {
    MonoSingleton::Init();
    strUserID = engine::Settings::GetString(USER_ID_KEY, strDefaultUserID);
    isWaitReceive = false;
    // Dropping the requests abandons them: no answer of the old run reaches the new one.
    inFlight_.reset();
    AnsweredLast().reset();
    appVersionRequest_.reset();
    appVersionCallBack_ = {};
    sendQ.clear();
    currentRequest.callBack = {};
    firstCallTime = -1;
    SetNetworkBlock(false);
    if (LoadingManager* loading = LoadingManager::IsExist(); loading != nullptr && Owner()) {
        loading->Dismiss(Owner()->Name());
    }
    CloseWebSocket(true);
}

// ---------------------------------------------------------------------------------------------
// Server selection

void NetworkManager::InitServer(eServer value) {
    _server = value;
    // PR has no addresses of its own: the selector changes and the bases stay.
    if (const std::optional<ServerAddress> address = ServerAddress::Of(value)) {
        apiUri_v1 = address->apiV1;
        apiUri_v2 = address->apiV2;
        tableUri = address->content;
    }
}

const std::string& NetworkManager::BaseOf(eApiVersion version) const {
    return version == eApiVersion::V1 ? apiUri_v1 : apiUri_v2;
}

// ---------------------------------------------------------------------------------------------
// Queueing and sending

void NetworkManager::Send(std::string protocolName, std::string data, Method method,
                          ParamHandler handler, ParamCallBack callBack, SendOptions options) {
    // Made where it waits, rather than made beside the queue and moved into it; with nothing
    // waiting and nothing in flight it goes out at once, made where it is sent, not passed
    // through the queue, whose blocks were made and freed again every few requests.
    const bool atOnce = !isWaitReceive && sendQ.empty();
    SendData& send = atOnce ? currentRequest : sendQ.emplace_back();
    send.apiVersion = options.apiVersion;
    send.protocolName = std::move(protocolName);
    send.data = std::move(data);
    send.method = method;
    send.handler = std::move(handler);
    send.callBack = std::move(callBack);
    send.keepAlive = options.keepAlive;
    if (atOnce) {
        isWaitReceive = true;
        SendCurrent(options.disableCache);
    } else {
        SendRequest(options.disableCache);
    }
}

NetworkManager::ParamCallBack NetworkManager::AsParamCallBack(NormalCallBack callBack) {
    if (!callBack) {
        return {};
    }
    return [callBack = std::move(callBack)](const ParameterArray&) { callBack(); };
}

void NetworkManager::SendRequest(bool disableCache) {
    if (isWaitReceive || sendQ.empty()) {
        return;
    }
    isWaitReceive = true;
    currentRequest = std::move(sendQ.front());
    sendQ.pop_front();
    SendCurrent(disableCache);
}

void NetworkManager::SendCurrent(bool disableCache) {
    const std::string& session = GameManager::Instance().GetSession();
    // A query built before the last login still carries the old token; whatever its length,
    // the whole value is replaced. With no token at all the request keeps the one it was built
    // with: a logout queued behind another request would otherwise leave with none, since the
    // game manager forgets the token right after asking for it.
    const bool refresh = !session.empty();
    if (const auto value =
            refresh ? QuerySessionValue(currentRequest.protocolName) : std::nullopt) {
        if (std::string_view(currentRequest.protocolName).substr(value->first, value->second) !=
            session) {
            currentRequest.protocolName.replace(value->first, value->second, QueryEncode(session));
        }
    }

    // The address is made in one piece, in room kept for it, and copied into the request, which
    // keeps it: the log line reads it back from there. The request is made in the room of the
    // one answered last when nothing holds that any more, as when a request follows another.
    sendAddress_.assign(BaseOf(currentRequest.apiVersion)).append(currentRequest.protocolName);
    std::shared_ptr<engine::WebRequest> request =
        engine::WebRequest::Renew(AnsweredLast(), currentRequest.method, sendAddress_);
    request->SetConnectTimeout(timeOutConnection);
    request->SetTimeout(timeOut);
    if (disableCache) {
        request->SetHeader("Cache-Control", "no-cache");
    }
    if (currentRequest.keepAlive) {
        request->SetKeepAlive(*currentRequest.keepAlive);
    }
    if (currentRequest.method != Method::Get) {
        request->SetHeader("Content-Type", kJsonContentType);
    }

    if (refresh && currentRequest.data.find("session") != std::string::npos) {
        boost::system::error_code error;
        boost::json::value body = boost::json::parse(currentRequest.data, error);
        if (!error && body.is_object() && body.as_object().contains("session")) {
            body.as_object()["session"] = session;
            currentRequest.data = boost::json::serialize(body);
        }
    }
    request->SetBody(currentRequest.data);

    if (engine::Log::Enabled()) {
        DebugString(std::string("Send [") + MethodText(currentRequest.method) + "] " +
                    request->GetUrl() + " " + currentRequest.data);
    }
    SetNetworkBlock(true);
    if (RefusedByDayChange()) {
        return;
    }
    request->SetOwner(engine::Ref<NetworkManager>(this));
    request->SetCallback([this](engine::WebRequest& answered) { Receive(answered); });
    inFlight_ = request;
    request->Send();
    AnsweredLast().reset();
}

int NetworkManager::DayKey(const DateTime& date) {
    return date.Year() * 10000 + date.Month() * 100 + date.Day();
}

bool NetworkManager::RefusedByDayChange() {
    const SceneBase* scene = GameManager::Instance().GetCurScene();
    // -1: the lobby has not recorded its day yet, so there is nothing to compare against.
    if (scene == nullptr || scene->GetCurSceneType() != eSceneType::MainLobby ||
        firstCallTime < 0) {
        return false;
    }
    const int today = DayKey(TimeManager::Instance().presentServerTime());
    if (firstCallTime >= today || TutorialGate::Get().IsFirstRunnerPlaying()) {
        return false;
    }
    SetNetworkBlock(false);
    UIManager::Instance().SetCommonNoticePopup(
        TableText::GetString("RESET_DATE_MSG"), TableText::GetString("RESET_GAME_START"),
        TableText::GetString("common_confirm"), [] { GameManager::Instance().ResetGame(); });
    engine::Log::Warning(kTag, "the server date changed in the lobby : " +
                                   std::to_string(firstCallTime) + " -> " + std::to_string(today));
    return true;
}

// ---------------------------------------------------------------------------------------------
// Completion

void NetworkManager::Receive(engine::WebRequest& request) {
    // Kept alive to the end of this call: the request must outlive its own callback.
    const std::shared_ptr<engine::WebRequest> keep = std::move(inFlight_);
    if (keep.get() != &request) {
        return;
    }
    AnsweredLast() = keep;
    const engine::WebRequest::State state = request.GetState();
    const char* const stateName = engine::WebRequest::StateName(state);
    // The debug lines and the error text are built only where they are written: with the log
    // off, building them would cost an answer more than reading it.
    const bool logged = engine::Log::Enabled();
    if (logged) {
        DebugString(std::string("Receive state[") + stateName + "] " + currentRequest.protocolName +
                    " [" + MethodText(currentRequest.method) + "]");
    }
    SetNetworkBlock(false);

    switch (state) {
        case engine::WebRequest::State::Finished:
            break;
        case engine::WebRequest::State::Error:
        case engine::WebRequest::State::Aborted:
        case engine::WebRequest::State::ConnectionTimedOut:
        case engine::WebRequest::State::TimedOut:
            if (OfferRetry(FailureText(request, stateName, {}))) {
                return;
            }
            isWaitReceive = false;
            ReceiveFailed(FailureText(request, stateName, {}));
            return;
        default:
            return;
    }

    const std::string& answer = request.Body();
    if (logged) {
        DebugString(WithoutSecrets(request.GetUrl()) + " " + answer);
    }
    // An empty answer, or a status of 400 or above (404 included: only logging it would leave
    // the flag set and every later request waiting behind it). The flag stays set: the popup's
    // confirm resets the game.
    if (answer.empty() || request.Status() >= 400) {
        const std::string text = FailureText(
            request, stateName,
            {answer.empty() ? std::string("error[msg is empty]")
                            : "statusCode[" + std::to_string(request.Status()) + "]"});
        if (!OfferRetry(text)) {
            ReceiveFailed(text);
        }
        return;
    }

    // Taken out of the request before the handler runs: a reset code the handler raises drops
    // the request's callback, and a request sent from inside it (after a reset cleared the
    // in-flight flag) takes the current request's place; neither may vanish from under the
    // handler. Moved, not copied: nothing reads them from the current request after this.
    const ParamHandler handler = std::move(currentRequest.handler);
    const ParamCallBack callBack = std::exchange(currentRequest.callBack, {});
    const std::string sent = std::move(currentRequest.data);
    bool read = true;
    std::string failure;
    try {
        read = !handler || handler(sent, answer, callBack);
    } catch (const std::exception& exception) {
        read = false;
        failure = exception.what();
    } catch (...) {
        read = false;
        failure = "unknown exception";
    }
    isWaitReceive = false;
    if (!read) {
        ReceiveFailed(FailureText(
            request, stateName,
            {"error[" + (failure.empty() ? "unreadable answer" : failure) + "]"}));
    }
    if (!sendQ.empty()) {
        SendRequest(false);
    }
}

bool NetworkManager::OfferRetry(const std::string& errorText) {
    const std::string& path = currentRequest.protocolName;
    if (currentRequest.method != Method::Get ||
        !(path.starts_with("/v1/chapter?") || path.starts_with("/v1/chapter/list?"))) {
        return false;
    }
    // The sign-in's own notice starts the sign-in again, which asks for the chapters again: a
    // question of its own there would only stand in that notice's way.
    const SceneBase* scene = GameManager::Instance().GetCurScene();
    if (scene != nullptr && scene->GetCurSceneType() == eSceneType::Login) {
        return false;
    }
    const std::string text = WithoutSecrets(errorText);
    engine::Log::Error(kTag, text);
    // The flag stays set while the player decides: nothing else may go out before the request
    // asked again.
    isWaitReceive = true;
    auto again = std::make_shared<SendData>(std::move(currentRequest));
    auto retried = std::make_shared<bool>(false);
    // The select popup runs its close action after a confirm too: the reset only when the player
    // did not ask again.
    UIPopup* popup = UIManager::Instance().SetCommonSelectPopup(
        TableText::GetString("common_noti"), TableText::GetString("txt_chapter_retry"),
        [again, retried] {
            *retried = true;
            NetworkManager& network = Instance();
            network.sendQ.push_front(std::move(*again));
            network.isWaitReceive = false;
            network.SendRequest(false);
        },
        [retried, text] {
            if (!*retried) {
                Instance().CommonErrorPopup(kClientErrorCode, text);
            }
        });
    if (popup == nullptr) {
        currentRequest = std::move(*again);
        return false;
    }
    return true;
}

namespace {

engine::Routine CoRefused(NetworkManager::ParamHandler handler, NetworkManager::ParamCallBack callBack,
                          std::string answer, std::function<void()> unread) {
    // A refusal is heard as an answer is, never inside the call that asked: callers set up
    // their waiting state after the request returns.
    co_await engine::NextFrame{};
    bool read = true;
    try {
        read = !handler || handler(std::string(), answer, callBack);
    } catch (const std::exception& exception) {
        engine::Log::Error(kTag, exception.what());
        read = false;
    }
    if (!read) {
        unread();
    }
}

}  // namespace

void NetworkManager::RefuseUnsent(std::string_view request, int code, ParamHandler handler,
                                  ParamCallBack callBack) {
    engine::Log::Error(kTag, std::string(request) + ": refused before sending, as code " +
                                 std::to_string(code));
    boost::json::object envelope;
    envelope["code"] = code;
    envelope["msg"] = "";
    StartRoutine(CoRefused(std::move(handler), std::move(callBack), boost::json::serialize(envelope),
                           [this, what = std::string(request)] {
                               ReceiveFailed(what + "\nerror[unreadable refusal]");
                           }));
}

void NetworkManager::ReceiveFailed(const std::string& errorText) {
    const std::string text = WithoutSecrets(errorText);
    engine::Log::Error(kTag, text);
    CommonErrorPopup(kClientErrorCode, text);
}

// ---------------------------------------------------------------------------------------------
// Helpers

std::string NetworkManager::QueryOf(const boost::json::object& params) {
    std::string query = "?";
    for (const boost::json::key_value_pair& entry : params) {
        AppendQueryField(query, entry.key(), entry.value());
    }
    return query;
}

void NetworkManager::AppendQueryField(std::string& query, std::string_view key,
                                      std::string_view text) {
    if (query.size() > 1) {
        query += '&';
    }
    engine::AppendUrlEncoded(query, key, {.keepCommas = true});
    query += '=';
    engine::AppendUrlEncoded(query, text, {.keepCommas = true});
}

void NetworkManager::AppendQueryField(std::string& query, std::string_view key,
                                      const boost::json::value& value) {
    // A text is encoded where it stands; only numbers and flags are written out first.
    if (const boost::json::string* text = value.if_string()) {
        AppendQueryField(query, key, std::string_view(text->data(), text->size()));
    } else {
        const std::string written = JsonScalarText(value).value_or("");
        AppendQueryField(query, key, std::string_view(written));
    }
}

std::string NetworkManager::WithoutSecrets(const std::string& text) {
    std::string out = text;
    BlankQuerySessions(out);
    BlankJsonTextValues(out, "session");
    BlankJsonTextValues(out, "reg_id");
    // Restore codes travel as text "code" values; the envelope's own code is a number.
    BlankJsonTextValues(out, "code");
    return engine::Log::Redact(out);
}

void NetworkManager::DebugString(const std::string& text) {
    // Debug lines are dropped while the log is off; the blanking pass is not worth running then.
    if (!engine::Log::Enabled()) {
        return;
    }
    const std::string safe = WithoutSecrets(text);
    std::string_view rest = safe;
    while (rest.size() > kLogPiece) {
        engine::Log::Debug(kTag, rest.substr(0, kLogPiece));
        rest.remove_prefix(kLogPiece);
    }
    engine::Log::Debug(kTag, rest);
}

void NetworkManager::SetNetworkBlock(bool enable) {
    engine::GameObject* block = networkBlock.Get();
    if (block == nullptr) {
        return;
    }
    auto* touchBlock = block->GetComponent<UINetworkTouchBlock>();
    if (enable) {
        block->SetActive(true);
        if (touchBlock != nullptr) {
            touchBlock->TouchBlockOn();
        }
    } else {
        if (touchBlock != nullptr) {
            touchBlock->TouchBlockOff();
        }
        block->SetActive(false);
    }
}
