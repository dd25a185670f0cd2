/*
 * Turns the server's reward answers into a list of entries and writes the same gains to the
 * player's data. The numbers come in two kinds: an amount gained, which is used as it stands, and
 * a new total, from which the held count is subtracted. A gain taken from a total is therefore
 * worked out before the store is updated, as it would come out as zero afterwards. An answer must
 * be applied only once, since amounts gained would be added again. m_cMyInfo has to be set before
 * any of the receiving functions runs.
 */
#include "social/MailRewards.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <tuple>

#include <boost/json.hpp>
#include <tsl/ordered_map.h>

#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "tables/eItemType.h"

namespace {

namespace json = boost::json;

// Null stands both for a missing key and for a value that is not an object, so callers need one
// test. The pointer leads into the given value and is valid only as long as that is.
const json::value* Key(const json::value& object, std::string_view key) {
    const json::object* fields = object.if_object();
    return fields == nullptr ? nullptr : fields->if_contains(key);
}

// A number as the server writes one: a number, or a decimal text; anything else 0.
std::int64_t Int(const json::value* value) {
    if (value == nullptr) return 0;
    if (const auto* i = value->if_int64()) return *i;
    if (const auto* u = value->if_uint64()) return static_cast<std::int64_t>(*u);
    if (const auto* d = value->if_double()) return static_cast<std::int64_t>(*d);
    if (const auto* s = value->if_string()) {
        std::int64_t out = 0;
        // Reads the leading digits and leaves out at 0 when there are none or the number does not
        // fit: "12x" gives 12, "x" gives 0.
        std::from_chars(s->data(), s->data() + s->size(), out);
        return out;
    }
    return 0;
}

int IntOf(const json::value& object, std::string_view key) {
    return static_cast<int>(Int(Key(object, key)));
}

// An id missing from the item table is not a vote ticket and is handled as an ordinary item.
bool IsVoteTicket(int itemId) {
    const auto& items = TableManager::Instance().itemDataDic;
    const auto row = items.find(itemId);
    return row != items.end() && row->second.GetItemType() == eItemType::ambassador_vote_ticket;
}

using Adder = void (PlayerData::*)(int);
struct Amount {
    const char* key;
    Adder add;
    eRewardType type;
};
// ReceiveOne picks rows by position, 0 for coin up to 4 for heart, so a new row belongs at the end
// and the order must stay.
constexpr Amount kAmounts[] = {
    {"coin", &PlayerData::SetCoinAdded, eRewardType::Coin},
    {"princess_coin", &PlayerData::SetPrincessCoinAdded, eRewardType::PrincessCoin},
    {"honor_coin", &PlayerData::SetHonorCoinAdded, eRewardType::HonorCoin},
    {"upcycle_coin", &PlayerData::SetUpcycleCoinAdded, eRewardType::UpcycleCoin},
    {"heart", &PlayerData::SetHeartAdded, eRewardType::Heart},
};

// An amount gained: added to the player, and an entry. An empty text is no amount.
bool AddAmount(const json::value& msg, const Amount& amount, std::vector<RewardInfo>& out) {
    const json::value* value = Key(msg, amount.key);
    if (value == nullptr || (value->is_string() && value->as_string().empty())) {
        return false;
    }
    // A present value of 0 still makes an entry and returns true. The result tells the caller that
    // the last entry of the list is this one.
    const int gained = static_cast<int>(Int(value));
    (DataManager::Instance().m_cMyInfo.get()->*amount.add)(gained);
    out.emplace_back(amount.type, gained, 0, false);
    return true;
}

void AddWears(const json::value* list, std::vector<RewardInfo>& out) {
    if (list == nullptr || !list->is_array()) return;
    for (const json::value& row : list->as_array()) {
        out.push_back(MailRewards::WearEntry(static_cast<std::uint64_t>(Int(Key(row, "id"))),
                                             IntOf(row, "wear_id"), IntOf(row, "cnt")));
    }
}

// An item whose owned count became `cnt`: the entry of the difference, and the new record.
void ItemTotal(int itemId, int cnt, std::vector<RewardInfo>& out) {
    DataManager& data = DataManager::Instance();
    // The entry comes before RefreshItem because it needs the old count: with 3 held and a cnt of
    // 5, it shows 2.
    out.emplace_back(eRewardType::Item, cnt - data.GetHaveItemCount(itemId), itemId, false);
    ServerItemData record;
    record.item_id = itemId;
    record.cnt = cnt;
    record.user_id = data.m_cMyInfo->user_id;
    data.RefreshItem(record);
}

}  // namespace

namespace MailRewards {

void ApplySapphireTotals(const json::value& totals, std::vector<RewardInfo>& out) {
    PlayerData& me = *DataManager::Instance().m_cMyInfo;
    // A missing key reads as 0, so its gain is zero or negative and is skipped below. With 100
    // held, a total of 130 gives 30.
    const int freeGain = IntOf(totals, "free_sapphire") - me.free_sapphire;
    const int inappGain = IntOf(totals, "inapp_sapphire") - me.inapp_sapphire;
    if (freeGain > 0) {
        out.emplace_back(eRewardType::FreeSapphire, freeGain, 0, false);
        me.SetFreeSapphireAdded(freeGain);
    }
    if (inappGain > 0) {
        out.emplace_back(eRewardType::InappSapphire, inappGain, 0, false);
        me.SetInAppSapphireAdded(inappGain);
    }
    if (const json::value* season = Key(totals, "season_collect_sapphire")) {
        me.season_collect_sapphire = static_cast<int>(Int(season));
    }
}

RewardInfo WearEntry(std::uint64_t id, int wearId, int cnt) {
    DataManager& data = DataManager::Instance();
    // cnt is the new total, so the entry gets the difference: 3 with 2 held gives 1. The count and
    // both "new" flags are read before the store is refreshed, as they describe the state before
    // this reward.
    RewardInfo entry(eRewardType::Wear, cnt - data.GetHaveWearCount(wearId), wearId,
                     data.CheckNewCollectionWear(wearId));
    entry.sortId = id;
    entry.isNew = !data.IsHaveUserItem(eUserItemType::wear, wearId);
    // A wear that is new to the collection is not written to the store here; the entry carries the
    // flag instead.
    if (!entry.isNewCollectionWear) {
        ServerWearData record;
        record.id = id;
        record.wear_id = wearId;
        record.cnt = cnt;
        record.user_id = data.m_cMyInfo->user_id;
        data.RefreshWearItem(record);
    }
    return entry;
}

RewardInfoList ReceiveAll(const json::value& msg) {
    auto out = std::make_shared<std::vector<RewardInfo>>();
    if (const json::value* totals = Key(msg, "user_sapphire")) {
        ApplySapphireTotals(*totals, *out);
    }
    for (const Amount& amount : kAmounts) {
        AddAmount(msg, amount, *out);
    }
    AddWears(Key(msg, "wear_reward"), *out);
    // An item in both lists counts once, at the larger new total.
    tsl::ordered_map<int, int> items;
    for (const char* list : {"item_reward", "item_ticket_reward"}) {
        const json::value* rows = Key(msg, list);
        if (rows == nullptr || !rows->is_array()) continue;
        for (const json::value& row : rows->as_array()) {
            const int id = IntOf(row, "item_id");
            // try_emplace keeps an existing value, so a repeated id reaches the max below. Totals
            // of 4 and 6 for one item leave 6; with 3 held, the entry then shows 3.
            auto [at, added] = items.try_emplace(id, IntOf(row, "cnt"));
            if (!added) at.value() = std::max(at->second, IntOf(row, "cnt"));
        }
    }
    for (const auto& [id, cnt] : items) {
        // Vote tickets get neither an entry nor a stored record in this function.
        if (!IsVoteTicket(id)) ItemTotal(id, cnt, *out);
    }
    return out;
}

RewardInfoList ReceiveOne(const json::value& msg, const ServerMailItemData& mail, bool friendRow) {
    auto out = std::make_shared<std::vector<RewardInfo>>();
    PlayerData& me = *DataManager::Instance().m_cMyInfo;
    // The calls are not in table order: entries stand in the list in the order in which they are
    // added here.
    AddAmount(msg, kAmounts[0], *out);
    AddAmount(msg, kAmounts[1], *out);
    if (const json::value* totals = Key(msg, "user_sapphire")) {
        ApplySapphireTotals(*totals, *out);
    }
    if (AddAmount(msg, kAmounts[4], *out) && friendRow) {
        // back() is the heart entry just added, which is certain only because AddAmount returned
        // true.
        me.friend_heart_collect += out->back().Count;
    }
    if (const json::value* wear = Key(msg, "wear_reward"); wear != nullptr && wear->is_object()) {
        out->push_back(WearEntry(static_cast<std::uint64_t>(Int(Key(*wear, "id"))),
                                 IntOf(*wear, "wear_id"), IntOf(*wear, "cnt")));
    }
    AddAmount(msg, kAmounts[2], *out);
    AddAmount(msg, kAmounts[3], *out);
    if (const json::value* item = Key(msg, "item_reward"); item != nullptr && item->is_object()) {
        const int id = IntOf(*item, "item_id");
        // The answer supplies only the item's id here. The count comes from the mail and is a
        // gain, unlike the ticket rows below, whose cnt is a new total.
        out->emplace_back(eRewardType::Item, mail.item_cnt, id, false);
        DataManager::Instance().ChangeNormalItemNum(id, mail.item_cnt);
    }
    AddWears(Key(msg, "wear_ticket_reward"), *out);
    if (const json::value* rows = Key(msg, "item_ticket_reward"); rows != nullptr && rows->is_array()) {
        for (const json::value& row : rows->as_array()) {
            ItemTotal(IntOf(row, "item_id"), IntOf(row, "cnt"), *out);
        }
    }
    return out;
}

namespace {

void InappSapphires(const RecvInappReward& reward, std::vector<RewardInfo>& out) {
    PlayerData& me = *DataManager::Instance().m_cMyInfo;
    const auto pool = [&](int total, bool inapp, int season) {
        if (total <= 0) return;
        // The held amount is read anew on each call, so a total that appears in two places counts
        // once. With 100 held and 150 in both, the first gives 50 and the second nothing.
        const int gain = total - (inapp ? me.inapp_sapphire : me.free_sapphire);
        if (gain <= 0) return;
        out.emplace_back(inapp ? eRewardType::InappSapphire : eRewardType::FreeSapphire, gain, 0,
                         false);
        if (inapp) {
            me.SetInAppSapphireAdded(gain);
            // The season figure is taken over only together with a gain; the calls for free
            // sapphires pass a 0 that is not used.
            me.season_collect_sapphire = season;
        } else {
            me.SetFreeSapphireAdded(gain);
        }
    };
    pool(reward.inapp_sapphire.inapp_sapphire, true, reward.inapp_sapphire.season_collect_sapphire);
    pool(reward.free_sapphire.free_sapphire, false, 0);
    pool(reward.reward_result.inapp_sapphire, true, reward.reward_result.season_collect_sapphire);
    pool(reward.reward_result.free_sapphire, false, 0);
}

}  // namespace

RewardInfoList Inapp(const RecvInappReward& reward) {
    auto out = std::make_shared<std::vector<RewardInfo>>();
    DataManager& data = DataManager::Instance();
    PlayerData& me = *data.m_cMyInfo;
    // New totals: each gain is added to the player's amount.
    const std::tuple<int, int, Adder, eRewardType> totals[] = {
        {reward.coin, me.coin, &PlayerData::SetCoinAdded, eRewardType::Coin},
        {reward.princess_coin, me.princess_coin, &PlayerData::SetPrincessCoinAdded,
         eRewardType::PrincessCoin},
        {reward.honor_coin, me.honor_coin, &PlayerData::SetHonorCoinAdded, eRewardType::HonorCoin},
        {reward.upcycle_coin, me.upcycle_coin, &PlayerData::SetUpcycleCoinAdded,
         eRewardType::UpcycleCoin},
        {reward.heart, me.heart, &PlayerData::SetHeartAdded, eRewardType::Heart},
    };
    for (const auto& [total, held, add, type] : totals) {
        // A total of 0 or less is skipped, and so is one that is not above the held amount. With
        // 500 held, 800 gives an entry of 300 and adds 300.
        if (total > 0 && total - held > 0) {
            out->emplace_back(type, total - held, 0, false);
            (me.*add)(total - held);
        }
    }
    InappSapphires(reward, *out);
    for (const RewardItemData& item : reward.item_list) {
        out->emplace_back(eRewardType::Item, item.cnt - data.GetHaveItemCount(item.item_id),
                          item.item_id, false);
        // ChangeNormalItemNum takes the change and not the total, so it gets the difference from
        // the entry just added.
        data.ChangeNormalItemNum(item.item_id, out->back().Count);
    }
    for (const auto* list : {&reward.wear_list, &reward.package_list}) {
        for (const ServerWearData& wear : *list) {
            out->push_back(WearEntry(wear.id, wear.wear_id, wear.cnt));
        }
    }
    for (const RewardPropData& prop : reward.user_myspace_inven) {
        // A prop's count is used as the gain itself, without subtracting what is held.
        RewardInfo entry(eRewardType::Prop, prop.count, prop.prop_id, false);
        entry.sortId = prop.id;
        // Asked before ChangePropItemNum, after which the prop would already count as owned.
        entry.isNew = !data.IsHaveUserItem(eUserItemType::prop, prop.prop_id);
        out->push_back(entry);
        data.ChangePropItemNum(prop.prop_id, prop.count, prop.id);
    }
    return out;
}

}  // namespace MailRewards
