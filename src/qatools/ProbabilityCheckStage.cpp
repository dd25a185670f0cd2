// The stage reward check: one stage auto-played many times with the client's own session, every
// grant tallied against the client's caches and one summary line appended to a result file.

#ifdef RUNWAY_QA_TOOLS

#include <fstream>
#include <sstream>

#include "core/GameManager.h"
#include "engine/log.h"
#include "player/DataManager.h"
#include "qatools/ProbabilityCheck.h"
#include "tables/TableManager.h"

namespace json = boost::json;
using engine::Log;
using qatools::QaAnswer;
using qatools::QaCall;

namespace {
constexpr const char* kTag = "QA";
constexpr int32_t kCheckedStage = 21101;

std::optional<int64_t> Whole(const json::object& o, const char* key) {
    const json::value* v = o.if_contains(key);
    if (v == nullptr) {
        return std::nullopt;
    }
    if (v->is_int64()) {
        return v->get_int64();
    }
    if (v->is_uint64()) {
        return static_cast<int64_t>(v->get_uint64());
    }
    if (v->is_string()) {
        try {
            return std::stoll(std::string(v->get_string()));
        } catch (...) {
        }
    }
    return std::nullopt;
}

}  // namespace

namespace qatools {

void OrderedTally::Add(int32_t id, int32_t gain) {
    for (auto& [key, sum] : rows) {
        if (key == id) {
            sum += gain;
            return;
        }
    }
    rows.emplace_back(id, gain);
}

std::optional<StageRewards> ReadStageRewards(const json::value& msg) {
    const json::object* m = msg.if_object();
    const json::value* reward = m ? m->if_contains("reward") : nullptr;
    if (reward == nullptr || !reward->is_object()) {
        return std::nullopt;
    }
    const json::object& r = reward->get_object();
    StageRewards out;
    auto wears = [&](const char* key, std::vector<ServerWearData>& list) {
        const json::value* v = r.if_contains(key);
        if (v == nullptr) {
            return true;
        }
        if (!v->is_array()) {
            return false;
        }
        for (const json::value& item : v->get_array()) {
            const json::object* o = item.if_object();
            const auto wear = o ? Whole(*o, "wear_id") : std::nullopt;
            const auto cnt = o ? Whole(*o, "cnt") : std::nullopt;
            if (!wear || !cnt) {
                return false;
            }
            ServerWearData data;
            data.wear_id = static_cast<int>(*wear);
            data.cnt = static_cast<int>(*cnt);
            data.id = static_cast<uint64_t>(Whole(*o, "id").value_or(0));
            list.push_back(data);
        }
        return true;
    };
    if (!wears("star3_wear_reward", out.star3) || !wears("normal_wear_reward", out.normal)) {
        return std::nullopt;
    }
    if (const json::value* items = r.if_contains("item_reward")) {
        if (!items->is_array()) {
            return std::nullopt;
        }
        for (const json::value& item : items->get_array()) {
            const json::object* o = item.if_object();
            const auto id = o ? Whole(*o, "item_id") : std::nullopt;
            const auto cnt = o ? Whole(*o, "cnt") : std::nullopt;
            if (!id || !cnt) {
                return std::nullopt;
            }
            out.items.emplace_back(static_cast<int32_t>(*id), static_cast<int32_t>(*cnt));
        }
    }
    out.coin = static_cast<int32_t>(Whole(r, "coin").value_or(0));
    out.exp = static_cast<int32_t>(Whole(r, "exp").value_or(0));
    return out;
}

std::string StageRewardLine(const StageRewardTotals& t, const std::vector<std::string>& head,
                            const std::function<std::string(int32_t)>& itemName) {
    std::ostringstream line;
    for (const std::string& field : head) {
        line << field << '\t';
    }
    auto ids = [&](const OrderedTally& tally) {
        std::string a, b;
        for (const auto& [id, gain] : tally.rows) {
            a += std::to_string(id) + " ";
            b += std::to_string(gain) + " ";
        }
        line << a << '\t' << b << '\t';
    };
    ids(t.star3);
    ids(t.normal);
    std::string basicNames, basicGains, otherNames, otherGains;
    for (const auto& [id, gain] : t.items.rows) {
        const bool basic = id >= 1001 && id <= 1003;
        (basic ? basicNames : otherNames) += itemName(id) + " ";
        (basic ? basicGains : otherGains) += std::to_string(gain) + " ";
    }
    line << basicNames << '\t' << basicGains << '\t' << otherNames << '\t' << otherGains << '\t'
         << t.coin << '\t' << t.exp;
    return line.str();
}

}  // namespace qatools

void ProbabilityCheck::StartStageCheck() {
    stageCheckDone = false;
    StartRoutine(RequestStageClearStart());
}

engine::Routine ProbabilityCheck::RequestStageClearStart() {
    stageClearCount = 100;
    maxStageCoroutineCount = 10;
    currStageCoroutineCount = 0;
    if (TableManager::Instance().normalStageDataDic().empty()) {
        Log::Warning(kTag, "End");
        stageCheckDone = true;
        co_return;
    }
    ++currStageCoroutineCount;
    StartRoutine(StagePost(kCheckedStage, stageClearCount));
}

// Applies one answer's grants to the client's caches and the run's tallies.
void ProbabilityCheck::TakeStageRewards(const qatools::StageRewards& rewards,
                                        qatools::StageRewardTotals& totals) {
    DataManager& data = DataManager::Instance();
    auto wears = [&](const std::vector<ServerWearData>& list, qatools::OrderedTally& tally) {
        for (const ServerWearData& wear : list) {
            const int before = data.GetUserItemCount(eUserItemType::wear, wear.wear_id);
            tally.Add(wear.wear_id, wear.cnt - before);
            data.RefreshWearItem(wear);
        }
    };
    wears(rewards.star3, totals.star3);
    wears(rewards.normal, totals.normal);
    for (const auto& [id, cnt] : rewards.items) {
        const int gain = cnt - data.GetUserItemCount(eUserItemType::item, id);
        totals.items.Add(id, gain);
        data.ChangeNormalItemNum(id, gain);
    }
    totals.coin += rewards.coin;
    totals.exp += rewards.exp;
}

engine::Routine ProbabilityCheck::StagePost(int32_t stageID, int32_t cnt) {
    Log::Warning(kTag, std::to_string(stageID) + "Start");
    const std::string session = GameManager::Instance().GetSession();
    qatools::StageRewardTotals totals;
    int32_t k = 0;
    int32_t failures = 0;
    while (k < cnt) {
        co_await engine::WaitForSecondsRealtime{0.2f};
        QaCall call{.base = apiUri,
                    .path = "/v1/stage/auto",
                    // As text, the form the game's own auto-play request sends.
                    .body = json::object{{"session", session},
                                         {"stage_id", std::to_string(stageID)},
                                         {"play_cnt", "10"}}};
        QaAnswer answer;
        co_await qatools::Send(call, answer, {.policy = qatools::RetryPolicy::Once(), .book = &latency});
        Log::Warning(kTag, "Stage " + std::to_string(stageID) + " " + std::to_string(k) + "/" +
                               std::to_string(cnt));
        const json::value* msg = answer.Msg();
        // Read whole before anything is applied, so a refused or half-read answer adds nothing.
        const auto rewards = answer.Succeeded() && msg ? qatools::ReadStageRewards(*msg)
                                                        : std::nullopt;
        if (!rewards) {
            ++requestErrorCnt;
            if (++failures >= requestPolicy.maxAttempts) {
                Log::Error(kTag, "stage check abandoned: " + std::to_string(failures) +
                                     " failed answers in a row, last status " +
                                     std::to_string(answer.status) + " code " +
                                     std::to_string(answer.Code()));
                --currStageCoroutineCount;
                stageCheckDone = true;
                co_return;
            }
            co_await engine::WaitForSecondsRealtime{
                static_cast<float>(requestPolicy.DelayBefore(failures + 1))};
            continue;
        }
        failures = 0;
        TakeStageRewards(*rewards, totals);
        ++k;
    }
    WriteStageLine(stageID, totals);
    --currStageCoroutineCount;
    Log::Warning(kTag, std::to_string(stageID) + "Done");
    stageCheckDone = true;
}

void ProbabilityCheck::WriteStageLine(int32_t stageID, const qatools::StageRewardTotals& totals) {
    const TableManager& tables = TableManager::Instance();
    std::vector<std::string> head{"", "", ""};
    if (auto stage = tables.stageDataDic.find(stageID); stage != tables.stageDataDic.end()) {
        head[2] = std::to_string(stage->second.stage_num);
        if (auto chapter = tables.chapterDataDic.find(stage->second.chapter_id);
            chapter != tables.chapterDataDic.end()) {
            head[0] = tables.GetString("country_name_" + std::to_string(chapter->second.country_id));
            head[1] = tables.GetString(chapter->second.difficulty == 1 ? "common_girl"
                                                                        : "common_girl_2");
        }
    }
    const auto path = ResultPath("StageProbCheck.txt");
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out << qatools::StageRewardLine(totals, head, [&](int32_t id) {
        return tables.GetString("item_name_" + std::to_string(id));
    }) << '\n';
    if (!out) {
        Log::Error(kTag, "cannot write " + path.string());
    }
}

#endif
