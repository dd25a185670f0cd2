// The owned-wear cache: rewriting the whole file (serialise, encrypt, write) at 2,000, 10,000 and
// 50,000 owned wears, and a ten-reward sequence that changes the wear map ten times, once with
// the end-of-frame flush (one write for the frame) and once written through after each change
// (the reference: ten writes). Goal: at 10,000 wears one rewrite costs at most 5 ms of wall time,
// the disk writer's share included (the benchmark's time), and at most 1 ms of it on the frame
// ("frame_ms", the save call itself); the burst with the flush costs about one rewrite, a tenth
// of the written-through reference. Ratio/WearCacheRewrite sets one rewrite beside a bare loop
// that writes, syncs and renames the same bytes: at most 1.2 times it.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "goal.h"
#include "ratio.h"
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
RUNWAY_GOAL("BM_WearCacheRewrite/10000", "ms", AtMost, 5);
RUNWAY_GOAL("BM_WearCacheRewrite/10000", "frame_ms", AtMost, 1);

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

// What the disk itself asks of a rewrite: the cache file's bytes written to a staging file,
// synced, renamed over the old one and the folder synced, by a bare loop.
bool BareRewrite(const std::filesystem::path& path, const std::string& bytes) {
    const std::filesystem::path staging = path.string() + ".bare";
    const int fd = ::open(staging.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
              ::fdatasync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(staging.c_str(), (path.string() + ".copy").c_str()) == 0;
    const int dir = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return ok;
}

std::filesystem::path WrittenCache() {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(
             engine::DataFolder::Get(), ignored)) {
        if (entry.path().filename() == LocalSaveData::WEARDATA_FILENAME) {
            return entry.path();
        }
    }
    return {};
}

// The whole rewrite at 10,000 wears (serialise, encrypt, the disk writer's write) beside the bare
// loop writing the same bytes: what the cache adds to its disk's own cost.
void RatioWearCacheRewrite(benchmark::State& state) {
    Fixture();
    const tsl::ordered_map<int, ServerWearData> wears = Wears(10000);
    const LocalSaveData save;
    save.SaveLocalUserWear(wears, "2024030100001");
    engine::DiskWriter::Flush();
    const std::filesystem::path path = WrittenCache();
    const std::optional<std::string> bytes = engine::ReadWholeFile(path);
    if (path.empty() || !bytes) {
        state.SkipWithError("the wear cache was not written");
        return;
    }
    bench::MeasureRatio(
        state, bench::RatioOf::Time,
        [&] {
            const bool saved = save.SaveLocalUserWear(wears, "2024030100001");
            engine::DiskWriter::Flush();
            return saved;
        },
        [&] { return BareRewrite(path, *bytes); }, "a rewrite failed");
    state.counters["bytes"] = static_cast<double>(bytes->size());
}
[[maybe_unused]] const auto* const kRatioWearCacheRewrite =
    benchmark::RegisterBenchmark("Ratio/WearCacheRewrite", RatioWearCacheRewrite)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
RUNWAY_GOAL("Ratio/WearCacheRewrite", "ratio", AtMost, 1.2);

}  // namespace
