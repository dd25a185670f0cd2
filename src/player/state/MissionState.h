/*
 * Holds achievement and daily mission progress as one value that is compared and reset whole.
 */
#pragma once
// Achievements and daily missions.

#include <tsl/ordered_map.h>

#include <boost/describe/class.hpp>

#include "player/state/missions/MissionRecords.h"

struct MissionState {
    tsl::ordered_map<int, AchievementServerData> achievementServerDataDic;  // by achievement id
    ServerDailyMissionDataTotal serverDailyMissionData;

    // The ordered map compares insertion order too, so equal entries inserted differently make two
    // states unequal.
    bool operator==(const MissionState&) const = default;
};
BOOST_DESCRIBE_STRUCT(MissionState, (), (achievementServerDataDic, serverDailyMissionData))
