/*
 * Filters the player's owned wears by walking the whole wear table and keeping the rows that are
 * owned and pass a condition. Owned does the walk for every search, and the public functions
 * differ only in the condition they hand it. Tags are answered in two ways: TagCarriers looks
 * straight into the tag table, while CarriesType asks Utils for a wear's tag-type rows. Results
 * are copies of table rows, so a caller may keep or change them without touching the tables.
 */
#include "player/OwnedWearFilters.h"

#include <algorithm>
#include <vector>

#include <tsl/ordered_map.h>

#include "player/DataManager.h"
#include "tables/UtilsTables.h"

namespace {

// Values of a condition row's type field, as SearchWearByTag(const TagData&) tells them apart.
constexpr int kConditionOnWearType = 2;
constexpr int kConditionOnCount = 3;
// The key in tagDataDic whose rows are looked up by wear id.
constexpr int kWearTagRow = 1;

// Ownership is tested first, so the condition runs only for owned wears. It is called before Owned
// returns, which is why the searches may pass lambdas that capture their parameters by reference.
template <class Condition>
OwnedWearFilters::WearList Owned(Condition condition) {
    OwnedWearFilters::WearList found;
    const DataManager& data = DataManager::Instance();
    for (const auto& [id, wear] : TableManager::Instance().wearDataDic) {
        if (data.IsHaveUserItem(eUserItemType::wear, id) && condition(wear)) {
            found.push_back(wear);
        }
    }
    return found;
}

// Whether a wear carries a tag of the tag-type table, as its tag-id set says, without building
// the set: the filters ask this of every owned wear.
class TagCarriers {
public:
    // rows_ stays null when the tag is not in the tag-type table or the tag table has no wear
    // rows; an unknown tag then matches no wear, even if some row names it.
    explicit TagCarriers(int tag) : tag_(tag) {
        const TableManager& tables = TableManager::Instance();
        const auto wearTags = tables.tagDataDic.find(kWearTagRow);
        if (tables.tagTypeDataDic.count(tag) != 0 && wearTags != tables.tagDataDic.end()) {
            rows_ = &wearTags->second;
        }
    }

    bool operator()(const TableManager::WearData& wear) const {
        if (rows_ == nullptr) {
            return false;
        }
        // A wear without an entry here has no tag rows and so does not carry the tag.
        const auto found = rows_->find(wear.id);
        return found != rows_->end() &&
               std::any_of(found->second.begin(), found->second.end(),
                           [&](const TableManager::TagData& row) { return row.tag_id == tag_; });
    }

private:
    int tag_;
    // Points into TableManager's own table, so an instance is meant to live for one search only.
    const tsl::ordered_map<int, std::vector<TableManager::TagData>>* rows_ = nullptr;
};

// Fetches the wear's tag-type list anew on each call, so callers put cheaper tests before it.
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
    return Owned(TagCarriers(tag));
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
    // Built once outside the lambda: the table lookups in the constructor happen once per search,
    // not once per wear.
    const TagCarriers carries(tag);
    return Owned([&](const auto& wear) { return wear.brand_id == brandId && carries(wear); });
}

OwnedWearFilters::WearList OwnedWearFilters::SearchWearByTypeIdAndRank(int typeId, int rank) {
    return Owned([&](const auto& wear) { return TypeOf(wear) == typeId && wear.rank == rank; });
}

OwnedWearFilters::WearList OwnedWearFilters::SearchWearByTypeIdAndTag(int typeId, int tag) {
    const TagCarriers carries(tag);
    return Owned([&](const auto& wear) { return TypeOf(wear) == typeId && carries(wear); });
}

OwnedWearFilters::WearList OwnedWearFilters::SearchWearByTag(const TableManager::TagData& tagData) {
    // With target_value 5 and tag_id 30, an owned wear passes only if its type is 5 and its
    // tag-type list has row 30.
    if (tagData.type == kConditionOnWearType) {
        return Owned([&](const auto& wear) {
            return TypeOf(wear) == tagData.target_value && CarriesType(wear, tagData.tag_id);
        });
    }
    // target_value plays no part in this kind.
    if (tagData.type == kConditionOnCount) {
        return Owned([&](const auto& wear) { return CarriesType(wear, tagData.tag_id); });
    }
    return {};
}
