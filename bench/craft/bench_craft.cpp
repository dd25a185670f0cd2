// The design hub's category tap at a large recipe table: 2,000 design recipes of one category,
// each with three material wears, a cloth and a price under an active temple-girl discount, and
// 3,000 owned wears and items. Measured: the fill of the category's rows with their can-make
// marks and buffed prices, and their sort, as the page does it on a tap (the buff is looked up
// once per fill). Goal: a quarter of a 60 Hz frame (4 ms).

#include <benchmark/benchmark.h>

#include <memory>

#include "goal.h"
#include "craft/CraftRules.h"
#include "engine/engine.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "tables/eFriendBuff.h"

namespace {

constexpr int kRecipes = 2000;
constexpr int kFirstWear = 300000;
constexpr int kFirstDesign = 90000;
constexpr int kCategory = 2;

class Recipes {
public:
    Recipes() : engine_(std::make_unique<engine::ManualClock>()) {
        DataManager& data = DataManager::Instance();
        data.Init();
        TableManager& tables = TableManager::Instance();
        tables.wearDataDic.clear();
        tables.wearCraftMaterialDic.clear();
        for (int i = 0; i < kRecipes; ++i) {
            TableManager::WearData made;
            made.id = kFirstWear + i;
            made.type = kCategory;
            tables.wearDataDic[made.id] = made;
            TableManager::WearCraftMaterialTableData recipe;
            recipe.id = i + 1;
            recipe.design_id = kFirstDesign + i;
            recipe.design_wear_id = made.id;
            recipe.material_wear_id_1 = kFirstWear + kRecipes + i % 500;
            recipe.material_wear_cnt_1 = 1;
            recipe.material_wear_id_2 = kFirstWear + kRecipes + (i + 1) % 500;
            recipe.material_wear_cnt_2 = 1;
            recipe.material_wear_id_3 = kFirstWear + kRecipes + (i + 2) % 500;
            recipe.material_wear_cnt_3 = 1;
            recipe.cloth_type = 1 + i % 5;
            recipe.cloth_cnt = 3;
            recipe.cost_type = 2;
            recipe.cost = 100 + i % 900;
            recipe.open_dt = "2024-03-01 00:00:00";
            tables.wearCraftMaterialDic[recipe.design_id] = recipe;
        }
        for (int i = 0; i < 500; ++i) {
            ServerWearData owned;
            owned.wear_id = kFirstWear + kRecipes + i;
            owned.cnt = 1 + i % 3;
            data.ServerWearDataDict[owned.wear_id] = owned;
        }
        for (int i = 0; i < kRecipes; i += 2) {
            data.ChangeNormalItemNum(kFirstDesign + i, 1);
        }
        for (int cloth = 1; cloth <= 5; ++cloth) {
            data.ChangeNormalItemNum(cloth, 10);
        }
        data.m_cMyInfo->coin = 50000;
        // The design-craft girl at level 3 gives 0.9.
        TableManager::GirlTempleStageData girl;
        girl.id = 6;
        girl.force_id = static_cast<int>(eFriendBuff::DesignCraftCost);
        tables.girlTempleStageDic[girl.id] = girl;
        tables.girlTempleForceDic[girl.force_id][3].multiply_value = 0.9f;
        ServerTempleGirlData state;
        state.is_open = true;
        state.level = 3;
        data.serverTempleGirlDataDic[girl.id] = state;
    }
    engine::Engine engine_;
};

void DesignCategoryFill(benchmark::State& state) {
    Recipes recipes;
    CraftRules::FillFilter filter;
    filter.category = kCategory;
    filter.now = *DateTime::ParseExact("2026-05-10 12:00:00");
    size_t rows = 0;
    for (auto _ : state) {
        rows = CraftRules::FillRows(eDesignPageState::DesignCraft, filter).size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(DesignCategoryFill)->Unit(benchmark::kMillisecond);
RUNWAY_GOAL("DesignCategoryFill", "ms", AtMost, 4);

}  // namespace
