#pragma once
// The server's date-time: a calendar reading without a time zone, as the server and the tables
// write it ("2024-03-01 09:00:00"). Two readings compare and subtract as if both were UTC, which
// is right because they come from the same clock; never mix one with a device-local reading
// unless that is what the caller means (the clock's local-offset setter does exactly that).
//
// Range: 0001-01-01 00:00:00 (the smallest value, also the default) to 9999-12-31 23:59:59.999999,
// in microseconds. Arithmetic that would leave the range stops at its end rather than failing,
// so "before the first login" (the smallest value plus a few seconds) and a step back from it
// stay valid values.
//
// Parsers, from the strictest:
// - ParseExact: exactly "yyyy-MM-dd HH:mm:ss", two-digit fields, nothing around it.
// - TryParse: the general forms a server or a table exporter writes: a date with "-", "/" or "."
//   between one- or two-digit month and day, optionally followed by a blank or "T" and a time
//   "H:mm", "H:mm:ss" or "H:mm:ss.f…" (up to seven fraction digits); blanks around are ignored.
//   A zone designator is not accepted: these readings have none.
// - ParseTolerant: TryParse, or the smallest value and a warning line when unreadable.
// - ParseStrict: TryParse, or the smallest value and an error line when unreadable (for texts that
//   must be dates: a season read so is never in play, see tables/SeasonDates.h).
// None throws.

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    using Duration = std::chrono::microseconds;
    using TimePoint = std::chrono::sys_time<Duration>;

    static constexpr std::string_view kServerFormat = "yyyy-MM-dd HH:mm:ss";

    // The smallest value, 0001-01-01 00:00:00.
    DateTime();

    static DateTime MinValue();
    static DateTime MaxValue();
    // No value when a field is out of its range (month 13, February 30, hour 24 ...).
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0,
                                             int minute = 0, int second = 0, int microsecond = 0);
    // The reading of a time point taken as UTC (a device-local reading stays local); clamped.
    static DateTime FromTimePoint(std::chrono::sys_time<std::chrono::nanoseconds> point);
    TimePoint ToTimePoint() const { return point_; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    int Microsecond() const;
    ::DayOfWeek DayOfWeek() const;
    int DayOfYear() const;  // 1 on 1 January

    static bool IsLeapYear(int year);
    // 0 for a month outside 1 to 12.
    static int DaysInMonth(int year, int month);

    // 00:00 of the same day.
    DateTime Date() const;
    // 00:00 of the Monday of this week; a Sunday belongs to the week that began six days earlier.
    DateTime StartOfWeek() const;
    // 00:00 of the first day of this month.
    DateTime StartOfMonth() const;

    DateTime Add(Duration span) const;
    // Fractions are kept to the microsecond, rounded to the nearest.
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60.0); }
    DateTime AddHours(double hours) const { return AddSeconds(hours * 3600.0); }
    DateTime AddDays(double days) const { return AddSeconds(days * 86400.0); }
    // Moves the calendar month and keeps the time of day; a day past the end of the target month
    // becomes its last day (31 January plus one month is 28 or 29 February).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    // this − other, in microseconds.
    Duration operator-(const DateTime& other) const { return point_ - other.point_; }
    // this − other, in seconds.
    double SecondsSince(const DateTime& other) const;
    static double TotalSeconds(Duration span);

    auto operator<=>(const DateTime&) const = default;
    bool operator==(const DateTime&) const = default;

    // kServerFormat.
    std::string ToString() const;
    // Custom format tokens: yyyy yy MM M dd d HH H hh h mm m ss s fff ff f tt; text in single or
    // double quotes and any other character are copied as they stand, a backslash escapes one.
    std::string ToString(std::string_view format) const;

    static std::optional<DateTime> ParseExact(std::string_view text);
    static std::optional<DateTime> TryParse(std::string_view text);
    static DateTime ParseTolerant(std::string_view text);
    static DateTime ParseStrict(std::string_view text);

private:
    explicit DateTime(TimePoint point) : point_(point) {}
    static DateTime Clamped(std::chrono::sys_time<std::chrono::nanoseconds> point);

    TimePoint point_;
};
