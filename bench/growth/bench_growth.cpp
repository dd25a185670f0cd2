// The skill card list's speed goal, within 1 ms in a Release build: 500 owned cards filtered by
// attribute and sorted (stably, by grade) when the list refreshes — the rule alone, and the card
// page's whole refresh that rebuilds its list's data and redraws its visible cells.

#include <benchmark/benchmark.h>

#include <optional>
#include <set>
#include <vector>

#include "bench_content.h"
#include "academy/GrowthRules.h"
#include "academy/UISkillCard.h"
#include "goal.h"
#include "app/GameStartup.h"
#include "core/DateTime.h"
#include "core/TimeManager.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "tables/TableManager.h"
#include "ui/UIManager.h"
#include "ui/UIRootLayers.h"

namespace {

constexpr int kCards = 500;

// The sample's four card kinds (their pictures exist, so a redraw loads what the game loads) of
// the three grades, with effects on eight attributes, and 500 owned cards of them.
struct World {
    World() {
        engine::Log::SetEnabled(false);
        bench::RegisterGameContent();
        UIRootLayers::Create();
        DataManager::Instance().Init();
        bench::LoadSampleTables(engine);
        TimeManager::Instance().StartTimer(*DateTime::ParseExact("2026-05-10 12:00:00"));
        TableManager& tables = TableManager::Instance();
        tables.skillCardDataDic.clear();
        for (int kind = 1; kind <= 4; ++kind) {
            TableManager::SkillCard card;
            card.id = 300 + kind;
            card.grade = kind == 4 ? 1 : kind;
            card.main_status_type = 2 * kind;
            card.sub_status_type = 2 * kind - 1;
            card.main_status_value = 1.0f;
            tables.skillCardDataDic[card.id] = card;
        }
        tables.skillCardMaxLevelDataDic[1] = {1, 1, 5};
        tables.skillCardMaxLevelDataDic[2] = {2, 2, 8};
        tables.skillCardMaxLevelDataDic[3] = {3, 3, 10};
        auto& cards = DataManager::Instance().serverCardDic;
        cards.clear();
        for (int i = 0; i < kCards; ++i) {
            const auto id = static_cast<std::uint64_t>(7000000 + i);
            cards[id] = ServerCardData{id, "bench", 301 + (i * 7) % 4, 1 + i % 5};
        }
    }
    engine::Engine engine;
    bench::SettingsSavedAtEnd settingsSaved;
};

const std::optional<std::set<int>> kFilter = std::set<int>{2, 5, 9};

void BM_SkillCardFilterAndSort(benchmark::State& state) {
    World world;
    std::vector<const ServerCardData*> owned;
    for (const auto& [id, card] : DataManager::Instance().serverCardDic) {
        owned.push_back(&card);
    }
    for (auto _ : state) {
        std::vector<const ServerCardData*> shown = GrowthRules::FilterCards(owned, kFilter);
        GrowthRules::SortCards(shown, GrowthRules::SortByGrade);
        benchmark::DoNotOptimize(shown.data());
    }
    state.counters["cards"] = kCards;
}
BENCHMARK(BM_SkillCardFilterAndSort)->Unit(benchmark::kMillisecond);
RUNWAY_GOAL("BM_SkillCardFilterAndSort", "ms", AtMost, 1);

void BM_SkillCardPageRefresh(benchmark::State& state) {
    World world;
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UISkillCard), {});
    world.engine.RunFrames(3);
    UISkillCard* page = UIManager::Instance().GetCurrentPageInstance<UISkillCard>();
    if (page == nullptr) {
        state.SkipWithError("the card page did not open");
        return;
    }
    bool filtered = false;
    for (auto _ : state) {
        // Alternately the filter and none, as the search button toggles it.
        page->OnChangedSearch(filtered ? std::nullopt : kFilter);
        filtered = !filtered;
        benchmark::DoNotOptimize(page->reuseData.size());
    }
    state.counters["cards"] = kCards;
}
BENCHMARK(BM_SkillCardPageRefresh)->Unit(benchmark::kMillisecond);
RUNWAY_GOAL("BM_SkillCardPageRefresh", "ms", AtMost, 1);

}  // namespace
