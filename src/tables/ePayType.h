#pragma once
// What a shop row is paid with: one of the four currencies (0 to 3) or an item, named by its id.

#include <boost/describe/enum.hpp>

enum class ePayType {
    coin = 0,
    princess_coin = 1,
    sapphire = 2,
    honor_coin = 3,
    mileage_2001 = 2001,
    mileage_2200 = 2200,
    mileage_2300 = 2300,
    mileage_2400 = 2400,
    mileage_2500 = 2500,
    potato_chip = 11000,
    dye_selector = 13001,
    soul_selector = 13002,
    desire_selector = 13003,
    present_selector = 13004,
    luckyticket_selector = 13005,
    catalytic_selector = 13006,
    dispatch_mileage = 15000,
};
BOOST_DESCRIBE_ENUM(ePayType, coin, princess_coin, sapphire, honor_coin, mileage_2001, mileage_2200,
                    mileage_2300, mileage_2400, mileage_2500, potato_chip, dye_selector,
                    soul_selector, desire_selector, present_selector, luckyticket_selector,
                    catalytic_selector, dispatch_mileage)
