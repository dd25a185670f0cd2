// The owned-wear cache: rewriting the whole file (serialise, encrypt, write) at 2,000, 10,000 and
// 50,000 owned wears, and a ten-reward sequence that changes the wear map ten times, once with
// the end-of-frame flush (one write for the frame) and once written through after each change
// (the reference: ten writes). Goal: at 10,000 wears one rewrite costs at most 5 ms of wall time,
// the disk writer's share included (the benchmark's time), and at most 1 ms of it on the frame
// ("frame_ms", the save call itself); the burst with the flush costs about one rewrite, a tenth
// of the written-through reference.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/clock.h"
#include "engine/data_folder.h"
#include "engine/disk_writer.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "player/DataManager.h"

namespace {

class WearCacheFixture {
public:
    WearCacheFixture() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "runway-bench-wear-cache-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            folder_ = pattern;
            engine::DataFolder::Set(folder_);
        }
        engine::Log::SetEnabled(false);
    }
    ~WearCacheFixture() {
        engine::DataFolder::Reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

private:
    std::filesystem::path folder_;
};

WearCacheFixture& Fixture() {
    static WearCacheFixture fixture;
    return fixture;
}

tsl::ordered_map<int, ServerWearData> Wears(int count) {
    tsl::ordered_map<int, ServerWearData> wears;
    wears.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const int wearId = 100000 + i;
        wears[wearId] = ServerWearData{wearId, 1 + i % 3, "2024030100001",
                                       8800000000ULL + static_cast<std::uint64_t>(i),
                                       i % 7 == 0 ? "Y" : "N"};
    }
    return wears;
}

void BM_WearCacheRewrite(benchmark::State& state) {
    Fixture();
    const tsl::ordered_map<int, ServerWearData> wears = Wears(static_cast<int>(state.range(0)));
    const LocalSaveData save;
    double frameSeconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(save.SaveLocalUserWear(wears, "2024030100001"));
        frameSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        engine::DiskWriter::Flush();
    }
    state.counters["wears"] = static_cast<double>(state.range(0));
    state.counters["frame_ms"] =
        1000.0 * frameSeconds /
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
}
BENCHMARK(BM_WearCacheRewrite)
    ->Arg(2000)
    ->Arg(10000)
    ->Arg(50000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Ten rewards, each changing the wear map, inside one frame. `flushed`: the store's own
// end-of-frame flush; otherwise every change is written at once, as a cache kept by the write.
void TenRewards(benchmark::State& state, bool flushed) {
    Fixture();
    engine::Engine engine(std::make_unique<engine::ManualClock>());
    DataManager& data = DataManager::Instance();
    data.m_cMyInfo->user_id = "2024030100001";
    data.ServerWearDataDict = Wears(static_cast<int>(state.range(0)));
    int round = 0;
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) {
            const int wearId = 100000 + (round * 10 + i) % static_cast<int>(state.range(0));
            ServerWearData changed = data.ServerWearDataDict.at(wearId);
            changed.cnt += 1;
            data.RefreshWearItem(changed);
            if (!flushed) {
                data.FlushLocalCaches();
            }
        }
        engine.RunFrames(1);
        engine::DiskWriter::Flush();
        ++round;
    }
    state.counters["writes_per_frame"] = flushed ? 1.0 : 10.0;
}

void BM_TenRewardsOneFrameFlushed(benchmark::State& state) {
    TenRewards(state, true);
}
void BM_TenRewardsWrittenThrough(benchmark::State& state) {
    TenRewards(state, false);
}
BENCHMARK(BM_TenRewardsOneFrameFlushed)->Arg(10000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TenRewardsWrittenThrough)->Arg(10000)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
