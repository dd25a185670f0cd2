// The whole table load pass over the sample content with every table's rows repeated ten times:
// read, Base64, AES, JSON and records, end to end through the manager's loaders one frame per
// file, beside Boost.JSON's own parse of the same texts; and the slowest table on its own.
//
// Ratio/TablePass sets the pass beside Boost.JSON parsing the same plain texts into a monotonic
// buffer on one thread; Ratio/SlowestPassFrame sets the pass's slowest frame beside OpenSSL's
// Base64 and AES of the largest table that frame loaded, alone (openssl_reference.h).

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <algorithm>
#include <boost/json.hpp>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bench_content.h"
#include "goal.h"
#include "core/GameManager.h"
#include "core/Utils.h"
#include "engine/data_folder.h"
#include "engine/dispatch.h"
#include "engine/engine.h"
#include "engine/io_loop.h"
#include "engine/log.h"
#include "engine/workers.h"
#include "openssl_reference.h"
#include "ratio.h"
#include "sample_tables.h"
#include "tables/TableManager.h"

namespace {

namespace fs = std::filesystem;
using benchtables::ReadFile;
using benchtables::SamplePath;

constexpr int kScale = 10;

// The rows repeated kScale times.
std::string Scaled(std::string_view file, const std::string& text) {
    return benchtables::Scaled(file, text, kScale);
}

struct Content {
    fs::path folder;
    std::vector<std::string> texts;  // the plain table texts, as loaded
    std::map<std::string, std::string> stored;  // each file's encrypted text, by file name
    size_t bytes = 0;
};

// Removes the content's folder when the program ends.
struct FolderRemover {
    fs::path folder;
    ~FolderRemover() {
        std::error_code ignored;
        if (!folder.empty()) {
            fs::remove_all(folder, ignored);
        }
    }
};

const Content& SampleContent() {
    static const Content content = [] {
        Content made;
        std::string pattern =
            (fs::temp_directory_path() / "runway-bench-table-files-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            return made;
        }
        made.folder = pattern;
        engine::DataFolder::Set(made.folder);
        bench::UseBenchKey();
        fs::create_directories(made.folder / "Table");
        for (const std::string_view group : TableManager::kGroupOrder) {
            for (const std::string& file : TableManager::RegisteredFiles(group)) {
                const std::string text = Scaled(file, ReadFile(SamplePath(group, file)));
                Utils::SaveStringFileWithEncript((made.folder / "Table" / file).string(), text);
                made.bytes += text.size();
                made.texts.push_back(text);
                made.stored[file] = Utils::Encrypt(text);
            }
        }
        return made;
    }();
    static const FolderRemover remover{content.folder};
    return content;
}

void BM_TableLoadPass(benchmark::State& state) {
    const Content& content = SampleContent();
    engine::Engine engine(std::make_unique<engine::ManualClock>());
    const bench::SettingsSavedAtEnd settingsSaved;
    engine::Log::SetEnabled(false);
    engine::DataFolder::Set(content.folder);
    // The engine starts from a fresh install, without the key the files were written with.
    bench::UseBenchKey();
    GameManager::Instance().language = eLanguageType::EN;
    TableManager& tables = TableManager::Instance();
    tables.AddUsedClientTable();
    double longestFrame = 0.0;
    int frames = 0;
    // Starting the pass runs its first step at once, so that step counts as a frame too.
    const auto timed = [&longestFrame](const auto& step) {
        const auto start = std::chrono::steady_clock::now();
        step();
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        longestFrame = std::max(longestFrame, took.count());
    };
    for (auto _ : state) {
        engine::RoutineHandle pass;
        timed([&] { pass = tables.StartRoutine(tables.LoadTables()); });
        frames = 1;
        while (pass.IsRunning()) {
            timed([&] { engine.RunFrames(1); });
            ++frames;
        }
    }
    benchmark::DoNotOptimize(tables.languageDataDic.size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * content.bytes));
    state.counters["table_bytes"] = static_cast<double>(content.bytes);
    state.counters["frames"] = frames;
    state.counters["longest_frame_ms"] = longestFrame;
    state.counters["language_rows"] = static_cast<double>(tables.languageDataDic.size());
}
BENCHMARK(BM_TableLoadPass)->Unit(benchmark::kMillisecond);

// Every registered file loaded on its own, to name the slowest table, with its mean time and the
// frames its load step spreads over.
void BM_SlowestTableLoad(benchmark::State& state) {
    const Content& content = SampleContent();
    engine::Engine engine(std::make_unique<engine::ManualClock>());
    const bench::SettingsSavedAtEnd settingsSaved;
    engine::Log::SetEnabled(false);
    engine::DataFolder::Set(content.folder);
    // The engine starts from a fresh install, without the key the files were written with.
    bench::UseBenchKey();
    GameManager::Instance().language = eLanguageType::EN;
    TableManager& tables = TableManager::Instance();
    tables.AddUsedClientTable();
    std::map<std::string, double> totalMs;
    std::map<std::string, int> frames;
    for (auto _ : state) {
        for (const std::string_view group : TableManager::kGroupOrder) {
            for (const std::string& file : TableManager::RegisteredFiles(group)) {
                const auto start = std::chrono::steady_clock::now();
                engine::RoutineHandle load = tables.StartRoutine(tables.MakeLoader(file));
                frames[file] = 1;
                while (load.IsRunning()) {
                    engine.RunFrames(1);
                    ++frames[file];
                }
                const std::chrono::duration<double, std::milli> took =
                    std::chrono::steady_clock::now() - start;
                totalMs[file] += took.count();
            }
        }
    }
    const auto slowest = std::max_element(
        totalMs.begin(), totalMs.end(),
        [](const auto& a, const auto& b) { return a.second < b.second; });
    if (slowest != totalMs.end()) {
        state.SetLabel(slowest->first);
        state.counters["slowest_ms"] = slowest->second / static_cast<double>(state.iterations());
        state.counters["slowest_frames"] = frames[slowest->first];
    }
}
BENCHMARK(BM_SlowestTableLoad)->Unit(benchmark::kMillisecond);

void BM_TableTextsBoostJsonParse(benchmark::State& state) {
    const Content& content = SampleContent();
    for (auto _ : state) {
        for (const std::string& text : content.texts) {
            boost::system::error_code error;
            boost::json::value json = boost::json::parse(text, error);
            benchmark::DoNotOptimize(json);
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * content.bytes));
}
BENCHMARK(BM_TableTextsBoostJsonParse)->Unit(benchmark::kMillisecond);

// The pass as the login scene runs it, on a fresh engine with the content's folder and key.
class Pass {
public:
    Pass() : engine_(std::make_unique<engine::ManualClock>()), tables_(TableManager::Instance()) {
        engine::DataFolder::Set(SampleContent().folder);
        bench::UseBenchKey();
        // Logs off, but errors still reach the sink: count the rows the pass refused as
        // repeated, which would mean it measured an error path.
        engine::Log::SetEnabled(false);
        engine::Log::SetSink([this](engine::LogLevel, std::string_view line) {
            if (line.find("same key") != std::string_view::npos ||
                line.find("Same Key") != std::string_view::npos) {
                ++repeated_;
                // "[Tag] file.json has same key : N": the word after the tag names the table.
                const size_t tagEnd = line.find("] ");
                const std::string_view rest =
                    tagEnd == std::string_view::npos ? line : line.substr(tagEnd + 2);
                ++repeatedByTable_[std::string(rest.substr(0, rest.find(' ')))];
            }
        });
        GameManager::Instance().language = eLanguageType::EN;
        tables_.AddUsedClientTable();
    }
    ~Pass() { engine::Log::SetSink(nullptr); }

    // Runs the whole pass; returns its slowest frame in seconds.
    double Run() {
        double slowest = 0.0;
        const auto timed = [&slowest](const auto& step) {
            const auto start = std::chrono::steady_clock::now();
            step();
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            slowest = std::max(slowest, took.count());
        };
        engine::RoutineHandle pass;
        timed([&] { pass = tables_.StartRoutine(tables_.LoadTables()); });
        while (pass.IsRunning()) {
            WaitForWork();
            timed([&] { engine_.RunFrames(1); });
        }
        return slowest;
    }

    // Between two frames: while the pass waits for a worker's file and nothing is posted yet, the
    // thread sleeps until a worker posts (a frame's time at most), rather than spinning frames
    // that find nothing ready on a core the workers could use.
    static void WaitForWork() {
        if (engine::Dispatcher::Pending() == 0 && engine::Workers::Awaited()) {
            engine::IoLoop::Get().Wait(1.0 / 60.0);
        }
    }

    // The files whose loading was under way in the pass's slowest frame, found by walking the
    // registry the way the pass does, one loader after another, and noting what each frame held.
    std::set<std::string> SlowestFrameFiles() {
        std::vector<std::set<std::string>> frames(1);
        std::string current;
        engine::Routine walk = Walk(frames, current);
        std::vector<double> took;
        const auto start = std::chrono::steady_clock::now();
        engine::RoutineHandle handle = tables_.StartRoutine(std::move(walk));
        took.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
                           .count());
        while (handle.IsRunning()) {
            frames.push_back({current});
            const auto frameStart = std::chrono::steady_clock::now();
            engine_.RunFrames(1);
            took.push_back(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - frameStart)
                    .count());
        }
        const size_t slowest =
            static_cast<size_t>(std::max_element(took.begin(), took.end()) - took.begin());
        return frames[slowest];
    }

    int Repeated() const { return repeated_; }
    // The repeated-key lines by the table that logged them, so that a figure above 0 names them.
    const std::map<std::string, int>& RepeatedByTable() const { return repeatedByTable_; }

private:
    engine::Routine Walk(std::vector<std::set<std::string>>& frames, std::string& current) {
        for (const std::string_view group : TableManager::kGroupOrder) {
            for (const std::string& file : TableManager::RegisteredFiles(group)) {
                current = file;
                frames.back().insert(file);
                co_await tables_.MakeLoader(file);
            }
        }
    }

    engine::Engine engine_;
    // What the pass changed (the notices' first-load marks) saved as the game saves it on leaving.
    bench::SettingsSavedAtEnd settingsSaved_;
    TableManager& tables_;
    int repeated_ = 0;
    std::map<std::string, int> repeatedByTable_;
};

// The processor time of every thread of the process so far, in seconds.
double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void RatioTablePass(benchmark::State& state) {
    const Content& content = SampleContent();
    Pass pass;
    // The pass's processor time summed over its threads: what it costs a loaded machine, where
    // the workers do not get cores to spread it over.
    double passProcessor = 0.0;
    bench::MeasureRatio(
        state, bench::RatioOf::Throughput,
        [&] {
            const double start = ProcessorSeconds();
            pass.Run();
            passProcessor += ProcessorSeconds() - start;
            return true;
        },
        [&] {
            // One buffer for the whole run, as a loader on one thread would keep it.
            static std::vector<unsigned char> buffer(8 << 20);
            for (const std::string& text : content.texts) {
                boost::json::monotonic_resource arena(buffer.data(), buffer.size());
                boost::system::error_code error;
                boost::json::value json = boost::json::parse(text, error, &arena);
                benchmark::DoNotOptimize(json);
            }
            return true;
        });
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * content.bytes));
    state.counters["repeated_keys"] = pass.Repeated() / static_cast<double>(state.iterations());
    state.counters["pass_cpu_ms"] =
        1000.0 * passProcessor / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    std::string label;
    for (const auto& [table, lines] : pass.RepeatedByTable()) {
        label += (label.empty() ? "" : " ") + table + "=" +
                 std::to_string(lines / std::max<int64_t>(state.iterations(), 1));
    }
    state.SetLabel(label);
}
const auto* const kRatioTablePass =
    benchmark::RegisterBenchmark("Ratio/TablePass", RatioTablePass)
        ->UseManualTime()
        // Beside a busy machine a pass now and then waits a time slice for a core, on one side
        // or the other: two seconds of passes a repetition, so that those waits average out
        // rather than decide the figure.
        ->MinTime(2.0)
        ->Unit(benchmark::kMillisecond);
// Three times the one-thread parse on a quiet machine, as the Goal run is meant to be read; beside
// sixteen busy loops the pass is to hold twice it, which is measured by hand.
RUNWAY_GOAL("Ratio/TablePass", "ratio", AtLeast, 3);
RUNWAY_GOAL("Ratio/TablePass", "repeated_keys", AtMost, 0);

void RatioSlowestPassFrame(benchmark::State& state) {
    const Content& content = SampleContent();
    Pass pass;
    std::string largest;
    for (const std::string& file : pass.SlowestFrameFiles()) {
        const auto stored = content.stored.find(file);
        if (stored != content.stored.end() &&
            (largest.empty() || stored->second.size() > content.stored.at(largest).size())) {
            largest = file;
        }
    }
    if (largest.empty()) {
        state.SkipWithError("no table was loading in the slowest frame");
        return;
    }
    const std::string& stored = content.stored.at(largest);
    double slowestTotal = 0.0;
    double referenceTotal = 0.0;
    for (auto _ : state) {
        const double slowest = pass.Run();
        const auto start = std::chrono::steady_clock::now();
        const long plain = bench::OpenSslDecrypt(stored, bench::kBenchKey);
        const std::chrono::duration<double> reference = std::chrono::steady_clock::now() - start;
        if (plain < 0) {
            state.SkipWithError("the table did not decrypt");
            return;
        }
        slowestTotal += slowest;
        referenceTotal += reference.count();
        state.SetIterationTime(slowest);
    }
    state.SetLabel(largest);
    state.counters["ratio"] = slowestTotal / referenceTotal;
    state.counters["reference_ms"] = 1000.0 * referenceTotal / static_cast<double>(state.iterations());
}
const auto* const kRatioSlowestPassFrame =
    benchmark::RegisterBenchmark("Ratio/SlowestPassFrame", RatioSlowestPassFrame)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);

}  // namespace
