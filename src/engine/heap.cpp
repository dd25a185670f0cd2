#include "engine/heap.h"

#include <malloc.h>

#include <algorithm>

#include <fstream>
#include <string>

namespace engine::heap {

namespace {

// Blocks from this size on are mapped of their own; also the free top an arena keeps. 128 KiB is
// the library's own starting threshold: fixing it keeps the library from raising it after the
// first large block is freed, which is what left freed pictures resident.
constexpr int kLargeBlock = 128 * 1024;
// Three arenas for the main thread and the workers: with two, the table pass's six workers spent
// a fifth of their time in the allocator, most of it waiting on its locks, and the pass took a
// third longer; with four or more, the main road's peak rose by a mebibyte, its arenas' free
// stretches each holding pages of their own.
constexpr int kArenas = 3;

// A "Vm…:" line of /proc/self/status, in bytes.
std::size_t StatusBytes(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string wanted = std::string(key) + ":";
    while (std::getline(status, line)) {
        if (line.rfind(wanted, 0) == 0) {
            return static_cast<std::size_t>(std::stoull(line.substr(wanted.size()))) * 1024;
        }
    }
    return 0;
}

}  // namespace

void Configure() {
    mallopt(M_ARENA_MAX, kArenas);
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, kLargeBlock);
}

std::size_t InUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

std::size_t Resident() {
    return StatusBytes("VmRSS");
}

std::size_t PeakResident() {
    // The kernel raises its high-water mark lazily, so for a moment it can read below what is
    // resident now; the peak is never below now.
    return std::max(StatusBytes("VmHWM"), StatusBytes("VmRSS"));
}

bool ResetPeak() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return static_cast<bool>(clear);
}

}  // namespace engine::heap
