// The chapter popups' rules: strips of four chapters, the unlock conditions of all five kinds with
// the refusal's priority, and the chapter reward taken as new totals with its wear stored.

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "player/DataManager.h"
#include "story/ChapterPopups.h"
#include "support/engine_harness.h"
#include "tables/TableManager.h"

namespace {

// Calls the popups' static rule functions straight on table and player data, with no popup opened
// and no server, so a failure here points to the rule and not to a cell or a request.
class ChapterPopupRules : public support::EngineTest {
protected:
    void SetUp() override {
        DataManager::Instance().Init();
        TableManager& tables = TableManager::Instance();
        tables.chapterDataDic.clear();
        tables.chapterClearDataList.clear();
    }
    // Writes the table row alone. A test that needs crowns or an open flag sets the player's
    // record itself.
    static void Chapter(int id, int num, int difficulty) {
        StoryTables::ChapterData row;
        row.id = id;
        row.chapter_num = num;
        row.chapter_type = 1;
        row.difficulty = difficulty;
        row.num_of_stage = 4;
        row.num_of_sub = 1;
        TableManager::Instance().chapterDataDic[id] = row;
    }
    // Counting needs both halves: the owned entry says that the player has the wear, and the table
    // row tells its brand and country.
    static void Own(int wearId, int brand, int country) {
        WearTables::WearData row;
        row.id = wearId;
        row.brand_id = brand;
        row.country_id = country;
        TableManager::Instance().wearDataDic[wearId] = row;
        ServerWearData owned;
        owned.wear_id = wearId;
        owned.cnt = 1;
        DataManager::Instance().ServerWearDataDict[wearId] = owned;
    }
};

TEST_F(ChapterPopupRules, NineChaptersMakeStripsOfFourFourAndOne) {
    for (int i = 1; i <= 9; ++i) {
        Chapter(21000 + i * 100, i, 1);
    }
    // A hard chapter that the filter must drop. Were it kept, ten chapters would make strips of 4,
    // 4 and 2, and the last size would not be 1.
    Chapter(22100, 1, 2);
    DataManager::Instance().serverJourneyData.userChapterDataDic[21100].is_open = "Y";
    DataManager::Instance().serverJourneyData.userChapterDataDic[21100].badges = 7;
    const auto strips = UIPopupChapterList::BuildStrips(1, 1, 21200);
    ASSERT_EQ(strips.size(), 3u);
    EXPECT_EQ(strips[0].size(), 4u);
    EXPECT_EQ(strips[2].size(), 1u);
    EXPECT_TRUE(strips[0][0].isOpen);
    EXPECT_EQ(strips[0][0].currentCrown, 7);
    // Four stages and one sub stage at three crowns each: (4 + 1) * 3 = 15.
    EXPECT_EQ(strips[0][0].maxCrown, 15);
    EXPECT_TRUE(strips[0][1].isSelected);
    EXPECT_TRUE(UIPopupChapterList::BuildStrips(2, 1, 0).empty()) << "only journey chapters list";
}

// Each kind counts something else: 1 all owned wears, 2 those of a brand, 3 those of a country, 4
// the chapter's crowns and 5 the owned wears of a set.
TEST_F(ChapterPopupRules, TheFiveConditionKindsCountWhatThePlayerHas) {
    Chapter(21100, 1, 1);
    Own(101, 7, 20000);
    Own(102, 7, 30000);
    Own(103, 8, 20000);
    Own(999, 0, 0);
    TableManager::Instance().wearDataDic.erase(999);  // an owned wear the table lacks
    WearTables::WearSetData set;
    set.id = 50;
    set.hair = 101;
    set.top = 104;  // not owned
    TableManager::Instance().wearSetDataDic[50] = set;
    DataManager::Instance().serverJourneyData.userChapterDataDic[21100].badges = 9;
    auto& rows = TableManager::Instance().chapterClearDataList;
    // The sixth row belongs to chapter 21200 and must not appear, which leaves five conditions.
    rows = {{1, 21100, 1, 0, 4}, {2, 21100, 2, 7, 2}, {3, 21100, 3, 20000, 3},
            {4, 21100, 4, 0, 9}, {5, 21100, 5, 50, 0}, {6, 21200, 1, 0, 1}};
    std::vector<int> toComplete;
    const auto conditions = UIPopupChapterUnlock::BuildConditions(21100, &toComplete);
    ASSERT_EQ(conditions.size(), 5u);
    // Kind 1 gives 4, as wear 999 counts even without a table row. Brand 7 has 101 and 102, which
    // meets its 2. Country 20000 has 101 and 103, short of its 3. The crowns are 9 of 9, and the
    // set has 101 but not 104.
    const int counts[] = {4, 2, 2, 9, 1};
    const bool met[] = {true, true, false, true, false};
    for (size_t i = 0; i < conditions.size(); ++i) {
        EXPECT_EQ(conditions[i].collectCnt, counts[i]) << "kind " << conditions[i].condition;
        EXPECT_EQ(conditions[i].met, met[i]) << "kind " << conditions[i].condition;
    }
    // The row's own amount is 0; the needed number is taken from the set, which names two wears.
    EXPECT_EQ(conditions[4].clearValue, 2) << "a set counts its wears";
    EXPECT_TRUE(toComplete.empty()) << "a set with a wear missing is not sent";
    Own(104, 9, 40000);
    UIPopupChapterUnlock::BuildConditions(21100, &toComplete);
    // With 104 owned the set is whole, so its id is now reported as one to complete.
    EXPECT_EQ(toComplete, std::vector<int>{50});
}

// The arguments are whether the twin chapter allows the unlock, the conditions met and the
// conditions in all. The first call fails on both the twin and the conditions, yet names the twin.
// With 3 of 3 met, the crowns are the reason left.
TEST_F(ChapterPopupRules, TheRefusalNamesTheTwinFirstThenTheConditionsThenTheCrowns) {
    EXPECT_STREQ(UIPopupChapterUnlock::RefusalKey(false, 0, 3), "chapter_unlock_error_3");
    EXPECT_STREQ(UIPopupChapterUnlock::RefusalKey(true, 2, 3), "chapter_unlock_error_2");
    EXPECT_STREQ(UIPopupChapterUnlock::RefusalKey(true, 3, 3), "chapter_unlock_error_1");
}

TEST_F(ChapterPopupRules, TheCoinsAreAGainAndTheSapphiresOneGainFromBothTotals) {
    PlayerData& me = *DataManager::Instance().m_cMyInfo;
    me.coin = 900;
    me.free_sapphire = 10;
    me.inapp_sapphire = 5;
    // The coin value is a gain, while the sapphire values are new totals. From 10 and 5 they move
    // to 40 and 25, so the gains of 30 and 20 become one entry of 50.
    const auto msg = boost::json::parse(
        R"({"reward_wear": {"id": 7001, "wear_id": 301, "cnt": 1}, "coin": 100,
            "free_sapphire": 40, "inapp_sapphire": 25})");
    const auto rewards = UIPopupChapterReward::ApplyReward(msg);
    ASSERT_EQ(rewards.size(), 3u);
    EXPECT_EQ(rewards[0].rewardType, eRewardType::Wear);
    EXPECT_EQ(rewards[0].Count, 1);
    EXPECT_EQ(rewards[1].rewardType, eRewardType::Coin);
    EXPECT_EQ(rewards[1].Count, 100);
    EXPECT_EQ(rewards[2].rewardType, eRewardType::FreeSapphire) << "one entry for both pools";
    EXPECT_EQ(rewards[2].Count, 50);
    EXPECT_EQ(rewards[2].Id, 50);
    EXPECT_EQ(me.coin, 1000) << "the coin answer is added";
    EXPECT_EQ(me.free_sapphire, 40);
    EXPECT_EQ(me.inapp_sapphire, 25);
    ASSERT_TRUE(DataManager::Instance().ServerWearDataDict.contains(301));
    // The owned wears are keyed by wear id 301, while the entry keeps the server's own id 7001 for
    // that piece.
    EXPECT_EQ(DataManager::Instance().ServerWearDataDict.at(301).id, 7001u);

    // Totals that did not move give no sapphire entry.
    EXPECT_EQ(UIPopupChapterReward::ApplyReward(
                  boost::json::parse(R"({"free_sapphire": 40, "inapp_sapphire": 25})"))
                  .size(),
              0u);
}

}  // namespace
