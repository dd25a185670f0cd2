// The benchmark program's own entry: the library's, with every run's goals printed under it and a
// summary of them at the end (bench/goal_reporter.h), and the filter "Goal" standing for every
// benchmark that states one.

#include <benchmark/benchmark.h>

#include <cstring>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "app/GameStartup.h"
#include "bench_content.h"
#include "engine/data_folder.h"
#include "engine/heap.h"
#include "engine/log_tally.h"
#include "goal.h"
#include "goal_reporter.h"

namespace {

std::string EscapeRegex(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (std::strchr("\\^$.|?*+()[]{}", c) != nullptr) {
            out += '\\';
        }
        out += c;
    }
    return out;
}

// "--benchmark_filter=Goal" becomes the benchmarks the goals name.
std::string GoalFilter() {
    std::set<std::string> names;
    for (const bench::GoalSpec& goal : bench::Goals()) {
        names.insert(EscapeRegex(goal.benchmark));
    }
    std::string filter = "^(";
    for (const std::string& name : names) {
        filter += (filter.size() > 2 ? "|" : "") + name;
    }
    return filter + ")(/|$)";
}

}  // namespace

int main(int argc, char** argv) {
    // The allocator as the game's executable sets it up, before any thread starts.
    engine::heap::Configure();
    std::vector<std::string> args(argv, argv + argc);
    bool console = true;
    for (std::string& arg : args) {
        if (arg == "--benchmark_filter=Goal") {
            arg = "--benchmark_filter=" + GoalFilter();
        }
        if (arg.rfind("--benchmark_format=", 0) == 0 && arg != "--benchmark_format=console") {
            console = false;
        }
    }
    std::vector<char*> pointers;
    for (std::string& arg : args) {
        pointers.push_back(arg.data());
    }
    int count = static_cast<int>(pointers.size());
    benchmark::Initialize(&count, pointers.data());
    if (benchmark::ReportUnrecognizedArguments(count, pointers.data())) {
        return 1;
    }
    // The game's data of every benchmark is kept in one folder of the program's own, never in the
    // user's.
    engine::DataFolder::Set(bench::BenchDataFolder::Path());
    // Started as the app starts: the floors below read the tables' rows, the account and the texts
    // through what the start-up list registers, whatever a benchmark sets up of its own.
    GameStartup::Listen();
    // The game writes these as warnings for every achievement and daily mission it completes, as
    // it is meant to: the mission benchmarks time that path.
    engine::LogTally::Ignore("DataManager", "Enqueue Achievement Mission");
    engine::LogTally::Ignore("DataManager", "Enqueue DailyMission Mission");
    // A fresh install has no table versions yet: the version check's read of each group's file
    // warns that it is missing, and the download follows, as it is meant to. The roads that time
    // a fresh install (the main road, the grand tours, the login's first road) take that path.
    for (const char* group : {"language", "static", "client", "notice"}) {
        engine::LogTally::Ignore("Utils", std::string("ReadStringFromFile = Table/") + group +
                                              "_version.json Failed.");
    }
    // Every returning login writes its caches' checksums as warning lines, by design.
    engine::LogTally::IgnoreStartingWith("LocalSaveData", "CalcCheckSumWear : ");
    engine::LogTally::IgnoreStartingWith("LocalSaveData", "CalcCheckSumItem : ");
    // The map of a chapter whose country has no shared background (the sample's garden, country
    // 10000) says so as a warning each time it is drawn: there is none to draw.
    engine::LogTally::Ignore("Journey", "none chapter common background object");
    if (console) {
        bench::GoalReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
    } else {
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    return 0;
}
