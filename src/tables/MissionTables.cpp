// The loaders, record operations and lookups of the mission, attendance, season pass and VIP
// tables.

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <string>
#include <string_view>

#include "core/TimeManager.h"
#include "tables/SeasonDates.h"
#include "tables/TableManager.h"

namespace {

constexpr std::string_view kTag = "TableManager";

// A season-pass date: an unreadable text is the smallest date-time, which closes the season.
DateTime ReadSeasonPassDate(const std::string& text, std::string_view what) {
    if (const std::optional<DateTime> parsed = DateTime::TryParse(text)) {
        return *parsed;
    }
    engine::Log::Warning(kTag, "failed to parse " + std::string(what) + " : " + text);
    return DateTime::MinValue();
}

// Fills the outfit with every slot in wear-type order, hair to skin.
void BuildSeasonWearSet(MissionTables::AttendanceWearSetData& row) {
    row.seasonWearSet.clear();
    for (const auto& [type, wearId] : ListWearSlots(row, kWearTypeOrder)) {
        row.seasonWearSet.insert_or_assign(type, wearId);
    }
}

}  // namespace

// ---- record operations ----

eAchievementGroup MissionTables::AchievementTableData::GetGroup() const {
    const auto group = static_cast<eAchievementGroup>(group_id);
    bool known = false;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<eAchievementGroup>>(
        [&](auto member) { known = known || member.value == group; });
    if (!known) {
        engine::Log::Error(kTag, "can not parse achievement group");
        return eAchievementGroup::growth;
    }
    return group;
}

DateTime MissionTables::SequentialAttendanceSeason::GetStartTime() const {
    return DateTime::ParseStrict(start_time);
}

DateTime MissionTables::SequentialAttendanceSeason::GetEndTime() const {
    return DateTime::ParseStrict(end_time);
}

bool MissionTables::SequentialAttendanceSeason::IsPlaySeason() const {
    return IsInStrictSeason(GetStartTime(), GetEndTime());
}

DateTime MissionTables::SeasonPassSchedule::GetStartTime() const {
    return ReadSeasonPassDate(start_date, "start_time");
}

DateTime MissionTables::SeasonPassSchedule::GetEndTime() const {
    return ReadSeasonPassDate(end_date, "end_time");
}

// ---- lookups ----

bool MissionTables::GetCurrentSeasonPassSchedule(const SeasonPassSchedule*& schedule) const {
    schedule = nullptr;
    const DateTime now = TimeManager::Instance().presentServerTime();
    for (const auto& [seasonId, row] : seasonPassScheduleDataDic) {
        const DateTime start = row.GetStartTime();
        const DateTime end = row.GetEndTime();
        if (start == DateTime::MinValue() || end == DateTime::MinValue() || now < start ||
            end < now) {
            continue;
        }
        schedule = &row;
        return true;
    }
    return false;
}

// ---- loaders ----

engine::Routine TableManager::Load_daily_mission_goal(std::string _fileName) {
    return LoadKeyed<DailyMissionGoalData>(std::move(_fileName), dailyMissionGoalDic,
                                           &DailyMissionGoalData::id);
}

engine::Routine TableManager::Load_achievement(std::string _fileName) {
    return LoadKeyed<AchievementTableData>(std::move(_fileName), achievementDataDic,
                                           &AchievementTableData::id);
}

engine::Routine TableManager::Load_favorite_reward(std::string _fileName) {
    return LoadKeyed<DiaryFavoriteReward>(std::move(_fileName), diaryFavoriteRewardDic,
                                          &DiaryFavoriteReward::id);
}

engine::Routine TableManager::Load_attendance_setting(std::string _fileName) {
    return LoadListed<AttendanceSettingData>(std::move(_fileName), attSettingDataList);
}

engine::Routine TableManager::Load_beginning_attendance(std::string _fileName) {
    return LoadListed<BeginningAttendanceData>(std::move(_fileName), beginningAttendanceDataList);
}

engine::Routine TableManager::Load_season_pass_season(std::string _fileName) {
    return LoadKeyed<SeasonPassSchedule>(std::move(_fileName), seasonPassScheduleDataDic,
                                         &SeasonPassSchedule::season_id);
}

engine::Routine TableManager::Load_season_pass(std::string _fileName) {
    // A level repeated within one season is refused like a repeated key; the same level in
    // another season is a level of that season.
    return LoadNested<SeasonPassReward>(std::move(_fileName), seasonPassRewardDataDic,
                                        &SeasonPassReward::season_id, &SeasonPassReward::level);
}

engine::Routine TableManager::Load_comeback_reward_table(std::string _fileName) {
    return LoadKeyed<ComebackDailyRewardData>(std::move(_fileName), comebackDailyRewardDataDic,
                                              &ComebackDailyRewardData::id);
}

engine::Routine TableManager::Load_guideline_mission(std::string _fileName) {
    return LoadKeyed<GuideMissionData>(std::move(_fileName), guideMissionDataDic,
                                       &GuideMissionData::id);
}

engine::Routine TableManager::Load_guideline_final_reward(std::string _fileName) {
    return LoadListed<GuideGoalRewardData>(std::move(_fileName), guideGoalRewardList);
}

engine::Routine TableManager::Load_sequential_attendance_season(std::string _fileName) {
    return LoadKeyed<SequentialAttendanceSeason>(std::move(_fileName), sequentialAttSeasonDic,
                                                 &SequentialAttendanceSeason::season);
}

engine::Routine TableManager::Load_sequential_attendance_reward(std::string _fileName) {
    return LoadListed<SequentialAttendanceReward>(std::move(_fileName), sequentialAttRewardList);
}

engine::Routine TableManager::Load_welcome_mission_data(std::string _fileName) {
    return LoadKeyed<WelcomeMissionMissionData>(std::move(_fileName), welcomeMissionMissionDataDic,
                                                &WelcomeMissionMissionData::id);
}

engine::Routine TableManager::Load_welcome_mission_step_reward(std::string _fileName) {
    return LoadListed<WelcomeMissionPointStepData>(std::move(_fileName),
                                                   WelcomeMissionPointStepDataList);
}

engine::Routine TableManager::Load_daily_mission_uidata(std::string _fileName) {
    return LoadKeyed<DailyMissiongUIData>(std::move(_fileName), dailyMissionUIDic,
                                          &DailyMissiongUIData::id);
}

engine::Routine TableManager::Load_attendance_setwear(std::string _fileName) {
    attWearSetDataDic.clear();
    for (AttendanceWearSetData& row : LoadLocalTableFile<AttendanceWearSetData>(_fileName)) {
        BuildSeasonWearSet(row);
        const int season = row.attd_season_id;
        AddRow(_fileName, attWearSetDataDic, season, std::move(row));
    }
    co_await engine::NextFrame{};
}

engine::Routine TableManager::Load_guideline_lang(std::string _fileName) {
    return LoadGrouped<GuideStoryData>(std::move(_fileName), guideStoryDataDic,
                                       &GuideStoryData::group_id);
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
