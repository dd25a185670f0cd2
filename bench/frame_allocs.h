#pragma once
// Allocations a steady frame makes. A frame with nothing new to show should allocate nothing: what
// it allocates, it frees again, which is work the frame pays for every time and memory the
// allocator churns. The counter "allocs_per_frame" is the mean over the benchmark's frames, and
// the goals that read it ask for 0.

#include <benchmark/benchmark.h>

#include "alloc_count.h"
#include "engine/engine.h"

namespace bench {

// Runs one frame of `engine` per iteration (a 60 Hz step) and counts what the frames allocate.
inline void CountFrameAllocations(benchmark::State& state, engine::Engine& engine) {
    long long allocations = 0;
    long long frames = 0;
    for (auto _ : state) {
        const long long before = benchalloc::Count();
        engine.AdvanceSeconds(1.0 / 60.0);
        allocations += benchalloc::Count() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        frames > 0 ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
}

}  // namespace bench
