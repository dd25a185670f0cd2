// The two checks the game manager runs beside the request queue: the server status on resume and
// the maintenance poll of the lobby.

#include <boost/json/parse.hpp>
#include <charconv>

#include "core/GameManager.h"
#include "core/ServerLink.h"
#include "core/TextFormat.h"
#include "core/TimeManager.h"
#include "core/TolerantConverters.h"
#include "core/TutorialGate.h"
#include "core/Utils.h"
#include "engine/ascii.h"
#include "engine/log.h"

namespace {

constexpr const char* kTag = "GameManager";
constexpr const char* kJsonContentType = "application/json; charset=UTF-8";

// Builds the GET both checks use but does not send it, so a caller can still add headers first, as
// SendMaintenanceNotice does. An empty body leaves the request without one.
std::shared_ptr<engine::WebRequest> MakeCheck(const std::string& path, const std::string& body) {
    std::shared_ptr<engine::WebRequest> request =
        engine::WebRequest::Get(ServerLink::Get().ApiUriV1() + path);
    request->SetHeader("Content-Type", kJsonContentType);
    request->SetConnectTimeout(GameManager::kServerCheckTimeoutSeconds);
    request->SetTimeout(GameManager::kServerCheckTimeoutSeconds);
    request->SetKeepAlive(false);
    if (!body.empty()) {
        request->SetBody(body);
    }
    return request;
}

// Finished with an answer: the engine reports every other end as a state of its own.
bool Answered(const engine::WebRequest& request) {
    return request.GetState() == engine::WebRequest::State::Finished;
}

// True for 200 to 299. Asked after Answered, since a finished request can still carry an error
// status such as 404.
bool HttpSuccess(const engine::WebRequest& request) {
    return request.Status() >= 200 && request.Status() < 300;
}

// The reply's "msg" object, after its code was checked; the failure text for `prefix` otherwise.
struct Reply {
    // Owns the tree that msg points into, so msg is valid only as long as this value lives. Moving
    // a Reply keeps msg valid because the object's elements stay where they are on the heap; a
    // copy's msg would still point into the source's tree.
    boost::json::value root;
    const boost::json::object* msg = nullptr;
};

// Checks the envelope in order: readable JSON object, code 0, then a msg object holding key. Each
// failure logs one line and gives nullopt, so a caller that gets a Reply may read msg->at(key)
// without the key being absent.
std::optional<Reply> ReadReply(const std::string& text, const char* prefix, const char* key) {
    const auto fail = [prefix](const std::string& why) {
        engine::Log::Error(kTag, TextFormat::Format(std::string(prefix) + " : error : {0}", {why}));
        return std::nullopt;
    };
    boost::system::error_code error;
    Reply reply;
    reply.root = boost::json::parse(text, error);
    // Unreadable text, a root that is no object and a missing code all end as a null code, and so
    // share the "no code" failure.
    const boost::json::object* object = error ? nullptr : reply.root.if_object();
    const boost::json::value* code = object != nullptr ? object->if_contains("code") : nullptr;
    if (code == nullptr) {
        return fail("no code");
    }
    // A code that is no integer ends the check as unreadable.
    const std::string codeText = JsonScalarText(*code).value_or("");
    int number = 0;
    const auto [end, parseError] =
        std::from_chars(codeText.data(), codeText.data() + codeText.size(), number);
    // The whole text must be the number: "0" passes, while "12x" stops at the x and fails although
    // 12 was read.
    if (parseError != std::errc() || end != codeText.data() + codeText.size() || codeText.empty()) {
        return fail(codeText);
    }
    if (number != 0) {
        return fail(std::to_string(number));
    }
    const boost::json::value* msg = object->if_contains("msg");
    const boost::json::object* msgObject = msg != nullptr ? msg->if_object() : nullptr;
    if (msgObject == nullptr || !msgObject->contains(key)) {
        return fail("no msg");
    }
    reply.msg = msgObject;
    return reply;
}

}  // namespace

// An unreadable set_time gives the smallest date, which can never lie ahead of the server time, so
// CoSendMaintenanceNotice drops such a plan.
DateTime GameManager::MaintenancePlanData::GetTime() const {
    if (const std::optional<DateTime> time = DateTime::TryParse(set_time)) {
        return *time;
    }
    engine::Log::Error(kTag, "can not parse time");
    return DateTime::MinValue();
}

// ---------------------------------------------------------------------------------------------
// Status check

void GameManager::DoSendServerStatus() {
    if (serverStatusRoutine.IsRunning()) {
        return;
    }
    serverStatusRoutine = StartRoutine(CoSendServerStatus());
}

std::shared_ptr<engine::WebRequest> GameManager::SendServerStatus() {
    std::shared_ptr<engine::WebRequest> request = MakeCheck("/v1/status", {});
    request->Send();
    return request;
}

engine::Routine GameManager::CoSendServerStatus() {
    const std::shared_ptr<engine::WebRequest> request = SendServerStatus();
    engine::Log::Info(kTag, "======= Send ServerStatus");
    co_await engine::WaitFor(request);
    // Emptied before the first exit below, so however this check ends, the next resume can start
    // another.
    serverStatusRoutine = {};
    engine::Log::Info(kTag,
                      TextFormat::Format("======= Recv ServerStatus state : {0}",
                                         {engine::WebRequest::StateName(request->GetState())}));
    if (!Answered(*request)) {
        co_return;
    }
    engine::Log::Info(kTag, TextFormat::Format("ServerStatus : {0}", {request->Body()}));
    if (!HttpSuccess(*request)) {
        engine::Log::Error(kTag, "ServerStatus : error");
        co_return;
    }
    const std::optional<Reply> reply = ReadReply(request->Body(), "ServerStatus", "server_status");
    if (!reply) {
        co_return;
    }
    const boost::json::value& status = reply->msg->at("server_status");
    const boost::json::value* version =
        status.is_object() ? status.as_object().if_contains("and_check_version") : nullptr;
    const int checkVersion =
        Utils::IntConvert(version != nullptr ? JsonScalarText(*version) : std::nullopt);
    // Any difference counts, not only a rise: with 7 stored, an answer of 7 ends here, while 6 and
    // 8 both go on.
    if (checkVersion == aosCheckVersion) {
        co_return;
    }
    TutorialGate::Get().StopPlaying();
    MaintenanceCompleted().Emit();
}

// ---------------------------------------------------------------------------------------------
// Maintenance poll

engine::Signal<>& GameManager::MaintenanceCompleted() {
    // Built on the first call, so a listener can connect before the manager exists.
    static engine::Signal<> signal{"maintenanceCompleted"};
    return signal;
}

engine::Signal<const DateTime&, const std::string&>& GameManager::MaintenancePlanned() {
    static engine::Signal<const DateTime&, const std::string&> signal{"maintenancePlanned"};
    return signal;
}

void GameManager::StartUpdateSendMaintenance() {
    if (maintenanceRoutine.IsRunning()) {
        StopRoutine(maintenanceRoutine);
    }
    maintenanceRoutine = StartRoutine(UpdateSendMaintenance());
}

// Each check reports through maintenancePlanData, not a return value. No session, a failed request
// and a plan that was turned down all leave it empty, and the loop then waits and asks again.
engine::Routine GameManager::UpdateSendMaintenance() {
    for (;;) {
        co_await CoSendMaintenanceNotice();
        if (maintenancePlanData) {
            // Emptied before the announcement, so a listener that resets the game or restarts the
            // poll does not try to stop the routine that is calling it.
            maintenanceRoutine = {};
            MaintenancePlanned().Emit(maintenancePlanData->GetTime(),
                                      maintenancePlanData->maintain_type);
            co_return;
        }
        co_await engine::WaitForSecondsRealtime{kMaintenancePollSeconds};
    }
}

std::shared_ptr<engine::WebRequest> GameManager::SendMaintenanceNotice() {
    if (session.empty()) {
        return nullptr;
    }
    boost::json::object body;
    body["session"] = session;
    std::shared_ptr<engine::WebRequest> request =
        MakeCheck("/v1/maintenance_status", boost::json::serialize(body));
    // A cached plan could hide a new one: this answer is never taken from a cache.
    request->SetHeader("Cache-Control", "no-cache");
    request->Send();
    return request;
}

engine::Routine GameManager::CoSendMaintenanceNotice() {
    // Dropped before anything can fail, so the poll cannot take a plan from an earlier check for a
    // new one.
    maintenancePlanData.reset();
    const std::shared_ptr<engine::WebRequest> request = SendMaintenanceNotice();
    if (!request) {
        co_return;
    }
    engine::Log::Info(kTag, "======= Send maintenance");
    co_await engine::WaitFor(request);
    engine::Log::Info(kTag,
                      TextFormat::Format("======= Recv maintenance state : {0}",
                                         {engine::WebRequest::StateName(request->GetState())}));
    if (!Answered(*request)) {
        co_return;
    }
    engine::Log::Info(kTag, TextFormat::Format("maintenance : {0}", {request->Body()}));
    if (!HttpSuccess(*request)) {
        engine::Log::Error(kTag, "maintenance : error");
        co_return;
    }
    const std::optional<Reply> reply = ReadReply(request->Body(), "maintenance", "plan_data");
    if (!reply) {
        co_return;
    }
    // Filled locally and moved to the member only after both filters below, since the poll treats
    // any plan in the member as found.
    MaintenancePlanData plan;
    ReadGameRecord(reply->msg->at("plan_data"), plan);
    // Lowered only for the comparison: a kind sent as "R" passes, and is kept and announced as
    // "R".
    const std::string type = engine::Ascii::Lower(plan.maintain_type);
    if (type != "r" && type != "e") {
        co_return;
    }
    // The start must lie strictly ahead by the server's clock: for a start at 10:00, a check at
    // 09:59 keeps the plan and one at exactly 10:00 drops it.
    if (!(TimeManager::Instance().presentServerTime() < plan.GetTime())) {
        co_return;
    }
    engine::Log::Info(kTag, TextFormat::Format("Set maintenance plan data : {0} : {1}",
                                               {plan.maintain_type, plan.set_time}));
    // Comes after the log line, which still reads the plan's strings; the move may leave them
    // empty.
    maintenancePlanData = std::move(plan);
}
