// The loaders, date properties and lookups of the event tables.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/describe/enum_to_string.hpp>

#include "core/TimeManager.h"
#include "tables/SeasonDates.h"
#include "tables/TableManager.h"

namespace {

constexpr std::string_view kTag = "TableManager";

// A season date read tolerantly, with the line that names what failed.
DateTime ReadDate(const std::string& text, std::string_view failure, engine::LogLevel level) {
    if (const std::optional<DateTime> parsed = DateTime::TryParse(text)) {
        return *parsed;
    }
    const std::string line = std::string(failure) + text;
    if (level == engine::LogLevel::Error) {
        engine::Log::Error(kTag, line);
    } else {
        engine::Log::Warning(kTag, line);
    }
    // The caller gets no sign of the failure beyond this value, which sorts before any real season
    // date.
    return DateTime::MinValue();
}

std::string BuffTypeName(EventTables::Luckyday::eBuffType type) {
    // With nullptr as the default, a number without an enumerator is told apart and printed as
    // digits: 9 gives "9".
    const char* name = boost::describe::enum_to_string(type, nullptr);
    return name != nullptr ? std::string(name) : std::to_string(static_cast<int>(type));
}

}  // namespace

// Derives the set from the row's slot columns, so it must run after they are read, and again if
// they change. Clearing first makes a repeated call rebuild the set rather than add to it.
void EventTables::EventQuizWearSet::FillQuizWearSet(EventQuizWearSet& row) {
    static constexpr auto kOrder = WearTypeOrderWithout(eWearType::tattoo);
    row.quizWearSet.clear();
    const std::vector<std::pair<eWearType, int>> slots = ListWearSlots(row, kOrder);
    // Its index made once: a row's set grew through three sizes on its way to its slots.
    row.quizWearSet.reserve(slots.size());
    for (const auto& [type, wearId] : slots) {
        row.quizWearSet.insert_or_assign(type, wearId);
    }
}

// ---- record properties ----

DateTime EventTables::EventQuizSeason::GetStartDate() const {
    return DateTime::ParseStrict(start_date);
}

DateTime EventTables::EventQuizSeason::GetEndDate() const {
    return DateTime::ParseStrict(end_date);
}

// Both dates are parsed again on each call; no result is kept in the row.
bool EventTables::EventQuizSeason::IsPlaySeason() const {
    return IsInStrictSeason(GetStartDate(), GetEndDate());
}

DateTime EventTables::EventDiceSeason::GetStartTime() const {
    // An unreadable text is logged at each call, so frequent polling repeats the line.
    return ReadDate(start_date, "failed to parse start_time : ", engine::LogLevel::Warning);
}

DateTime EventTables::EventDiceSeason::GetEndTime() const {
    return ReadDate(end_date, "failed to parse end_time : ", engine::LogLevel::Warning);
}

bool EventTables::EventDiceSeason::IsPlaySeason() const {
    return IsStrictlyBetweenNow(GetStartTime(), GetEndTime());
}

DateTime EventTables::EventCraftSeason::GetStartTime() const {
    return ReadDate(start_date, "failed to parse start_time : ", engine::LogLevel::Warning);
}

DateTime EventTables::EventCraftSeason::GetEndTime() const {
    return ReadDate(end_date, "failed to parse end_time : ", engine::LogLevel::Warning);
}

int EventTables::EventCraftSeason::GetCurrentSeasonId() {
    // The clock is read once, so every season is judged against the same moment.
    const DateTime now = TimeManager::Instance().presentServerTime();
    for (const auto& [season, rows] : TableManager::Instance().eventCraftSeasonDic) {
        // front() on an empty vector is undefined, so a season without rows is passed over.
        if (rows.empty()) {
            continue;
        }
        const EventCraftSeason& first = rows.front();
        // Seasons are walked in the order they were added. With first rows running from the 1st to
        // the 10th and from the 5th to the 15th, the 7th gives whichever was added first. An
        // unreadable end fails the second test, so that season is not returned.
        if (first.GetStartTime() <= now && now <= first.GetEndTime()) {
            return season;
        }
    }
    return 0;
}

DateTime EventTables::Luckyday::GetStartTime() const {
    return ReadDate(start_date, "failed to parse time : ", engine::LogLevel::Error);
}

DateTime EventTables::Luckyday::GetEndTime() const {
    return ReadDate(end_date, "failed to parse time : ", engine::LogLevel::Error);
}

EventTables::Luckyday::eBuffType EventTables::Luckyday::GetBuffType() const {
    // The rate is tested before the type, so a row of type 1 with rate 0 gives none. With a
    // positive rate the number is cast unchecked: 9 stays 9 and does not become none.
    if (buff_rate <= 0.0f) {
        return eBuffType::none;
    }
    return static_cast<eBuffType>(buff_type);
}

// ---- lookups ----

void EventTables::InitLuckydayToday() {
    // The map holds copies of the rows, so a reload of luckydayDataList shows here only after
    // another call.
    luckydayToday.clear();
    const DateTime now = TimeManager::Instance().presentServerTime();
    for (const Luckyday& row : luckydayDataList) {
        if (now < row.GetStartTime() || row.GetEndTime() < now) {
            continue;
        }
        const Luckyday::eBuffType type = row.GetBuffType();
        // Catches both a rate of zero or below and a buff_type of 0, so none is never a key of the
        // map.
        if (type == Luckyday::eBuffType::none) {
            continue;
        }
        // try_emplace leaves an existing entry untouched and returns false in second. Of two
        // active coin rows with rates 1.5 and 2, the 1.5 row stays and the other is only logged.
        if (!luckydayToday.try_emplace(type, row).second) {
            engine::Log::Error(kTag, "Duplicated buff type : " + BuffTypeName(type));
        }
    }
}

// ---- loaders ----

engine::Routine TableManager::Load_spinner_detail(std::string /*_fileName*/,
                                                  std::vector<SpinnerDetail> rows) {
    // A fresh record first, so a file without rows leaves the zero record rather than the last
    // load's.
    rouletteSeason = SpinnerDetail{};
    // Each row replaces the one before, so rows with ids 1, 2 and 3 leave the record of 3.
    for (SpinnerDetail& row : rows) {
        rouletteSeason = std::move(row);
    }
    // The only suspension comes after the last assignment, so the record is complete before the
    // routine yields.
    co_await engine::NextFrame{};
}
