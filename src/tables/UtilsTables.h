#pragma once
// The Utils lookups that read the tables for display: the tags of a wear or a stage, and what a
// reward row shows. Kept apart from core/Utils.h because they need the table records.
// Main thread only.

#include <string>
#include <vector>

#include <tsl/ordered_set.h>

#include "tables/RewardTextureCount.h"
#include "tables/TableManager.h"

namespace Utils {

// The tag ids of the wear's tag rows (type 1), in row order, keeping only tags that have a
// tag-type row; empty when the wear has no tag row.
tsl::ordered_set<int> GetWearTagIdSet(int wearId);
// The tag-type rows of those tags, in the same order.
std::vector<TableManager::TagTypeData> GetWearTagTypeList(int wearId);
// The stage's tag rows of type 2 followed by those of type 3, unfiltered.
std::vector<TableManager::TagData> GetStageTagList(int stageId);
// The first non-zero column of the reward row, in this order: sapphire, coin, princess_coin,
// honor_coin (each with its currency icon and count), wear_id (the wear's icon and name, count
// 0), wear_ticket or star3_wear_ticket (no icon, count 1), item_id (the item's icon, item_cnt),
// item_ticket (no icon, count 1), heart (its icon and count). An empty record for a row with
// none of these or an unknown id.
RewardTextureCount GetRewardTextureCount(int rewardId);
// The icon of a wear type (a closet category key): its type row's icon, or the generic wear icon
// without a row.
std::string GetTypeIconName(int typeId);

}  // namespace Utils
