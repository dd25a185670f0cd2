// The ambassador season walked through its states on the stand-in's settable clock, over
// loopback: the sample's second season runs from 25 June to 5 July, across a month's end.

#include <gtest/gtest.h>

#include "brandzone/AmbassadorSeason.h"
#include "brandzone/brandzone_fixture.h"
#include "net/NetworkManager.h"

namespace {

using brandzonetest::kMina;

// Drives the season check from outside: a test sets the date, runs the check, then compares the
// reported state with the requests it caused.
class AmbassadorSeasonTest : public brandzonetest::BrandZoneTest {
protected:
    void SetUp() override {
        BrandZoneTest::SetUp();
        brandzonetest::ReadRowsBy(brandzonetest::kStatic, "amb_season.json",
                                  TableManager::Instance().ambassadorSeasonDic,
                                  [](const TableManager::AmbassadorSeason& row) { return row.season; });
    }

    void At(const std::string& now) {
        game.SetNow(now);
        SetServerTime(now);
    }

    struct Walked {
        std::optional<eAmbassadorSeasonState> state;
        std::vector<std::string> sent;
    };
    // The callback writes into a local, so the requests have to settle before the return. The
    // state stays empty if the callback does not run, and the list holds just the requests
    // received after entry.
    Walked Check() {
        const size_t from = ReceivedCount();
        Walked walked;
        AmbassadorSeason::CheckSeasonState([&walked](eAmbassadorSeasonState state) { walked.state = state; });
        EXPECT_TRUE(Settle());
        walked.sent = Sent(from);
        return walked;
    }

    // Today's post for brand 17 through the client's request, a plain look.
    void Post() {
        DiaryPageDetailData page;
        page.type = 1;
        page.brand_id = 17;
        page.wearDicList = {{}, {{eWearType::hair, 501}}};
        DataManager::Instance().currentDiaryPageDetailData = page;
        bool posted = false;
        NetworkManager::Instance().RequestPostAmbassadorFeed([&posted](const ParameterArray&) { posted = true; });
        ASSERT_TRUE(Settle());
        ASSERT_TRUE(posted);
    }
};

TEST_F(AmbassadorSeasonTest, ASeasonWalksThroughItsStatesAcrossTheMonthsEnd) {
    using S = eAmbassadorSeasonState;
    const std::vector<std::string> none;
    const std::vector<std::string> season{"GET /v1/amb"};
    const std::vector<std::string> feed{"GET /v1/amb", "GET /v1/amb/feed"};

    At("2026-06-25 10:30:00");
    Walked walked = Check();
    EXPECT_EQ(walked.state, S::ready) << "the first hour of the start day";
    EXPECT_EQ(walked.sent, none);

    At("2026-06-28 12:00:00");
    walked = Check();
    EXPECT_EQ(walked.state, S::openBrand) << "not joined: the brand list";
    EXPECT_EQ(walked.sent, season);

    // The clock stands still here, so the post alone turns openBrand into openFeed and adds the
    // feed request.
    Post();
    walked = Check();
    EXPECT_EQ(walked.state, S::openFeed) << "today's post made";
    EXPECT_EQ(walked.sent, feed);
    EXPECT_EQ(DataManager::Instance().ambassadorGetData->user_amb_data.inv_brand_id, 17);

    // The 2nd is below the start's 25th, yet the season is in play and today's post is to come.
    At("2026-07-02 09:00:00");
    walked = Check();
    EXPECT_EQ(walked.state, S::openRegistration);
    EXPECT_EQ(walked.sent, season);
    EXPECT_EQ(DataManager::Instance().currentDiaryPageDetailData.brand_id, 17);

    At("2026-07-05 08:00:00");
    walked = Check();
    EXPECT_EQ(walked.state, S::openFeed) << "the last day shows the feed";
    EXPECT_EQ(walked.sent, feed);

    At("2026-07-06 12:00:00");
    walked = Check();
    EXPECT_EQ(walked.state, S::openBrand) << "between seasons";
    // The second season ended on the 5th, so a day later the id is already 3.
    EXPECT_EQ(AmbassadorSeason::GetSeasonId(), 3);
}

TEST_F(AmbassadorSeasonTest, AFailedSeasonRequestNeverReports) {
    At("2026-06-28 12:00:00");
    game.FailNext("GET", "/v1/amb", 500);
    // An empty state shows that the callback did not run, which a default enum value could not.
    Walked walked = Check();
    EXPECT_EQ(walked.state, std::nullopt);
}

}  // namespace
