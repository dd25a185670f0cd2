#pragma once
// The buffs a temple girl gives once her favour reaches level 2: the cost kinds multiply a price
// (the fashion-week and fashion-academy shops, design crafting, reform), JangWorkshopTime scales a
// workshop's work time. The numbers are the `force_id` values of the temple tables.

#include <boost/describe/enum.hpp>

enum class eFriendBuff {
    JourneyCoin = 1,
    FashionWeekShopCost = 4,
    FashionAcademyShopCost = 5,
    DesignCraftCost = 6,
    ReformCost = 7,
    JangWorkshopTime = 9,
};
BOOST_DESCRIBE_ENUM(eFriendBuff, JourneyCoin, FashionWeekShopCost, FashionAcademyShopCost,
                    DesignCraftCost, ReformCost, JangWorkshopTime)
