#pragma once
// The owned wears and items, one record per id; their cache files are player/LocalSaveData.h's.

#include <tsl/ordered_map.h>

#include <boost/describe/class.hpp>

#include "player/ServerWearData.h"

struct InventoryState {
    tsl::ordered_map<int, ServerWearData> ServerWearDataDict;  // by wear id
    tsl::ordered_map<int, ServerItemData> ServerItemDataDict;  // by item id

    bool operator==(const InventoryState&) const = default;
};
BOOST_DESCRIBE_STRUCT(InventoryState, (), (ServerWearDataDict, ServerItemDataDict))
