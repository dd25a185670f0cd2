// The allocator as the game sets it up gives a freed large block back to the system, the second
// time as the first: with the library's defaults, freeing the first block raises the size from
// which blocks are mapped, and the second block of that size then stays resident once freed.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "engine/heap.h"

namespace {

// Under the address sanitizer its own allocator stands in for the library's, which these figures
// and settings are about: the tests run in the builds that ship the library's.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RUNWAY_HEAP_REPLACED 1
#endif
#endif
#if defined(RUNWAY_HEAP_REPLACED)
#define SKIP_UNDER_A_REPLACED_ALLOCATOR() GTEST_SKIP() << "the sanitizer's allocator is in use"
#else
#define SKIP_UNDER_A_REPLACED_ALLOCATOR() static_cast<void>(0)
#endif

// Keeps the compiler from leaving out a block nothing reads.
void Escape(void* block) {
    asm volatile("" : : "g"(block) : "memory");
}

constexpr std::size_t kBlock = 8u * 1024u * 1024u;  // a decoded background picture or two

// Resident memory in bytes after allocating, touching and freeing one block.
struct Freed {
    std::size_t whileHeld = 0;
    std::size_t afterFree = 0;
};

Freed AllocateTouchFree() {
    Freed freed;
    auto* block = static_cast<char*>(std::malloc(kBlock));
    std::memset(block, 1, kBlock);
    Escape(block);
    freed.whileHeld = engine::heap::Resident();
    std::free(block);
    freed.afterFree = engine::heap::Resident();
    return freed;
}

TEST(Heap, AFreedLargeBlockLeavesTheResidentMemoryEveryTime) {
    SKIP_UNDER_A_REPLACED_ALLOCATOR();
    engine::heap::Configure();
    for (int round = 0; round < 3; ++round) {
        const Freed freed = AllocateTouchFree();
        ASSERT_GT(freed.whileHeld, freed.afterFree) << "round " << round;
        EXPECT_GE(freed.whileHeld - freed.afterFree, kBlock * 3 / 4) << "round " << round;
    }
}

TEST(Heap, TheFiguresReadTheAllocatorAndTheSystem) {
    SKIP_UNDER_A_REPLACED_ALLOCATOR();
    const std::size_t before = engine::heap::InUse();
    auto* block = static_cast<char*>(std::malloc(kBlock));
    std::memset(block, 1, kBlock);
    Escape(block);
    EXPECT_GE(engine::heap::InUse(), before + kBlock);
    EXPECT_GE(engine::heap::PeakResident(), engine::heap::Resident());
    std::free(block);
    EXPECT_LT(engine::heap::InUse(), before + kBlock);
    if (engine::heap::ResetPeak()) {
        // The peak starts again from now: at most a little above what is resident.
        EXPECT_LE(engine::heap::PeakResident(), engine::heap::Resident() + kBlock / 2);
    }
}

}  // namespace
