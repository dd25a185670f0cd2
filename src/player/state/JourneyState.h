#pragma once
// The story: chapter and stage progress, the last contest and the last stage result.

#include <boost/describe/class.hpp>

#include <tsl/ordered_map.h>

#include "player/ServerJourneyData.h"

struct JourneyState {
    ServerJourneyData serverJourneyData;
    ServerEventJourneyData serverEventJourneyData;
    // Also written by the club stage play.
    ServerJourneyContestData serverJourneyContestData;
    ServerJourneyRewardData serverJourneyRewardData;
    // Difficulty -> whether the country select still waits for a country of it.
    tsl::ordered_map<int, bool> difficultySelectCountryDic;
    // Set when a stage result clears its chapter (the chapter's last stage won); the ways to the
    // temple girl that such a clear opens take it down again.
    bool isChapterLastStageClear = false;

    bool operator==(const JourneyState&) const = default;
};
BOOST_DESCRIBE_STRUCT(JourneyState, (),
                      (serverJourneyData, serverEventJourneyData, serverJourneyContestData, serverJourneyRewardData,
                       difficultySelectCountryDic, isChapterLastStageClear))
