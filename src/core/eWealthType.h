#pragma once
// The player's currencies. Sapphires come in two pools, in-app and free; total_sapphire names
// their sum.

#include <boost/describe/enum.hpp>

enum class eWealthType {
    none = 0,
    inapp_sapphire = 1,
    free_sapphire = 2,
    total_sapphire = 3,
    coin = 4,
    princess_coin = 5,
    heart = 6,
    upcycle_coin = 7,
    honor_coin = 8,
};
BOOST_DESCRIBE_ENUM(eWealthType, none, inapp_sapphire, free_sapphire, total_sapphire, coin,
                    princess_coin, heart, upcycle_coin, honor_coin)
