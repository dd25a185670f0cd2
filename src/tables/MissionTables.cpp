// The loaders of the mission, attendance, season pass and VIP tables.

#include <string>

#include "tables/TableManager.h"

engine::Routine TableManager::Load_daily_mission_goal(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_achievement(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_favorite_reward(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_attendance_setting(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_beginning_attendance(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_season_pass_season(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_season_pass(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_comeback_reward_table(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_guideline_mission(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_guideline_final_reward(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_sequential_attendance_season(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_sequential_attendance_reward(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_welcome_mission_data(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_welcome_mission_step_reward(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_daily_mission_uidata(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_attendance_setwear(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_guideline_lang(std::string _fileName) {
    return LoadWithoutRecords(std::move(_fileName));
}

engine::Routine TableManager::Load_vip_level(std::string _fileName) {
    return LoadKeyed<VIPLevelData>(std::move(_fileName), vipLevelDataDic, &VIPLevelData::level);
}

engine::Routine TableManager::Load_daily_mission(std::string _fileName) {
    return LoadKeyed<DailyMissionData>(std::move(_fileName), dailyMissionDic,
                                       &DailyMissionData::id);
}

engine::Routine TableManager::Load_season_pass_quest(std::string _fileName) {
    return LoadKeyed<SeasonPassQuest>(std::move(_fileName), seasonPassQuestDataDic,
                                      &SeasonPassQuest::id);
}
