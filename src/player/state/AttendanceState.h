/*
 * Holds these records as plain values that compare and reflect as one, with an empty optional
 * telling a record not held from one at its defaults.
 */
#pragma once
// Attendance, VIP, welcome missions, the season pass and the returning player's offer.

#include <optional>
#include <vector>

#include <tsl/ordered_map.h>

#include <boost/describe/class.hpp>

#include "player/state/missions/MissionRecords.h"
#include "player/answers/RecvGetComebackUser.h"
#include "player/state/missions/ServerVipData.h"

struct AttendanceState {
    std::optional<ServerUserAttendanceData> serverUserAttendanceData;
    ServerVipData serverVipData;
    tsl::ordered_map<int, ServerWelcomeMissionData> welcomeMissionDataDic;          // by mission id
    tsl::ordered_map<int, ServerWelcomeMissionStepData> welcomeMissionStepDataDic;  // by step id
    std::optional<ServerWelcomeMissionInfo> welcomeMissionInfo;
    std::optional<ServerSeasonPassData> serverSeasonPassData;
    std::vector<ServerSeasonPassQuestData> serverSeasonPassQuestList;
    RecvGetComebackUser serverComebackUserData;

    // The ordered maps compare by insertion order too, so the same missions inserted as 1, 2 and
    // as 2, 1 are unequal.
    bool operator==(const AttendanceState&) const = default;
};
// A new field must be listed here as well: the defaulted comparison picks it up by itself,
// Boost.Describe does not.
BOOST_DESCRIBE_STRUCT(AttendanceState, (),
                      (serverUserAttendanceData, serverVipData, welcomeMissionDataDic,
                       welcomeMissionStepDataDic, welcomeMissionInfo, serverSeasonPassData,
                       serverSeasonPassQuestList, serverComebackUserData))
