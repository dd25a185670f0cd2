// The in-app shop's two speed goals, in a Release build:
// - the list of the outfit tab built from 1,000 cash-shop rows whose products hold 5,000 package
//   rows (five each), shuffled and ordered (half of them bought) and laid out: within 4 ms;
// - a full page of package cells whose products are sold out, each counting down to its reset
//   every frame: "allocs_per_frame" must read 0 in steady state.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench_content.h"
#include "frame_allocs.h"
#include "goal.h"
#include "app/GameStartup.h"
#include "core/DateTime.h"
#include "core/TimeManager.h"
#include "engine/engine.h"
#include "player/DataManager.h"
#include "shop/UIInAppShop.h"
#include "tables/eInAppShopCategory.h"
#include "shop/inapp/InAppProductSlots.h"
#include "tables/TableManager.h"
#include "ui/UIBaseInfo.h"
#include "ui/UIManager.h"
#include "ui/UIRootLayers.h"
#include "tables/eUIPage.h"

namespace {

constexpr int kShopRows = 1000;
constexpr int kPackagesPerProduct = 5;
// Wears of the sample's outfit packages.
constexpr int kOutfitWears[] = {601, 701};

struct InAppWorld {
    explicit InAppWorld(int menu, int productType) : engine(std::make_unique<engine::ManualClock>()) {
        bench::RegisterGameContent();
        UIRootLayers::Create();
        DataManager::Instance().Init();
        bench::LoadSampleTables(engine);
        TimeManager::Instance().StartTimer(*DateTime::ParseExact("2026-05-10 12:00:00"));
        TableManager& tables = TableManager::Instance();
        tables.cashshopClientDataDic.clear();
        tables.productMapDataDic.clear();
        tables.cashPackageDataDic.clear();
        DataManager& data = DataManager::Instance();
        const bool dress = menu == static_cast<int>(eInAppShopCategory::Dress);
        int packageRow = 1;
        for (int id = 1; id <= kShopRows; ++id) {
            TableManager::ProductMapData product;
            product.id = 10000 + id;
            product.product_id = 20000 + id;
            product.product_type = productType;
            product.product_limit_cnt = 1;
            product.google_product_id = "bench_" + std::to_string(id);
            tables.productMapDataDic[product.id] = product;
            TableManager::CashShopClientData client;
            client.id = id;
            client.menu_id = menu;
            client.slot_number = id;
            client.product_id = product.id;
            // An outfit's card shows its dress picture, a package's its box, as the sample's
            // rows of each menu name them.
            client.icon_image =
                dress ? "icon_inapp_dress_" + std::to_string(1 + id % 2) : "icon_inapp_package_daily";
            client.name_language_id = "cash_name_21";
            tables.cashshopClientDataDic[id] = client;
            for (int k = 0; k < kPackagesPerProduct; ++k) {
                TableManager::CashPackageData row;
                row.id = packageRow++;
                row.package_product_id = product.product_id;
                row.reward_type = 2;
                row.reward_cnt = 100;
                // An outfit holds its wear first (the card shows the wear's brand), then coins.
                if (dress && k == 0) {
                    row.reward_type = 6;
                    row.reward_id = kOutfitWears[id % 2];
                    row.reward_cnt = 1;
                }
                tables.cashPackageDataDic[row.id] = row;
            }
            if (id % 2 == 0) {
                data.serverPurchaseHistoryDic[product.id] = 1;
                ServerPackageStatus status;
                status.package_id = product.product_id;
                status.purchase_cnt = 1;
                data.serverPurchasePackageStatusDic[product.product_id] = status;
            }
        }
    }
    UIInAppShop* Open(int category) {
        UIManager::Instance().AddUIBaseInfo(
            UIBaseInfo::Make(eUIPage::UIInAppShop, false, Utils::ToParameter(category)),
            Utils::ToParameter(category));
        engine.RunFrames(3);
        return UIManager::Instance().GetCurrentPageInstance<UIInAppShop>();
    }
    engine::Engine engine;
    bench::SettingsSavedAtEnd settingsSaved;
};

void BM_InAppListBuild(benchmark::State& state) {
    InAppWorld world(5, 2);  // outfits: the shuffle and the bought order
    UIInAppShop* page = world.Open(5);
    if (page == nullptr) {
        state.SkipWithError("no in-app shop page");
        return;
    }
    for (auto _ : state) {
        page->SetInAppShopData();
    }
    state.counters["cells"] = page->CurrentGrid() != nullptr ? page->CurrentGrid()->MaxCellData() : 0;
}
BENCHMARK(BM_InAppListBuild)->Unit(benchmark::kMillisecond);
RUNWAY_GOAL("BM_InAppListBuild", "ms", AtMost, 4);

// A full page of daily package cells, every one sold out (`soldOut`) and counting down to its
// reset, or none: the frame's allocations with the countdowns and without them.
void CellFrames(benchmark::State& state, bool soldOut) {
    InAppWorld world(4, 5);
    DataManager& data = DataManager::Instance();
    data.serverPurchasePackageStatusDic.clear();
    data.serverPurchaseHistoryDic.clear();
    for (const auto& [id, product] : TableManager::Instance().productMapDataDic) {
        if (!soldOut) {
            break;
        }
        ServerPackageStatus status;
        status.package_id = product.product_id;
        status.purchase_cnt = 1;
        data.serverPurchasePackageStatusDic[product.product_id] = status;
    }
    UIInAppShop* page = world.Open(4);
    if (page == nullptr || page->CurrentGrid() == nullptr) {
        state.SkipWithError("no in-app shop page");
        return;
    }
    int running = 0;
    for (const auto& cell : page->CurrentGrid()->CellListData()) {
        if (auto* slot = dynamic_cast<InAppCommonItemSlot*>(cell.Get())) {
            running += slot->RunningCountdowns();
        }
    }
    world.engine.RunFrames(10);
    bench::CountFrameAllocations(state, world.engine);
    state.counters["countdowns"] = running;
}

void BM_InAppCellCountdowns(benchmark::State& state) { CellFrames(state, true); }
BENCHMARK(BM_InAppCellCountdowns)->Iterations(2000);
RUNWAY_GOAL("BM_InAppCellCountdowns", "allocs_per_frame", AtMost, 0);

// The same page with nothing sold out: what a frame of the page costs without a countdown.
void BM_InAppCellFramesWithoutCountdowns(benchmark::State& state) { CellFrames(state, false); }
BENCHMARK(BM_InAppCellFramesWithoutCountdowns)->Iterations(2000);
RUNWAY_GOAL("BM_InAppCellFramesWithoutCountdowns", "allocs_per_frame", AtMost, 0);

}  // namespace
