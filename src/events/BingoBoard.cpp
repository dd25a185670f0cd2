/*
 * Works out the bingo board's lines and effect order by arithmetic on cell and line indices,
 * keeping no state between calls. FromNumbers turns the server's numbers into opened flags,
 * CompleteLines tests them through CellOf, and NewlyComplete compares two of its results to find
 * what a pick finished.
 */
#include "events/BingoBoard.h"

#include <cstddef>

namespace BingoBoard {

// The line must be 0 to 11, as the range is not checked here.
eLineKind KindOf(int line) {
    if (line < kSide) {
        return eLineKind::Row;
    }
    if (line < 2 * kSide) {
        return eLineKind::Column;
    }
    return line == 10 ? eLineKind::LeftDiagonal : eLineKind::RightDiagonal;
}

int CellOf(int line, int i) {
    switch (KindOf(line)) {
        case eLineKind::Row: return kSide * line + i;
        case eLineKind::Column: return kSide * i + (line - kSide);
        case eLineKind::LeftDiagonal: return (kSide + 1) * i;
        case eLineKind::RightDiagonal: return (kSide - 1) * i + (kSide - 1);
    }
    return 0;
}

int NumberOf(int line) {
    switch (KindOf(line)) {
        case eLineKind::Row: return line;
        case eLineKind::Column: return line - kSide;
        default: return line;
    }
}

Cells FromNumbers(const std::vector<int>& numbers) {
    Cells opened{};
    for (const int number : numbers) {
        // Number 25 sets index 24; a repeated number sets the same flag again.
        if (number >= 1 && number <= kCells) {
            opened[static_cast<std::size_t>(number - 1)] = true;
        }
    }
    return opened;
}

Lines CompleteLines(const Cells& opened) {
    Lines lines{};
    for (int line = 0; line < kLines; ++line) {
        bool whole = true;
        for (int i = 0; i < kSide && whole; ++i) {
            whole = opened[static_cast<std::size_t>(CellOf(line, i))];
        }
        lines[static_cast<std::size_t>(line)] = whole;
    }
    return lines;
}

int CountComplete(const Lines& lines) {
    int count = 0;
    for (const bool complete : lines) {
        count += complete ? 1 : 0;
    }
    return count;
}

std::vector<int> NewlyComplete(const Lines& before, const Lines& now) {
    std::vector<int> lines;
    for (int line = 0; line < kLines; ++line) {
        if (now[static_cast<std::size_t>(line)] && !before[static_cast<std::size_t>(line)]) {
            lines.push_back(line);
        }
    }
    return lines;
}

std::vector<std::vector<int>> SweepSteps() {
    // The page's own walk: `roop` cells a step, 4 apart, from `startIndex`, which moves right
    // along the top row and then down the right column.
    std::vector<std::vector<int>> steps;
    int startIndex = 0;
    int roop = 0;
    int add = 1;
    for (int step = 0; step < 2 * kSide - 1; ++step) {
        roop += add;
        std::vector<int> cells;
        for (int i = 0; i < roop; ++i) {
            cells.push_back(startIndex + (kSide - 1) * i);
        }
        steps.push_back(std::move(cells));
        // The fifth step is the longest: 4, 8, 12, 16, 20. From there each step loses a cell and
        // the start drops a row, so the sixth begins at 9: 9, 13, 17, 21.
        if (roop >= kSide) {
            add = -1;
            startIndex += kSide;
        } else {
            startIndex += add == 1 ? 1 : kSide;
        }
    }
    return steps;
}

float RewardPopupDelay(bool lineCompleted, bool allComplete) {
    // All complete is tested first and gives 1.7 + 3 = 4.7 seconds, whatever lineCompleted says.
    if (allComplete) {
        return kLineWait + kAllCompleteExtra;
    }
    return lineCompleted ? kLineWait : kPickWait;
}

}  // namespace BingoBoard
