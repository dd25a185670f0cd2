/*
 * Writes small rows straight into the table and player singletons, so a search can run on a
 * wardrobe whose values the test chose itself. Most helpers store under an id, and calling them
 * again replaces the record; AddTagRow and AddSetReward append instead, so repeated calls build up
 * a list. Player state goes to the client cache alone, with no server table behind it. Ids and
 * IdsOf reduce results to id vectors for comparison.
 */
#pragma once
// Tables and a wardrobe made in place for the wear search's rules and filters: wears with their
// attributes, tags, brands and sets, the player's owned copies and the collection records.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/DataManager.h"
#include "support/engine_harness.h"
#include "tables/TableManager.h"

namespace searchtest {

class SearchTablesTest : public support::EngineTest {
protected:
    static TableManager& Tables() { return TableManager::Instance(); }

    // Only id lacks a default, so a test names the id and the fields its rule looks at. Wear{7} is
    // a type 2, rank 1 wear of country 20000 with zero for brand, attributes and set.
    struct Wear {
        int id;
        int brand = 0;
        int attribute1 = 0;
        int attribute2 = 0;
        int type = 2;
        int rank = 1;
        int country = 20000;
        int set = 0;
    };
    static void AddWear(const Wear& wear) {
        TableManager::WearData row;
        row.id = wear.id;
        row.brand_id = wear.brand;
        row.attribute_1 = wear.attribute1;
        row.attribute_2 = wear.attribute2;
        row.type_id = wear.type;
        row.rank = wear.rank;
        row.country_id = wear.country;
        row.set_id = wear.set;
        Tables().wearDataDic[wear.id] = row;
    }
    static void AddTagType(int id) {
        TableManager::TagTypeData row;
        row.id = id;
        row.language_id = "tag_name_" + std::to_string(id);
        row.order_language_id = "tag_order_" + std::to_string(id);
        Tables().tagTypeDataDic[id] = row;
    }
    // A tag row of a kind: 1 a wear's own tag, 2 and 3 a stage's conditions.
    static void AddTagRow(int type, int target, int tag, int value = 0) {
        TableManager::TagData row;
        // The list's size is read before the push, so rows of target 7 get 7000, then 7001. The
        // count is kept per type and target, so the same target under another type starts at 7000
        // again.
        row.id = static_cast<int>(Tables().tagDataDic[type][target].size()) + 1000 * target;
        row.type = type;
        row.target_id = target;
        row.tag_id = tag;
        row.target_value = value;
        Tables().tagDataDic[type][target].push_back(row);
    }
    static void AddSet(int id, int brand, const std::vector<int>& wears, int rewardId = 0) {
        TableManager::WearSetData set;
        set.id = id;
        set.brand_id = brand;
        set.reward_id = rewardId;
        // Each wear in its own column, in the columns' order: hair, top, bottom, one_piece ...
        int* columns[] = {&set.hair, &set.top, &set.bottom, &set.one_piece, &set.outer};
        // Position picks the column: {0, 502} writes 0 to hair and 502 to top. Entries past the
        // fifth are ignored, and columns not reached keep the row's defaults. The pointers lead
        // into the local set, so it must be filled before it is copied into the table.
        for (size_t i = 0; i < wears.size() && i < std::size(columns); ++i) {
            *columns[i] = wears[i];
        }
        Tables().wearSetDataDic[id] = set;
    }
    // One reward id can carry several wears, one row for each call.
    static void AddSetReward(int rewardId, int wearId) {
        TableManager::SetRewardData row;
        row.set_reward_id = rewardId;
        row.wear_id = wearId;
        Tables().setRewardDataDic[rewardId].push_back(row);
    }
    static void Own(int wearId, int count = 1) {
        ServerWearData owned;
        owned.wear_id = wearId;
        owned.cnt = count;
        DataManager::Instance().ServerWearDataDict[wearId] = owned;
    }
    static void OwnItem(int itemId, int count) {
        DataManager::Instance().ServerItemDataDict[itemId] = ServerItemData{itemId, count, ""};
    }
    // Passing false stores a record that is present but incomplete, which is a different case from
    // having no record.
    static void Complete(int setId, bool complete = true) {
        ServerWearSetData record;
        record.setID = setId;
        record.isComplete = complete;
        DataManager::Instance().serverCollectionSetDataDic[setId] = record;
    }
    // Keeps the order of the rows, so a comparison checks the sorting too.
    static std::vector<int> Ids(const std::vector<TableManager::WearData>& rows) {
        std::vector<int> ids;
        for (const auto& row : rows) {
            ids.push_back(row.id);
        }
        return ids;
    }
    // The ids come out in the container's own order, which for a std::set is ascending.
    template <class Set>
    static std::vector<int> IdsOf(const Set& set) {
        return std::vector<int>(set.begin(), set.end());
    }
};

}  // namespace searchtest
