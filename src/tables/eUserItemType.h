#pragma once
// The kinds of thing a player owns.

#include <boost/describe/enum.hpp>

enum class eUserItemType { wear = 0, item = 1, prop = 2 };
BOOST_DESCRIBE_ENUM(eUserItemType, wear, item, prop)
