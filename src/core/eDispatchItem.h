#pragma once
// The two kinds of things a dispatch sends out: vehicles and teammates.

#include <boost/describe/enum.hpp>

enum class eDispatchItem {
    vehicle = 0,
    teammate = 1,
};
BOOST_DESCRIBE_ENUM(eDispatchItem, vehicle, teammate)
