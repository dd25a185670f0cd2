#pragma once
// The phase of a seasonal content (the fashion week, the fashion academy's week), worked out on
// the client from table dates and the server clock.

#include <boost/describe/enum.hpp>

#include "core/DateTime.h"

enum class eSeasonContentsState {
    None = -1,
    Process = 0,    // the season runs
    Calculate = 1,  // the season has ended and its results are being worked out
    Waiting = 2,    // the next season has not started
    Prepare = 3,    // no season is left in the table
};
BOOST_DESCRIBE_ENUM(eSeasonContentsState, None, Process, Calculate, Waiting, Prepare)

// The fashion week's phase: which row of the season table it belongs to, and, in the last
// minute of a calculation window, how many seconds of it are left.
struct SeasonContentsStateData {
    eSeasonContentsState seasonState = eSeasonContentsState::None;
    int seasonIndex = 0;
    int holdTimeSec = 0;
};

// The fashion academy's week and its phase.
struct FashionAcademySeasonDateData {
    eSeasonContentsState seasonState = eSeasonContentsState::None;
    DateTime startTime;
    DateTime endTime;
};
