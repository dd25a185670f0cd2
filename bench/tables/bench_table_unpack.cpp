// The download phase's unpacking, frame by frame: the sample content's four archives (language,
// static, client, notice), as the content host builds them, unpacked one after another into a
// fresh data folder on the manual clock, one entry a frame, then the frames the download waits
// for its files to reach the disk. Reported: the entries, the frames, the slowest frame by the
// wall clock and by the main thread's processor time, and the frames over 1 ms by the wall clock;
// the goal is no frame over 0.5 ms. Between frames the loop waits as the unpaced runner does.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "goal.h"
#include "engine/archive.h"
#include "frame_times.h"
#include "engine/data_folder.h"
#include "engine/disk_writer.h"
#include "engine/dispatch.h"
#include "engine/engine.h"
#include "engine/io_loop.h"
#include "engine/log.h"
#include "engine/workers.h"
#include "runway/content_dir.h"
#include "tables/TableArchivePassword.h"
#include "tables/TableManager.h"

namespace {

namespace fs = std::filesystem;

// Between two frames, as the unpaced runner waits (app/runner.cpp): while the download waits for
// a worker's entry or for its files to land and nothing is posted yet, the thread sleeps until a
// worker posts or a write lands (a frame's time at most), rather than spinning tens of thousands
// of empty frames on a core the workers and the disk writer need.
void WaitForWork() {
    if (engine::Dispatcher::Pending() > 0) {
        return;
    }
    if (engine::Workers::Awaited() ||
        (engine::DiskWriter::Pending() > 0 && engine::DiskWriter::Awaited())) {
        engine::IoLoop::Get().Wait(1.0 / 60.0);
    }
}

struct Archives {
    fs::path folder;
    std::vector<fs::path> built;
    std::size_t entries = 0;
    ~Archives() {
        std::error_code ignored;
        if (!folder.empty()) {
            fs::remove_all(folder, ignored);
        }
    }
};

const Archives& SampleArchives() {
    static const Archives archives = [] {
        Archives made;
        std::string pattern = (fs::temp_directory_path() / "runway-bench-unpack-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            return made;
        }
        made.folder = pattern;
        const fs::path tables = fs::path(RUNWAY_CONTENT_DIR) / "Tables";
        const std::vector<fs::path> sources = {
            tables / "language" / "language_data", tables / "static" / "static_data",
            tables / "client" / "client_data", tables / "notice" / "EN" / "notice"};
        for (const fs::path& source : sources) {
            const fs::path target = made.folder / (source.filename().string() + ".zip");
            if (!engine::ZipWriter::WriteFolder(source, target, TableArchivePassword())) {
                made.built.clear();
                return made;
            }
            made.built.push_back(target);
            for (const auto& file : fs::recursive_directory_iterator(source)) {
                made.entries += file.is_regular_file() ? 1 : 0;
            }
        }
        return made;
    }();
    return archives;
}

void BM_TableUnpackFrames(benchmark::State& state) {
    const Archives& archives = SampleArchives();
    if (archives.built.empty()) {
        state.SkipWithError("the sample archives could not be built");
        return;
    }
    const fs::path data = archives.folder / "data";
    engine::Engine engine(std::make_unique<engine::ManualClock>());
    engine::Log::SetEnabled(false);
    engine::DataFolder::Set(data);
    TableManager& tables = TableManager::Instance();
    bench::FrameTimes times;
    // Where the slowest frame by processor time fell: which archive, and which of its frames.
    std::string slowestAt;
    std::string at;
    const auto timed = [&times, &slowestAt, &at](const auto& step) {
        if (times.Time(step)) {
            slowestAt = at;
        }
    };
    for (auto _ : state) {
        state.PauseTiming();
        std::error_code ignored;
        fs::remove_all(data, ignored);
        fs::create_directories(data / "Table");
        fs::create_directories(data / "Temp");
        for (const fs::path& archive : archives.built) {
            fs::copy_file(archive, data / "Temp" / archive.filename());
        }
        times.Reset();
        state.ResumeTiming();
        for (const fs::path& archive : archives.built) {
            engine::RoutineHandle unpack;
            const std::string path = (data / "Temp" / archive.filename()).string();
            int frame = 0;
            at = archive.filename().string() + " frame 0";
            timed([&] { unpack = tables.StartRoutine(tables.SaveZipFileData(path)); });
            while (unpack.IsRunning()) {
                WaitForWork();
                at = archive.filename().string() + " frame " + std::to_string(++frame);
                timed([&] { engine.RunFrames(1); });
            }
        }
        // The download goes on once its files are on the disk.
        at = "waiting for the disk";
        while (engine::DiskWriter::Pending() > 0) {
            {
                // As the download's own wait does: the frames go no further until the writes land.
                const engine::DiskWriter::Awaiting awaiting;
                WaitForWork();
            }
            timed([&] { engine.RunFrames(1); });
        }
        if (tables.catchedError) {
            state.SkipWithError("an archive did not unpack");
            return;
        }
    }
    state.counters["entries"] = static_cast<double>(archives.entries);
    state.counters["frames"] = static_cast<double>(times.Frames());
    state.counters["slowest_frame_ms"] = times.SlowestWallMs();
    state.counters["slowest_frame_cpu_ms"] = times.SlowestCpuMs();
    state.counters["frames_over_1ms"] = static_cast<double>(times.OverOneMs());
    state.SetLabel("slowest frame by processor time: " + slowestAt);
}
BENCHMARK(BM_TableUnpackFrames)->Unit(benchmark::kMillisecond)->Iterations(5);
RUNWAY_GOAL("BM_TableUnpackFrames", "slowest_frame_ms", AtMost, 0.5);

}  // namespace
