// The ambassador contest's rules on chosen readings of the server clock: the season walk (across a
// month boundary too), the vote stock, the scores, the ranks, the pass, the level and the
// mini-game's draw.

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "brandzone/ambassador/AmbassadorRules.h"

namespace {

namespace R = AmbassadorRules;
using S = eAmbassadorSeasonState;

// The parse result is dereferenced unchecked, so the text must be a complete date and time such as
// "2026-07-01 12:00:00".
DateTime At(const char* text) { return *DateTime::ParseExact(text); }

// Rows made here share a ceiling of 5 votes and a refill period of 600 seconds; a test that needs
// to tell two seasons apart changes one of them afterwards.
TableManager::AmbassadorSeason Season(int number, const char* start, const char* end) {
    TableManager::AmbassadorSeason row;
    row.season = number;
    row.start_date = start;
    row.end_date = end;
    row.max_cnt = 5;
    row.recharge_time = 600;
    return row;
}

// Season 1 in May; season 2 from 25 June to 5 July, across the month's end.
R::Seasons TwoSeasons() {
    R::Seasons seasons;
    seasons[1] = Season(1, "2026-05-01 10:00:00", "2026-05-20 10:00:00");
    seasons[2] = Season(2, "2026-06-25 10:00:00", "2026-07-05 10:00:00");
    // A ceiling of 8 against season 1's 5 lets the vote tests see which season's row a rule was
    // taken from.
    seasons[2].max_cnt = 8;
    return seasons;
}

TEST(AmbassadorSeasonWalk, TheCurrentSeasonIsTheOneInPlayElseTheNextElseNone) {
    const R::Seasons seasons = TwoSeasons();
    struct Case {
        const char* now;
        int season;
        int voteKey;
    };
    // The two lookups part ways outside a season. In the June gap the current season is already 2
    // while votes still go by season 1. Before the first season the vote key is 0, and after the
    // last one it is -1 while the season is 0.
    const Case cases[] = {
        {"2026-04-01 00:00:00", 1, 0},   // before everything
        {"2026-05-10 00:00:00", 1, 1},   // in season 1
        {"2026-06-01 00:00:00", 2, 1},   // between: the next, votes of the last
        {"2026-07-01 00:00:00", 2, 2},   // past the month's end, still in play
        {"2026-08-01 00:00:00", 0, -1},  // after the last
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        EXPECT_EQ(R::CurrentSeason(seasons, At(c.now)), c.season);
        EXPECT_EQ(R::VoteSeasonKey(seasons, At(c.now)), c.voteKey);
    }
    R::Seasons overlapping = seasons;
    // 10 May falls both in season 1 (1 to 20 May) and in this one (5 to 30 May).
    overlapping[3] = Season(3, "2026-05-05 00:00:00", "2026-05-30 00:00:00");
    EXPECT_EQ(R::CurrentSeason(overlapping, At("2026-05-10 00:00:00")), 1) << "table order wins";
}

TEST(AmbassadorSeasonWalk, StatesBeforeAndAfterTheSeasonAnswerAcrossAMonthBoundary) {
    const R::Seasons seasons = TwoSeasons();
    const auto& second = seasons.at(2);
    // The two functions are two steps: an empty before means the clock alone does not settle the
    // state, and after is what follows once complexity and the last post's day are known. Both are
    // checked in every row, also where the first step has already settled it.
    struct Case {
        const char* now;
        bool complexity;
        int lastFeed;  // season day of the last post
        std::optional<S> before;
        S after;
    };
    // StateAfterAnswer gets season 2 throughout, so dates before 25 June give openBrand even when
    // season 1 is the nearer one. Around the 10:00 start, 09:59 and 10:30 are still ready and
    // 11:30 no longer is. On 5 July the state is openFeed although no post was made, because the
    // last day takes no new one.
    const Case cases[] = {
        {"2026-04-30 23:00:00", false, 0, S::ready, S::openBrand},       // before season 1
        {"2026-06-25 09:59:00", false, 0, S::ready, S::openBrand},       // a minute before the start
        {"2026-06-25 10:30:00", false, 0, S::ready, S::openRegistration},  // the first hour
        {"2026-06-25 11:30:00", false, 0, std::nullopt, S::openRegistration},
        {"2026-06-28 12:00:00", true, 0, std::nullopt, S::openBrand},    // not joined yet
        // Day of the month 2 is below the start's 25: still in play, today's post not made.
        {"2026-07-02 12:00:00", false, 7, std::nullopt, S::openRegistration},
        {"2026-07-02 12:00:00", false, 8, std::nullopt, S::openFeed},    // posted today (day 8)
        {"2026-07-05 08:00:00", false, 0, std::nullopt, S::openFeed},    // the last day
        {"2026-06-10 12:00:00", false, 0, std::nullopt, S::openBrand},   // between seasons
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        const DateTime now = At(c.now);
        EXPECT_EQ(R::StateBeforeAsking(seasons, now), c.before);
        EXPECT_EQ(R::StateAfterAnswer(second, c.complexity, c.lastFeed, now), c.after);
    }
    EXPECT_EQ(R::StateBeforeAsking({}, At("2026-07-02 12:00:00")), S::ready) << "no season row";
}

TEST(AmbassadorSeasonWalk, TodaysPostIsTheOneOfTodaysSeasonDay) {
    const auto second = TwoSeasons().at(2);
    // Season days count calendar dates, not 24-hour spans from the 10:00 start: 25 June is day 1
    // from midnight. Six days of June and one of July make 1 July day 7.
    EXPECT_EQ(R::SeasonDay(second, At("2026-06-24 23:59:59")), 0);
    EXPECT_EQ(R::SeasonDay(second, At("2026-06-25 00:00:00")), 1);
    EXPECT_EQ(R::SeasonDay(second, At("2026-07-01 00:00:00")), 7);
    EXPECT_TRUE(R::IsTodaysPost(second, 7, At("2026-07-01 23:00:00")));
    EXPECT_FALSE(R::IsTodaysPost(second, 7, At("2026-07-02 00:00:00")));
    EXPECT_FALSE(R::IsTodaysPost(second, 2, At("2026-07-01 12:00:00"))) << "the day of the month is no season day";
    // The last day is likewise a matter of date: it begins at midnight on 5 July, though the
    // season itself ends at 10:00.
    EXPECT_FALSE(R::IsLastDay(second, At("2026-07-04 23:59:59")));
    EXPECT_TRUE(R::IsLastDay(second, At("2026-07-05 00:00:00")));
}

class AmbassadorVoteStock : public ::testing::Test {
protected:
    R::Seasons seasons = TwoSeasons();
    R::PassTable pass;
    void SetUp() override {
        TableManager::AmbassadorPass first;
        first.level = 1;
        first.season = 2;
        first.pass_add_cnt = 3;
        first.pass_recharge_buff = 120;
        // The pass table is keyed by season, then level. Season 1 is left without an entry so that
        // a rule taken from it shows the plain values.
        pass[2][1] = first;
    }
    static AmbUserData User(int votes, const char* lastRefill, int remain) {
        AmbUserData user;
        user.inv_brand_id = 8001;
        user.vote_cnt = votes;
        user.last_vote_refill_time = lastRefill;
        user.vote_refill_remain = remain;
        return user;
    }
};

TEST_F(AmbassadorVoteStock, ThePassRaisesTheCeilingAndQuickensTheRefill) {
    const DateTime inPlay = At("2026-07-01 12:00:00");
    EXPECT_EQ(R::VoteRuleOf(seasons, pass, inPlay, false)->max, 8);
    EXPECT_EQ(R::VoteRuleOf(seasons, pass, inPlay, false)->period, 600);
    // The pass adds 3 to the ceiling, 8 + 3 = 11, and takes 120 seconds off the period, 600 - 120
    // = 480.
    EXPECT_EQ(R::VoteRuleOf(seasons, pass, inPlay, true)->max, 11);
    EXPECT_EQ(R::VoteRuleOf(seasons, pass, inPlay, true)->period, 480);
    // Between seasons: season 1's row, which has no pass.
    EXPECT_EQ(R::VoteRuleOf(seasons, pass, At("2026-06-01 00:00:00"), true)->max, 5);
    // After the last season there is no row to take a rule from, so callers must be ready for an
    // empty result.
    EXPECT_EQ(R::VoteRuleOf(seasons, pass, At("2026-08-01 00:00:00"), true), std::nullopt);
}

TEST_F(AmbassadorVoteStock, MissedRefillsAreAddedOneByOneUntilFull) {
    // Ceiling of 8 votes, one refill every 600 seconds.
    const R::VoteRule rule{8, 600};
    // Two below the ceiling, three periods since the last refill.
    AmbUserData user = User(6, "2026-07-01 12:00:00", 600);
    // Three periods have passed but two votes are missing, so the third is not credited. An empty
    // result means the stock is full and no refill is running.
    EXPECT_EQ(R::CatchUpVotes(user, rule, At("2026-07-01 12:30:01")), std::nullopt);
    EXPECT_EQ(user.vote_cnt, 8);
    EXPECT_EQ(user.last_vote_refill_time, "2026-07-01 12:20:00") << "advanced by exactly two periods";
    // Four below, two and a half periods: two refills, the next in five minutes.
    AmbUserData partial = User(4, "2026-07-01 12:00:00", 600);
    // 25 minutes are 1500 seconds: two refills use 1200, and the 300 already spent on the third
    // leave 300 to wait. That started period must not be lost.
    EXPECT_EQ(R::CatchUpVotes(partial, rule, At("2026-07-01 12:25:00")), 300);
    EXPECT_EQ(partial.vote_cnt, 6);
    // A refill period of nothing fills the stock at once rather than looping.
    AmbUserData broken = User(0, "", 0);
    EXPECT_EQ(R::CatchUpVotes(broken, {3, 0}, At("2026-07-01 12:00:00")), std::nullopt);
    EXPECT_EQ(broken.vote_cnt, 3);
}

TEST_F(AmbassadorVoteStock, SpendingFromAFullStockRestartsTheClock) {
    const R::VoteRule rule{8, 480};
    // The last refill time of a full stock is stale. Kept at 08:00, the four hours until noon
    // would count as 30 periods of 480 seconds, and the spent vote would come back at the next
    // catch-up.
    AmbUserData full = User(8, "2026-07-01 08:00:00", 600);
    R::SpendVote(full, rule, At("2026-07-01 12:00:00"));
    EXPECT_EQ(full.vote_cnt, 7);
    EXPECT_EQ(full.last_vote_refill_time, "2026-07-01 12:00:00");
    // The remaining time comes from the rule in force, replacing the 600 the user data held
    // before.
    EXPECT_EQ(full.vote_refill_remain, 480);
    // One refill is five minutes under way here; restarting the clock with every vote would throw
    // that waiting away.
    AmbUserData partial = User(5, "2026-07-01 11:55:00", 600);
    R::SpendVote(partial, rule, At("2026-07-01 12:00:00"));
    EXPECT_EQ(partial.last_vote_refill_time, "2026-07-01 11:55:00") << "a running refill keeps its time";
}

TEST_F(AmbassadorVoteStock, TheFullNotificationWaitsForTheLastRefillUnlessThatIsPastTheEnd) {
    const auto& second = seasons.at(2);
    const R::VoteRule rule{8, 600};
    // Three below the ceiling, the next refill in 100 s: two more periods after it.
    const AmbUserData user = User(5, "2026-07-01 11:51:40", 600);
    EXPECT_FLOAT_EQ(*R::VoteFullAfter(user, rule, second, At("2026-07-01 12:00:00")), 1300.0f);
    EXPECT_EQ(R::VoteFullAfter(User(8, "", 0), rule, second, At("2026-07-01 12:00:00")), std::nullopt);
    // Eight missing votes take 8 * 600 = 4800 seconds, which from 09:00 ends at 10:20, twenty
    // minutes after the season closes.
    const AmbUserData late = User(0, "2026-07-05 09:00:00", 600);
    EXPECT_EQ(R::VoteFullAfter(late, rule, second, At("2026-07-05 09:00:00")), std::nullopt)
        << "full only after the season's end: cancelled";
}

TEST(AmbassadorScores, FeedScoreAndPointTexts) {
    struct Case {
        int votes, appearing, cntLike;
        const char* shown;
    };
    // The score is ten times votes over appearances: 13 of 20 gives 6.5. It is capped at 10.0, as
    // 20 of 10 shows, and 1 of 30, about 0.33, appears as 0.5. No appearances give 0.0 rather than
    // a division by zero. The one row with a cntLike above its votes shows dashes in place of a
    // number.
    const Case cases[] = {
        {3, 10, 5, "--"}, {0, 10, 0, "0.0"}, {20, 10, 0, "10.0"}, {1, 30, 0, "0.5"},
        {7, 10, 0, "7.0"}, {13, 20, 0, "6.5"}, {5, 0, 0, "0.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(R::FeedScore(c.votes, c.appearing, c.cntLike), c.shown);
    }
    // Halves go to the even neighbour: 2.5 becomes 2 but 3.5 becomes 4, and 1234.5 falls while
    // 1235.5 rises. Rounding halves up would give 3 and 1,235.
    EXPECT_EQ(R::Points(2.5), "2");
    EXPECT_EQ(R::Points(3.5), "4");
    EXPECT_EQ(R::Points(1234.5), "1,234");
    EXPECT_EQ(R::Points(1235.5), "1,236");
    // Here a half goes up instead, 7.25 to 7.3, and a whole number drops its decimal.
    EXPECT_EQ(R::ShortScore(7.25), "7.3");
    EXPECT_EQ(R::ShortScore(3.0), "3");
}

TEST(AmbassadorRanks, TheOwnRowTakesItsPlaceInTheListElseTheServersRank) {
    std::vector<R::RankRow> list;
    for (int i = 0; i < 9; ++i) {
        // The points rise with the index, 0 to 80, so the list starts in the reverse of the
        // ranking and the sort has real work to do.
        list.push_back({"u" + std::to_string(i), "N", "KR", static_cast<double>(i * 10)});
    }
    R::SortByPoints(list);
    EXPECT_EQ(list.front().user_id, "u8");
    // OwnRank counts positions, so the list must be sorted first. With 20 points u2 stands behind
    // u8 to u3, which makes it seventh; a user not in the list gets the passed rank back, 0
    // included.
    EXPECT_EQ(R::OwnRank(list, "u2", 40), 7) << "the list's place, not the server's";
    EXPECT_EQ(R::OwnRank(list, "me", 0), 0);
    EXPECT_EQ(R::OwnRank(list, "me", 12), 12);
}

TEST(AmbassadorPass, CellsSumTheRowsBeforeThem) {
    const std::vector<R::PassLevelRow> rows = {{1, 100}, {2, 200}, {3, 300}};
    const auto start = R::PassCells({{1, 100}}, 0, 30);
    EXPECT_FLOAT_EQ(start[0].sliderVal, 0.3f);
    EXPECT_EQ(start[0].totalExp, 30);
    EXPECT_EQ(start[0].reqExp, 100);
    EXPECT_FALSE(start[0].isClear);
    // Two rows are done and 50 points are earned in the third. Its total is 100 + 200 + 50 = 350
    // of 600, while its bar measures that row alone, 50 of 300.
    const auto cells = R::PassCells(rows, 2, 50);
    EXPECT_EQ(cells[2].totalExp, 350);
    EXPECT_EQ(cells[2].reqExp, 600);
    EXPECT_FLOAT_EQ(cells[2].sliderVal, 50.0f / 300.0f);
    EXPECT_TRUE(cells[1].isClear);
    EXPECT_FLOAT_EQ(cells[0].sliderVal, 1.0f);
    // The bar divides by what the row needs, so a need of 0 has to be caught before the division.
    EXPECT_FLOAT_EQ(R::PassCells({{1, 0}}, 0, 0)[0].sliderVal, 0.0f) << "a row needing nothing";
}

TEST(AmbassadorLevel, LevelsFromTheExperienceOfDoneAchievements) {
    const std::vector<TableManager::AmbassadorLevel> rows = {{1, 0}, {2, 100}, {3, 300}};
    // Rows hold the total experience at which a level begins, and reaching it exactly is enough:
    // 100 gives level 2 with nothing yet shown towards 300.
    const auto exact = R::AmbassadorLevel(rows, 100);
    EXPECT_EQ(exact.level, 2);
    EXPECT_EQ(exact.shownExp, 0);
    EXPECT_EQ(exact.next, 300);
    const auto middle = R::AmbassadorLevel(rows, 200);
    // The bar runs between two thresholds: (200 - 100) / (300 - 100) = 0.5.
    EXPECT_FLOAT_EQ(middle.bar, 0.5f);
    const auto top = R::AmbassadorLevel(rows, 450);
    EXPECT_EQ(top.level, 3);
    EXPECT_FLOAT_EQ(top.bar, 1.0f);
    EXPECT_EQ(top.shownExp, 0);
    // At the top there is no further threshold, so next may not lie above the experience held, or
    // the player would seem to have some left to earn.
    EXPECT_LE(top.next - 450, 0);
}

TEST(AmbassadorMinigame, TheDrawHoldsTheFirstAndNeverRunsPastTheLooks) {
    // The draw is random, so its properties are checked rather than its values: ten distinct
    // indices are asked for, and ranges of 1, 3 and 25 must give 1, 3 and 10 of them.
    for (int range : {1, 3, 25}) {
        SCOPED_TRACE(range);
        const std::vector<int> picked = R::RandomRangeIndex(10, range, 0);
        ASSERT_EQ(picked.size(), static_cast<size_t>(std::min(10, range)));
        EXPECT_EQ(picked.front(), 0);
        EXPECT_EQ(std::set<int>(picked.begin(), picked.end()).size(), picked.size());
        EXPECT_TRUE(std::all_of(picked.begin(), picked.end(), [&](int at) { return at >= 0 && at < range; }));
    }
    // With -1 no index is held in front, so the order is free and the set alone is compared.
    const std::vector<int> order = R::RandomRangeIndex(10, 4, -1);
    EXPECT_EQ(std::set<int>(order.begin(), order.end()), (std::set<int>{0, 1, 2, 3}));
    // Index 0 is asked to lead here, but a range of 0 has no such index, so it must not be put in.
    EXPECT_TRUE(R::RandomRangeIndex(10, 0, 0).empty()) << "an empty hall of fame draws nothing";
}

}  // namespace
