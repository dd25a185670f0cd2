// The wear search's costs at a large table set: 20,000 wears, 3,000 sets, 60,000 tag rows,
// 150,000 language keys and 10,000 owned records. Measured: a wear name search and a set name
// search, a common search with four tags, the owned-wear tag and brand-and-type filters, and the
// wish list's material walk over 29 wears whose recipes chain five deep. Each goal: a quarter of
// a 60 Hz frame (4 ms).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "goal.h"
#include "player/OwnedWearFilters.h"
#include "closet/WearSearchRules.h"
#include "closet/WishListMaterials.h"
#include "engine/engine.h"
#include "lobby/GetRouteManager.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"

namespace {

// Times searches over singleton tables that a Catalogue fills with generated rows. Each benchmark
// builds its Catalogue before its loop, so the filling stays out of the measured time, and then
// repeats one query. The searches take no table argument; the data reaches them through the shared
// managers, so the Catalogue must come first and live through the loop. Each row's values follow
// from its index by remainders, which fixes how many rows fit a query. The last result's size is
// reported as a counter, which shows that a query had matches to find.
constexpr int kWears = 20000;
constexpr int kSets = 3000;
constexpr int kTagsPerWear = 3;
constexpr int kLanguageKeys = 150000;
constexpr int kOwned = 10000;
constexpr int kWishWears = 29;
constexpr int kChainDepth = 5;
constexpr int kFirstWear = 100000;

const char* const kWords[] = {"Rose", "Sky", "Lilac", "Denim", "Velvet", "Linen", "Silk", "Wool"};
const char* const kKinds[] = {"blouse", "skirt", "coat", "boots", "gown", "scarf", "cap"};

// Fills the shared tables on construction and holds the engine for as long as the benchmark runs.
// The rows live in the singletons, not in this object.
class Catalogue {
public:
    Catalogue() : engine_(std::make_unique<engine::ManualClock>()) {
        DataManager& data = DataManager::Instance();
        data.Init();
        TableManager& tables = TableManager::Instance();
        tables.wearDataDic.clear();
        tables.languageDataDic.reserve(kLanguageKeys);
        for (int i = 0; i < kWears; ++i) {
            TableManager::WearData wear;
            wear.id = kFirstWear + i;
            // Type repeats every 29 wears and brand every 50. The two share no factor, so a given
            // pair comes back only every 1,450 wears.
            wear.type_id = 1 + i % 29;
            wear.brand_id = 1 + i % 50;
            wear.rank = 1 + i % 5;
            wear.attribute_1 = 1 + i % 10;
            // Moves on once per ten wears while attribute_1 moves on every wear, so 100 wears in a
            // row cover all 100 pairs.
            wear.attribute_2 = 1 + (i / 10) % 10;
            tables.wearDataDic[wear.id] = wear;
            tables.languageDataDic.Set("wear_name_" + std::to_string(wear.id), std::string(kWords[i % 8]) + " " + kKinds[(i / 8) % 7] + " " + std::to_string(i));
            for (int t = 0; t < kTagsPerWear; ++t) {
                TableManager::TagData tag;
                tag.id = i * kTagsPerWear + t;
                tag.type = 1;
                tag.target_id = wear.id;
                // The three tags lie 7 apart, wrapping at 40, so they always differ: wear 0 gets
                // 1, 8 and 15, and wear 39 gets 40, 7 and 14.
                tag.tag_id = 1 + (i + t * 7) % 40;
                tables.tagDataDic[1][wear.id].push_back(tag);
            }
        }
        // The temple girls whose forces the craft costs ask for, as the sample's table holds them.
        tables.girlTempleStageDic.clear();
        for (const int force : {1, 4, 5, 6, 7, 9}) {
            TableManager::GirlTempleStageData girl;
            girl.id = force;
            girl.force_id = force;
            tables.girlTempleStageDic[girl.id] = girl;
        }
        // One row for each tag id the wears can carry, 1 to 40.
        for (int tag = 1; tag <= 40; ++tag) {
            TableManager::TagTypeData row;
            row.id = tag;
            tables.tagTypeDataDic[tag] = row;
        }
        for (int set = 1; set <= kSets; ++set) {
            TableManager::WearSetData row;
            row.id = set;
            row.brand_id = 1 + set % 50;
            // Set 1 takes wears 100002 and 100003, set 3000 takes 106000 and 106001, so both parts
            // always exist in the wear table.
            row.top = kFirstWear + set * 2;
            row.bottom = kFirstWear + set * 2 + 1;
            tables.wearSetDataDic[set] = row;
            tables.languageDataDic.Set("set_name_" + std::to_string(set), std::string(kWords[set % 8]) + " set " + std::to_string(set));
        }
        // Starts at the present size, so the names written above count towards the total. With
        // only those 23,000 keys present it adds 127,000; a table already at the total gets none.
        for (int i = static_cast<int>(tables.languageDataDic.size()); i < kLanguageKeys; ++i) {
            tables.languageDataDic.Set("txt_other_" + std::to_string(i), "Some other text " + std::to_string(i));
        }
        for (int i = 0; i < kOwned; ++i) {
            ServerWearData owned;
            // Every second wear is owned, 100000 to 119998, so the owned ids are all even.
            owned.wear_id = kFirstWear + i * 2;
            owned.cnt = 1;
            data.ServerWearDataDict[owned.wear_id] = owned;
        }
        // Each wished wear is designed from a wear that is designed from another, five deep; the
        // last of each chain is a base wear sold for coins.
        int route = 0;
        for (int w = 0; w < kWishWears; ++w) {
            for (int depth = 0; depth < kChainDepth; ++depth) {
                // Odd ids, so no wear of a chain is owned. Chain 0 is 100001, 100003 and on to
                // 100009; chain 1 starts at 100011, and the last chain ends at 100289.
                const int made = kFirstWear + 1 + (w * kChainDepth + depth) * 2;
                TableManager::GetRouteData row;
                row.id = ++route;
                row.set_kind = 2;
                row.set_id = made;
                row.type = 13;
                tables.getRouteDataDic[row.id] = row;
                TableManager::WearCraftMaterialTableData recipe;
                recipe.design_wear_id = made;
                // The next wear of the chain is two ids on. The fifth takes a wear from 115001 up
                // instead, which ends the chain and keeps it from running into the next one.
                recipe.material_wear_id_1 =
                    depth + 1 < kChainDepth ? made + 2 : kFirstWear + 15001 + w * 2;
                recipe.material_wear_cnt_1 = 1;
                // Cloth types depend on depth alone, so all the chains ask for the same five, 900
                // to 904.
                recipe.cloth_type = 900 + depth;
                recipe.cloth_cnt = 2;
                recipe.cost_type = 2;
                recipe.cost = 50;
                tables.wearCraftMaterialResultDic[made] = recipe;
            }
        }
        GetRouteManager::Instance().Clear();
    }
    // Built before the constructor's body runs, so the engine exists while the tables are filled.
    engine::Engine engine_;
};

void WearNameSearch(benchmark::State& state) {
    Catalogue catalogue;
    WearSearchRules rules;
    size_t found = 0;
    for (auto _ : state) {
        // The stored names read like "Rose blouse 0", so the query differs in case. The two words
        // meet at every 56th wear, which makes 358 names.
        found = rules.SearchWearByName("ROSE blouse", false).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(WearNameSearch)->Unit(benchmark::kMillisecond);
RUNWAY_GOAL("WearNameSearch", "ms", AtMost, 4);

void SetNameSearch(benchmark::State& state) {
    Catalogue catalogue;
    WearSearchRules rules;
    size_t found = 0;
    for (auto _ : state) {
        // Matches names such as "Sky set 1", apart from case; every eighth set has one, 375 in
        // all.
        found = rules.SearchSetByName("sky set", false).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(SetNameSearch)->Unit(benchmark::kMillisecond);
RUNWAY_GOAL("SetNameSearch", "ms", AtMost, 4);

void CommonSearchFourTags(benchmark::State& state) {
    Catalogue catalogue;
    WearSearchRules rules;
    // Tags 1, 8 and 15 sit together on every 40th wear, but 2 is not among that wear's tags. With
    // three tags a wear, none carries all four.
    const std::vector<int> tags{1, 8, 15, 2};
    size_t found = 0;
    for (auto _ : state) {
        found = rules.SearchWearByCommon({}, tags, true).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(CommonSearchFourTags)->Unit(benchmark::kMillisecond);
RUNWAY_GOAL("CommonSearchFourTags", "ms", AtMost, 4);

void OwnedWearTagFilter(benchmark::State& state) {
    Catalogue catalogue;
    size_t found = 0;
    for (auto _ : state) {
        // Tag 8 falls on wears whose index modulo 40 is 0, 7 or 33. Only the first are even and so
        // owned, which leaves 500.
        found = OwnedWearFilters::SearchWearByTag(8).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(OwnedWearTagFilter)->Unit(benchmark::kMillisecond);
RUNWAY_GOAL("OwnedWearTagFilter", "ms", AtMost, 4);

void OwnedWearBrandAndTypeFilter(benchmark::State& state) {
    Catalogue catalogue;
    size_t found = 0;
    for (auto _ : state) {
        // Brand 3 with type 3 occurs at index 2 and every 1,450 after it: 14 wears, all at even
        // indexes and therefore owned.
        found = OwnedWearFilters::SearchWearByBrandAndType(3, 3).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(OwnedWearBrandAndTypeFilter)->Unit(benchmark::kMillisecond);
RUNWAY_GOAL("OwnedWearBrandAndTypeFilter", "ms", AtMost, 4);

void MaterialWalkOfTwentyNineWears(benchmark::State& state) {
    Catalogue catalogue;
    size_t needs = 0;
    for (auto _ : state) {
        // Both maps are new in each iteration but shared by the 29 calls, so every iteration
        // starts empty and does the same work.
        MaterialMap need;
        MaterialMap used;
        for (int w = 0; w < kWishWears; ++w) {
            // Steps ten ids a time, from the head of one chain to the head of the next.
            WishListMaterials::FindMaterials(kFirstWear + 1 + w * kChainDepth * 2, 1, need, used);
        }
        needs = need.size();
        benchmark::DoNotOptimize(needs);
    }
    state.counters["needs"] = static_cast<double>(needs);
}
BENCHMARK(MaterialWalkOfTwentyNineWears)->Unit(benchmark::kMillisecond);
RUNWAY_GOAL("MaterialWalkOfTwentyNineWears", "ms", AtMost, 4);

}  // namespace
