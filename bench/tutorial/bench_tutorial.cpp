// The tutorials' two per-event costs: one firing of the in-game event bus to 100 listeners (goal
// 5 µs), and the start check a page event runs over the tutorial table, with the sample table
// repeated ten times (goal 50 µs). For the check, the forced tutorials and their copies are done,
// as after the first session, so the walk passes every tutorial and starts none; "started"
// counts the tutorials a check started, which would mean it measured a start instead.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "goal.h"
#include "engine/engine.h"
#include "engine/json_record.h"
#include "engine/log.h"
#include "player/DataManager.h"
#include "sample_tables.h"
#include "tables/TableManager.h"
#include "tutorial/IngameEvtManager.h"
#include "tutorial/TutorialManager2.h"

namespace {

constexpr int kListeners = 100;
constexpr int kTableScale = 10;
// Each copy of the table moves its tutorial ids this far along.
constexpr int kCopyStride = 100;

void BM_FireEvtToListeners(benchmark::State& state) {
    engine::Engine engine(std::make_unique<engine::ManualClock>());
    IngameEvtManager& bus = IngameEvtManager::Instance();
    long heard = 0;
    for (int i = 0; i < kListeners; ++i) {
        bus.AddListener(eEvtType::TouchObj, "bench" + std::to_string(i),
                        [&heard](const std::vector<std::string>& param) {
                            heard += static_cast<long>(param.size());
                            return false;
                        });
    }
    const std::vector<std::string> param{"3", "btnStart"};
    for (auto _ : state) {
        bus.FireEvt(eEvtType::TouchObj, param);
    }
    benchmark::DoNotOptimize(heard);
    state.counters["listeners"] = static_cast<double>(bus.listener[eEvtType::TouchObj].size());
    for (int i = 0; i < kListeners; ++i) {
        bus.RemoveListener(eEvtType::TouchObj, "bench" + std::to_string(i));
    }
}
BENCHMARK(BM_FireEvtToListeners);
RUNWAY_GOAL("BM_FireEvtToListeners", "us", AtMost, 5);

// The sample tutorial table, each copy's tutorial ids (and the ids they wait for) moved along.
tsl::ordered_map<int, std::vector<TableManager::TutorialClientData2>> ScaledTutorials(int scale) {
    const std::string text =
        benchtables::ReadFile(benchtables::SamplePath(TableManager::CLIENT_TABLE, "tutorial_new.json"));
    const boost::json::value rows = boost::json::parse(text);
    tsl::ordered_map<int, std::vector<TableManager::TutorialClientData2>> table;
    for (int copy = 0; copy < scale; ++copy) {
        for (const boost::json::value& json : rows.as_array()) {
            TableManager::TutorialClientData2 row;
            if (!engine::ReadRecord(json, row)) {
                continue;
            }
            row.tutorial_id += copy * kCopyStride;
            if (row.preceding_tutorial != 0) {
                row.preceding_tutorial += copy * kCopyStride;
            }
            table[row.tutorial_id].push_back(row);
        }
    }
    return table;
}

void BM_StartCheckOnPageEvent(benchmark::State& state) {
    engine::Engine engine(std::make_unique<engine::ManualClock>());
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    TableManager& tables = TableManager::Instance();
    tables.tutorialClientDataDic2 = ScaledTutorials(kTableScale);
    DataManager& data = DataManager::Instance();
    data.m_cMyInfo->tutorial_complete_yn = "N";
    data.m_cMyInfo->inprogress_tutorial = 0;
    data.serverTutorialDataDic.clear();
    for (const auto& [id, rows] : tables.tutorialClientDataDic2) {
        if (id % kCopyStride <= 3) {
            data.serverTutorialDataDic[id] = ServerTutorialData{id, "Y", "N"};
        }
    }
    TutorialManager2& manager = TutorialManager2::Instance();
    IngameEvtManager::Instance().Init();
    manager.Init();
    manager._tutorialDataInitialized = true;
    const std::vector<std::string> param{"0", "0"};
    for (auto _ : state) {
        IngameEvtManager::Instance().FireEvt(eEvtType::Enter, param);
        // Finished routines are collected at the end of a frame, as in play; without frames each
        // check would scan every walk started before it.
        state.PauseTiming();
        engine.RunFrames(1);
        state.ResumeTiming();
    }
    state.counters["tutorials"] = static_cast<double>(tables.tutorialClientDataDic2.size());
    state.counters["started"] = manager.curTutorialAction ? 1.0 : 0.0;
    manager.Clear();
    manager._tutorialDataInitialized = false;
    tables.tutorialClientDataDic2.clear();
    data.serverTutorialDataDic.clear();
    engine::Log::SetSink({});
}
BENCHMARK(BM_StartCheckOnPageEvent);
RUNWAY_GOAL("BM_StartCheckOnPageEvent", "us", AtMost, 50);

}  // namespace
