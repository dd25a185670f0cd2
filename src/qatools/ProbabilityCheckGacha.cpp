// The draw probability check and the draw load loop.

#ifdef RUNWAY_QA_TOOLS

#include <fstream>
#include <sstream>
#include <unordered_map>

#include "engine/log.h"
#include "qatools/ProbabilityCheck.h"

namespace json = boost::json;
using engine::Log;
using qatools::QaAnswer;
using qatools::QaCall;

namespace {
constexpr const char* kTag = "QA";

std::optional<int64_t> Whole(const json::value* v) {
    if (v == nullptr) {
        return std::nullopt;
    }
    if (v->is_int64()) {
        return v->get_int64();
    }
    if (v->is_string()) {
        const std::string text(v->get_string());
        size_t used = 0;
        try {
            const long long n = std::stoll(text, &used);
            return used == text.size() ? std::optional<int64_t>(n) : std::nullopt;
        } catch (...) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// Appends the picks of one result object; false when any of it cannot be read.
bool ReadPicks(const json::value& result, std::vector<int32_t>& out) {
    const json::object* o = result.if_object();
    const json::value* picks = o ? o->if_contains("pick_up_result") : nullptr;
    if (picks == nullptr || !picks->is_array()) {
        return false;
    }
    for (const json::value& item : picks->get_array()) {
        const json::object* pick = item.if_object();
        if (pick == nullptr) {
            return false;
        }
        const auto wear = Whole(pick->if_contains("wear_id"));
        const auto cnt = Whole(pick->if_contains("cnt"));
        if (!wear || !cnt || *cnt < 0 || *cnt > 1000) {
            return false;
        }
        out.insert(out.end(), static_cast<size_t>(*cnt), static_cast<int32_t>(*wear));
    }
    return true;
}

bool DrawRead(const QaAnswer& answer) {
    const json::value* msg = answer.Msg();
    return answer.Succeeded() && msg != nullptr && qatools::ReadDrawOutcome(*msg).has_value();
}

}  // namespace

namespace qatools {

std::optional<std::vector<int32_t>> ReadDrawOutcome(const json::value& msg) {
    const json::object* m = msg.if_object();
    if (m == nullptr || !m->contains("collect_data")) {
        return std::nullopt;
    }
    std::vector<int32_t> out;
    if (!ReadPicks(m->at("collect_data"), out)) {
        return std::nullopt;
    }
    // "-1" stands for no further result.
    if (const json::value* extra = m->if_contains("addtional_result"); extra && extra->is_object()) {
        if (!ReadPicks(*extra, out)) {
            return std::nullopt;
        }
    }
    return out;
}

std::string DrawTally(const std::vector<std::vector<int32_t>>& results) {
    std::vector<std::pair<int32_t, int64_t>> counts;
    std::unordered_map<int32_t, size_t> at;
    int64_t total = 0;
    for (const auto& list : results) {
        for (int32_t wear : list) {
            auto [it, fresh] = at.emplace(wear, counts.size());
            if (fresh) {
                counts.emplace_back(wear, 0);
            }
            ++counts[it->second].second;
            ++total;
        }
    }
    std::ostringstream out;
    for (const auto& [wear, count] : counts) {
        const double share = total > 0 ? static_cast<double>(count) / static_cast<double>(total) : 0;
        out << wear << '\t' << count << '\t' << share << '\n';
    }
    return out.str();
}

}  // namespace qatools

void ProbabilityCheck::StartGacha() {
    if (productIndex >= static_cast<int32_t>(productList.size())) {
        Log::Error(kTag, "every product of the list was checked already");
        gachaDone = true;
        return;
    }
    gachaDone = false;
    // The failures count over the whole list: a refused product stays failed when the next
    // one's draws go well.
    ResetRunCounters();
    PrepareProduct();
    RequestGachaStart();
}

void ProbabilityCheck::PrepareProduct() {
    gachaResult.clear();
    sessionCnt = 0;
    compCnt = 0;
    currRequestCnt = 0;
    productID = productList[static_cast<size_t>(productIndex)];
    coroutineLoopCnt = std::max(coroutineLoopCnt, 1);
    totalCallCnt = totalLoop * coroutineLoopCnt;
    currCallCnt = 0;
}

void ProbabilityCheck::RequestGachaStart() {
    // The session barrier counts this product's workers alone.
    finishedWorkers = 0;
    waitArr.assign(static_cast<size_t>(totalLoop), false);
    waitCnt = 0;
    activeSlots = totalLoop;
    for (int32_t i = 0; i < totalLoop; ++i) {
        StartRoutine(GachaPost(apiUri + "/v1/lucky_shop", "", coroutineLoopCnt, i));
    }
}

engine::Routine ProbabilityCheck::GachaPost(std::string, std::string, int32_t cnt, int32_t idx) {
    co_await GachaWorker("0000000000000", cnt, idx, false);
}

engine::Routine ProbabilityCheck::GachaCall(std::string, std::string, int32_t cnt, int32_t idx) {
    co_await GachaWorker(settings.numberedAccountPrefix + qatools::Numbered("", idx + 20392, 5),
                         cnt, idx, true);
}

engine::Routine ProbabilityCheck::DrawOnce(const std::string& session, QaAnswer& answer) {
    QaCall call{.base = apiUri,
                .path = "/v1/lucky_shop",
                .body = json::object{{"session", session}, {"product_id", productID}}};
    co_await qatools::Send(call, answer,
                           {.policy = requestPolicy, .book = &latency, .accept = DrawRead});
    currRequestCnt += answer.attempts;
    Log::Warning(kTag, "CurrRequset : " + std::to_string(currRequestCnt));
}

void ProbabilityCheck::LeavePass() {
    --activeSlots;
    if (activeSlots > 0 && waitCnt >= activeSlots) {
        waitCnt = 0;
        std::fill(waitArr.begin(), waitArr.end(), false);
    }
}

engine::Routine ProbabilityCheck::GachaWorker(std::string userId, int32_t cnt, int32_t idx,
                                              bool numbered) {
    std::vector<int32_t> outcome;
    Session session;
    co_await OpenSession(apiUri, userId, numbered ? idx + 20392 : idx, session);
    if (numbered) {
        co_await engine::WaitForSecondsRealtime{1.0f};
    }
    ++finishedWorkers;
    co_await engine::WaitUntil{[this] { return finishedWorkers >= totalLoop; }};
    co_await engine::WaitForSecondsRealtime{static_cast<float>(idx) * 0.01f};
    bool drawing = session.ok;
    for (int32_t k = 0; drawing && k < cnt; ++k) {
        co_await engine::WaitUntil{[this, idx] { return !waitArr[static_cast<size_t>(idx)]; }};
        QaAnswer answer;
        co_await DrawOnce(session.token, answer);
        if (!DrawRead(answer)) {
            ++requestErrorCnt;
            Log::Error(kTag, "draw abandoned for slot " + std::to_string(idx) + ": status " +
                                 std::to_string(answer.status) + " code " +
                                 std::to_string(answer.Code()) + " " + answer.errorText);
            drawing = false;
            break;
        }
        // Only a wholly read answer reaches the outcome list.
        const std::vector<int32_t> picks = *qatools::ReadDrawOutcome(*answer.Msg());
        outcome.insert(outcome.end(), picks.begin(), picks.end());
        waitArr[static_cast<size_t>(idx)] = true;
        LoopComplete();
        ++currCallCnt;
        Log::Warning(kTag, "Complete Count : " + std::to_string(currCallCnt) + " / " +
                               std::to_string(totalCallCnt));
        co_await engine::WaitForSecondsRealtime{0.2f};
    }
    // A slot that is done, or gave up, no longer holds the pass of the slots still drawing.
    LeavePass();
    gachaResult.push_back(std::move(outcome));
    GachaCoroutineComplete();
}

void ProbabilityCheck::LoopComplete() {
    ++waitCnt;
    if (waitCnt >= activeSlots) {
        waitCnt = 0;
        std::fill(waitArr.begin(), waitArr.end(), false);
    }
}

void ProbabilityCheck::GachaCoroutineComplete() {
    ++compCnt;
    if (compCnt >= totalLoop) {
        GachaDataCalc();
    }
}

void ProbabilityCheck::GachaDataCalc() {
    const auto path = ResultPath("ProbResult" + std::to_string(productID) + ".txt");
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << qatools::DrawTally(gachaResult);
    out.close();
    if (!out) {
        ++fileErrorCnt;
        Log::Error(kTag, "cannot write " + path.string());
        gachaDone = true;
        return;
    }
    Log::Warning(kTag, "product " + std::to_string(productID) + " written to " + path.string());
    ++productIndex;
    if (productIndex < static_cast<int32_t>(productList.size())) {
        PrepareProduct();
        RequestGachaStart();
        return;
    }
    gachaDone = true;
}

// ---- the draw load loop ----

engine::Routine ProbabilityCheck::SetSession(int32_t idx) {
    Session session;
    co_await OpenSession(apiUri, "0000000000000", idx, session);
    if (session.ok) {
        sessionList.push_back(session.token);
    }
}

engine::Routine ProbabilityCheck::ServerSlayer() {
    waitArr.assign(static_cast<size_t>(totalLoop), false);
    waitCnt = 0;
    ResetRunCounters();
    sessionList.clear();
    stopLoops = false;
    loadGate.SetLimit(maxInFlight);
    for (int32_t i = 0; i < totalLoop; ++i) {
        Log::Warning(kTag, "StartSession" + std::to_string(i));
        co_await SetSession(i);
    }
    if (sessionList.empty()) {
        Log::Error(kTag, "draw load loop: no session");
        co_return;
    }
    while (!stopLoops) {
        for (size_t i = 0; i < sessionList.size(); ++i) {
            // Started only while there is room, so a slow server is not buried under workers.
            if (slayerWorkers < maxInFlight) {
                StartRoutine(GachaPostWhitSession(apiUri + "/v1/lucky_shop", "", 1,
                                                  static_cast<int32_t>(i), sessionList[i]));
            }
        }
        co_await engine::WaitForSecondsRealtime{1.0f};
    }
}

engine::Routine ProbabilityCheck::GachaPostWhitSession(std::string, std::string, int32_t cnt,
                                                       int32_t, std::string session) {
    ++slayerWorkers;
    for (int32_t k = 0; k < cnt && !stopLoops; ++k) {
        QaCall call{.base = apiUri,
                    .path = "/v1/lucky_shop",
                    .body = json::object{{"session", session}, {"product_id", productID}}};
        QaAnswer answer;
        co_await qatools::Send(
            call, answer,
            {.policy = requestPolicy, .gate = &loadGate, .book = &latency, .accept = DrawRead});
        currRequestCnt += answer.attempts;
        Log::Warning(kTag, "WaitTime : " + std::to_string(static_cast<int64_t>(answer.milliseconds)));
        if (!DrawRead(answer)) {
            ++requestErrorCnt;
            break;
        }
        ++currCallCnt;
    }
    --slayerWorkers;
}

#endif
