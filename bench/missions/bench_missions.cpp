// The missions' two speed goals, each to stay within 1 ms in a Release build:
// - the mission hub reading one answer that carries 500 achievements and 100 periodic missions
//   (every one of them held and turning done, so each raises its notice, with the banner's
//   template present);
// - one completion banner built for an achievement over an achievement table of 2,000 rows (its
//   next-step scan and its group's completion percent walk the whole table).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <boost/json.hpp>

#include "bench_content.h"
#include "alloc_count.h"
#include "goal.h"
#include "app/GameStartup.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/templates.h"
#include "ui/AchievementEventManager.h"
#include "player/state/missions/MissionData.h"
#include "missions/UIPopupMissionNotice.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "ui/UIManager.h"
#include "ui/UIRootLayers.h"

namespace {

namespace json = boost::json;

constexpr int kAchievements = 500;
constexpr int kPeriodic = 100;
constexpr int kTableRows = 2000;

struct MissionWorld {
    MissionWorld() : engine(std::make_unique<engine::ManualClock>()) {
        // Each notice writes its debug line: the hub's own work is measured, not the terminal.
        engine::Log::SetEnabled(false);
        bench::RegisterGameContent();
        UIRootLayers::Create();
        DataManager::Instance().Init();
        bench::LoadSampleTables(engine);
        TableManager& tables = TableManager::Instance();
        TableManager::RewardData reward;
        reward.id = 1;
        reward.coin = 100;
        tables.rewardDataDic[1] = reward;
        for (int id = 1; id <= kTableRows; ++id) {
            TableManager::AchievementTableData row;
            row.id = id;
            row.group_id = 1 + id % 6;
            row.category = id % 40;
            row.sub_category = id % 7;
            row.step = id / 280 + 1;
            row.required_cnt = 10;
            row.reward_id = 1;
            tables.achievementDataDic[id] = row;
        }
        for (int id = 1; id <= kPeriodic; ++id) {
            TableManager::DailyMissionData row;
            row.id = id;
            row.group = 1 + id % 3;
            row.clear_cnt = 5;
            row.reward_id = 1;
            tables.dailyMissionDic[id] = row;
        }
        json::array achievements;
        for (int id = 1; id <= kAchievements; ++id) {
            achievements.push_back(json::object{
                {"achievement_id", id}, {"category", id % 40}, {"sub_category", id % 7},
                {"step", id / 280 + 1}, {"achieved_yn", "Y"}, {"achieved_reward_yn", "Y"},
                {"accumulated_cnt", 10}, {"current_cnt", 10}, {"id", id}});
        }
        json::array periodic;
        for (int id = 1; id <= kPeriodic; ++id) {
            periodic.push_back(json::object{{"mission_id", id}, {"current_cnt", 5},
                                            {"cleared_yn", "Y"}, {"reward_yn", "Y"}});
        }
        answer = json::serialize(json::object{
            {"code", 0},
            {"msg", json::object{{"mission_data",
                                  json::object{{"achv_data", std::move(achievements)},
                                               {"daily_mission", std::move(periodic)},
                                               {"goal_reward", json::array()}}}}}});
    }

    // Every record held as not yet done, so the answer turns each of them done.
    void Reset() {
        DataManager& data = DataManager::Instance();
        data.achievementServerDataDic.clear();
        for (int id = 1; id <= kAchievements; ++id) {
            AchievementServerData held;
            held.achievement_id = id;
            held.achieved_yn = "N";
            data.achievementServerDataDic[id] = held;
        }
        data.serverDailyMissionData.missionDic.clear();
        for (int id = 1; id <= kPeriodic; ++id) {
            data.serverDailyMissionData.missionDic[id] = ServerDailyMissionData{0, id, "N", "N"};
        }
        AchievementEventManager::Instance().notifyQue.clear();
    }

    engine::Engine engine;
    bench::SettingsSavedAtEnd settingsSaved;
    std::string answer;
};

void BM_MissionUpdate(benchmark::State& state) {
    MissionWorld world;
    size_t notices = 0;
    long long allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        world.Reset();
        state.ResumeTiming();
        const long long before = benchalloc::Count();
        AchievementEventManager::Instance().MissionUpdate(world.answer);
        allocations = benchalloc::Count() - before;
        notices = AchievementEventManager::Instance().notifyQue.size();
    }
    state.counters["notices"] = static_cast<double>(notices + 1);  // one is on the banner
    state.counters["allocs"] = static_cast<double>(allocations);
}
BENCHMARK(BM_MissionUpdate)->Unit(benchmark::kMillisecond);
RUNWAY_GOAL("BM_MissionUpdate", "ms", AtMost, 0.5);

void BM_BannerOverTable(benchmark::State& state) {
    MissionWorld world;
    world.Reset();
    // The banner is up already, with a notice of the table's first achievement: each notice then
    // goes through the queue onto the same banner.
    MissionData first;
    first.missionType = MissionData::eMissionType::AchievementMission;
    first.groupId = TableManager::Instance().achievementDataDic.at(1).group_id;
    first.rewardID = TableManager::Instance().achievementDataDic.at(1).reward_id;
    first.currMissionCntStr = "(10/10)";
    first.missionRewardParam = Utils::ToParameter(1);
    AchievementEventManager::Instance().AddNotiData(first);
    engine::GameObject* layer = engine::GameObject::Find(UIManager::kMissionNotiLayer);
    auto* banner = layer != nullptr ? layer->GetComponentInChildren<UIPopupMissionNotice>() : nullptr;
    if (banner == nullptr) {
        state.SkipWithError("no banner");
        return;
    }
    const std::string one = json::serialize(json::object{
        {"code", 0},
        {"msg", json::object{{"mission_data",
                              json::object{{"achv_data",
                                            json::array{json::object{{"achievement_id", 1},
                                                                     {"category", 1},
                                                                     {"sub_category", 1},
                                                                     {"step", 1},
                                                                     {"achieved_yn", "Y"},
                                                                     {"achieved_reward_yn", "Y"},
                                                                     {"accumulated_cnt", 10}}}},
                                           {"daily_mission", json::array()},
                                           {"goal_reward", json::array()}}}}}});
    auto& held = DataManager::Instance().achievementServerDataDic;
    for (auto _ : state) {
        held[1].achieved_yn = "N";
        // The notice: its texts and the next step, found over the whole table; then the banner:
        // its layout, the group's completion over the table, its reward picture.
        AchievementEventManager::Instance().MissionUpdate(one);
        banner->ClosePopup();
    }
    state.counters["rows"] = static_cast<double>(TableManager::Instance().achievementDataDic.size());
}
BENCHMARK(BM_BannerOverTable)->Unit(benchmark::kMillisecond);
RUNWAY_GOAL("BM_BannerOverTable", "ms", AtMost, 1);

}  // namespace
