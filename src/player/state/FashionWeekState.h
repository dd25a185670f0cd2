#pragma once
// Fashion week: the season, entry and votes, and the event's completed set groups.

#include <vector>

#include <boost/describe/class.hpp>

#include "player/ServerFashionWeekData.h"

struct FashionWeekState {
    ServerFashionWeekData ServerFashionWeekData_;
    // The fashion-week event's set groups whose reward was taken, as the content hub last read
    // them.
    std::vector<int> fashionWeekEventSetCompleteRewardList;

    bool operator==(const FashionWeekState&) const = default;
};
BOOST_DESCRIBE_STRUCT(FashionWeekState, (),
                      (ServerFashionWeekData_, fashionWeekEventSetCompleteRewardList))
