// The benchmark program's reporter fails a benchmark that logs a warning or error line while it
// runs: such a figure times the game's failure path, not the game. Small benchmarks of our own
// are run through the library as the benchmark program runs them, and the reporter's verdicts
// read back.

#include <gtest/gtest.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/log.h"
#include "goal.h"
#include "goal_reporter.h"

namespace {

void LogsAnError(benchmark::State& state) {
    for (auto _ : state) {
        engine::Log::Error("Fixture", "can not found reward id : 0");
    }
}

// The benchmarks turn the log off; a warning still counts.
void LogsAWarningWithTheLogOff(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    for (auto _ : state) {
        engine::Log::Warning("Fixture", "wear prefab not found");
    }
    engine::Log::SetEnabled(true);
}

void Stops(benchmark::State& state) {
    for (auto _ : state) {
    }
    state.SkipWithError("the stand-in did not answer");
}

void Quiet(benchmark::State& state) {
    int counted = 0;
    for (auto _ : state) {
        engine::Log::Info("Fixture", "a frame");  // below a warning: not the failure path
        benchmark::DoNotOptimize(++counted);
    }
}

class GoalReporterTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The fixtures stand in the library's one registry: registered once for the suite.
        benchmark::RegisterBenchmark("Fixture/LogsAnError", LogsAnError)->Iterations(5);
        benchmark::RegisterBenchmark("Fixture/Warning", LogsAWarningWithTheLogOff)->Iterations(5);
        benchmark::RegisterBenchmark("Fixture/Quiet", Quiet)->Iterations(5);
        benchmark::RegisterBenchmark("Fixture/NoGoalLogs", LogsAnError)->Iterations(2);
        benchmark::RegisterBenchmark("Fixture/NoGoalQuiet", Quiet)->Iterations(2);
        benchmark::RegisterBenchmark("Fixture/Stops", Stops)->Iterations(2)->Repetitions(3);
        for (const char* name :
             {"Fixture/LogsAnError", "Fixture/Warning", "Fixture/Quiet", "Fixture/Stops"}) {
            bench::DeclareGoal({name, "ms", bench::Bound::AtMost, 1e9});
        }
    }

    GoalReporterTest() {
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    }
    ~GoalReporterTest() override { engine::Log::SetSink(nullptr); }

    // Runs the fixtures `filter` names, in their order of registration, through one reporter.
    void Run(const std::string& filter) {
        reporter.SetOutputStream(&out);
        reporter.SetErrorStream(&out);
        benchmark::RunSpecifiedBenchmarks(&reporter, filter);
    }

    std::string LineOf(const std::string& name) const {
        for (const std::string& line : reporter.Lines()) {
            // Run names carry their settings: "Fixture/Quiet/iterations:5".
            if (line.find(" " + name + "/") != std::string::npos) {
                return line;
            }
        }
        return "";
    }

    std::ostringstream out;
    bench::GoalReporter reporter;
};

TEST_F(GoalReporterTest, ALoggedLineFailsTheGoalItsFigureWouldMeetAndNamesTheFirstLine) {
    Run("^Fixture/(LogsAnError|Warning|Quiet)/");
    EXPECT_EQ(reporter.MetCount(), 1u) << out.str();
    const std::string error = LineOf("Fixture/LogsAnError");
    EXPECT_NE(error.find("NOT MET"), std::string::npos) << error;
    EXPECT_NE(error.find("the first: error [Fixture] can not found reward id : 0"), std::string::npos) << error;
    const std::string warning = LineOf("Fixture/Warning");
    EXPECT_NE(warning.find("NOT MET"), std::string::npos) << warning;
    EXPECT_NE(warning.find("warning [Fixture] wear prefab not found"), std::string::npos) << warning;
    // Run after the two that logged: their lines are theirs, not the next one's.
    const std::string quiet = LineOf("Fixture/Quiet");
    EXPECT_NE(quiet.find(" met"), std::string::npos) << quiet;
    EXPECT_EQ(quiet.find("NOT MET"), std::string::npos) << quiet;
    EXPECT_NE(out.str().find("Goals: 1 met, 2 not met"), std::string::npos) << out.str();
}

TEST_F(GoalReporterTest, ABenchmarkWithoutGoalsIsListedOnlyWhenItLogs) {
    Run("^Fixture/NoGoal");
    const std::string logged = LineOf("Fixture/NoGoalLogs");
    EXPECT_NE(logged.find("NOT MET"), std::string::npos) << out.str();
    EXPECT_NE(logged.find("logged 2 error or warning lines"), std::string::npos) << logged;
    EXPECT_EQ(LineOf("Fixture/NoGoalQuiet"), "") << out.str();
    EXPECT_EQ(reporter.Lines().size(), 1u) << out.str();
}

// A benchmark that stops has no figure: its goal is listed as not met, once, with the reason.
TEST_F(GoalReporterTest, ABenchmarkThatStopsFailsItsGoalWithTheReason) {
    Run("^Fixture/Stops");
    EXPECT_EQ(reporter.MetCount(), 0u) << out.str();
    ASSERT_EQ(reporter.Lines().size(), 1u) << out.str();
    const std::string& line = reporter.Lines().front();
    EXPECT_NE(line.find("NOT MET (stopped: the stand-in did not answer)"), std::string::npos) << line;
    EXPECT_NE(out.str().find("Goals: 0 met, 1 not met"), std::string::npos) << out.str();
}

}  // namespace
