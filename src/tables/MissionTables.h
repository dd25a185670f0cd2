#pragma once
// The records and containers of the mission, attendance, season pass and VIP tables; TableManager
// derives from it.

#include <cstdint>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>
#include <boost/describe/class.hpp>

#include "tables/TableDomain.h"

struct MissionTables {
    // A VIP level ("vip_level.json"), by level.
    struct VIPLevelData {
        int id = 0;
        int level = 0;
        int required_exp = 0;
        int total_exp = 0;
        int level_up_reward = 0;
        int level_up_reward_collection = 0;
        int daily_reward_id = 0;
        int stage_recharge_cnt = 0;
        int stage_free_recharge_cnt = 0;
        int sub_stage_recharge_cnt = 0;
        int sub_stage_free_recharge_cnt = 0;
        int heart_recharge_cnt = 0;
        int additional_max_heart_cnt = 0;  // added to the heart maximum of the account level
        int coin_recharge_cnt = 0;
        int fashion_academy_research_cnt = 0;
        int fashion_academy_additional_ticket_buy_cnt = 0;
        int additional_attd_cnt = 0;
    };

    // A daily mission ("daily_mission.json"), by id.
    struct DailyMissionData {
        // The mission types the client reports to the server itself.
        static constexpr int ID_OPEN_BRAND_LINK = 12;
        static constexpr int ID_SHARE_CONTENT = 13;

        int id = 0;
        int clear_cnt = 0;
        int reward_id = 0;
        int type = 0;
        int group = 0;
        int clear_point = 0;  // points toward the day's goals
    };

    // A season-pass quest ("season_pass_quest.json"), by id.
    struct SeasonPassQuest {
        int id = 0;
        int season_id = 0;
        int belong_pass_level = 0;
        int mission_type = 0;
        int required_cnt = 0;
    };

    // A diary favourite reward ("favorite_reward.json"), by id.
    struct DiaryFavoriteReward {
        int condition_type = 0;
        int id = 0;
        int take_type = 0;
        int condition_cnt = 0;
        int reward_id = 0;
    };

    // ---- containers ----
    tsl::ordered_map<int, VIPLevelData> vipLevelDataDic;  // by level
    tsl::ordered_map<int, DiaryFavoriteReward> diaryFavoriteRewardDic;
    tsl::ordered_map<int, DailyMissionData> dailyMissionDic;
    tsl::ordered_map<int, SeasonPassQuest> seasonPassQuestDataDic;
};

BOOST_DESCRIBE_STRUCT(MissionTables::VIPLevelData, (),
                      (id, level, required_exp, total_exp, level_up_reward,
                       level_up_reward_collection, daily_reward_id, stage_recharge_cnt,
                       stage_free_recharge_cnt, sub_stage_recharge_cnt, sub_stage_free_recharge_cnt,
                       heart_recharge_cnt, additional_max_heart_cnt, coin_recharge_cnt,
                       fashion_academy_research_cnt, fashion_academy_additional_ticket_buy_cnt,
                       additional_attd_cnt))
BOOST_DESCRIBE_STRUCT(MissionTables::DailyMissionData, (),
                      (id, clear_cnt, reward_id, type, group, clear_point))
BOOST_DESCRIBE_STRUCT(MissionTables::DiaryFavoriteReward, (),
                      (condition_type, id, take_type, condition_cnt, reward_id))
BOOST_DESCRIBE_STRUCT(MissionTables::SeasonPassQuest, (),
                      (id, season_id, belong_pass_level, mission_type, required_cnt))
