#pragma once
// The kind of a club-craft material (`material_type` of the club craft tables).

#include <boost/describe/enum.hpp>

enum class eClubCraftMaterialType {
    sapphire = 1,
    honorCoin = 2,
    princessCoin = 3,
    upcycleCoin = 4,
    coin = 5,
    wear = 6,
    item = 7,
};
BOOST_DESCRIBE_ENUM(eClubCraftMaterialType, sapphire, honorCoin, princessCoin, upcycleCoin, coin,
                    wear, item)
