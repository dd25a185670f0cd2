/*
 * Moves the far-off end dates of season rows to the next period end after a given time. A file
 * name picks a SeasonKind, which supplies the date keys and the period length; each row's times
 * are then turned into seconds, calculated with, and written back as text. RedateSeasonFile wraps
 * RedateSeasonRows for callers that hold JSON text instead of parsed rows. The current time is
 * passed in as text, so the functions share no changing state and give the same result for the
 * same input.
 */
#include "devserver/season_dates.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace devserver {
namespace {

namespace json = boost::json;

constexpr std::int64_t kDay = 86400;

// Each kind's period as its table implies: the lucky day's buffs last the day, a fashion week and
// the recharge event a week, the ambassador's seasons as long as the table's own finished season
// (ten days), the board and quiz events and the club's stamp tour two weeks.
constexpr SeasonKind kKinds[] = {
    {"lucky_day_detail.json", "start_date", "end_date", 1},
    {"fashion_week_season.json", "start_date", "end_date", 7},
    {"fashion_week_event_season.json", "start_date", "end_date", 7},
    {"sapphire_recharge_event_season.json", "start_date", "end_date", 7},
    {"amb_season.json", "start_date", "end_date", 10},
    {"event_marble_season.json", "start_date", "end_date", 14},
    {"event_quiz_season.json", "start_date", "end_date", 14},
    {"club_stamp_tour_season.json", "start_time", "end_time", 14},
};

// Seconds since 1970-01-01 00:00:00, or nothing for text that is no full, valid date and time.
// "1970-01-02 01:00:00" gives 1 * 86400 + 3600 = 90000.
std::optional<std::int64_t> SecondsOf(std::string_view text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char tail = 0;
    // The trailing %c catches extra characters: a clean time fills six fields, one with a suffix
    // fills seven and a bare date three, so only six passes.
    if (std::sscanf(std::string(text).c_str(), "%d-%d-%d %d:%d:%d%c", &y, &mo, &d, &h, &mi, &s,
                    &tail) != 6) {
        return std::nullopt;
    }
    using namespace std::chrono;
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)},
                              day{static_cast<unsigned>(d)}};
    if (!date.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) {
        return std::nullopt;
    }
    return sys_days(date).time_since_epoch().count() * kDay + h * 3600 + mi * 60 + s;
}

std::string TimeText(std::int64_t seconds) {
    using namespace std::chrono;
    // Rounds down for times before 1970, where plain division would round towards zero: -1 gives
    // day -1 with 86399 seconds left, 23:59:59.
    const std::int64_t days = seconds >= 0 ? seconds / kDay : (seconds - kDay + 1) / kDay;
    const std::int64_t rest = seconds - days * kDay;
    const year_month_day date{sys_days{std::chrono::days{days}}};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(rest / 3600), static_cast<int>(rest / 60 % 60),
                  static_cast<int>(rest % 60));
    return text;
}

std::int64_t FloorDay(std::int64_t seconds) {
    return (seconds >= 0 ? seconds / kDay : (seconds - kDay + 1) / kDay) * kDay;
}

}  // namespace

std::optional<SeasonKind> SeasonKindOf(std::string_view file_name) {
    for (const SeasonKind& kind : kKinds) {
        if (file_name == kind.file) {
            return kind;
        }
    }
    return std::nullopt;
}

std::string RunningSeasonEnd(const SeasonKind& kind, std::string_view start, std::string_view end,
                             std::string_view now) {
    const auto from = SecondsOf(start);
    const auto to = SecondsOf(end);
    const auto at = SecondsOf(now);
    const std::int64_t period = kind.days * kDay;
    // Also keeps the end of a finished season, as the difference is then negative.
    if (!from || !to || !at || *to - *at <= period) {
        return std::string(end);
    }
    // The first period end after the start, at the end's own time of day; an end at midnight
    // closes the day before it, so a week from a Monday ends as the next Monday begins.
    std::int64_t timeOfDay = *to - FloorDay(*to);
    if (timeOfDay == 0) {
        timeOfDay = kDay;
    }
    // The last day of the first period plus the time of day. A one-day kind from January 1 with an
    // end at 23:59:59 gives January 1, 23:59:59.
    std::int64_t next = FloorDay(*from) + period - kDay + timeOfDay;
    // Needed when the start is later in the day than the end: a one-day row from 12:00 with an end
    // at 06:00 moves to 06:00 the next day.
    while (next <= *from) {
        next += period;
    }
    // Jumps whole periods at once. From January 1, 23:59:59 to a clock of January 10, 12:00:00 is
    // 8 full days, so 9 are added. An end equal to the clock moves on a full period.
    if (next <= *at) {
        next += ((*at - next) / period + 1) * period;
    }
    return TimeText(next);
}

bool RedateSeasonRows(std::string_view file_name, json::array& rows, std::string_view now) {
    const std::optional<SeasonKind> kind = SeasonKindOf(file_name);
    if (!kind) {
        return false;
    }
    for (json::value& value : rows) {
        json::object* row = value.if_object();
        const json::value* start = row != nullptr ? row->if_contains(kind->startKey) : nullptr;
        const json::value* end = row != nullptr ? row->if_contains(kind->endKey) : nullptr;
        // Rows of another shape stay as they are and do not stop the rest.
        if (start == nullptr || end == nullptr || !start->is_string() || !end->is_string()) {
            continue;
        }
        (*row)[kind->endKey] =
            RunningSeasonEnd(*kind, start->get_string(), end->get_string(), now);
    }
    return true;
}

std::string RedateSeasonFile(std::string_view file_name, std::string text, std::string_view now) {
    if (!SeasonKindOf(file_name)) {
        return text;
    }
    boost::system::error_code error;
    // With an error code passed in, bad JSON is reported there instead of thrown.
    json::value table = json::parse(text, error);
    if (error || !table.is_array()) {
        return text;
    }
    RedateSeasonRows(file_name, table.as_array(), now);
    // The table is written anew, so the file's own spacing and line breaks are not kept.
    return json::serialize(table);
}

std::string ClockNow() {
    // Unix time goes to TimeText without a time zone step, which is why the result is UTC.
    const std::time_t seconds =
        std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    return TimeText(static_cast<std::int64_t>(seconds));
}

}  // namespace devserver
