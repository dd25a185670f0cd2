// The reward-list builders and their merging.

#include "engine/log.h"
#include "player/DataManager.h"
#include "player/RewardInfo.h"
#include "tables/TableManager.h"

namespace {

constexpr const char* kTag = "RewardInfo";

// Takes id before count, while the RewardInfo constructor takes count before id. Both are ints, so
// a swapped pair would compile without complaint; building entries through here keeps the order in
// one place.
RewardInfo Entry(eRewardType type, int id, int count) {
    return RewardInfo(type, count, id, false);
}

// The hints of a wear entry, from the player's state before the grant.
RewardInfo WearEntry(int wearId, std::uint64_t instanceId, int count) {
    const DataManager& data = DataManager::Instance();
    RewardInfo entry = Entry(eRewardType::Wear, wearId, count);
    // The instance id names the one owned piece, while Id holds the wear's kind; the two must not
    // be exchanged.
    entry.sortId = instanceId;
    // Holds only while the grant is not yet applied: once the wear is in the store, it would no
    // longer count as new. Build the list first, then apply it.
    entry.isNew = !data.IsHaveUserItem(eUserItemType::wear, wearId);
    entry.isNewCollectionWear = data.CheckNewCollectionWear(wearId);
    return entry;
}

}  // namespace

std::vector<RewardInfo> RewardInfo::CreateRewardList(const RecvReward* reward) {
    std::vector<RewardInfo> list;
    if (reward == nullptr) {
        return list;
    }
    const DataManager& data = DataManager::Instance();
    // Any reward that is not null needs the account record to exist, since each gain below is
    // measured against it.
    const PlayerData& info = *data.m_cMyInfo;
    // Every value is a new total: only a rise above what the player holds is a gain.
    const auto gained = [&list](eRewardType type, int total, int held) {
        // With 100 coins held, a total of 130 gives an entry of 30, while 100, 80 or 0 gives none.
        // A total of 0 counts as nothing sent.
        if (total != 0 && total > held) {
            list.push_back(Entry(type, 0, total - held));
        }
    };
    gained(eRewardType::FreeSapphire, reward->free_sapphire, info.free_sapphire);
    gained(eRewardType::InappSapphire, reward->inapp_sapphire, info.inapp_sapphire);
    gained(eRewardType::Coin, reward->coin, info.coin);
    gained(eRewardType::PrincessCoin, reward->princess_coin, info.princess_coin);
    gained(eRewardType::HonorCoin, reward->honor_coin, info.honor_coin);
    gained(eRewardType::UpcycleCoin, reward->upcycle_coin, info.upcycle_coin);
    gained(eRewardType::Heart, reward->heart, info.heart);
    if (reward->item_reward) {
        const int held = data.GetHaveItemCount(reward->item_reward->item_id);
        // The item total follows the same rule: 5 held and a total of 8 adds an entry of 3, and an
        // equal or lower total adds none.
        if (held < reward->item_reward->cnt) {
            list.push_back(
                Entry(eRewardType::Item, reward->item_reward->item_id, reward->item_reward->cnt - held));
        }
    }
    if (reward->wear_reward) {
        const int held = data.GetHaveWearCount(reward->wear_reward->wear_id);
        if (held < reward->wear_reward->cnt) {
            // The count is the rise in pieces held, but the hints come from a separate look at the
            // store, so a further copy of an owned wear is listed with isNew false.
            list.push_back(WearEntry(reward->wear_reward->wear_id, reward->wear_reward->id,
                                     reward->wear_reward->cnt - held));
        }
    }
    return list;
}

std::vector<RewardInfo> RewardInfo::CreateRewardList2(const RecvReward* reward) {
    std::vector<RewardInfo> list;
    if (reward == nullptr) {
        return list;
    }
    const DataManager& data = DataManager::Instance();
    const PlayerData& info = *data.m_cMyInfo;
    // The sapphire pools are new totals.
    const auto pool = [&list](eRewardType type, int total, int held) {
        // Same outcome as in CreateRewardList: 100 held and a total of 130 lists 30, and a fall
        // lists nothing.
        if (total != 0 && total - held > 0) {
            list.push_back(Entry(type, 0, total - held));
        }
    };
    pool(eRewardType::FreeSapphire, reward->free_sapphire, info.free_sapphire);
    pool(eRewardType::InappSapphire, reward->inapp_sapphire, info.inapp_sapphire);
    // The other currencies are amounts.
    const auto amount = [&list](eRewardType type, int value) {
        // Taken as sent, without looking at the holdings: a value of 50 lists 50 even when the
        // player has 1000. Only 0 is left out, so a negative amount would be listed too.
        if (value != 0) {
            list.push_back(Entry(type, 0, value));
        }
    };
    amount(eRewardType::Coin, reward->coin);
    amount(eRewardType::PrincessCoin, reward->princess_coin);
    amount(eRewardType::HonorCoin, reward->honor_coin);
    amount(eRewardType::UpcycleCoin, reward->upcycle_coin);
    amount(eRewardType::Heart, reward->heart);
    // Items, wears and tickets are new totals; the difference is kept whatever its sign.
    if (reward->item_reward) {
        // No check for a gain here: 5 held and a total of 3 lists -2, and an unchanged total lists
        // an entry of 0. Code that reads this list must expect both.
        list.push_back(Entry(eRewardType::Item, reward->item_reward->item_id,
                             reward->item_reward->cnt -
                                 data.GetHaveItemCount(reward->item_reward->item_id)));
    }
    if (reward->wear_reward) {
        list.push_back(WearEntry(
            reward->wear_reward->wear_id, reward->wear_reward->id,
            reward->wear_reward->cnt - data.GetHaveWearCount(reward->wear_reward->wear_id)));
    }
    // Listed under the Item kind, not ItemTicket, so a merge joins it with an item entry of the
    // same id.
    if (reward->item_ticket_reward) {
        list.push_back(Entry(eRewardType::Item, reward->item_ticket_reward->item_id,
                             reward->item_ticket_reward->cnt -
                                 data.GetHaveItemCount(reward->item_ticket_reward->item_id)));
    }
    // These entries carry no wear hints: sortId stays 0 and both flags stay false, unlike the
    // wear_reward entry above.
    for (const ServerWearData& wear : reward->wear_ticket_reward) {
        list.push_back(
            Entry(eRewardType::Wear, wear.wear_id, wear.cnt - data.GetHaveWearCount(wear.wear_id)));
    }
    return list;
}

// Keeps the records' order and does not join equal kinds; MergeRewardInfo does that. Nothing is
// stored between records, so each is compared with the same holdings.
std::vector<RewardInfo> RewardInfo::CreateRewardList2(const std::vector<RecvReward>& rewards) {
    std::vector<RewardInfo> list;
    for (const RecvReward& reward : rewards) {
        std::vector<RewardInfo> one = CreateRewardList2(&reward);
        list.insert(list.end(), one.begin(), one.end());
    }
    return list;
}

std::vector<RewardInfo> RewardInfo::CreateRewardList(int rewardId) {
    std::vector<RewardInfo> list;
    const TableManager& tables = TableManager::Instance();
    const auto found = tables.rewardDataDic.find(rewardId);
    if (found == tables.rewardDataDic.end()) {
        engine::Log::Error(kTag, "can not found reward id : " + std::to_string(rewardId));
        return list;
    }
    const TableManager::RewardData& row = found->second;
    // Currencies carry their eWealthType as the id (sapphires as in-app, 1).
    const auto add = [&list](int column, eRewardType type, int id, int count) {
        // The column decides whether an entry exists, and the count is passed apart from it: an
        // item_id of 12 with an item_cnt of 0 still gives an entry, with count 0.
        if (column != 0) {
            list.push_back(Entry(type, id, count));
        }
    };
    // The order of these calls matters, because the display of a reward id shows the first entry:
    // a row with 500 coins and an item appears as coins.
    add(row.sapphire, eRewardType::FreeSapphire, 1, row.sapphire);
    add(row.coin, eRewardType::Coin, 4, row.coin);
    add(row.upcycle_coin, eRewardType::UpcycleCoin, 7, row.upcycle_coin);
    add(row.princess_coin, eRewardType::PrincessCoin, 5, row.princess_coin);
    add(row.exp, eRewardType::Exp, 0, row.exp);
    add(row.honor_coin, eRewardType::HonorCoin, 8, row.honor_coin);
    add(row.heart, eRewardType::Heart, 6, row.heart);
    // For tickets, wears and skill cards the column holds an id, not an amount, so the count is a
    // fixed 1.
    add(row.wear_ticket, eRewardType::WearTicket, row.wear_ticket, 1);
    add(row.item_ticket, eRewardType::ItemTicket, row.item_ticket, 1);
    add(row.item_id, eRewardType::Item, row.item_id, row.item_cnt);
    add(row.wear_id, eRewardType::Wear, row.wear_id, 1);
    add(row.skill_card_id, eRewardType::SkillCard, row.skill_card_id, 1);
    if (row.set_reward_id != 0) {
        // A set becomes one entry per wear in its group. An id without a group adds nothing and
        // logs nothing, and the row's other entries stay.
        if (const auto group = tables.setRewardDataDic.find(row.set_reward_id);
            group != tables.setRewardDataDic.end()) {
            for (const TableManager::SetRewardData& wear : group->second) {
                list.push_back(Entry(eRewardType::SetReward, wear.wear_id, 1));
            }
        }
    }
    add(row.prop_id, eRewardType::Prop, row.prop_id, row.prop_cnt);
    return list;
}

std::vector<RewardInfo> RewardInfo::CreateRewardListByGacha(
    const tsl::ordered_map<int, GachaResponseData>& result) {
    std::vector<RewardInfo> list;
    // The map iterates in insertion order, so the list keeps the order of the draws; the key is
    // not used. cnt is taken as the amount drawn, with nothing held subtracted. A wear that
    // appears twice gets the same isNew in both entries, as the store does not change in between.
    for (const auto& [key, drawn] : result) {
        if (drawn.isWear) {
            list.push_back(WearEntry(drawn.wear_id, drawn.id, drawn.cnt));
        } else {
            list.push_back(Entry(eRewardType::Item, drawn.item_id, drawn.cnt));
        }
    }
    return list;
}

std::vector<RewardInfo> RewardInfo::CreateRewardListByCashPackage(int id) {
    std::vector<RewardInfo> list;
    const TableManager& tables = TableManager::Instance();
    const auto found = tables.cashPackageDataDic.find(id);
    if (found == tables.cashPackageDataDic.end()) {
        engine::Log::Error(kTag, "can not found id : " + std::to_string(id));
        return list;
    }
    const TableManager::CashPackageData& row = found->second;
    const int count = row.reward_cnt;
    // These codes belong to this table and are not eRewardType values. Codes 1 and 5 both give id
    // 1 and differ only in the sapphire pool. reward_id is read just for wears, sets, items and
    // props. The count is not checked, so a reward_cnt of 0 still gives an entry.
    switch (row.reward_type) {
        case 1:
            list.push_back(Entry(eRewardType::FreeSapphire, 1, count));
            break;
        case 2:
            list.push_back(Entry(eRewardType::Coin, 4, count));
            break;
        case 3:
            list.push_back(Entry(eRewardType::Heart, 6, count));
            break;
        case 4:
            list.push_back(Entry(eRewardType::PrincessCoin, 5, count));
            break;
        case 5:
            list.push_back(Entry(eRewardType::InappSapphire, 1, count));
            break;
        case 6:
            list.push_back(Entry(eRewardType::Wear, row.reward_id, count));
            break;
        case 7:
            if (const auto set = tables.wearSetDataDic.find(row.reward_id);
                set != tables.wearSetDataDic.end()) {
                // Each wear of the set receives the full count: a set of three wears with a
                // reward_cnt of 2 gives three entries of 2.
                for (const auto& [type, wearId] : set->second.GetWearSetDic()) {
                    list.push_back(Entry(eRewardType::Wear, wearId, count));
                }
            } else {
                engine::Log::Error(kTag, "can not found set id : " + std::to_string(row.reward_id));
            }
            break;
        case 8:
            list.push_back(Entry(eRewardType::HonorCoin, 8, count));
            break;
        case 9:
            list.push_back(Entry(eRewardType::UpcycleCoin, 7, count));
            break;
        case 11:
            list.push_back(Entry(eRewardType::Item, row.reward_id, count));
            break;
        case 20:
            list.push_back(Entry(eRewardType::Prop, row.reward_id, count));
            break;
        default:
            // An unlisted code ends in an empty list without a log line, the same result callers
            // get for a missing row or set.
            break;
    }
    return list;
}

std::vector<RewardInfo> RewardInfo::CreateRewardListByDispatchVehicle(int id) {
    RewardInfo entry = Entry(eRewardType::DispatchVehicle, id, 1);
    // Set without asking the store, unlike the wear hints: a vehicle entry built here is marked
    // new even if one is already held.
    entry.isNew = true;
    return {entry};
}

std::vector<RewardInfo> RewardInfo::CreateRewardListByDispatchTeammate(int id) {
    RewardInfo entry = Entry(eRewardType::DispatchTeammate, id, 1);
    entry.isNew = true;
    return {entry};
}

std::vector<RewardInfo> RewardInfo::MergeRewardInfo(std::vector<RewardInfo>& list) {
    // Indexes into `list` of each group's first entry, in order of appearance.
    std::vector<size_t> firsts;
    for (size_t i = 0; i < list.size(); ++i) {
        const RewardInfo& entry = list[i];
        // Other kinds join by kind alone. A coin entry from the server with id 0 and one from the
        // reward table with id 4 therefore become one, which keeps the id and hints of whichever
        // came first.
        const bool byId =
            entry.rewardType == eRewardType::Item || entry.rewardType == eRewardType::Wear;
        bool merged = false;
        for (const size_t first : firsts) {
            RewardInfo& group = list[first];
            if (group.rewardType == entry.rewardType && (!byId || group.Id == entry.Id)) {
                // This writes into the caller's list, whose later entries stay in place with their
                // own counts. Coins of 5 and 3 leave 8 and 3 in the list and return a single 8, so
                // merging the same list again would add the 3 once more.
                group.Count += entry.Count;
                merged = true;
                break;
            }
        }
        if (!merged) {
            firsts.push_back(i);
        }
    }
    // Copied only after the loop, when every group has its full sum; a copy made when a group was
    // first met would miss the later counts.
    std::vector<RewardInfo> result;
    result.reserve(firsts.size());
    for (const size_t first : firsts) {
        result.push_back(list[first]);
    }
    return result;
}

std::vector<RewardInfo> RewardInfo::MergeRewardInfo(
    const std::vector<std::vector<RewardInfo>>& lists) {
    std::vector<RewardInfo> joined;
    for (const std::vector<RewardInfo>& list : lists) {
        joined.insert(joined.end(), list.begin(), list.end());
    }
    // The merge grows entries in place, so it works on the joined copy and the lists passed in
    // keep their counts.
    return MergeRewardInfo(joined);
}
