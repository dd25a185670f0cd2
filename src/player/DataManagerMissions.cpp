// DataManager: achievements, daily missions, attendance, VIP, welcome missions, the season pass,
// guide missions, sequential attendance, the stamp-tour rank and the recharge rewards collected.

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include <boost/json.hpp>

#include "core/GameManager.h"
#include "core/SceneBase.h"
#include "core/TolerantConverters.h"
#include "core/Utils.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "player/AnswerReading.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"

namespace {

constexpr const char* kTag = "DataManager";

ServerDailyMissionData DailyMissionOf(const boost::json::value& element) {
    ServerDailyMissionData record;
    record.mission_id = answer::TolerantInt(&element, "mission_id");
    record.current_cnt = answer::TolerantInt(&element, "current_cnt");
    record.cleared_yn = answer::Text(&element, "cleared_yn");
    record.reward_yn = answer::Text(&element, "reward_yn");
    return record;
}

// The completion notice of achievement `id`, whose reference values are those given.
MissionData AchievementNotice(int id, int category, int subCategory, int step, int count) {
    engine::Log::Warning(kTag, "Enqueue Achievement Mission");
    const TableManager& tables = TableManager::Instance();
    MissionData notice;
    notice.missionType = MissionData::eMissionType::AchievementMission;
    notice.currMissionStr = tables.GetString("achievement_des_" + std::to_string(id));
    notice.missionRewardParam = Utils::ToParameter(id);
    const std::string count_text = std::to_string(count);
    notice.currMissionCntStr = "(" + count_text + "/" + count_text + ")";
    int specific = 0;
    if (const auto row = tables.achievementDataDic.find(id);
        row != tables.achievementDataDic.end()) {
        notice.rewardID = row->second.reward_id;
        notice.groupId = row->second.group_id;
        specific = row->second.specific_id;
    }
    for (const auto& [nextId, next] : tables.achievementDataDic) {
        if (next.category == category && next.sub_category == subCategory &&
            next.step == step + 1 && (specific == 0 || next.specific_id == specific)) {
            notice.nextMissionStr = tables.GetString("achievement_des_" + std::to_string(nextId));
            break;
        }
    }
    return notice;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Achievements

engine::Signal<const MissionData&>& DataManager::MissionNoticed() {
    static engine::Signal<const MissionData&> noticed{"missionNoticed"};
    return noticed;
}

void DataManager::InitUserAchievementData(const boost::json::value& loaddata) {
    achievementServerDataDic.clear();
    const boost::json::array* list =
        answer::Array(answer::Key(answer::Msg(loaddata), "user_achievement"));
    if (list == nullptr) {
        return;
    }
    for (const boost::json::value& element : *list) {
        AchievementServerData record =
            answer::Read<AchievementServerData>(element, "AchievementServerData")
                .value_or(AchievementServerData{});
        if (achievementServerDataDic.contains(record.achievement_id)) {
            engine::Log::Error(
                kTag, "achievement id duplicated : " + std::to_string(record.achievement_id));
            continue;
        }
        achievementServerDataDic.emplace(record.achievement_id, std::move(record));
    }
}

void DataManager::InitAchievementData(const boost::json::value& loadarray, bool isUpdate) {
    const boost::json::array* list = loadarray.if_array();
    if (!isUpdate) {
        achievementServerDataDic.clear();
        if (list == nullptr) {
            return;
        }
        for (const boost::json::value& element : *list) {
            AchievementServerData record =
                answer::Read<AchievementServerData>(element, "AchievementServerData")
                    .value_or(AchievementServerData{});
            achievementServerDataDic[record.achievement_id] = std::move(record);
        }
        return;
    }
    if (list == nullptr) {
        return;
    }
    for (const boost::json::value& element : *list) {
        AchievementServerData record =
            answer::Read<AchievementServerData>(element, "AchievementServerData")
                .value_or(AchievementServerData{});
        const auto held = achievementServerDataDic.find(record.achievement_id);
        const bool turnsDone = held != achievementServerDataDic.end()
                                   ? held->second.achieved_yn == "N" && record.achieved_yn == "Y"
                                   : record.achieved_yn == "Y";
        if (turnsDone) {
            MissionNoticed().Emit(
                AchievementNotice(record.achievement_id, record.category, record.sub_category,
                                  record.step, record.accumulated_cnt));
        }
        achievementServerDataDic[record.achievement_id] = std::move(record);
    }
}

void DataManager::InitUserAchievementDataByVending(const std::vector<AchievementServerData>& list) {
    const TableManager& tables = TableManager::Instance();
    for (const AchievementServerData& record : list) {
        const auto row = tables.achievementDataDic.find(record.achievement_id);
        if (row != tables.achievementDataDic.end()) {
            MissionNoticed().Emit(AchievementNotice(
                record.achievement_id, row->second.category, row->second.sub_category,
                row->second.step, row->second.required_cnt));
        } else {
            engine::Log::Error(kTag, "can not found id : " + std::to_string(record.achievement_id));
        }
        if (!achievementServerDataDic.contains(record.achievement_id)) {
            achievementServerDataDic.emplace(record.achievement_id, record);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Daily missions

void DataManager::InitUserDailyMissionData(const boost::json::value& loaddata) {
    serverDailyMissionData.missionDic.clear();
    if (const boost::json::array* list =
            answer::Array(answer::Key(answer::Msg(loaddata), "user_daily_mission"))) {
        for (const boost::json::value& element : *list) {
            ServerDailyMissionData record = DailyMissionOf(element);
            serverDailyMissionData.missionDic[record.mission_id] = std::move(record);
        }
    }
    serverDailyMissionData.goalRewardList.clear();
}

void DataManager::InitDailyMissionData(const boost::json::value& loaddata) {
    serverDailyMissionData = ServerDailyMissionDataTotal{};
    const boost::json::value* msg = answer::Msg(loaddata);
    if (const boost::json::array* list = answer::Array(answer::Key(msg, "user_daily_mission"))) {
        for (const boost::json::value& element : *list) {
            ServerDailyMissionData record = DailyMissionOf(element);
            serverDailyMissionData.missionDic[record.mission_id] = std::move(record);
        }
    }
    const boost::json::value* goal = answer::Key(msg, "user_daily_mission_goal");
    serverDailyMissionData.goalData.current_step =
        answer::TolerantInt(goal, "current_step");
    serverDailyMissionData.goalData.current_point =
        answer::TolerantInt(goal, "current_point");
    const boost::json::value* rewards = answer::Key(msg, "user_daily_mission_goal_reward");
    UpdateDailyMissionGoalData(rewards != nullptr ? *rewards : boost::json::value());
}

void DataManager::UpdateDailyMissionGoalData(const boost::json::value& loadarray) {
    auto& list = serverDailyMissionData.goalRewardList;
    list.clear();
    if (const boost::json::array* array = loadarray.if_array()) {
        for (const boost::json::value& element : *array) {
            ServerDailyMissionGoalRewardData record;
            record.cleared_yn = answer::Text(&element, "cleared_yn");
            record.reward_yn = answer::Text(&element, "reward_yn");
            record.step = answer::TolerantInt(&element, "step");
            record.group_id = answer::TolerantInt(&element, "group_id");
            list.push_back(std::move(record));
        }
    }
}

void DataManager::UpdateDailyMissionData(const boost::json::value& loadarray, bool isUpdate) {
    auto& missions = serverDailyMissionData.missionDic;
    const boost::json::array* list = loadarray.if_array();
    if (!isUpdate) {
        missions.clear();
        if (list != nullptr) {
            for (const boost::json::value& element : *list) {
                ServerDailyMissionData record = DailyMissionOf(element);
                missions[record.mission_id] = std::move(record);
            }
        }
        return;
    }
    if (list == nullptr) {
        return;
    }
    for (const boost::json::value& element : *list) {
        ServerDailyMissionData update = DailyMissionOf(element);
        auto held = missions.find(update.mission_id);
        if (held == missions.end()) {
            // The server updates only held missions; one it names anyway is kept as it sent it.
            missions.emplace(update.mission_id, std::move(update));
            continue;
        }
        ServerDailyMissionData& record = held.value();
        record.current_cnt = update.current_cnt;
        if (!Utils::ConvertYN(record.cleared_yn) && update.cleared_yn == "Y") {
            engine::Log::Warning(kTag, "Enqueue DailyMission Mission");
            MissionNoticed().Emit(DailyMissionNotice(record));
        }
        record.cleared_yn = update.cleared_yn;
        record.reward_yn = update.reward_yn;
    }
}

MissionData DataManager::DailyMissionNotice(const ServerDailyMissionData& mission) {
    const TableManager& tables = TableManager::Instance();
    MissionData notice;
    notice.missionType = MissionData::eMissionType::DailyMission;
    if (const auto row = tables.dailyMissionDic.find(mission.mission_id);
        row != tables.dailyMissionDic.end()) {
        notice.rewardID = row->second.reward_id;
    }
    notice.currMissionStr = tables.GetStringDailyMissionDesc(mission.mission_id);
    notice.missionRewardParam = Utils::ToParameter(mission.mission_id);
    const std::string count = std::to_string(mission.current_cnt);
    notice.currMissionCntStr = "(" + count + "/" + count + ")";
    return notice;
}

std::vector<int> DataManager::IsNeedToSendDailyMissionProcess(int type) const {
    std::vector<int> ofType;
    for (const auto& [id, row] : TableManager::Instance().dailyMissionDic) {
        if (row.type == type) {
            ofType.push_back(id);
        }
    }
    if (ofType.empty()) {
        engine::Log::Error(kTag, "misson id in empty");
        return {};
    }
    std::vector<int> open;
    for (const int id : ofType) {
        const auto held = serverDailyMissionData.missionDic.find(id);
        if (held == serverDailyMissionData.missionDic.end()) {
            engine::Log::Error(kTag, "can not found mission id : " + std::to_string(id));
            continue;
        }
        if (!Utils::ConvertYN(held->second.cleared_yn)) {
            open.push_back(id);
        }
    }
    return open;
}

// ---------------------------------------------------------------------------------------------
// Attendance and VIP

void DataManager::InitServerAttendanceData(const boost::json::value& data) {
    const boost::json::value* msg = answer::Msg(data);
    ServerUserAttendanceData record;
    record.full_attd_cnt = answer::TolerantInt(msg, "full_attd_cnt");
    const boost::json::value* user = answer::Key(msg, "user_data");
    record.current_attd_id = answer::TolerantInt(user, "current_attd_id");
    record.attendance_cnt = answer::TolerantInt(user, "attendance_cnt");
    record.sup_attendance_cnt = answer::TolerantInt(user, "sup_attendance_cnt");
    if (const boost::json::array* days = answer::Array(answer::Key(msg, "attd_data"))) {
        for (const boost::json::value& element : *days) {
            ServerAttendanceDayData day;
            day.attd_day = answer::TolerantInt(&element, "attd_day");
            day.id = answer::TolerantInt(&element, "id");
            day.preferential_level =
                answer::TolerantInt(&element, "preferential_level");
            day.reward_id = answer::TolerantInt(&element, "reward_id");
            day.attd_season_id = answer::TolerantInt(&element, "attd_id");
            if (const auto date =
                    DateTime::TryParse(answer::Text(&element, "regular_date"))) {
                day.regularDate = *date;
            } else {
                engine::Log::Error(kTag, "failed to parse date time in attendance data");
            }
            record.serverAttendanceDayDataList.push_back(day);
        }
    }
    // The server sends at least as many days as were attended; a count beyond them is taken as
    // every day sent, so the sheet never claims a day it does not list.
    record.attendance_cnt = std::clamp(record.attendance_cnt, 0,
                                       static_cast<int>(record.serverAttendanceDayDataList.size()));
    const std::size_t done = static_cast<std::size_t>(record.attendance_cnt);
    for (std::size_t i = 0; i < done; ++i) {
        record.serverAttendanceDayDataList[i].isComplete = true;
    }
    serverUserAttendanceData = std::move(record);
}

void DataManager::InitServerVipData(const boost::json::value& data) {
    const boost::json::array* list =
        answer::Array(answer::Key(answer::Msg(data), "user_vip_level"));
    if (list == nullptr) {
        return;
    }
    for (const boost::json::value& element : *list) {
        serverVipData.level = answer::TolerantInt(&element, "level");
        serverVipData.total_exp = answer::TolerantInt(&element, "total_exp");
        serverVipData.current_exp = answer::TolerantInt(&element, "current_exp");
        serverVipData.target_exp = answer::TolerantInt(&element, "target_exp");
    }
}

// ---------------------------------------------------------------------------------------------
// Welcome missions

void DataManager::InitWelcomeMissionData(const boost::json::value& receiveData) {
    const boost::json::value* msg = answer::Msg(receiveData);
    if (const boost::json::value* status = answer::Key(msg, "welcome_mission_status")) {
        std::vector<ServerWelcomeMissionData> list;
        ReadGameRecord(*status, list);
        for (ServerWelcomeMissionData& mission : list) {
            welcomeMissionDataDic[mission.mission_id] = std::move(mission);
        }
    }
    if (const boost::json::value* info = answer::Key(msg, "welcome_mission_info")) {
        welcomeMissionInfo =
            answer::Read<ServerWelcomeMissionInfo>(*info, "ServerWelcomeMissionInfo")
                .value_or(ServerWelcomeMissionInfo{});
    }
}

void RecvGetWelcomeMissionData::UpdateData() const {
    DataManager& data = DataManager::Instance();
    if (welcome_mission_status) {
        for (const ServerWelcomeMissionData& mission : *welcome_mission_status) {
            data.welcomeMissionDataDic[mission.mission_id] = mission;
        }
    }
    if (welcome_mission_step_reward) {
        for (const ServerWelcomeMissionStepData& step : *welcome_mission_step_reward) {
            data.welcomeMissionStepDataDic[step.step_reward_id] = step;
        }
    }
    data.welcomeMissionInfo = welcome_mission_info;
}

void RecvWelcomeMissionReward::UpdateData() const {
    DataManager& data = DataManager::Instance();
    if (welcome_mission_status) {
        data.welcomeMissionDataDic[welcome_mission_status->mission_id] = *welcome_mission_status;
    }
    if (welcome_mission_step_reward) {
        for (const ServerWelcomeMissionStepData& step : *welcome_mission_step_reward) {
            data.welcomeMissionStepDataDic[step.step_reward_id] = step;
        }
    }
    data.welcomeMissionInfo = welcome_mission_info;
}

void RecvWelcomeMissionStepReward::UpdateData() const {
    if (welcome_mission_step_reward) {
        DataManager::Instance()
            .welcomeMissionStepDataDic[welcome_mission_step_reward->step_reward_id] =
            *welcome_mission_step_reward;
    }
}

// ---------------------------------------------------------------------------------------------
// Season pass

void DataManager::InitServerSeasonPassByUserData(const boost::json::value& data) {
    serverSeasonPassData.reset();
    const boost::json::array* list = data.if_array();
    if (list != nullptr && !list->empty()) {
        serverSeasonPassData =
            answer::Read<ServerSeasonPassData>(list->front(), "ServerSeasonPassData")
                .value_or(ServerSeasonPassData{});
    }
}

void DataManager::InitServerSeasonPass(const std::optional<ServerSeasonPassData>& data,
                                       bool /*isUpdated*/) {
    serverSeasonPassData = data;
}

void DataManager::InitServerSeasonPass(const boost::json::value& data, bool /*isUpdated*/) {
    serverSeasonPassData.reset();
    const boost::json::object* object = data.if_object();
    if (object != nullptr && !object->empty()) {
        serverSeasonPassData = answer::Read<ServerSeasonPassData>(data, "ServerSeasonPassData")
                                   .value_or(ServerSeasonPassData{});
    }
}

void DataManager::InitServerSeasonPassQuest(const std::vector<ServerSeasonPassQuestData>* data,
                                            bool /*isUpdated*/) {
    serverSeasonPassQuestList.clear();
    if (data != nullptr) {
        serverSeasonPassQuestList = *data;
    }
}

void DataManager::InitServerSeasonPassQuest(const boost::json::value& data, bool isUpdated) {
    serverSeasonPassQuestList.clear();
    const boost::json::array* list = data.if_array();
    if (list == nullptr || list->empty()) {
        return;
    }
    std::vector<ServerSeasonPassQuestData> quests;
    for (const boost::json::value& element : *list) {
        // An element that holds nothing is no quest.
        const boost::json::object* object = element.if_object();
        if (object == nullptr || object->empty()) {
            continue;
        }
        quests.push_back(
            answer::Read<ServerSeasonPassQuestData>(element, "ServerSeasonPassQuestData")
                .value_or(ServerSeasonPassQuestData{}));
    }
    InitServerSeasonPassQuest(&quests, isUpdated);
}

// ---------------------------------------------------------------------------------------------
// Guide missions, sequential attendance, stamp-tour rank, recharge rewards

void DataManager::InitGuideMissionData(const boost::json::value& answer) {
    const boost::json::value* msg = answer::Msg(answer);
    const boost::json::value* missions = answer::Key(msg, "guideline_mission");
    if (missions == nullptr || !missions->is_array()) {
        return;
    }
    std::vector<ServerGuideMissionData> list;
    ReadGameRecord(*missions, list);
    InitGuideMissionData(list);
    if (const boost::json::value* final = answer::Key(msg, "guideline_mission_final_reward")) {
        guideMissionGoalRewardData =
            answer::Read<GuideMissionGoalRewardData>(*final, "GuideMissionGoalRewardData")
                .value_or(GuideMissionGoalRewardData{});
    }
}

void DataManager::InitGuideMissionData(const std::vector<ServerGuideMissionData>& list) {
    for (const ServerGuideMissionData& mission : list) {
        guideMissionDataDic[mission.mission_id] = mission;
    }
    // The lobby's side menu shows a dot for a guide goal that can be claimed now. (The chapter
    // page's guide-mission button is redrawn by that page when it is built.)
    const SceneBase* scene = GameManager::Instance().GetCurScene();
    if (scene == nullptr || scene->GetCurSceneType() != eSceneType::MainLobby) {
        return;
    }
    guideMissionChanged.Emit();
}

void DataManager::InitSequentialAttData(const boost::json::value& answer) {
    if (const boost::json::value* list = answer::Key(answer::Msg(answer), "sequential_att_data")) {
        serverSequentialAttRewardList.clear();
        ReadGameRecord(*list, serverSequentialAttRewardList);
    }
}

void DataManager::InitClubStampTourRankRewardData(const boost::json::value& answer) {
    if (const boost::json::value* rank =
            answer::Key(answer::Msg(answer), "club_stamp_tour_rank_info")) {
        clubTourSeasonRewardData =
            answer::Read<RecvTourRankInfo>(*rank, "RecvTourRankInfo").value_or(RecvTourRankInfo{});
    }
}

void DataManager::InitRechargeRewardData(const boost::json::value& array) {
    eventRechargeRewardList.clear();
    const boost::json::array* list = array.if_array();
    if (list == nullptr) {
        engine::Log::Error(kTag, "InitRechargeRewardData : no array");
        return;
    }
    for (const boost::json::value& element : *list) {
        const boost::json::value* id = answer::Key(&element, "sapphire_reward_id");
        const std::optional<std::string> text = id != nullptr ? JsonScalarText(*id) : std::nullopt;
        int value = 0;
        const char* end = text ? text->data() + text->size() : nullptr;
        if (!text || text->empty() || std::from_chars(text->data(), end, value).ptr != end) {
            engine::Log::Error(kTag, "InitRechargeRewardData : unreadable sapphire_reward_id");
            return;
        }
        eventRechargeRewardList.push_back(value);
    }
}
