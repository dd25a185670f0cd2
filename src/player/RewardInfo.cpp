/*
 * Turns a reward into what the screen shows: an icon, a name and a count text. The three overloads
 * form a chain: the one for a reward-table id builds the row's list and hands its first entry to
 * the pointer one, which hands kind and id to the switch and then replaces the default count.
 * Icons come from ResourceManager and names from TableManager. A kind the switch does not picture
 * yields empty data and a log line, so callers must cope with a null texture.
 */
#include "player/RewardInfo.h"

#include <boost/describe/enum_to_string.hpp>

#include "core/ResourceManager.h"
#include "core/TextFormat.h"
#include "core/eWealthType.h"
#include "engine/log.h"
#include "tables/TableManager.h"
#include "tables/eUserItemType.h"

namespace {

constexpr const char* kTag = "RewardInfo";

// The currency of a currency reward; experience shows as hearts.
eWealthType WealthOf(eRewardType type) {
    // The caller passes just the eight currency kinds listed in its own switch, so the default
    // merely gives other values a defined result.
    switch (type) {
        case eRewardType::FreeSapphire:
            return eWealthType::free_sapphire;
        case eRewardType::InappSapphire:
            return eWealthType::inapp_sapphire;
        case eRewardType::Coin:
            return eWealthType::coin;
        case eRewardType::PrincessCoin:
            return eWealthType::princess_coin;
        case eRewardType::UpcycleCoin:
            return eWealthType::upcycle_coin;
        case eRewardType::HonorCoin:
            return eWealthType::honor_coin;
        case eRewardType::Heart:
        case eRewardType::Exp:
        default:
            return eWealthType::heart;
    }
}

}  // namespace

RewardInfo::UIData RewardInfo::GetRewardUIData(eRewardType rewardType, int id, eIconSize iconSize) {
    UIData data;
    ResourceManager& resources = ResourceManager::Instance();
    const TableManager& tables = TableManager::Instance();
    switch (rewardType) {
        case eRewardType::FreeSapphire:
        case eRewardType::InappSapphire:
        case eRewardType::Coin:
        case eRewardType::PrincessCoin:
        case eRewardType::Heart:
        case eRewardType::Exp:
        case eRewardType::UpcycleCoin:
        case eRewardType::HonorCoin: {
            // The entry's id plays no part for currencies: the kind alone picks icon and name, so
            // a coin entry with id 0 and one with id 4 look the same.
            const eWealthType wealth = WealthOf(rewardType);
            data.texture = resources.GetWealthIcon(wealth, iconSize);
            data.name = tables.GetStringName(wealth);
            break;
        }
        case eRewardType::Wear:
        case eRewardType::SetReward:
            data.texture = resources.GetWearIcon(id);
            data.name = tables.GetStringName(eUserItemType::wear, id);
            break;
        // A ticket shows one common icon whatever its id, and its name stays empty.
        case eRewardType::WearTicket:
            data.texture = resources.GetOtherIconTexture("common_gift_icon", true);
            break;
        case eRewardType::Item:
            data.texture = resources.GetItemIcon(id, iconSize);
            data.name = tables.GetStringName(eUserItemType::item, id);
            break;
        case eRewardType::DispatchVehicle:
        case eRewardType::DispatchTeammate: {
            const eDispatchItem kind = rewardType == eRewardType::DispatchVehicle
                                           ? eDispatchItem::vehicle
                                           : eDispatchItem::teammate;
            data.texture = resources.GetDispatchItemIcon(kind, id, iconSize);
            data.name = tables.GetStringDispatchItemName(kind, id);
            break;
        }
        case eRewardType::Prop:
            data.texture = resources.GetMyspacePropIcon(id);
            data.name = tables.GetString("prop_name_" + std::to_string(id));
            break;
        case eRewardType::SkillCard:
            engine::Log::Error(kTag, "skill card need to use another funtion");
            break;
        default: {
            // enum_to_string returns the given nullptr for a value that is no described
            // enumerator; the log then shows the bare number, as std::string must not be built
            // from null.
            const char* name = boost::describe::enum_to_string(rewardType, nullptr);
            const std::string typeName =
                name != nullptr ? name : std::to_string(static_cast<int>(rewardType));
            engine::Log::Error(kTag, "can not found case : " + typeName);
            break;
        }
    }
    return data;
}

RewardInfo::UIData RewardInfo::GetRewardUIData(const RewardInfo* info, eIconSize iconSize) {
    if (info == nullptr) {
        return {};
    }
    UIData data = GetRewardUIData(info->rewardType, info->Id, iconSize);
    // A count of 0 reads as "1", so an entry without an amount still shows one piece; 1200 becomes
    // "1,200".
    data.count = info->Count == 0 ? "1" : TextFormat::ToString(info->Count, "N0");
    return data;
}

std::optional<RewardInfo::UIData> RewardInfo::GetRewardUIData(int rewardId, eIconSize iconSize) {
    const std::vector<RewardInfo> list = CreateRewardList(rewardId);
    if (list.empty()) {
        return std::nullopt;
    }
    if (list.size() > 1) {
        engine::Log::Error(kTag, "RewardUIData > 1. return [0]");
    }
    // The result owns its strings and shares the texture, so it outlives the local list. The
    // optional is filled even when the first entry's kind has no picture; nullopt means only that
    // the list was empty.
    return GetRewardUIData(&list.front(), iconSize);
}
