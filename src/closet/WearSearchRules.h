#pragma once
// What the wear search finds: wears by attributes and tags, by brand, by name, and whole sets by
// brand or name, as lists of wear rows in the tables' order. Pure reads of the tables, the
// player's wears and the collection records; nothing is cached between searches, so a search
// always sees the wardrobe as it is now. Main thread only.
//
// `brandId` is the brand the search's opener passed (0 = none); `isDressRoom` whether the dress
// room is the page searching. In the dress room only owned wears count, unless the opener named a
// brand, whose unowned wears count too. Duplicates stay: a wear of two found sets is listed twice.

#include <string>
#include <vector>

#include <tsl/ordered_set.h>

#include "tables/TableManager.h"

class WearSearchRules {
public:
    using WearList = std::vector<TableManager::WearData>;
    // Ids in the order they were first added.
    using IdSet = tsl::ordered_set<int>;

    int brandId = 0;

    bool CheckWearIncluded(int wearId, bool isDressRoom) const;
    // One attribute: either of the wear's two is it; two: both of the wear's are among them.
    IdSet SearchWearByAttribute(const std::vector<int>& attributeList, bool isDressRoom) const;
    // Wears carrying every listed tag; tag 0 stands for "no tag at all".
    IdSet SearchWearByTag(const std::vector<int>& tagList, bool isDressRoom) const;
    // Attributes and tags together: the attribute hits, in their order, that the tags also find.
    WearList SearchWearByCommon(const std::vector<int>& attributes, const std::vector<int>& tags,
                                bool isDressRoom) const;
    WearList SearchWearByName(const std::string& keyword, bool isDressRoom) const;
    WearList SearchSetByName(const std::string& keyword, bool isDressRoom) const;
    WearList SearchWearByBrand(int selectBrandId, bool isDressRoom) const;
    WearList SearchSetByBrand(int selectBrandId, bool isDressRoom) const;

private:
    void AppendSet(const TableManager::WearSetData& set, bool isDressRoom, WearList& out) const;
    void AppendRow(int wearId, WearList& out) const;
};
