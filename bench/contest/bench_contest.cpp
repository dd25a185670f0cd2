// The contest's two speed goals, in a Release build:
// - a whole contest played back on the manual clock, from the page's opening through the five
//   rounds, the training round, the verdict and the reward display to the end panel: no frame
//   of it may take more than 4 ms (the counters give the frames and the slowest one);
// - the tag match of a stage's tags against a look of 29 worn wears, over a tag table of 1,000
//   wear-tag rows: the table is kept by (type, target), so the match looks rows up instead of
//   walking the table.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "bench_content.h"
#include "goal.h"
#include "app/GameStartup.h"
#include "engine/engine.h"
#include "frame_times.h"
#include "player/DataManager.h"
#include "core/eWearType.h"
#include "story/contest/ContestRules.h"
#include "story/contest/UIContest.h"
#include "tables/TableManager.h"
#include "tables/UtilsTables.h"
#include "ui/UIManager.h"
#include "ui/UIRootLayers.h"

namespace {

constexpr int kChapter = 21100;
constexpr int kStage = 21101;

struct ContestWorld {
    ContestWorld() : engine(std::make_unique<engine::ManualClock>()) {
        bench::RegisterGameContent();
        UIRootLayers::Create();
        DataManager::Instance().Init();
        bench::LoadSampleTables(engine);
        TableManager& tables = TableManager::Instance();
        StoryTables::ChapterData chapter;
        chapter.id = kChapter;
        chapter.chapter_type = 1;
        chapter.difficulty = 1;
        tables.chapterDataDic[kChapter] = chapter;
        StoryTables::StageData stage;
        stage.id = kStage;
        stage.chapter_id = kChapter;
        stage.star1_point = 500;
        stage.star2_point = 700;
        stage.star3_point = 900;
        stage.clear_type = 1;
        tables.stageDataDic[kStage] = stage;
        // A lost contest: the page goes from the rounds to its end panel without the server.
        ServerJourneyContestData& contest = DataManager::Instance().serverJourneyContestData;
        contest.result = "fail";
        for (int round = 0; round < 5; ++round) {
            contest.stage_points[static_cast<size_t>(round)] = {round + 1, 200, 150 + 10 * round, round};
        }
        contest.user_total_point = 850;
        contest.user_total_t_point = 40;
        contest.user_final_total_point = 890;
        auto& look = DataManager::Instance().wearCurrentDic;
        look[eWearType::top] = 501;
        look[eWearType::bottom] = 601;
    }
    engine::Engine engine;
    bench::SettingsSavedAtEnd settingsSaved;
};

void BM_ContestPlayback(benchmark::State& state) {
    ContestWorld world;
    ServerStageData stage;
    stage.stage_id = kStage;
    stage.is_open = "Y";
    bench::FrameTimes times;
    long slowestFrame = 0;
    std::string slowestStep;
    int frames = 0;
    for (auto _ : state) {
        // The page opens in the frame of the tap that starts it: that frame is the first one.
        const auto open = [&stage] {
            UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIContest),
                                                Utils::ToParameter(eUIPage::UIJourney, stage));
        };
        frames = 0;
        // The end panel runs its chain (unlock notice, tutorial step) in the frame it opens, so
        // its step is not always the last one recorded.
        const auto ended = [] {
            const UIContest* page = UIManager::Instance().GetCurrentPageInstance<UIContest>();
            return page != nullptr &&
                   std::find(page->Steps().begin(), page->Steps().end(), "end panel") != page->Steps().end();
        };
        // One 60th of a second on the manual clock a frame; the step the page was at once the
        // slowest frame ended names it (the frame was that step's work, or what followed it).
        const auto frame = [&world] { world.engine.RunFrames(1); };
        const auto noteSlowest = [&slowestFrame, &slowestStep, &frames] {
            slowestFrame = frames;
            const UIContest* page = UIManager::Instance().GetCurrentPageInstance<UIContest>();
            slowestStep = page == nullptr          ? "no contest page"
                          : page->Steps().empty() ? "before its first step"
                                                  : page->Steps().back();
        };
        frames = 1;
        if (times.Time([&open, &frame] {
                open();
                frame();
            })) {
            noteSlowest();
        }
        while (!ended() && frames < 3000) {
            ++frames;
            if (times.Time(frame)) {
                noteSlowest();
            }
        }
        if (!ended()) {
            state.SkipWithError("the contest did not reach its end panel");
            return;
        }
        UIManager::Instance().ClearCurrentBaseInfoPopupDictionary(true);
        UIManager::Instance().PopUIBaseInfo();
    }
    state.counters["frames"] = frames;
    state.counters["slowest_frame_ms"] = times.SlowestWallMs();
    state.counters["slowest_frame_cpu_ms"] = times.SlowestCpuMs();
    state.counters["slowest_cpu_frame"] = static_cast<double>(slowestFrame);
    state.SetLabel("slowest frame by processor time at: " + slowestStep);
}
BENCHMARK(BM_ContestPlayback)->Unit(benchmark::kMillisecond);
RUNWAY_GOAL("BM_ContestPlayback", "slowest_frame_ms", AtMost, 4);

void BM_TagMatch(benchmark::State& state) {
    engine::Engine engine(std::make_unique<engine::ManualClock>());
    TableManager& tables = TableManager::Instance();
    tables.tagDataDic.clear();
    tables.tagTypeDataDic.clear();
    for (int type = 1; type <= 40; ++type) {
        TableManager::TagTypeData row;
        row.id = type;
        tables.tagTypeDataDic[type] = row;
    }
    // 1,000 wear-tag rows: 29 worn wears and the rest of a wardrobe, each with a few tag types.
    int rowId = 1;
    for (int wear = 0; rowId <= 1000; ++wear) {
        for (int k = 0; k < 4 && rowId <= 1000; ++k, ++rowId) {
            tables.tagDataDic[1][5000 + wear].push_back({rowId, 1, 5000 + wear, k, 1 + (wear * 7 + k) % 40, 0});
        }
    }
    tsl::ordered_map<eWearType, int> look;
    for (int slot = 1; slot <= 29; ++slot) {
        look[static_cast<eWearType>(slot)] = 5000 + slot * 3;
    }
    // The stage's tags: slot tags on each worn slot and count tags on every tag type.
    for (int slot = 1; slot <= 29; ++slot) {
        tables.tagDataDic[2][kStage].push_back({2000 + slot, 2, kStage, slot, 1 + slot % 40, slot});
    }
    for (int type = 1; type <= 10; ++type) {
        tables.tagDataDic[3][kStage].push_back({3000 + type, 3, kStage, type, type, 3});
    }
    const auto tags = Utils::GetStageTagList(kStage);
    size_t matched = 0;
    for (auto _ : state) {
        const auto found = contestrules::MatchTagWears(tags, look);
        matched = 0;
        for (const auto& [id, wears] : found) {
            matched += wears.size();
        }
        benchmark::DoNotOptimize(matched);
    }
    state.counters["tags"] = static_cast<double>(tags.size());
    state.counters["matched_wears"] = static_cast<double>(matched);
}
BENCHMARK(BM_TagMatch)->Unit(benchmark::kMicrosecond);

}  // namespace
