#include "alloc_count.h"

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

Slot& ThreadSlot() {
    thread_local Slot& slot = g_slots[g_nextSlot.fetch_add(1, std::memory_order_relaxed) % kSlots];
    return slot;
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

}  // namespace benchalloc

void* operator new(std::size_t size) {
    ThreadSlot().allocations.fetch_add(1, std::memory_order_relaxed);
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
