// The stock of a list's cells: what is handed out again, what is left to its holders, what is
// let go.

#include <memory>

#include <gtest/gtest.h>

#include "core/IReuseCellData.h"
#include "ui/CellStock.h"

namespace {

// The member gives a test something to leave on a cell and look for when the cell comes back.
struct Cell : ItemCellData {
    int shown = 0;
};

TEST(CellStock, HandsOutAgainOnlyTheCellsNothingElseHoldsAndLetsGoOfTheRest) {
    CellStock<Cell> stock;
    stock.Begin();
    std::shared_ptr<Cell> free;
    std::shared_ptr<Cell> held;
    std::shared_ptr<Cell> dropped;
    for (std::shared_ptr<Cell>* kept : {&free, &held, &dropped}) {
        const auto taken = stock.Take();
        EXPECT_FALSE(taken.again) << "a first making has only new cells";
        *kept = taken.cell;
    }
    stock.End();
    free->shown = 7;
    const Cell* freeCell = free.get();
    // Leaves the stock as the sole holder, the condition for being handed out again; the raw
    // pointer above is kept just to compare identity.
    free.reset();

    stock.Begin();
    const auto first = stock.Take();
    EXPECT_TRUE(first.again);
    EXPECT_EQ(first.cell.get(), freeCell);
    EXPECT_EQ(first.cell->shown, 7) << "a cell handed out again is as the last making left it";
    const auto second = stock.Take();
    EXPECT_FALSE(second.again) << "a cell still held elsewhere is not handed out again";
    EXPECT_NE(second.cell.get(), held.get());
    // Two holders: this test and the stock, which gives up its share in End, not when Take passes
    // the cell over.
    EXPECT_EQ(dropped.use_count(), 2);
    stock.End();
    EXPECT_EQ(dropped.use_count(), 1) << "a cell not handed out again is let go";
}

}  // namespace
