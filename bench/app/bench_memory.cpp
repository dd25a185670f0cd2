// The main road's memory: content/Scripts/main_road.txt played in this process as
// `scripts/run --fresh --fast --script` plays it, against the stand-in as its own process, with
// the allocator set up as the game's executable sets it (engine/heap.h; the benchmark program's
// entry does it for every benchmark). Reported: the peak resident memory while the road plays
// ("peak_rss_mib", the goal: at most 64 MiB on a phone's budget) and what held it, read after
// each frame:
//   heap_mib         the allocator's blocks in use at their peak over the road
//   pictures_mib     of those, the decoded pictures of the asset cache at that frame
//   tables_mib       the blocks in use when the table pass completes: the tables with the
//                    login pages and what start-up made, the lower bound of every later frame
//   objects          the live engine objects (game objects of pages, popups, cells and their
//                    widgets, and their components) at the peak
//   files_mib        the resident pages of mapped files at the end (the program's code, the
//                    libraries, the fonts), which the heap figures do not hold
// Run it alone (--benchmark_filter=BM_MainRoadMemory): the peak starts again from what the
// program holds when it starts, and benchmarks before it leave their own memory behind.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "goal.h"
#include "in_process_play.h"
#include "stand_in_process.h"
#include "app/runner.h"
#include "engine/asset_memory.h"
#include "engine/heap.h"
#include "engine/object.h"
#include "runway/content_dir.h"
#include "tables/TableManager.h"

namespace {

namespace fs = std::filesystem;

constexpr double kMiB = 1024.0 * 1024.0;

// "RssFile:" of /proc/self/status, in bytes.
double FileResident() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("RssFile:", 0) == 0) {
            return std::stod(line.substr(8)) * 1024.0;
        }
    }
    return 0.0;
}

struct Memory {
    int status = -1;
    double peakResident = 0.0;
    double heap = 0.0;
    double pictures = 0.0;
    double tables = 0.0;
    double objects = 0.0;
    double files = 0.0;
};

Memory PlayRoad(const fs::path& folder, const std::string& base) {
    Memory memory;
    engine::heap::ResetPeak();
    bench::InProcessPlay play(folder, base);
    bool tablesLoaded = false;
    play.Runner().frameStepper = [&](const std::function<void()>& step) {
        step();
        const std::size_t inUse = engine::heap::InUse();
        if (!tablesLoaded && TableManager::IsExist() != nullptr && TableManager::Instance().isCompletedLoad) {
            tablesLoaded = true;
            memory.tables = static_cast<double>(inUse);
        }
        if (static_cast<double>(inUse) > memory.heap) {
            memory.heap = static_cast<double>(inUse);
            memory.pictures = static_cast<double>(engine::DecodedPictureBytes());
            memory.objects = static_cast<double>(engine::Object::LiveCount());
        }
    };
    std::ifstream script(fs::path(RUNWAY_CONTENT_DIR) / "Scripts" / "main_road.txt");
    play.Runner().StartGame();
    memory.status = play.Runner().RunScript(script);
    play.Quit();
    memory.peakResident = static_cast<double>(engine::heap::PeakResident());
    memory.files = FileResident();
    return memory;
}

void BM_MainRoadMemory(benchmark::State& state) {
    bench::StandInProcess standIn("main-road-memory");
    if (!standIn.Running()) {
        state.SkipWithError("the stand-in server did not start");
        return;
    }
    Memory memory;
    for (auto _ : state) {
        memory = PlayRoad(standIn.Folder(), standIn.Base());
        if (memory.status != 0) {
            state.SkipWithError("the road did not play to its end");
            return;
        }
    }
    state.counters["peak_rss_mib"] = memory.peakResident / kMiB;
    state.counters["heap_mib"] = memory.heap / kMiB;
    state.counters["pictures_mib"] = memory.pictures / kMiB;
    state.counters["tables_mib"] = memory.tables / kMiB;
    state.counters["objects"] = memory.objects;
    state.counters["files_mib"] = memory.files / kMiB;
}
BENCHMARK(BM_MainRoadMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
RUNWAY_GOAL("BM_MainRoadMemory", "peak_rss_mib", AtMost, 64);

}  // namespace
