#pragma once
// Every allocation of the benchmark program is counted (bench/alloc_count.cpp replaces the global
// operator new), so a loop can tell how many it made.

namespace benchalloc {

long long Count();

}  // namespace benchalloc
