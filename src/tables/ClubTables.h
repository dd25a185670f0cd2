#pragma once
// The records and containers of the club tables; TableManager derives from it.

#include <cstdint>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>
#include <boost/describe/class.hpp>

#include "tables/TableDomain.h"

struct ClubTables {
    // The club rules ("club_table.json", its first row).
    struct ClubData {
        int id = 0;
        int create_cost = 0;
        int rename_cost = 0;
        int member_max = 0;
        int join_pending_max = 0;
        int leaver_penalty = 0;
        int paid_care_cost = 0;
        int paid_care_cost_mul = 0;
        int paid_care_max = 0;
        int club_mascot_grade_1 = 0;
        int club_mascot_grade_2 = 0;
        int stage_play_cnt = 0;
        int stage_recharge_cnt = 0;
        int stage_recharge_sapphire_cost = 0;
        int stage_club_point = 0;
        int stage_contribution_point = 0;
        int stage_club_exp = 0;
        int stage_score_divider = 0;

        // The number of hashtags every club carries; the last one's answer is a brand id.
        static constexpr int HASHTAG_MAX = 4;

        // 1 below `club_mascot_grade_1`; from there 3 at `club_mascot_grade_2` and above, else 2.
        int GetMascotGrade(int level) const {
            if (level < club_mascot_grade_1) {
                return 1;
            }
            return level >= club_mascot_grade_2 ? 3 : 2;
        }
    };

    // A club emblem ("club_emblem.json"): `emblem_type` 1 a mascot emblem, 2 an emblem frame.
    struct ClubEmblemData {
        int id = 0;
        int emblem_type = 0;
        int emblem_active_type = 0;
        int emblem_active_value = 0;
    };

    // The attendance reward of a club level and mood level ("club_attendance_reward.json"), by id.
    struct ClubAttendanceReward {
        int id = 0;
        int club_level = 0;
        int club_mood_level = 0;
        int club_mood_reward_id = 0;
    };

    // ---- containers ----
    ClubData clubData;
    tsl::ordered_map<int, ClubAttendanceReward> clubAttendanceRewardDataDic;
    tsl::ordered_map<int, ClubEmblemData> clubEmblemDataDic;
    tsl::ordered_map<int, ClubEmblemData> clubEmblemMascotDataDic;  // emblem_type 1
    tsl::ordered_map<int, ClubEmblemData> clubEmblemFrameDataDic;   // emblem_type 2
};

BOOST_DESCRIBE_STRUCT(ClubTables::ClubData, (),
                      (id, create_cost, rename_cost, member_max, join_pending_max, leaver_penalty,
                       paid_care_cost, paid_care_cost_mul, paid_care_max, club_mascot_grade_1,
                       club_mascot_grade_2, stage_play_cnt, stage_recharge_cnt,
                       stage_recharge_sapphire_cost, stage_club_point, stage_contribution_point,
                       stage_club_exp, stage_score_divider))
BOOST_DESCRIBE_STRUCT(ClubTables::ClubAttendanceReward, (),
                      (id, club_level, club_mood_level, club_mood_reward_id))
BOOST_DESCRIBE_STRUCT(ClubTables::ClubEmblemData, (),
                      (id, emblem_type, emblem_active_type, emblem_active_value))
