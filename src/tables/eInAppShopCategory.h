#pragma once
// The currency shop's tabs; the shop table's `menu_id` column names them.

#include <boost/describe/enum.hpp>

enum class eInAppShopCategory {
    Event = 1,
    Monthly = 2,
    Sapphire = 3,
    Package = 4,
    Dress = 5,
    ComebackPackage = 6,
    SuperKWeek = 7,
    SequentialAttendance = 8,
    CustomOffer = 9,
    Prop = 10,
};
BOOST_DESCRIBE_ENUM(eInAppShopCategory, Event, Monthly, Sapphire, Package, Dress, ComebackPackage,
                    SuperKWeek, SequentialAttendance, CustomOffer, Prop)
