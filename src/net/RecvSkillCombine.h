#pragma once
// The answer of a skill-card combination: the outcome and the card made.

#include <string>

#include <boost/describe/class.hpp>

#include "player/state/academy/ServerCardData.h"

struct RecvSkillCombine {
    std::string result;
    ServerCardData card_result;
};

BOOST_DESCRIBE_STRUCT(RecvSkillCombine, (), (result, card_result))
