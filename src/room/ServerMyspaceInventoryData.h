#pragma once
// The props of the player's personal room, as last loaded from the server.

#include <vector>

#include <boost/describe/class.hpp>

struct MyspaceInventoryPropData {
    int prop_id = 0;
    int count = 0;
};

struct ServerMyspaceInventoryData {
    std::vector<MyspaceInventoryPropData> inventory_prop_list;
    int inventory_lv = 0;
};

BOOST_DESCRIBE_STRUCT(MyspaceInventoryPropData, (), (prop_id, count))
BOOST_DESCRIBE_STRUCT(ServerMyspaceInventoryData, (), (inventory_prop_list, inventory_lv))
