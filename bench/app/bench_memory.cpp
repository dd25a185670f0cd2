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
// "peak_rss_mib" is the shipped runner's own: the runway program built beside this one plays
// the road as `scripts/run --fresh --fast --script` has it play, against a stand-in of its own,
// and its peak is the high-water mark of its memory ("VmHWM"), read from the system until it
// ends. (Its rusage would not do: it keeps the mark of the process from before the exec, when
// it was the fork's copy of this program, with every page this program had resident.) The
// parts are read as the same road plays in this program, whose own peak is
// "in_process_peak_mib":
// The road plays in a fresh run of this program, started for it with only this benchmark, and
// its figures are read back here: in the program's own process every benchmark before it would
// have left its code pages, tables and allocator pools resident, and the peak, which starts
// again only from what is resident, would be theirs. The error and warning lines the road logs
// there are logged again here, so the run's check of them sees them.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <boost/json.hpp>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "goal.h"
#include "in_process_play.h"
#include "stand_in_process.h"
#include "app/runner.h"
#include "engine/asset_memory.h"
#include "engine/heap.h"
#include "engine/log.h"
#include "engine/log_tally.h"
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

// Set in the fresh run that plays the road.
constexpr const char* kFreshRun = "RUNWAY_BENCH_MAIN_ROAD_MEMORY_RUN";

const char* const kFigures[] = {"peak_rss_mib", "heap_mib",  "pictures_mib",
                                "tables_mib",   "objects",   "files_mib"};

// Runs this benchmark alone in a fresh run of the program and takes its figures; false, with
// the reason in `failure`, when that run did not give them.
bool PlayInFreshRun(benchmark::State& state, std::string& failure) {
    std::string pattern = (fs::temp_directory_path() / "runway-bench-memory-run-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        failure = "no folder for the fresh run";
        return false;
    }
    const fs::path folder = pattern;
    const std::string program = fs::read_symlink("/proc/self/exe").string();
    const std::string out = (folder / "figures.json").string();
    const std::string printed = (folder / "printed.txt").string();
    std::vector<std::string> words = {program, "--benchmark_filter=^BM_MainRoadMemory/",
                                      "--benchmark_out=" + out, "--benchmark_out_format=json"};
    // Made before the fork: the child only redirects its output and calls exec.
    std::vector<char*> arguments;
    for (std::string& word : words) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        setenv(kFreshRun, "1", 1);
        if (freopen(printed.c_str(), "w", stdout) == nullptr ||
            dup2(fileno(stdout), STDERR_FILENO) < 0) {
            _exit(126);
        }
        execv(program.c_str(), arguments.data());
        _exit(127);
    }
    int status = 0;
    const bool ended = child > 0 && waitpid(child, &status, 0) == child;
    boost::system::error_code error;
    std::ifstream in(out);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const boost::json::value json = boost::json::parse(text, error);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    const boost::json::array* runs = nullptr;
    if (!error && json.is_object()) {
        if (const boost::json::value* list = json.get_object().if_contains("benchmarks")) {
            runs = list->if_array();
        }
    }
    if (!ended || runs == nullptr || runs->empty() || !runs->front().is_object()) {
        failure = "the fresh run of the road gave no figures (status " + std::to_string(status) + ")";
        return false;
    }
    const boost::json::object& run = runs->front().get_object();
    if (const boost::json::value* message = run.if_contains("error_message")) {
        failure = boost::json::value_to<std::string>(*message);
        return false;
    }
    for (const char* figure : kFigures) {
        const boost::json::value* value = run.if_contains(figure);
        if (value == nullptr || !value->is_number()) {
            failure = std::string("the fresh run of the road gave no ") + figure;
            return false;
        }
        state.counters[figure] = value->to_number<double>();
    }
    const boost::json::value* lines = run.if_contains("logged_lines");
    const boost::json::value* first = run.if_contains("label");
    const double logged = lines != nullptr && lines->is_number() ? lines->to_number<double>() : 0.0;
    for (double line = 0; line < logged; ++line) {
        engine::Log::Warning("MainRoadMemory",
                             first != nullptr && first->is_string()
                                 ? std::string(first->get_string())
                                 : std::string("(the line was not kept)"));
    }
    return true;
}

// The runner program plays the main road against `standIn`; its peak resident memory in bytes,
// or a negative figure when it did not play the road to its end.
double RunnerPeak(const bench::StandInProcess& standIn, std::string& failure) {
    const fs::path folder = standIn.Folder() / "runner";
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    fs::create_directories(folder / "data");
    {
        std::ofstream config(folder / "runway.json");
        const std::string base = standIn.Base();
        config << "{\"server_api\": \"" << base << "\", \"server_content\": \"" << base
               << "/table\", \"server_chat\": \"ws" << base.substr(4) << "\"}\n";
    }
    const std::string program =
        (fs::read_symlink("/proc/self/exe").parent_path() / "runway").string();
    const std::string printed = (folder / "printed.txt").string();
    std::vector<std::string> words = {
        program, "--config", (folder / "runway.json").string(), "--data-dir",
        (folder / "data").string(), "--fast", "--script",
        (fs::path(RUNWAY_CONTENT_DIR) / "Scripts" / "main_road.txt").string()};
    std::vector<char*> arguments;
    for (std::string& word : words) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    const std::string where = folder.string();
    const pid_t child = fork();
    if (child == 0) {
        // The road writes its shots under the folder it runs in.
        if (chdir(where.c_str()) != 0 || freopen(printed.c_str(), "w", stdout) == nullptr ||
            dup2(fileno(stdout), STDERR_FILENO) < 0) {
            _exit(126);
        }
        execv(program.c_str(), arguments.data());
        _exit(127);
    }
    // The mark only rises, and is raised before any memory is let go, so the last one read
    // before the runner ends is its peak, unless the peak came in its last milliseconds, as it
    // quits, which a road does not.
    const std::string statusFile = "/proc/" + std::to_string(child) + "/status";
    const std::string exeLink = "/proc/" + std::to_string(child) + "/exe";
    double peak = 0.0;
    int status = 0;
    while (child > 0) {
        const pid_t ended = waitpid(child, &status, WNOHANG);
        if (ended != 0) {
            if (ended != child) {
                status = -1;
            }
            break;
        }
        // Until its exec the child is still the fork's copy of this program, whose mark is this
        // program's: only the runner's own count.
        std::error_code unread;
        if (fs::read_symlink(exeLink, unread) != fs::path(program)) {
            usleep(2000);
            continue;
        }
        std::ifstream in(statusFile);
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("VmHWM:", 0) == 0) {
                peak = std::max(peak, std::stod(line.substr(6)) * 1024.0);
            }
        }
        usleep(2000);
    }
    if (child <= 0 || status < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        peak <= 0.0) {
        failure = "the runner did not play the main road to its end (status " +
                  std::to_string(status) + ", its output: " + printed + ")";
        return -1.0;
    }
    fs::remove_all(folder, ignored);
    return peak;
}

void BM_MainRoadMemory(benchmark::State& state) {
    if (getenv(kFreshRun) == nullptr) {
        bench::StandInProcess standIn("main-road-runner");
        if (!standIn.Running()) {
            state.SkipWithError("the stand-in server did not start");
            return;
        }
        std::string failure;
        for (auto _ : state) {
            if (!PlayInFreshRun(state, failure)) {
                state.SkipWithError(failure.c_str());
                return;
            }
            const double runner = RunnerPeak(standIn, failure);
            if (runner < 0.0) {
                state.SkipWithError(failure.c_str());
                return;
            }
            state.counters["in_process_peak_mib"] = state.counters["peak_rss_mib"];
            state.counters["peak_rss_mib"] = runner / kMiB;
        }
        return;
    }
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
    // Read by the run that started this one, which reports them as its own.
    const engine::LogTally::Taken logged = engine::LogTally::Take();
    state.counters["logged_lines"] = static_cast<double>(logged.lines);
    state.SetLabel(logged.first);
}
BENCHMARK(BM_MainRoadMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
RUNWAY_GOAL("BM_MainRoadMemory", "peak_rss_mib", AtMost, 64);

}  // namespace
