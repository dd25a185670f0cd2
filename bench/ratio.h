#pragma once
// Goals stated as "so many times a reference" are measured by timing the subject and its
// reference in one run, one after the other in every iteration, so both meet the same machine:
// the same load from other builds, the same caches, the same frequency. A figure against a
// reference measured in another run says more about the machine than about the code.
//
// The benchmark's own time is the subject's (register it with UseManualTime()); the counter
// "ratio" is the quotient the goal is read as, and "reference_ms" the reference's mean time.

#include <benchmark/benchmark.h>

#include <chrono>
#include <utility>

namespace bench {

enum class RatioOf {
    Throughput,  // subject's throughput over the reference's, on the same bytes: higher is better
    Time,        // subject's time over the reference's: lower is better
};

// `subject` and `reference` each do one unit of work and return false when it went wrong, which
// stops the benchmark with `failure` as its error. `prepareSubject` and `prepareReference` run
// untimed before each in every iteration: they set up the state a unit of work starts from (the
// work would otherwise change it for the next iteration).
template <class PrepareSubject, class Subject, class PrepareReference, class Reference>
void MeasureRatioPrepared(benchmark::State& state, RatioOf kind, PrepareSubject&& prepareSubject,
                          Subject&& subject, PrepareReference&& prepareReference,
                          Reference&& reference,
                          const char* failure = "the work did not give the expected result") {
    using Clock = std::chrono::steady_clock;
    std::chrono::duration<double> subjectTotal{0};
    std::chrono::duration<double> referenceTotal{0};
    for (auto _ : state) {
        prepareSubject();
        const auto start = Clock::now();
        const bool subjectWorked = subject();
        const auto between = Clock::now();
        prepareReference();
        const auto referenceStart = Clock::now();
        const bool referenceWorked = reference();
        const auto end = Clock::now();
        if (!subjectWorked || !referenceWorked) {
            state.SkipWithError(failure);
            return;
        }
        const std::chrono::duration<double> subjectTime = between - start;
        subjectTotal += subjectTime;
        referenceTotal += end - referenceStart;
        state.SetIterationTime(subjectTime.count());
    }
    if (subjectTotal.count() <= 0.0 || referenceTotal.count() <= 0.0) {
        return;
    }
    state.counters["ratio"] = kind == RatioOf::Throughput
                                  ? referenceTotal.count() / subjectTotal.count()
                                  : subjectTotal.count() / referenceTotal.count();
    state.counters["reference_ms"] =
        1000.0 * referenceTotal.count() / static_cast<double>(state.iterations());
}

template <class Subject, class Reference>
void MeasureRatio(benchmark::State& state, RatioOf kind, Subject&& subject, Reference&& reference,
                  const char* failure = "the work did not give the expected result") {
    MeasureRatioPrepared(
        state, kind, [] {}, std::forward<Subject>(subject), [] {},
        std::forward<Reference>(reference), failure);
}

}  // namespace bench
