#pragma once
// The achievement, daily-mission, attendance, VIP, welcome, season-pass and guide-mission answers
// the player state stores, as they are read (player/AnswerReading.h), and the store's apply of
// each.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "player/DataManager.h"
#include "player/answers/RecvTourRankInfo.h"
#include "player/state/craft/TheatreRecords.h"
#include "player/state/missions/MissionRecords.h"
#include "player/state/missions/ServerVipData.h"

// ---- achievements and daily missions ----

// The login's achievements, from its "msg".
struct RecvUserAchievement {
    std::vector<AchievementServerData> user_achievement;
};
BOOST_DESCRIBE_STRUCT(RecvUserAchievement, (), (user_achievement))

// The login's daily missions and goal rewards, from its "msg"; the goal itself is not sent.
struct RecvUserDailyMission {
    std::vector<ServerDailyMissionData> user_daily_mission;
    std::vector<ServerDailyMissionGoalRewardData> user_daily_mission_goal_reward;
};
BOOST_DESCRIBE_STRUCT(RecvUserDailyMission, (),
                      (user_daily_mission, user_daily_mission_goal_reward))

// The daily-mission list answer's "msg": the whole daily-mission state.
struct RecvDailyMissionList {
    std::vector<ServerDailyMissionData> user_daily_mission;
    ServerDailyMissionGoalData user_daily_mission_goal;
    std::vector<ServerDailyMissionGoalRewardData> user_daily_mission_goal_reward;
};
BOOST_DESCRIBE_STRUCT(RecvDailyMissionList, (),
                      (user_daily_mission, user_daily_mission_goal, user_daily_mission_goal_reward))

// The mission state an answer carries ("mission_data"): each part left out keeps its state; the
// achievements and daily missions merge, the rest replace.
struct RecvMissionState {
    std::optional<std::vector<AchievementServerData>> achv_data;
    std::optional<std::vector<ServerDailyMissionData>> daily_mission;
    std::optional<std::vector<ServerDailyMissionGoalRewardData>> goal_reward;
    std::optional<ServerSeasonPassData> season_pass_data;
    std::optional<std::vector<ServerSeasonPassQuestData>> season_pass_quest_list;
    std::optional<std::vector<ServerTheatreMissionData>> designer_mission_data;
};
BOOST_DESCRIBE_STRUCT(RecvMissionState, (),
                      (achv_data, daily_mission, goal_reward, season_pass_data,
                       season_pass_quest_list, designer_mission_data))

// The lobby's mission load, gathered from the achievement and daily-mission answers: each part
// sent replaces its state.
struct RecvAllMissionData {
    std::optional<std::vector<AchievementServerData>> achv_data;
    std::optional<std::vector<ServerDailyMissionData>> daily_mission;
    std::optional<std::vector<ServerDailyMissionGoalRewardData>> goal_reward;
};
BOOST_DESCRIBE_STRUCT(RecvAllMissionData, (), (achv_data, daily_mission, goal_reward))
struct RecvAllMissionEnvelope {
    RecvAllMissionData msg;
};
BOOST_DESCRIBE_STRUCT(RecvAllMissionEnvelope, (), (msg))
// The achievement list answer's "msg".
struct RecvAchievementList {
    std::vector<AchievementServerData> user_achievement_data;
};
BOOST_DESCRIBE_STRUCT(RecvAchievementList, (), (user_achievement_data))

// The achievements replaced (a repeated id: the later one).
template <>
void DataManager::Apply(const std::vector<AchievementServerData>& achievements);
// A repeated id keeps the first, with an error line.
template <>
void DataManager::Apply(const RecvUserAchievement& answer);
// The daily missions replaced (a repeated id: the later one).
template <>
void DataManager::Apply(const std::vector<ServerDailyMissionData>& missions);
template <>
void DataManager::Apply(const std::vector<ServerDailyMissionGoalRewardData>& rewards);
template <>
void DataManager::Apply(const RecvUserDailyMission& answer);
template <>
void DataManager::Apply(const RecvDailyMissionList& answer);
template <>
void DataManager::Apply(const RecvAllMissionData& answer);
template <>
void DataManager::Apply(const RecvAchievementList& answer);
// Achievements and daily missions merge, each one turning done raising its notice; a season pass
// that holds nothing is none, and a quest that holds nothing is dropped.
template <>
void DataManager::Apply(const RecvMissionState& answer);

// ---- attendance and VIP ----

struct RecvAttendanceUser {
    std::int32_t current_attd_id = 0;
    std::int32_t attendance_cnt = 0;
    std::int32_t sup_attendance_cnt = 0;
};
BOOST_DESCRIBE_STRUCT(RecvAttendanceUser, (),
                      (current_attd_id, attendance_cnt, sup_attendance_cnt))
struct RecvAttendanceDay {
    std::int32_t attd_day = 0;
    std::int32_t id = 0;
    std::int32_t preferential_level = 0;
    std::int32_t reward_id = 0;
    std::int32_t attd_id = 0;
    std::string regular_date;  // "yyyy-MM-dd HH:mm:ss"; another form keeps the zero date
};
BOOST_DESCRIBE_STRUCT(RecvAttendanceDay, (),
                      (attd_day, id, preferential_level, reward_id, attd_id, regular_date))
// The attendance answer's "msg".
struct RecvAttendance {
    std::int32_t full_attd_cnt = 0;
    RecvAttendanceUser user_data;
    std::vector<RecvAttendanceDay> attd_data;
};
BOOST_DESCRIBE_STRUCT(RecvAttendance, (), (full_attd_cnt, user_data, attd_data))

// The login's VIP level, from its "msg": the last element is the record.
struct RecvUserVipLevel {
    std::vector<ServerVipData> user_vip_level;
};
BOOST_DESCRIBE_STRUCT(RecvUserVipLevel, (), (user_vip_level))

// The sheet replaced; the days up to the attended count are done, and a count beyond the days
// sent counts them all.
template <>
void DataManager::Apply(const RecvAttendance& answer);
// An empty list keeps the record.
template <>
void DataManager::Apply(const RecvUserVipLevel& answer);

// ---- welcome missions, season pass, guide missions and the smaller records ----

// An answer's welcome missions: those sent merge; the info, when sent, replaces the held one.
struct RecvWelcomeMissionState {
    std::optional<std::vector<ServerWelcomeMissionData>> welcome_mission_status;
    std::optional<ServerWelcomeMissionInfo> welcome_mission_info;
};
BOOST_DESCRIBE_STRUCT(RecvWelcomeMissionState, (), (welcome_mission_status, welcome_mission_info))

// An answer's guide missions: they merge, and only with them the final reward replaces.
struct RecvGuideMissionState {
    std::optional<std::vector<ServerGuideMissionData>> guideline_mission;
    std::optional<GuideMissionGoalRewardData> guideline_mission_final_reward;
};
BOOST_DESCRIBE_STRUCT(RecvGuideMissionState, (),
                      (guideline_mission, guideline_mission_final_reward))

struct RecvSequentialReward {
    std::optional<std::vector<ServerSequentialAttData>> sequential_att_data;
};
BOOST_DESCRIBE_STRUCT(RecvSequentialReward, (), (sequential_att_data))

struct RecvClubStampTourRank {
    std::optional<RecvTourRankInfo> club_stamp_tour_rank_info;
};
BOOST_DESCRIBE_STRUCT(RecvClubStampTourRank, (), (club_stamp_tour_rank_info))

// One recharge reward collected: a whole number or its text; the list stops at one that is not.
struct RecvSapphireRewardCollected {
    std::string sapphire_reward_id;
};
BOOST_DESCRIBE_STRUCT(RecvSapphireRewardCollected, (), (sapphire_reward_id))

// What every answer may carry for the mission hub, from its "msg": welcome missions, guide
// missions and the mission state, each stored only when sent.
struct RecvMissionUpdate : RecvWelcomeMissionState, RecvGuideMissionState {
    std::optional<RecvMissionState> mission_data;
};
BOOST_DESCRIBE_STRUCT(RecvMissionUpdate, (RecvWelcomeMissionState, RecvGuideMissionState),
                      (mission_data))
struct RecvMissionUpdateEnvelope {
    RecvMissionUpdate msg;
};
BOOST_DESCRIBE_STRUCT(RecvMissionUpdateEnvelope, (), (msg))
// The same envelope read from its text (engine::ReadRecordText): a "msg" left out, or null,
// stays empty, which is all the hub tells apart.
struct RecvMissionUpdateText {
    std::optional<RecvMissionUpdate> msg;
};
BOOST_DESCRIBE_STRUCT(RecvMissionUpdateText, (), (msg))

template <>
void DataManager::Apply(const RecvWelcomeMissionState& answer);
template <>
void DataManager::Apply(const RecvGuideMissionState& answer);
// The login's season pass: its first element, or none.
template <>
void DataManager::Apply(const std::vector<ServerSeasonPassData>& passes);
template <>
void DataManager::Apply(const RecvSequentialReward& answer);
template <>
void DataManager::Apply(const RecvClubStampTourRank& answer);
template <>
void DataManager::Apply(const std::vector<RecvSapphireRewardCollected>& rewards);
