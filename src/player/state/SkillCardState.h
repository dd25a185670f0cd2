#pragma once
// The owned skill cards.

#include <cstdint>

#include <tsl/ordered_map.h>

#include <boost/describe/class.hpp>

#include "player/state/academy/ServerCardData.h"

struct SkillCardState {
    tsl::ordered_map<std::uint64_t, ServerCardData> serverCardDic;  // by the card's unique id

    bool operator==(const SkillCardState&) const = default;
};
BOOST_DESCRIBE_STRUCT(SkillCardState, (), (serverCardDic))
