#include "alloc_count.h"

#include <execinfo.h>
#include <link.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// One counter per thread slot, each on a cache line of its own: a single counter that every
// thread's allocation wrote would move its line between cores on every allocation, and a
// benchmark whose workers allocate side by side would measure that rather than its own work.
constexpr int kSlots = 64;
struct alignas(64) Slot {
    std::atomic<long long> allocations{0};
};
Slot g_slots[kSlots];
std::atomic<int> g_nextSlot{0};

// The thread's own count, apart from the slots, which threads share once more than kSlots have
// allocated (the engine's workers start again with each engine).
thread_local long long t_allocations = 0;

// The stacks kept while KeepStacks is on: fixed storage, since operator new cannot allocate.
constexpr int kDepth = 24;
struct Stack {
    void* frames[kDepth];
    int depth;
};
thread_local bool t_keeping = false;
thread_local Stack t_stacks[benchalloc::kKeptStacks];
thread_local int t_kept = 0;

Slot& ThreadSlot() {
    thread_local Slot& slot = g_slots[g_nextSlot.fetch_add(1, std::memory_order_relaxed) % kSlots];
    return slot;
}

[[gnu::noinline]] void Keep() {
    if (t_kept >= benchalloc::kKeptStacks) {
        return;
    }
    // backtrace may allocate the first time (it loads the unwinder) through malloc, which is not
    // counted; it never comes back here.
    t_keeping = false;
    Stack& stack = t_stacks[t_kept++];
    stack.depth = backtrace(stack.frames, kDepth);
    t_keeping = true;
}

// The program's load address: the first object dl_iterate_phdr reports is the program itself.
std::uintptr_t LoadBase() {
    std::uintptr_t base = 0;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            *static_cast<std::uintptr_t*>(out) = info->dlpi_addr;
            return 1;
        },
        &base);
    return base;
}

}  // namespace

namespace benchalloc {

long long Count() {
    long long total = 0;
    for (const Slot& slot : g_slots) {
        total += slot.allocations.load(std::memory_order_relaxed);
    }
    return total;
}

long long ThisThread() {
    return t_allocations;
}

void KeepStacks(bool on) {
    if (on) {
        // Loads the unwinder now, outside any frame that is counted.
        void* warm[2];
        backtrace(warm, 2);
    }
    t_keeping = on;
}

std::vector<std::vector<std::uintptr_t>> TakeStacks() {
    const bool keeping = t_keeping;
    t_keeping = false;
    const std::uintptr_t base = LoadBase();
    std::vector<std::vector<std::uintptr_t>> stacks;
    for (int i = 0; i < t_kept; ++i) {
        std::vector<std::uintptr_t>& offsets = stacks.emplace_back();
        // The first two frames are Keep and operator new.
        for (int f = 2; f < t_stacks[i].depth; ++f) {
            // A return address points past its call: one byte back is inside it.
            offsets.push_back(reinterpret_cast<std::uintptr_t>(t_stacks[i].frames[f]) - base - 1);
        }
    }
    t_kept = 0;
    t_keeping = keeping;
    return stacks;
}

}  // namespace benchalloc

void* operator new(std::size_t size) {
    ThreadSlot().allocations.fetch_add(1, std::memory_order_relaxed);
    ++t_allocations;
    if (t_keeping) {
        Keep();
    }
    if (void* block = std::malloc(size == 0 ? 1 : size)) {
        return block;
    }
    throw std::bad_alloc();
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
