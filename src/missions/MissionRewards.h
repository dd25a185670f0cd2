#pragma once
// What the mission claims do with the goods a claim answer reports.

#include <vector>

#include "net/RecvReward.h"
#include "player/RewardInfo.h"

namespace MissionRewards {

// The claims apply their gains without storing wears (the reward popup adds a new collection
// wear itself when the player reaches it), so a wear the answer reports that is not such a
// collection wear is stored here from its new total, or it would never reach the inventory.
void StoreWear(const RecvReward& reward, const std::vector<RewardInfo>& gains);

}  // namespace MissionRewards
