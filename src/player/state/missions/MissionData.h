#pragma once
// A mission-completion notification, as the banner shows it.

#include <optional>
#include <string>

#include "core/Utils.h"

struct MissionData {
    enum class eMissionType { DailyMission = 0, AchievementMission = 1, TempleTowerMission = 2 };

    eMissionType missionType = eMissionType::DailyMission;
    int groupId = -1;  // the achievement group; -1 for other kinds
    int rewardID = 0;
    std::optional<std::string> nextMissionStr;
    std::string currMissionStr;
    std::string currMissionCntStr;
    // The boxed achievement_id or daily mission_id.
    ParameterArray missionRewardParam;
};
