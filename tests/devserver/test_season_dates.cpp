// The sample seasons as the stand-in serves them: a running season ends within its kind's period
// of the clock, whatever the date, and a season the content ends within reach keeps its end; a new
// player's welcome mails wait a month, not a lifetime.

#include <gtest/gtest.h>

#include <string>

#include "devserver/season_dates.h"
#include "seeded_api.h"

namespace {

namespace json = boost::json;
using devserver::RunningSeasonEnd;
using devserver::SeasonKindOf;

TEST(SeasonDates, ARunningSeasonEndsWhereItsPeriodNextEnds) {
    struct Case {
        const char* file;
        const char* start;
        const char* end;
        const char* now;
        const char* ends;
    };
    const Case cases[] = {
        // The lucky day's buffs end with today, to the second the content's end gives.
        {"lucky_day_detail.json", "2024-01-01 00:00:00", "2099-12-31 23:59:59",
         "2027-01-01 06:00:00", "2027-01-01 23:59:59"},
        {"lucky_day_detail.json", "2024-01-01 00:00:00", "2099-12-31 23:59:59",
         "2027-01-01 23:59:59", "2027-01-02 23:59:59"},
        // A week from a Monday ends as the next Monday begins; at that very second the next one.
        {"fashion_week_season.json", "2024-01-01 00:00:00", "2099-12-31 00:00:00",
         "2024-01-03 12:00:00", "2024-01-08 00:00:00"},
        {"fashion_week_season.json", "2024-01-01 00:00:00", "2099-12-31 00:00:00",
         "2024-01-08 00:00:00", "2024-01-15 00:00:00"},
        // Periods count from the season's own start, not from the calendar.
        {"amb_season.json", "2026-07-10 00:00:00", "2099-12-31 23:59:59", "2026-07-12 12:00:00",
         "2026-07-19 23:59:59"},
        {"amb_season.json", "2026-07-10 00:00:00", "2099-12-31 23:59:59", "2026-07-20 00:00:00",
         "2026-07-29 23:59:59"},
        // A season not started yet runs its first period.
        {"event_quiz_season.json", "2027-02-01 00:00:00", "2099-12-31 23:59:59",
         "2027-01-01 00:00:00", "2027-02-14 23:59:59"},
        // Ends within reach are the content's own: a season that ended, one ending in its period.
        {"amb_season.json", "2026-06-25 10:00:00", "2026-07-05 10:00:00", "2027-01-01 00:00:00",
         "2026-07-05 10:00:00"},
        {"event_marble_season.json", "2024-01-01 00:00:00", "2027-01-10 00:00:00",
         "2027-01-01 00:00:00", "2027-01-10 00:00:00"},
        // A time that does not read leaves the row as it stands.
        {"event_marble_season.json", "", "2099-12-31 23:59:59", "2027-01-01 00:00:00",
         "2099-12-31 23:59:59"},
    };
    for (const Case& c : cases) {
        const auto kind = SeasonKindOf(c.file);
        ASSERT_TRUE(kind.has_value()) << c.file;
        EXPECT_EQ(RunningSeasonEnd(*kind, c.start, c.end, c.now), c.ends)
            << c.file << " from " << c.start << " at " << c.now;
    }
}

TEST(SeasonDates, OnlySeasonFilesAreRewritten) {
    const std::string wears = R"([{"id":1,"start_date":"2024-01-01 00:00:00","end_date":"2099-12-31 23:59:59"}])";
    EXPECT_EQ(devserver::RedateSeasonFile("wear_table.json", wears, "2027-01-01 06:00:00"), wears);
    EXPECT_EQ(devserver::RedateSeasonFile("lucky_day_detail.json", "not json", "2027-01-01 06:00:00"),
              "not json");
    const std::string lucky = devserver::RedateSeasonFile(
        "lucky_day_detail.json",
        R"([{"id":1,"start_date":"2024-01-01 00:00:00","end_date":"2099-12-31 23:59:59","buff_type":3}])",
        "2027-01-01 06:00:00");
    EXPECT_EQ(lucky,
              R"([{"id":1,"start_date":"2024-01-01 00:00:00","end_date":"2027-01-01 23:59:59","buff_type":3}])");
}

class WelcomeMail : public devtest::SeededApi {};

TEST_F(WelcomeMail, ANewPlayersMailsWaitAMonthFromTheirDay) {
    api.SetNow("2027-03-10 06:00:00");
    const json::object login =
        Answer("POST", "/v1/session",
               R"({"user_id":"0000000000000","device_id":"d","os_type":"A",)"
               R"("push_allowance":"N","night_push_allowance":"N","reg_id":""})");
    ASSERT_EQ(login.at("code"), 0);
    const std::string session(login.at("msg").at("session").as_string());
    const json::object box = Answer("GET", "/v1/mailbox?session=" + session);
    ASSERT_EQ(box.at("code"), 0);
    const json::array& mails = box.at("msg").at("mail_data").as_array();
    ASSERT_FALSE(mails.empty());
    for (const json::value& mail : mails) {
        EXPECT_EQ(mail.at("issued_at"), "2027-03-10 06:00:00");
        EXPECT_EQ(mail.at("expires_at"), "2027-04-09 06:00:00") << json::serialize(mail);
    }
}

}  // namespace
