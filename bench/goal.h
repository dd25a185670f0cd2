#pragma once
// A figure is read against its goal. Each benchmark states its goals in its own source, beside its
// registration, and the program's reporter (bench/main.cpp) prints under every run whether each
// was met; `runway_bench --benchmark_filter=Goal` runs every benchmark that states one.
//
//     RUNWAY_GOAL("BM_MissionUpdate", "ms", AtMost, 0.5);
//     RUNWAY_GOAL("BM_InAppCellCountdowns", "allocs_per_frame", AtMost, 0);
//
// The figure is a counter of the run, or "ms" / "us" for its time per iteration (real time when
// the benchmark uses real or manual time, else processor time, as the library prints it). A goal
// names a benchmark by its function name, which covers every argument, or by a full run name
// ("BM_BrandListSort/2") for one argument only.

#include <string>
#include <vector>

namespace bench {

enum class Bound { AtMost, AtLeast };

struct GoalSpec {
    std::string benchmark;
    std::string figure;
    Bound bound = Bound::AtMost;
    double limit = 0.0;
};

// Returns a value only so the declaration can stand at file scope.
int DeclareGoal(GoalSpec goal);
const std::vector<GoalSpec>& Goals();

// Whether `figure` meets `goal`.
bool Met(const GoalSpec& goal, double figure);

}  // namespace bench

// Numbered by __COUNTER__ rather than by line: two files joined in a unity batch may state goals
// on the same line.
#define RUNWAY_GOAL_CONCAT2(a, b) a##b
#define RUNWAY_GOAL_CONCAT(a, b) RUNWAY_GOAL_CONCAT2(a, b)
#define RUNWAY_GOAL(benchmarkName, figure, bound, limit)                                        \
    [[maybe_unused]] static const int RUNWAY_GOAL_CONCAT(runwayGoal_, __COUNTER__) =            \
        ::bench::DeclareGoal({benchmarkName, figure, ::bench::Bound::bound, limit})
