// DataManager: achievements, daily missions, attendance, VIP, welcome missions, the season pass,
// guide missions, sequential attendance, the stamp-tour rank and the recharge rewards collected.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <boost/json.hpp>

#include "core/GameManager.h"
#include "core/SceneBase.h"
#include "core/TolerantConverters.h"
#include "core/Utils.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "player/AnswerReading.h"
#include "player/DataManager.h"
#include "player/answers/MissionAnswers.h"
#include "player/answers/WholeNumber.h"
#include "tables/TableManager.h"

namespace {

constexpr const char* kTag = "DataManager";

// The achievement table's rows by chain and step, each chain's rows in table order: the next
// step of a finished achievement is looked up here instead of walking the whole table for every
// notice. One sorted array, made again only when the table's rows differ from those it was made
// from: an answer that raises a notice walks the table to compare, and sorts only after a change.
class NextSteps {
public:
    explicit NextSteps(const TableManager& tables) : chains_(Chains::Of(tables)) {}
    // The first row in table order of that chain and step, and of `specific` unless it is 0.
    std::optional<int> Find(int category, int subCategory, int step, int specific) const {
        const Key key{category, subCategory, step};
        const Start* first = chains_.StartOf(key);
        if (first == nullptr) {
            return std::nullopt;
        }
        if (specific == 0) {
            return first->id;
        }
        for (auto row = chains_.sorted.begin() + static_cast<std::ptrdiff_t>(first->first);
             row != chains_.sorted.end() && row->key == key; ++row) {
            if (specific == 0 || row->specific == specific) {
                return row->id;
            }
        }
        return std::nullopt;
    }

private:
    using Key = std::tuple<int, int, int>;
    static std::size_t HashOf(const Key& key) {
        const auto [category, subCategory, step] = key;
        std::uint64_t mixed = static_cast<std::uint32_t>(category);
        mixed = mixed * 0x9E3779B97F4A7C15ull + static_cast<std::uint32_t>(subCategory);
        mixed = mixed * 0x9E3779B97F4A7C15ull + static_cast<std::uint32_t>(step);
        return static_cast<std::size_t>(mixed ^ (mixed >> 29));
    }
    // Where a chain's step begins in `sorted`, kept in one flat array probed in place: every
    // notice looks one up, and a table of nodes costs a cache miss or two for each.
    // The first row's id is kept beside it, for the notices whose achievement names no
    // specific row.
    struct Start {
        Key key;
        std::uint32_t first = 0;
        int id = 0;
        bool used = false;
    };
    struct Row {
        Key key;
        int id = 0;
        int specific = 0;
        bool operator==(const Row&) const = default;
    };
    // The rows sorted by chain and step, and where each chain's step begins among them: a
    // notice is raised for every achievement turning done, and each looks its next step up.
    struct Chains {
        std::vector<Row> inTableOrder;
        std::vector<Row> sorted;
        std::vector<Start> starts;  // a power of two long, at most half used

        const Start* StartOf(const Key& key) const {
            if (starts.empty()) {
                return nullptr;
            }
            const std::size_t mask = starts.size() - 1;
            for (std::size_t at = HashOf(key) & mask;; at = (at + 1) & mask) {
                const Start& start = starts[at];
                if (!start.used) {
                    return nullptr;
                }
                if (start.key == key) {
                    return &start;
                }
            }
        }

        // Main thread only, as every answer is read there.
        static const Chains& Of(const TableManager& tables) {
            static Chains chains;
            const auto& table = tables.achievementDataDic;
            bool same = chains.inTableOrder.size() == table.size();
            std::size_t at = 0;
            for (auto it = table.begin(); same && it != table.end(); ++it, ++at) {
                const auto& [id, row] = *it;
                same = chains.inTableOrder[at] ==
                       Row{Key{row.category, row.sub_category, row.step}, id, row.specific_id};
            }
            if (same) {
                return chains;
            }
            chains.inTableOrder.clear();
            chains.inTableOrder.reserve(table.size());
            for (const auto& [id, row] : table) {
                chains.inTableOrder.push_back(
                    {Key{row.category, row.sub_category, row.step}, id, row.specific_id});
            }
            chains.sorted = chains.inTableOrder;
            // Stable: within a chain and step the table's order decides which row comes first.
            std::stable_sort(chains.sorted.begin(), chains.sorted.end(),
                             [](const Row& a, const Row& b) { return a.key < b.key; });
            chains.starts.assign(std::bit_ceil(chains.sorted.size() * 2 + 1), Start{});
            const std::size_t mask = chains.starts.size() - 1;
            for (std::size_t i = 0; i < chains.sorted.size(); ++i) {
                // Sorted: a chain's step begins where its key differs from the row before.
                const Key& key = chains.sorted[i].key;
                if (i > 0 && chains.sorted[i - 1].key == key) {
                    continue;
                }
                std::size_t at = HashOf(key) & mask;
                while (chains.starts[at].used) {
                    at = (at + 1) & mask;
                }
                chains.starts[at] =
                    Start{key, static_cast<std::uint32_t>(i), chains.sorted[i].id, true};
            }
            return chains;
        }
    };

    const Chains& chains_;
};

// A notice's count, done of needed: "(n/n)".
std::string CountText(int count) {
    const std::string number = std::to_string(count);
    std::string text;
    text.reserve(number.size() * 2 + 3);
    text.append("(").append(number).append("/").append(number).append(")");
    return text;
}

// The completion notice of achievement `id`, whose reference values are those given.
MissionData AchievementNotice(const NextSteps& steps, int id, int category, int subCategory,
                              int step, int count) {
    engine::Log::Warning(kTag, "Enqueue Achievement Mission");
    const TableManager& tables = TableManager::Instance();
    MissionData notice;
    notice.missionType = MissionData::eMissionType::AchievementMission;
    // One key for both texts: the next step's id takes the place of this one's. Kept from notice
    // to notice (answers are read on the main thread only), so a key costs no allocation.
    constexpr std::string_view kDescription = "achievement_des_";
    static std::string key;
    key.assign(kDescription).append(std::to_string(id));
    notice.currMissionStr = tables.GetString(key);
    notice.missionRewardParam = Utils::ToParameter(id);
    notice.currMissionCntStr = CountText(count);
    int specific = 0;
    if (const auto row = tables.achievementDataDic.find(id);
        row != tables.achievementDataDic.end()) {
        notice.rewardID = row->second.reward_id;
        notice.groupId = row->second.group_id;
        specific = row->second.specific_id;
    }
    if (const std::optional<int> next = steps.Find(category, subCategory, step + 1, specific)) {
        key.resize(kDescription.size());
        key.append(std::to_string(*next));
        notice.nextMissionStr = tables.GetString(key);
    }
    return notice;
}

// Merges achievements: each one turning done (a held "N" now "Y", or an unheld one sent done)
// raises its notice.
void MergeAchievements(DataManager& data, const std::vector<AchievementServerData>& list) {
    auto& held = data.achievementServerDataDic;
    // Built for the first notice of the answer only: most answers raise none.
    std::optional<NextSteps> steps;
    for (const AchievementServerData& record : list) {
        auto found = held.find(record.achievement_id);
        const bool turnsDone = found != held.end()
                                   ? found->second.achieved_yn == "N" && record.achieved_yn == "Y"
                                   : record.achieved_yn == "Y";
        if (turnsDone) {
            if (!steps) {
                steps.emplace(TableManager::Instance());
            }
            DataManager::MissionNoticed().Emit(
                AchievementNotice(*steps, record.achievement_id, record.category,
                                  record.sub_category, record.step, record.accumulated_cnt));
        }
        if (turnsDone || found == held.end()) {
            // Looked up again: the notice's banner may have read or grown the store meanwhile.
            held[record.achievement_id] = record;
        } else {
            found.value() = record;
        }
    }
}

// Merges daily missions: a held one takes the count and flags sent, raising its notice when it
// turns cleared on an exact "Y". The server updates only held missions; one it names anyway is
// skipped with an error line (the last full load did not list it, so no page can show it).
void MergeDailyMissions(DataManager& data, const std::vector<ServerDailyMissionData>& list) {
    auto& missions = data.serverDailyMissionData.missionDic;
    for (const ServerDailyMissionData& update : list) {
        auto held = missions.find(update.mission_id);
        if (held == missions.end()) {
            engine::Log::Error(kTag, "can not found mission id : " +
                                         std::to_string(update.mission_id));
            continue;
        }
        ServerDailyMissionData& record = held.value();
        record.current_cnt = update.current_cnt;
        if (!Utils::ConvertYN(record.cleared_yn) && update.cleared_yn == "Y") {
            engine::Log::Warning(kTag, "Enqueue DailyMission Mission");
            DataManager::MissionNoticed().Emit(DataManager::DailyMissionNotice(record));
        }
        record.cleared_yn = update.cleared_yn;
        record.reward_yn = update.reward_yn;
    }
}

// A record read from `{}` holds nothing.
template <class Record>
bool HoldsNothing(const Record& record) {
    return record == Record{};
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Achievements

engine::Signal<const MissionData&>& DataManager::MissionNoticed() {
    static engine::Signal<const MissionData&> noticed{"missionNoticed"};
    return noticed;
}

template <>
void DataManager::Apply(const RecvUserAchievement& answer) {
    achievementServerDataDic.clear();
    for (const AchievementServerData& record : answer.user_achievement) {
        if (achievementServerDataDic.contains(record.achievement_id)) {
            engine::Log::Error(
                kTag, "achievement id duplicated : " + std::to_string(record.achievement_id));
            continue;
        }
        achievementServerDataDic.emplace(record.achievement_id, record);
    }
}

void DataManager::InitUserAchievementData(const boost::json::value& loaddata) {
    if (const auto answer = answer::ReadMsg<RecvUserAchievement>(loaddata, "InitUserAchievementData")) {
        Apply(*answer);
    }
}

template <>
void DataManager::Apply(const std::vector<AchievementServerData>& achievements) {
    achievementServerDataDic.clear();
    for (const AchievementServerData& record : achievements) {
        achievementServerDataDic[record.achievement_id] = record;
    }
}

void DataManager::InitAchievementData(const boost::json::value& loadarray, bool isUpdate) {
    const auto list =
        answer::Read<std::vector<AchievementServerData>>(loadarray, "InitAchievementData");
    if (isUpdate) {
        MergeAchievements(*this, list.value_or(std::vector<AchievementServerData>{}));
    } else {
        Apply(list.value_or(std::vector<AchievementServerData>{}));
    }
}

void DataManager::InitUserAchievementDataByVending(const std::vector<AchievementServerData>& list) {
    const TableManager& tables = TableManager::Instance();
    const NextSteps steps(tables);
    for (const AchievementServerData& record : list) {
        const auto row = tables.achievementDataDic.find(record.achievement_id);
        if (row != tables.achievementDataDic.end()) {
            MissionNoticed().Emit(AchievementNotice(
                steps, record.achievement_id, row->second.category, row->second.sub_category,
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

template <>
void DataManager::Apply(const std::vector<ServerDailyMissionData>& missions) {
    auto& held = serverDailyMissionData.missionDic;
    held.clear();
    for (const ServerDailyMissionData& record : missions) {
        held[record.mission_id] = record;
    }
}

template <>
void DataManager::Apply(const std::vector<ServerDailyMissionGoalRewardData>& rewards) {
    serverDailyMissionData.goalRewardList = rewards;
}

template <>
void DataManager::Apply(const RecvUserDailyMission& answer) {
    Apply(answer.user_daily_mission);
    Apply(answer.user_daily_mission_goal_reward);
}

void DataManager::InitUserDailyMissionData(const boost::json::value& loaddata) {
    if (const auto answer =
            answer::ReadMsg<RecvUserDailyMission>(loaddata, "InitUserDailyMissionData")) {
        Apply(*answer);
    }
}

template <>
void DataManager::Apply(const RecvDailyMissionList& answer) {
    serverDailyMissionData = ServerDailyMissionDataTotal{};
    Apply(answer.user_daily_mission);
    serverDailyMissionData.goalData = answer.user_daily_mission_goal;
    Apply(answer.user_daily_mission_goal_reward);
}

void DataManager::InitDailyMissionData(const boost::json::value& loaddata) {
    if (const auto answer = answer::ReadMsg<RecvDailyMissionList>(loaddata, "InitDailyMissionData")) {
        Apply(*answer);
    }
}

void DataManager::UpdateDailyMissionGoalData(const boost::json::value& loadarray) {
    Apply(answer::Read<std::vector<ServerDailyMissionGoalRewardData>>(loadarray,
                                                                       "UpdateDailyMissionGoalData")
              .value_or(std::vector<ServerDailyMissionGoalRewardData>{}));
}

void DataManager::UpdateDailyMissionData(const boost::json::value& loadarray, bool isUpdate) {
    const auto list =
        answer::Read<std::vector<ServerDailyMissionData>>(loadarray, "UpdateDailyMissionData");
    if (isUpdate) {
        MergeDailyMissions(*this, list.value_or(std::vector<ServerDailyMissionData>{}));
    } else {
        Apply(list.value_or(std::vector<ServerDailyMissionData>{}));
    }
}

template <>
void DataManager::Apply(const RecvAllMissionData& answer) {
    if (answer.achv_data) {
        Apply(*answer.achv_data);
    }
    if (answer.daily_mission) {
        Apply(*answer.daily_mission);
    }
    if (answer.goal_reward) {
        Apply(*answer.goal_reward);
    }
}

template <>
void DataManager::Apply(const RecvAchievementList& answer) {
    Apply(answer.user_achievement_data);
}

template <>
void DataManager::Apply(const RecvMissionState& answer) {
    if (answer.achv_data) {
        MergeAchievements(*this, *answer.achv_data);
    }
    if (answer.daily_mission) {
        MergeDailyMissions(*this, *answer.daily_mission);
    }
    if (answer.goal_reward) {
        Apply(*answer.goal_reward);
    }
    // The season pass comes whole with every mission state: left out or empty, there is none.
    InitServerSeasonPass(answer.season_pass_data && !HoldsNothing(*answer.season_pass_data)
                             ? answer.season_pass_data
                             : std::nullopt,
                         true);
    std::vector<ServerSeasonPassQuestData> quests;
    for (const ServerSeasonPassQuestData& quest :
         answer.season_pass_quest_list.value_or(std::vector<ServerSeasonPassQuestData>{})) {
        if (!HoldsNothing(quest)) {
            quests.push_back(quest);
        }
    }
    InitServerSeasonPassQuest(&quests, true);
    // The theatre's conversation missions come whole: a list replaces them, an empty one too.
    if (answer.designer_mission_data) {
        serverTheatreData.mission_prog_data = *answer.designer_mission_data;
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
    notice.currMissionCntStr = CountText(mission.current_cnt);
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

template <>
void DataManager::Apply(const RecvAttendance& answer) {
    ServerUserAttendanceData record;
    record.full_attd_cnt = answer.full_attd_cnt;
    record.current_attd_id = answer.user_data.current_attd_id;
    record.attendance_cnt = answer.user_data.attendance_cnt;
    record.sup_attendance_cnt = answer.user_data.sup_attendance_cnt;
    for (const RecvAttendanceDay& sent : answer.attd_data) {
        ServerAttendanceDayData day;
        day.attd_day = sent.attd_day;
        day.id = sent.id;
        day.preferential_level = sent.preferential_level;
        day.reward_id = sent.reward_id;
        day.attd_season_id = sent.attd_id;
        if (const auto date = DateTime::TryParse(sent.regular_date)) {
            day.regularDate = *date;
        } else {
            engine::Log::Error(kTag, "failed to parse date time in attendance data");
        }
        record.serverAttendanceDayDataList.push_back(day);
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

void DataManager::InitServerAttendanceData(const boost::json::value& data) {
    if (const auto answer = answer::ReadMsg<RecvAttendance>(data, "InitServerAttendanceData")) {
        Apply(*answer);
    }
}

template <>
void DataManager::Apply(const RecvUserVipLevel& answer) {
    if (!answer.user_vip_level.empty()) {
        serverVipData = answer.user_vip_level.back();
    }
}

void DataManager::InitServerVipData(const boost::json::value& data) {
    if (const auto answer = answer::ReadMsg<RecvUserVipLevel>(data, "InitServerVipData")) {
        Apply(*answer);
    }
}

// ---------------------------------------------------------------------------------------------
// Welcome missions

template <>
void DataManager::Apply(const RecvWelcomeMissionState& answer) {
    if (answer.welcome_mission_status) {
        for (const ServerWelcomeMissionData& mission : *answer.welcome_mission_status) {
            welcomeMissionDataDic[mission.mission_id] = mission;
        }
    }
    if (answer.welcome_mission_info) {
        welcomeMissionInfo = answer.welcome_mission_info;
    }
}

void DataManager::InitWelcomeMissionData(const boost::json::value& receiveData) {
    if (const auto answer =
            answer::ReadMsg<RecvWelcomeMissionState>(receiveData, "InitWelcomeMissionData")) {
        Apply(*answer);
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

template <>
void DataManager::Apply(const std::vector<ServerSeasonPassData>& passes) {
    serverSeasonPassData.reset();
    if (!passes.empty()) {
        serverSeasonPassData = passes.front();
    }
}

void DataManager::InitServerSeasonPassByUserData(const boost::json::value& data) {
    Apply(answer::Read<std::vector<ServerSeasonPassData>>(data, "InitServerSeasonPassByUserData")
              .value_or(std::vector<ServerSeasonPassData>{}));
}

void DataManager::InitServerSeasonPass(const std::optional<ServerSeasonPassData>& data,
                                       bool /*isUpdated*/) {
    serverSeasonPassData = data;
}

void DataManager::InitServerSeasonPass(const boost::json::value& data, bool isUpdated) {
    const auto pass = answer::Read<ServerSeasonPassData>(data, "InitServerSeasonPass");
    InitServerSeasonPass(pass && !HoldsNothing(*pass) ? pass : std::nullopt, isUpdated);
}

void DataManager::InitServerSeasonPassQuest(const std::vector<ServerSeasonPassQuestData>* data,
                                            bool /*isUpdated*/) {
    serverSeasonPassQuestList.clear();
    if (data != nullptr) {
        serverSeasonPassQuestList = *data;
    }
}

void DataManager::InitServerSeasonPassQuest(const boost::json::value& data, bool isUpdated) {
    std::vector<ServerSeasonPassQuestData> quests;
    for (const ServerSeasonPassQuestData& quest :
         answer::Read<std::vector<ServerSeasonPassQuestData>>(data, "InitServerSeasonPassQuest")
             .value_or(std::vector<ServerSeasonPassQuestData>{})) {
        // An element that holds nothing is no quest.
        if (!HoldsNothing(quest)) {
            quests.push_back(quest);
        }
    }
    InitServerSeasonPassQuest(&quests, isUpdated);
}

// ---------------------------------------------------------------------------------------------
// Guide missions, sequential attendance, stamp-tour rank, recharge rewards

template <>
void DataManager::Apply(const RecvGuideMissionState& answer) {
    if (!answer.guideline_mission) {
        return;
    }
    InitGuideMissionData(*answer.guideline_mission);
    if (answer.guideline_mission_final_reward) {
        guideMissionGoalRewardData = answer.guideline_mission_final_reward;
    }
}

void DataManager::InitGuideMissionData(const boost::json::value& answer) {
    if (const auto state = answer::ReadMsg<RecvGuideMissionState>(answer, "InitGuideMissionData")) {
        Apply(*state);
    }
}

void DataManager::InitGuideMissionData(const std::vector<ServerGuideMissionData>& list) {
    for (const ServerGuideMissionData& mission : list) {
        guideMissionDataDic[mission.mission_id] = mission;
    }
    // The lobby's side menu shows a dot for a guide goal that can be claimed now, and a chapter
    // page on show redraws its guide-mission button.
    const SceneBase* scene = GameManager::Instance().GetCurScene();
    if (scene == nullptr || scene->GetCurSceneType() != eSceneType::MainLobby) {
        return;
    }
    guideMissionChanged.Emit();
}

template <>
void DataManager::Apply(const RecvSequentialReward& answer) {
    if (answer.sequential_att_data) {
        serverSequentialAttRewardList = *answer.sequential_att_data;
    }
}

void DataManager::InitSequentialAttData(const boost::json::value& answer) {
    if (const auto rewards = answer::ReadMsg<RecvSequentialReward>(answer, "InitSequentialAttData")) {
        Apply(*rewards);
    }
}

template <>
void DataManager::Apply(const RecvClubStampTourRank& answer) {
    if (answer.club_stamp_tour_rank_info) {
        clubTourSeasonRewardData = answer.club_stamp_tour_rank_info;
    }
}

void DataManager::InitClubStampTourRankRewardData(const boost::json::value& answer) {
    if (const auto rank =
            answer::ReadMsg<RecvClubStampTourRank>(answer, "InitClubStampTourRankRewardData")) {
        Apply(*rank);
    }
}

template <>
void DataManager::Apply(const std::vector<RecvSapphireRewardCollected>& rewards) {
    eventRechargeRewardList.clear();
    for (const RecvSapphireRewardCollected& reward : rewards) {
        const std::optional<int> id = WholeNumber(reward.sapphire_reward_id);
        if (!id) {
            engine::Log::Error(kTag, "InitRechargeRewardData : unreadable sapphire_reward_id");
            return;
        }
        eventRechargeRewardList.push_back(*id);
    }
}

void DataManager::InitRechargeRewardData(const boost::json::value& array) {
    const auto rewards =
        answer::Read<std::vector<RecvSapphireRewardCollected>>(array, "InitRechargeRewardData");
    if (!rewards) {
        eventRechargeRewardList.clear();
        engine::Log::Error(kTag, "InitRechargeRewardData : no array");
        return;
    }
    Apply(*rewards);
}
