#pragma once
// The list item of an event package cell (EventPackageSlot and the cells built on it): the
// package, the date its group opens and whether it is the group's package on sale now.

#include "core/DateTime.h"
#include "core/IReuseCellData.h"
#include "tables/ShopTables.h"

class EventPackageCellData : public ItemCellData {
public:
    ShopTables::EventPackageProduct packageProduct;
    DateTime openDate;
    bool isSale = false;
};
