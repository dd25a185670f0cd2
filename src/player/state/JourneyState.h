#pragma once
// The story: chapter and stage progress, the last contest and the last stage result.

#include <boost/describe/class.hpp>

#include "player/ServerJourneyData.h"

struct JourneyState {
    ServerJourneyData serverJourneyData;
    // Also written by the club stage play.
    ServerJourneyContestData serverJourneyContestData;
    ServerJourneyRewardData serverJourneyRewardData;

    bool operator==(const JourneyState&) const = default;
};
BOOST_DESCRIBE_STRUCT(JourneyState, (),
                      (serverJourneyData, serverJourneyContestData, serverJourneyRewardData))
