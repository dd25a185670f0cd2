/*
 * Turns the answer to a bingo pick into a small record and then into changes of the cached player
 * state. Read only looks values up and changes nothing; ApplyRewards walks the reward array and
 * passes each object to TakeElement, which hands sapphires, wears and items to their own helpers.
 * These helpers compare the answer with what the player holds, so they must read the held amount
 * before they update it.
 */
#include "events/BingoPick.h"

#include <boost/json.hpp>

#include "player/AnswerReading.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"

namespace BingoPick {
namespace {

// Null, a value that is not an array and an empty array all give null, so callers need a single
// check.
const boost::json::value* First(const boost::json::value* array) {
    const boost::json::array* list = array != nullptr ? array->if_array() : nullptr;
    return list != nullptr && !list->empty() ? &list->front() : nullptr;
}

void TakeSapphires(const boost::json::object& element, std::vector<RewardInfo>& rewards) {
    PlayerData& account = *DataManager::Instance().m_cMyInfo;
    const bool hasInapp = element.contains("inapp_sapphire");
    const bool hasFree = element.contains("free_sapphire");
    if (!hasInapp && !hasFree) {
        return;
    }
    // A key that is absent keeps the held amount, so its rise is 0 and nothing is listed for it.
    const int inapp = hasInapp ? answer::Int(element, "inapp_sapphire") : account.inapp_sapphire;
    const int free = hasFree ? answer::Int(element, "free_sapphire") : account.free_sapphire;
    // The rises must be taken before SetSapphire replaces the totals. With 100 free sapphires held
    // and 130 in the answer, 30 is listed.
    const int inappRise = inapp - account.inapp_sapphire;
    const int freeRise = free - account.free_sapphire;
    account.SetSapphire(inapp, free);
    if (inappRise > 0) {
        rewards.emplace_back(eRewardType::InappSapphire, inappRise, 0, false);
    }
    if (freeRise > 0) {
        rewards.emplace_back(eRewardType::FreeSapphire, freeRise, 0, false);
    }
}

void TakeWear(const boost::json::object& wear, std::vector<RewardInfo>& rewards) {
    DataManager& data = DataManager::Instance();
    ServerWearData record;
    record.wear_id = answer::Int(wear, "wear_id");
    record.id = static_cast<std::uint64_t>(answer::Int64(wear, "id"));
    const int held = data.GetUserItemCount(eUserItemType::wear, record.wear_id);
    const std::optional<int> sent = answer::StrictInt(wear, "cnt");
    // The server's count is used only when it is above the held one; otherwise one is added.
    // Holding 2, a sent 4 stores 4, while a sent 2 or no count stores 3.
    record.cnt = sent && *sent > held ? *sent : held + 1;
    RewardInfo info(eRewardType::Wear, held == 0 ? 1 : 0, record.wear_id, false);
    info.sortId = record.id;
    info.isNew = held == 0;
    info.isNewCollectionWear = data.CheckNewCollectionWear(record.wear_id);
    // A new collection wear is only listed here; its record is not stored.
    if (!info.isNewCollectionWear) {
        data.RefreshWearItem(record);
    }
    rewards.push_back(info);
}

void TakeItem(const boost::json::object& item, std::vector<RewardInfo>& rewards) {
    DataManager& data = DataManager::Instance();
    const int itemId = answer::Int(item, "item_id");
    // The answer's count is the new total, but the list and ChangeNormalItemNum both take the
    // difference: holding 3 with a count of 5 gives 2.
    const int gained = answer::Int(item, "cnt") - data.GetUserItemCount(eUserItemType::item, itemId);
    rewards.emplace_back(eRewardType::Item, gained, itemId, false);
    data.ChangeNormalItemNum(itemId, gained);
}

void TakeElement(const boost::json::object& element, std::vector<RewardInfo>& rewards) {
    PlayerData& account = *DataManager::Instance().m_cMyInfo;
    if (element.contains("coin")) {
        const int coin = answer::Int(element, "coin");
        rewards.emplace_back(eRewardType::Coin, coin, 0, false);
        account.SetCoinAdded(coin);
    }
    TakeSapphires(element, rewards);
    // Unlike the sapphire totals, these values are amounts gained, so they are listed as sent and
    // given to the member function that adds them.
    const auto amount = [&](const char* key, eRewardType type, void (PlayerData::*add)(int)) {
        if (element.contains(key)) {
            const int count = answer::Int(element, key);
            rewards.emplace_back(type, count, 0, false);
            (account.*add)(count);
        }
    };
    amount("heart", eRewardType::Heart, &PlayerData::SetHeartAdded);
    amount("princess_coin", eRewardType::PrincessCoin, &PlayerData::SetPrincessCoinAdded);
    amount("honor_coin", eRewardType::HonorCoin, &PlayerData::SetHonorCoinAdded);
    if (const boost::json::value* wear = element.if_contains("wear_reward");
        wear != nullptr && wear->is_object()) {
        TakeWear(wear->get_object(), rewards);
    }
    if (const boost::json::value* item = element.if_contains("item_reward");
        item != nullptr && item->is_object()) {
        TakeItem(item->get_object(), rewards);
    }
}

}  // namespace

Answer Read(const boost::json::value& loaddata) {
    Answer read;
    const boost::json::value* msg = answer::Key(loaddata, "msg");
    if (const std::optional<int> id = answer::StrictInt(First(answer::Key(msg, "reward")))) {
        read.rewardId = *id;
    }
    if (const boost::json::value* result = First(answer::Key(msg, "bingo_result"))) {
        read.cellNumber = answer::StrictInt(answer::Key(result, "collected_bingo_id"));
    }
    if (const boost::json::value* data = answer::Key(msg, "reward_data")) {
        // This points into loaddata and owns nothing, so loaddata must outlive the use of the
        // returned Answer.
        read.rewardData = data->if_array();
    }
    return read;
}

std::vector<RewardInfo> ApplyRewards(const boost::json::array* rewardData) {
    std::vector<RewardInfo> rewards;
    if (rewardData == nullptr) {
        return rewards;
    }
    // Order matters: each element is applied before the next is read, so a later total is measured
    // against the state the earlier ones left. Elements that are not objects are skipped.
    for (const boost::json::value& element : *rewardData) {
        if (const boost::json::object* object = element.if_object()) {
            TakeElement(*object, rewards);
        }
    }
    return rewards;
}

}  // namespace BingoPick
