#pragma once
// Every allocation of the benchmark program is counted (bench/alloc_count.cpp replaces the global
// operator new), so a loop can tell how many it made.

#include <cstdint>
#include <vector>

namespace benchalloc {

// Every thread's allocations.
long long Count();
// The calling thread's own: a frame's work on the main thread, without what the workers and the
// disk writer do beside it for earlier frames.
long long ThisThread();

// While on, the calling thread's allocations keep their call stacks (the first kKeptStacks since
// the last Take), for a benchmark to say where a frame's allocations come from. Taken as offsets
// into the program's file, which `llvm-symbolizer --obj=runway_bench` names.
void KeepStacks(bool on);
std::vector<std::vector<std::uintptr_t>> TakeStacks();
constexpr int kKeptStacks = 64;

}  // namespace benchalloc
