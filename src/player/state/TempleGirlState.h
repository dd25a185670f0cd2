#pragma once
// The temple girls.

#include <tsl/ordered_map.h>

#include <boost/describe/class.hpp>

#include "player/state/academy/ServerTempleGirlData.h"

struct TempleGirlState {
    // Girl id -> the player's state of her; a girl without an entry counts as locked.
    tsl::ordered_map<int, ServerTempleGirlData> serverTempleGirlDataDic;

    bool operator==(const TempleGirlState&) const = default;
};
BOOST_DESCRIBE_STRUCT(TempleGirlState, (), (serverTempleGirlDataDic))
