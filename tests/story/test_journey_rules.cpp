// The journey's shared rules and the story player's text steps: the auto-play count, the stage
// ranking with the player put in its place, the typing of colour spans (an unbalanced "[" stays
// plain text), the map's view size and the temple force's coin bonus.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/DataManager.h"
#include "story/JourneyRules.h"
#include "story/UIChapter.h"
#include "story/UIPopupStageInfo.h"
#include "story/UIStory.h"
#include "support/engine_harness.h"
#include "tables/TableManager.h"

namespace {

TEST(AutoPlayCount, HeartsPlaysAndTheCapDecideIt) {
    struct Case {
        int hearts, cost;
        bool limited;
        int plays, expected;
    };
    // In a limited chapter the smaller of two counts wins: 20 hearts at cost 5 pay for 4 runs, but
    // with 2 plays the answer is 2. The unlimited rows pass 0 plays and still expect 10 and 4, so
    // plays must be ignored there.
    const Case cases[] = {
        {57, 5, false, 0, 10},  // 11 capped at 10
        {23, 5, false, 0, 4},   {3, 5, false, 0, 0},  {20, 5, true, 2, 2},
        {20, 5, true, 0, 0},    {20, 0, false, 0, 0},  // a chapter costing nothing: no division
        {20, 5, true, -3, 0},   // a negative play count never reads as plays
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JourneyRules::AutoPlayCount(c.hearts, c.cost, c.limited, c.plays), c.expected)
            << c.hearts << " hearts, cost " << c.cost << ", plays " << c.plays;
    }
}

// Leaves the rank unset, so the ranks checked below have to come from BuildTopList.
StageInfoRankSlotData Entry(const std::string& name, int score) {
    StageInfoRankSlotData entry;
    entry.nickName = name;
    entry.score = score;
    return entry;
}

TEST(StageRanking, StandardCompetitionWithThePlayerInsertedOnce) {
    // Mina is both in the list and passed as the player, so four lines rather than five prove she
    // is not added twice. Equal scores share a rank and the next one skips: 1500, 1500, 1200, 900
    // gives 1, 1, 3, 4.
    std::vector<StageInfoRankSlotData> top = {Entry("Ana", 1500), Entry("Bo", 1500),
                                              Entry("Mina", 1200), Entry("Cy", 900)};
    StageInfoRankSlotData mine = Entry("Mina", 1200);
    const auto shown = UIPopupStageInfo::BuildTopList(top, mine, "Mina");
    ASSERT_EQ(shown.size(), 4u);
    // BuildTopList takes the player's entry by reference and writes the found rank back into it.
    EXPECT_EQ(mine.rank, 3);
    const std::vector<std::pair<std::string, int>> expected = {
        {"Ana", 1}, {"Bo", 1}, {"Mina", 3}, {"Cy", 4}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(shown[i].nickName, expected[i].first) << i;
        EXPECT_EQ(shown[i].rank, expected[i].second) << i;
    }
}

TEST(StageRanking, ALongListIsCappedAtTwentyWithThePlayerCounted) {
    std::vector<StageInfoRankSlotData> top;
    for (int i = 0; i < 30; ++i) {
        // P10 scores 3000 - 10 * 10 = 2900, the same as Mina. The player goes first in a tie, so
        // she takes index 10 and P10 moves down to 11.
        top.push_back(Entry("P" + std::to_string(i), 3000 - 10 * i));
    }
    StageInfoRankSlotData mine = Entry("Mina", 2900);  // the score of the eleventh
    const auto shown = UIPopupStageInfo::BuildTopList(top, mine, "Mina");
    ASSERT_EQ(shown.size(), UIPopupStageInfo::kMaxRankLines);
    EXPECT_EQ(shown[10].nickName, "Mina");
    EXPECT_EQ(shown[11].nickName, "P10");
}

TEST(StoryTyping, AColourSpanIsOneStepAndAnUnbalancedBracketIsPlainText) {
    const std::string span = "a[FF6699]pink[-]b";
    // The first "]" is at index 8 and the one of "[-]" at 15. Getting the start index back, as in
    // the two cases below, means there is no span.
    EXPECT_EQ(UIStory::SpanEnd(span, 1), 15u);  // the second "]" after the "["
    const std::string open = "a[b";
    EXPECT_EQ(UIStory::SpanEnd(open, 1), 1u);  // no "]": the "[" stays where it is
    const std::string one = "a[b]c";
    EXPECT_EQ(UIStory::SpanEnd(one, 1), 1u);  // one "]" is no span either
    EXPECT_EQ(UIStory::DisplayText("one\\ntwo\\x"), "one\ntwox");
    // The limit counts source characters, where the backslash and the n are two: the first 6 give
    // 5 shown characters.
    EXPECT_EQ(UIStory::DisplayText("one\\ntwo", 6), "one\nt");
}

TEST(StoryBackground, FitsTheScreen) {
    bool byWidth = false;
    EXPECT_EQ(UIStory::FitBackground(360.0f, -640.0f, &byWidth), 2048);
    EXPECT_TRUE(byWidth);
    // Both results are 3.2 times the height: 640 gives 2048, 780 gives 2496. The flag still holds
    // true from the call before, so this one has to write false.
    EXPECT_EQ(UIStory::FitBackground(360.0f, -780.0f, &byWidth), 2496);
    EXPECT_FALSE(byWidth);
}

TEST(ChapterMap, TheViewKeepsTheReferenceOnEachSideOfNineBySixteen) {
    EXPECT_EQ(UIChapter::ViewSize(1080.0f, 1920.0f), (engine::Vec2{720.0f, 1280.0f}));
    // The narrower screen keeps the width and grows in height, 2400 * 720 / 1080 = 1600; the wider
    // one below keeps the height, 1536 * 1280 / 2048 = 960.
    EXPECT_EQ(UIChapter::ViewSize(1080.0f, 2400.0f), (engine::Vec2{720.0f, 1600.0f}));
    EXPECT_EQ(UIChapter::ViewSize(1536.0f, 2048.0f), (engine::Vec2{960.0f, 1280.0f}));
    EXPECT_EQ(UIChapter::ViewSize(0.0f, 0.0f), (engine::Vec2{720.0f, 1280.0f}));  // no screen
}

class JourneyTables : public support::EngineTest {
protected:
    void SetUp() override {
        DataManager::Instance().Init();
        TableManager& tables = TableManager::Instance();
        // Cleared first, so that the neighbour searches see just these three rows: chapters 1 and
        // 2 at difficulty 1, and chapter 1 at difficulty 2.
        tables.chapterDataDic.clear();
        for (const auto& [id, num, difficulty] :
             {std::tuple{21100, 1, 1}, std::tuple{21200, 2, 1}, std::tuple{22100, 1, 2}}) {
            StoryTables::ChapterData row;
            row.id = id;
            row.chapter_num = num;
            row.chapter_type = 1;
            row.difficulty = difficulty;
            row.num_of_stage = 2;
            tables.chapterDataDic[id] = row;
        }
    }
};

TEST_F(JourneyTables, NextChapterAndTheNormalTwinOfAHardChapter) {
    EXPECT_TRUE(JourneyRules::HasNextChapter(21100));
    EXPECT_FALSE(JourneyRules::HasNextChapter(21200));
    EXPECT_FALSE(JourneyRules::HasNextChapter(22100));  // no hard chapter 2
    EXPECT_EQ(JourneyRules::FindNeighbourChapter(21200, -1), 21100);
    EXPECT_FALSE(JourneyRules::CheckGirlChapterStageClear(1));
    DataManager::Instance().serverJourneyData.userChapterDataDic[21100].badges = 1;
    EXPECT_TRUE(JourneyRules::CheckGirlChapterStageClear(1));
    // The hard chapter's answer follows the record of its normal twin: a badge on 21100 is not
    // enough, its cleared_yn has to be "Y".
    EXPECT_FALSE(JourneyRules::CheckGirlChapterClear(22100));
    DataManager::Instance().serverJourneyData.userChapterDataDic[21100].cleared_yn = "Y";
    EXPECT_TRUE(JourneyRules::CheckGirlChapterClear(22100));
}

TEST_F(JourneyTables, TheTempleForceBonusRoundsHalvesToEven) {
    TableManager& tables = TableManager::Instance();
    AcademyTables::GirlTempleStageData girl;
    girl.id = 7;
    girl.force_id = 1;
    tables.girlTempleStageDic[7] = girl;
    EXPECT_EQ(JourneyRules::StageCoinMultiplyValue(), 0);  // no record of her
    ServerTempleGirlData record;
    record.is_open = true;
    record.level = 3;
    DataManager::Instance().serverTempleGirlDataDic[7] = record;
    AcademyTables::GirlTempleForceData force;
    force.level = 3;
    force.force_id = 1;
    force.multiply_value = 1.125f;
    // Keyed by force id, then level: the 1 comes from the girl's row and the 3 from the player's
    // record of her.
    tables.girlTempleForceDic[1][3] = force;
    // 0.125 is exact in a float, so the bonus is exactly 12.5 percent and the half goes to the
    // even 12; rounding halves up would give 13.
    EXPECT_EQ(JourneyRules::StageCoinMultiplyValue(), 12);
    tables.girlTempleForceDic[1][3].multiply_value = 1.25f;
    EXPECT_EQ(JourneyRules::StageCoinMultiplyValue(), 25);
}

}  // namespace
