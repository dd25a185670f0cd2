#pragma once
// The designer theatre.

#include <boost/describe/class.hpp>

#include "craft/TheatreRecords.h"

struct TheatreState {
    // The theatre requests keep it current.
    RecvGetTheatre serverTheatreData;

    bool operator==(const TheatreState&) const = default;
};
BOOST_DESCRIBE_STRUCT(TheatreState, (), (serverTheatreData))
