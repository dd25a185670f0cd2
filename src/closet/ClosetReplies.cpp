/*
 * Turns two kinds of server answer into cache updates and a list of rewards to show. A disassembly
 * goes through two steps: the reply is read into plain counts without touching the cache, then
 * applied. A collection claim is read and applied in one pass. Both work on the cache and the
 * account held by DataManager. Where the answer gives a new total, the gain is that total minus
 * the cached value, so the difference has to be taken before the cache is refreshed. The Firebase
 * event goes out last, once the reward list is complete.
 */
#include "closet/ClosetReplies.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <utility>
#include <vector>

#include <boost/json.hpp>

#include "analytics/AnalyticsTool.h"
#include "analytics/FirebaseLogManager.h"
#include "core/TolerantConverters.h"
#include "core/Utils.h"
#include "engine/log.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "tables/TableManager.h"

namespace {

constexpr const char* kTag = "ClosetReplies";

// A missing key gives 0, the same as text that cannot be parsed. A caller that must tell "absent"
// from "zero" has to test for the key first, as ApplyCollectionReward does with contains().
int Number(const boost::json::object& object, std::string_view key) {
    const boost::json::value* value = object.if_contains(key);
    return value != nullptr ? Utils::IntConvert(JsonScalarText(*value)) : 0;
}

// The pointer leads into `envelope` itself, so it is good only while the envelope lives. Null
// stands for an envelope that is not an object and for a "msg" that is absent or not an object.
const boost::json::object* Msg(const boost::json::value& envelope) {
    if (!envelope.is_object()) {
        return nullptr;
    }
    const boost::json::value* msg = envelope.get_object().if_contains("msg");
    return msg != nullptr && msg->is_object() ? &msg->get_object() : nullptr;
}

// One object or an array of objects, each giving its id under `idKey` and its "cnt".
std::vector<DisassembleReply::Count> Counts(const boost::json::value* value, std::string_view idKey) {
    std::vector<DisassembleReply::Count> counts;
    if (value == nullptr) {
        return counts;
    }
    // An entry that is not an object is dropped without a log line; an object that lacks a key
    // still gives a count, with 0 in that place.
    auto add = [&](const boost::json::value& entry) {
        if (entry.is_object()) {
            counts.push_back({Number(entry.get_object(), idKey), Number(entry.get_object(), "cnt")});
        }
    };
    if (value->is_array()) {
        for (const boost::json::value& entry : value->get_array()) {
            add(entry);
        }
    } else {
        add(*value);
    }
    return counts;
}

}  // namespace

namespace ClosetReplies {

std::optional<DisassembleReply> ReadDisassemble(const boost::json::value& envelope) {
    const boost::json::object* msg = Msg(envelope);
    const boost::json::value* item = msg != nullptr ? msg->if_contains("item") : nullptr;
    if (item == nullptr || item->is_null()) {
        engine::Log::Error(kTag, "loaddata[msg][item] = null");
        return std::nullopt;
    }
    DisassembleReply reply;
    reply.items = Counts(item, "item_id");
    reply.coin = Number(*msg, "coin");
    reply.upcycle_coin = Number(*msg, "upcycle_coin");
    reply.wears = Counts(msg->if_contains("wear"), "wear_id");
    return reply;
}

std::optional<DisassembleReply> ReadDisassemble(const std::string& replyText) {
    boost::system::error_code error;
    const boost::json::value envelope = boost::json::parse(replyText, error);
    if (error) {
        engine::Log::Error(kTag, "loaddata[msg][item] = null");
        return std::nullopt;
    }
    // The result holds copied numbers and no pointers into the JSON, so it outlives the local
    // envelope.
    return ReadDisassemble(envelope);
}

std::vector<RewardInfo> ApplyDisassemble(const DisassembleReply& reply, bool isBatch) {
    DataManager& data = DataManager::Instance();
    PlayerData& account = *data.m_cMyInfo;
    std::vector<RewardInfo> rewards;
    for (const DisassembleReply::Count& item : reply.items) {
        // Taken before RefreshItem below replaces the cached count: with 5 cached and a reply of 8
        // the reward shows 3. A total equal to or below the cached one gives no reward but is
        // still stored.
        const int gained = item.cnt - data.GetUserItemCount(eUserItemType::item, item.id);
        if (gained > 0) {
            rewards.emplace_back(eRewardType::Item, gained, item.id, false);
        }
        // Starts from a copy of the cached record so that its other fields survive; just the id
        // and the count are overwritten.
        ServerItemData record;
        if (const ServerItemData* held = data.GetServerItemData(item.id)) {
            record = *held;
        }
        record.item_id = item.id;
        record.cnt = item.cnt;
        data.RefreshItem(record);
    }
    // The reply gives totals, the setters take differences. With 100 cached and 130 in the reply,
    // 30 is added and shown; with 90 in the reply, -10 goes to the setter and no reward is listed.
    const int coins = reply.coin - account.coin;
    const int upcycleCoins = reply.upcycle_coin - account.upcycle_coin;
    if (coins > 0) {
        rewards.emplace_back(eRewardType::Coin, coins, static_cast<int>(eRewardType::Coin), false);
    }
    if (upcycleCoins > 0) {
        rewards.emplace_back(eRewardType::UpcycleCoin, upcycleCoins,
                             static_cast<int>(eRewardType::UpcycleCoin), false);
    }
    account.SetCoinAdded(coins);
    account.SetUpcycleCoinAdded(upcycleCoins);

    const auto& wears = TableManager::Instance().wearDataDic;
    std::map<int, int> removedByGrade;
    std::vector<std::pair<int, int>> removedWears;
    for (const DisassembleReply::Count& wear : reply.wears) {
        const ServerWearData* held = data.GetServerWearData(wear.id);
        // Skipped before anything is counted, so such a wear is absent from the grade sums and the
        // Firebase event as well as from the cache.
        if (held == nullptr && isBatch) {
            continue;
        }
        ServerWearData record = held != nullptr ? *held : ServerWearData{};
        // Needs the old count, so it comes before record.cnt is overwritten: 5 cached and 2 left
        // means 3 removed.
        const int removed = record.cnt - wear.cnt;
        record.wear_id = wear.id;
        record.cnt = wear.cnt;
        const auto row = wears.find(wear.id);
        // A wear without a table row is counted under grade 0.
        const int grade = row != wears.end() ? row->second.rank : 0;
        if (isBatch) {
            removedByGrade[grade] += removed;
        } else {
            AnalyticsTool::WearDisassemble(grade, removed);
        }
        removedWears.emplace_back(wear.id, removed);
        data.RefreshWearItem(record);
    }
    // A batch sends one event with the sums by grade, where a single disassembly has already sent
    // its own inside the loop.
    if (isBatch) {
        AnalyticsTool::WearBatchDisassemble(removedByGrade);
    }
    FirebaseLogManager::Instance().OnClosetWearDisassemble(removedWears, rewards, isBatch);
    return rewards;
}

namespace {

// The set's wears, each counted as what the server's total adds to the owned count.
void TakeSetWears(const boost::json::object& msg, std::vector<RewardInfo>& rewards) {
    DataManager& data = DataManager::Instance();
    if (const boost::json::value* wears = msg.if_contains("set_reward"); wears && wears->is_array()) {
        for (const boost::json::value& entry : wears->get_array()) {
            if (!entry.is_object()) {
                continue;
            }
            const boost::json::object& wear = entry.get_object();
            const int wearId = Number(wear, "wear_id");
            const int total = Number(wear, "cnt");
            // The gain, the new-to-collection flag and isNew below are all read from the cache as
            // it was before this wear. Moving RefreshWearItem above them would make the wear look
            // owned already.
            RewardInfo reward(eRewardType::Wear,
                              total - data.GetUserItemCount(eUserItemType::wear, wearId), wearId,
                              data.CheckNewCollectionWear(wearId));
            const boost::json::value* id = wear.if_contains("id");
            reward.sortId = Utils::UInt64Convert(id != nullptr ? JsonScalarText(*id) : std::nullopt);
            reward.isNew = !data.IsHaveUserItem(eUserItemType::wear, wearId);
            if (!reward.isNewCollectionWear) {
                ServerWearData record;
                record.id = reward.sortId;
                record.wear_id = wearId;
                record.cnt = total;
                data.RefreshWearItem(record);
            }
            rewards.push_back(reward);
        }
    }
}

// The set's items, added to the inventory by what the server's total adds.
void TakeSetItems(const boost::json::object& msg, std::vector<RewardInfo>& rewards) {
    DataManager& data = DataManager::Instance();
    if (const boost::json::value* items = msg.if_contains("item_reward"); items && items->is_array()) {
        for (const boost::json::value& entry : items->get_array()) {
            if (!entry.is_object()) {
                continue;
            }
            const int itemId = Number(entry.get_object(), "item_id");
            // With 4 cached and a total of 6, both the reward and the change made to the inventory
            // are 2.
            const int gained = Number(entry.get_object(), "cnt") -
                               data.GetUserItemCount(eUserItemType::item, itemId);
            rewards.emplace_back(eRewardType::Item, gained, itemId, false);
            data.ChangeNormalItemNum(itemId, gained);
        }
    }
}

}  // namespace

std::vector<RewardInfo> ApplyCollectionReward(int setId, const boost::json::value& envelope) {
    DataManager& data = DataManager::Instance();
    PlayerData& account = *data.m_cMyInfo;
    std::vector<RewardInfo> rewards;
    // Stands in for an absent "msg", so the lookups below find nothing and the list stays empty.
    // It is static because `msg` is a reference to it.
    static const boost::json::object kEmpty;
    const boost::json::object* msgPtr = Msg(envelope);
    const boost::json::object& msg = msgPtr != nullptr ? *msgPtr : kEmpty;
    TakeSetWears(msg, rewards);
    TakeSetItems(msg, rewards);
    if (msg.contains("coin")) {
        // Unlike the sapphires below, this number is the amount gained, not a total: it is shown
        // and added as it stands. The princess coins work the same way.
        const int coin = Number(msg, "coin");
        rewards.emplace_back(eRewardType::Coin, coin, coin, false);
        account.SetCoinAdded(coin);
    }
    // The answer carries the pools' new totals: they are assigned, so a total the server lowered
    // reaches the cache too; only a rise shows as a reward.
    int sapphires = 0;
    if (msg.contains("free_sapphire") || msg.contains("inapp_sapphire")) {
        // A pool the answer leaves out keeps its cached value and so adds 0 to the gain. With 100
        // free and 20 inapp cached, an answer of just free 150 gives 50. A fall in one pool
        // offsets a rise in the other. SetSapphire must follow the sum, which reads the old
        // values.
        const int free = msg.contains("free_sapphire") ? Number(msg, "free_sapphire") : account.free_sapphire;
        const int inapp =
            msg.contains("inapp_sapphire") ? Number(msg, "inapp_sapphire") : account.inapp_sapphire;
        // Summed wide: two pools near their limits would overflow an int.
        const int64_t gained = (static_cast<int64_t>(free) - account.free_sapphire) +
                               (static_cast<int64_t>(inapp) - account.inapp_sapphire);
        sapphires = static_cast<int>(std::clamp<int64_t>(gained, std::numeric_limits<int>::min(),
                                                         std::numeric_limits<int>::max()));
        account.SetSapphire(inapp, free);
    }
    if (sapphires > 0) {
        // The rise of both pools is shown as one reward of the free kind.
        rewards.emplace_back(eRewardType::FreeSapphire, sapphires, sapphires, false);
    }
    if (msg.contains("princess_coin")) {
        const int coin = Number(msg, "princess_coin");
        rewards.emplace_back(eRewardType::PrincessCoin, coin, coin, false);
        account.SetPrincessCoinAdded(coin);
    }
    if (msg.contains("wear_ticket_reward")) {
        // The number in the answer is the ticket's id; the count is fixed at 1. The item ticket
        // follows the same pattern.
        rewards.emplace_back(eRewardType::WearTicket, 1, Number(msg, "wear_ticket_reward"), false);
    }
    if (msg.contains("item_ticket_reward")) {
        rewards.emplace_back(eRewardType::ItemTicket, 1, Number(msg, "item_ticket_reward"), false);
    }
    auto state = data.serverCollectionSetDataDic.find(setId);
    if (state != data.serverCollectionSetDataDic.end()) {
        state.value().isReward = false;
    }
    const auto& sets = TableManager::Instance().wearSetDataDic;
    const auto set = sets.find(setId);
    // A set without a table row is logged with brand 0.
    FirebaseLogManager::Instance().OnEventGetCollectionReward(
        setId, set != sets.end() ? set->second.brand_id : 0, &rewards);
    return rewards;
}

}  // namespace ClosetReplies
