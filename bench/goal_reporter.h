#pragma once
// The benchmark program's console reporter: the library's table, with every run's goals printed
// under it, and a summary of them at the end.
//
// A benchmark that writes a warning or error line to the engine's log while it runs is timing the
// game's failure path (a missing row, a picture not found, a lookup of nothing), not the game:
// its goals print NOT MET with the first such line, and a benchmark without goals is listed as
// not met all the same. Its set-up counts with its loop: a fixture that logs sets up a game that
// no player sees.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "goal.h"

namespace bench {

class GoalReporter : public benchmark::ConsoleReporter {
public:
    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

    // What Finalize lists: one line per goal read and per benchmark that logged.
    const std::vector<std::string>& Lines() const { return lines_; }
    size_t MetCount() const { return met_; }

private:
    struct Logged {
        std::uint64_t lines = 0;
        std::string first;
    };

    void Report(const Run& run, const GoalSpec& goal, const Logged& logged);

    std::vector<std::string> lines_;
    size_t met_ = 0;
    // The instance last reported and what it logged: a run's repetitions and their aggregates
    // reach ReportRuns in two calls, and the lines belong to both.
    std::string instance_;
    Logged logged_;
};

}  // namespace bench
