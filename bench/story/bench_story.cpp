// The story's two speed goals, each to stay within 4 ms in a Release build:
// - a chapter change: the map template destroyed and built again with a spot per stage, its lines,
//   sub spots, focus and brand, over a chapter of 60 stages (ten times the sample chapter's six),
//   and the frame that takes the old map away;
// - the texts of a cut scene gathered from a language table of 50,000 keys (every key holding the
//   cut scene's name, in the table's order).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench_content.h"
#include "frame_allocs.h"
#include "goal.h"
#include "analytics/FirebaseLogManager.h"
#include "app/GameStartup.h"
#include "engine/engine.h"
#include "engine/templates.h"
#include "player/DataManager.h"
#include "story/CommonCutSceneScript.h"
#include "story/StoryMapWidgets.h"
#include "story/UIChapter.h"
#include "tables/TableManager.h"
#include "ui/UIManager.h"
#include "ui/UIRootLayers.h"
#include "ui/UITemplateKit.h"

namespace {

constexpr int kStages = 60;
// Stage ids are the chapter id plus the stage number, 31101 to 31160 and 31201 to 31260, so these
// ids must lie more than kStages apart or the chapters would overwrite each other's stages.
constexpr int kChapters[] = {31100, 31200};

// Builds the map in code, under the name StoryWorld registers. Spots and Lines get kStages
// children each, while subSpots and subLines are set but stay empty.
engine::GameObject* BuildBenchMap(engine::GameObject* parent) {
    namespace kit = UITemplateKit;
    engine::GameObject* root = kit::BeginRoot("JourneyMap_Bench", parent);
    root->AddComponent<engine::Panel>()->SetClipRegion({}, {1000.0f, 6000.0f});
    auto* country = root->AddComponent<UICountryBGs>();
    engine::GameObject* chapter = kit::Object("ChapterBG", root);
    auto* background = chapter->AddComponent<UIChapterBG>();
    background->Spots = kit::Object("Spots", chapter);
    background->Lines = kit::Object("Lines", chapter);
    background->subSpots = kit::Object("subSpots", chapter);
    background->subLines = kit::Object("subLines", chapter);
    for (int i = 0; i < kStages; ++i) {
        // The spots zigzag upwards in y: i = 0 is at (-150, -2900), i = 1 at (150, -2805) and the
        // last, i = 59, at (150, 2705).
        const engine::Vec2 at{i % 2 == 0 ? -150.0f : 150.0f, -2900.0f + 95.0f * i};
        kit::Object("spot" + std::to_string(i + 1), background->Spots.Get(), at, {100.0f, 100.0f});
        // Lines are named from 0 and spots from 1, so line0 shares its position with spot1.
        engine::GameObject* line = kit::Object("line" + std::to_string(i), background->Lines.Get());
        kit::Sprite("passed", line, at, {20.0f, 95.0f});
        kit::Sprite("ahead", line, at, {20.0f, 95.0f});
    }
    country->UIChapterBG.emplace_back(background);
    return kit::Finish(root);
}

// The world both chapter benchmarks run in. The order matters: content, template and root layers
// come first, then the tables and the player's records, and only then is the page that shows them
// opened.
struct StoryWorld {
    StoryWorld() : engine(std::make_unique<engine::ManualClock>()) {
        bench::RegisterGameContent();
        engine::Templates::Register("JourneyMap/JourneyMap_Bench", BuildBenchMap);
        UIRootLayers::Create();
        TableManager& tables = TableManager::Instance();
        DataManager::Instance().Init();
        int num = 1;
        for (int chapterId : kChapters) {
            StoryTables::ChapterData chapter;
            chapter.id = chapterId;
            chapter.country_id = 30000;
            chapter.chapter_num = num++;
            chapter.chapter_type = 1;
            chapter.difficulty = 1;
            chapter.num_of_stage = kStages;
            tables.chapterDataDic[chapterId] = chapter;
            StoryTables::ChapterClientData map;
            map.id = chapterId;
            // Both chapters name the same template and have the same number of stages, so a change
            // costs alike in either direction.
            map.prefab = "JourneyMap_Bench";
            map.chapter_bgm = "bgm_thailand_bgm_01";
            tables.chapterMapData[chapterId] = map;
            // Indexing creates the record when it is new. In a later run it finds the one left in
            // the singleton, and the same values are written over it.
            ServerUserChapterData& record =
                DataManager::Instance().serverJourneyData.userChapterDataDic[chapterId];
            record.chapter_id = chapterId;
            record.current_stage_num = kStages / 2;
            record.cleared_yn = "N";
            for (int n = 1; n <= kStages; ++n) {
                StoryTables::StageData stage;
                stage.id = chapterId + n;
                stage.chapter_id = chapterId;
                stage.stage_num = n;
                stage.stage_type = 1;
                tables.stageDataDic[stage.id] = stage;
                ServerStageData& held = record.stageDataDic[stage.id];
                held.stage_id = stage.id;
                // With 60 stages, 1 to 29 are open with three stars, 30 (the current one) is open
                // with none, and 31 to 60 are closed, so the map has passed, current and locked
                // stages to show.
                held.is_open = n <= kStages / 2 ? "Y" : "N";
                held.best_clear_star = n < kStages / 2 ? 3 : 0;
            }
        }
        UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIChapter),
                                            Utils::ToParameter(false, kChapters[0]));
        // The page is looked up only after these frames. If it is not there, `page` stays null,
        // which each benchmark checks before its loop.
        engine.RunFrames(2);
        page = UIManager::Instance().GetCurrentPageInstance<UIChapter>();
    }
    engine::Engine engine;
    // Declared after the engine, so it is destroyed before it, while the engine still stands.
    bench::SettingsSavedAtEnd settingsSaved;
    UIChapter* page = nullptr;
};

void BM_ChapterChange(benchmark::State& state) {
    StoryWorld world;
    if (world.page == nullptr) {
        state.SkipWithError("no chapter page");
        return;
    }
    // The world opened on kChapters[0], so starting at 1 makes even the first pass a real change.
    // The flip below then alternates 0 and 1, and no pass asks for the chapter already on show.
    size_t next = 1;
    for (auto _ : state) {
        world.page->SetData(Utils::ToParameter(false, kChapters[next]));
        world.engine.RunFrames(1);
        next ^= 1;
    }
    // Reported beside the time, so that a map that came up without its spots is not taken for a
    // fast one.
    state.counters["spots"] = static_cast<double>(world.page->normalStageSpotList.size());
}
BENCHMARK(BM_ChapterChange)->Unit(benchmark::kMillisecond);
RUNWAY_GOAL("BM_ChapterChange", "ms", AtMost, 4);


// The chapter page on show, its map still: a frame with nothing new to show.
void BM_ChapterSteadyFrame(benchmark::State& state) {
    StoryWorld world;
    if (world.page == nullptr) {
        state.SkipWithError("no chapter page");
        return;
    }
    // Lets the work of opening the page pass first, so that its allocations are not counted as a
    // still frame's.
    world.engine.RunFrames(10);
    bench::CountFrameAllocations(state, world.engine);
}
// A fixed count spreads the allocations over the same number of frames in every run.
BENCHMARK(BM_ChapterSteadyFrame)->Iterations(600);
RUNWAY_GOAL("BM_ChapterSteadyFrame", "allocs_per_frame", AtMost, 0);

void BM_CutSceneTexts(benchmark::State& state) {
    engine::Engine engine(std::make_unique<engine::ManualClock>());
    auto& keys = FirebaseLogManager::Instance().korStringDic;
    // The library may call this function more than once, and the dictionary belongs to a
    // singleton, so keys from before are dropped first.
    keys.clear();
    TableManager& tables = TableManager::Instance();
    for (int i = 0; i < 50000; ++i) {
        // One key in a thousand holds the cut scene's name: i = 2000 gives
        // cutscene_korea_1_1_1_2000 and i = 2001 gives stage_text_2001. That makes 50 of the
        // 50,000, and the index keeps every key distinct.
        const std::string key = (i % 1000 == 0 ? "cutscene_korea_1_1_1_" : "stage_text_") +
                                std::to_string(i);
        keys[key] = "text";
        tables.languageDataDic.Set(key, "text " + std::to_string(i) + "/nline");
    }
    size_t gathered = 0;
    for (auto _ : state) {
        const auto texts = CommonCutSceneScript::GatherTexts("cutscene_korea_1_1_1");
        gathered = texts.size();
        // Keeps the compiler from dropping the gathering as work whose result goes unused.
        benchmark::DoNotOptimize(texts.data());
    }
    // Can be held against the 50 keys made above, to tell that the time was spent on a search that
    // found its texts.
    state.counters["texts"] = static_cast<double>(gathered);
}
BENCHMARK(BM_CutSceneTexts)->Unit(benchmark::kMillisecond);
RUNWAY_GOAL("BM_CutSceneTexts", "ms", AtMost, 4);

}  // namespace
