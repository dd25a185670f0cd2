#pragma once
// The two kinds of personal offers: for newcomers, and for everyone.

#include <boost/describe/enum.hpp>

enum class ePersonalShopType { Newbie = 1, Common = 2 };
BOOST_DESCRIBE_ENUM(ePersonalShopType, Newbie, Common)
