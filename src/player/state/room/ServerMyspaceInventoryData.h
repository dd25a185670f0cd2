#pragma once
// The props of the player's personal room, as last loaded from the server.

#include <vector>

#include <boost/describe/class.hpp>

#include "tables/ePropType.h"
#include "tables/eSpecialCategoryType.h"

struct MyspaceInventoryPropData {
    int prop_id = 0;
    int count = 0;

    // Entries are the same prop kind when their ids are.
    bool operator==(const MyspaceInventoryPropData& other) const { return prop_id == other.prop_id; }

    // The prop row's kind and special category (None without a row).
    ePropType GetPropType() const;
    eSpecialCategoryType GetSpecialCategoryType() const;
};

struct ServerMyspaceInventoryData {
    std::vector<MyspaceInventoryPropData> inventory_prop_list;
    int inventory_lv = 0;

    // The count of the first entry of that prop, 0 without one.
    int GetPropCount(int propId) const {
        for (const MyspaceInventoryPropData& entry : inventory_prop_list) {
            if (entry.prop_id == propId) {
                return entry.count;
            }
        }
        return 0;
    }
};

BOOST_DESCRIBE_STRUCT(MyspaceInventoryPropData, (), (prop_id, count))
BOOST_DESCRIBE_STRUCT(ServerMyspaceInventoryData, (), (inventory_prop_list, inventory_lv))
