#pragma once
// The craft-event mission reward offered in the wish-list popup.

#include <vector>

#include <boost/describe/class.hpp>

#include "player/answers/RecvReward.h"

struct RecvCraftEvent {
    std::vector<RecvReward> reward_data;
};

BOOST_DESCRIBE_STRUCT(RecvCraftEvent, (), (reward_data))
