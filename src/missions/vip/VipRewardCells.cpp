/*
 * Turns reward rows and wear sets into display cells, all built through Cell. LevelUpCells works
 * on a row its caller has already found, for instance with RewardRow, while CollectionCells looks
 * its set up by id. Neither numbers its cells; the VIP page sets m_Index itself before adding them
 * to its grid.
 */
#include "missions/vip/VipRewardCells.h"

#include <string>

#include "core/eWealthType.h"
#include "core/eWearType.h"
#include "engine/log.h"

namespace VipRewardCells {

namespace {

constexpr const char* kTag = "VipRewardCells";

}  // namespace

std::shared_ptr<CommonWearCompactCellData> Cell(eRewardType type, int id, int count,
                                                eCommonWearCompactSlotState state) {
    auto cell = std::make_shared<CommonWearCompactCellData>();
    cell->rewardType = type;
    cell->id = id;
    cell->count = count;
    cell->slotState = state;
    cell->isPutOn = false;
    return cell;
}

// The pointer leads into the reward table, not to a copy. Since a miss is logged as an error,
// callers should first rule out ids that mean no reward.
const TableManager::RewardData* RewardRow(int rewardId) {
    const auto& rows = TableManager::Instance().rewardDataDic;
    const auto found = rows.find(rewardId);
    if (found == rows.end()) {
        engine::Log::Error(kTag, "can not found reward id : " + std::to_string(rewardId));
        return nullptr;
    }
    return &found->second;
}

CellList LevelUpCells(const TableManager::RewardData& reward, bool withWear) {
    using State = eCommonWearCompactSlotState;
    CellList cells;
    // A currency cell's id is its wealth type, which names its icon.
    const struct {
        eRewardType type;
        eWealthType wealth;
        int amount;
    } currencies[] = {{eRewardType::FreeSapphire, eWealthType::inapp_sapphire, reward.sapphire},
                      {eRewardType::Coin, eWealthType::coin, reward.coin},
                      {eRewardType::PrincessCoin, eWealthType::princess_coin, reward.princess_coin},
                      {eRewardType::Heart, eWealthType::heart, reward.heart}};
    // An amount of 0 gives no cell: 100 sapphires, no coins of either kind and 5 hearts make two
    // cells, the sapphires first.
    for (const auto& currency : currencies) {
        if (currency.amount > 0) {
            cells.push_back(Cell(currency.type, static_cast<int>(currency.wealth),
                                 currency.amount, State::item));
        }
    }
    if (reward.item_id > 0) {
        cells.push_back(Cell(eRewardType::Item, reward.item_id, reward.item_cnt, State::item));
    }
    if (withWear && reward.wear_id > 0) {
        cells.push_back(Cell(eRewardType::Wear, reward.wear_id, reward.item_cnt, State::stage));
    }
    return cells;
}

CellList CollectionCells(int setId) {
    CellList cells;
    const auto& sets = TableManager::Instance().wearSetDataDic;
    const auto set = sets.find(setId);
    if (set == sets.end()) {
        engine::Log::Error(kTag, "can not found set id : " + std::to_string(setId));
        return cells;
    }
    for (const auto& [type, wearId] : set->second.GetWearSetDic()) {
        // Entries with an id of 0 or less name no wear and are passed over like the skin; the rest
        // keep the dictionary's order.
        if (type == eWearType::skin || wearId <= 0) {
            continue;
        }
        cells.push_back(Cell(eRewardType::Wear, wearId, 1, eCommonWearCompactSlotState::stage));
    }
    return cells;
}

}  // namespace VipRewardCells
