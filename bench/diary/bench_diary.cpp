// The diary hub paged to 400 pages, in a Release build: each of 20 batches of 20 question pages
// (authors, answers, looks and likes) applied to the feed and added to the hub's grid, with one
// frame drawn, within 4 ms whatever the number of pages already shown. The argument is the
// number of batches already in the list; a flat line over it is the goal as much as the bound,
// stated as the last batch's time over the second's, both timed in the same iterations.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "bench_content.h"
#include "goal.h"
#include "ratio.h"
#include "app/GameStartup.h"
#include "core/TimeManager.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/templates.h"
#include "player/DataManager.h"
#include "social/diary/UIDiaryMain.h"
#include "ui/UIManager.h"
#include "ui/UIRootLayers.h"

namespace {

namespace json = boost::json;

constexpr int kBatches = 20;
constexpr int kPerBatch = 20;

// Batch `n` of the newest feed: pages below those of the batches before it.
json::value Batch(int n) {
    json::array users;
    json::array pages;
    json::array styles;
    json::array answers;
    json::array counts;
    for (int k = 0; k < kPerBatch; ++k) {
        const int id = 100000 - n * kPerBatch - k;
        const int author = 5000 + (n * kPerBatch + k) % 37;
        users.push_back(json::object{{"user_id", author}, {"nickname", "Player " + std::to_string(author)},
                                     {"level", 10 + author % 20}, {"profile_country_code", "FR"}});
        pages.push_back(json::object{{"user_id", author}, {"id", id}, {"page_type", 0}, {"page_frame_id", 1},
                                     {"bg", 0}, {"tag_1", 0}, {"tag_2", 0}, {"card", 0}, {"frame", 0},
                                     {"created_date", "2026-05-09 10:00:00"}});
        styles.push_back(json::object{{"page_id", id}, {"user_id", std::to_string(author)},
                                      {"hair", 503}, {"top", 501}, {"bottom", 702}, {"shoes", 703}});
        answers.push_back(json::object{{"page_id", id}, {"question_id", 1}, {"answer", "A day out"}});
        counts.push_back(json::object{{"page_id", id}, {"cnt", k * 3}});
    }
    return json::object{{"user_detail", std::move(users)},
                        {"page_detail", std::move(pages)},
                        {"page_settings", json::object{{"style_list", std::move(styles)},
                                                       {"answer_list", std::move(answers)},
                                                       {"favourite_cnt", std::move(counts)},
                                                       {"favor_page", json::array{}}}},
                        {"style_object_data", json::array{}}};
}

struct DiaryWorld {
    DiaryWorld() : engine(std::make_unique<engine::ManualClock>()) {
        engine::Log::SetEnabled(false);
        bench::RegisterGameContent();
        UIRootLayers::Create();
        DataManager::Instance().Init();
        bench::LoadSampleTables(engine);
        TimeManager::Instance().StartTimer(*DateTime::ParseExact("2026-05-10 12:00:00"));
        for (int n = 0; n < kBatches; ++n) {
            batches.push_back(Batch(n));
        }
        engine::GameObject* layer = engine::GameObject::Find(UIManager::kPageLayer);
        engine::GameObject* made = engine::Templates::Instantiate("UI/Page/UIDiaryMain", layer);
        page = made != nullptr ? made->GetComponent<UIDiaryMain>() : nullptr;
    }
    // The feed as it stands after `count` batches, shown by the hub.
    void PageTo(int count) {
        DataManager& data = DataManager::Instance();
        data.diaryPageDetailDataList.clear();
        data.diarySearchUserDataDic.clear();
        for (int n = 0; n < count; ++n) {
            data.InitDiarySearchUserData(batches[n], n > 0);
            data.InitDiaryPageDataList(batches[n], n > 0);
        }
        page->SetData({});
        page->MakeThumbnail(false);
        engine.RunFrames(2);
    }
    // Batch `n` paged in; whether the grid then holds every page.
    bool NextBatch(int n) {
        DataManager& data = DataManager::Instance();
        data.InitDiarySearchUserData(batches[n], true);
        data.InitDiaryPageDataList(batches[n], true);
        page->MakeThumbnail(true);
        engine.RunFrames(1);
        return page->reuseGrid && page->reuseGrid->MaxCellData() == (n + 1) * kPerBatch;
    }

    engine::Engine engine;
    bench::SettingsSavedAtEnd settingsSaved;
    std::vector<json::value> batches;
    UIDiaryMain* page = nullptr;
};

void BM_DiaryNextBatch(benchmark::State& state) {
    DiaryWorld world;
    if (world.page == nullptr) {
        state.SkipWithError("no diary hub");
        return;
    }
    const int before = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        world.PageTo(before);
        state.ResumeTiming();
        world.NextBatch(before);
    }
    state.counters["pages_before"] = before * kPerBatch;
}
BENCHMARK(BM_DiaryNextBatch)->Arg(1)->Arg(5)->Arg(10)->Arg(15)->Arg(19)->Unit(benchmark::kMillisecond);
RUNWAY_GOAL("BM_DiaryNextBatch", "ms", AtMost, 4);

// The batch after 19 against the batch after 1: a batch costs its own pages, not the list's.
void RatioDiaryNextBatch(benchmark::State& state) {
    DiaryWorld world;
    if (world.page == nullptr) {
        state.SkipWithError("no diary hub");
        return;
    }
    constexpr int kLast = kBatches - 1;
    bench::MeasureRatioPrepared(
        state, bench::RatioOf::Time, [&world] { world.PageTo(kLast); },
        [&world] { return world.NextBatch(kLast); }, [&world] { world.PageTo(1); },
        [&world] { return world.NextBatch(1); }, "the grid does not hold every page");
}
[[maybe_unused]] const auto* const kRatioDiaryNextBatch =
    benchmark::RegisterBenchmark("Ratio/DiaryNextBatch", RatioDiaryNextBatch)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
RUNWAY_GOAL("Ratio/DiaryNextBatch", "ratio", AtMost, 1.5);

}  // namespace
