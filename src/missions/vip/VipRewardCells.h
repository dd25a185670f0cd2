#pragma once
// The reward cells of the VIP page and the VIP reward popup, made from the VIP table's reward
// rows: the currencies and the item as item cells, a wear and a collection's wears as wear
// cells. A reward row or a collection the tables lack gives no cells, with an error line.

#include <memory>
#include <vector>

#include "tables/TableManager.h"
#include "ui/CommonWearCompactCellData.h"

namespace VipRewardCells {

using CellList = std::vector<std::shared_ptr<CommonWearCompactCellData>>;

// A cell of one reward, not worn.
std::shared_ptr<CommonWearCompactCellData> Cell(eRewardType type, int id, int count,
                                                eCommonWearCompactSlotState state);
// The reward table's row, or null with the line "can not found reward id : " and the id.
const TableManager::RewardData* RewardRow(int rewardId);
// Sapphires, coins, princess coins, hearts and the item of a level-up reward row, then, with
// `withWear`, its wear (counted by the row's item_cnt, as the table gives it).
CellList LevelUpCells(const TableManager::RewardData& reward, bool withWear);
// One cell per wear of the collection, the skin left out, each counted once.
CellList CollectionCells(int setId);

}  // namespace VipRewardCells
