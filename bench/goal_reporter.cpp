/*
 * Prints the library's benchmark table and, under each batch of runs, a verdict for each goal that
 * names one of them. ReportRuns takes what the engine's log tallied, adds it to the total for the
 * current benchmark instance, then matches goals to runs and has Report judge each figure. A
 * verdict goes to the output at once and also into lines_, which Finalize prints again under the
 * counts. The tally is emptied before the first benchmark and read once per batch, so logged lines
 * stay with the instance that wrote them.
 */
#include "goal_reporter.h"

#include <iomanip>
#include <ostream>
#include <sstream>

#include "engine/log_tally.h"
#include "goal.h"

namespace bench {

namespace {

double TimeIn(const benchmark::BenchmarkReporter::Run& run, double perSecond) {
    const bool wall = run.run_name.time_type == "real_time" || run.run_name.time_type == "manual_time";
    // The adjusted times are per iteration in the run's own unit, so dividing by that unit's
    // multiplier gives seconds. A run shown as 0.08 ms is 0.08 / 1e3 = 0.00008 s, and a goal in
    // "us" reads it as 80.
    const double inUnit = wall ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime();
    return inUnit / benchmark::GetTimeUnitMultiplier(run.time_unit) * perSecond;
}

// The figure a goal reads in a run; false when the run has none of that name.
bool FigureOf(const benchmark::BenchmarkReporter::Run& run, const GoalSpec& goal, double* figure) {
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

bool Names(const GoalSpec& goal, const benchmark::BenchmarkReporter::Run& run) {
    // The name itself, or the name of a family whose runs it covers: "BM_LobbyBuild" covers
    // "BM_LobbyBuild/10", "BM_LobbyBuild/1" does not.
    const std::string name = run.run_name.str();
    // The slash test keeps a goal on "BM_Lobby" from covering "BM_LobbyBuild/10", and the size
    // test before it keeps the index inside the name.
    return name == goal.benchmark ||
           (name.size() > goal.benchmark.size() && name.compare(0, goal.benchmark.size(), goal.benchmark) == 0 &&
            name[goal.benchmark.size()] == '/');
}

std::string LoggedText(std::uint64_t lines, const std::string& first) {
    std::ostringstream text;
    text << "logged " << lines << (lines == 1 ? " error or warning line" : " error or warning lines")
         << ", the first: " << (first.empty() ? "(not kept)" : first);
    return text.str();
}

}  // namespace

bool GoalReporter::ReportContext(const Context& context) {
    // What start-up logged is no benchmark's.
    engine::LogTally::Take();
    return ConsoleReporter::ReportContext(context);
}

void GoalReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    if (runs.empty()) {
        return;
    }
    const std::string instance = runs.front().run_name.str();
    const engine::LogTally::Taken taken = engine::LogTally::Take();
    const bool fresh = instance != instance_;
    if (fresh) {
        instance_ = instance;
        logged_ = {};
    }
    // Tested before the count grows: a later batch of the same instance adds its lines but does
    // not replace the first one kept.
    if (logged_.lines == 0) {
        logged_.first = taken.first;
    }
    logged_.lines += taken.lines;

    bool hasGoal = false;
    for (const GoalSpec& goal : Goals()) {
        const Run* stopped = nullptr;
        bool reported = false;
        for (const Run& run : runs) {
            if (!Names(goal, run)) {
                continue;
            }
            hasGoal = true;
            // Repeated runs are read by their median, single runs as they are.
            const bool aggregate = run.run_type == Run::RT_Aggregate;
            if (run.error_occurred) {
                stopped = stopped != nullptr ? stopped : &run;
            } else if (!aggregate || run.aggregate_name == "median") {
                Report(run, goal, logged_);
                reported = true;
            }
        }
        // A benchmark that stopped measured nothing: its goal is not met, not left out of the
        // summary as if it had no goal.
        if (stopped != nullptr && !reported) {
            const std::string line = "  goal " + stopped->benchmark_name() + ": " + goal.figure +
                                     " : NOT MET (stopped: " + stopped->error_message + ")";
            GetOutputStream() << line << '\n';
            lines_.push_back(line);
        }
    }
    // A benchmark without goals is listed once when it logged.
    if (!hasGoal && fresh && logged_.lines > 0) {
        const std::string line =
            "  log " + instance + ": NOT MET (" + LoggedText(logged_.lines, logged_.first) + ")";
        GetOutputStream() << line << '\n';
        lines_.push_back(line);
    }
}

void GoalReporter::Finalize() {
    ConsoleReporter::Finalize();
    if (lines_.empty()) {
        return;
    }
    std::ostream& out = GetOutputStream();
    // Each goal met also adds one line, so met_ never exceeds the number of lines and the unsigned
    // subtraction cannot wrap.
    out << "\nGoals: " << met_ << " met, " << lines_.size() - met_ << " not met\n";
    for (const std::string& line : lines_) {
        out << line << '\n';
    }
}

void GoalReporter::Report(const Run& run, const GoalSpec& goal, const Logged& logged) {
    double figure = 0.0;
    std::ostringstream line;
    line << "  goal " << run.benchmark_name() << ": " << goal.figure
         << (goal.bound == Bound::AtMost ? " <= " : " >= ") << goal.limit << " : ";
    if (!FigureOf(run, goal, &figure)) {
        line << "NOT MET (the run has no figure of that name)";
    } else if (logged.lines > 0) {
        line << std::setprecision(4) << figure << " NOT MET (" << LoggedText(logged.lines, logged.first)
             << ")";
    } else {
        // The full figure is compared, while four significant digits are printed: 100.004 against
        // a limit of 100 shows as "100 NOT MET".
        const bool met = Met(goal, figure);
        met_ += met ? 1 : 0;
        line << std::setprecision(4) << figure << (met ? " met" : " NOT MET");
    }
    GetOutputStream() << line.str() << '\n';
    lines_.push_back(line.str());
}

}  // namespace bench
