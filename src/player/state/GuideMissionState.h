#pragma once
// Guide missions, sequential attendance, the stamp-tour season rank and the recharge rewards.

#include <optional>
#include <vector>

#include <tsl/ordered_map.h>

#include <boost/describe/class.hpp>

#include "player/answers/RecvTourRankInfo.h"
#include "player/state/missions/MissionRecords.h"

struct GuideMissionState {
    tsl::ordered_map<int, ServerGuideMissionData> guideMissionDataDic;  // by mission id
    std::optional<GuideMissionGoalRewardData> guideMissionGoalRewardData;
    std::vector<ServerSequentialAttData> serverSequentialAttRewardList;
    std::optional<RecvTourRankInfo> clubTourSeasonRewardData;
    std::vector<int> eventRechargeRewardList;  // recharge reward steps already collected

    bool operator==(const GuideMissionState&) const = default;
};
BOOST_DESCRIBE_STRUCT(GuideMissionState, (),
                      (guideMissionDataDic, guideMissionGoalRewardData,
                       serverSequentialAttRewardList, clubTourSeasonRewardData,
                       eventRechargeRewardList))
