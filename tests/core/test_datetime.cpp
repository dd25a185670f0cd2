/*
 * Pins down the DateTime value type: its range, the exact and the general text forms, calendar
 * rules, arithmetic that stops at the ends of the range, and custom formats. Many checks build
 * their values with At and compare either whole values or the text from ToString, so a change to
 * FromParts or ToString can show up in several tests at once. The DateTimeLog fixture serves the
 * two parsers that report bad text through the log: it routes the engine's log into a list for the
 * length of a test and detaches it again afterwards.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "engine/log.h"

namespace {

// Unwraps FromParts. An impossible date fails the test but still returns the smallest value,
// because a fatal ASSERT cannot be used in a function that returns something.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    const std::optional<DateTime> value = DateTime::FromParts(y, mo, d, h, mi, s);
    EXPECT_TRUE(value.has_value()) << y << "-" << mo << "-" << d;
    return value.value_or(DateTime());
}

class DateTimeLog : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEnabled(true);
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            // Copied into a string, since a string_view does not own the characters it points to.
            lines.push_back({level, std::string(line)});
        });
    }
    // The sink captures this fixture, so it has to go before the fixture is destroyed.
    void TearDown() override { engine::Log::SetSink({}); }

    std::vector<std::pair<engine::LogLevel, std::string>> lines;
};

TEST(DateTimeTest, DefaultIsTheSmallestValue) {
    EXPECT_EQ(DateTime(), DateTime::MinValue());
    EXPECT_EQ(DateTime().ToString(), "0001-01-01 00:00:00");
    // The last representable moment ends in six nines: values are kept to the microsecond.
    EXPECT_EQ(DateTime::MaxValue().ToString("yyyy-MM-dd HH:mm:ss.ffffff"),
              "9999-12-31 23:59:59.999999");
}

TEST(DateTimeTest, ParseExactTakesOnlyTheServerForm) {
    const std::optional<DateTime> leapDay = DateTime::ParseExact("2024-02-29 23:59:58");
    ASSERT_TRUE(leapDay);
    EXPECT_EQ(leapDay->Year(), 2024);
    EXPECT_EQ(leapDay->Month(), 2);
    EXPECT_EQ(leapDay->Day(), 29);
    EXPECT_EQ(leapDay->Hour(), 23);
    EXPECT_EQ(leapDay->Minute(), 59);
    EXPECT_EQ(leapDay->Second(), 58);
    EXPECT_EQ(leapDay->ToString(), "2024-02-29 23:59:58");

    // The texts leave the expected form one way or another: a day 2023 does not have, a one-digit
    // month, a T, outer blanks, hour 24, minute or second 60, a missing time, month 0, letters.
    for (const char* text : {"2023-02-29 00:00:00", "2024-1-05 00:00:00", "2024-01-05T00:00:00",
                             " 2024-01-05 00:00:00", "2024-01-05 00:00:00 ", "2024-01-05 24:00:00",
                             "2024-01-05 00:60:00", "2024-01-05 00:00:60", "2024-01-05", "",
                             "2024-00-05 00:00:00", "abcd-01-05 00:00:00"}) {
        EXPECT_FALSE(DateTime::ParseExact(text)) << text;
    }
}

TEST(DateTimeTest, TryParseReadsTheGeneralForms) {
    struct Case {
        const char* text;
        // Seven fraction digits are cut, not rounded: .1234567 reads as .123456.
        const char* reading;  // as "yyyy-MM-dd HH:mm:ss.ffffff"
    };
    const Case cases[] = {
        {"2024-03-01", "2024-03-01 00:00:00.000000"},
        {"2024/3/1 9:05", "2024-03-01 09:05:00.000000"},
        {"2024.03.01 09:05:07", "2024-03-01 09:05:07.000000"},
        {"2024-03-01T09:05:07.123", "2024-03-01 09:05:07.123000"},
        {"2024-03-01 09:05:07.1234567", "2024-03-01 09:05:07.123456"},
        {"  2024-03-01 09:05:07  ", "2024-03-01 09:05:07.000000"},
        {"2024-03-01  09:05:07", "2024-03-01 09:05:07.000000"},
    };
    for (const Case& c : cases) {
        const std::optional<DateTime> parsed = DateTime::TryParse(c.text);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(parsed->ToString("yyyy-MM-dd HH:mm:ss.ffffff"), c.reading) << c.text;
    }
    // Refused even here: zone suffixes, an hour without minutes, two different date separators, a
    // two-digit year, and a point with no digits after it.
    for (const char* text :
         {"", "abc", "2024-13-01", "2024-02-30", "2024-03-01Z", "2024-03-01 09:05:07+09:00",
          "2024-03-01 9", "2024-03/01", "24-03-01", "2024-03-01 09:05:07.", "2024-03-01 25:00"}) {
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
    }
}

TEST_F(DateTimeLog, TolerantGivesTheSmallestValueWithAWarning) {
    EXPECT_EQ(DateTime::ParseTolerant("2024-05-05 10:00:00"), At(2024, 5, 5, 10));
    EXPECT_TRUE(lines.empty());

    // The returned value is the same as for a genuine 0001-01-01 00:00:00, so the warning is what
    // tells the two apart.
    EXPECT_EQ(DateTime::ParseTolerant("not a date"), DateTime::MinValue());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].first, engine::LogLevel::Warning);
    EXPECT_NE(lines[0].second.find("not a date"), std::string::npos);
}

TEST_F(DateTimeLog, StrictFailsWithAnError) {
    // A date without a time is accepted, so the strict parser is not limited to ParseExact's form.
    // What sets it apart from the tolerant one here is the level it logs at.
    EXPECT_EQ(DateTime::ParseStrict("2024-05-05"), At(2024, 5, 5));
    EXPECT_EQ(DateTime::ParseStrict("2024-05-32"), DateTime::MinValue());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].first, engine::LogLevel::Error);
    EXPECT_NE(lines[0].second.find("2024-05-32"), std::string::npos);
}

TEST(DateTimeTest, CalendarOfLeapYears) {
    struct Case {
        int year;
        bool leap;
    };
    // 2000 and 2400 divide by 400 and are leap years; 1900 and 2100 divide by 100 but not by 400
    // and are not.
    for (const Case c : {Case{2024, true}, Case{2023, false}, Case{2000, true}, Case{1900, false},
                         Case{2100, false}, Case{2400, true}}) {
        EXPECT_EQ(DateTime::IsLeapYear(c.year), c.leap) << c.year;
        EXPECT_EQ(DateTime::DaysInMonth(c.year, 2), c.leap ? 29 : 28) << c.year;
    }
    EXPECT_EQ(DateTime::DaysInMonth(2023, 4), 30);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 12), 31);
    // A month outside the year has no days; the answer is 0, not an error.
    EXPECT_EQ(DateTime::DaysInMonth(2023, 13), 0);
    EXPECT_FALSE(DateTime::FromParts(2023, 2, 29));
    EXPECT_TRUE(DateTime::FromParts(2024, 2, 29));
    EXPECT_EQ(At(2024, 12, 31).DayOfYear(), 366);
    EXPECT_EQ(At(2023, 12, 31).DayOfYear(), 365);
}

TEST(DateTimeTest, WeeksStartOnMonday) {
    struct Case {
        DateTime when;
        DateTime monday;
    };
    const Case cases[] = {
        // A Sunday afternoon belongs to the week that began six days earlier.
        {At(2024, 3, 10, 15), At(2024, 3, 4)},
        // Monday just after midnight is its own week's start.
        {At(2024, 3, 4, 0, 30), At(2024, 3, 4)},
        // Weeks cross months and years.
        {At(2024, 3, 2, 23, 59, 59), At(2024, 2, 26)},
        {At(2023, 1, 1, 12), At(2022, 12, 26)},
        {At(2021, 1, 3), At(2020, 12, 28)},
    };
    for (const Case& c : cases) {
        // The time of day is dropped as well: Monday 00:30 gives Monday 00:00.
        EXPECT_EQ(c.when.StartOfWeek(), c.monday) << c.when.ToString();
        EXPECT_EQ(c.when.StartOfWeek().DayOfWeek(), DayOfWeek::Monday);
    }
    EXPECT_EQ(At(2024, 3, 10).DayOfWeek(), DayOfWeek::Sunday);
    EXPECT_EQ(At(2024, 2, 29).DayOfWeek(), DayOfWeek::Thursday);
}

TEST(DateTimeTest, MonthsClampToTheirLastDay) {
    struct Case {
        DateTime from;
        int months;
        DateTime to;
    };
    // The day is cut to the target month's length and the time is kept. Minus 13 months from
    // January 2024 is one year back to January 2023 and one month more to December 2022.
    const Case cases[] = {
        {At(2024, 1, 31, 10, 20, 30), 1, At(2024, 2, 29, 10, 20, 30)},
        {At(2023, 1, 31), 1, At(2023, 2, 28)},
        {At(2024, 2, 29), 12, At(2025, 2, 28)},
        {At(2024, 12, 15), 1, At(2025, 1, 15)},
        {At(2024, 3, 31), -1, At(2024, 2, 29)},
        {At(2024, 1, 15), -13, At(2022, 12, 15)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.from.AddMonths(c.months), c.to)
            << c.from.ToString() << " + " << c.months << " months";
    }
    // The last day of a month, as the shop's month boundary computes it.
    const auto lastDay = [](const DateTime& when) {
        // Going to the first day before adding the month keeps the clamp out of the sum: February
        // 10 goes to February 1, then March 1, then back a day to February 29.
        return when.StartOfMonth().AddMonths(1).AddDays(-1);
    };
    EXPECT_EQ(lastDay(At(2024, 2, 10, 8)), At(2024, 2, 29));
    EXPECT_EQ(lastDay(At(2023, 2, 10)), At(2023, 2, 28));
    EXPECT_EQ(lastDay(At(2023, 12, 31, 23, 59, 59)), At(2023, 12, 31));
    EXPECT_EQ(At(2023, 12, 31, 23, 59, 59).StartOfMonth().AddMonths(1), At(2024, 1, 1));
    // Date() drops the time first; otherwise the result would be 23:59:59 on January 1.
    EXPECT_EQ(At(2023, 12, 31, 23, 59, 59).Date().AddDays(1), At(2024, 1, 1));
}

TEST(DateTimeTest, ArithmeticInSeconds) {
    const DateTime start = At(2024, 6, 1, 12);
    EXPECT_EQ(start.AddSeconds(90).ToString(), "2024-06-01 12:01:30");
    EXPECT_EQ(start.AddSeconds(1.5).ToString("ss.fff"), "01.500");
    EXPECT_EQ(start.AddSeconds(0.0000004), start);  // below half a microsecond
    // Thirteen hours before noon crosses midnight and the start of the month.
    EXPECT_EQ(start.AddHours(-13).ToString(), "2024-05-31 23:00:00");
    EXPECT_DOUBLE_EQ(start.AddDays(2).SecondsSince(start), 172800.0);
    // The difference is signed: an earlier time measured from a later one is negative.
    EXPECT_DOUBLE_EQ(start.SecondsSince(start.AddSeconds(2.25)), -2.25);
    EXPECT_LT(start, start.AddSeconds(0.000001));

    // The ends of the range hold instead of wrapping.
    EXPECT_EQ(DateTime::MinValue().AddHours(-2), DateTime::MinValue());
    EXPECT_EQ(DateTime::MaxValue().AddSeconds(1), DateTime::MaxValue());
    // Far more seconds than an integer tick count could hold, so the limit has to apply before any
    // conversion to one.
    EXPECT_EQ(start.AddSeconds(1e300), DateTime::MaxValue());
    // A hundred thousand months are more than 8,333 years, well past year 1.
    EXPECT_EQ(start.AddMonths(-100000), DateTime::MinValue());
    // "Before the first login": the smallest value plus the real time since start.
    EXPECT_EQ(DateTime::MinValue().AddSeconds(3.5).ToString("yyyy-MM-dd HH:mm:ss.f"),
              "0001-01-01 00:00:03.5");
}

TEST(DateTimeTest, TimePointsOfTheWholeNanosecondRangeConvert) {
    using std::chrono::nanoseconds;
    using std::chrono::sys_time;
    // Every nanosecond time point lies inside the range; its ends are where a conversion of the
    // range's own ends to nanoseconds would overflow.
    EXPECT_EQ(DateTime::FromTimePoint(sys_time<nanoseconds>::min())
                  .ToString("yyyy-MM-dd HH:mm:ss.ffffff"),
              "1677-09-21 00:12:43.145224");
    // The largest count ends in .854775807 seconds, of which six digits are kept.
    EXPECT_EQ(DateTime::FromTimePoint(sys_time<nanoseconds>::max())
                  .ToString("yyyy-MM-dd HH:mm:ss.ffffff"),
              "2262-04-11 23:47:16.854775");
    // Below a microsecond the reading is cut toward the past, also before 1970.
    const auto noon =
        std::chrono::sys_days{std::chrono::year{2024} / 3 / 1} + std::chrono::hours{12};
    // 1,999 ns is one whole microsecond and a rest; rounding would have given two.
    EXPECT_EQ(DateTime::FromTimePoint(noon + nanoseconds{1999}),
              At(2024, 3, 1, 12).Add(DateTime::Duration{1}));
    // One nanosecond before 1970 belongs to the microsecond before it. Cutting toward zero would
    // give 1970-01-01 instead.
    EXPECT_EQ(DateTime::FromTimePoint(sys_time<nanoseconds>{nanoseconds{-1}})
                  .ToString("yyyy-MM-dd HH:mm:ss.ffffff"),
              "1969-12-31 23:59:59.999999");
}

TEST(DateTimeTest, FormatsTheGameUses) {
    // The last argument is in microseconds: 42,000 of them are 42 ms, which fff prints as 042.
    const DateTime when = *DateTime::FromParts(2024, 7, 4, 15, 6, 9, 42000);
    EXPECT_EQ(when.ToString("yyyy.MM.dd"), "2024.07.04");
    EXPECT_EQ(when.ToString("yyyy-MM-dd-HH-mm"), "2024-07-04-15-06");
    EXPECT_EQ(when.ToString("yyyy-MM-dd-HH-mm-ss-fff"), "2024-07-04-15-06-09-042");
    // Single letters print without a leading zero, and h counts to twelve, so 15:06 becomes 3:06
    // PM.
    EXPECT_EQ(when.ToString("M/d h:mm tt"), "7/4 3:06 PM");
    // Quotes and the backslash make a letter literal: 'y' and \d print as y and d, while yy and dd
    // are still replaced.
    EXPECT_EQ(when.ToString("'y' yy \\d dd"), "y 24 d 04");
}

}  // namespace
