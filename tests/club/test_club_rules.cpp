// The club's rules as tables: rejoining after leaving, the member order and sub-masters, the exp
// and mood bars, the mascot's gifts and emotion, the week's end, the weekly reward, the activity
// level, the item-ticket range, scores and the board's record lines.

#include <gtest/gtest.h>

#include "club/ClubRules.h"
#include "core/UtilsScreen.h"
#include "net/net_fixture.h"
#include "club/UIClubBoard.h"
#include "craft/ClubMakerListSlot.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"

namespace {

// Checks the club's rules as plain functions over hand-made rows, times and member lists, so most
// tests need neither a scene nor a server; those under ClubTexts run in the net fixture because
// they read texts. At, Member and Ids build the inputs and reduce the results to something that
// compares and prints well. At dereferences what ParseExact returns, so its text must be a time
// that parses. Many cases sit right on a limit, because whether an equal value counts is what the
// rules turn on.
DateTime At(const char* text) {
    return *DateTime::ParseExact(text);
}

// The type is 1 for the master, 2 for a sub-master and 3 for a plain member. The login stays text,
// so a test can pass one that cannot be read as a time.
ServerClubMemeberData Member(const char* id, int type, int points, const char* login) {
    ServerClubMemeberData member;
    member.user_id = id;
    member.member_type = type;
    member.contribution_point = points;
    member.last_login_time = login;
    return member;
}

std::vector<std::string> Ids(const std::vector<ServerClubMemeberData>& members) {
    std::vector<std::string> ids;
    for (const auto& member : members) {
        ids.push_back(member.user_id);
    }
    return ids;
}

TEST(ClubRejoin, TheNoticeShowsTheWholeHoursLeftPlusOneAndAnEqualEndStillBlocks) {
    const DateTime now = At("2026-05-01 10:00:00");
    struct Case {
        const char* end;
        std::optional<int> hours;
    };
    // The hours are cut to whole ones and then one is added: 25 hours give 26, and 30 minutes give
    // 0 + 1 = 1. An empty result means that joining is free again, here one second after the end.
    const Case cases[] = {
        {"2026-05-02 11:00:00", 26},  // 25 hours left
        {"2026-05-01 10:30:00", 1},   // minutes left
        {"2026-05-01 10:00:00", 1},   // an end equal to now still blocks
        {"2026-05-01 09:59:59", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClubRules::RejoinWaitHours(At(c.end), now), c.hours) << c.end;
    }
    // No leaving record at all is treated like a record whose end cannot be read.
    EXPECT_EQ(ClubRules::RejoinWaitHours(std::optional<ServerUserClubLeaver>{}, now), std::nullopt);
    EXPECT_EQ(ClubRules::RejoinWaitHours(ServerUserClubLeaver{""}, now), std::nullopt)
        << "an unreadable end is no penalty";
}

TEST(ClubRejoin, TheClientsLeavingRecordIsWrittenCultureFreeAndReadsBack) {
    // A day of 86400 seconds added late on the year's last evening carries the date over into a
    // new month and year, and 23:30 shows that the hours are written on a 24-hour clock.
    const ServerUserClubLeaver leaver = ClubRules::MakeLeaver(At("2026-12-31 23:30:00"), 86400);
    EXPECT_EQ(leaver.leaver_penalty_exp, "2027-01-01 23:30:00");
    EXPECT_EQ(leaver.GetPenaltyEndTime(), At("2027-01-01 23:30:00"));
    EXPECT_EQ(ClubRules::PenaltyHours(86400), 24);
    // 5400 seconds are an hour and a half; the half is cut off, with no hour added as in the
    // notice.
    EXPECT_EQ(ClubRules::PenaltyHours(5400), 1);
}

TEST(ClubMembers, EverySortKeepsRanksFirstAndIsATotalOrder) {
    // Master A (100), sub-master B (5), members C (50) and D (70); C logged in last.
    const std::vector<ServerClubMemeberData> club = {
        Member("C", 3, 50, "2026-05-03 10:00:00"), Member("B", 2, 5, "2026-05-01 10:00:00"),
        Member("D", 3, 70, "2026-05-02 10:00:00"), Member("A", 1, 100, "2026-04-01 10:00:00")};
    struct Case {
        bool points, down;
        std::vector<std::string> order;
    };
    // With down false the larger value comes first: D (70) before C (50) by points, C before D by
    // latest login. With down true both turn round, but only within a rank: A and B keep the first
    // two places although B has just 5 points.
    const Case cases[] = {
        {true, false, {"A", "B", "D", "C"}},
        {true, true, {"A", "B", "C", "D"}},
        {false, false, {"A", "B", "C", "D"}},
        {false, true, {"A", "B", "D", "C"}},
    };
    for (const Case& c : cases) {
        std::vector<ServerClubMemeberData> members = club;
        ClubRules::SortMembers(members, c.points, c.down);
        EXPECT_EQ(Ids(members), c.order) << c.points << c.down;
    }
    // Equal keys, unreadable logins: the id decides, whatever the input order.
    std::vector<ServerClubMemeberData> ties = {Member("z", 3, 1, "?"), Member("a", 3, 1, ""),
                                               Member("m", 3, 1, "never")};
    // The three logins cannot be read and so count as equal, as do type and points. The id then
    // settles z, a, m into a, m, z; without that last key the order would depend on the input.
    ClubRules::SortMembers(ties, false, false);
    EXPECT_EQ(Ids(ties), (std::vector<std::string>{"a", "m", "z"}));
    std::vector<ServerClubMemeberData> none;
    ClubRules::SortMembers(none, true, false);
    EXPECT_TRUE(none.empty());
}

TEST(ClubMembers, AtMostTwoSubMasters) {
    std::vector<ServerClubMemeberData> members = {Member("A", 1, 0, ""), Member("B", 2, 0, "")};
    // One sub-master leaves a place free; adding C makes two and closes it. The master does not
    // count towards the two.
    EXPECT_TRUE(ClubRules::CanAppointSubMaster(members));
    members.push_back(Member("C", 2, 0, ""));
    EXPECT_FALSE(ClubRules::CanAppointSubMaster(members));
    EXPECT_TRUE(ClubRules::IsManager(1));
    EXPECT_TRUE(ClubRules::IsManager(2));
    EXPECT_FALSE(ClubRules::IsManager(3));
    EXPECT_FALSE(ClubRules::IsManager(4));
}

TEST(ClubMembers, TheBackdropFitsByWidthOnTheReferenceAndByHeightOnATallerScreen) {
    struct Case {
        engine::Vec2 corner;
        engine::Vec2 fitted;
    };
    // The corner is measured from the middle of the screen, so the screen's height is twice its y.
    // A taller screen scales 2048 by height over 1280: 1560 * 2048 / 1280 = 2496, and the width
    // follows at 720 / 1280 of that. Halves go to the even number, so 2096.5 becomes 2096 and
    // 2097.5 becomes 2098.
    const Case cases[] = {
        {{360.0f, -640.0f}, {2048.0f, 1280.0f * 2048.0f / 720.0f}},  // the reference: by width
        {{360.0f, -780.0f}, {2496.0f * 720.0f / 1280.0f, 2496.0f}},  // taller: by height
        {{360.0f, -655.15625f}, {2096.0f * 720.0f / 1280.0f, 2096.0f}},  // 2096.5, down to even
        {{360.0f, -655.46875f}, {2098.0f * 720.0f / 1280.0f, 2098.0f}},  // 2097.5, up to even
    };
    for (const Case& c : cases) {
        // The cases share the same two checks, so the corner's y in the trace tells which one
        // failed.
        SCOPED_TRACE(c.corner.y);
        const engine::Vec2 fitted = Utils::FitBackgroundToScreen(c.corner, {720.0f, 1280.0f});
        EXPECT_FLOAT_EQ(fitted.x, c.fitted.x);
        EXPECT_FLOAT_EQ(fitted.y, c.fitted.y);
    }
}

TEST(ClubBars, TheExpBarGuardsMissingRowsAndZeroRequirements) {
    tsl::ordered_map<int, TableManager::ClubLevelData> levels;
    levels[1] = {1, 1, 0, 0};
    levels[2] = {2, 2, 100, 100};
    levels[3] = {3, 3, 0, 300};  // a requirement of 0
    ServerClubData club;
    club.level = 1;
    club.current_exp = 40;
    club.accumulated_exp = 40;
    // The requirement comes from the next level's row: at level 1 that is row 2 with 100, and 40
    // of 100 fill 0.4.
    const ClubRules::ExpBar early = ClubRules::ClubExpBar(club, levels);
    EXPECT_FLOAT_EQ(early.fill, 0.4f);
    EXPECT_EQ(early.required, 100);
    club.level = 2;
    club.accumulated_exp = 150;
    // From level 2 the next row asks for 0, so the bar stays empty where a plain division would
    // give no usable fill.
    EXPECT_FLOAT_EQ(ClubRules::ClubExpBar(club, levels).fill, 0.0f) << "no division by 0";
    club.level = 0;
    EXPECT_EQ(ClubRules::ClubExpBar(club, {}).required, 0) << "no level table";
    club.accumulated_exp = 300;
    // The level is still 0 here. It is the accumulated 300, the total in the last row, that makes
    // this the top, with the bar full and both numbers equal.
    const ClubRules::ExpBar top = ClubRules::ClubExpBar(club, levels);
    EXPECT_FLOAT_EQ(top.fill, 1.0f);
    EXPECT_EQ(top.current, top.required);
}

TEST(ClubBars, TheMoodBarAtTheTopAndWithAZeroTarget) {
    tsl::ordered_map<int, TableManager::ClubMoodLevel> moods;
    moods[0] = {1, 0, 0};
    moods[1] = {2, 1, 0};  // a target of 0
    moods[2] = {3, 2, 10};
    ServerClubData club;
    club.mood_level = 0;
    club.mood_point_cnt = 3;
    // Three points against a target of 0 leave the bar empty instead of dividing by it.
    EXPECT_FLOAT_EQ(ClubRules::ClubMoodBar(club, moods).fill, 0.0f);
    club.mood_level = 2;
    // At the last mood level the bar is shown full: current takes the row's target of 10, although
    // the club has 3 points.
    const ClubRules::MoodBar top = ClubRules::ClubMoodBar(club, moods);
    EXPECT_TRUE(top.top);
    EXPECT_EQ(top.current, 10);
    EXPECT_EQ(top.target, 10);
    club.mood_level = 9;
    // No row has mood level 9; found tells the caller so, and the other fields then carry no mood.
    EXPECT_FALSE(ClubRules::ClubMoodBar(club, moods).found);
}

TEST(ClubMascot, GiftsCostMoreEachTimeAndTheEmotionFollowsTheMood) {
    TableManager::ClubData rules;
    rules.paid_care_cost = 10;
    rules.paid_care_cost_mul = 5;
    rules.paid_care_max = 3;
    // The second argument is the number of gifts already given, and the price is 10 + 5 times that
    // number. With a maximum of 3 the third gift, after two given, is still open and a fourth is
    // not.
    EXPECT_EQ(ClubRules::GiftCost(rules, 0), 10);
    EXPECT_EQ(ClubRules::GiftCost(rules, 1), 15);
    EXPECT_EQ(ClubRules::GiftCost(rules, 2), 20);
    EXPECT_TRUE(ClubRules::GiftAvailable(rules, 2));
    EXPECT_FALSE(ClubRules::GiftAvailable(rules, 3));
    rules.club_mascot_grade_1 = 5;
    rules.club_mascot_grade_2 = 10;
    // Each limit already belongs to the higher grade: 5 opens grade 2 and 10 opens grade 3.
    EXPECT_EQ(rules.GetMascotGrade(4), 1);
    EXPECT_EQ(rules.GetMascotGrade(5), 2);
    EXPECT_EQ(rules.GetMascotGrade(10), 3);
    // A false first argument gives emotion 0. Otherwise 3, 4 and 5 map to 1, 2 and 3, and 6 has no
    // emotion at all, which callers must be ready for.
    EXPECT_EQ(ClubRules::Emotion(false, 5), 0);
    EXPECT_EQ(ClubRules::Emotion(true, 3), 1);
    EXPECT_EQ(ClubRules::Emotion(true, 4), 2);
    EXPECT_EQ(ClubRules::Emotion(true, 5), 3);
    EXPECT_EQ(ClubRules::Emotion(true, 6), std::nullopt);
}

TEST(ClubWeek, TheWeekEndsAtTheNextMondayMidnight) {
    EXPECT_EQ(ClubRules::WeekEnd(At("2026-04-29 15:00:00")), At("2026-05-04 00:00:00"));  // Wednesday
    // One minute into a Monday is already the new week, so its end lies almost seven days ahead;
    // late on Sunday just an hour is left.
    EXPECT_EQ(ClubRules::WeekEnd(At("2026-05-04 00:01:00")), At("2026-05-11 00:00:00"));  // Monday
    EXPECT_EQ(ClubRules::WeekEnd(At("2026-05-03 23:00:00")), At("2026-05-04 00:00:00"));  // Sunday
}

TEST(ClubWeek, TheRewardNeedsLastWeeksPointsAndMembersAndIsTakenOnce) {
    // Five members and 100 points are asked for. The club below has exactly both, so reaching the
    // limits is enough, and one member fewer loses the reward.
    TableManager::ClubRankDetail detail{1, 5, 100};
    ServerClubData club;
    club.prev_weekly_activity_point = 100;
    club.prev_week_member_cnt = 5;
    EXPECT_TRUE(ClubRules::WeeklyRewardClaimable("N", club, detail));
    EXPECT_FALSE(ClubRules::WeeklyRewardClaimable("Y", club, detail));
    club.prev_week_member_cnt = 4;
    EXPECT_FALSE(ClubRules::WeeklyRewardClaimable("N", club, detail));
    EXPECT_EQ(ClubRules::RankTextKey(2), "club_ranking_current_2");
    // Lower ranks share a text by band: 7 uses the key that ends in 4, 15 the one that ends in 11,
    // and 0 falls to that key as well.
    EXPECT_EQ(ClubRules::RankTextKey(7), "club_ranking_current_4");
    EXPECT_EQ(ClubRules::RankTextKey(15), "club_ranking_current_11");
    EXPECT_EQ(ClubRules::RankTextKey(0), "club_ranking_current_11");
    EXPECT_EQ(ClubRules::ActivityScoreToString(1'000'000'000ULL), "1,000,000,000");
    // Above a billion the score is shortened and cut, not rounded: 2.5 billion reads 2B, while
    // exactly one billion is still written out.
    EXPECT_EQ(ClubRules::ActivityScoreToString(2'500'000'000ULL), "2B");
}

TEST(ClubActivity, TheLevelWalkAndTheProgressBeyondTheTop) {
    tsl::ordered_map<int, TableManager::ClubActivity> rows;
    rows[1] = {1, 1, 0, 0};
    rows[2] = {2, 2, 100, 100};
    rows[3] = {3, 3, 200, 300};
    // The level is the highest row whose total has been reached, equality included: 50 stays at 1,
    // 100 is 2.
    EXPECT_EQ(ClubRules::ActivityLevel(50, rows), 1);
    EXPECT_EQ(ClubRules::ActivityLevel(100, rows), 2);
    tsl::ordered_map<int, TableManager::ClubActivity> high;
    high[1] = {1, 1, 0, 10};
    // The lowest row starts at 10, so 5 points reach no row and give level 0.
    EXPECT_EQ(ClubRules::ActivityLevel(5, high), 0);
    // Past the last total of 300 the progress is still counted from the total of the level before:
    // 330 - 100 = 230 out of 200. The number may exceed the need, while the fill stops at 1.
    const ClubRules::ActivityProgress over = ClubRules::ClubActivityProgress(330, rows);
    EXPECT_TRUE(over.over);
    EXPECT_EQ(over.progress, 230);
    EXPECT_EQ(over.need, 200);
    EXPECT_FLOAT_EQ(over.fill, 1.0f);
    EXPECT_EQ(ClubRules::ClubActivityProgress(5, high).need, 0) << "level 0 has no row above";
}

TEST(ClubTickets, AnItemTicketShowsItsLastItemWithTheCountRange) {
    using Row = TableManager::ItemTicketData;
    const ClubRules::TicketRange range = ClubRules::ItemTicketRange({Row{1, 9, 50, 1, 3}, Row{2, 9, 50, 1, 1},
                                                                     Row{3, 9, 51, 1, 5}});
    // The item is that of the last row, and the range spans the counts of all rows: 3, 1 and 5
    // give 1 to 5.
    EXPECT_EQ(range.itemId, 51);
    EXPECT_EQ(range.low, 1);
    EXPECT_EQ(range.high, 5);
    const ClubRules::TicketRange empty = ClubRules::ItemTicketRange({Row{1, 9, 50, 1, 3}, Row{2, 9, 0, 1, 0},
                                                                     Row{3, 9, 50, 1, 5}});
    EXPECT_EQ(empty.low, 0) << "a row without an item starts the range at 0";
    EXPECT_EQ(empty.high, 5);
}

// Texts are read in a scene: these run in the lobby scene of the net tests.
using ClubTexts = nettest::NetTest;

TEST_F(ClubTexts, RecordLinesFillTheirKindsTextAndTheReportMailEscapesSpaces) {
    SetTexts({{"club_board_records_003", "{0} left"}, {"club_board_records_009", "Rank {0}"}});
    ServerBoardData line;
    // The kind is padded to three digits to find its text, so "3" reads club_board_records_003,
    // and type_value fills the {0}.
    line.msg = "3";
    line.type_value = "5";
    EXPECT_EQ(ClubRules::BoardRecordText(line, 0), "5 left");
    line.msg = "9";
    EXPECT_EQ(ClubRules::BoardRecordText(line, 0), "Rank 5");
    // A two-digit kind with no text set above gives an empty line, not the bare key.
    line.msg = "12";
    EXPECT_EQ(ClubRules::BoardRecordText(line, 0), "");
    // A space becomes %20, because a mail link does not read + as a space. A real plus is escaped
    // too and so stays a plus.
    EXPECT_EQ(ClubBoardSlot::EscapeURL("a b+c\n"), "a%20b%2Bc%0A");
}

TEST_F(ClubTexts, ADesignLocksByAnUnclearedStageOrALowClubLevel) {
    DataManager& data = DataManager::Instance();
    TableManager& tables = TableManager::Instance();
    SetTexts({{"club_design_limit_stage", "Clear {0}"}, {"club_design_limit_lv", "Level {0}"}});
    tables.clubStageDataDic[501] = {};
    tables.clubStageDataDic[501].chapter_id = 5;
    tables.clubStageDataDic[501].stage_num = 3;
    // The text shows the chapter's second value, 2, and not its id 5, hence "Clear 2-3".
    tables.clubChapterDataDic[5] = {5, 2, 10};
    // Stage 501 must start without a record, which counts as not cleared.
    data.serverClubCraftStageDataDic.clear();
    // The third value picks the kind of limit, 1 for a stage and 2 for the club's level; the
    // fourth is the stage id or the level asked for.
    const TableManager::ClubCraftDevData byStage{1, 10, 1, 501};
    EXPECT_EQ(ClubMakerListSlot::LimitText(byStage), "Clear 2-3") << "a stage without a record";
    data.serverClubCraftStageDataDic[501].cleared_yn = "Y";
    EXPECT_EQ(ClubMakerListSlot::LimitText(byStage), "");
    const TableManager::ClubCraftDevData byLevel{2, 11, 2, 10};
    data.serverClubData.detail.level = 9;
    EXPECT_EQ(ClubMakerListSlot::LimitText(byLevel), "Level 10");
    // Reaching the level exactly unlocks the design; an empty text means that nothing limits it.
    data.serverClubData.detail.level = 10;
    EXPECT_EQ(ClubMakerListSlot::LimitText(byLevel), "");
    // Kind 0 has no limit at all.
    EXPECT_EQ(ClubMakerListSlot::LimitText({3, 12, 0, 0}), "");
}

}  // namespace
