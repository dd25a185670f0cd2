// The brand mall's two speed goals in a Release build:
// - the main list of 500 brands (every one with a brand home, ten of them bookmarked, 20,000 wears
//   spread over them) sorted each of the four ways, as the dropdown sorts it: its keys gathered
//   once per sort, the wear counts kept across sorts as the page keeps them (within 4 ms);
// - the cut-scene texts of a story of eight cut scenes found among 150,000 language keys through
//   the index of their prefixes (within 1 ms); the index is built once per story page, timed
//   apart.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench_content.h"
#include "goal.h"
#include "brandzone/mall/BrandZoneRules.h"
#include "engine/engine.h"
#include "story/CommonCutSceneScript.h"
#include "tables/TableManager.h"

namespace {

constexpr int kBrands = 500;
constexpr int kWears = 20000;
constexpr int kLanguageKeys = 150000;
constexpr int kCutScenes = 8;

struct BrandWorld {
    BrandWorld() : engine(std::make_unique<engine::ManualClock>()) {
        TableManager& tables = TableManager::Instance();
        tables.clientBrandDataDic.clear();
        tables.brandPageUIDic.clear();
        tables.wearDataDic.clear();
        tables.brandLastUpdatedWearIdxDic.clear();
        for (int i = 0; i < kBrands; ++i) {
            // Own brands and others mixed, names out of id order.
            const int id = i % 7 == 0 ? 8000 + i : 100 + i;
            TableManager::ClientBrandData row;
            row.id = id;
            tables.clientBrandDataDic[id] = row;
            TableManager::BrandPageUI page;
            page.brand_id = id;
            page.isuse = true;
            tables.brandPageUIDic[id] = page;
            tables.languageDataDic.Set("brand_name_" + std::to_string(id), std::string(1, static_cast<char>('A' + (i * 11) % 26)) + "telier " + std::to_string((i * 37) % 500));
            ids.push_back(id);
        }
        for (int w = 0; w < kWears; ++w) {
            TableManager::WearData wear;
            wear.id = 100000 + w;
            wear.brand_id = ids[static_cast<size_t>((w * 13) % kBrands)];
            tables.wearDataDic[wear.id] = wear;
            tables.brandLastUpdatedWearIdxDic[wear.brand_id] = w;
        }
        for (int b = 0; b < 10; ++b) {
            bookmarks.push_back(ids[static_cast<size_t>(b * 41)]);
        }
    }
    engine::Engine engine;
    bench::SettingsSavedAtEnd settingsSaved;
    std::vector<int> ids;
    std::vector<int> bookmarks;
};

void BM_BrandListSort(benchmark::State& state) {
    BrandWorld world;
    const int sort = static_cast<int>(state.range(0));
    std::unordered_map<int, int> wearCounts;
    for (auto _ : state) {
        std::vector<int> order = world.ids;
        BrandZoneRules::SortBrands(order, sort, world.bookmarks, wearCounts, "en");
        benchmark::DoNotOptimize(order.data());
    }
    state.counters["brands"] = kBrands;
}
BENCHMARK(BM_BrandListSort)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);
RUNWAY_GOAL("BM_BrandListSort", "ms", AtMost, 4);

std::vector<std::string> LanguageKeys() {
    std::vector<std::string> keys;
    keys.reserve(kLanguageKeys);
    for (int i = 0; i < kLanguageKeys; ++i) {
        // One key in a hundred a cut scene's line; the scenes' names share their first parts, as
        // "..._1_1_2" and "..._1_1_20" do.
        if (i % 100 == 0) {
            keys.push_back("cutscene_brand_1_" + std::to_string((i / 100) % (kCutScenes * 2)) + "_" +
                           std::to_string(i));
        } else {
            keys.push_back("stage_text_" + std::to_string(i));
        }
    }
    return keys;
}

void BM_CutSceneTextLookup(benchmark::State& state) {
    static const std::vector<std::string> keys = LanguageKeys();
    static const CutSceneTextIndex index(keys);
    size_t found = 0;
    for (auto _ : state) {
        found = 0;
        for (int scene = 0; scene < kCutScenes; ++scene) {
            const std::vector<std::string> texts = index.Find("cutscene_brand_1_" + std::to_string(scene));
            found += texts.size();
            benchmark::DoNotOptimize(texts.data());
        }
    }
    state.counters["keys"] = kLanguageKeys;
    state.counters["texts"] = static_cast<double>(found);
}
BENCHMARK(BM_CutSceneTextLookup)->Unit(benchmark::kMillisecond);
RUNWAY_GOAL("BM_CutSceneTextLookup", "ms", AtMost, 1);

void BM_CutSceneTextIndexBuild(benchmark::State& state) {
    static const std::vector<std::string> keys = LanguageKeys();
    for (auto _ : state) {
        const CutSceneTextIndex index(keys);
        benchmark::DoNotOptimize(index.Size());
    }
}
BENCHMARK(BM_CutSceneTextIndexBuild)->Unit(benchmark::kMillisecond);

}  // namespace
