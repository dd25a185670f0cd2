#pragma once
// The designer theatre.

#include <boost/describe/class.hpp>

#include "player/state/craft/TheatreRecords.h"

struct TheatreState {
    // The theatre requests keep it current.
    RecvGetTheatre serverTheatreData;

    bool operator==(const TheatreState&) const = default;
};
BOOST_DESCRIBE_STRUCT(TheatreState, (), (serverTheatreData))
