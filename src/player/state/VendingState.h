#pragma once
// The vending machines.

#include <tsl/ordered_map.h>

#include <boost/describe/class.hpp>

#include "player/state/shop/VendingData.h"

struct VendingState {
    tsl::ordered_map<int, user_vending> serverVendingData;                // by machine id
    tsl::ordered_map<int, user_vending_free_pick> serverVendingFreePick;  // by machine id

    bool operator==(const VendingState&) const = default;
};
BOOST_DESCRIBE_STRUCT(VendingState, (), (serverVendingData, serverVendingFreePick))
