#pragma once
// The buff kinds of the temple girls: cost buffs multiply a price, the workshop-time buff scales
// a workshop's work time.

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
