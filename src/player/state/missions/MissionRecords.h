/*
 * Holds the mission, attendance and season-pass records as plain values, followed by the answers
 * that wrap them. The state records compare member by member, while the answers have no
 * comparison. Described types are filled by field name; the daily-mission total and the two
 * attendance records are not described and have to be assembled by other code. The welcome-mission
 * answers also carry an UpdateData step, to be called once the answer has been read. The same key
 * can hold one record in one answer and a list in another, so each answer needs its own type.
 */
#pragma once
// The server's mission, attendance, season-pass, guide-mission, welcome-mission and sequential
// attendance records, and the answers that carry them. Field names equal the JSON keys; numbers
// read leniently through the game's record reader.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>
#include <boost/json/value.hpp>
#include <tsl/ordered_map.h>

#include "core/DateTime.h"
#include "player/answers/RecvReward.h"

// ---- achievements ----
struct AchievementServerData {
    int id = 0;
    std::string user_id;
    int achievement_id = 0;
    int category = 0;
    int sub_category = 0;
    int step = 0;
    int current_cnt = 0;
    int accumulated_cnt = 0;
    std::string achieved_yn;
    std::string achieved_reward_yn;

    bool operator==(const AchievementServerData&) const = default;
};

// ---- daily missions ----
struct ServerDailyMissionData {
    int current_cnt = 0;
    int mission_id = 0;
    std::string cleared_yn;
    std::string reward_yn;
    // Not sent: the periodic-mission popup writes the group it shows the record in.
    int group = 0;

    // The comparison includes group although the description below leaves it out. Two records with
    // identical server data but groups 1 and 2 are unequal, so writing the group alone already
    // counts as a change.
    bool operator==(const ServerDailyMissionData&) const = default;
};
struct ServerDailyMissionGoalData {
    int current_step = 0;
    int current_point = 0;

    bool operator==(const ServerDailyMissionGoalData&) const = default;
};
struct ServerDailyMissionGoalRewardData {
    int step = 0;
    int group_id = 0;
    std::string cleared_yn;
    std::string reward_yn;

    bool operator==(const ServerDailyMissionGoalRewardData&) const = default;
};
// The player's daily missions with the daily goal track.
struct ServerDailyMissionDataTotal {
    // Keeps insertion order, and its comparison depends on that order: missions 4, 9 and missions
    // 9, 4 with equal records still make two unequal totals.
    tsl::ordered_map<int, ServerDailyMissionData> missionDic;  // by mission id
    std::vector<ServerDailyMissionGoalRewardData> goalRewardList;  // in the server's order
    ServerDailyMissionGoalData goalData;

    bool operator==(const ServerDailyMissionDataTotal&) const = default;
};

// ---- attendance ----
struct ServerAttendanceDayData {
    int attd_day = 0;
    int attd_season_id = 0;
    int id = 0;
    int preferential_level = 0;
    int reward_id = 0;
    bool isComplete = false;
    bool isSupplementary = false;
    // This record is not described, so the reader cannot fill it by name; the code that builds it
    // sets this date and the two flags above itself.
    DateTime regularDate;

    bool operator==(const ServerAttendanceDayData&) const = default;
};
struct ServerUserAttendanceData {
    int sapphire = 0;
    int full_attd_cnt = 0;
    int current_attd_id = 0;
    int attendance_cnt = 0;
    int sup_attendance_cnt = 0;
    // Compared day by day in list order, so the same days in another order count as a change.
    std::vector<ServerAttendanceDayData> serverAttendanceDayDataList;

    bool operator==(const ServerUserAttendanceData&) const = default;
};

// ---- welcome missions ----
struct ServerWelcomeMissionData {
    int cur_cnt = 0;
    int mission_id = 0;
    // Text, not a bool: it stays empty until filled, and code must test its content, since a
    // non-empty string can still mean no.
    std::string rewarded_yn;

    bool operator==(const ServerWelcomeMissionData&) const = default;
};
struct ServerWelcomeMissionStepData {
    std::string rewarded_yn;
    // The step is identified by its reward id; there is no separate step number to look it up by.
    int step_reward_id = 0;

    bool operator==(const ServerWelcomeMissionStepData&) const = default;
};
struct ServerWelcomeMissionInfo {
    int point = 0;
    std::string start_date;

    bool operator==(const ServerWelcomeMissionInfo&) const = default;
};

// ---- season pass ----
struct ServerSeasonPassData {
    int id = 0;
    int level = 0;
    int quest_cnt = 0;
    std::string complete_yn;
    std::string new_mark_yn;

    bool operator==(const ServerSeasonPassData&) const = default;
};
struct ServerSeasonPassQuestData {
    // 64 bits wide, while quest_id below is an int. The two are different numbers, and this one
    // must not be narrowed to an int on the way.
    std::uint64_t id = 0;
    int quest_id = 0;
    int reached_cnt = 0;
    std::string complete_yn;

    bool operator==(const ServerSeasonPassQuestData&) const = default;
};
struct RecvGetSeasonPass {
    // Empty means no pass record was read, which differs from a pass whose level and quest count
    // are 0. Check it before use; the quest list beside it can be empty independently.
    std::optional<ServerSeasonPassData> season_pass_data;
    std::vector<ServerSeasonPassQuestData> season_pass_quest_list;
};

// ---- guide missions, sequential attendance ----
struct ServerGuideMissionData {
    std::string user_id;
    int mission_id = 0;
    int mission_type = 0;
    int guideline_type = 0;
    int complete_cnt = 0;
    std::string rewarded_yn;
    // A number, although the flag above it is text, so the two need different tests.
    int is_enabled = 0;

    bool operator==(const ServerGuideMissionData&) const = default;
};
struct GuideMissionGoalRewardData {
    // The record has no mission id: it holds one reward flag for the player and not one per guide
    // mission.
    std::string rewarded_yn;
    std::string user_id;

    bool operator==(const GuideMissionGoalRewardData&) const = default;
};
struct ServerSequentialAttData {
    int id = 0;
    std::string user_id;
    int season = 0;
    int reward_num = 0;
    std::string last_access_date;
    std::string rewarded_yn;

    bool operator==(const ServerSequentialAttData&) const = default;
};

// ---- answers ----
// The daily-mission progress report.
struct RecvMissionData {
    // Raw JSON whose shape is not fixed by this type, so its reader has to check what kind of
    // value it holds. The guide missions beside it are already typed.
    boost::json::value mission_data;
    std::vector<ServerGuideMissionData> guideline_mission;
};
struct RecvAchievementResult {
    // One reward under this key; RecvAchievementResultAll reads a list under the same key, so the
    // two answers cannot share a type.
    RecvReward reward_data;
};
struct RecvAchievementResultAll {
    std::vector<RecvReward> reward_data;
};
struct RecvGuideMissionGetData {
    std::vector<ServerGuideMissionData> guideline_mission;
};
struct RecvGuideMissionRewardData {
    std::vector<ServerGuideMissionData> guideline_mission;
    RecvReward reward_info;
};
struct RecvGuideMissionGoalRewardData {
    GuideMissionGoalRewardData guideline_mission_final_reward;
    RecvReward reward_info;
};
// The welcome-mission state; UpdateData copies it into DataManager.
struct RecvGetWelcomeMissionData {
    // The optional around the list separates two cases: no value means the list was not read, an
    // empty list means it was read and has no entries. The vector alone could not tell them apart.
    std::optional<std::vector<ServerWelcomeMissionData>> welcome_mission_status;
    std::optional<ServerWelcomeMissionInfo> welcome_mission_info;
    std::optional<std::vector<ServerWelcomeMissionStepData>> welcome_mission_step_reward;
    // Const, so applying the answer leaves the answer itself unchanged; the effect is on
    // DataManager. Reading the answer does not call it, so the receiver has to.
    void UpdateData() const;
};
struct RecvWelcomeMissionReward {
    // A single record here, while RecvGetWelcomeMissionData has a list under the same key.
    // Applying it concerns one mission, found by its mission_id, and not the whole list.
    std::optional<ServerWelcomeMissionData> welcome_mission_status;
    // Still a full list in this answer, unlike the single mission record above.
    std::optional<std::vector<ServerWelcomeMissionStepData>> welcome_mission_step_reward;
    std::optional<ServerWelcomeMissionInfo> welcome_mission_info;
    RecvReward reward_info;
    void UpdateData() const;
};
struct RecvWelcomeMissionStepReward {
    // Here the step is a single record too, and the answer has no mission status or point total,
    // so those cannot be refreshed from it.
    std::optional<ServerWelcomeMissionStepData> welcome_mission_step_reward;
    RecvReward reward_info;
    void UpdateData() const;
};
struct RecvSequentialAttReward {
    // A list, where the guide and welcome answers hold a single reward under the same key.
    std::vector<RecvReward> reward_info;
};

// The names listed here are the JSON keys, so renaming a field changes what is read from the
// server. A field missing from its list, as group is for ServerDailyMissionData, is skipped by
// reading and writing alike. A new record must be described before the reader can fill it, also
// when it is nested in another.
BOOST_DESCRIBE_STRUCT(AchievementServerData, (),
                      (id, user_id, achievement_id, category, sub_category, step, current_cnt,
                       accumulated_cnt, achieved_yn, achieved_reward_yn))
BOOST_DESCRIBE_STRUCT(ServerDailyMissionData, (), (current_cnt, mission_id, cleared_yn, reward_yn))
BOOST_DESCRIBE_STRUCT(ServerDailyMissionGoalData, (), (current_step, current_point))
BOOST_DESCRIBE_STRUCT(ServerDailyMissionGoalRewardData, (), (step, group_id, cleared_yn, reward_yn))
BOOST_DESCRIBE_STRUCT(ServerWelcomeMissionData, (), (cur_cnt, mission_id, rewarded_yn))
BOOST_DESCRIBE_STRUCT(ServerWelcomeMissionStepData, (), (rewarded_yn, step_reward_id))
BOOST_DESCRIBE_STRUCT(ServerWelcomeMissionInfo, (), (point, start_date))
BOOST_DESCRIBE_STRUCT(ServerSeasonPassData, (), (id, level, quest_cnt, complete_yn, new_mark_yn))
BOOST_DESCRIBE_STRUCT(ServerSeasonPassQuestData, (), (id, quest_id, reached_cnt, complete_yn))
BOOST_DESCRIBE_STRUCT(RecvGetSeasonPass, (), (season_pass_data, season_pass_quest_list))
BOOST_DESCRIBE_STRUCT(ServerGuideMissionData, (),
                      (user_id, mission_id, mission_type, guideline_type, complete_cnt,
                       rewarded_yn, is_enabled))
BOOST_DESCRIBE_STRUCT(GuideMissionGoalRewardData, (), (rewarded_yn, user_id))
BOOST_DESCRIBE_STRUCT(ServerSequentialAttData, (),
                      (id, user_id, season, reward_num, last_access_date, rewarded_yn))
BOOST_DESCRIBE_STRUCT(RecvMissionData, (), (mission_data, guideline_mission))
BOOST_DESCRIBE_STRUCT(RecvAchievementResult, (), (reward_data))
BOOST_DESCRIBE_STRUCT(RecvAchievementResultAll, (), (reward_data))
BOOST_DESCRIBE_STRUCT(RecvGuideMissionGetData, (), (guideline_mission))
BOOST_DESCRIBE_STRUCT(RecvGuideMissionRewardData, (), (guideline_mission, reward_info))
BOOST_DESCRIBE_STRUCT(RecvGuideMissionGoalRewardData, (),
                      (guideline_mission_final_reward, reward_info))
BOOST_DESCRIBE_STRUCT(RecvGetWelcomeMissionData, (),
                      (welcome_mission_status, welcome_mission_info, welcome_mission_step_reward))
BOOST_DESCRIBE_STRUCT(RecvWelcomeMissionReward, (),
                      (welcome_mission_status, welcome_mission_step_reward, welcome_mission_info,
                       reward_info))
BOOST_DESCRIBE_STRUCT(RecvWelcomeMissionStepReward, (), (welcome_mission_step_reward, reward_info))
BOOST_DESCRIBE_STRUCT(RecvSequentialAttReward, (), (reward_info))
