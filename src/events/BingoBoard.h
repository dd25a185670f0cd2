#pragma once
// The rules of the 5 by 5 bingo board, apart from its page: which cells make each of the twelve
// lines, which lines a set of opened cells completes, the order the opening sweep lights the
// cells in, and how long a pick's reward popup waits for its effects.
//
// Cells are numbered 0 to 24 row by row from the top left (the number shown is one more). Lines
// 0-4 are the rows, 5-9 the columns, 10 the diagonal from the top left, 11 the one from the top
// right.

#include <array>
#include <vector>

namespace BingoBoard {

inline constexpr int kSide = 5;
inline constexpr int kCells = kSide * kSide;
inline constexpr int kLines = 12;
// The cell every kind of line crosses: a pick there can complete four lines at once.
inline constexpr int kCentre = 12;

using Cells = std::array<bool, kCells>;
using Lines = std::array<bool, kLines>;

// The effect a completed line plays: 0 a row, 1 a column, 2 line 10, 3 line 11 (the analytics
// take the same kinds).
enum class eLineKind { Row = 0, Column = 1, LeftDiagonal = 2, RightDiagonal = 3 };

eLineKind KindOf(int line);
// The i-th cell (0 to 4) of a line, in the order its completion lights them.
int CellOf(int line, int i);
// The row, the column (0 to 4), or 10 or 11 for the diagonals.
int NumberOf(int line);

// Opened cells from the server's cell numbers (1 to 25); numbers outside are ignored.
Cells FromNumbers(const std::vector<int>& numbers);
Lines CompleteLines(const Cells& opened);
int CountComplete(const Lines& lines);
// The lines complete in `now` and not in `before`, in line order.
std::vector<int> NewlyComplete(const Lines& before, const Lines& now);

// The opening sweep: nine steps, each the cells of one anti-diagonal from its topmost cell down.
std::vector<std::vector<int>> SweepSteps();

// Seconds from a pick's answer to its reward popup: the line effects' 1.7 s when a line was
// completed, else 0.5 s, and 3 s more for the all-complete effect.
inline constexpr float kPickWait = 0.5f;
inline constexpr float kLineWait = 1.7f;
inline constexpr float kAllCompleteExtra = 3.0f;
float RewardPopupDelay(bool lineCompleted, bool allComplete);

}  // namespace BingoBoard
