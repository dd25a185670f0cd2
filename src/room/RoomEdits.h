#pragma once
// What the room pages send and apply: the layout save, the room level raise and a prop sale,
// each on a page's working copy. A refused request tells the player (the requests themselves
// show nothing) and the write indicator goes at once.

#include <functional>
#include <memory>

#include "player/state/room/MyspacePageData.h"

namespace RoomEdits {

using OwnSpace = UIMyspacePageData::InteriorData::OwnSpace;

// The write indicator's key while a room request is out.
inline constexpr const char* kWriteLoadingKey = "UIMyspaceInterior";
// The notice of a refused room request.
inline constexpr const char* kFailedTitle = "txt_common_error";
inline constexpr const char* kSaveFailed = "txt_msg_myspace_save_failed";
inline constexpr const char* kLvUpFailed = "txt_msg_myspace_lvup_failed";
inline constexpr const char* kSellFailed = "txt_msg_myspace_sell_failed";

// Saves the copy's layout. A copy whose props were never split is not sent: saving it would
// write an empty room over the stored one. On success the stored layout is the copy's list and
// `done` gets true.
void SaveInterior(const std::shared_ptr<OwnSpace>& copy, std::function<void(bool)> done);

// Raises the room level; on success the totals of the answer replace the player's, the level is
// the stored record's and the copy's, and the capacity notice shows the new maximum.
void LvUpCapacity(const std::shared_ptr<OwnSpace>& copy, std::function<void(bool)> done);

// Sells copies of an owned prop; never more than the copies not in the room (the last placed
// copy is refused before anything is sent). On success `done` gets a fresh deep copy with the
// new count (the page's new copy), the stored inventory takes its list and the coins gained
// are added; on a refusal it gets none.
void SellProp(const std::shared_ptr<OwnSpace>& copy, const MyspaceInventoryPropData& entry,
              int count, std::function<void(std::shared_ptr<OwnSpace>, int gained)> done);

}  // namespace RoomEdits
