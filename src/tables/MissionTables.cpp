// The record operations and lookups of the mission, attendance, season pass and VIP tables,
// and the shaping of the attendance outfits as they are filed.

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
    // The row keeps only the text, so this runs again at every read: a lookup that passes a row
    // with a broken date logs it each time.
    engine::Log::Warning(kTag, "failed to parse " + std::string(what) + " : " + text);
    return DateTime::MinValue();
}

}  // namespace

void MissionTables::AttendanceWearSetData::BuildSeasonWearSet(AttendanceWearSetData& row) {
    // Emptied first because the ordered map keeps a key at the place where it was first inserted;
    // assigning over old entries would keep their order and any slot no longer listed.
    row.seasonWearSet.clear();
    for (const auto& [type, wearId] : ListWearSlots(row, kWearTypeOrder)) {
        row.seasonWearSet.insert_or_assign(type, wearId);
    }
}

// ---- record operations ----

eAchievementGroup MissionTables::AchievementTableData::GetGroup() const {
    // The cast accepts any number, so the value is not yet known to be a group. The loop below
    // compares it with each described enumerator; one left out of the enum's description would
    // count as unknown and read as growth.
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
    // Read once, so that every row is compared with the same instant.
    const DateTime now = TimeManager::Instance().presentServerTime();
    for (const auto& [seasonId, row] : seasonPassScheduleDataDic) {
        const DateTime start = row.GetStartTime();
        const DateTime end = row.GetEndTime();
        // The smallest date-time marks an unreadable date and must be tested by itself: as a start
        // it would pass for a season long begun. The other two tests leave both bounds open: with
        // an end of 31 March 00:00:00, that very second still matches and the next one does not.
        if (start == DateTime::MinValue() || end == DateTime::MinValue() || now < start ||
            end < now) {
            continue;
        }
        schedule = &row;
        return true;
    }
    return false;
}
