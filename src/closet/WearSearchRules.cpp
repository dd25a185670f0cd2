/*
 * Filters the wear and set tables by the search's criteria and copies the matching wear rows out.
 * The public searches pick candidate ids or sets, CheckWearIncluded decides for each candidate
 * whether ownership and the opener's brand let it in, and AppendRow turns ids into rows. Attribute
 * and tag searches return ids so that SearchWearByCommon can intersect them before any row is
 * copied. The only state is brandId, which has to be set before searching because it changes what
 * every search lets through.
 */
#include "closet/WearSearchRules.h"

#include <algorithm>
#include <string_view>

#include <tsl/ordered_map.h>

#include "engine/log.h"
#include "player/DataManager.h"

namespace {

constexpr std::string_view kTag = "UIPopupWearSearch";
// The key in tagDataDic under which the tags of wears are looked up, grouped by wear id.
constexpr int kWearTagRow = 1;

bool Owned(int wearId) { return DataManager::Instance().IsHaveUserItem(eUserItemType::wear, wearId); }

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The sets the player has not completed are left out of a dress-room set search without an
// opener brand: a set with no record counts as not complete.
bool SetComplete(int setId) {
    const auto& records = DataManager::Instance().serverCollectionSetDataDic;
    const auto found = records.find(setId);
    return found != records.end() && found->second.isComplete;
}

}  // namespace

// An owned wear passes everywhere. With brandId 4, an unowned wear passes only if its own brand is
// 4, on any page; with brandId 0, an unowned wear passes outside the dress room and fails inside
// it.
bool WearSearchRules::CheckWearIncluded(int wearId, bool isDressRoom) const {
    const bool owned = Owned(wearId);
    if (brandId != 0 && !owned) {
        const auto& wears = TableManager::Instance().wearDataDic;
        const auto wear = wears.find(wearId);
        if (wear == wears.end() || wear->second.brand_id != brandId) {
            return false;
        }
    }
    return owned || brandId != 0 || !isDressRoom;
}

WearSearchRules::IdSet WearSearchRules::SearchWearByAttribute(const std::vector<int>& attributeList,
                                                              bool isDressRoom) const {
    IdSet found;
    if (attributeList.empty()) {
        return found;
    }
    for (const auto& [id, wear] : TableManager::Instance().wearDataDic) {
        // With the list {2, 5}, a wear with attributes 2 and 5 matches, and so does one with 2
        // twice, but 2 and 7 does not. With the single entry {2}, 2 and 7 matches.
        const bool match = attributeList.size() == 1
                               ? wear.attribute_1 == attributeList[0] ||
                                     wear.attribute_2 == attributeList[0]
                               : Contains(attributeList, wear.attribute_1) &&
                                     Contains(attributeList, wear.attribute_2);
        if (match && CheckWearIncluded(id, isDressRoom)) {
            found.insert(id);
        }
    }
    return found;
}

WearSearchRules::IdSet WearSearchRules::SearchWearByTag(const std::vector<int>& tagList,
                                                        bool isDressRoom) const {
    IdSet found;
    if (tagList.empty()) {
        return found;
    }
    const TableManager& tables = TableManager::Instance();
    const auto wearTags = tables.tagDataDic.find(kWearTagRow);
    const bool hasWearTags = wearTags != tables.tagDataDic.end();
    // Counts the listed tags found per wear, keeping the order in which wears were first met,
    // which becomes the order of the result.
    tsl::ordered_map<int, int> counts;
    if (Contains(tagList, 0)) {
        for (const auto& [id, wear] : tables.wearDataDic) {
            // A wear without an entry in the tag table gets the count 1, just what a search for
            // tag 0 alone asks for. When the table has no wear tags at all, every wear qualifies.
            if (!hasWearTags || wearTags->second.count(id) == 0) {
                counts[id] = 1;
            }
        }
    }
    if (hasWearTags) {
        for (const auto& [wearId, rows] : wearTags->second) {
            for (const TableManager::TagData& row : rows) {
                if (Contains(tagList, row.tag_id)) {
                    ++counts[row.target_id];
                }
            }
        }
    }
    // A wear has to reach one hit per listed tag. For {3, 7}, a wear with one row for each counts
    // 2 and stays, while one with only tag 7 counts 1 and drops out.
    const int wanted = static_cast<int>(tagList.size());
    for (const auto& [id, count] : counts) {
        // Tag rows may name a wear that the wear table lacks, so the id is checked there before
        // the inclusion rule.
        if (count == wanted && tables.wearDataDic.count(id) != 0 &&
            CheckWearIncluded(id, isDressRoom)) {
            found.insert(id);
        }
    }
    return found;
}

WearSearchRules::WearList WearSearchRules::SearchWearByCommon(const std::vector<int>& attributes,
                                                              const std::vector<int>& tags,
                                                              bool isDressRoom) const {
    WearList rows;
    if (attributes.empty() && tags.empty()) {
        return rows;
    }
    IdSet ids;
    if (!attributes.empty() && !tags.empty()) {
        // The tag hits serve only for lookup; looping over the attribute hits is what sets the
        // order of the result.
        const IdSet byTag = SearchWearByTag(tags, isDressRoom);
        for (int id : SearchWearByAttribute(attributes, isDressRoom)) {
            if (byTag.count(id) != 0) {
                ids.insert(id);
            }
        }
    } else if (!attributes.empty()) {
        ids = SearchWearByAttribute(attributes, isDressRoom);
    } else {
        ids = SearchWearByTag(tags, isDressRoom);
    }
    rows.reserve(ids.size());
    for (int id : ids) {
        AppendRow(id, rows);
    }
    return rows;
}

WearSearchRules::WearList WearSearchRules::SearchWearByName(const std::string& keyword,
                                                            bool isDressRoom) const {
    WearList rows;
    // The name lookup knows nothing of ownership, so each id still goes through the inclusion
    // rule.
    for (int id : TableManager::Instance().GetSearchItemIndices(keyword)) {
        if (CheckWearIncluded(id, isDressRoom)) {
            AppendRow(id, rows);
        }
    }
    return rows;
}

WearSearchRules::WearList WearSearchRules::SearchSetByName(const std::string& keyword,
                                                           bool isDressRoom) const {
    WearList rows;
    const TableManager& tables = TableManager::Instance();
    for (int setId : tables.GetSetNameSearchSetIDList(keyword)) {
        const auto set = tables.wearSetDataDic.find(setId);
        if (set != tables.wearSetDataDic.end()) {
            AppendSet(set->second, isDressRoom, rows);
        }
    }
    return rows;
}

// selectBrandId is the brand being searched and is separate from the opener's brandId. With
// brandId 4 and selectBrandId 6, only owned wears of brand 6 are listed, since unowned ones have
// to be of brand 4.
WearSearchRules::WearList WearSearchRules::SearchWearByBrand(int selectBrandId,
                                                             bool isDressRoom) const {
    WearList rows;
    if (selectBrandId == 0) {
        return rows;
    }
    for (const auto& [id, wear] : TableManager::Instance().wearDataDic) {
        if (wear.brand_id == selectBrandId && CheckWearIncluded(id, isDressRoom)) {
            rows.push_back(wear);
        }
    }
    return rows;
}

WearSearchRules::WearList WearSearchRules::SearchSetByBrand(int selectBrandId,
                                                            bool isDressRoom) const {
    WearList rows;
    if (selectBrandId == 0) {
        engine::Log::Error(kTag, "need to set brand id");
        return rows;
    }
    for (const auto& [id, set] : TableManager::Instance().wearSetDataDic) {
        if (set.brand_id == selectBrandId) {
            AppendSet(set, isDressRoom, rows);
        }
    }
    return rows;
}

// Adds a set's own wears first and then, outside the dress room, its reward wears. The
// completeness test covers the set as a whole; each wear is still checked by itself, so a set can
// be listed in part.
void WearSearchRules::AppendSet(const TableManager::WearSetData& set, bool isDressRoom,
                                WearList& out) const {
    if (isDressRoom && brandId == 0 && !SetComplete(set.id)) {
        return;
    }
    for (const auto& [slot, wearId] : set.GetWearSetDic()) {
        if (CheckWearIncluded(wearId, isDressRoom)) {
            AppendRow(wearId, out);
        }
    }
    if (isDressRoom) {
        return;
    }
    const auto& rewards = TableManager::Instance().setRewardDataDic;
    const auto reward = rewards.find(set.reward_id);
    if (reward == rewards.end()) {
        return;
    }
    for (const TableManager::SetRewardData& row : reward->second) {
        // The dress room has already returned above, so false is the value isDressRoom has here.
        if (CheckWearIncluded(row.wear_id, false)) {
            AppendRow(row.wear_id, out);
        }
    }
}

// An id without a wear row is skipped silently, so callers may pass ids straight from sets and
// rewards.
void WearSearchRules::AppendRow(int wearId, WearList& out) const {
    const auto& wears = TableManager::Instance().wearDataDic;
    const auto wear = wears.find(wearId);
    if (wear != wears.end()) {
        out.push_back(wear->second);
    }
}
