#pragma once
// The records and containers of the mission, attendance, season pass and VIP tables; TableManager
// derives from it. The server keeps the player's progress: these tables only give goals, costs
// and rewards (every `reward_id` is a key of rewardDataDic).
//
// Containers are filled by their loaders after login and keep their rows until the same file is
// loaded again. Record pointers the lookups hand out point into the containers and stay valid
// until the next load of that table.

#include <optional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>
#include <boost/describe/class.hpp>

#include "core/DateTime.h"
#include "core/eWearType.h"
#include "tables/TableDomain.h"
#include "tables/WearSlotColumns.h"
#include "tables/eAchievementGroup.h"

struct MissionTables {
    // ---- missions ----
    // An achievement step ("achievement.json"), by id.
    struct AchievementTableData : TableBaseData {
        int id = 0;
        int reward_id = 0;
        int group_id = 0;
        int category = 0;
        int sub_category = 0;
        int step = 0;
        int required_cnt = 0;
        int total_cnt = 0;
        int type_id = 0;
        int specific_id = 0;
        std::string achievement_type;

        // `group_id` as a group; a number outside the list is logged and reads as growth.
        eAchievementGroup GetGroup() const;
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

    // A point goal of the day ("daily_mission_goal.json"), by id.
    struct DailyMissionGoalData {
        int id = 0;
        int step = 0;
        int require_point = 0;
        int reward_id = 0;
        int group = 0;
    };

    // The text keys of a daily mission ("daily_mission_uidata.json"), by id.
    struct DailyMissiongUIData {
        int id = 0;
        std::string daily_mission_title;
        std::string daily_mission_des;
    };

    // A guide mission ("guideline_mission.json"), by id; missions chain through their previous
    // and next ids.
    struct GuideMissionData {
        int id = 0;
        int guideline_type = 0;
        int guideline_group = 0;
        int prev_mission_id = 0;
        int next_mission_id = 0;
        int mission_type = 0;
        int compare_value = 0;
        int goal_cnt = 0;
        int reward_id = 0;
    };

    // A final reward of the guide missions ("guideline_final_reward.json"), listed.
    struct GuideGoalRewardData {
        int id = 0;
        int goal_cnt = 0;
        int reward_id = 0;
    };

    // A line of a guide mission's story ("guideline_lang.json"), grouped by group_id.
    struct GuideStoryData {
        int id = 0;
        int group_id = 0;
        int group_num = 0;
        int character_1_id = 0;
        int character_1_emotion_id = 0;
        int character_2_id = 0;
        int character_2_emotion_id = 0;
        int teller_id = 0;
        int textbox_type = 0;
        std::string script_language_id;
        std::string translation_language;
    };

    // A welcome mission ("welcome_mission_data.json"), by id.
    struct WelcomeMissionMissionData {
        int id = 0;
        int day_group = 0;
        int mission_type = 0;
        int comp_value = 0;
        int goal_cnt = 0;
        int gain_point = 0;
        int reward_id = 0;

        int GetMissionType() const { return mission_type; }
    };

    // A point step of the welcome missions ("welcome_mission_step_reward.json"), listed.
    struct WelcomeMissionPointStepData {
        int id = 0;
        int step = 0;
        int required_point = 0;
        int reward_id = 0;
    };

    // A reward of the diary's favourites ("favorite_reward.json"), by id.
    struct DiaryFavoriteReward {
        int condition_type = 0;
        int id = 0;
        int take_type = 0;
        int condition_cnt = 0;
        int reward_id = 0;
    };

    // ---- attendance and comeback ----
    // The attendance settings ("attendance_setting.json"), listed; the pages read the first row.
    struct AttendanceSettingData {
        int id = 0;
        int limit_cnt = 0;  // make-up attendances allowed, before the VIP level's addition
        int supplement_sapphire_cost = 0;  // sapphires per make-up attendance
        std::string title_img;
    };

    // The outfit of an attendance season ("attendance_setwear.json"), by attd_season_id: one
    // wear id per slot, 0 for an empty one.
    struct AttendanceWearSetData : WearSlotColumns {
        int attd_season_id = 0;
        std::string setname;
        // Not read from the file: the loader builds it from the slot fields, one entry per wear
        // type from hair to skin in enum order.
        tsl::ordered_map<eWearType, int> seasonWearSet;

        // Fills the outfit with every slot in wear-type order, hair to skin.
        static void BuildSeasonWearSet(AttendanceWearSetData& row);
    };

    // A day of the beginner attendance ("beginning_attendance.json"), listed.
    struct BeginningAttendanceData {
        int id = 0;
        int attd_cnt = 0;
        int reward_id = 0;
    };

    // A season of the sequential attendance ("sequential_attendance_season.json"), by season.
    // Its dates are read strictly: an unreadable one is no date and an error line.
    struct SequentialAttendanceSeason {
        int season = 0;
        std::string start_time;
        std::string end_time;
        std::string banner_prefab;
        std::string button_prefab;
        bool package_status = false;

        DateTime GetStartTime() const;
        DateTime GetEndTime() const;
        // Running: the start strictly before the server time and the end strictly after it, so
        // false at either bound; false when a date is unreadable.
        bool IsPlaySeason() const;
    };

    // A reward of the sequential attendance ("sequential_attendance_reward.json"), listed.
    struct SequentialAttendanceReward {
        int season = 0;
        int reward_num = 0;
        int reward_id = 0;
    };

    // A day of the returning player's rewards ("comeback_reward_table.json"), by id.
    struct ComebackDailyRewardData {
        int id = 0;
        int day_num = 0;
        int pay_type = 0;
        int reward_package_id = 0;  // a package_id of rewardPackageList
        int product_map_id = 0;
    };

    // The cost of one more make-up attendance. No file fills it.
    struct AttendanceSupplementaryCostData {
        int count = 0;
        int sapphire_cost = 0;
    };

    // ---- season pass and VIP ----
    // A season of the season pass ("season_pass_season.json"), by season_id. Its dates are read
    // tolerantly: an unreadable one gives the smallest date-time and a warning.
    struct SeasonPassSchedule {
        int id = 0;
        int season_id = 0;
        std::string start_date;
        std::string end_date;
        int lv_up_sapphire = 0;

        DateTime GetStartTime() const;
        DateTime GetEndTime() const;
    };

    // A season-pass quest ("season_pass_quest.json"), by id.
    struct SeasonPassQuest {
        int id = 0;
        int season_id = 0;
        int belong_pass_level = 0;
        int mission_type = 0;
        int required_cnt = 0;
    };

    // A level of a season pass ("season_pass.json"), by season_id, then by level.
    struct SeasonPassReward {
        int id = 0;
        int season_id = 0;
        int reward_id = 0;            // the level's reward
        int purchased_reward_id = 0;  // added for a player who bought the pass
        int level = 0;
    };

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
        int additional_attd_cnt = 0;  // added to the make-up attendance limit
    };

    // ---- containers ----
    tsl::ordered_map<int, AchievementTableData> achievementDataDic;
    tsl::ordered_map<int, DailyMissionData> dailyMissionDic;
    tsl::ordered_map<int, DailyMissionGoalData> dailyMissionGoalDic;
    tsl::ordered_map<int, DailyMissiongUIData> dailyMissionUIDic;
    tsl::ordered_map<int, GuideMissionData> guideMissionDataDic;
    std::vector<GuideGoalRewardData> guideGoalRewardList;
    tsl::ordered_map<int, std::vector<GuideStoryData>> guideStoryDataDic;  // by group_id
    tsl::ordered_map<int, WelcomeMissionMissionData> welcomeMissionMissionDataDic;
    std::vector<WelcomeMissionPointStepData> WelcomeMissionPointStepDataList;
    tsl::ordered_map<int, DiaryFavoriteReward> diaryFavoriteRewardDic;
    std::vector<AttendanceSettingData> attSettingDataList;
    tsl::ordered_map<int, AttendanceWearSetData> attWearSetDataDic;  // by attd_season_id
    std::vector<BeginningAttendanceData> beginningAttendanceDataList;
    tsl::ordered_map<int, SequentialAttendanceSeason> sequentialAttSeasonDic;  // by season
    std::vector<SequentialAttendanceReward> sequentialAttRewardList;
    tsl::ordered_map<int, ComebackDailyRewardData> comebackDailyRewardDataDic;
    std::vector<AttendanceSupplementaryCostData> attSupplementaryCostDataList;  // never filled
    tsl::ordered_map<int, SeasonPassSchedule> seasonPassScheduleDataDic;        // by season_id
    tsl::ordered_map<int, SeasonPassQuest> seasonPassQuestDataDic;
    // season_id -> level -> the level's rewards.
    tsl::ordered_map<int, tsl::ordered_map<int, SeasonPassReward>> seasonPassRewardDataDic;
    tsl::ordered_map<int, VIPLevelData> vipLevelDataDic;  // by level

    // ---- lookups ----
    // The season-pass season open at the present server time, both ends included: true with
    // `schedule` pointing at it, or false with `schedule` null. Seasons whose dates are
    // unreadable are never open; of overlapping open seasons the first in the file wins.
    bool GetCurrentSeasonPassSchedule(const SeasonPassSchedule*& schedule) const;
};

BOOST_DESCRIBE_STRUCT(MissionTables::AchievementTableData, (TableBaseData),
                      (id, reward_id, group_id, category, sub_category, step, required_cnt,
                       total_cnt, type_id, specific_id, achievement_type))
BOOST_DESCRIBE_STRUCT(MissionTables::DailyMissionData, (),
                      (id, clear_cnt, reward_id, type, group, clear_point))
BOOST_DESCRIBE_STRUCT(MissionTables::DailyMissionGoalData, (),
                      (id, step, require_point, reward_id, group))
BOOST_DESCRIBE_STRUCT(MissionTables::DailyMissiongUIData, (),
                      (id, daily_mission_title, daily_mission_des))
BOOST_DESCRIBE_STRUCT(MissionTables::GuideMissionData, (),
                      (id, guideline_type, guideline_group, prev_mission_id, next_mission_id,
                       mission_type, compare_value, goal_cnt, reward_id))
BOOST_DESCRIBE_STRUCT(MissionTables::GuideGoalRewardData, (), (id, goal_cnt, reward_id))
BOOST_DESCRIBE_STRUCT(MissionTables::GuideStoryData, (),
                      (id, group_id, group_num, character_1_id, character_1_emotion_id,
                       character_2_id, character_2_emotion_id, teller_id, textbox_type,
                       script_language_id, translation_language))
BOOST_DESCRIBE_STRUCT(MissionTables::WelcomeMissionMissionData, (),
                      (id, day_group, mission_type, comp_value, goal_cnt, gain_point, reward_id))
BOOST_DESCRIBE_STRUCT(MissionTables::WelcomeMissionPointStepData, (),
                      (id, step, required_point, reward_id))
BOOST_DESCRIBE_STRUCT(MissionTables::DiaryFavoriteReward, (),
                      (condition_type, id, take_type, condition_cnt, reward_id))
BOOST_DESCRIBE_STRUCT(MissionTables::AttendanceSettingData, (),
                      (id, limit_cnt, supplement_sapphire_cost, title_img))
BOOST_DESCRIBE_STRUCT(MissionTables::AttendanceWearSetData, (WearSlotColumns),
                      (attd_season_id, setname))
BOOST_DESCRIBE_STRUCT(MissionTables::BeginningAttendanceData, (), (id, attd_cnt, reward_id))
BOOST_DESCRIBE_STRUCT(MissionTables::SequentialAttendanceSeason, (),
                      (season, start_time, end_time, banner_prefab, button_prefab, package_status))
BOOST_DESCRIBE_STRUCT(MissionTables::SequentialAttendanceReward, (),
                      (season, reward_num, reward_id))
BOOST_DESCRIBE_STRUCT(MissionTables::ComebackDailyRewardData, (),
                      (id, day_num, pay_type, reward_package_id, product_map_id))
BOOST_DESCRIBE_STRUCT(MissionTables::AttendanceSupplementaryCostData, (), (count, sapphire_cost))
BOOST_DESCRIBE_STRUCT(MissionTables::SeasonPassSchedule, (),
                      (id, season_id, start_date, end_date, lv_up_sapphire))
BOOST_DESCRIBE_STRUCT(MissionTables::SeasonPassQuest, (),
                      (id, season_id, belong_pass_level, mission_type, required_cnt))
BOOST_DESCRIBE_STRUCT(MissionTables::SeasonPassReward, (),
                      (id, season_id, reward_id, purchased_reward_id, level))
BOOST_DESCRIBE_STRUCT(MissionTables::VIPLevelData, (),
                      (id, level, required_exp, total_exp, level_up_reward,
                       level_up_reward_collection, daily_reward_id, stage_recharge_cnt,
                       stage_free_recharge_cnt, sub_stage_recharge_cnt, sub_stage_free_recharge_cnt,
                       heart_recharge_cnt, additional_max_heart_cnt, coin_recharge_cnt,
                       fashion_academy_research_cnt, fashion_academy_additional_ticket_buy_cnt,
                       additional_attd_cnt))
