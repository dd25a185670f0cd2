#pragma once
// Where a personal offer is shown: the newcomer's banner, the newcomer's page or the common page.

#include <boost/describe/enum.hpp>

enum class ePersonalShopPageType { NewbieBanner = 1, Newbie = 2, Common = 3 };
BOOST_DESCRIBE_ENUM(ePersonalShopPageType, NewbieBanner, Newbie, Common)
