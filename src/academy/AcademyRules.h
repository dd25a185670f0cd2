#pragma once
// The fashion academy's rules that read its tables: where points stand on the tier map, when a
// battle's points raise the tier, and what a battle key costs. The tier map's rule itself is the
// contest's (story/contest/ContestRules.h), which the page, the result popup and the contest
// page all read.

#include <optional>

namespace AcademyRules {

// Tier-map ids 1 to 20 are final ranks; a tier row's id minus this is its icon index.
inline constexpr int kFirstTierRow = 21;  // contestrules::kBelowFirstTier

// The row the player's points stand on for the tier icon: 0 points stand on the first tier row;
// otherwise the first row, in table order, whose range holds the points (both ends count), or 0
// when none does.
int TierRowOf(int points);
// The icon index of a row, or none for a row that is not a tier (a rank row, or 0 for points
// the map does not cover): the icon is hidden then.
std::optional<int> TierIconIndex(int row);

// A tier-up after a battle moved the points from `prev` to `curr`: the new row and whether its
// reward comes with it (the highest row rewarded so far was below it). Rows here are the last
// that hold the points; points before the first battle (0) stand on the first tier row.
struct TierUp {
    int row = 0;
    bool isFirstTierUp = false;
};
std::optional<TierUp> CheckTierUp(int prev, int curr, int initTierRewardStep);

// The price of the next battle key after `count` bought today, and the daily limit of keys: the
// server's own plus the VIP level's extra.
int RechargeCost(int count);
int ResearchCost(int count);
int RechargeLimit();

}  // namespace AcademyRules
