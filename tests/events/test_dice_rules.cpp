// The dice board's rules as tables of cases: the walk round the ring, the goal bar's fill, one
// frame of the refill clock and the moment the dice are full.

#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "core/DateTime.h"
#include "events/DiceBoard.h"

namespace {

// The walk lists the tiles entered: the start is left out and the end included. After 16 comes 1,
// so 15 to 2 gives 16, 1, 2. An empty list means either no move or an end outside 1 to 16.
TEST(DiceRules, AWalkGoesRoundTheRingAndRefusesTilesItDoesNotHave) {
    struct Case {
        int from;
        int to;
        std::vector<int> passed;
    };
    const Case cases[] = {
        {1, 4, {2, 3, 4}},
        {15, 2, {16, 1, 2}},
        {16, 1, {1}},
        {7, 7, {}},
        {0, 3, {}},
        {3, 17, {}},
        {-2, 5, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DiceBoard::Walk(c.from, c.to), c.passed) << c.from << " -> " << c.to;
    }
}

// The bar is 598 wide and split evenly among the goals, however far apart they lie. Fifteen laps
// fill two thirds and (15 - 10) / (20 - 10) of the last, 498.3, cut to 498. The first segment
// counts from 0 laps, so 2 of 5 is 79.
TEST(DiceRules, TheGoalBarFillsOneEqualSegmentPerGoal) {
    struct Case {
        int laps;
        std::vector<int> goals;
        int width;
    };
    const Case cases[] = {
        {0, {5, 10, 20}, 0},
        {15, {5, 10, 20}, 498},  // two whole thirds and half the last
        {5, {5, 10, 20}, 199},
        {10, {5, 10, 20}, 398},
        {20, {5, 10, 20}, 598},
        {99, {5, 10, 20}, 598},  // past the last goal: full
        {1, {2}, 299},
        {3, {}, 0},
        // A goal spacing of 0 counts as reached once the laps get to it.
        {5, {5, 5, 10}, 398},
        {2, {5, 5, 10}, 79},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DiceBoard::GoalBarWidth(c.laps, c.goals), c.width) << c.laps << " laps";
    }
}

// A moment in the hour from 12:00. The result of FromParts is dereferenced unchecked, so the parts
// must form a valid time.
DateTime At(int minute, int second = 0) {
    return *DateTime::FromParts(2026, 5, 10, 12, minute, second);
}

// The next moment is counted from the one that was due and not from now, so overdue dice are
// caught up over the following frames. At 12:50 with a die due at 12:00, one is added and the next
// falls due at 12:10.
TEST(DiceRules, ARefillFrameAddsAtMostOneDie) {
    struct Case {
        const char* what;
        int cnt;
        int recharge;
        std::optional<DateTime> next;
        DateTime now;
        bool added;
        int cntAfter;
        std::optional<DateTime> nextAfter;
        int remainAfter;
    };
    const Case cases[] = {
        {"the moment passed", 2, 600, At(10), At(10, 1), true, 3, At(20), 600},
        {"the last die missing", 4, 600, At(10), At(30), true, 5, std::nullopt, 600},
        {"long overdue: one die this frame", 1, 600, At(0), At(50), true, 2, At(10), 600},
        {"already full", 5, 600, At(10), At(11), false, 5, At(10), 0},
        {"a period of 0 stops the clock", 1, 0, At(10), At(11), true, 2, std::nullopt, 0},
        {"not yet", 2, 600, At(10), At(8, 30), false, 2, At(10), 90},
        {"no refill running", 2, 600, std::nullopt, At(8), false, 2, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        DiceBoard::Refill refill{.cnt = c.cnt, .maxCnt = 5, .rechargeSeconds = c.recharge, .next = c.next};
        EXPECT_EQ(refill.Tick(c.now), c.added) << c.what;
        EXPECT_EQ(refill.cnt, c.cntAfter) << c.what;
        EXPECT_EQ(refill.next, c.nextAfter) << c.what;
        EXPECT_EQ(refill.remain, c.remainAfter) << c.what;
        if (c.added) {
            // The refill is recorded at the moment it was due, not when the frame noticed it, so
            // late frames lose no time.
            EXPECT_EQ(refill.lastRefill, c.next) << c.what;
        }
    }
}

// The running refill brings the first missing die and each further one takes a whole period: for 2
// of 5 with 120 seconds left, 120 + 2 * 600 = 1320. A full or overfull count gives 0.
TEST(DiceRules, TheDiceAreFullAfterTheRunningRefillAndAPeriodPerMissingDie) {
    EXPECT_EQ(DiceBoard::SecondsUntilFull(4, 5, 600, 600), 600);
    EXPECT_EQ(DiceBoard::SecondsUntilFull(2, 5, 120, 600), 1320);
    EXPECT_EQ(DiceBoard::SecondsUntilFull(5, 5, 600, 600), 0);
    EXPECT_EQ(DiceBoard::SecondsUntilFull(7, 5, 600, 600), 0);
}

}  // namespace
