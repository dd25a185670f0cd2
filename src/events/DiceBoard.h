#pragma once
// The rules of the dice board, apart from its page: the ring of sixteen tiles and a hop around
// it, the goal bar's fill, the dice refill clock and the moment the dice are full again.
//
// Tiles are numbered 1 to 16 (tile 1 is the start tile); the page's tile objects are indexed 0 to
// 15. A number the ring does not have is never walked: the walk is refused and logged by the
// caller, as a server answer naming one would otherwise hop forever.

#include <optional>
#include <vector>

#include "core/DateTime.h"

namespace DiceBoard {

inline constexpr int kTiles = 16;
inline constexpr int kStartTile = 1;
// The goal bar's width in interface units.
inline constexpr int kBarLength = 598;

bool IsTile(int tile);
// The tile after `tile` on the ring: 16 is followed by 1.
int NextTile(int tile);
// Where a roll leaves the piece: the last landing tile the server names, or `current` when it
// names none or one off the ring (such an answer moves nothing).
int LandingTile(int current, const std::vector<int>& passing);
// The tiles a walk from `from` to `to` passes through, `to` included, `from` not; empty when
// they are the same tile or either is not on the ring.
std::vector<int> Walk(int from, int to);

// The goal bar's fill width: one equal segment per goal (lap counts in step order), segment k
// filled by the laps beyond goal k - 1 up to goal k; laps past the last goal fill the bar. Goals
// that do not rise (a spacing of 0 or less) count as reached once the laps get to them, so a
// table mistake cannot divide by zero. Truncated to a whole number.
int GoalBarWidth(int completeCount, const std::vector<int>& goals, int barLength = kBarLength);

// The dice refill as the page runs it once per frame.
struct Refill {
    int cnt = 0;
    int maxCnt = 0;
    int rechargeSeconds = 0;
    // The next refill moment; none while no refill is running.
    std::optional<DateTime> next;
    // Seconds until `next`, as the timer shows them.
    int remain = 0;
    // The moment the last die came, when this frame added one; none before.
    std::optional<DateTime> lastRefill = std::nullopt;

    // One frame at `now`: at most one die added when the moment has passed and the dice are not
    // full (the next moment then follows by the recharge time, or the refill stops once full, or
    // when the recharge time is 0 or less, which would refill every frame); else the seconds
    // left. True when a die was added.
    bool Tick(const DateTime& now);
};

// Seconds until the dice are full: the running refill's remainder, then a recharge time per die
// still missing after it; 0 when nothing is missing.
int SecondsUntilFull(int cnt, int maxCnt, int refillRemain, int rechargeSeconds);

}  // namespace DiceBoard
