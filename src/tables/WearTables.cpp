// The loaders and lookups of the wear, item and reward tables.

#include <algorithm>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/DateTime.h"
#include "core/TimeManager.h"
#include "core/Utils.h"
#include "engine/unicode.h"
#include "tables/NameSearchIndex.h"
#include "tables/TableLoading.h"
#include "tables/TableManager.h"
#include "tables/WearPlaceIndex.h"

namespace {

// Fills the wear, item and reward containers from parsed rows and answers searches, release checks
// and dress-room classification from them. A loader empties its own containers, drops any cached
// grouping or index built on them, files the rows in order and then yields a frame. The grouping
// getters refill those caches on the next read, so a loader that skipped the reset would leave
// them serving old rows. The release checks run between loads and take rows out of the same maps
// that the searches use as a filter.
constexpr std::string_view kTag = "TableManager";

// Fills `reversion_id_list` from the columns named "reversion_id_01" to "reversion_id_10",
// found by name among the record's described fields, so a column added to the record joins the
// list without another line here; zeros are no reversion.
template <class Row>
void RebuildReversionIdList(Row& row) {
    using Members = boost::describe::describe_members<Row, boost::describe::mod_public |
                                                               boost::describe::mod_inherited>;
    // Starting from an empty list makes a second call on the same row give the same result instead
    // of doubling it.
    row.reversion_id_list.clear();
    // The number drives the outer loop, so the list follows 01 to 10 whatever order the fields are
    // described in.
    for (int n = 1; n <= 10; ++n) {
        // The padding matches the two-digit column names: 3 gives "reversion_id_03", 10 gives
        // "reversion_id_10".
        const std::string name =
            std::string("reversion_id_") + (n < 10 ? "0" : "") + std::to_string(n);
        boost::mp11::mp_for_each<Members>([&](auto member) {
            using Field = std::remove_cvref_t<decltype(row.*member.pointer)>;
            // Must stay a compile-time test: the comparison with 0 below would not compile for the
            // string fields, which are described in the same list.
            if constexpr (std::is_same_v<Field, int>) {
                if (name == member.name && row.*member.pointer != 0) {
                    // Columns 01 = 5, 02 = 0, 03 = 7 give {5, 7}: the list is packed, so an index
                    // in it is not a column number.
                    row.reversion_id_list.push_back(row.*member.pointer);
                }
            }
        });
    }
}

// Lower case, blanks removed: how a searched text and a name are compared.
std::string NormaliseForSearch(std::string_view text) {
    return engine::Unicode::LowerWithoutSpaces(text);
}

// The ids of the keys whose text contains `searched`, kept when `known` has them.
template <class Map>
std::vector<int> SearchNames(const std::vector<NameSearchIndex::Key>& keys, const std::string& searched,
                             const Map& known) {
    // Only the searched text is normalised here. The key names are compared as they stand, so they
    // must already be in the same form.
    const std::string needle = NormaliseForSearch(searched);
    std::vector<int> ids;
    for (const NameSearchIndex::Key& key : keys) {
        // The second test ties the result to the map as it is now: a wear or set removed by a
        // release check is no longer found, though its name is still in the text table.
        if (key.name.find(needle) != std::string::npos && known.count(key.id) != 0) {
            ids.push_back(key.id);
        }
    }
    return ids;
}

// Whether a release date has come: a readable date not later than `now`. An unreadable one is
// taken for a date still to come.
bool IsReleased(const std::string& isuse, const DateTime& now) {
    const std::optional<DateTime> release = DateTime::TryParse(isuse);
    // The order matters: the date is read only once it is known to be there. A release date equal
    // to `now` counts as come.
    return release && *release <= now;
}

// Drops the keys of `map` listed in `ids`, keeping the order of the rest. Rebuilt in one pass:
// erasing from an ordered map one key at a time shifts the rows behind each key.
template <class Map>
void RemoveKeys(Map& map, const std::vector<int>& ids) {
    if (ids.empty()) {
        return;
    }
    // As a set, repeated ids count once, both in the lookup and in the size used below.
    const std::unordered_set<int> drop(ids.begin(), ids.end());
    Map kept;
    // The min keeps the unsigned subtraction from wrapping: with 3 rows and 5 ids it reserves 0,
    // not a huge number. Ids need not be keys of the map, so this is an estimate and not the final
    // size.
    kept.reserve(map.size() - std::min(map.size(), drop.size()));
    for (auto& [key, row] : map) {
        if (drop.count(key) == 0) {
            kept.emplace(key, std::move(row));
        }
    }
    // The whole map is replaced, so references and iterators taken into it before the call are no
    // longer valid.
    map = std::move(kept);
}

}  // namespace

// ---- record operations ----

tsl::ordered_map<eWearType, int> WearTables::WearSetData::GetWearSetDic() const {
    static constexpr auto kOrder =
        WearColumnOrder(std::array{eWearType::shoulder, eWearType::foregroundobject,
                                   eWearType::backgroundobject, eWearType::skin});
    tsl::ordered_map<eWearType, int> outfit;
    for (auto [slot, wearId] : ListWearSlots(*this, kOrder)) {
        // The swap has to come before the zero test. The base column stays 0, so testing first
        // would drop every leg decoration; with `leg_deck` 512 the outfit gets leg_deco -> 512,
        // with 0 it gets no entry.
        if (slot == eWearType::leg_deco) {
            wearId = leg_deck;
        }
        if (wearId != 0) {
            outfit.emplace(slot, wearId);
        }
    }
    return outfit;
}

// ---- groupings built on first use ----

const tsl::ordered_map<int, std::vector<int>>& WearTables::wearTicketDataGroupByTicketID() const {
    // An absent optional means not built yet, while a present but empty map means the table has no
    // rows, so an empty table is not regrouped on each call.
    if (!wearTicketGroups_) {
        tsl::ordered_map<int, std::vector<int>> groups;
        for (const auto& [id, row] : wearTicketDataDic) {
            // The group is created before the wear id is tested: a ticket 7 whose only row has
            // wear id 0 still appears, as 7 -> {}.
            std::vector<int>& wears = groups[row.wear_ticket_id];
            if (row.wear_id != 0) {
                wears.push_back(row.wear_id);
            }
        }
        wearTicketGroups_ = std::move(groups);
    }
    return *wearTicketGroups_;
}

const tsl::ordered_map<int, std::vector<WearTables::ItemTicketData>>&
WearTables::itemTicketDataGroupByTicketID() const {
    if (!itemTicketGroups_) {
        tsl::ordered_map<int, std::vector<ItemTicketData>> groups;
        for (const auto& [id, row] : ItemTicketDatDic) {
            // The group holds copies of the rows, so a later change to a row in ItemTicketDatDic
            // does not show here until the grouping is reset.
            groups[row.item_ticket_id].push_back(row);
        }
        itemTicketGroups_ = std::move(groups);
    }
    return *itemTicketGroups_;
}

const tsl::ordered_map<int, std::vector<WearTables::WearPartsLockData>>&
WearTables::wearPartsLockDataDic() const {
    if (!partsLockGroups_) {
        tsl::ordered_map<int, std::vector<WearPartsLockData>> groups;
        for (const WearPartsLockData& row : wearPartsLockList) {
            groups[row.wear_id].push_back(row);
        }
        partsLockGroups_ = std::move(groups);
    }
    return *partsLockGroups_;
}

// ---- lookups ----

std::vector<int> WearTables::GetSearchItemIndices(const std::string& strItemName) const {
    // The text table belongs to the whole manager and not to this base, hence the step up to it.
    const TableManager& tables = ManagerOf(*this);
    return SearchNames(NameSearchIndex::Of(tables).KeysOf("wear_name_", tables.languageDataDic),
                       strItemName, wearDataDic);
}

std::vector<int> WearTables::GetSetNameSearchSetIDList(const std::string& strName) const {
    const TableManager& tables = ManagerOf(*this);
    return SearchNames(NameSearchIndex::Of(tables).KeysOf("set_name_", tables.languageDataDic),
                       strName, wearSetDataDic);
}

void WearTables::CheckUseWear() {
    // Read once, so that all rows are judged against the same instant.
    const DateTime now = TimeManager::Instance().presentServerTime();
    std::vector<int> unreleased;
    for (const auto& [id, wear] : wearDataDic) {
        if (!IsReleased(wear.isuse, now)) {
            // Ids are collected first because removing rows inside the loop would break the
            // iteration.
            unreleased.push_back(id);
        }
    }
    RemoveKeys(wearDataDic, unreleased);
    // The place index depends on the rows of wearDataDic, so it is dropped after they change, as
    // in Load_wear_table.
    WearPlaceIndex::Forget(ManagerOf(*this));
}

void WearTables::CheckUseSet() {
    engine::Log::Debug(kTag, "wearSetDataDic.Count : " + std::to_string(wearSetDataDic.size()));
    const DateTime now = TimeManager::Instance().presentServerTime();
    std::vector<int> unreleased;
    // Release dates sit in the UI rows, so those are walked and not the sets. An id with no set
    // behind it is harmless, since RemoveKeys ignores unknown keys.
    for (const auto& [id, set] : wearSetUIDataDic) {
        if (!IsReleased(set.isuse, now)) {
            unreleased.push_back(id);
        }
    }
    RemoveKeys(wearSetDataDic, unreleased);
}

// Climbs from the given node to its type, then looks for the full path. With sub-category 12 under
// category 3 under type 1, (0, 0, 12) searches for (1, 3, 12), and (0, 3, 0) searches for (1, 3,
// 0).
eWearType WearTables::GetWearTypeId(int type, int category, int sub_category) const {
    if (sub_category != 0) {
        if (type != 0 || category != 0) {
            engine::Log::Error(kTag, "wrong value");
            return eWearType::none;
        }
        const auto sub = subCategoryDataDic.find(sub_category);
        if (sub == subCategoryDataDic.end()) {
            engine::Log::Error(kTag,
                               "can not found sub_category : " + std::to_string(sub_category));
            return eWearType::none;
        }
        category = sub->second.category_id;
    } else if ((type != 0) == (category != 0)) {
        // Reached when type and category are both zero or both set; exactly one of them must be
        // given.
        engine::Log::Error(kTag, "wrong value");
        return eWearType::none;
    }
    // Serves both a category passed in and one just found from a sub-category.
    if (category != 0) {
        const auto found = categoryDataDic.find(category);
        if (found == categoryDataDic.end()) {
            engine::Log::Error(kTag, "can not found category : " + std::to_string(category));
            return eWearType::none;
        }
        type = found->second.type_id;
    }
    // Still 0 only when a tree row names no parent: a sub-category with category 0, or a category
    // with type 0.
    if (type == 0) {
        engine::Log::Error(kTag, "can not found type : " + std::to_string(category));
        return eWearType::none;
    }
    for (const auto& [id, place] : wearTypeIdDataDic) {
        // All three must match, so asking for a category does not return a wear type filed under
        // one of its sub-categories.
        if (place.type != type || place.category != category ||
            place.sub_category != sub_category) {
            continue;
        }
        // A number outside the slots would index past every per-slot array of the callers.
        if (place.wear_type_id < static_cast<int>(eWearType::none) ||
            place.wear_type_id >= static_cast<int>(eWearType::max)) {
            engine::Log::Error(kTag,
                               "failed to pares wearType : " + std::to_string(place.wear_type_id));
            return eWearType::none;
        }
        return static_cast<eWearType>(place.wear_type_id);
    }
    // The node is valid, but no loaded wear type has exactly this place; unlike the cases above,
    // this writes no error line.
    return eWearType::none;
}

bool WearTables::IsHideItemType(int itemId) const {
    const auto found = itemDataDic.find(itemId);
    if (found == itemDataDic.end()) {
        engine::Log::Error(kTag, "can not found item id : " + std::to_string(itemId));
        // An unknown id counts as hidden, so a list that asks here leaves it out.
        return true;
    }
    switch (found->second.GetItemType()) {
        case eItemType::design_paper:
        case eItemType::exchange:
        case eItemType::event_gacha_ticket:
        case eItemType::dispatch_mileage:
        case eItemType::surperKWeek:
        case eItemType::ambassador_vote_ticket:
        case eItemType::profile_frame:
        case eItemType::nametag:
        case eItemType::ambassador_badge:
        case eItemType::training_ticket:
        case eItemType::style_arena_event_goods:
        case eItemType::gold_ticket:
            return true;
        // A kind not listed above, including a number that names no eItemType, is shown. A new
        // kind that should stay hidden needs its own case.
        default:
            return false;
    }
}

// ---- loaders ----

engine::Routine TableManager::Load_wear_table(std::string _fileName, std::vector<WearData> rows) {
    // Only the wears themselves are emptied: the brand order and the wear-type places outlive a
    // reload, so a brand the new file lacks keeps its place in the brand zone.
    table_loading::EmptyOffFrame(prepared_ != nullptr ? &retired_ : nullptr, wearDataDic);
    WearPlaceIndex::Forget(*this);
    int position = 0;
    for (WearData& row : rows) {
        // Counted before the row is filed, so a refused row still uses up its place: if the second
        // of three rows is refused, the third keeps index 2.
        const int index = position++;
        // These values are copied out now because the row is handed over to AddRow below.
        const int brandId = row.brand_id;
        const int typeId = row.type_id;
        const WearTypeIdData place{typeId, row.type, row.category, row.sub_category};
        // A refused row must not touch the two indexes, or they would describe a wear that was not
        // filed from it.
        if (!AddRow(_fileName, wearDataDic, row.id, std::move(row))) {
            continue;
        }
        // Overwrites on purpose: a brand with wears at 0 and 4 ends at 4. The brand's position in
        // the map's own order stays where it first appeared.
        brandLastUpdatedWearIdxDic[brandId] = index;
        // Keeps the first place seen for a type, even across reloads; a later file cannot move a
        // type already known.
        wearTypeIdDataDic.try_emplace(typeId, place);
    }
    // Yields only after all rows are in, so nothing that runs during the wait sees a half-filled
    // table.
    co_await engine::NextFrame{};
}

engine::Routine TableManager::Load_wear_parts_lock(std::string /*_fileName*/,
                                                   std::vector<WearPartsLockData> rows) {
    // Reset along with the list, or wearPartsLockDataDic would go on returning groups of the old
    // rows.
    partsLockGroups_.reset();
    wearPartsLockList = std::move(rows);
    co_await engine::NextFrame{};
}

engine::Routine TableManager::Load_set_reward_table(std::string /*_fileName*/,
                                                    std::vector<SetRewardData> rows) {
    // Both maps come from the same rows and are emptied together, so a wear cannot keep a set from
    // an earlier file.
    setRewardDataDic.clear();
    setRewardSetIdDic.clear();
    for (const SetRewardData& row : rows) {
        // If wear 40 is named under 9000012 and later under 9000015, both groups list it, but its
        // set is 12 (9000012 - 9000000).
        setRewardDataDic[row.set_reward_id].push_back(row);
        // The first set that names a wear is the wear's set.
        setRewardSetIdDic.try_emplace(row.wear_id, row.GetSetID());
    }
    co_await engine::NextFrame{};
}

// ---- row shapes of the dress-room tree ----

void WearTables::RebuildTypeReversionIds(TypeData& row) {
    // The template is local to this source file; this function and the next make it callable from
    // outside for their two row types.
    RebuildReversionIdList(row);
}

void WearTables::RebuildCategoryReversionIds(CategoryData& row) {
    RebuildReversionIdList(row);
}

engine::Routine TableManager::Load_item_ticket_table(std::string _fileName,
                                                     std::vector<ItemTicketData> rows) {
    ItemTicketDatDic.clear();
    // The next read of the grouping then starts from the new rows.
    itemTicketGroups_.reset();
    for (ItemTicketData& row : rows) {
        AddRow(_fileName, ItemTicketDatDic, row.id, std::move(row));
    }
    co_await engine::NextFrame{};
}

engine::Routine TableManager::Load_wear_ticket_table(std::string _fileName,
                                                     std::vector<WearTicketData> rows) {
    wearTicketDataDic.clear();
    // Without this reset, tickets would keep offering the wear ids of the previous file.
    wearTicketGroups_.reset();
    for (WearTicketData& row : rows) {
        AddRow(_fileName, wearTicketDataDic, row.id, std::move(row));
    }
    co_await engine::NextFrame{};
}
