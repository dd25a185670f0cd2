/*
 * Holds a reading as one count of microseconds from 1970 and works out calendar and clock fields
 * from it on demand: the day is the count floored to whole days, the clock is the rest. The
 * private constructor checks nothing, so the factories and the arithmetic bring a value into the
 * range before they call it. Text is written by the token loop in ToString and read through
 * Scanner, whose fields go to FromParts to be checked against the calendar.
 */
#include "core/DateTime.h"

#include <cmath>
#include <cstdio>

#include "engine/log.h"

namespace {

using namespace std::chrono;

constexpr std::string_view kTag = "DateTime";

constexpr sys_days kMinDay = sys_days{year{1} / January / 1};
constexpr sys_days kMaxDay = sys_days{year{9999} / December / 31};
constexpr DateTime::TimePoint kMinPoint{kMinDay};
// The last microsecond of the last day: the following midnight less one.
constexpr DateTime::TimePoint kMaxPoint{kMaxDay + days{1} - microseconds{1}};

// Floors because readings before 1970 have negative counts. 1969-12-31 18:00 is day -0.25, which
// floors to -1 and leaves a clock of 18 hours; cutting toward zero would give 1970-01-01 and a
// clock of -6 hours.
sys_days DayOf(DateTime::TimePoint point) {
    return floor<days>(point);
}

year_month_day CalendarOf(DateTime::TimePoint point) {
    return year_month_day{DayOf(point)};
}

hh_mm_ss<microseconds> ClockOf(DateTime::TimePoint point) {
    return hh_mm_ss<microseconds>{point - DayOf(point)};
}

// A small cursor over the text being parsed.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ >= text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    bool Take(char c) {
        // Peek also answers '\0' at the end, so without the AtEnd test Take('\0') would succeed
        // there and step past the text.
        if (Peek() != c || AtEnd()) {
            return false;
        }
        ++pos_;
        return true;
    }
    // Between `minDigits` and `maxDigits` decimal digits; the number of digits read goes to
    // `count` when given.
    bool Number(int minDigits, int maxDigits, int& out, int* count = nullptr) {
        int value = 0;
        int read = 0;
        // Stops at maxDigits even if more digits follow: with a limit of 2, "123" reads 12 and
        // leaves the 3 for the next step to refuse. The parsers ask for seven digits at most,
        // which an int holds.
        while (read < maxDigits && !AtEnd() && Peek() >= '0' && Peek() <= '9') {
            value = value * 10 + (Peek() - '0');
            ++pos_;
            ++read;
        }
        // On failure the digits already read stay consumed and `out` is untouched; the parsers
        // give up at once, so nothing needs rewinding.
        if (read < minDigits) {
            return false;
        }
        out = value;
        if (count != nullptr) {
            *count = read;
        }
        return true;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// The result is a view into the caller's text, not a copy.
std::string_view TrimBlanks(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The width is a minimum: 2024 at width 3 is written whole, which the "yyy" token relies on.
void AppendPadded(std::string& out, long long value, int width) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%0*lld", width, value);
    out += buffer;
}

}  // namespace

DateTime::DateTime() : point_(kMinPoint) {}

DateTime DateTime::MinValue() {
    return DateTime(kMinPoint);
}

DateTime DateTime::MaxValue() {
    return DateTime(kMaxPoint);
}

std::optional<DateTime> DateTime::FromParts(int yearValue, int month, int day, int hour, int minute,
                                            int second, int microsecond) {
    // The month is tested before DaysInMonth uses it. 29 February 2023 fails here because 29 > 28.
    // Whatever passes lies within the range, so no clamping follows.
    if (yearValue < 1 || yearValue > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(yearValue, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59 || microsecond < 0 || microsecond > 999999) {
        return std::nullopt;
    }
    const sys_days date{year{yearValue} / std::chrono::month{static_cast<unsigned>(month)} /
                        std::chrono::day{static_cast<unsigned>(day)}};
    return DateTime(TimePoint{date} + hours{hour} + minutes{minute} + seconds{second} +
                    microseconds{microsecond});
}

DateTime DateTime::Clamped(sys_time<nanoseconds> point) {
    // Compared in microseconds: the ends of the range lie some 8,000 years from 1970, far beyond
    // what a 64-bit count of nanoseconds holds (about 292 years), so they cannot be converted
    // the other way. Going down to microseconds only divides.
    const TimePoint micros = floor<microseconds>(point);
    if (micros <= kMinPoint) {
        return MinValue();
    }
    if (micros >= kMaxPoint) {
        return MaxValue();
    }
    return DateTime(micros);
}

DateTime DateTime::FromTimePoint(sys_time<nanoseconds> point) {
    return Clamped(point);
}

int DateTime::Year() const {
    return static_cast<int>(CalendarOf(point_).year());
}

int DateTime::Month() const {
    return static_cast<int>(unsigned(CalendarOf(point_).month()));
}

int DateTime::Day() const {
    return static_cast<int>(unsigned(CalendarOf(point_).day()));
}

int DateTime::Hour() const {
    return static_cast<int>(ClockOf(point_).hours().count());
}

int DateTime::Minute() const {
    return static_cast<int>(ClockOf(point_).minutes().count());
}

int DateTime::Second() const {
    return static_cast<int>(ClockOf(point_).seconds().count());
}

int DateTime::Millisecond() const {
    return Microsecond() / 1000;
}

int DateTime::Microsecond() const {
    return static_cast<int>(ClockOf(point_).subseconds().count());
}

::DayOfWeek DateTime::DayOfWeek() const {
    // The enum's order must stay Sunday = 0 to Saturday = 6, as c_encoding counts. The leading ::
    // picks the enum over the method of the same name.
    return static_cast<::DayOfWeek>(weekday{DayOf(point_)}.c_encoding());
}

int DateTime::DayOfYear() const {
    const year_month_day date = CalendarOf(point_);
    // 1 February lies 31 days after 1 January, so it gives 32.
    return static_cast<int>((DayOf(point_) - sys_days{date.year() / January / 1}).count()) + 1;
}

bool DateTime::IsLeapYear(int yearValue) {
    return year{yearValue}.is_leap();
}

int DateTime::DaysInMonth(int yearValue, int month) {
    if (month < 1 || month > 12) {
        return 0;
    }
    const year_month_day_last last{
        year{yearValue}, month_day_last{std::chrono::month{static_cast<unsigned>(month)}}};
    // The calendar type settles leap years: February gives 29 in 2024 and 28 in 1900.
    return static_cast<int>(unsigned(last.day()));
}

DateTime DateTime::Date() const {
    return DateTime(TimePoint{DayOf(point_)});
}

DateTime DateTime::StartOfWeek() const {
    // c_encoding counts from Sunday (0); the game's weeks start on Monday.
    const unsigned sinceMonday = (weekday{DayOf(point_)}.c_encoding() + 6) % 7;
    // A Wednesday gives (3 + 6) % 7 = 2 days back, a Sunday (0 + 6) % 7 = 6. The count becomes a
    // signed `days` before it is negated; negating the unsigned number itself would wrap around.
    return Date().Add(-days{sinceMonday});
}

DateTime DateTime::StartOfMonth() const {
    const year_month_day date = CalendarOf(point_);
    return DateTime(TimePoint{sys_days{date.year() / date.month() / 1}});
}

DateTime DateTime::Add(Duration span) const {
    // Measured against the ends first, so a huge span cannot overflow the count.
    if (span > Duration::zero() && span >= kMaxPoint - point_) {
        return MaxValue();
    }
    // point_ is within the range, so this difference and the one above are small enough not to
    // overflow; only the caller's span can be huge.
    if (span < Duration::zero() && span <= kMinPoint - point_) {
        return MinValue();
    }
    return DateTime(point_ + span);
}

DateTime DateTime::AddSeconds(double secondsValue) const {
    // NaN fails every comparison below and would reach the integer cast, where its result is
    // undefined.
    if (std::isnan(secondsValue)) {
        return *this;
    }
    const double micros = std::nearbyint(secondsValue * 1e6);
    // Beyond ten thousand years either way the result is an end of the range.
    constexpr double kLimit = 4e17;
    if (micros >= kLimit) {
        return MaxValue();
    }
    if (micros <= -kLimit) {
        return MinValue();
    }
    // The limits above also catch infinities, and 4e17 is far below the 9.2e18 a 64-bit count
    // holds, so the cast fits. Add then clamps to the real ends of the range.
    return Add(Duration{static_cast<std::int64_t>(micros)});
}

DateTime DateTime::AddMonths(int months) const {
    const year_month_day date = CalendarOf(point_);
    // Months counted from January of year 0. 2024-01-31 plus one month is 2024 * 12 + 0 + 1 =
    // 24289, which splits into year 2024 and remainder 1, February. The sum is 64-bit so that a
    // large `months` cannot overflow it.
    const long long monthIndex = static_cast<long long>(static_cast<int>(date.year())) * 12 +
                                 (unsigned(date.month()) - 1) + months;
    // Index 12 is January of year 1. Returning here also keeps negative indexes away from the
    // division below, which cuts toward zero.
    if (monthIndex < 12) {
        return MinValue();
    }
    if (monthIndex >= 10000LL * 12) {
        return MaxValue();
    }
    const int newYear = static_cast<int>(monthIndex / 12);
    const int newMonth = static_cast<int>(monthIndex % 12) + 1;
    // The shortened day is not remembered: from 31 January 2024, two single steps end on 29 March,
    // one step of two months on 31 March.
    const int newDay =
        std::min(static_cast<int>(unsigned(date.day())), DaysInMonth(newYear, newMonth));
    const sys_days day{year{newYear} / std::chrono::month{static_cast<unsigned>(newMonth)} /
                       std::chrono::day{static_cast<unsigned>(newDay)}};
    return DateTime(TimePoint{day} + (point_ - DayOf(point_)));
}

double DateTime::SecondsSince(const DateTime& other) const {
    return TotalSeconds(*this - other);
}

double DateTime::TotalSeconds(Duration span) {
    // A double holds whole microseconds exactly up to about 285 years; longer spans may be
    // rounded.
    return static_cast<double>(span.count()) / 1e6;
}

std::string DateTime::ToString() const {
    return ToString(kServerFormat);
}

std::string DateTime::ToString(std::string_view format) const {
    const year_month_day date = CalendarOf(point_);
    const hh_mm_ss<microseconds> clock = ClockOf(point_);
    const int yearValue = static_cast<int>(date.year());
    const int hour = static_cast<int>(clock.hours().count());
    // Hours 0 and 12 both show as 12, and 13 shows as 1.
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    const long long micros = clock.subseconds().count();

    std::string out;
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        // The length of a run of one character selects the token's form, so "yyyyMMdd" splits
        // correctly without separators.
        std::size_t run = 1;
        while (i + run < format.size() && format[i + run] == c) {
            ++run;
        }
        switch (c) {
            case 'y':
                // For 2005, "yyyy" writes 2005, "yy" 05 and "y" 5.
                if (run >= 3) {
                    AppendPadded(out, yearValue, static_cast<int>(run));
                } else {
                    AppendPadded(out, yearValue % 100, static_cast<int>(run));
                }
                break;
            case 'M':
                // There are no month names: "MMM" writes two digits, as "MM" does.
                AppendPadded(out, unsigned(date.month()), run >= 2 ? 2 : 1);
                break;
            case 'd':
                AppendPadded(out, unsigned(date.day()), run >= 2 ? 2 : 1);
                break;
            case 'H':
                AppendPadded(out, hour, run >= 2 ? 2 : 1);
                break;
            case 'h':
                AppendPadded(out, hour12, run >= 2 ? 2 : 1);
                break;
            case 'm':
                AppendPadded(out, clock.minutes().count(), run >= 2 ? 2 : 1);
                break;
            case 's':
                AppendPadded(out, clock.seconds().count(), run >= 2 ? 2 : 1);
                break;
            case 'f': {
                // Digits are cut, not rounded: 123987 microseconds with "fff" are divided by ten
                // three times and give 123. More than six f's still write six digits.
                const std::size_t digits = run > 6 ? 6 : run;
                long long scaled = micros;
                for (std::size_t k = digits; k < 6; ++k) {
                    scaled /= 10;
                }
                AppendPadded(out, scaled, static_cast<int>(digits));
                break;
            }
            case 't':
                out += hour < 12 ? (run >= 2 ? "AM" : "A") : (run >= 2 ? "PM" : "P");
                break;
            case '\'':
            case '"': {
                const std::size_t close = format.find(c, i + 1);
                // Without a closing quote the rest of the format is copied as text. A backslash
                // between quotes is ordinary text too.
                const std::size_t end = close == std::string_view::npos ? format.size() : close;
                out += format.substr(i + 1, end - i - 1);
                i = close == std::string_view::npos ? format.size() : close + 1;
                // `i` is already past the quoted part, so the step by `run` at the bottom must be
                // skipped.
                continue;
            }
            case '\\':
                if (i + 1 < format.size()) {
                    out += format[i + 1];
                }
                // Moves by the pair and not by the run, so two backslashes write one. A lone
                // backslash at the end writes nothing.
                i += 2;
                continue;
            default:
                out.append(run, c);
                break;
        }
        i += run;
    }
    return out;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text) {
    // "yyyy-MM-dd HH:mm:ss" is 19 characters, every field fixed in width.
    if (text.size() != 19) {
        return std::nullopt;
    }
    Scanner scan(text);
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!scan.Number(4, 4, y) || !scan.Take('-') || !scan.Number(2, 2, mo) || !scan.Take('-') ||
        !scan.Number(2, 2, d) || !scan.Take(' ') || !scan.Number(2, 2, h) || !scan.Take(':') ||
        !scan.Number(2, 2, mi) || !scan.Take(':') || !scan.Number(2, 2, s) || !scan.AtEnd()) {
        return std::nullopt;
    }
    // Only the shape is known to be right by now: "2024-02-30 00:00:00" gets this far and is
    // refused by FromParts.
    return FromParts(y, mo, d, h, mi, s);
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    Scanner scan(TrimBlanks(text));
    int y = 0, mo = 0, d = 0;
    if (!scan.Number(4, 4, y)) {
        return std::nullopt;
    }
    const char separator = scan.Peek();
    if (separator != '-' && separator != '/' && separator != '.') {
        return std::nullopt;
    }
    // The same separator must come back after the month, so "2024-03/01" is refused.
    scan.Take(separator);
    if (!scan.Number(1, 2, mo) || !scan.Take(separator) || !scan.Number(1, 2, d)) {
        return std::nullopt;
    }
    int h = 0, mi = 0, s = 0, micro = 0;
    // A date alone is complete and reads as 00:00:00.
    if (!scan.AtEnd()) {
        if (!scan.Take('T')) {
            if (!scan.Take(' ')) {
                return std::nullopt;
            }
            // One blank is required and more are allowed, whereas after "T" the hour must follow
            // at once.
            while (scan.Take(' ')) {
            }
        }
        if (!scan.Number(1, 2, h) || !scan.Take(':') || !scan.Number(2, 2, mi)) {
            return std::nullopt;
        }
        if (scan.Take(':')) {
            if (!scan.Number(2, 2, s)) {
                return std::nullopt;
            }
            // A fraction is looked for only after seconds, so "09:00.5" is refused by the end test
            // below.
            if (scan.Take('.')) {
                int fraction = 0;
                int digits = 0;
                if (!scan.Number(1, 7, fraction, &digits)) {
                    return std::nullopt;
                }
                // To microseconds: seven digits are tenths of a microsecond, cut.
                for (; digits < 6; ++digits) {
                    // ".5" reads as 5 with one digit and is multiplied five times to 500000
                    // microseconds; ".1234567" skips this loop and is cut to 123456.
                    fraction *= 10;
                }
                if (digits == 7) {
                    fraction /= 10;
                }
                micro = fraction;
            }
        }
        // Anything left over makes the whole text unreadable, such as a "Z" or an eighth fraction
        // digit.
        if (!scan.AtEnd()) {
            return std::nullopt;
        }
    }
    return FromParts(y, mo, d, h, mi, s, micro);
}

DateTime DateTime::ParseTolerant(std::string_view text) {
    if (const std::optional<DateTime> parsed = TryParse(text)) {
        return *parsed;
    }
    engine::Log::Warning(kTag,
                         "unreadable date-time, the smallest value is used : " + std::string(text));
    // The caller cannot tell this fallback from a text that really says 0001-01-01; use TryParse
    // where that matters.
    return MinValue();
}

DateTime DateTime::ParseStrict(std::string_view text) {
    if (const std::optional<DateTime> parsed = TryParse(text)) {
        return *parsed;
    }
    engine::Log::Error(kTag, "not a date-time : " + std::string(text));
    return MinValue();
}
