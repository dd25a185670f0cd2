// The vending machine state of DataManager.

#include <algorithm>

#include "engine/log.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"

namespace {

// Turns vending reward rows into a list to show, grants them to the player, and keeps each
// machine's pick count and free pick time. ConvertVendingRewardToRewardInfo only describes a
// reward and changes nothing, while ReceiveVendingReward looks rows up by id and adds their
// contents to the player's wealth, wears, props and items. Both number a new wear record from the
// largest one owned, so the conversion belongs before the grant.
constexpr const char* kTag = "DataManager";

// The largest instance id among the owned wears; 0 when the player owns none, so a first wear
// record starts at 1.
std::uint64_t LargestWearRecordId(const tsl::ordered_map<int, ServerWearData>& wears) {
    std::uint64_t largest = 0;
    for (const auto& [wearId, wear] : wears) {
        largest = std::max(largest, wear.id);
    }
    return largest;
}

}  // namespace

std::vector<RewardInfo> DataManager::ConvertVendingRewardToRewardInfo(
    const ShopTables::VendingReward& reward) const {
    std::vector<RewardInfo> list;
    // One row can hold several kinds of reward, and each becomes its own entry, in the fixed order
    // below. Currencies have no id of their own and pass 0.
    const auto add = [&list](eRewardType type, int id, int count) {
        RewardInfo info;
        info.rewardType = type;
        info.Id = id;
        info.Count = count;
        list.push_back(info);
    };
    // For currencies the amount decides, so zero or a negative one adds no entry; for items, wears
    // and props a nonzero id decides, whatever the count.
    if (reward.heart > 0) {
        add(eRewardType::Heart, 0, reward.heart);
    }
    if (reward.coin > 0) {
        add(eRewardType::Coin, 0, reward.coin);
    }
    if (reward.upcycle_coin > 0) {
        add(eRewardType::UpcycleCoin, 0, reward.upcycle_coin);
    }
    if (reward.honor_coin > 0) {
        add(eRewardType::HonorCoin, 0, reward.honor_coin);
    }
    if (reward.princess_coin > 0) {
        add(eRewardType::PrincessCoin, 0, reward.princess_coin);
    }
    if (reward.free_sapphire > 0) {
        add(eRewardType::FreeSapphire, 0, reward.free_sapphire);
    }
    if (reward.item_id != 0) {
        add(eRewardType::Item, reward.item_id, reward.item_cnt);
    }
    if (reward.wear_id != 0) {
        add(eRewardType::Wear, reward.wear_id, reward.wear_cnt);
        // back() is the wear entry just added. With owned record ids 4 and 9 the entry gets 10,
        // the id a new record would take if the wear were granted now.
        list.back().sortId = LargestWearRecordId(ServerWearDataDict) + 1;
        list.back().isNewCollectionWear = CheckNewCollectionWear(reward.wear_id);
    }
    if (reward.prop_id != 0) {
        add(eRewardType::Prop, reward.prop_id, reward.prop_cnt);
    }
    return list;
}

void DataManager::ReceiveVendingReward(const std::vector<int>& rewardIdList) {
    const auto& rows = TableManager::Instance().vendingRewardDic;
    // An id listed twice is granted twice. The rows are applied one after another, so a later one
    // builds on what the earlier ones changed.
    for (int rewardId : rewardIdList) {
        engine::Log::Debug(kTag, "reward: " + std::to_string(rewardId));
        const auto row = rows.find(rewardId);
        if (row == rows.end()) {
            engine::Log::Error(kTag, "can not found vending reward id : " + std::to_string(rewardId));
            // An unknown id is logged and skipped, and the rest of the list is still granted.
            continue;
        }
        const ShopTables::VendingReward& reward = row->second;
        if (reward.heart > 0) {
            m_cMyInfo->SetHeartAdded(reward.heart);
        }
        if (reward.free_sapphire > 0) {
            ChangeWealth(eWealthType::total_sapphire, reward.free_sapphire, false);
        }
        if (reward.coin > 0) {
            m_cMyInfo->SetCoinAdded(reward.coin);
        }
        if (reward.honor_coin > 0) {
            m_cMyInfo->SetHonorCoinAdded(reward.honor_coin);
        }
        if (reward.upcycle_coin > 0) {
            m_cMyInfo->SetUpcycleCoinAdded(reward.upcycle_coin);
        }
        if (reward.princess_coin > 0) {
            m_cMyInfo->SetPrincessCoinAdded(reward.princess_coin);
        }
        if (reward.wear_id != 0) {
            ServerWearData wear;
            if (const ServerWearData* held = GetServerWearData(reward.wear_id)) {
                // Works on a copy of the held record, which keeps its record id and favourite
                // flag; the new total is then handed to RefreshWearItem.
                wear = *held;
            } else {
                // A first copy starts with a count of 0, because the shared line below adds the
                // reward's count. The record id is worked out here, for this row, rather than once
                // for the whole list.
                wear = ServerWearData{reward.wear_id, 0, m_cMyInfo->user_id,
                                      LargestWearRecordId(ServerWearDataDict) + 1, "N"};
            }
            wear.cnt += reward.wear_cnt;
            RefreshWearItem(wear);
        }
        if (reward.prop_id != 0) {
            OnPropAdded(reward.prop_id, reward.prop_cnt);
        }
        if (reward.item_id != 0) {
            ServerItemData item;
            if (const ServerItemData* held = GetServerItemData(reward.item_id)) {
                item = *held;
            } else {
                item = ServerItemData{reward.item_id, 0, m_cMyInfo->user_id};
            }
            // The total is passed on, not the gain: 3 held and 2 rewarded give 5, and an item not
            // held before starts from 0.
            item.cnt += reward.item_cnt;
            RefreshItem(item);
        }
    }
    // Sent once after the whole list, so listeners see the final state and not each step. It is
    // also sent when the list was empty or no id was found.
    userInfoChanged.Emit();
}

void DataManager::InitServerUserVendingData(const ResponseVendingInfo& vendingInfo) {
    for (const user_vending_free_pick& pick : vendingInfo.user_vending_free_pick_list) {
        // Merges by machine id: machines the answer does not mention keep their records.
        serverVendingFreePick.insert_or_assign(pick.vending_id, pick);
    }
    for (const user_vending& machine : vendingInfo.user_vending_list) {
        serverVendingData.insert_or_assign(machine.vending_id, machine);
    }
}

void DataManager::UpdateServerVendingData(const ServerVendingResult& result) {
    user_vending& machine = serverVendingData[result.vending_id];
    // The lookup above creates an empty record on a machine's first pick, so the id has to be
    // written into it.
    machine.vending_id = result.vending_id;
    // The result holds the total, which is assigned and not added, so applying the same result
    // twice does no harm to the count.
    machine.cnt = result.result_pick_cnt;
    machine.last_updated_at = result.pick_time;
    if (result.vending_pay_type != eVendingPayType::FreePick) {
        // A paid pick stops here and leaves the time of the last free pick as it was. A free pick
        // has updated the machine's own record too by this point.
        return;
    }
    user_vending_free_pick& free = serverVendingFreePick[result.vending_id];
    free.vending_id = result.vending_id;
    free.last_free_pick_time = result.pick_time;
}
