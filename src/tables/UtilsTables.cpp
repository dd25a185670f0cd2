// Table lookups for display.

#include "tables/UtilsTables.h"

#include "core/ResourceManager.h"

namespace {

// Looks up in two steps, tag type first and then target id, and gives null when either step finds
// nothing. The pointer leads into the table manager's own rows, so it must be used or copied
// before the tag table changes.
const std::vector<TableManager::TagData>* TagRows(int type, int targetId) {
    const TableManager& tables = TableManager::Instance();
    const auto byType = tables.tagDataDic.find(type);
    if (byType == tables.tagDataDic.end()) {
        return nullptr;
    }
    const auto byTarget = byType->second.find(targetId);
    return byTarget == byType->second.end() ? nullptr : &byTarget->second;
}

// Fills the icon, type and amount shared by the currency cases of GetRewardTextureCount; the wear
// name keeps its default.
RewardTextureCount Currency(const char* icon, eRewardType type, int count) {
    RewardTextureCount shown;
    shown.rewardTexture = ResourceManager::Instance().GetOtherIconTexture(icon, true);
    shown.rewardType = type;
    shown.count = count;
    return shown;
}

}  // namespace

namespace Utils {

tsl::ordered_set<int> GetWearTagIdSet(int wearId) {
    tsl::ordered_set<int> tags;
    const std::vector<TableManager::TagData>* rows = TagRows(1, wearId);
    if (rows == nullptr) {
        return tags;
    }
    const auto& types = TableManager::Instance().tagTypeDataDic;
    for (const TableManager::TagData& row : *rows) {
        // This filter is what lets GetWearTagTypeList look tags up without a check. A tag id
        // repeated in the rows enters the set once, at its first position.
        if (types.find(row.tag_id) != types.end()) {
            tags.insert(row.tag_id);
        }
    }
    return tags;
}

std::vector<TableManager::TagTypeData> GetWearTagTypeList(int wearId) {
    std::vector<TableManager::TagTypeData> list;
    const auto& types = TableManager::Instance().tagTypeDataDic;
    for (const int tagId : GetWearTagIdSet(wearId)) {
        // at() throws for an absent key, but the set holds just ids found in this same table.
        list.push_back(types.at(tagId));
    }
    return list;
}

std::vector<TableManager::TagData> GetStageTagList(int stageId) {
    std::vector<TableManager::TagData> list;
    // The list order fixes the result order. Rows are copied as they are, so a tag present under
    // both types appears twice.
    for (const int type : {2, 3}) {
        if (const std::vector<TableManager::TagData>* rows = TagRows(type, stageId)) {
            list.insert(list.end(), rows->begin(), rows->end());
        }
    }
    return list;
}

RewardTextureCount GetRewardTextureCount(int rewardId) {
    TableManager& tables = TableManager::Instance();
    const auto found = tables.rewardDataDic.find(rewardId);
    if (found == tables.rewardDataDic.end()) {
        engine::Log::Error("Utils",
                           "GetRewardTextureCount : no reward row " + std::to_string(rewardId));
        return {};
    }
    const TableManager::RewardData& row = found->second;
    // The order of these tests decides what is shown, because the first match returns. A row with
    // sapphire 5 and coin 100 shows 5 sapphires and no coins. The tests are for non-zero, so a
    // negative amount also matches.
    if (row.sapphire != 0) {
        return Currency("common_hud_sapphire_icon", eRewardType::FreeSapphire, row.sapphire);
    }
    if (row.coin != 0) {
        return Currency("common_hud_coin_icon", eRewardType::Coin, row.coin);
    }
    if (row.princess_coin != 0) {
        return Currency("common_hud_princessCoin_icon", eRewardType::PrincessCoin,
                        row.princess_coin);
    }
    if (row.honor_coin != 0) {
        return Currency("common_hud_honorCoin_icon", eRewardType::HonorCoin, row.honor_coin);
    }
    RewardTextureCount shown;
    if (row.wear_id != 0) {
        shown.rewardTexture = ResourceManager::Instance().GetWearIcon(row.wear_id);
        shown.wearName = tables.GetString("wear_name_" + std::to_string(row.wear_id));
        shown.rewardType = eRewardType::Wear;
        return shown;
    }
    // Just the count is set for a ticket; the texture and the reward type keep their defaults.
    if (row.wear_ticket != 0 || row.star3_wear_ticket != 0) {
        shown.count = 1;
        return shown;
    }
    if (row.item_id != 0) {
        const auto item = tables.itemUIDataDic.find(row.item_id);
        // An item without a UI row doesn't end the lookup: its reward type and count are still
        // filled in below.
        const std::string icon = item == tables.itemUIDataDic.end() ? "" : item->second.icon_image;
        shown.rewardTexture = ResourceManager::Instance().GetOtherIconTexture(icon, true);
        shown.rewardType = eRewardType::Item;
        shown.count = row.item_cnt;
        return shown;
    }
    if (row.item_ticket != 0) {
        shown.count = 1;
        return shown;
    }
    // Tested last, so a row with both an item and hearts shows the item.
    if (row.heart != 0) {
        return Currency("common_hud_heart_icon", eRewardType::Heart, row.heart);
    }
    return shown;
}

std::string GetTypeIconName(int typeId) {
    const auto& types = TableManager::Instance().typeDataDic;
    const auto row = types.find(typeId);
    // The generic icon stands in for a missing row alone; a row that exists gives its icon_image
    // unchanged.
    return row != types.end() ? row->second.icon_image : "common_wear_material_icon_1";
}

}  // namespace Utils
