// The bingo board's rules as tables of cases: the lines and their cells, which lines a set of
// opened cells completes anew, the opening sweep's order and the reward popup's waits.

#include <gtest/gtest.h>

#include <vector>

#include "events/BingoBoard.h"

namespace {

using BingoBoard::Cells;
using BingoBoard::Lines;

// Builds a board mask from cell indexes. Cells that are not listed stay closed, because the braces
// set the whole board to false first. Indexes are not checked here, so callers keep to 0 to 24.
Cells Open(std::initializer_list<int> cells) {
    Cells opened{};
    for (const int cell : cells) {
        opened[static_cast<size_t>(cell)] = true;
    }
    return opened;
}

TEST(BingoRules, EachLineHasItsFiveCellsInTheOrderTheyLight) {
    const struct {
        int line;
        std::vector<int> cells;
    } cases[] = {
        {0, {0, 1, 2, 3, 4}},     {4, {20, 21, 22, 23, 24}}, {5, {0, 5, 10, 15, 20}},
        {9, {4, 9, 14, 19, 24}},  {10, {0, 6, 12, 18, 24}},  {11, {4, 8, 12, 16, 20}},
    };
    for (const auto& c : cases) {
        std::vector<int> cells;
        for (int i = 0; i < 5; ++i) {
            cells.push_back(BingoBoard::CellOf(c.line, i));
        }
        EXPECT_EQ(cells, c.cells) << "line " << c.line;
    }
}

TEST(BingoRules, KindsAndNumbersAsTheEffectsAndTheAnalyticsTakeThem) {
    using K = BingoBoard::eLineKind;
    const struct {
        int line;
        K kind;
        int number;
    } cases[] = {{0, K::Row, 0},    {4, K::Row, 4},           {5, K::Column, 0},
                 {9, K::Column, 4}, {10, K::LeftDiagonal, 10}, {11, K::RightDiagonal, 11}};
    for (const auto& c : cases) {
        EXPECT_EQ(BingoBoard::KindOf(c.line), c.kind) << c.line;
        EXPECT_EQ(BingoBoard::NumberOf(c.line), c.number) << c.line;
    }
}

TEST(BingoRules, NewlyCompleteLinesAreThoseCompleteNowAndNotBefore) {
    // Everything of row 2, column 2 and both diagonals but the centre.
    const Cells before = Open({10, 11, 13, 14, 2, 7, 17, 22, 0, 6, 18, 24, 4, 8, 16, 20});
    // Only the centre differs between the two boards, so each line reported must pass through it.
    Cells after = before;
    after[BingoBoard::kCentre] = true;
    const Lines was = BingoBoard::CompleteLines(before);
    const Lines now = BingoBoard::CompleteLines(after);
    EXPECT_EQ(BingoBoard::CountComplete(was), 0);
    EXPECT_EQ(BingoBoard::NewlyComplete(was, now), (std::vector<int>{2, 7, 10, 11}))
        << "the centre completes a row, a column and both diagonals at once";
    // A line that was already complete is not reported a second time.
    EXPECT_TRUE(BingoBoard::NewlyComplete(now, now).empty());

    Cells full{};
    full.fill(true);
    EXPECT_EQ(BingoBoard::CountComplete(BingoBoard::CompleteLines(full)), BingoBoard::kLines);
}

// Server numbers start at 1, so 1, 25 and 13 open cells 0, 24 and 12. The numbers 0, 26 and -3 are
// dropped without disturbing the valid ones around them.
TEST(BingoRules, ServerNumbersOutsideTheBoardOpenNothing) {
    const Cells opened = BingoBoard::FromNumbers({1, 25, 0, 26, -3, 13});
    EXPECT_EQ(opened, Open({0, 24, 12}));
}

// Step s holds the cells whose row and column add up to s, which gives nine steps. Step 5, for
// example, starts at cell 9 (row 1, column 4) and goes down to 21 (row 4, column 1).
TEST(BingoRules, TheSweepLightsTheAntiDiagonalsFromTheirTopCellDown) {
    const std::vector<std::vector<int>> expected = {
        {0},           {1, 5},         {2, 6, 10}, {3, 7, 11, 15}, {4, 8, 12, 16, 20},
        {9, 13, 17, 21}, {14, 18, 22}, {19, 23},   {24}};
    EXPECT_EQ(BingoBoard::SweepSteps(), expected);
}

// The first flag adds 1.2 seconds to the base of 0.5, and the second adds 3 more: 0.5, 1.7, 4.7.
TEST(BingoRules, TheRewardPopupWaitsForTheEffectsItFollows) {
    EXPECT_FLOAT_EQ(BingoBoard::RewardPopupDelay(false, false), 0.5f);
    EXPECT_FLOAT_EQ(BingoBoard::RewardPopupDelay(true, false), 1.7f);
    EXPECT_FLOAT_EQ(BingoBoard::RewardPopupDelay(true, true), 4.7f);
}

}  // namespace
