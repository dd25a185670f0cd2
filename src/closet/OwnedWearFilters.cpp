/*
 * Answers wear searches by scanning the whole wear table and keeping the rows that the player owns
 * and that pass a condition. The public searches hand their condition to Owned as a lambda, and
 * Owned does the scan and gathers the result. Tag conditions go through two helpers, since tag ids
 * and tag type ids come from different lookups. No result is kept between calls, so each search
 * scans again.
 */
#include "closet/OwnedWearFilters.h"

#include <algorithm>

#include "player/DataManager.h"
#include "tables/UtilsTables.h"

namespace {

// The values of TagData::type that SearchWearByTag understands.
constexpr int kConditionOnWearType = 2;
constexpr int kConditionOnCount = 3;

// Results come in the table's iteration order, with no sorting, and the list is empty when nothing
// matches.
template <class Condition>
OwnedWearFilters::WearList Owned(Condition condition) {
    OwnedWearFilters::WearList found;
    const DataManager& data = DataManager::Instance();
    for (const auto& [id, wear] : TableManager::Instance().wearDataDic) {
        // Ownership is tested first, so the tag lookups inside some conditions run only for owned
        // wear.
        if (data.IsHaveUserItem(eUserItemType::wear, id) && condition(wear)) {
            found.push_back(wear);
        }
    }
    return found;
}

bool Carries(const TableManager::WearData& wear, int tag) {
    return Utils::GetWearTagIdSet(wear.id).count(tag) != 0;
}

// This lookup gives rows rather than a set of ids, so the id is searched for one row at a time;
// wear without tag types gives false.
bool CarriesType(const TableManager::WearData& wear, int tagTypeId) {
    const std::vector<TableManager::TagTypeData> tags = Utils::GetWearTagTypeList(wear.id);
    return std::any_of(tags.begin(), tags.end(),
                       [&](const TableManager::TagTypeData& row) { return row.id == tagTypeId; });
}

int TypeOf(const TableManager::WearData& wear) { return static_cast<int>(wear.type_id); }

}  // namespace

OwnedWearFilters::WearList OwnedWearFilters::SearchWearByBrand(int brandId) {
    return Owned([&](const auto& wear) { return wear.brand_id == brandId; });
}

OwnedWearFilters::WearList OwnedWearFilters::SearchWearByTag(int tag) {
    return Owned([&](const auto& wear) { return Carries(wear, tag); });
}

OwnedWearFilters::WearList OwnedWearFilters::SearchWearByRank(int rank) {
    return Owned([&](const auto& wear) { return wear.rank == rank; });
}

OwnedWearFilters::WearList OwnedWearFilters::SearchWearByTypeId(int typeId) {
    return Owned([&](const auto& wear) { return TypeOf(wear) == typeId; });
}

OwnedWearFilters::WearList OwnedWearFilters::SearchWearByNation(int nation) {
    return Owned([&](const auto& wear) { return wear.country_id == nation; });
}

OwnedWearFilters::WearList OwnedWearFilters::SearchWearByBrandAndType(int brandId, int typeId) {
    return Owned(
        [&](const auto& wear) { return wear.brand_id == brandId && TypeOf(wear) == typeId; });
}

OwnedWearFilters::WearList OwnedWearFilters::SearchWearByBrandAndRank(int brandId, int rank) {
    return Owned([&](const auto& wear) { return wear.brand_id == brandId && wear.rank == rank; });
}

OwnedWearFilters::WearList OwnedWearFilters::SearchWearByBrandAndTag(int brandId, int tag) {
    return Owned(
        [&](const auto& wear) { return wear.brand_id == brandId && Carries(wear, tag); });
}

OwnedWearFilters::WearList OwnedWearFilters::SearchWearByTypeIdAndRank(int typeId, int rank) {
    return Owned([&](const auto& wear) { return TypeOf(wear) == typeId && wear.rank == rank; });
}

OwnedWearFilters::WearList OwnedWearFilters::SearchWearByTypeIdAndTag(int typeId, int tag) {
    return Owned([&](const auto& wear) { return TypeOf(wear) == typeId && Carries(wear, tag); });
}

// Unlike the int overload, this one compares tag_id with tag type ids. With type 2, target_value 5
// and tag_id 7, owned wear passes if its type_id is 5 and one of its tag type rows has id 7. With
// type 3 the wear's own type is not looked at.
OwnedWearFilters::WearList OwnedWearFilters::SearchWearByTag(const TableManager::TagData& tagData) {
    if (tagData.type == kConditionOnWearType) {
        return Owned([&](const auto& wear) {
            return TypeOf(wear) == tagData.target_value && CarriesType(wear, tagData.tag_id);
        });
    }
    if (tagData.type == kConditionOnCount) {
        return Owned([&](const auto& wear) { return CarriesType(wear, tagData.tag_id); });
    }
    // Any other condition type matches nothing, not everything.
    return {};
}
