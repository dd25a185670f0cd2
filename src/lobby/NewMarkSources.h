#pragma once
// Small readings of the player's state and the tables that the red-dot checks share, for rules
// whose owning pages (the chapter page, the ambassador page, the workshop and the dispatch) are
// not built yet. Each gives its answer without changing anything.

#include <optional>
#include <string_view>

#include "core/DateTime.h"
#include "player/state/academy/DispatchRecords.h"
#include "player/state/craft/CraftRecords.h"
#include "tables/ShopTables.h"

namespace NewMarkSources {

// A timed slot's state, as the workshop and the dispatch draw it.
enum class eSlotState { Empty = 0, Processing = 1, Complete = 2, Extend = 3 };

// A shop row of the brand exhibition that sells a wear.
bool IsExhibitionWear(const ShopTables::ShopData& shop);

// The season number of the first ambassador season in play, else of the first that starts
// later, else 0.
int AmbassadorSeasonId();
// The votes a player can hold: the season in play's (the last ended one's while none plays),
// plus the pass bonus of its first pass level when the pass was bought.
int AmbassadorVoteMaxCount();

eSlotState WorkshopState(const ServerWorkshopData& slot);
eSlotState DispatchState(const ServerDispatchSlot& slot);

// A chapter row of the next number with the same difficulty and chapter type exists.
bool HasNextChapter(int chapterId);
// The chapter's main stages with a crown number at least its stage count.
bool CheckChapterAllClear(int chapterId);

// A stored time text read back leniently; none when absent or unreadable.
std::optional<DateTime> StoredTime(std::string_view key);

}  // namespace NewMarkSources
