#pragma once
// What the mission claims do with the goods a claim answer reports.

#include <optional>
#include <string_view>
#include <vector>

#include "player/RewardInfo.h"
#include "player/answers/RecvReward.h"

namespace MissionRewards {

// The claims apply their gains without storing wears (the reward popup adds a new collection
// wear itself when the player reaches it), so a wear the answer reports that is not such a
// collection wear is stored here from its new total, or it would never reach the inventory.
void StoreWear(const RecvReward& reward, const std::vector<RewardInfo>& gains);

// The picture a mission shows of its reward row, which holds one or two entries: its wear ticket
// when it has one, else its goods (of each kind the last entry wins). None, with an error line
// under `tag`, for a row without entries ("can not found reward id : ") or with three or more
// (`countError` followed by the id).
struct RewardPicture {
    RewardInfo::UIData look;
    bool isTicket = false;
};
std::optional<RewardPicture> TicketOrGoods(int rewardId, std::string_view tag,
                                           std::string_view countError);

}  // namespace MissionRewards
