#pragma once
// The photo-deco items: the player's list and the answer of a purchase.

#include <vector>

#include <boost/describe/class.hpp>

// One deco item; after a purchase the two sapphire pools are the new totals.
struct DecorationData {
    int avaliable_type = 0;
    int deco_item_id = 0;
    int free_sapphire = 0;
    int inapp_sapphire = 0;

    bool operator==(const DecorationData&) const = default;
};

struct RecvDecoData {
    std::vector<DecorationData> user_deco_list;

    bool operator==(const RecvDecoData&) const = default;
};

BOOST_DESCRIBE_STRUCT(DecorationData, (), (avaliable_type, deco_item_id, free_sapphire,
                                           inapp_sapphire))
BOOST_DESCRIBE_STRUCT(RecvDecoData, (), (user_deco_list))
