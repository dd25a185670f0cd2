#pragma once
// How the process's allocator is set up, and what it holds.
//
// A phone gives a game little memory. With the C library's defaults, every worker thread that
// allocates gets an arena of its own, and a freed picture or table buffer stays with the arena it
// came from instead of going back to the system, so the game's resident memory grows to the sum
// of each thread's high-water mark. Set up as the game runs, large blocks (decoded pictures,
// capture canvases, table texts) are mapped and unmapped whole, the free top of an arena is given
// back early, and the threads share three arenas.

#include <cstddef>

namespace engine::heap {

// Once, at the start of the program, before its threads start.
void Configure();

// Bytes the allocator has handed out and not had back (small blocks and mapped ones).
std::size_t InUse();

// The process's resident memory now and at its peak since start or since ResetPeak, in bytes; 0
// where the system does not say.
std::size_t Resident();
std::size_t PeakResident();
// Starts the peak again from the memory resident now; false where the system does not allow it.
bool ResetPeak();

}  // namespace engine::heap
