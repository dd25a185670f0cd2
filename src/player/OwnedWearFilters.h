#pragma once
// The owned wears that meet one or two conditions of the wear table, in the table's order, each
// once. The club raid's bonus hint and the stage tag rows show them in the dress room. Nothing is
// cached: each call scans the wear table. Main thread only.

#include <vector>

#include "tables/TableManager.h"

class OwnedWearFilters {
public:
    using WearList = std::vector<TableManager::WearData>;

    static WearList SearchWearByBrand(int brandId);
    static WearList SearchWearByTag(int tag);
    static WearList SearchWearByRank(int rank);
    static WearList SearchWearByTypeId(int typeId);
    static WearList SearchWearByNation(int nation);
    static WearList SearchWearByBrandAndType(int brandId, int typeId);
    static WearList SearchWearByBrandAndRank(int brandId, int rank);
    static WearList SearchWearByBrandAndTag(int brandId, int tag);
    static WearList SearchWearByTypeIdAndRank(int typeId, int rank);
    static WearList SearchWearByTypeIdAndTag(int typeId, int tag);
    // A stage's tag condition row: kind 2 wants wears of the row's wear type carrying its tag,
    // kind 3 wears of any type carrying it; any other kind finds nothing.
    static WearList SearchWearByTag(const TableManager::TagData& tagData);
};
