// The shops' two speed goals, in a Release build:
// - the lucky-shop page's per-second countdowns (the period left and a free pick's wait, on both
//   buy buttons) allocate nothing in steady state: "allocs_per_tick" must read 0;
// - the currency shop's list of 1,000 rows of one category built within 4 ms (owned rows sink to
//   the end, so half of them are held).

#include <benchmark/benchmark.h>

#include <memory>
#include <utility>

#include "bench_content.h"
#include "goal.h"
#include "alloc_count.h"
#include "app/GameStartup.h"
#include "core/DateTime.h"
#include "core/TimeManager.h"
#include "engine/engine.h"
#include "engine/templates.h"
#include "player/DataManager.h"
#include "shop/UIShop.h"
#include "shop/gacha/GachaCtrl.h"
#include "shop/gacha/UIGachaShop.h"
#include "tables/TableManager.h"
#include "ui/UIBaseInfo.h"
#include "ui/UIManager.h"
#include "ui/UIRootLayers.h"
#include "tables/eUIPage.h"

namespace {

constexpr int kListRows = 1000;

struct ShopWorld {
    ShopWorld() : engine(std::make_unique<engine::ManualClock>()) {
        bench::RegisterGameContent();
        UIRootLayers::Create();
        DataManager::Instance().Init();
        bench::LoadSampleTables(engine);
        TimeManager::Instance().StartTimer(*DateTime::ParseExact("2026-05-10 12:00:00"));
        TableManager& tables = TableManager::Instance();
        for (const auto& [key, text] : {std::pair{"common_schedule4", "{0} days"},
                                        std::pair{"common_schedule5", "{0} hours"},
                                        std::pair{"common_schedule6", "{0} min"},
                                        std::pair{"common_schedule7", "{0} sec"}}) {
            tables.languageDataDic.Set(key, text);
        }
    }

    engine::Engine engine;
    bench::SettingsSavedAtEnd settingsSaved;
};

void BM_LuckyShopCountdowns(benchmark::State& state) {
    ShopWorld world;
    TableManager& tables = TableManager::Instance();
    // A product open for another 30 days, with a free pick 20 days away on its single draw.
    TableManager::LuckyShopData one;
    one.id = 10;
    one.type = 2;
    one.product_id = 10;
    one.cost_type = 3;
    one.cost = 30;
    one.cnt = 1;
    one.free_pick_yn = "Y";
    one.free_pick_delay = 86400 * 20;
    TableManager::LuckyShopData ten = one;
    ten.id = 11;
    ten.cnt = 10;
    ten.free_pick_yn = "N";
    tables.luckyShopDic = {{10, one}, {11, ten}};
    TableManager::LuckyShopProductData product;
    product.product_id = 10;
    tables.luckyShopProductDic = {{10, product}};
    TableManager::LuckyShopListOrder order;
    order.lucky_shop_id = 10;
    order.list_order = 1;
    order.alltime_shop = 1;
    order.start_date = "2026-05-01 00:00:00";
    order.end_date = "2026-06-09 12:00:00";
    tables.luckyShopListOrderDic = {{1, order}};
    ServerGachaFreePickData pick;
    pick.freeProductID = 10;
    pick.lastPickTime = TimeManager::Instance().presentServerTime();
    DataManager::Instance().freePickDataDic[10] = pick;

    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIGachaShop), {});
    world.engine.RunFrames(3);
    auto* page = UIManager::Instance().GetCurrentPageInstance<UIGachaShop>();
    if (page == nullptr) {
        state.SkipWithError("no lucky-shop page");
        return;
    }
    page->TimeTick();
    long long allocations = 0;
    long long ticks = 0;
    for (auto _ : state) {
        // A second of server time, then the page's tick, as the one-second tick runs it.
        state.PauseTiming();
        world.engine.AdvanceSeconds(1.0);
        state.ResumeTiming();
        const long long before = benchalloc::Count();
        page->TimeTick();
        allocations += benchalloc::Count() - before;
        ++ticks;
    }
    state.counters["allocs_per_tick"] =
        ticks > 0 ? static_cast<double>(allocations) / static_cast<double>(ticks) : 0.0;
}
BENCHMARK(BM_LuckyShopCountdowns)->Iterations(2000);
RUNWAY_GOAL("BM_LuckyShopCountdowns", "allocs_per_tick", AtMost, 0);

void BM_CurrencyShopList(benchmark::State& state) {
    ShopWorld world;
    TableManager& tables = TableManager::Instance();
    DataManager& data = DataManager::Instance();
    tables.shopDataDic.clear();
    // Each row's wear a copy of a sample wear (its brand, its pictures) under its own id.
    const TableManager::WearData sample =
        tables.wearDataDic.empty() ? TableManager::WearData{} : tables.wearDataDic.begin()->second;
    for (int id = 1; id <= kListRows; ++id) {
        const int wearId = 100000 + id;
        TableManager::WearData wear = sample;
        wear.id = wearId;
        wear.type = 2;
        tables.wearDataDic[wearId] = wear;
        TableManager::ShopData row;
        row.id = id;
        row.exhibit_type = 1;
        row.amount = 100;
        row.product_type = 1;
        row.product_id = wearId;
        tables.shopDataDic[id] = row;
        if (id % 2 == 0) {
            ServerWearData owned;
            owned.wear_id = wearId;
            owned.cnt = 1;
            data.ServerWearDataDict[wearId] = owned;
        }
    }
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIShop),
                                        Utils::ToParameter(UIShop::eState::normal));
    world.engine.RunFrames(3);
    auto* page = UIManager::Instance().GetCurrentPageInstance<UIShop>();
    if (page == nullptr) {
        state.SkipWithError("no shop page");
        return;
    }
    for (auto _ : state) {
        page->SetListCategoryList(true);
    }
    state.counters["rows"] = static_cast<double>(kListRows);
}
BENCHMARK(BM_CurrencyShopList)->Unit(benchmark::kMillisecond);
RUNWAY_GOAL("BM_CurrencyShopList", "ms", AtMost, 4);

}  // namespace
