#pragma once
// The wish list: the wear sets the player put on its slots.

#include <vector>

#include <boost/describe/class.hpp>

// One open slot; a closed slot has no record.
struct ServerWishList {
    int saved_set_id = 0;  // the wear set on the slot, 0 when empty
    int slot_id = 0;       // counted from 1

    bool operator==(const ServerWishList&) const = default;
};

struct RecvGetWishList {
    std::vector<ServerWishList> wish_list_data;
};

BOOST_DESCRIBE_STRUCT(ServerWishList, (), (saved_set_id, slot_id))
BOOST_DESCRIBE_STRUCT(RecvGetWishList, (), (wish_list_data))
