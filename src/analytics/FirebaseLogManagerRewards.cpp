// The analytics' reward and item dispatch: a granted reward becomes the get event of its kind,
// with its name and, for a currency, the new total; and the totals and kinds it reads.

#include <optional>
#include <string>
#include <vector>

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include "analytics/FirebaseLogManager.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "player/RewardInfo.h"
#include "tables/TableManager.h"
#include "tables/eItemType.h"

namespace {

using Kind = FirebaseLogManager::eTentuItemType;

// The analytics kind of each item kind; a kind without a row (prize_info_ticket) is None.
Kind ItemKindToTentuType(eItemType type) {
    // The kind returned here decides which wrapper TPStash_GetItem calls for an item.
    switch (type) {
        case eItemType::cloth_small:
        case eItemType::cloth_medium:
        case eItemType::cloth_big:
        case eItemType::star_audition_item:
        case eItemType::love_potion:
        case eItemType::dye:
        case eItemType::catalytic:
        case eItemType::desire:
        case eItemType::soul_brand:
        case eItemType::design_paper:
        case eItemType::club_exchange_item:
        case eItemType::theatre_item:
            return Kind::Material;
        case eItemType::training_ticket:
        case eItemType::tour_coin:
        case eItemType::exchange:
        case eItemType::bingo:
        case eItemType::lucky_ticket:
        case eItemType::mileage_item:
        case eItemType::potato_chip:
        case eItemType::event_gacha_ticket:
        case eItemType::dispatch_mileage:
        case eItemType::surperKWeek:
        case eItemType::ambassador_vote_ticket:
        case eItemType::style_arena_event_goods:
            return Kind::Token;
        case eItemType::private_gift:
        case eItemType::public_gift:
        case eItemType::embargo_country:
        case eItemType::item_select_ticket:
        case eItemType::set_select_ticket:
            return Kind::Consumable;
        case eItemType::background:
        case eItemType::profile_frame:
        case eItemType::nametag:
        case eItemType::ambassador_badge:
            return Kind::Cosmetic;
        // An enumerator added to eItemType lands here until it gets a case.
        // MakeItemTypeToTentuType then leaves it out of the map, and items of that type send no
        // event.
        default:
            return Kind::None;
    }
}

// Separates rewards that need a running total from those that are plain gains. The same seven
// types have a balance in TPGetInventoryTotalCount and a name in TPRewardIdToSlug, so a new
// currency needs a case in all three places.
bool IsCurrencyReward(eRewardType type) {
    switch (type) {
        case eRewardType::FreeSapphire:
        case eRewardType::Coin:
        case eRewardType::Heart:
        case eRewardType::PrincessCoin:
        case eRewardType::InappSapphire:
        case eRewardType::HonorCoin:
        case eRewardType::UpcycleCoin:
            return true;
        default:
            return false;
    }
}

std::string Numbered(const char* prefix, int id) { return prefix + std::to_string(id); }

const std::string& PlayerId() { return NetworkManager::Instance().strUserID; }

}  // namespace

// ---- the item-gain wrappers ----

void FirebaseLogManager::TPStash_GetEquipment(const std::string& item_slug, int item_quantity,
                                              entity from_entity,
                                              const std::string& from_category_slug,
                                              const std::string& from_slug) {
    // Nothing is sent for a count of 0 or less or for an empty name. The name lookups return an
    // empty string for kinds they do not know, so this test also drops those rewards. The four
    // wrappers below keep the same rule.
    if (item_quantity < 1 || item_slug.empty()) {
        return;
    }
    myStashEvent.GetEquipment(PlayerId(), _DUMMY_CHARACTER_ID_, item_slug,
                              static_cast<float>(item_quantity), from_entity, from_category_slug,
                              from_slug);
}

// The reward dispatch gets here through TPStash_GetItem, for items whose kind is Consumable, such
// as gifts and select tickets.
void FirebaseLogManager::TPStash_GetConsumable(const std::string& item_slug, int item_quantity,
                                               entity from_entity,
                                               const std::string& from_category_slug,
                                               const std::string& from_slug) {
    if (item_quantity < 1 || item_slug.empty()) {
        return;
    }
    myStashEvent.GetConsumable(PlayerId(), _DUMMY_CHARACTER_ID_, item_slug,
                               static_cast<float>(item_quantity), from_entity, from_category_slug,
                               from_slug);
}

// Reached from the reward dispatch through TPStash_GetItem, for items whose kind is Material.
void FirebaseLogManager::TPStash_GetMaterial(const std::string& item_slug, int item_quantity,
                                             entity from_entity,
                                             const std::string& from_category_slug,
                                             const std::string& from_slug) {
    if (item_quantity < 1 || item_slug.empty()) {
        return;
    }
    myStashEvent.GetMaterial(PlayerId(), _DUMMY_CHARACTER_ID_, item_slug,
                             static_cast<float>(item_quantity), from_entity, from_category_slug,
                             from_slug);
}

// Takes dispatch vehicles and teammates directly from TPStash_GetReward, and props by way of
// TPStash_GetItem.
void FirebaseLogManager::TPStash_GetInfrastructure(const std::string& item_slug,
                                                   int item_quantity, entity from_entity,
                                                   const std::string& from_category_slug,
                                                   const std::string& from_slug) {
    if (item_quantity < 1 || item_slug.empty()) {
        return;
    }
    myStashEvent.GetInfrastructure(PlayerId(), _DUMMY_CHARACTER_ID_, item_slug,
                                   static_cast<float>(item_quantity), from_entity,
                                   from_category_slug, from_slug);
}

// Serves chat emoticons and entitles directly, and items of the Cosmetic kind, such as backgrounds
// and nametags, through TPStash_GetItem.
void FirebaseLogManager::TPStash_GetCosmetic(const std::string& item_slug, int item_quantity,
                                             entity from_entity,
                                             const std::string& from_category_slug,
                                             const std::string& from_slug) {
    if (item_quantity < 1 || item_slug.empty()) {
        return;
    }
    myStashEvent.GetCosmetic(PlayerId(), _DUMMY_CHARACTER_ID_, item_slug,
                             static_cast<float>(item_quantity), from_entity, from_category_slug,
                             from_slug);
}

// Forwards to the wrapper of the given kind, leaving the count and name checks to it. The switch
// has no default, so a compiler can point out a new kind that lacks a case.
void FirebaseLogManager::TPStash_GetItem(eTentuItemType itemType, const std::string& item_slug,
                                         int item_count, entity from_entity,
                                         const std::string& from_category_slug,
                                         const std::string& from_slug) {
    switch (itemType) {
        case eTentuItemType::Token:
            TPStash_GetToken(item_slug, item_count, from_entity, from_category_slug, from_slug);
            return;
        case eTentuItemType::Consumable:
            TPStash_GetConsumable(item_slug, item_count, from_entity, from_category_slug, from_slug);
            return;
        case eTentuItemType::Material:
            TPStash_GetMaterial(item_slug, item_count, from_entity, from_category_slug, from_slug);
            return;
        case eTentuItemType::Infrastructure:
            TPStash_GetInfrastructure(item_slug, item_count, from_entity, from_category_slug,
                                      from_slug);
            return;
        case eTentuItemType::Equipment:
            TPStash_GetEquipment(item_slug, item_count, from_entity, from_category_slug, from_slug);
            return;
        case eTentuItemType::Cosmetic:
            TPStash_GetCosmetic(item_slug, item_count, from_entity, from_category_slug, from_slug);
            return;
        // These kinds send nothing from here. A currency needs its new total, which this method
        // has no parameter for, so TPStash_GetReward handles currencies before it gets this far.
        case eTentuItemType::None:
        case eTentuItemType::Currency:
        case eTentuItemType::Randombox:
            return;
    }
}

// ---- the reward dispatch ----

void FirebaseLogManager::TPStash_GetReward(const RewardInfo& reward, entity from_entity,
                                           const std::string& from_category_slug,
                                           const std::string& from_slug, bool applied) {
    const eRewardType type = reward.rewardType;
    // Currencies are taken first because only their event carries a total. They return here, so
    // the switch below deals with the other kinds alone.
    if (IsCurrencyReward(type)) {
        // Balances belong to the player and not to an id, so none is passed.
        std::optional<int> total = TPGetInventoryTotalCount(type, std::nullopt);
        // The event must carry the total after the gain. With a balance of 500 and a Count of 100,
        // applied false means the balance is still the old one and 600 is sent; applied true means
        // the 100 is already in it and 500 is sent.
        if (total && !applied) {
            *total += reward.Count;
        }
        TPStash_GetCurrency(TPRewardIdToSlug(type, reward.Id), reward.Count,
                            total ? std::optional<float>(static_cast<float>(*total)) : std::nullopt,
                            from_entity, from_category_slug, from_slug);
        return;
    }
    switch (type) {
        // The true passed to TPGetItemWearName selects the wear names; the Item case passes false
        // for the same reason.
        case eRewardType::Wear:
            TPStash_GetEquipment(TPGetItemWearName(true, reward.Id), reward.Count, from_entity,
                                 from_category_slug, from_slug);
            return;
        case eRewardType::Item:
            // Kind and name are found separately from the same id. An id missing from the item
            // table has kind None, so TPStash_GetItem drops it whatever its name is.
            TPStash_GetItem(TPRewardIdToTentuType(type, reward.Id), TPGetItemWearName(false, reward.Id),
                            reward.Count, from_entity, from_category_slug, from_slug);
            return;
        case eRewardType::SetReward: {
            // A set is one gain per wear, whatever the reward's count.
            const auto& sets = TableManager::Instance().setRewardDataDic;
            // reward.Id is a set's id here, and the rows found give the wears. A set of 4 rows
            // with a Count of 2 sends four events of quantity 1. An unknown set sends none.
            const auto set = sets.find(reward.Id);
            if (set == sets.end()) {
                return;
            }
            for (const auto& row : set->second) {
                TPStash_GetEquipment(TPGetItemWearName(true, row.wear_id), 1, from_entity,
                                     from_category_slug, from_slug);
            }
            return;
        }
        case eRewardType::DispatchVehicle:
            TPStash_GetInfrastructure(TPGetStringDispatchItemName(eDispatchItem::vehicle, reward.Id),
                                      reward.Count, from_entity, from_category_slug, from_slug);
            return;
        case eRewardType::DispatchTeammate:
            TPStash_GetInfrastructure(TPGetStringDispatchItemName(eDispatchItem::teammate, reward.Id),
                                      reward.Count, from_entity, from_category_slug, from_slug);
            return;
        case eRewardType::ChatEmoticon:
        case eRewardType::Entitle:
            TPStash_GetCosmetic(TPRewardIdToSlug(type, reward.Id), reward.Count, from_entity,
                                from_category_slug, from_slug);
            return;
        // TPRewardIdToTentuType gives Infrastructure for a prop, so this ends in
        // TPStash_GetInfrastructure with the prop's name.
        case eRewardType::Prop:
            TPStash_GetItem(TPRewardIdToTentuType(type, reward.Id), TPRewardIdToSlug(type, reward.Id),
                            reward.Count, from_entity, from_category_slug, from_slug);
            return;
        // Reward types without a case are left out of the analytics without a log line.
        default:
            return;
    }
}

// Null and an empty list both send nothing. The source and the applied flag are the same for the
// whole list, so rewards that are already applied must not be mixed with ones that are not.
void FirebaseLogManager::TPStash_GetRewards(const std::vector<RewardInfo>* rewards,
                                            entity from_entity,
                                            const std::string& from_category_slug,
                                            const std::string& from_slug, bool applied) {
    if (rewards == nullptr) {
        return;
    }
    for (const RewardInfo& reward : *rewards) {
        TPStash_GetReward(reward, from_entity, from_category_slug, from_slug, applied);
    }
}

// ---- totals and kinds ----

std::optional<int> FirebaseLogManager::TPGetInventoryTotalCount(eRewardType rewardType,
                                                                std::optional<int> id) const {
    DataManager& data = DataManager::Instance();
    const PlayerData* me = data.m_cMyInfo.get();
    // Takes a pointer to member so that each currency case only names its field. Without player
    // data the balance is 0, not nullopt, so a currency event still carries a total.
    const auto balance = [me](int PlayerData::*field) -> std::optional<int> {
        return me != nullptr ? me->*field : 0;
    };
    switch (rewardType) {
        case eRewardType::FreeSapphire: return balance(&PlayerData::free_sapphire);
        case eRewardType::Coin: return balance(&PlayerData::coin);
        case eRewardType::Heart: return balance(&PlayerData::heart);
        case eRewardType::PrincessCoin: return balance(&PlayerData::princess_coin);
        case eRewardType::InappSapphire: return balance(&PlayerData::inapp_sapphire);
        case eRewardType::HonorCoin: return balance(&PlayerData::honor_coin);
        case eRewardType::UpcycleCoin: return balance(&PlayerData::upcycle_coin);
        // Wears and items are counted by id; a call without one gets 0 and asks DataManager
        // nothing.
        case eRewardType::Wear: return id ? data.GetHaveWearCount(*id) : 0;
        case eRewardType::Item: return id ? data.GetHaveItemCount(*id) : 0;
        // Props have no ready count, so the inventory list is summed. Rows of prop 5 with counts 2
        // and 3 give 5 for id 5. A missing id or an inventory that has not been set gives 0.
        case eRewardType::Prop: {
            int owned = 0;
            if (id && data.serverMyspaceInventoryData) {
                for (const auto& prop : data.serverMyspaceInventoryData->inventory_prop_list) {
                    if (prop.prop_id == *id) {
                        owned += prop.count;
                    }
                }
            }
            return owned;
        }
        // Nullopt means that this type has no total at all, which a caller can tell from an owned
        // count of 0.
        default:
            return std::nullopt;
    }
}

// Gives the kind without sending anything. Its groups match the wrappers chosen in
// TPStash_GetReward: a set counts as Equipment like its wears, and vehicles, teammates and props
// as Infrastructure. If one of the two changes, the other should follow.
FirebaseLogManager::eTentuItemType FirebaseLogManager::TPRewardIdToTentuType(eRewardType type,
                                                                             int id) const {
    if (IsCurrencyReward(type)) {
        return eTentuItemType::Currency;
    }
    switch (type) {
        case eRewardType::Wear:
        case eRewardType::SetReward:
            return eTentuItemType::Equipment;
        case eRewardType::Item:
            // Only items need their table row to know the kind; the false says that the id is an
            // item's and not a wear's.
            return TPItemWearIdToTentuType(false, id);
        case eRewardType::DispatchVehicle:
        case eRewardType::DispatchTeammate:
        case eRewardType::Prop:
            return eTentuItemType::Infrastructure;
        case eRewardType::ChatEmoticon:
        case eRewardType::Entitle:
            return eTentuItemType::Cosmetic;
        default:
            return eTentuItemType::None;
    }
}

FirebaseLogManager::eTentuItemType FirebaseLogManager::TPItemWearIdToTentuType(bool isWear,
                                                                               int itemId) const {
    const auto& items = TableManager::Instance().itemDataDic;
    // This test comes before the wear test, so while the item table is empty even a wear gives
    // None. Swapping the two would change that.
    if (items.empty()) {
        return eTentuItemType::None;
    }
    if (isWear) {
        return eTentuItemType::Equipment;
    }
    const auto item = items.find(itemId);
    if (item == items.end()) {
        return eTentuItemType::None;
    }
    // The row stores its type as a raw value, hence the cast to the map's key type. The map holds
    // no None entries, so a type that is absent from it is answered with None here.
    const auto kind = itemTypeToTentuType.find(static_cast<eItemType>(item->second.type));
    return kind != itemTypeToTentuType.end() ? kind->second : eTentuItemType::None;
}

// Builds the lookup map by running ItemKindToTentuType over the enumerators of eItemType, so the
// switch stays the one place where a kind is assigned.
std::map<eItemType, FirebaseLogManager::eTentuItemType>
FirebaseLogManager::MakeItemTypeToTentuType() {
    std::map<eItemType, eTentuItemType> table;
    // Boost.Describe lists the enumerators at compile time and mp_for_each calls the lambda once
    // for each, with the enumerator in each.value. This requires eItemType to be described to
    // Boost; an enumerator left out of that description would not get into the map.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<eItemType>>([&](auto each) {
        const eTentuItemType kind = ItemKindToTentuType(each.value);
        if (kind != eTentuItemType::None) {
            table.emplace(each.value, kind);
        }
    });
    return table;
}

// ---- names ----

std::string FirebaseLogManager::TPRewardIdToSlug(eRewardType type, int id) const {
    // Currencies and chat emoticons use fixed keys and ignore the id; the other named types put it
    // into their key or pass it to TPGetItemWearName.
    switch (type) {
        case eRewardType::FreeSapphire: return TPGetString("common_free_sapphire");
        case eRewardType::Coin: return TPGetString("common_coin");
        case eRewardType::Heart: return TPGetString("common_heart");
        case eRewardType::PrincessCoin: return TPGetString("common_princess_coin");
        case eRewardType::InappSapphire: return TPGetString("common_inapp_sapphire");
        case eRewardType::HonorCoin: return TPGetString("common_honor_coin");
        case eRewardType::UpcycleCoin: return TPGetString("common_upcycle_coin");
        case eRewardType::Wear:
        case eRewardType::SetReward:
            return TPGetItemWearName(true, id);
        case eRewardType::Item: return TPGetItemWearName(false, id);
        case eRewardType::DispatchVehicle: return TPGetString(Numbered("vehicle_name_", id));
        case eRewardType::DispatchTeammate: return TPGetString(Numbered("teammate_name_", id));
        // All emoticons share one common name, so the event does not tell which one was gained.
        case eRewardType::ChatEmoticon: return TPGetString("chat_emoticon_common_name");
        case eRewardType::Prop: return TPGetString(Numbered("prop_name_", id));
        case eRewardType::Entitle: return TPGetString(Numbered("amb_achievement_name_", id));
        // The empty name makes the gain wrappers skip the event.
        default: return {};
    }
}

// Uses the same keys as the two dispatch cases of TPRewardIdToSlug, so a vehicle with id 3 is
// "vehicle_name_3" by either route. The final return covers a value outside the enum.
std::string FirebaseLogManager::TPGetStringDispatchItemName(eDispatchItem type, int id) const {
    switch (type) {
        case eDispatchItem::teammate: return TPGetString(Numbered("teammate_name_", id));
        case eDispatchItem::vehicle: return TPGetString(Numbered("vehicle_name_", id));
    }
    return {};
}
