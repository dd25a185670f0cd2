// What the player owns: the currencies, the owned wears and items and the room's props, the
// rewards applied to them, and their loads at login.

#include <boost/describe/enum_to_string.hpp>
#include <boost/json.hpp>

#include "core/TolerantConverters.h"
#include "core/Utils.h"
#include "engine/log.h"
#include "player/AnswerReading.h"
#include "player/DataManager.h"
#include "player/answers/InventoryAnswers.h"
#include "tables/TableManager.h"
#include "tables/eItemType.h"

namespace {

// Keeps the player's possessions: currency balances on the account record, wears and items in maps
// by id, and props in a list that may not be loaded yet. Questions about ownership go through the
// count lookups, where a missing row counts as zero. Changes come in two kinds, relative ones that
// add to a count and refreshes that replace a row, and callers must pick the one that fits their
// number. Changes to wears and items, and their loads from the server, mark the local cache dirty;
// loads from that cache do not, and prop changes do not either.
constexpr const char* kTag = "DataManager";

// A value without a described enumerator yields the null default passed in, and its number is used
// instead, so the log line can still tell which type it was.
std::string WealthName(eWealthType type) {
    const char* name = boost::describe::enum_to_string(type, nullptr);
    return name != nullptr ? name : std::to_string(static_cast<int>(type));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Wealth

bool DataManager::IsEnoughWealth(eWealthType type, int value) const {
    const PlayerData& info = *m_cMyInfo;
    switch (type) {
        case eWealthType::inapp_sapphire:
            return info.inapp_sapphire >= value;
        case eWealthType::free_sapphire:
            return info.free_sapphire >= value;
        case eWealthType::total_sapphire:
            // One pool pays the whole price: 60 free and 60 in-app do not make 100.
            return info.free_sapphire >= value || info.inapp_sapphire >= value;
        case eWealthType::coin:
            return info.coin >= value;
        case eWealthType::princess_coin:
            return info.princess_coin >= value;
        case eWealthType::upcycle_coin:
            return info.upcycle_coin >= value;
        case eWealthType::honor_coin:
            return info.honor_coin >= value;
        default:
            engine::Log::Error(kTag, "wrong wealth type : " + WealthName(type));
            // Types without a case above, heart among them, are logged and pass for a price of
            // zero or less.
            return value <= 0;
    }
}

int DataManager::GetWealth(eWealthType type) const {
    const PlayerData& info = *m_cMyInfo;
    switch (type) {
        case eWealthType::inapp_sapphire:
            return info.inapp_sapphire;
        case eWealthType::free_sapphire:
            return info.free_sapphire;
        case eWealthType::total_sapphire:
            // The sum of both pools, for showing a balance. It does not tell whether a price can
            // be paid: 70 in-app and 50 free give 120 here, while IsEnoughWealth refuses a price
            // of 100.
            return info.inapp_sapphire + info.free_sapphire;
        case eWealthType::coin:
            return info.coin;
        case eWealthType::princess_coin:
            return info.princess_coin;
        case eWealthType::heart:
            return info.heart;
        case eWealthType::upcycle_coin:
            return info.upcycle_coin;
        case eWealthType::honor_coin:
            return info.honor_coin;
        default:
            engine::Log::Error(kTag, "can not found wealth type : " + WealthName(type));
            return 0;
    }
}

// Applies a signed change to a balance. Sapphires need two paths, because a gain must name its
// pool while a spend is handed to UseSapphire as a positive amount: a change of -50 becomes
// UseSapphire(50). The other currencies pass the signed value straight on. No check for enough
// balance is made here, so callers ask IsEnoughWealth first.
void DataManager::ChangeWealth(eWealthType type, int value, bool isInappSapphire) {
    PlayerData& info = *m_cMyInfo;
    switch (type) {
        case eWealthType::inapp_sapphire:
        case eWealthType::total_sapphire:
            if (value >= 0) {
                // The flag matters for gains of these two types alone; a spend and the
                // free_sapphire case ignore it.
                isInappSapphire ? info.SetInAppSapphireAdded(value)
                                : info.SetFreeSapphireAdded(value);
            } else {
                info.UseSapphire(-value);
            }
            break;
        case eWealthType::free_sapphire:
            if (value >= 0) {
                info.SetFreeSapphireAdded(value);
            } else {
                info.UseSapphire(-value);
            }
            break;
        case eWealthType::coin:
            info.SetCoinAdded(value);
            break;
        case eWealthType::princess_coin:
            info.SetPrincessCoinAdded(value);
            break;
        case eWealthType::upcycle_coin:
            info.SetUpcycleCoinAdded(value);
            break;
        case eWealthType::honor_coin:
            info.SetHonorCoinAdded(value);
            break;
        default:
            // A type without a case is left unchanged and nothing is logged.
            break;
    }
}

// ---------------------------------------------------------------------------------------------
// Counts and lookups

int DataManager::GetUserItemCount(eUserItemType type, int id) const {
    switch (type) {
        case eUserItemType::wear:
            return GetHaveWearCount(id);
        case eUserItemType::item:
            return GetHaveItemCount(id);
        case eUserItemType::prop:
            return GetHavePropCount(id);
        default:
            // A type that is none of the three kinds counts as not owned.
            return 0;
    }
}

// Follows the counts and not the presence of a row: an item spent down to 0 keeps its row in the
// map but is not owned.
bool DataManager::IsHaveUserItem(eUserItemType type, int id) const {
    switch (type) {
        case eUserItemType::wear:
            return IsHaveWearItemInWearData(id);
        case eUserItemType::item:
            return IsHaveItemInItemData(id);
        case eUserItemType::prop:
            return IsHavePropInPropData(id);
        default:
            return false;
    }
}

bool DataManager::IsHaveWearItemInWearData(int id) const {
    return GetHaveWearCount(id) > 0;
}

bool DataManager::IsHaveItemInItemData(int id) const {
    return GetHaveItemCount(id) > 0;
}

bool DataManager::IsHavePropInPropData(int id) const {
    return GetHavePropCount(id) >= 1;
}

// Uses find and not operator[], so asking about an unowned id does not add a row for it.
int DataManager::GetHaveWearCount(int id) const {
    const auto found = ServerWearDataDict.find(id);
    return found != ServerWearDataDict.end() ? found->second.cnt : 0;
}

int DataManager::GetHaveItemCount(int id) const {
    const auto found = ServerItemDataDict.find(id);
    return found != ServerItemDataDict.end() ? found->second.cnt : 0;
}

// Props are a plain list, so this walks it and takes the first row with the id. Before the
// inventory is loaded the answer is 0.
int DataManager::GetHavePropCount(int id) const {
    if (!serverMyspaceInventoryData) {
        return 0;
    }
    for (const MyspaceInventoryPropData& prop : serverMyspaceInventoryData->inventory_prop_list) {
        if (prop.prop_id == id) {
            return prop.count;
        }
    }
    return 0;
}

bool DataManager::IsEnoughItem(eUserItemType type, int id, int value) const {
    // The last piece of a wear cannot be spent. With 3 held, 2 are enough for a value of 2 but not
    // for 3; with none held the difference is -1, so even a value of 0 fails. Items and props may
    // be spent to the last.
    const int keptBack = type == eUserItemType::wear ? 1 : 0;
    return GetUserItemCount(type, id) - keptBack >= value;
}

// Returns a pointer to the row inside the map, or null when there is none, in which case a given
// inData receives the id and its other fields stay as they were. The pointer must not be kept
// across a reload, which clears the map. A change made through it does not mark the cache dirty,
// so the caller has to see to that.
ServerItemData* DataManager::GetServerItemData(int id, ServerItemData* inData) {
    auto found = ServerItemDataDict.find(id);
    if (found != ServerItemDataDict.end()) {
        return &found.value();
    }
    if (inData != nullptr) {
        inData->item_id = id;
    }
    return nullptr;
}

// Works as GetServerItemData does, with the same limits on how long the pointer may be kept.
ServerWearData* DataManager::GetServerWearData(int id, ServerWearData* inData) {
    auto found = ServerWearDataDict.find(id);
    if (found != ServerWearDataDict.end()) {
        return &found.value();
    }
    if (inData != nullptr) {
        inData->wear_id = id;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Changes

engine::Signal<eNewMark, int>& DataManager::NewMarkEarned() {
    // A function-local static is built on first use, so code that connects during static
    // initialization still finds a constructed signal.
    static engine::Signal<eNewMark, int> earned{"newMarkEarned"};
    return earned;
}

// Adds a relative change to an item's count. An item without a table row still has its count
// changed; the row is needed just to choose the new mark.
void DataManager::ChangeNormalItemNum(int itemId, int change) {
    const auto& rows = TableManager::Instance().itemDataDic;
    // Marks belong to gains, so a spend skips the table switch altogether.
    if (const auto row = rows.find(itemId); change > 0 && row != rows.end()) {
        switch (row->second.GetItemType()) {
            case eItemType::nametag:
                NewMarkEarned().Emit(eNewMark::ProfileNametag, 0);
                break;
            case eItemType::profile_frame:
                NewMarkEarned().Emit(eNewMark::ProfileFrame, 0);
                break;
            case eItemType::item_select_ticket:
                NewMarkEarned().Emit(eNewMark::ClosetItem, itemId);
                break;
            default:
                break;
        }
    }
    auto found = ServerItemDataDict.find(itemId);
    if (found != ServerItemDataDict.end()) {
        // The row stays even when the count reaches 0: 3 held and a change of -3 leaves a row with
        // 0, which the ownership checks read as not owned.
        found.value().cnt += change;
    } else {
        ServerItemDataDict.insert({itemId, ServerItemData{itemId, change, m_cMyInfo->user_id}});
    }
    MarkCacheDirty(LocalSaveData::eType::item);
}

// Replaces the whole row with the given one, so cnt must be the new total and not a gain;
// ChangeNormalItemNum is the method for gains. An id unknown to the item table is logged but
// stored all the same.
void DataManager::RefreshItem(const ServerItemData& data) {
    const auto& rows = TableManager::Instance().itemDataDic;
    const auto row = rows.find(data.item_id);
    if (row == rows.end()) {
        engine::Log::Error(kTag, "can not found item id : " + std::to_string(data.item_id));
    } else if (row->second.GetItemType() == eItemType::item_select_ticket) {
        NewMarkEarned().Emit(eNewMark::ClosetItem, data.item_id);
    }
    ServerItemDataDict[data.item_id] = data;
    MarkCacheDirty(LocalSaveData::eType::item);
}

// Replaces a wear's row, with cnt as the new total. Whether the wear is new depends on the row
// being absent and not on its count, so a wear used up earlier and gained again gives no new mark.
void DataManager::RefreshWearItem(const ServerWearData& data) {
    auto found = ServerWearDataDict.find(data.wear_id);
    if (found != ServerWearDataDict.end()) {
        ServerWearData replaced = data;
        // The favorite flag is carried over from the held row, because callers such as
        // OnGainedReward build their data without it and would otherwise wipe the player's choice.
        replaced.favorite_yn = found->second.favorite_yn;
        found.value() = std::move(replaced);
    } else {
        ServerWearData added = data;
        // A first-time wear starts as no favorite, whatever the given data says.
        added.favorite_yn = "N";
        NewMarkEarned().Emit(eNewMark::Wear, data.wear_id);
        ServerWearDataDict.insert({data.wear_id, std::move(added)});
        // The top bar's wish-list gauge joins here with the top bar's wish list.
    }
    MarkCacheDirty(LocalSaveData::eType::wear);
}

// Takes pieces away after checking that enough are held, and changes nothing otherwise. It does
// not hold back the last piece as IsEnoughItem does: with 2 held, a value of 2 goes through and
// leaves 0. The row and its favorite flag remain.
void DataManager::UseWearItem(int wearId, int value) {
    auto found = ServerWearDataDict.find(wearId);
    if (found == ServerWearDataDict.end()) {
        engine::Log::Error(kTag, "Not has wear item : " + std::to_string(wearId));
        return;
    }
    if (found->second.cnt < value) {
        engine::Log::Error(kTag, Utils::CreateStringBuilderStrFormat(
                                     "Not enought wear item cnt. id:{0} hasCount:{1} value:{2}",
                                     {wearId, found->second.cnt, value}));
        return;
    }
    found.value().cnt -= value;
    MarkCacheDirty(LocalSaveData::eType::wear);
}

// Adds to the held count, whereas ChangePropItemNum sets it: with 2 held, a count of 5 gives 7
// here and 5 there. Without a loaded inventory the change is dropped.
void DataManager::OnPropAdded(int propId, int count) {
    if (!serverMyspaceInventoryData) {
        return;
    }
    for (MyspaceInventoryPropData& prop : serverMyspaceInventoryData->inventory_prop_list) {
        if (prop.prop_id == propId) {
            prop.count += count;
            return;
        }
    }
    // A removal for a prop that is not listed must not create a row with a zero or negative count.
    if (count >= 1) {
        serverMyspaceInventoryData->inventory_prop_list.push_back({propId, count});
    }
}

// The count is the new total. An unlisted prop is appended with it, even when it is 0.
void DataManager::ChangePropItemNum(int propId, int count, std::uint64_t /*uid*/) {
    if (!serverMyspaceInventoryData) {
        return;
    }
    for (MyspaceInventoryPropData& prop : serverMyspaceInventoryData->inventory_prop_list) {
        if (prop.prop_id == propId) {
            prop.count = count;
            return;
        }
    }
    serverMyspaceInventoryData->inventory_prop_list.push_back({propId, count});
}

// Sends each reward to the holder of its kind: currencies to the account record, the rest to the
// maps and the prop list. A null list is no reward. Counts are gains, not totals, and unknown
// reward types are passed over.
void DataManager::OnGainedReward(const std::vector<RewardInfo>* rewardList, bool isImmediately,
                                 bool noSetPopup) {
    if (rewardList == nullptr) {
        return;
    }
    PlayerData& info = *m_cMyInfo;
    for (const RewardInfo& entry : *rewardList) {
        switch (entry.rewardType) {
            case eRewardType::FreeSapphire:
                info.SetFreeSapphireAdded(entry.Count);
                break;
            case eRewardType::Coin:
                info.SetCoinAdded(entry.Count);
                break;
            case eRewardType::Heart:
                info.SetHeartAdded(entry.Count);
                break;
            case eRewardType::PrincessCoin:
                info.SetPrincessCoinAdded(entry.Count);
                break;
            case eRewardType::InappSapphire:
                info.SetInAppSapphireAdded(entry.Count);
                break;
            case eRewardType::HonorCoin:
                info.SetHonorCoinAdded(entry.Count);
                break;
            case eRewardType::UpcycleCoin:
                info.SetUpcycleCoinAdded(entry.Count);
                break;
            case eRewardType::Wear:
                // A wear is stored here when the reward is immediate and either no set popup is to
                // follow or the wear is not new to a collection. In the remaining cases this
                // method leaves the wear maps alone.
                if (isImmediately && (noSetPopup || !entry.isNewCollectionWear)) {
                    ServerWearData wear;
                    wear.id = entry.sortId;
                    wear.wear_id = entry.Id;
                    // RefreshWearItem expects a total, so the held count is added to the gain: 2
                    // held and 1 gained gives 3.
                    wear.cnt = entry.Count + GetHaveWearCount(entry.Id);
                    wear.user_id = info.user_id;
                    RefreshWearItem(wear);
                }
                break;
            case eRewardType::Item:
                ChangeNormalItemNum(entry.Id, entry.Count);
                break;
            case eRewardType::Prop:
                OnPropAdded(entry.Id, entry.Count);
                break;
            default:
                break;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Inventory loads

namespace {

// The rows into the map by their id, up to the first repeated id, which writes `repeated`.
template <class Row>
void FillUpToRepeat(tsl::ordered_map<int, Row>& map, const std::vector<Row>& rows, int Row::*id,
                    const char* repeated) {
    map.clear();
    for (const Row& row : rows) {
        // insert does not overwrite, so the first row of a repeated id stays and loading stops
        // there: ids 4, 7, 4, 9 leave 4 and 7 in the map.
        if (!map.insert({row.*id, row}).second) {
            engine::Log::Error(kTag, repeated);
            break;
        }
    }
}

}  // namespace

template <>
void DataManager::Apply(const std::vector<ServerWearData>& wears) {
    FillUpToRepeat(ServerWearDataDict, wears, &ServerWearData::wear_id,
                   "InitServerWearData : a repeated wear id");
    // The map now holds the server's rows, so the local copy has to be written again.
    MarkCacheDirty(LocalSaveData::eType::wear);
}

template <>
void DataManager::Apply(const std::vector<ServerItemData>& items) {
    FillUpToRepeat(ServerItemDataDict, items, &ServerItemData::item_id,
                   "InitMyItems : a repeated item id");
    MarkCacheDirty(LocalSaveData::eType::item);
}

template <>
void DataManager::Apply(const RecvUserInventory& answer) {
    // The lists are optional. An absent one leaves what is held untouched, while a present but
    // empty one clears it.
    if (answer.user_wear) {
        Apply(*answer.user_wear);
    }
    if (answer.user_item) {
        Apply(*answer.user_item);
    }
    if (answer.user_skill_card) {
        Apply(*answer.user_skill_card);
    }
}

void DataManager::InitServerWearData(const boost::json::value& answer) {
    if (const auto inventory = answer::ReadMsg<RecvUserInventory>(answer, "InitServerWearData",
                                                                  GameRowConverters())) {
        // Unlike in Apply for the whole inventory, an answer without a user_wear list empties the
        // wears here. An answer that cannot be read changes nothing.
        Apply(inventory->user_wear.value_or(std::vector<ServerWearData>{}));
    }
}

void DataManager::InitMyItems(const boost::json::value& answer) {
    if (const auto inventory =
            answer::ReadMsg<RecvUserInventory>(answer, "InitMyItems", GameRowConverters())) {
        // A readable answer without user_item means no items, and the map is emptied.
        Apply(inventory->user_item.value_or(std::vector<ServerItemData>{}));
    }
}

// Fills the wears from the local cache. The cache is not marked dirty, since the rows just came
// from it. The owner's id is taken from the account record, so that record must be filled in
// first. For a repeated id the first row is kept and loading goes on.
void DataManager::InitServerWearData(const std::vector<LocalSaveData::WearData>& cached) {
    ServerWearDataDict.clear();
    for (const LocalSaveData::WearData& wear : cached) {
        ServerWearDataDict.insert(
            {wear.wear_id,
             ServerWearData{wear.wear_id, wear.cnt, m_cMyInfo->user_id, wear.id, wear.favorite_yn}});
    }
}

// The same rules hold for items as for the cached wears: the account record comes first, and no
// dirty mark is set.
void DataManager::InitMyItems(const std::vector<LocalSaveData::ItemData>& cached) {
    ServerItemDataDict.clear();
    for (const LocalSaveData::ItemData& item : cached) {
        ServerItemDataDict.insert(
            {item.item_id, ServerItemData{item.item_id, item.cnt, m_cMyInfo->user_id}});
    }
}
