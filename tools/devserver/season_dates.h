#pragma once
// The sample tables' running seasons and events, dated from the stand-in's clock.
//
// The sample content writes its running seasons as open-ended rows (ending in another century),
// which a live game never serves: a player would read "26662 days left". The stand-in keeps each
// running row's start and ends it where its kind's period next ends after the clock: a lucky day
// at the end of today, a fashion week at the end of its week, and so on. Periods count from the
// row's own start, so a season dated in the past (the tests' pinned clocks) still runs, and a row
// the content already ends within reach (a finished season, a season to come) is left as written.

#include <boost/json.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace devserver {

struct SeasonKind {
    const char* file;       // the table file, e.g. "lucky_day_detail.json"
    const char* startKey;   // its rows' start and end keys
    const char* endKey;
    std::int64_t days;      // how long one period of the kind runs
};

// The kind of a table file, or nothing when the file holds no seasons.
std::optional<SeasonKind> SeasonKindOf(std::string_view file_name);

// The end a running row gets: the first end of a period counted from `start` (the end's time of
// day kept from `end`) that lies after `now`. `end` itself when it already lies within one period
// of `now`, or when a time does not read. Times are "yyyy-MM-dd HH:mm:ss".
std::string RunningSeasonEnd(const SeasonKind& kind, std::string_view start, std::string_view end,
                             std::string_view now);

// Re-dates the rows of a season file in place; false when the file holds no seasons.
bool RedateSeasonRows(std::string_view file_name, boost::json::array& rows, std::string_view now);

// The text of a table file with its seasons re-dated; the text as it stands for any other file
// and for a file that does not read as an array.
std::string RedateSeasonFile(std::string_view file_name, std::string text, std::string_view now);

// The stand-in's real clock (UTC), "yyyy-MM-dd HH:mm:ss".
std::string ClockNow();

}  // namespace devserver
