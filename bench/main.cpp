// The benchmark program's own entry: the library's, with every run's goals printed under it and a
// summary of them at the end, and the filter "Goal" standing for every benchmark that states one.

#include <benchmark/benchmark.h>

#include <cstring>
#include <iomanip>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "goal.h"

namespace {

double TimeIn(const benchmark::BenchmarkReporter::Run& run, double perSecond) {
    const bool wall = run.run_name.time_type == "real_time" || run.run_name.time_type == "manual_time";
    const double inUnit = wall ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime();
    return inUnit / benchmark::GetTimeUnitMultiplier(run.time_unit) * perSecond;
}

// The figure a goal reads in a run; false when the run has none of that name.
bool FigureOf(const benchmark::BenchmarkReporter::Run& run, const bench::GoalSpec& goal,
              double* figure) {
    if (goal.figure == "ms") {
        *figure = TimeIn(run, 1e3);
        return true;
    }
    if (goal.figure == "us") {
        *figure = TimeIn(run, 1e6);
        return true;
    }
    const auto found = run.counters.find(goal.figure);
    if (found == run.counters.end()) {
        return false;
    }
    *figure = found->second.value;
    return true;
}

bool Names(const bench::GoalSpec& goal, const benchmark::BenchmarkReporter::Run& run) {
    // The name itself, or the name of a family whose runs it covers: "BM_LobbyBuild" covers
    // "BM_LobbyBuild/10", "BM_LobbyBuild/1" does not.
    const std::string name = run.run_name.str();
    return name == goal.benchmark ||
           (name.size() > goal.benchmark.size() && name.compare(0, goal.benchmark.size(), goal.benchmark) == 0 &&
            name[goal.benchmark.size()] == '/');
}

class GoalReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Repeated runs are read by their median, single runs as they are.
            const bool aggregate = run.run_type == Run::RT_Aggregate;
            if (run.error_occurred || (aggregate && run.aggregate_name != "median")) {
                continue;
            }
            for (const bench::GoalSpec& goal : bench::Goals()) {
                if (Names(goal, run)) {
                    Report(run, goal);
                }
            }
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        if (lines_.empty()) {
            return;
        }
        std::ostream& out = GetOutputStream();
        out << "\nGoals: " << met_ << " met, " << lines_.size() - met_ << " not met\n";
        for (const std::string& line : lines_) {
            out << line << '\n';
        }
    }

private:
    void Report(const Run& run, const bench::GoalSpec& goal) {
        double figure = 0.0;
        std::ostringstream line;
        line << "  goal " << run.benchmark_name() << ": " << goal.figure
             << (goal.bound == bench::Bound::AtMost ? " <= " : " >= ") << goal.limit << " : ";
        if (!FigureOf(run, goal, &figure)) {
            line << "NOT MET (the run has no figure of that name)";
        } else {
            const bool met = bench::Met(goal, figure);
            met_ += met ? 1 : 0;
            line << std::setprecision(4) << figure << (met ? " met" : " NOT MET");
        }
        GetOutputStream() << line.str() << '\n';
        lines_.push_back(line.str());
    }

    std::vector<std::string> lines_;
    size_t met_ = 0;
};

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
    if (console) {
        GoalReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
    } else {
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    return 0;
}
