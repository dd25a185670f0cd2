// The raid's, the stamp tour's and the club journey's rules as tables: the previewed try, the
// moods, the bonus texts, the playback's checks and sums, the tiers and the weekly level, the
// tour's slots, steps and ranking, and the chapter and stage cells.

#include <gtest/gtest.h>

#include "club/ClubRaidRules.h"
#include "club/ClubTourRules.h"
#include "core/TolerantConverters.h"
#include "net/net_fixture.h"

#include <boost/json/parse.hpp>
#include "tables/TableManager.h"

namespace {

// The rows fit one sum: 2 + recharges - tries, cut to the day's last, with 0 then read as 2. One
// recharge and no tries left gives 3, cut to 2. The cut comes before the reading of 0: with one
// try and an empty day the sum is 1, is cut to 0 and so becomes 2.
TEST(ClubRaidTry, ThePreviewIsTheNextTryAndNeverBeyondTheDaysLast) {
    struct Case {
        int tries;
        int recharges;
        int maxSequence;
        int preview;
    } cases[] = {
        {1, 0, 2, 1},  // the free try about to be played
        {0, 0, 2, 2},  // spent: the paid one
        {0, 0, 1, 1},  // ... but the day has only one
        {0, 1, 2, 2},  // bought and spent: never beyond the last
        {2, 0, 2, 2},  // seq 0 becomes 2
        {1, 0, 0, 2},  // an empty day previews 2
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClubRaidRules::PreviewSequence(c.tries, c.recharges, c.maxSequence), c.preview)
            << c.tries << " tries, " << c.recharges << " recharges";
    }
}

TEST(ClubRaidMoods, MultipliersIconsAndTheirText) {
    const std::pair<int, const char*> moods[] = {{1, "0.8"}, {2, "1.2"}, {3, "1.5"}, {4, "2"}};
    for (const auto& [mood, text] : moods) {
        // This must be an assertion and not an expectation, because the next line dereferences the
        // result, which is empty for an unknown mood.
        ASSERT_TRUE(ClubRaidRules::FeelingMagnification(mood));
        EXPECT_EQ(ClubRaidRules::DecimalText(*ClubRaidRules::FeelingMagnification(mood)), text);
        // The icons count down while the moods count up: mood 1 has icon 3 and mood 4 has icon 0.
        EXPECT_EQ(ClubRaidRules::FeelingIcon(mood), 4 - mood);
    }
    EXPECT_FALSE(ClubRaidRules::FeelingMagnification(0));
    EXPECT_FALSE(ClubRaidRules::FeelingIcon(5));
}

// Playback works on three parallel lists: results, bonuses and the referees' attributes. Each
// refusal below shortens or empties just one of them, so a failure points to a single check. The
// bonus lists may themselves be empty, as the first, accepted call shows; only their number counts
// there.
TEST(ClubRaidPlayback, AShortAnswerIsUnreadableAndTheSumsFollowTheAnswer) {
    using Attributes = std::vector<TableManager::ClubBossAttribute>;
    const Attributes three{{1, 1, 3}, {2, 1, 5}, {3, 1, 7}};
    const Attributes two{{1, 1, 3}, {2, 1, 5}};
    std::vector<ServerClubBossContestData> results(3);
    std::vector<std::vector<int>> bonuses(3);
    EXPECT_TRUE(ClubRaidRules::PlaybackReadable(results, bonuses, {&three, &three, &three}));
    EXPECT_FALSE(ClubRaidRules::PlaybackReadable({results[0], results[1]}, bonuses, {&three, &three, &three}));
    EXPECT_FALSE(ClubRaidRules::PlaybackReadable(results, {{}, {}}, {&three, &three, &three}));
    EXPECT_FALSE(ClubRaidRules::PlaybackReadable(results, bonuses, {&three, &three})) << "two referees";
    EXPECT_FALSE(ClubRaidRules::PlaybackReadable(results, bonuses, {&three, &two, &three}));
    EXPECT_FALSE(ClubRaidRules::PlaybackReadable(results, bonuses, {&three, nullptr, &three}))
        << "a referee without an attribute list";

    // An answer's results read into their typed rows.
    RecvClubBossPlay play;
    // The points per attribute arrive under text keys, while the rules ask by number, so this
    // checks both the reading of the answer and the step from 3 to "3".
    ASSERT_TRUE(ReadGameRecord(boost::json::parse(
        R"({"boss_result":[{"user_total_point":300,"user_total_t_point":50,"user_total_b_point":10,"attr_res":{"3":120}}],)"
        R"("boss_conditional_add":[[10]],"all_total_point":300})"), play));
    const std::vector<ServerClubBossContestData>& typed = play.boss_result;
    ASSERT_EQ(typed.size(), 1u);
    EXPECT_EQ(typed[0].user_total_t_point, 50);
    EXPECT_EQ(ClubRaidRules::AttributePoints(typed[0], 3), 120);

    ServerClubBossContestData judged;
    judged.attr_res = {{"3", 120}, {"7", 45}};
    EXPECT_EQ(ClubRaidRules::AttributePoints(judged, 3), 120);
    // An attribute the answer does not mention scores 0 and is no error.
    EXPECT_EQ(ClubRaidRules::AttributePoints(judged, 5), 0);
    results[0].user_total_t_point = 20;
    results[2].user_total_t_point = 5;
    // The sum runs over all three results: 20 + 0 + 5, the middle one having kept its starting
    // value.
    EXPECT_EQ(ClubRaidRules::TrainingBonus(results), 25);

    // The arguments are start, end, time passed and duration: 0.75 of 1.5 is half the way, so 5 of
    // 10. Ordinary rounding up of halves would show 3 instead of 2 in the next check, while 3.5
    // gives 4 either way.
    EXPECT_EQ(ClubRaidRules::CountUp(0, 10, 0.75, 1.5), 5);
    EXPECT_EQ(ClubRaidRules::CountUp(0, 5, 0.5, 1.0), 2) << "2.5 to the even neighbour";
    EXPECT_EQ(ClubRaidRules::CountUp(0, 7, 0.5, 1.0), 4) << "3.5 to the even neighbour";
    // The share of time passed stops at 1. Without that limit, 9.0 over 2.6 would carry the number
    // to about 619 instead of 250.
    EXPECT_EQ(ClubRaidRules::CountUp(100, 250, 9.0, 2.6), 250);
    EXPECT_EQ(ClubRaidRules::CountUp(0, 9, 0.0, 0.0), 9) << "no time: the end at once";
}

TEST(ClubRaidTiers, BothEndsBelongToATierAndTheEarlierRowWins) {
    // The ordered map keeps the order of insertion, and that order decides an overlap: 1700 lies
    // in both tier 2 and tier 3, and tier 2 was put in first. Sorting or refilling the map in
    // another order would change the icon.
    tsl::ordered_map<int, TableManager::ClubBossPointReward> tiers;
    tiers[1] = {1, 0, 999, 41};
    tiers[2] = {2, 1000, 1999, 42};
    tiers[3] = {3, 1500, 2999, 43};  // overlaps tier 2
    tiers[4] = {4, 3000, 3999, 44};
    // The scores sit on the borders on purpose: 0 and 999 both belong to tier 1, 1000 already to
    // tier 2. Outside all rows, at 4000 and -1, the name is empty.
    const std::pair<int, const char*> cases[] = {
        {0, "club_star_audition_rank_c_middle"},    {999, "club_star_audition_rank_c_middle"},
        {1000, "club_star_audition_rank_b_middle"}, {1700, "club_star_audition_rank_b_middle"},
        {2999, "club_star_audition_rank_a_middle"}, {3999, "club_star_audition_rank_s_middle"},
        {4000, ""},                                 {-1, ""}};
    for (const auto& [score, icon] : cases) {
        EXPECT_EQ(ClubRaidRules::PointTierIconName(tiers, score), icon) << score;
    }
    EXPECT_EQ(ClubRaidRules::TierIconName(5), "");
    tiers[9] = {9, 5000, 6000, 49};
    // The score does fall within row 9, so the empty name has another cause here than at 4000,
    // where no row matches.
    EXPECT_EQ(ClubRaidRules::PointTierIconName(tiers, 5500), "") << "a tier without an icon";
}

// The level shown is the first whose need is not below the points: 300 stops at level 2, 301 moves
// on to level 3. When no need is large enough, the last level stays.
TEST(ClubRaidWeekly, TheLevelShownAndItsBar) {
    tsl::ordered_map<int, TableManager::ClubBossRankLevel> levels;
    levels[1] = {1, 100};
    levels[2] = {2, 300};
    levels[3] = {3, 600};
    EXPECT_EQ(ClubRaidRules::WeeklyLevelToShow(levels, 0), 1);
    EXPECT_EQ(ClubRaidRules::WeeklyLevelToShow(levels, 300), 2) << "equal reaches";
    EXPECT_EQ(ClubRaidRules::WeeklyLevelToShow(levels, 301), 3);
    EXPECT_EQ(ClubRaidRules::WeeklyLevelToShow(levels, 9999), 3) << "beyond: the last";

    ClubRaidRules::WeeklyBar equal = ClubRaidRules::WeeklyLevelBar(levels, 300, 2, 3);
    EXPECT_TRUE(equal.full);
    EXPECT_FLOAT_EQ(equal.fill, 1.0f);
    EXPECT_EQ(equal.need, 300);
    // 150 points against level 2's need of 300 fill half the bar. The same points leave level 3 at
    // 0, not at 150 / 600, because the level still being worked on is 2.
    ClubRaidRules::WeeklyBar half = ClubRaidRules::WeeklyLevelBar(levels, 150, 2, 3);
    EXPECT_FALSE(half.full);
    EXPECT_FLOAT_EQ(half.fill, 0.5f);
    EXPECT_FLOAT_EQ(ClubRaidRules::WeeklyLevelBar(levels, 150, 3, 3).fill, 0.0f)
        << "a level beyond the one reached shows empty";
    // 600 meets the need of the last level, so the bar is marked as the top and is full, even
    // though level 1 is passed in.
    ClubRaidRules::WeeklyBar top = ClubRaidRules::WeeklyLevelBar(levels, 600, 1, 3);
    EXPECT_TRUE(top.top);
    EXPECT_FLOAT_EQ(top.fill, 1.0f);
}

TEST(ClubTour, SlotsStepsCoinsAndTheSeasonRanking) {
    tsl::ordered_map<int, TableManager::ClubStampTourMission> missions;
    missions[1] = {1, 7, 1};
    missions[2] = {2, 7, 3};
    missions[3] = {3, 8, 2};  // another season
    missions[4] = {4, 7, 2};
    missions[5] = {5, 7, 1};  // replaces mission 1
    // Mission 3 drops out for its season. Missions 1 and 5 have the same last value, 1, so the
    // later one takes the place; those left, 2, 4 and 5, have the last values 3, 2 and 1.
    EXPECT_EQ(ClubTourRules::SeasonMissionSlots(missions, 7), (std::vector<int>{2, 4, 5}));
    EXPECT_FALSE(ClubTourRules::MissionSlotIndex(0));

    std::vector<TableManager::ClubStampTourStepReward> steps;
    for (int level = 1; level <= 10; ++level) {
        // Only two rows differ from the pattern: level 4 asks 500 instead of 100, and level 3
        // carries the 1000 that is later taken off the stamp points. The rewards run from 901 to
        // 910, so the reward id shows which row was used.
        steps.push_back({level, 7, 1, level, level == 4 ? 500 : 100, level == 3 ? 1000 : 0, 900 + level});
    }
    // The repeat row differs from the ten steps in its third value, 2 instead of 1, and takes over
    // once level 10 is reached.
    steps.push_back({11, 7, 2, 0, 100, 0, 990});
    ServerStampTourData tour;
    tour.season_id = 7;
    tour.level = 3;
    tour.stamp_exp = 1250;
    // At level 3 the bar shows the way to level 4: 1250 less level 3's 1000 leaves 250, against
    // the 500 and the reward 904 of level 4's row.
    ClubTourRules::StepDisplay shown = ClubTourRules::StepDisplayOf(tour, steps);
    EXPECT_EQ(shown.current, 250);
    EXPECT_EQ(shown.target, 500);
    EXPECT_FLOAT_EQ(shown.fill, 0.5f);
    EXPECT_EQ(shown.rewardId, 904);
    tour.level = 10;
    // Past the last step the bar reads exceed_exp. stamp_exp still holds 1250 here, so a mix-up of
    // the two would show in the 40 expected below.
    tour.exceed_exp = 40;
    shown = ClubTourRules::StepDisplayOf(tour, steps);
    EXPECT_TRUE(shown.repeat);
    EXPECT_EQ(shown.current, 40);
    EXPECT_EQ(shown.target, 100);
    EXPECT_EQ(shown.rewardId, 990);
    steps.pop_back();  // no repeat row: an empty bar, never a division by 0
    shown = ClubTourRules::StepDisplayOf(tour, steps);
    EXPECT_EQ(shown.target, 0);
    EXPECT_FLOAT_EQ(shown.fill, 0.0f);

    EXPECT_EQ(ClubTourRules::CoinCount(100), 10);
    // One coin for every ten, with a started ten counted in full: 101 gives 11, while 100 stays at
    // 10.
    EXPECT_EQ(ClubTourRules::CoinCount(101), 11);
    EXPECT_EQ(ClubTourRules::CoinCount(0), 0);

    std::vector<ServerStampRankUserData> users(3);
    users[0].rank_point = 10.5;
    users[1].rank_point = 99.2;
    users[2].rank_point = 11.5;
    // The users go in unsorted and come out with the highest points first; the rank is the place
    // counted from 1. The scores are rounded for showing: 99.2 to 99, 11.5 to 12 and 10.5 to 10.
    const std::vector<ClubTourRules::RankRow> ranked = ClubTourRules::SeasonRanking(users);
    ASSERT_EQ(ranked.size(), 3u);
    EXPECT_EQ(ranked[0].score, 99u);
    EXPECT_EQ(ranked[1].score, 12u);
    EXPECT_EQ(ranked[2].score, 10u) << "halves to the even neighbour";
    EXPECT_EQ(ranked[2].rank, 3);

    // The first three ranks have a mark each, 4 to 10 share mark 3, and 11 shows mark 4. Rank 0
    // gets mark 4 too and not the winner's mark 0.
    const std::pair<int, int> marks[] = {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {10, 3}, {11, 4}, {0, 4}};
    for (const auto& [rank, mark] : marks) {
        EXPECT_EQ(ClubTourRules::RankMark(rank), mark) << rank;
    }
}

TEST(ClubJourneyCells, ColoursGreysIconsAndProgress) {
    const engine::Color second = ClubTourRules::ChapterTextColor(2);
    EXPECT_FLOAT_EQ(second.r, 47.0f / 255.0f);
    EXPECT_FLOAT_EQ(second.b, 183.0f / 255.0f);
    // Chapter 5 gets opaque black. The alpha is checked as well, since a colour of all zeros would
    // make the text invisible.
    const engine::Color fifth = ClubTourRules::ChapterTextColor(5);
    EXPECT_FLOAT_EQ(fifth.r + fifth.g + fifth.b, 0.0f);
    EXPECT_FLOAT_EQ(fifth.a, 1.0f);
    EXPECT_EQ(ClubTourRules::ChapterSpriteName(3), "popup_contents_frame_3");
    EXPECT_FLOAT_EQ(ClubTourRules::ChapterSlotGrey(ClubTourRules::ChapterSlotState(true, true)), 1.0f);
    EXPECT_FLOAT_EQ(ClubTourRules::ChapterSlotGrey(ClubTourRules::ChapterSlotState(true, false)),
                    221.0f / 255.0f);
    // With the first flag false the slot takes the darker grey although the second is true, so the
    // first flag outweighs the second. A state outside the known ones, such as 7, gives 0.
    EXPECT_FLOAT_EQ(ClubTourRules::ChapterSlotGrey(ClubTourRules::ChapterSlotState(false, true)),
                    170.0f / 255.0f);
    EXPECT_FLOAT_EQ(ClubTourRules::ChapterSlotGrey(7), 0.0f);
    // The number is padded to two digits, so 7 becomes 07 and 12 stays as it is.
    EXPECT_EQ(ClubTourRules::StageThemeIcon(7), "club_tag_icon_07");
    EXPECT_EQ(ClubTourRules::StageThemeIcon(12), "club_tag_icon_12");

    // Points beyond the goal are cut to it, so 1500 of 1000 shows 1000 and 100 percent, not 150.
    const ClubTourRules::StageProgress over = ClubTourRules::StageProgressOf(1500, 1000);
    EXPECT_EQ(over.point, 1000);
    EXPECT_EQ(over.percent, 100);
    // Cutting off the fraction, instead of rounding 66.67 to 67, keeps 100 percent for a goal that
    // is really reached.
    EXPECT_EQ(ClubTourRules::StageProgressOf(2, 3).percent, 66) << "the whole part";
    const ClubTourRules::StageProgress none = ClubTourRules::StageProgressOf(5, 0);
    EXPECT_FLOAT_EQ(none.fill, 1.0f) << "a clear point of 0 is no division";
}

// Texts are read in a scene: these run in the lobby scene of the net tests.
using ClubRaidTexts = nettest::NetTest;

TEST_F(ClubRaidTexts, EachBonusKindFillsItsKeysText) {
    SetTexts({{"club_star_audition_bonus_positive_1", "{0} x{1}"},
              {"club_star_audition_bonus_negative_1", "not {0} x{1}"},
              {"club_star_audition_bonus_positive_7", "{0} rank {1} x{2}"},
              {"club_star_audition_bonus_positive_8", "{0} {1} x{2}"},
              {"club_star_audition_bonus_positive_99", "odd {0}"},
              {"brand_name_17", "Maison Rose"},
              {"tag_name_4", "Lace"}});
    using Addon = TableManager::ClubBossAddon;
    // The third value is the bonus kind and ends the text's key, the fourth picks the brand name,
    // and the sixth is the number after the x. The last, 1.5, is not printed; it only decides
    // between the positive and the negative text.
    Addon brand{1, 1, 1, 17, 0, 2, 1.5f};
    EXPECT_EQ(ClubRaidRules::BonusTextKey(brand), "club_star_audition_bonus_positive_1");
    EXPECT_EQ(ClubRaidRules::BonusText(brand), "Maison Rose x2");
    Addon even = brand;
    even.multiple = 1.0f;
    EXPECT_EQ(ClubRaidRules::BonusTextKey(even), "club_star_audition_bonus_negative_1")
        << "exactly 1 is no bonus";
    EXPECT_EQ(ClubRaidRules::BonusText(even), "not Maison Rose x2");
    // The fifth value is read by kind: kind 7 prints it as a plain number, the rank 5, while kind
    // 8 looks up the name of tag 4, Lace.
    EXPECT_EQ(ClubRaidRules::BonusText(Addon{2, 1, 7, 17, 5, 3, 2.0f}), "Maison Rose rank 5 x3");
    EXPECT_EQ(ClubRaidRules::BonusText(Addon{3, 1, 8, 17, 4, 1, 2.0f}), "Maison Rose Lace x1");
    // The key for kind 99 has a text, so the {0} left standing shows that the filling was skipped,
    // not that the text was missing.
    EXPECT_EQ(ClubRaidRules::BonusText(Addon{4, 1, 99, 17, 4, 1, 2.0f}), "odd {0}")
        << "an unknown kind is left unfilled";
}

}  // namespace
