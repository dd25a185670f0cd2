// The login load loop and the one-off user-data fetch.

#ifdef RUNWAY_QA_TOOLS

#include "engine/log.h"
#include "qatools/ProbabilityCheck.h"

namespace json = boost::json;
using engine::Log;
using qatools::QaAnswer;
using qatools::QaCall;

namespace {
constexpr const char* kTag = "QA";

std::string Joined(const std::vector<std::string>& names, size_t count) {
    std::string out;
    for (size_t i = 0; i < count && i < names.size(); ++i) {
        out += (i == 0 ? "" : ",") + names[i];
    }
    return out;
}

// A run's errors are read against what the server did (a chaos run's log names each failure it
// made), so each answer given up on says which request it was and how its last try ended.
void LogGivenUp(std::string_view what, const QaAnswer& answer) {
    std::string line = std::string(what) + " given up after " + std::to_string(answer.attempts) +
                       (answer.attempts == 1 ? " try" : " tries") + "; the last, in " +
                       std::to_string(static_cast<int64_t>(answer.milliseconds)) + " ms: ";
    if (answer.state != engine::WebRequest::State::Finished) {
        line += "no answer (" + answer.errorText + ")";
    } else {
        line += "status " + std::to_string(answer.status) + " code " +
                std::to_string(answer.Code());
    }
    Log::Error(kTag, line);
}
}  // namespace

const std::vector<std::string>& ProbabilityCheck::UserTableNames() {
    static const std::vector<std::string> names{
        "user_set", "user_stage_contents_limit", "user_vip_level", "user_set_table",
        "user_temple_girl", "user_temple_tower", "user_fashion_week", "user_achievement",
        "user_daily_mission", "user_lucky_color", "user_daily_mission_goal_reward",
        "purchase_count", "unavailable_duration_product", "user_workshop", "user_season_pass",
        "user_package_status", "user_sapphire_reward_collected", "user_bingo_history",
        "user_club_member", "user_club_leaver", "user_event_craft_reward_history",
        "user_advertisement_watch", "user_event_goods", "user_dispatch_slot",
        "user_dispatch_vehicle", "user_dispatch_teammate"};
    return names;
}

void ProbabilityCheck::LoginAndFriend(int32_t ww) {
    if (!settings.globalTest.uri.empty()) {
        qaApiUri = settings.globalTest.uri;
    }
    userIdList = settings.loginAccounts;
    ResetRunCounters();
    stopLoops = false;
    // A load of fewer accounts than asked for would be reported as the load asked for.
    if (ww > static_cast<int32_t>(userIdList.size())) {
        runRefused = true;
        Log::Error(kTag, "login loop of " + std::to_string(ww) + " refused: only " +
                             std::to_string(userIdList.size()) + " login accounts configured");
        return;
    }
    for (int32_t i = 0; i < ww; ++i) {
        StartRoutine(LoginAndFriend(userIdList[static_cast<size_t>(i)], i));
    }
}

engine::Routine ProbabilityCheck::LoginAndFriend(std::string userId, int32_t index) {
    while (!stopLoops) {
        while (connectCnt >= maxConnect) {
            co_await engine::WaitForSecondsRealtime{2.0f};
        }
        ++connectCnt;
        Session session;
        co_await OpenSession(qaApiUri, userId, index, session);
        if (!session.ok) {
            --connectCnt;
            ++requestErrorCnt;
            Log::Error(kTag, "login loop " + std::to_string(index) + " stopped: no session");
            co_return;
        }
        userId = session.userId.empty() ? userId : session.userId;
        // The worker's own entry, not one more entry a pass.
        if (static_cast<size_t>(index) < userIdList.size()) {
            userIdList[static_cast<size_t>(index)] = userId;
        }
        // The calls are made before each co_await: a braced list inside the awaited expression
        // is more than one compiler's coroutine lowering can keep.
        QaCall dataCall{.method = engine::WebRequest::Method::Get,
                        .base = qaApiUri,
                        .path = "/v1/data",
                        .query = {{"session", session.token},
                                  {"request_list", Joined(UserTableNames(), 26)}}};
        QaAnswer data;
        co_await qatools::Send(std::move(dataCall), data,
                               {.policy = requestPolicy, .book = &latency});
        if (!data.Succeeded()) {
            ++requestErrorCnt;
            LogGivenUp("GET /v1/data", data);
        }
        Log::Warning(kTag, data.Succeeded() ? "Data Done" : "Data failed");
        QaCall diaryCall{.method = engine::WebRequest::Method::Get,
                         .base = qaApiUri,
                         .path = "/v1/diary",
                         .query = {{"session", session.token},
                                   {"target_user_id", userId},
                                   {"get_type", "X"},
                                   {"d_type", "1"},
                                   {"at", "0"},
                                   {"init_yn", "N"}}};
        QaAnswer diary;
        co_await qatools::Send(std::move(diaryCall), diary,
                               {.policy = requestPolicy, .book = &latency});
        if (!diary.Succeeded()) {
            ++requestErrorCnt;
            LogGivenUp("GET /v1/diary", diary);
        }
        Log::Warning(kTag, diary.Succeeded() ? "Diary Done" : "Diary failed");
        --connectCnt;
        ++loginPassCnt;
    }
}

void ProbabilityCheck::StartDataGet() {
    ResetRunCounters();
    for (int32_t i = 0; i < totalLoop; ++i) {
        StartRoutine(DataGet(i));
    }
}

engine::Routine ProbabilityCheck::DataGet(int32_t index) {
    Session session;
    co_await OpenSession(apiUri, "0000000000000", index, session);
    ++finishedWorkers;  // counts sessions made or given up, so the barrier cannot hang
    if (!session.ok) {
        co_return;
    }
    co_await engine::WaitUntil{[this] { return finishedWorkers >= totalLoop; }};
    co_await engine::NextFrame{};
    QaCall call{.method = engine::WebRequest::Method::Get,
                .base = apiUri,
                .path = "/v1/data",
                .query = {{"session", session.token},
                          {"request_list", Joined(UserTableNames(), 20)}},
                .contentType = "text/html"};
    Log::Warning(kTag, qatools::MaskToken(call.Url(), session.token));
    QaAnswer answer;
    co_await qatools::Send(call, answer, {.policy = requestPolicy, .book = &latency});
    if (!answer.Succeeded()) {
        ++requestErrorCnt;
    }
    Log::Warning(kTag, std::to_string(index) + " : Is Done : " +
                           qatools::MaskToken(answer.text, session.token));
}

#endif
