// The whole table load pass over the sample content with every table's rows repeated ten times:
// read, Base64, AES, JSON and records, end to end through the manager's loaders one frame per
// file, beside Boost.JSON's own parse of the same texts; and the slowest table on its own.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <boost/json.hpp>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/Utils.h"
#include "engine/data_folder.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "tables/TableManager.h"

namespace {

namespace fs = std::filesystem;

constexpr int kScale = 10;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Where the sample content keeps a registered file.
fs::path SamplePath(std::string_view group, const std::string& file) {
    const fs::path tables = fs::path(RUNWAY_CONTENT_DIR) / "Tables";
    if (group == TableManager::NOTICE_TABLE) {
        return tables / "notice" / "EN" / "notice" / file;
    }
    const std::string archive =
        group == TableManager::LANGUAGE_TABLE ? "language_data" : std::string(group) + "_data";
    return tables / std::string(group) / archive / file;
}

// A column a table may key its rows by, or one naming another row (0 there names nothing).
bool IsKeyColumn(std::string_view key, std::int64_t value) {
    if (key == "id" || key == "level" || key == "design_id" || key == "design_wear_id") {
        return true;
    }
    return key.ends_with("_id") && value > 0;
}

// The rows repeated kScale times, each copy with its keys and ids moved out of the others' way.
std::string Scaled(const std::string& text) {
    boost::system::error_code error;
    boost::json::value json = boost::json::parse(text, error);
    if (error || !json.is_array()) {
        return text;
    }
    boost::json::array rows;
    for (int copy = 0; copy < kScale; ++copy) {
        for (const boost::json::value& row : json.get_array()) {
            boost::json::value moved = row;
            if (boost::json::object* object = moved.if_object(); object != nullptr && copy > 0) {
                for (auto& [key, value] : *object) {
                    if (key == "key" && value.is_string()) {
                        value = std::string(value.get_string()) + "_" + std::to_string(copy);
                    } else if (value.is_int64() && IsKeyColumn(key, value.get_int64())) {
                        value = value.get_int64() + copy * 1000000;
                    }
                }
            }
            rows.push_back(std::move(moved));
        }
    }
    return boost::json::serialize(rows);
}

struct Content {
    fs::path folder;
    std::vector<std::string> texts;  // the plain table texts, as loaded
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
        fs::create_directories(made.folder / "Table");
        for (const std::string_view group : TableManager::kGroupOrder) {
            for (const std::string& file : TableManager::RegisteredFiles(group)) {
                const std::string text = Scaled(ReadFile(SamplePath(group, file)));
                Utils::SaveStringFileWithEncript((made.folder / "Table" / file).string(), text);
                made.bytes += text.size();
                made.texts.push_back(text);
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
    engine::Log::SetEnabled(false);
    engine::DataFolder::Set(content.folder);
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
    engine::Log::SetEnabled(false);
    engine::DataFolder::Set(content.folder);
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

}  // namespace
