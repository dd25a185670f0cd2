// The content checkers at the sizes a full game's tables reach: the route audit over 20,000 wears
// and 5,000 route rows (the whole Check, indexes, thirteen sources and both reports) beside the
// route index made by a scan of the route table for every wear, in the same run; and the text-key
// finder over 150,000 keys against this checkout's source tree.

#ifdef RUNWAY_QA_TOOLS

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "goal.h"
#include "qatools/FindNotUsingLanguageDataKey.h"
#include "qatools/GetRouteCheck.h"
#include "ratio.h"
#include "runway/content_dir.h"
#include "tables/TableManager.h"

namespace {

namespace fs = std::filesystem;
using Type = qatools::GetRouteCheck::eGetRouteType;

fs::path ScratchFolder(const char* name) {
    const fs::path folder = fs::temp_directory_path() / name;
    fs::create_directories(folder);
    return folder;
}

// 20,000 wears; 5,000 routes spread over them; 2,000 stages, 2,000 shop rows, 500 tickets and
// 1,000 recipes granting them, so every source check has work.
void FillRouteTables(TableManager& t) {
    std::mt19937 random(11);
    const auto wear = [&random] { return 100000 + static_cast<int>(random() % 20000); };
    for (int id = 100000; id < 120000; ++id) {
        t.wearDataDic[id] = WearTables::WearData{.id = id};
    }
    for (int id = 1; id <= 5000; ++id) {
        t.getRouteDataDic[id] = {.id = id, .set_kind = 2, .set_id = wear(),
                                 .type = static_cast<int>(random() % 27) + 1,
                                 .type_value = static_cast<int>(random() % 2000) + 1};
    }
    for (int id = 1; id <= 2000; ++id) {
        WearTables::RewardData reward;
        reward.id = id;
        reward.wear_id = wear();
        reward.wear_ticket = static_cast<int>(random() % 500) + 1;
        t.rewardDataDic[id] = reward;
        StoryTables::StageData stage;
        stage.id = id;
        stage.reward_id = id;
        t.stageDataDic[id] = stage;
        ShopTables::ShopData shop;
        shop.id = id;
        shop.exhibit_type = static_cast<int>(random() % 6) + 1;
        shop.product_type = 1;
        // A wear is sold by one shop row, as the game's shop table keeps it: a second row for the
        // same wear is what the check reports as a fault of the table.
        shop.product_id = 100000 + (id * 7919) % 20000;
        t.shopDataDic[id] = shop;
        t.wearTicketDataDic[id] = {.id = id, .wear_ticket_id = (id % 500) + 1, .wear_id = wear()};
    }
    for (int id = 1; id <= 1000; ++id) {
        CraftTables::WearCraftMaterialTableData design{};
        design.design_id = id;
        design.design_wear_id = wear();
        t.wearCraftMaterialDic[id] = design;
    }
}

void RatioRouteCheck(benchmark::State& state) {
    engine::Engine engine(std::make_unique<engine::ManualClock>());
    engine::Log::SetEnabled(false);
    TableManager& tables = TableManager::Instance();
    FillRouteTables(tables);
    const fs::path folder = ScratchFolder("runway-bench-route-check");
    bench::MeasureRatio(
        state, bench::RatioOf::Time,
        [&] {
            qatools::GetRouteCheck check(folder, tables);
            std::string error;
            return check.Check(&error) && check.wearGetRouteDataListDic.size() == 20000;
        },
        [&] { return qatools::GetRouteCheck::ScanRoutesPerWear(tables).size() == 20000; });
    fs::remove_all(folder);
}

const auto* routeCheck = benchmark::RegisterBenchmark("Ratio/RouteCheck", RatioRouteCheck)
                             ->UseManualTime()
                             ->Unit(benchmark::kMillisecond);
RUNWAY_GOAL("Ratio/RouteCheck", "ms", AtMost, 100);

// The finder's whole run: the walk, the reads (one frame a file), the key test and the report.
void BM_TextKeyFinder(benchmark::State& state) {
    engine::Engine engine(std::make_unique<engine::ManualClock>());
    engine::Log::SetEnabled(false);
    TableManager& tables = TableManager::Instance();
    for (int k = 0; k < 150000; ++k) {
        tables.languageDataDic.Set("bench_text_" + std::to_string(k), "");
    }
    tables.languageDataDic.Set("common_confirm", "");
    const fs::path folder = ScratchFolder("runway-bench-text-keys");
    size_t unused = 0;
    for (auto _ : state) {
        auto* object = engine::GameObject::Create("finder");
        auto* finder = object->AddComponent<qatools::FindNotUsingLanguageDataKey>();
        finder->scriptFolder = fs::path(RUNWAY_CONTENT_DIR).parent_path() / "src";
        finder->reportFolder = folder;
        while (!finder->done) {
            engine.RunFrames(1);
        }
        unused = finder->isUsingKeyDic.size();
        engine::Destroy(object);
        engine.RunFrames(1);
    }
    state.counters["keys_unused"] = static_cast<double>(unused);
    fs::remove_all(folder);
}

BENCHMARK(BM_TextKeyFinder)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

#endif
