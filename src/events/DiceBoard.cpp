/*
 * Holds the dice board's arithmetic with no interface code. The tile functions and the two
 * calculations depend only on their arguments; Refill alone carries state, which Tick advances
 * from the time passed in.
 */
#include "events/DiceBoard.h"

#include <algorithm>
#include <cmath>

namespace DiceBoard {

bool IsTile(int tile) {
    return tile >= 1 && tile <= kTiles;
}

int NextTile(int tile) {
    return tile >= kTiles ? 1 : tile + 1;
}

int LandingTile(int current, const std::vector<int>& passing) {
    if (passing.empty() || !IsTile(passing.back())) {
        return current;
    }
    return passing.back();
}

std::vector<int> Walk(int from, int to) {
    std::vector<int> passed;
    if (!IsTile(from) || !IsTile(to)) {
        return passed;
    }
    // Stepping through NextTile reaches every tile, so with both ends checked the loop must stop.
    // From 15 to 2 it collects 16, 1, 2.
    for (int tile = from; tile != to;) {
        tile = NextTile(tile);
        passed.push_back(tile);
    }
    return passed;
}

int GoalBarWidth(int completeCount, const std::vector<int>& goals, int barLength) {
    if (completeCount <= 0 || goals.empty()) {
        return 0;
    }
    const double segments = static_cast<double>(goals.size());
    int remaining = completeCount;
    int previous = 0;
    double fraction = 0.0;
    // With goals 3, 6 and 10, five laps fill the first third and two thirds of the second: 5/9 of
    // 598, cut to 332.
    for (const int goal : goals) {
        const int spacing = goal - previous;
        if (spacing <= 0) {
            if (completeCount >= goal) {
                fraction += 1.0 / segments;
            }
            continue;
        }
        if (remaining <= 0) {
            break;
        }
        const int part = std::min(spacing, remaining);
        remaining -= part;
        fraction += static_cast<double>(part) / spacing / segments;
        previous = goal;
    }
    // The sum of equal thirds can fall a hair short of the whole it makes.
    return static_cast<int>(std::floor(barLength * fraction + 1e-9));
}

bool Refill::Tick(const DateTime& now) {
    if (!next) {
        return false;
    }
    if (*next < now) {
        if (cnt >= maxCnt) {
            return false;
        }
        ++cnt;
        lastRefill = *next;
        remain = rechargeSeconds;
        if (cnt < maxCnt && rechargeSeconds > 0) {
            // Counts on from the scheduled moment, not from `now`, so after a long pause the
            // missed dice arrive one per call without losing time.
            next = next->AddSeconds(rechargeSeconds);
        } else {
            next.reset();
        }
        return true;
    }
    remain = static_cast<int>(next->SecondsSince(now));
    return false;
}

int SecondsUntilFull(int cnt, int maxCnt, int refillRemain, int rechargeSeconds) {
    const int missing = maxCnt - cnt;
    if (missing < 1) {
        return 0;
    }
    // Three missing, 40 seconds left and a recharge of 600 give 40 + 2 * 600 = 1240.
    return refillRemain + (missing - 1) * rechargeSeconds;
}

}  // namespace DiceBoard
