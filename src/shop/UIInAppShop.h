#pragma once
// The currency shop page. Only its tabs are declared so far: the shop table's `menu_id` column
// names them. The page itself joins this class when the shop pages are built.

#include <boost/describe/enum.hpp>

class UIInAppShop {
public:
    enum class eCategory {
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
    BOOST_DESCRIBE_NESTED_ENUM(eCategory, Event, Monthly, Sapphire, Package, Dress, ComebackPackage,
                               SuperKWeek, SequentialAttendance, CustomOffer, Prop)
};
