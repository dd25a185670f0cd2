// The closet's frame costs at a large wardrobe: at 10,000 owned, 20,000 wears (5,000 in the
// measured category), 3,000 sets and 10,000 owned records, 5,000 of them with spare copies; the
// list benchmarks also run at a quarter and four times that. Measured: opening a closet category
// in grade order, and the batch disassemble popup's listing with select-all over the spare wears.
// Each goal, at 40,000 owned: a quarter of a 60 Hz frame (4 ms).

#include <benchmark/benchmark.h>

#include <memory>

#include "bench_content.h"
#include "frame_allocs.h"
#include "goal.h"
#include "app/GameStartup.h"
#include "closet/UICloset.h"
#include "closet/UIPopupBatchDisassemble.h"
#include "engine/engine.h"
#include "engine/templates.h"
#include "engine/widgets/ui_root.h"
#include "lobby/GetRouteManager.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "ui/UIParam.h"

namespace {

using engine::GameObject;

constexpr int kOwned = 10000;

// Twenty thousand wears in four first categories, every other one of the first half owned, every
// other owned one twice or more; three thousand sets of two wears each; routes and material uses
// on a few so the filters have work.
class Wardrobe {
public:
    // Twice as many wears as owned, and sets in proportion; the benchmarks run at 2,500, 10,000 and
    // 40,000 owned so that the lists' growth is read beside their time.
    explicit Wardrobe(int owned = kOwned) : engine_(std::make_unique<engine::ManualClock>()) {
        const int wears = owned * 2;
        const int sets = owned * 3 / 10;
        bench::RegisterGameContent();
        DataManager& data = DataManager::Instance();
        data.Init();
        TableManager& tables = TableManager::Instance();
        tables.wearDataDic.clear();
        for (int i = 0; i < wears; ++i) {
            TableManager::WearData wear;
            wear.id = 100000 + i;
            wear.type = 1 + i % 4;
            wear.type_id = wear.type;
            wear.brand_id = 17;
            wear.rank = 1 + (i * 7) % 5;
            wear.return_coin = 10;
            wear.return_cloth_type = 1001;
            wear.return_cloth_cnt = 1;
            tables.wearDataDic[wear.id] = wear;
        }
        for (int set = 1; set <= sets; ++set) {
            TableManager::WearSetData row;
            row.id = set;
            row.brand_id = 17;
            row.top = 100000 + set * 2;
            row.bottom = 100001 + set * 2;
            tables.wearSetDataDic[set] = row;
        }
        for (int i = 0; i < owned; ++i) {
            const int id = 100000 + i * 2;
            ServerWearData owned;
            owned.wear_id = id;
            owned.cnt = i % 2 == 0 ? 3 : 1;
            owned.id = static_cast<std::uint64_t>(i + 1);
            owned.favorite_yn = "N";
            data.ServerWearDataDict[id] = owned;
        }
        for (int i = 0; i < 200; ++i) {
            tables.usingMakingWearDic[100000 + i * 8] = eUsingMakingWear::craft;
            TableManager::GetRouteData route;
            route.id = i + 1;
            route.set_id = 100004 + i * 8;
            route.type = 5;
            tables.getRouteDataDic[route.id] = route;
        }
        GetRouteManager::Instance().Clear();
        engine::UIRoot::SetScreenSize({720.0f, 1280.0f});
        root_ = engine::UIRoot::Create()->Owner();
    }
    engine::Engine engine_;
    GameObject* root_ = nullptr;
};

void ClosetCategoryByGrade(benchmark::State& state) {
    Wardrobe wardrobe(static_cast<int>(state.range(0)));
    GameObject* copy = engine::Templates::Instantiate("UI/Page/UICloset", wardrobe.root_);
    auto* page = copy->GetComponent<UICloset>();
    page->SetData({});
    wardrobe.engine_.RunFrames(1);
    for (auto _ : state) {
        page->OnOpenCategoryGrid(2, UICloset::eHaveType::whole, UICloset::eOrderType::rank,
                                 UICloset::eDecoType::all, false, UICloset::eItemDropDownCategory::All);
        benchmark::DoNotOptimize(page->reuseGrid->MaxCellData());
    }
    state.counters["cells"] = static_cast<double>(page->reuseGrid->MaxCellData());
}
BENCHMARK(ClosetCategoryByGrade)->Arg(2500)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
RUNWAY_GOAL("ClosetCategoryByGrade/40000", "ms", AtMost, 4);


// The closet on show with a category open and nothing touched.
void ClosetSteadyFrame(benchmark::State& state) {
    Wardrobe wardrobe;
    GameObject* copy = engine::Templates::Instantiate("UI/Page/UICloset", wardrobe.root_);
    auto* page = copy->GetComponent<UICloset>();
    page->SetData({});
    page->OnOpenCategoryGrid(2, UICloset::eHaveType::whole, UICloset::eOrderType::rank,
                             UICloset::eDecoType::all, false, UICloset::eItemDropDownCategory::All);
    wardrobe.engine_.RunFrames(10);
    bench::CountFrameAllocations(state, wardrobe.engine_);
}
BENCHMARK(ClosetSteadyFrame)->Iterations(600);
RUNWAY_GOAL("ClosetSteadyFrame", "allocs_per_frame", AtMost, 0);

void BatchListingAndSelectAll(benchmark::State& state) {
    Wardrobe wardrobe(static_cast<int>(state.range(0)));
    GameObject* copy = engine::Templates::Instantiate("UI/Popup/UIPopupBatchDisassemble", wardrobe.root_);
    auto* popup = copy->GetComponent<UIPopupBatchDisassemble>();
    wardrobe.engine_.RunFrames(1);
    for (auto _ : state) {
        auto data = std::make_shared<UIPopupBatchDisassemble::PopupData>();
        data->selectRoute = 5;
        popup->wearCntDic.clear();
        popup->isSelectAll = false;
        popup->SetData(Utils::ToParameter(data));
        popup->OnClickAllSelect();
        benchmark::DoNotOptimize(popup->totalCnt);
    }
    state.counters["listed"] = static_cast<double>(popup->wearCntDic.size());
}
BENCHMARK(BatchListingAndSelectAll)->Arg(2500)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
RUNWAY_GOAL("BatchListingAndSelectAll/40000", "ms", AtMost, 4);

}  // namespace
