#pragma once
// The size of an icon picture, written by name into icon file names ("vip_rank_3_middle").

#include <boost/describe/enum.hpp>

enum class eIconSize {
    small = 0,
    icon = 1,
    middle = 2,
};
BOOST_DESCRIBE_ENUM(eIconSize, small, icon, middle)
