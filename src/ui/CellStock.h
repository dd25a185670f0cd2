#pragma once
// The cells of a long list that is made again and again (a tab opened, a filter turned, an order
// chosen), kept from one making to the next.
//
// A list of tens of thousands of cells made one by one costs an allocation each, and as many
// frees when the list is made again; the pages freed together go back to the system and fault in
// again for the next list, which costs more than the rest of the list's making. A stock keeps the
// cells of its last making and hands them out again.
//
// A cell is handed out again only while the stock is its one owner: a cell still held elsewhere
// (by a slot it is bound to, a handler, a popup) is left to its holders and a new one takes its
// place. A cell handed out again is as the last making left it: the list resets what it shows.
// Nothing may keep a weak pointer to a stock's cell: it would see the cell's next use.
// Main thread only, as the lists are.

#include <cstddef>
#include <memory>
#include <vector>

template <class Cell>
class CellStock {
public:
    struct Taken {
        const std::shared_ptr<Cell>& cell;
        bool again;  // one of the last making's, not a new one
    };

    // Starts a making: the next Take hands out the first cell again.
    void Begin() { next_ = 0; }

    // The next cell of the last making, or a new one.
    Taken Take() {
        bool again = false;
        if (next_ == cells_.size()) {
            cells_.push_back(std::make_shared<Cell>());
        } else if (cells_[next_].use_count() == 1) {
            again = true;
        } else {
            cells_[next_] = std::make_shared<Cell>();
        }
        return {cells_[next_++], again};
    }

    // Ends the making: the cells of the last one that were not handed out again are let go.
    void End() { cells_.resize(next_); }

private:
    std::vector<std::shared_ptr<Cell>> cells_;
    std::size_t next_ = 0;
};
