#pragma once
// The player's fashion-week record. Only the season is read outside the fashion week so far; the
// rest of the record comes with the fashion-week subsystem.

#include <boost/describe/class.hpp>

struct ServerFashionWeekData {
    int season = 0;
};

BOOST_DESCRIBE_STRUCT(ServerFashionWeekData, (), (season))
