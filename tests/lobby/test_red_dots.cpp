// The red dots: the server flags of the login answer, the keys kept on the device and the checks
// over the player's state and the tables, with the records a player may lack.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <boost/json.hpp>

#include "core/DateTime.h"
#include "core/TimeManager.h"
#include "engine/settings_store.h"
#include "lobby/CorvenaNewMarkManager.h"
#include "player/DataManager.h"
#include "story/JourneyRules.h"
#include "support/engine_harness.h"
#include "tables/TableManager.h"

namespace {

using Flag = CorvenaNewMarkManager::eNewMarkContents;

// The result of FromParts is dereferenced without a check, so pass only dates that exist. The
// default of noon keeps offsets of a few hours, such as Ago(0.1), on the same calendar day.
DateTime At(int year, int month, int day, int hour = 12, int minute = 0, int second = 0) {
    return *DateTime::FromParts(year, month, day, hour, minute, second);
}

// The tests here write the player's records, the table rows and the device keys by hand and then
// ask the marks manager. Time is pinned to noon on 15 March 2025 unless a test moves it, so
// results do not depend on the day the suite runs.
class RedDots : public support::EngineTest {
protected:
    // This work sits in the constructor so that a derived fixture's constructor, which runs
    // afterwards, adds its rows and records to data that is already initialised.
    RedDots() {
        Data().Init();
        SetNow(At(2025, 3, 15));
    }

    static void SetNow(const DateTime& now) { TimeManager::Instance().StartTimer(now); }
    static DateTime Now() { return TimeManager::Instance().presentServerTime(); }
    static CorvenaNewMarkManager& Marks() { return CorvenaNewMarkManager::Instance(); }
    static DataManager& Data() { return DataManager::Instance(); }
    static TableManager& Tables() { return TableManager::Instance(); }
    // Dereferences m_cMyInfo, so it must not be called before that pointer is set.
    static PlayerData& Info() { return *DataManager::Instance().m_cMyInfo; }

    // Dates of a season around the present time: started a day ago, ends in a day.
    static std::string Ago(double days) { return Now().AddDays(-days).ToString(); }
    static std::string Ahead(double days) { return Now().AddDays(days).ToString(); }

    // The type decides which exhibition tab a wear belongs to, while brand and country matter to
    // the chapter clear conditions. The defaults of 0 keep a wear out of the brand and country
    // counts used here.
    static void AddWearRow(int id, int type, int brand = 0, int country = 0) {
        TableManager::WearData row;
        row.id = id;
        row.type = type;
        row.brand_id = brand;
        row.country_id = country;
        Tables().wearDataDic[id] = row;
    }
    // The record is filled by position, so a change in the order of ServerWearData's fields
    // changes what this writes.
    static void Own(int wearId) { Data().ServerWearDataDict[wearId] = ServerWearData{wearId, 1, "", 0, "N"}; }
};

// ---- the server flags ----

TEST_F(RedDots, TheLoginAnswerSetsAFlagOnlyForAnExactY) {
    // The set names the flags that must be true. The loop below compares all eight, so a flag that
    // is set without being listed fails as well.
    struct Case {
        const char* answer;
        std::vector<Flag> set;
    };
    // The second answer gathers the near misses: "N", the boolean true instead of the text "Y",
    // and a key 9 beyond the last flag. The last two answers carry no object under msg, once a
    // text and once nothing, and must leave all eight flags false.
    const Case cases[] = {
        {R"({"code":0,"msg":{"1":"Y","4":"y"}})", {Flag::Diary}},
        {R"({"code":0,"msg":{"2":"Y","3":"N","5":"Y","8":true,"9":"Y"}})",
         {Flag::DiaryFavoriteReward, Flag::FashionAcademy}},
        {R"({"code":0,"msg":{"6":"Y","7":"Y"}})", {Flag::InappMail, Flag::MagazineFavoriteReward}},
        {R"({"code":0,"msg":"0"})", {}},
        {R"({"code":0})", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // A previous login's flags never survive the refill.
        Marks().serverNewMarkDataDic[Flag::ClubJoinRequest] = true;
        Marks().InitServerNewMarkData(boost::json::parse(c.answer));
        // The refill has to write an entry for the flags the answer leaves out too, since at()
        // below throws on a missing one. The end marker max must not get an entry.
        ASSERT_EQ(Marks().serverNewMarkDataDic.size(), 8u);
        EXPECT_FALSE(Marks().serverNewMarkDataDic.contains(Flag::max));
        for (int i = 1; i <= 8; ++i) {
            const auto flag = static_cast<Flag>(i);
            const bool expected = std::find(c.set.begin(), c.set.end(), flag) != c.set.end();
            EXPECT_EQ(Marks().serverNewMarkDataDic.at(flag), expected) << i;
        }
    }
}

TEST_F(RedDots, ServerFlagsLightTheirChecksUntilReleasedLocally) {
    Marks().InitServerNewMarkData(boost::json::parse(
        R"({"code":0,"msg":{"2":"Y","4":"Y","5":"Y","6":"Y","7":"Y","8":"Y"}})"));
    EXPECT_TRUE(Marks().CheckMailBoxNewMark());
    EXPECT_TRUE(Marks().CheckMailBoxInappTab());
    EXPECT_TRUE(Marks().CheckFashionAcademySeasonNewMark());
    EXPECT_TRUE(Marks().CheckDiaryLikeRewardMainLobby());
    EXPECT_TRUE(Marks().CheckDiaryLikeReward());
    EXPECT_TRUE(Marks().CheckMagazineLikeReward());
    // The join requests show only to a master or a sub-master.
    Data().serverUserClubMember = ServerUserClubMember{};
    Data().serverUserClubMember->member_type = 3;
    EXPECT_FALSE(Marks().CheckClubMemberRequest());
    Data().serverUserClubMember->member_type = 2;
    EXPECT_TRUE(Marks().CheckClubMemberRequest());

    // Two server flags stand behind the mail box dot in this test, so it goes out only after both
    // releases. Friend mail could light it too, but there is none here.
    Marks().ReleaseMailBoxNewMark();
    EXPECT_TRUE(Marks().CheckMailBoxNewMark()) << "the in-app mail flag still stands";
    Marks().ReleaseInappMailNewMark();
    EXPECT_FALSE(Marks().CheckMailBoxNewMark());
    Marks().ReleaseFashionAcademySeasonNewMark();
    EXPECT_FALSE(Marks().CheckFashionAcademySeasonNewMark());
    Marks().ReleaseDiaryNewMark();
    EXPECT_FALSE(Marks().CheckDiaryLikeRewardMainLobby());
    Marks().SetClubMemberRequest(false);
    EXPECT_FALSE(Marks().CheckClubMemberRequest());
}

// ---- counters of the account and its records ----

TEST_F(RedDots, CountersShowTheirDotFromTheirThreshold) {
    // A waiting friend mail is not enough for the friend tab: the hearts collected must also be
    // below their limit, which the two rows test from both sides.
    Data().serverFriendMailItemDataDic[1] = ServerMailItemData{};
    struct Case {
        int evaluateCoin, crowns, hearts;
        bool vote, academy, friendMail;
    };
    // The rows straddle the limits. Coins light their dot from 10 and crowns from 5, but hearts
    // work the other way round: at 200 the waiting mail no longer shows, at 199 it does. With no
    // server flag set, the whole mail box follows its friend tab.
    const Case cases[] = {
        {9, 4, 200, false, false, false},
        {10, 5, 199, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.evaluateCoin);
        Info().evaluate_coin = c.evaluateCoin;
        Data().serverAcademyData.winning_crown = c.crowns;
        Info().friend_heart_collect = c.hearts;
        EXPECT_EQ(Marks().CheckVoteRewardNewMark(), c.vote);
        EXPECT_EQ(Marks().CheckFashionAcademySeasonNewMark(), c.academy);
        EXPECT_EQ(Marks().CheckMailBoxFriendTab(), c.friendMail);
        EXPECT_EQ(Marks().CheckMailBoxNewMark(), c.friendMail);
    }
}

// ---- chapters ----

class ChapterDots : public RedDots {
protected:
    ChapterDots() {
        // Chapters 1 and 2 of the normal road, 11 and 12 their hard twins; two main stages each.
        AddChapter(1, 1, 1);
        // Chapter 2 gives chapter 1 the next chapter that its dot requires, and 12 does the same
        // for 11. Neither gets stage rows or a player record here. Twins share chapter_num and
        // differ in difficulty.
        AddChapter(2, 2, 1);
        AddChapter(11, 1, 2);
        AddChapter(12, 2, 2);
        AddStage(101, 1);
        AddStage(102, 1);
        AddStage(111, 11);
        AddStage(112, 11);
        Played(1, {101, 102});
        Played(11, {111, 112});
    }
    // num_of_stage stays 2 whatever rows AddStage adds, so a chapter with one crowned main stage
    // is not complete.
    static void AddChapter(int id, int num, int difficulty) {
        TableManager::ChapterData row;
        row.id = id;
        row.chapter_num = num;
        row.chapter_type = 1;
        row.difficulty = difficulty;
        row.num_of_stage = 2;
        Tables().chapterDataDic[id] = row;
    }
    static void AddStage(int id, int chapter) {
        TableManager::StageData row;
        row.id = id;
        row.chapter_id = chapter;
        row.stage_type = TableManager::StageData::kMainStageType;
        Tables().stageDataDic[id] = row;
    }
    // An open, uncleared chapter whose stages all have a crown.
    static ServerUserChapterData& Played(int chapter, std::vector<int> stages) {
        // The index operator makes the record on first use and keeps its stages on a later call.
        // Played(1, {103}) therefore adds a stage beside 101 and 102, but it also sets the chapter
        // back to open and uncleared.
        ServerUserChapterData& record = Data().serverJourneyData.userChapterDataDic[chapter];
        record.chapter_id = chapter;
        record.is_open = "Y";
        record.cleared_yn = "N";
        for (int stage : stages) {
            record.stageDataDic[stage].stage_id = stage;
            record.stageDataDic[stage].best_clear_star = 1;
        }
        return record;
    }
    // Makes an empty record when the chapter has none, so merely calling it ends the "no record"
    // case for that chapter.
    static ServerUserChapterData& Record(int chapter) {
        return Data().serverJourneyData.userChapterDataDic[chapter];
    }
    // Conditions pile up in the list, so a test that tries several must empty it between them.
    static void AddCondition(int chapter, int type, int item, int value) {
        TableManager::ChapterClearData row;
        row.chapter_id = chapter;
        row.clear_type = type;
        row.clear_require_item = item;
        row.clear_value = value;
        Tables().chapterClearDataList.push_back(row);
    }
};

TEST_F(ChapterDots, AReadyChapterShowsItsDotAndAHardOneWaitsForItsNormalTwin) {
    EXPECT_TRUE(Marks().GetCanChapterClear(1)) << "open, uncleared, a next chapter, all stages";
    EXPECT_FALSE(Marks().GetCanChapterClear(11)) << "its normal twin is not cleared";
    // Without an argument the question covers the chapters together: chapter 1 alone makes it true
    // while 11 still waits.
    EXPECT_TRUE(Marks().GetCanChapterClear());
    EXPECT_TRUE(Marks().CheckJourneyNewMarkMainLobby());

    // One change moves the dot from one road to the other: chapter 1 is done and loses its own,
    // and its hard twin 11 becomes free to show one.
    Record(1).cleared_yn = "Y";
    EXPECT_FALSE(Marks().GetCanChapterClear(1));
    EXPECT_TRUE(Marks().GetCanChapterClear(11));

    // Each of the chapter's own conditions takes the dot away.
    Record(11).is_open = "N";
    EXPECT_FALSE(Marks().GetCanChapterClear(11));
    // Reopened first, so that the next refusal can come only from stage 112 losing its crown.
    Record(11).is_open = "Y";
    Record(11).stageDataDic[112].best_clear_star = 0;
    EXPECT_FALSE(Marks().GetCanChapterClear(11));
    EXPECT_FALSE(Marks().GetCanChapterClear(2)) << "no record";
    // The record now exists, so its absence can no longer be the reason for the refusal.
    Played(2, {});
    EXPECT_FALSE(Marks().GetCanChapterClear(2)) << "no next chapter, no stages";
}

// The lobby's dot sends the player to the chapter page, so it counts a chapter's crowns as that
// page does: a sub stage, or a stage record the stage table does not hold, is no main stage.
TEST_F(ChapterDots, OnlyTheMainStagesTheChapterPageCountsClearIt) {
    // Leaves one crowned main stage, 101, of the two required. An extra record with one star would
    // bring the total to 2 if it were wrongly counted, and the chapter would pass.
    Record(1).stageDataDic[102].best_clear_star = 0;
    TableManager::StageData sub;
    sub.id = 103;
    sub.chapter_id = 1;
    sub.stage_type = 2;
    Tables().stageDataDic[sub.id] = sub;
    // 103 has a row but is a sub stage; 999 has no row at all, so its type cannot be looked up.
    for (const int extra : {103, 999}) {
        SCOPED_TRACE(extra);
        Played(1, {extra});
        // The page's rule and the lobby's dot are checked side by side, because a difference
        // between them would send the player to a page where nothing can be cleared.
        EXPECT_FALSE(JourneyRules::CheckChapterAllClear(1));
        EXPECT_FALSE(Marks().GetCanChapterClear(1));
        // Removed again so that the two extras are never present together.
        Record(1).stageDataDic.erase(extra);
    }
    Record(1).stageDataDic[102].best_clear_star = 3;
    EXPECT_TRUE(JourneyRules::CheckChapterAllClear(1));
    EXPECT_TRUE(Marks().GetCanChapterClear(1));
}

TEST_F(ChapterDots, ClearConditionsCountOwnedWears) {
    // The wears differ in type and brand but share country 40, so a brand count sees one of them
    // where a country count sees both.
    AddWearRow(501, 3, /*brand*/ 7, /*country*/ 40);
    AddWearRow(502, 4, 8, 40);
    struct Case {
        int type, item, value;
        std::vector<int> owned;
        bool holds;
    };
    // Type 2 counts owned wears of the brand in item, type 3 those of the country, and type 1 all
    // of them. With 502 alone, brand 7 counts 0: enough for a value of 0, too few for 1. Type 9 is
    // no known condition and fails even though its value is 0.
    const Case cases[] = {
        {2, 7, 0, {}, false},  // the walk ends before a count of 0 is looked at
        {2, 7, 0, {502}, true},
        {2, 7, 1, {502}, false},
        {2, 7, 1, {501, 502}, true},
        {3, 40, 2, {501, 502}, true},
        {3, 40, 3, {501, 502}, false},
        {1, 0, 2, {501, 502}, true},
        {1, 0, 3, {501, 502}, false},
        {9, 0, 0, {501}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << "/" << c.value << "/" << c.owned.size());
        // Wears and conditions both start afresh, since leftovers from the previous row would
        // change the counts. Chapter 1 is otherwise ready, so the condition alone decides the
        // result.
        Data().ServerWearDataDict.clear();
        for (int wear : c.owned) {
            Own(wear);
        }
        Tables().chapterClearDataList.clear();
        AddCondition(1, c.type, c.item, c.value);
        EXPECT_EQ(Marks().GetCanChapterClear(1), c.holds);
    }
}

TEST_F(ChapterDots, TheLabyrinthGardenAndTheDispatchNeedTheirRecords) {
    Record(1).cleared_yn = "Y";
    EXPECT_FALSE(Marks().CheckLabyrinthGardenNewStage()) << "no garden chapter";
    // This call creates the garden chapter's record, under the id that the tables give for it.
    ServerUserChapterData& garden = Record(TableManager::GetLabyrinthGardenChapterId());
    garden.stageDataDic[1].is_open = "y";
    garden.stageDataDic[1].played_yn = "Y";
    EXPECT_FALSE(Marks().CheckLabyrinthGardenNewStage());
    // Stage 2 is open and not yet played, which is what lights the dot; stage 1 was already
    // played.
    garden.stageDataDic[2].is_open = "Y";
    garden.stageDataDic[2].played_yn = "N";
    EXPECT_TRUE(Marks().CheckLabyrinthGardenNewStage());

    ServerDispatchSlot slot;
    // An open slot with a vehicle id is not enough. The check also looks up that vehicle's own
    // record for the end time, and must answer false when there is none.
    slot.open_yn = true;
    slot.vehicle_id = 9;
    Data().serverDispatchSlotDic[1] = slot;
    EXPECT_FALSE(Marks().CheckDispath()) << "a vehicle the player does not have";
    ServerDispatchVehicle vehicle;
    vehicle.vehicle_id = 9;
    // 0.01 of a day is 14.4 minutes, so the same vehicle is tested shortly before and shortly
    // after its return.
    vehicle.dispatch_end_time = Ahead(0.01);
    Data().serverDispatchVehicleDic[9] = vehicle;
    EXPECT_FALSE(Marks().CheckDispath()) << "still on its way";
    Data().serverDispatchVehicleDic[9].dispatch_end_time = Ago(0.01);
    EXPECT_TRUE(Marks().CheckDispath());
}

// ---- missions ----

TEST_F(RedDots, GuideMissionsShowTheFinalRewardAtExactlyItsGoal) {
    EXPECT_FALSE(Marks().CheckGuideMission()) << "no records, no goal row";
    for (int id = 1; id <= 5; ++id) {
        TableManager::GuideMissionData row;
        row.id = id;
        row.goal_cnt = 2;
        Tables().guideMissionDataDic[id] = row;
    }
    // Rebuilds the records from nothing. The first count missions are complete, 2 of 2, and
    // already rewarded, so no single mission lights the dot and only the final reward can.
    const auto finished = [](int count) {
        Data().guideMissionDataDic.clear();
        for (int id = 1; id <= count; ++id) {
            ServerGuideMissionData record;
            record.mission_id = id;
            record.is_enabled = 1;
            record.complete_cnt = 2;
            record.rewarded_yn = "Y";
            Data().guideMissionDataDic[id] = record;
        }
    };
    finished(3);
    EXPECT_FALSE(Marks().CheckGuideMission()) << "no goal row to compare with";
    // The middle value, 3, is the number of finished missions to match. The match is exact: three
    // light the dot and four no longer do.
    Tables().guideGoalRewardList.push_back({1, 3, 0});
    EXPECT_TRUE(Marks().CheckGuideMission());
    finished(4);
    EXPECT_FALSE(Marks().CheckGuideMission());
    finished(5);
    // Mission 2 is complete but its reward is not taken. That lights the dot by itself, since five
    // finished missions do not match the goal of 3.
    Data().guideMissionDataDic[2].rewarded_yn = "N";
    EXPECT_TRUE(Marks().CheckGuideMission()) << "a reward waits";
    Data().guideMissionDataDic[2].is_enabled = 0;
    EXPECT_FALSE(Marks().CheckGuideMission());
    ServerGuideMissionData unknown;
    // No table row has the id 77, so the check must log the record and go on without a goal to
    // compare.
    unknown.mission_id = 77;
    Data().guideMissionDataDic[77] = unknown;
    EXPECT_FALSE(Marks().CheckGuideMission());
    EXPECT_TRUE(Logged("Data Not Found mission_id : 77"));
}

// ---- device keys ----

TEST_F(RedDots, TheLuckyDayComparesOnlyTheDayOfTheYear) {
    EXPECT_TRUE(Marks().CheckLuckyday()) << "never opened";
    // 31 days of January plus 29 of February make day 60. In 2025 February has 28 days, so 1 March
    // is 31 + 28 + 1, also day 60, and the visit a year earlier still hides the dot. 2 March is
    // day 61 and shows it.
    SetNow(At(2024, 2, 29));  // day 60
    Marks().ReleaseLuckyday();
    EXPECT_FALSE(Marks().CheckLuckyday());
    SetNow(At(2025, 3, 1));  // day 60 of the next year
    EXPECT_FALSE(Marks().CheckLuckyday());
    SetNow(At(2025, 3, 2));
    EXPECT_TRUE(Marks().CheckLuckyday());
    engine::Settings::SetString(CorvenaNewMarkManager::luckydayKey, "2 mars 2025 à 12 h");
    EXPECT_TRUE(Marks().CheckLuckyday()) << "a text that does not parse is never opened";
}

TEST_F(RedDots, ExhibitionTabsLightWhileAnyOfTheirWearsIsUnseen) {
    // Two wears share tab 3 and one stands alone in tab 5. Product 999 has a shop row but no wear
    // row, so it must be logged and passed over, not put in a tab.
    AddWearRow(601, 3);
    AddWearRow(602, 3);
    AddWearRow(603, 5);
    int shopId = 1;
    for (int wear : {601, 602, 603, 999}) {
        TableManager::ShopData row;
        row.id = shopId;
        row.exhibit_type = 6;
        row.product_type = 1;
        row.product_id = wear;
        Tables().shopDataDic[shopId++] = row;
    }
    // Either of the two may be the one seen; the other must keep tab 3 lit. This catches a walk
    // that lets the last wear it meets decide for the tab.
    for (int seen : {601, 602}) {
        SCOPED_TRACE(seen);
        // Erases the seen marks of the previous round; otherwise both wears would be seen in the
        // second one and tab 3 would be dark.
        engine::Settings::DeleteAll();
        Marks().ReleasExhibitionItem(seen);
        const auto tabs = Marks().CheckNewExhibition();
        EXPECT_TRUE(tabs[3]);
        EXPECT_TRUE(tabs[5]);
        EXPECT_FALSE(tabs[4]);
    }
    EXPECT_TRUE(Logged("WearNotFound! : 999"));
    // Marks the rest of tab 3 as seen in one call. The lobby's dot stays until tab 5 is released
    // as well, because it stands for the tabs together.
    Marks().ReleasExhibitionCategory(3);
    EXPECT_TRUE(Logged("can not found wear id : 999"));
    EXPECT_FALSE(Marks().CheckNewExhibition()[3]);
    EXPECT_TRUE(Marks().CheckMainLobbyExhibitionShop());
    Marks().ReleasExhibitionCategory(5);
    EXPECT_FALSE(Marks().CheckMainLobbyExhibitionShop());
}

TEST_F(RedDots, AFreePackageKeepsItsTabDotWhileItCanStillBeTaken) {
    // Three ids form a chain: the shop row points to product 500, whose row carries product_id
    // 900, and the purchase status is kept under 900.
    TableManager::CashShopClientData shop;
    shop.id = 1;
    shop.menu_id = 4;
    shop.product_id = 500;
    Tables().cashshopClientDataDic[1] = shop;
    TableManager::ProductMapData product;
    product.id = 500;
    product.product_id = 900;
    product.product_type = 8;  // DailyFree
    product.product_limit_cnt = 1;
    Tables().productMapDataDic[500] = product;

    // Marking the tab as seen removes the item's own dot. The sub-category and the lobby stay lit,
    // because the free product has been taken 0 times out of a limit of 1.
    Marks().ReleasInappSubCategory(0);
    EXPECT_FALSE(Marks().CheckNewInappItem(1)) << "seen";
    EXPECT_FALSE(Marks().CheckNewInappItemAllCategory()[3]);
    EXPECT_TRUE(Marks().CheckNewInappPackageSubCategory()[0]);
    // The check is not a pure read: it adds the missing status to the player's data. The next step
    // relies on that key.
    EXPECT_TRUE(Data().serverPurchasePackageStatusDic.contains(900)) << "an empty status is added";
    EXPECT_TRUE(Marks().CheckInappShopMainLobby());
    Data().serverPurchasePackageStatusDic[900].purchase_cnt = 1;
    EXPECT_FALSE(Marks().CheckNewInappPackageSubCategory()[0]);
    EXPECT_FALSE(Marks().CheckInappShopMainLobby());
}

TEST_F(RedDots, TheStyleArenaDotNeedsTheStoredSeasonInPlay) {
    EXPECT_FALSE(Marks().CheckStyleArenaEvent());
    // The setter needs a season in play to have something to remember, so without one it leaves
    // the settings untouched.
    Marks().SetStypeArenaEvent(true);
    EXPECT_FALSE(engine::Settings::HasKey(CorvenaNewMarkManager::styleArenaEventKey))
        << "no season in play writes nothing";
    engine::Settings::SetInt(CorvenaNewMarkManager::styleArenaEventKey, 0);
    // Season 4 began a day ago and ends in a day, so it is in play while the key still holds 0.
    Tables().styleArenaEventSeasonList.push_back({4, Ago(1), Ahead(1)});
    EXPECT_FALSE(Marks().CheckStyleArenaEvent()) << "0 never shows the dot";
    Marks().SetStypeArenaEvent(true);
    EXPECT_TRUE(Marks().CheckStyleArenaEvent());
    // The key must match the season in play: a 3 left from an earlier season does not light the
    // dot during season 4.
    engine::Settings::SetInt(CorvenaNewMarkManager::styleArenaEventKey, 3);
    EXPECT_FALSE(Marks().CheckStyleArenaEvent());
    Marks().SetStypeArenaEvent(false);
    // The default of -1 tells a stored 0 from a key that was removed.
    EXPECT_EQ(engine::Settings::GetInt(CorvenaNewMarkManager::styleArenaEventKey, -1), 0);
}

TEST_F(RedDots, OpeningTheRouletteClearsItsDayFlagButNotAWaitingReward) {
    engine::Settings::SetInt(CorvenaNewMarkManager::rouletteKey, 1);
    EXPECT_TRUE(Marks().CheckRouletteNewMark());
    // With the device key at 0, only a waiting accumulated reward can light the dot from here on.
    engine::Settings::SetInt(CorvenaNewMarkManager::rouletteKey, 0);
    EXPECT_FALSE(Marks().CheckRouletteNewMark()) << "no roulette record";
    // Season 3 asks for a count of 10. The record reaches it exactly, so 10 lights the dot, and 9
    // further down does not.
    Tables().rouletteAccRewardDic[3] = {3, 10, 0};
    ServerRouletteData roulette;
    roulette.current_season_id = 3;
    roulette.acc_cnt = 10;
    roulette.acc_rewarded_yn = "N";
    Data().serverRouletteData = roulette;
    EXPECT_TRUE(Marks().CheckRouletteNewMark());
    // The comparison is exact: a lower-case "n" does not count as a reward still waiting.
    Data().serverRouletteData->acc_rewarded_yn = "n";
    EXPECT_FALSE(Marks().CheckRouletteCanReward());
    Data().serverRouletteData->acc_rewarded_yn = "N";
    Data().serverRouletteData->acc_cnt = 9;
    EXPECT_FALSE(Marks().CheckRouletteCanReward());
}

TEST_F(RedDots, ALuckyShopEventRemembersOnlyAnEventInPlay) {
    ShopTables::ShopEventDurationData row;
    row.lucky_shop_id = 31;
    row.type = 2;
    row.start_datetime = Now().AddDays(-3);
    // The event ended one second ago, so the call must write nothing, not even a key with an empty
    // value.
    row.end_datetime = Now().AddSeconds(-1);
    Tables().shopEventDurationDataList.push_back(row);
    Marks().UnMarkNewEventLuckyShop(31);
    EXPECT_FALSE(engine::Settings::HasKey(CorvenaNewMarkManager::GetEventLuckyShopKey(2)));

    Tables().shopEventDurationDataList[0].end_datetime = Now();  // both ends count
    Marks().UnMarkNewEventLuckyShop(31);
    // The key's ending comes from the row's type, 2, and the stored value is the shop's id, 31. A
    // later event of the same type would share this key.
    EXPECT_EQ(engine::Settings::GetInt("newmark_event_luckyshop_2", 0), 31);
}

// ---- records a player may lack ----

TEST_F(RedDots, ChecksWithoutTheirRecordAreFalse) {
    // Items for a bingo exchange, but no bingo detail row.
    Data().ServerItemDataDict[70] = ServerItemData{70, 5, ""};
    // The player holds the five items, but without a detail row nothing says which item is
    // exchanged or how many are needed.
    EXPECT_FALSE(Marks().CheckBingoNewMark());
    TableManager::BingoDetailData detail;
    detail.id = 1;
    detail.bingo_exchange_item_id = 70;
    detail.bingo_exchange_item_cnt = 5;
    Tables().bingoDetailDataDic[1] = detail;
    EXPECT_TRUE(Marks().CheckBingoNewMark());
    // With 25 numbers collected the dot goes out, although the five items would still pay for an
    // exchange.
    Data().serverBingoData.collectBingoNumList.assign(25, 1);
    EXPECT_FALSE(Marks().CheckBingoNewMark());

    // A club's detail outside a club.
    Data().serverClubData.detail.id = 5;
    // These values are enough for the rank reward, as the checks after the member record show.
    // Until that record exists, they must not light anything.
    Data().serverClubData.detail.prev_weekly_activity_point = 1000;
    Data().serverClubData.detail.prev_week_member_cnt = 30;
    Data().serverClubData.last_club_chat_time = Ago(0.1);
    EXPECT_FALSE(Marks().CheckClubRankReward());
    EXPECT_FALSE(Marks().CheckClubInMainLobby());
    EXPECT_FALSE(Marks().CheckClubChat());
    // Nothing but the member record is added, so the change from false to true comes from it
    // alone.
    Data().serverUserClubMember = ServerUserClubMember{};
    EXPECT_TRUE(Marks().CheckClubRankReward());
    EXPECT_TRUE(Marks().CheckClubChat());
    Marks().ReleaseClubChat();
    EXPECT_FALSE(Marks().CheckClubChat());

    // The ambassador's records.
    EXPECT_FALSE(Marks().CheckAmbVoteNewMark(1));
    EXPECT_FALSE(Marks().CheckAmbassadorSeason());
    EXPECT_FALSE(Marks().CheckAmbPassNewMark());
    // Chapter 42 has neither a table row nor a player record, and the check must answer false
    // rather than create or assume one.
    EXPECT_FALSE(Marks().GetCanChapterClear(42));
    EXPECT_FALSE(Marks().CheckEventCraftReward());
}

TEST_F(RedDots, NoVoteDotOnTheDayTheAmbassadorSeasonStartedOnly) {
    // The start is midnight and the first check is at noon, so the rule has to compare the day and
    // not the exact time.
    TableManager::AmbassadorSeason season;
    season.season = 1;
    season.start_date = At(2025, 3, 15, 0).ToString();
    season.end_date = At(2025, 6, 1, 0).ToString();
    season.max_cnt = 3;
    Tables().ambassadorSeasonDic[1] = season;
    Data().ambassadorGetData = RecvAmbassadorGetData{};
    Data().ambassadorGetData->user_amb_data.vote_cnt = 3;
    SetNow(At(2025, 3, 15, 12));
    EXPECT_FALSE(Marks().CheckAmbVoteNewMark(1));
    // The same day of a later month is an ordinary day of the season.
    SetNow(At(2025, 4, 15));
    EXPECT_TRUE(Marks().CheckAmbVoteNewMark(1));
    // The date is unchanged from the check before, so the vote count decides: 3, equal to the
    // season's max_cnt, shows the dot and 2 does not.
    Data().ambassadorGetData->user_amb_data.vote_cnt = 2;
    EXPECT_FALSE(Marks().CheckAmbVoteNewMark(1));
}

}  // namespace
