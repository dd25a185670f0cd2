#pragma once
// The contest's small rules that need no page: the academy tier of a point total, the wear
// collection percentage, the club stage's best score kept after a result, and the matched wears
// of a stage's tags.

#include <optional>
#include <vector>

#include <tsl/ordered_map.h>

#include "core/eWearType.h"
#include "tables/TableManager.h"

namespace contestrules {

// A point total of 0 stands below the first tier.
constexpr int kBelowFirstTier = 21;

// The one rule of the tier map: the row id whose range holds `points` (both ends count), the
// first or the last such row in table order; 0 when no row does; kBelowFirstTier for 0 points.
// The academy page's tier icon takes the first row; the tier-up checks and the tier step the
// last (TierOf).
enum class eTierMatch { first, last };
int TierRow(int points, eTierMatch match);
int TierOf(int points);
// Whether going from `previous` to `next` points climbs a tier.
bool IsTierUp(int previous, int next);

// Owned wears over the wear table, as a whole percentage (single precision, halves to even);
// 0 with an empty table.
int CollectionPercent(size_t owned, size_t tableSize);

// The best score a club stage keeps after a won result: the highest of what the player had,
// what the reply says and the contest's final score.
int ClubStageBest(std::optional<int> cached, int reply, int finalScore);

// The worn wears that carry a tag, by tag row id. A slot tag (type 2) looks at the wear in its
// slot; any other tag at every worn wear, each at most once, in the look's order.
tsl::ordered_map<int, std::vector<int>> MatchTagWears(
    const std::vector<TableManager::TagData>& tags, const tsl::ordered_map<eWearType, int>& look);

}  // namespace contestrules
