// The mission, attendance, season pass, VIP, training, skill card and dispatch tables: their
// special load steps, the season tests and the skill-card lookups.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/TimeManager.h"
#include "player/DataManager.h"
#include "tables_fixture.h"

namespace tablestest {
namespace {

// Each test writes JSON text under a table's file name, runs that table's loader to its end, then
// checks the containers, records or lookups of the table manager together with the lines that were
// logged. Loads add up within a test, so a lookup that joins tables, such as a card's grade with
// its level rows, needs each of them loaded first. The clock and the player's cards live in
// singletons outside the fixture, so a test that depends on them sets them itself.
class MissionTrainingTables : public TablesTest {
protected:
    // The card dictionary belongs to a singleton that outlives the fixture, so cards left in it
    // would still be owned in the next test.
    void TearDown() override {
        DataManager::Instance().serverCardDic.clear();
        TablesTest::TearDown();
    }

    // Can be called again with the same name: the new text takes the place of the old one and the
    // loader runs once more, which is how the tests check what a reload keeps or drops.
    void Load(const std::string& fileName, std::string_view text) {
        WriteTable(fileName, text);
        RunToEnd(Tables().MakeLoader(fileName));
    }

    // The text must be a full date and time such as "2024-05-01 00:00:00", because the parse
    // result is dereferenced without a check. The time set here stays in force until the next
    // call.
    static void SetNow(std::string_view text) {
        TimeManager::Instance().StartTimer(*DateTime::ParseExact(text));
    }

    // Returns the keys in the order the container yields them and does not sort, so an expected
    // list such as {30, 10} also checks that file order was kept.
    template <class Map>
    static std::vector<int> Keys(const Map& map) {
        std::vector<int> keys;
        for (const auto& [key, row] : map) {
            keys.push_back(static_cast<int>(key));
        }
        return keys;
    }

    // Repeated ids stay in the result, which lets a test tell a list that keeps duplicates from
    // one that drops them.
    template <class Row>
    static std::vector<int> Ids(const std::vector<Row>& rows) {
        std::vector<int> ids;
        for (const Row& row : rows) {
            ids.push_back(row.id);
        }
        return ids;
    }
};

// ---- plain tables ----

TEST_F(MissionTrainingTables, PlainTablesKeepFileOrderUnderTheirKeyField) {
    // The reader is a plain function pointer, so each lambda below must stay without captures. It
    // lets one loop check containers of different types.
    struct Case {
        const char* file;
        const char* text;
        std::vector<int> (*read)(const TableManager&);
        std::vector<int> expected;
    };
    // Where a row has both an id and another key field, the two differ, so the result shows which
    // one is used: vip_level rows 100 and 101 must appear as levels 0 and 1. Most key lists are
    // not ascending, so a sorted container would fail. The training costs form a list, so both
    // rows with id 9 stay.
    const std::vector<Case> cases = {
        {"achievement.json",
         R"([{"id": 30, "group_id": 2}, {"id": 10, "achievement_type": "x"}])",
         [](const TableManager& t) { return Keys(t.achievementDataDic); },
         {30, 10}},
        {"vip_level.json",
         R"([{"id": 100, "level": 0}, {"id": 101, "level": 1}])",
         [](const TableManager& t) { return Keys(t.vipLevelDataDic); },
         {0, 1}},
        {"season_pass_season.json",
         R"([{"id": 1, "season_id": 7}, {"id": 2, "season_id": 5}])",
         [](const TableManager& t) { return Keys(t.seasonPassScheduleDataDic); },
         {7, 5}},
        {"sequential_attendance_season.json",
         R"([{"season": 3, "package_status": true}, {"season": 1}])",
         [](const TableManager& t) { return Keys(t.sequentialAttSeasonDic); },
         {3, 1}},
        {"skill_card_max_level.json",
         R"([{"id": 1, "grade": 3, "max_level": 30}, {"id": 2, "grade": 1, "max_level": 10}])",
         [](const TableManager& t) { return Keys(t.skillCardMaxLevelDataDic); },
         {3, 1}},
        {"training_difficulty.json",
         R"([{"id": 1, "chapter_num": 4}, {"id": 2, "chapter_num": 2}])",
         [](const TableManager& t) { return Keys(t.trainingDifficulty); },
         {4, 2}},
        {"attendance_setting.json",
         R"([{"id": 2, "limit_cnt": 3}, {"id": 1, "title_img": "t"}])",
         [](const TableManager& t) { return Ids(t.attSettingDataList); },
         {2, 1}},
        {"training_cost.json",
         R"([{"id": 9, "total_status": 100}, {"id": 9, "coin": 5}, {"id": 4}])",
         [](const TableManager& t) { return Ids(t.trainingCosts); },
         {9, 9, 4}},
        {"welcome_mission_step_reward.json",
         R"([{"id": 5, "step": 1}, {"id": 3, "step": 2}])",
         [](const TableManager& t) { return Ids(t.WelcomeMissionPointStepDataList); },
         {5, 3}},
    };
    for (const Case& c : cases) {
        // The expectations below are shared by all cases, so the file name has to be added to a
        // failure message to show which table broke.
        SCOPED_TRACE(c.file);
        Load(c.file, c.text);
        EXPECT_EQ(c.read(Tables()), c.expected);
        // A second load replaces the rows instead of adding to them.
        Load(c.file, c.text);
        EXPECT_EQ(c.read(Tables()), c.expected);
    }
    // Covers all the loads above: rows that leave fields out, the repeated training cost id and
    // the second loads must not count as errors.
    EXPECT_EQ(ErrorCount(), 0u);
    EXPECT_EQ(Tables().skillCardMaxLevelDataDic.at(3).max_level, 30);
    EXPECT_TRUE(Tables().sequentialAttSeasonDic.at(3).package_status);
}

// ---- groupings ----

TEST_F(MissionTrainingTables, GuideStoryLinesGroupByGroupInFileOrder) {
    // Row 2 belongs to another group and sits between rows 1 and 3, so grouping must not depend on
    // rows of a group being adjacent.
    Load("guideline_lang.json",
         R"([{"id": 1, "group_id": 2}, {"id": 2, "group_id": 5}, {"id": 3, "group_id": 2},
             {"id": 4, "group_id": 2, "script_language_id": "guide_2_3"}])");
    // An assertion that ends the test here, since the lookups of group 2 below would throw if the
    // group were missing.
    ASSERT_EQ(Keys(Tables().guideStoryDataDic), (std::vector<int>{2, 5}));
    EXPECT_EQ(Ids(Tables().guideStoryDataDic.at(2)), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(Tables().guideStoryDataDic.at(2).back().script_language_id, "guide_2_3");
}

TEST_F(MissionTrainingTables, SeasonPassLevelsRepeatAcrossSeasonsButNotWithinOne) {
    // A row is identified by season and level together. Row 2 shares level 1 with row 1 but is in
    // another season, so it is kept; row 3 repeats season 1, level 1 and is refused.
    Load("season_pass.json",
         R"([{"id": 1, "season_id": 1, "level": 1, "reward_id": 11},
             {"id": 2, "season_id": 2, "level": 1, "reward_id": 21},
             {"id": 3, "season_id": 1, "level": 1, "reward_id": 99},
             {"id": 4, "season_id": 1, "level": 2, "purchased_reward_id": 12}])");
    // This reference is read again after the reload at the end, so it must keep pointing at the
    // live container.
    const auto& seasons = Tables().seasonPassRewardDataDic;
    ASSERT_EQ(Keys(seasons), (std::vector<int>{1, 2}));
    EXPECT_EQ(Keys(seasons.at(1)), (std::vector<int>{1, 2}));
    EXPECT_EQ(seasons.at(1).at(1).reward_id, 11);  // the repeat is refused, the first stays
    EXPECT_EQ(seasons.at(1).at(2).purchased_reward_id, 12);
    EXPECT_EQ(seasons.at(2).at(1).reward_id, 21);
    EXPECT_TRUE(Logged("[TableManager] season_pass.json has same key : 1"));
    EXPECT_EQ(ErrorCount(), 1u);

    // Seasons 1 and 2 must disappear, so a reload has to empty the outer container and not just
    // overwrite matching seasons.
    Load("season_pass.json", R"([{"id": 5, "season_id": 3, "level": 1}])");
    EXPECT_EQ(Keys(seasons), (std::vector<int>{3}));
}

TEST_F(MissionTrainingTables, AttendanceOutfitHasEverySlotByName) {
    Load("attendance_setwear.json",
         R"([{"attd_season_id": 4, "setname": "spring", "hair": 1201},
             {"attd_season_id": 5, "one_piece": 4401, "skin": 9001, "backgroundobject": 2801}])");
    const auto& spring = Tables().attWearSetDataDic.at(4).seasonWearSet;
    // The first row names only hair, yet the set holds all 29 slots. A slot without a value in the
    // file is present with 0, so callers can look up any of them.
    ASSERT_EQ(spring.size(), 29u);
    // Together with the next check this pins the order of the slots: hair comes first and skin
    // last, whatever order the JSON fields have.
    EXPECT_EQ(spring.begin()->first, eWearType::hair);
    EXPECT_EQ((spring.end() - 1)->first, eWearType::skin);
    for (const auto& [type, wearId] : spring) {
        EXPECT_EQ(wearId, type == eWearType::hair ? 1201 : 0) << static_cast<int>(type);
    }
    const auto& other = Tables().attWearSetDataDic.at(5).seasonWearSet;
    EXPECT_EQ(other.at(eWearType::one_piece), 4401);
    EXPECT_EQ(other.at(eWearType::skin), 9001);
    EXPECT_EQ(other.at(eWearType::backgroundobject), 2801);
    EXPECT_EQ(other.at(eWearType::hair), 0);
}

// ---- single records ----

TEST_F(MissionTrainingTables, TrainingItemKeepsTheLastRowAndSurvivesAnEmptyFile) {
    // The table fills one record, and each row overwrites the one before, so 701 replaces 700.
    Load("training_table.json",
         R"([{"id": 1, "training_item_id": 700}, {"id": 2, "training_item_id": 701}])");
    EXPECT_EQ(Tables().trainingData.training_item_id, 701);
    // With no rows nothing is written, so the record from the previous load stays, and unlike the
    // dispatch rules below this logs no error.
    Load("training_table.json", "[]");
    EXPECT_EQ(Tables().trainingData.id, 2);
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(MissionTrainingTables, DispatchRulesKeepTheFirstRowAndAFileWithoutRowsChangesNothing) {
    // The opposite rule to the training item: the first row stays, and the second, which has only
    // an id, must not reset the slot price of 300.
    Load("dispatch_detail.json",
         R"([{"id": 1, "complete_cost": 30, "req_sapphire_slot3": 300}, {"id": 2}])");
    EXPECT_EQ(Tables().dispatchDetail.id, 1);
    EXPECT_EQ(Tables().dispatchDetail.req_sapphire_slot3, 300);
    EXPECT_EQ(ErrorCount(), 0u);

    // Taken right before the load so that the difference counts only the frames this loader uses.
    const uint64_t before = engine.Time().frameCount;
    Load("dispatch_detail.json", "[]");
    EXPECT_EQ(Tables().dispatchDetail.complete_cost, 30);
    EXPECT_TRUE(LoggedPart("dispatch_detail.json has no row"));
    EXPECT_EQ(engine.Time().frameCount, before + 1);  // still one frame, like every loader
}

// ---- record operations ----

TEST_F(MissionTrainingTables, AchievementGroupOutsideTheListReadsAsGrowth) {
    // Groups 1 to 6 are known, and 0 and 7 test both edges. The fallback equals the value of group
    // 1, so the logged line is the only thing that tells a bad id from a real growth group.
    const std::vector<std::pair<int, eAchievementGroup>> cases = {
        {1, eAchievementGroup::growth}, {3, eAchievementGroup::journey},
        {6, eAchievementGroup::life},   {0, eAchievementGroup::growth},
        {7, eAchievementGroup::growth},
    };
    for (const auto& [groupId, expected] : cases) {
        // Without this, a line logged for an earlier case would still be found when a later case
        // is checked.
        lines.clear();
        TableManager::AchievementTableData row;
        row.group_id = groupId;
        EXPECT_EQ(row.GetGroup(), expected) << groupId;
        const bool known = groupId >= 1 && groupId <= 6;
        EXPECT_EQ(Logged("[TableManager] can not parse achievement group"), !known) << groupId;
    }
}

TEST_F(MissionTrainingTables, CostTypesMapToCurrencies) {
    // 1 and 2 are the accepted values. Any other gives inapp_sapphire and logs a line, tested with
    // 0 below the range and 4 above it.
    const std::vector<std::pair<int, eWealthType>> cases = {
        {1, eWealthType::total_sapphire},
        {2, eWealthType::coin},
        {0, eWealthType::inapp_sapphire},
        {4, eWealthType::inapp_sapphire},
    };
    for (const auto& [value, expected] : cases) {
        lines.clear();
        TableManager::SkillCardSlotTable slot;
        slot.cost_type = value;
        TableManager::SkillCardCost price;
        price.price_type = value;
        EXPECT_EQ(slot.GetWealthType(), expected) << value;
        EXPECT_EQ(price.GetWealthType(), expected) << value;
        const bool wrong = value != 1 && value != 2;
        // Both records use the same wording, so the line for SkillCardCost says cost_type although
        // its field is price_type. Only the record name in front differs.
        const std::string tail = " has Wrong cost_type value : " + std::to_string(value);
        EXPECT_EQ(Logged("[TableManager] SkillCardSlotTable" + tail), wrong);
        EXPECT_EQ(Logged("[TableManager] SkillCardCost" + tail), wrong);
    }
}

TEST_F(MissionTrainingTables, DispatchItemKindFollowsTheRecordEvenThroughItsBase) {
    TableManager::DispatchVehicle vehicle;
    TableManager::DispatchTeammate teammate;
    const TableManager::DispatchItem* asBase = &vehicle;
    using Item = TableManager::DispatchItem;
    EXPECT_EQ(Item::GetDispatchItemType(asBase), eDispatchItem::vehicle);
    EXPECT_EQ(Item::GetDispatchItemType(&teammate), eDispatchItem::teammate);
    // A null pointer is accepted and reads as a teammate, the same answer as a real teammate
    // record gives.
    EXPECT_EQ(Item::GetDispatchItemType(nullptr), eDispatchItem::teammate);

    // Loaded rows keep their kind too.
    Load("dispatch_vehicle.json", R"([{"id": 4, "sell_type": 9}])");
    // Must stay a reference: copying the row into a base object would cut off the derived part,
    // and the kind could no longer be told from the record.
    const Item& loaded = Tables().dispatchVehicleDic.at(4);
    EXPECT_EQ(Item::GetDispatchItemType(&loaded), eDispatchItem::vehicle);
    EXPECT_EQ(static_cast<int>(loaded.GetSellType()), 9);  // an unknown kind passes through
}

// ---- season tests ----

constexpr std::string_view kSeasons = R"([
    {"id": 1, "season_id": 10,
     "start_date": "2024-05-01 00:00:00", "end_date": "2024-05-31 00:00:00"},
    {"id": 2, "season_id": 11,
     "start_date": "2024-05-20 00:00:00", "end_date": "2024-06-30 00:00:00"},
    {"id": 3, "season_id": 12, "start_date": "soon", "end_date": "2024-12-31 00:00:00"},
    {"id": 4, "season_id": 13, "start_date": "2024-08-01 00:00:00", "end_date": "later"}
])";

TEST_F(MissionTrainingTables, OpenSeasonPassSeasonCountsBothEndsAndTheFirstInTheFileWins) {
    // Seasons 10 and 11 overlap from 20 to 31 May, while 12 and 13 each have one unreadable date
    // and so can never count as open.
    Load("season_pass_season.json", kSeasons);
    const std::vector<std::pair<const char*, int>> cases = {
        {"2024-05-25 12:00:00", 10},  // two open: the first in the file
        {"2024-05-01 00:00:00", 10},  // its start
        {"2024-05-31 00:00:00", 10},  // its end
        {"2024-06-30 00:00:00", 11},
        {"2024-06-30 00:00:01", 0},  // only the seasons with an unreadable date are left
        {"2024-04-30 23:59:59", 0},
    };
    for (const auto& [now, season] : cases) {
        SetNow(now);
        // Starts at a real row, season 12, which is never the right answer. A call that left the
        // pointer alone would therefore fail both the null check and the season check.
        const TableManager::SeasonPassSchedule* schedule =
            &Tables().seasonPassScheduleDataDic.at(12);
        const bool open = Tables().GetCurrentSeasonPassSchedule(schedule);
        EXPECT_EQ(open, season != 0) << now;
        if (season == 0) {
            EXPECT_EQ(schedule, nullptr) << now;
        } else {
            ASSERT_NE(schedule, nullptr) << now;
            EXPECT_EQ(schedule->season_id, season) << now;
        }
    }
    // The log is not cleared inside the loop, so the line may come from any of the lookups above.
    EXPECT_TRUE(Logged("[TableManager] failed to parse start_time : soon"));
    EXPECT_TRUE(LoggedPart("later"));
}

TEST_F(MissionTrainingTables, SequentialAttendanceSeasonIsOpenOnlyStrictlyInside) {
    // Filled by hand because the check reads only the record's own two texts and the clock; no
    // table has to be loaded.
    TableManager::SequentialAttendanceSeason season;
    season.start_time = "2024-05-01 00:00:00";
    season.end_time = "2024-05-31 00:00:00";
    // Unlike the season pass, the exact start and end moments are closed. The season opens one
    // second after its start and is last open one second before its end.
    const std::vector<std::pair<const char*, bool>> cases = {
        {"2024-05-01 00:00:00", false},
        {"2024-05-01 00:00:01", true},
        {"2024-05-30 23:59:59", true},
        {"2024-05-31 00:00:00", false},
    };
    for (const auto& [now, open] : cases) {
        SetNow(now);
        EXPECT_EQ(season.IsPlaySeason(), open) << now;
    }
    EXPECT_EQ(ErrorCount(), 0u);

    // The clock is put well inside the season, so that the unreadable end text is the only
    // possible reason for it being closed.
    SetNow("2024-05-15 00:00:00");
    season.end_time = "end of may";
    EXPECT_FALSE(season.IsPlaySeason());
    EXPECT_EQ(season.GetEndTime(), DateTime::MinValue());
    // Both calls above parse the bad text, so the check asks for at least one error and leaves the
    // exact number open.
    EXPECT_GE(ErrorCount(), 1u);
}

// ---- skill cards ----

constexpr std::string_view kCards = R"([
    {"id": 1, "grade": 1, "main_status_value": 0.1, "main_status_level": 0.05,
     "sub_status_value": 0.53, "sub_status_level": 0.0, "opp_status_value": 1.5,
     "opp_status_level": 0.25},
    {"id": 2, "grade": 2}
])";

TEST_F(MissionTrainingTables, CardStatusTruncatesEachProductInSinglePrecision) {
    Load("skill_card.json", kCards);
    struct Case {
        int attribute, id, level, expected;
    };
    // The result is the value times 100 and the level value times 100, each cut to a whole number,
    // plus level - 1. The second product is counted once and not per level: card 1 at level 3
    // gives 10 + 5 + 2 = 17. Attributes 0, 1 and 2 pick the main, sub and opp fields, and rounding
    // in place of truncation would turn the 52 into 53.
    const std::vector<Case> cases = {
        {0, 1, 3, 17},                  // 10 + 5 + 3 - 1
        {0, 1, 1, 15},                  // at level 1 just the two products
        {1, 1, 1, 52},                  // 0.53 × 100 is 52.999996 in single precision
        {2, 1, 2, 176},                 // 150 + 25 + 1
        {3, 1, 3, 0},                   // no such attribute
        {-1, 1, 3, 0},  {0, 99, 3, 0},  // no such card
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Tables().GetCardStatusValue(c.attribute, c.id, c.level), c.expected)
            << c.attribute << " " << c.id << " " << c.level;
    }
}

TEST_F(MissionTrainingTables, CardLevelAndFormulaRowsMatchTheCardsGrade) {
    Load("skill_card.json", kCards);
    Load("skill_card_level.json",
         R"([{"id": 1, "grade": 2, "level": 2}, {"id": 2, "grade": 1, "level": 2, "cost": 10},
             {"id": 3, "grade": 1, "level": 3, "cost": 20},
             {"id": 4, "grade": 1, "level": 3, "cost": 99}])");
    Load("skill_card_formula.json",
         R"([{"id": 1, "grade": 2, "require_cnt": 3}, {"id": 2, "grade": 1, "require_cnt": 4},
             {"id": 3, "grade": 1, "require_cnt": 3, "prob_rate": 50}])");

    // The lookup takes the card's id and its current level and returns the row for the next level.
    // Card 1 has grade 1, so the level 2 row of grade 2, which comes first in the file, has to be
    // passed over.
    const TableManager::SkillCardLevel* level = Tables().GetSkillCardLevelData(1, 1);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->id, 2);
    level = Tables().GetSkillCardLevelData(1, 2);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->cost, 20);  // the first of the grade's level-3 rows
    EXPECT_EQ(Tables().GetSkillCardLevelData(1, 3), nullptr);  // already at the top
    // The line names the level that was passed in, 3, and not the level 4 that was searched for.
    EXPECT_TRUE(Logged("[TableManager] can not found skill level data : 1, 3"));
    EXPECT_EQ(Tables().GetSkillCardLevelData(5, 1), nullptr);
    EXPECT_TRUE(Logged("[TableManager] can not found skill card : 5"));

    const TableManager::SkillCardFormula* formula = Tables().GetSkillCardFormulaData(1, 3);
    ASSERT_NE(formula, nullptr);
    EXPECT_EQ(formula->prob_rate, 50);  // count itself, not count + 1
    // Card 2 has grade 2, whose only formula needs 3 cards. The row with a count of 4 belongs to
    // grade 1 and must not match.
    EXPECT_EQ(Tables().GetSkillCardFormulaData(2, 4), nullptr);
    EXPECT_TRUE(Logged("[TableManager] can not found skill formula data : 2, 4"));
    EXPECT_EQ(Tables().GetSkillCardFormulaData(7, 3), nullptr);
    EXPECT_TRUE(Logged("[TableManager] can not found skill card : 7"));
}

TEST_F(MissionTrainingTables, CardSlotStepsAndMaxLevels) {
    Load("card_slot_table.json", "[]");
    // An empty table gives 0, so callers get a usable number and not an error value.
    EXPECT_EQ(Tables().GetCardSlotMaxStep(), 0);

    Load("card_slot_table.json",
         R"([{"id": 1, "step": 1, "slot_cnt": 5}, {"id": 2, "step": 3, "slot_cnt": 15},
             {"id": 3, "step": 2, "slot_cnt": 10}, {"id": 4, "step": 2, "slot_cnt": 99}])");
    // The highest step is in the second row, so neither the last row's step nor the number of
    // rows, 4, would give 3.
    EXPECT_EQ(Tables().GetCardSlotMaxStep(), 3);
    const TableManager::SkillCardSlotTable* slot = Tables().GetCardSlotData(2);
    ASSERT_NE(slot, nullptr);
    // Two rows have step 2, and the first one is returned.
    EXPECT_EQ(slot->slot_cnt, 10);
    // 4 is an id in the table but not a step, so this also shows that the search does not go by
    // id.
    EXPECT_EQ(Tables().GetCardSlotData(4), nullptr);
    EXPECT_TRUE(Logged("[TableManager] can not found slot step : 4"));

    Load("skill_card_max_level.json", R"([{"id": 1, "grade": 2, "max_level": 20}])");
    EXPECT_EQ(Tables().GetSkillCardMaxLevel(2), 20);
    // A grade without a row reads as maximum level 0.
    EXPECT_EQ(Tables().GetSkillCardMaxLevel(1), 0);
}

TEST_F(MissionTrainingTables, SellingPriceOfAnOwnedCard) {
    // The price is found in steps: server id to owned card, its card id to the card row, then that
    // row's grade with the owned level to the first matching price row. The first owned card
    // resolves to grade 1, level 3, so the answer is 300 in coin and not the later row's 1.
    Load("skill_card.json", kCards);
    Load("card_cost.json",
         R"([{"id": 1, "grade": 2, "level": 1, "price_type": 1, "selling_price": 5},
             {"id": 2, "grade": 1, "level": 3, "price_type": 2, "selling_price": 300},
             {"id": 3, "grade": 1, "level": 3, "price_type": 1, "selling_price": 1}])");
    auto& owned = DataManager::Instance().serverCardDic;
    // The server ids are larger than 32 bits can hold, so a lookup that narrowed them would miss.
    // The last two values are the card id and the level.
    owned[9000000000001ull] = ServerCardData{9000000000001ull, "u", 1, 3};
    owned[9000000000002ull] = ServerCardData{9000000000002ull, "u", 1, 4};
    owned[9000000000003ull] = ServerCardData{9000000000003ull, "u", 77, 1};

    // Neither start value is an expected result, so the checks below prove that the call wrote
    // both outputs.
    eWealthType type = eWealthType::none;
    int cost = -1;
    EXPECT_TRUE(DataManager::Instance().GetCardSellingPrice(9000000000001ull, type, cost));
    EXPECT_EQ(type, eWealthType::coin);
    EXPECT_EQ(cost, 300);

    // No price row for grade 1 at level 4: false without a line.
    lines.clear();
    EXPECT_FALSE(DataManager::Instance().GetCardSellingPrice(9000000000002ull, type, cost));
    EXPECT_EQ(type, eWealthType::coin);
    // The 300 from the call before must not remain: a failed lookup resets the cost to 0.
    EXPECT_EQ(cost, 0);
    EXPECT_TRUE(lines.empty());

    // Reset because the earlier calls left coin here; only then does the check after the call show
    // that a failing lookup writes the type as well.
    type = eWealthType::none;
    EXPECT_FALSE(DataManager::Instance().GetCardSellingPrice(9000000000003ull, type, cost));
    EXPECT_EQ(type, eWealthType::coin);
    // This card is owned but its card id 77 has no row. The line prints the server id, not 77, and
    // its wording differs from the one for a server id that is not owned at all.
    EXPECT_TRUE(Logged("[TableManager] can not found skill card id : 9000000000003"));
    EXPECT_FALSE(DataManager::Instance().GetCardSellingPrice(5ull, type, cost));
    EXPECT_TRUE(Logged("[TableManager] can not found skill card id(server id) : 5"));
}

}  // namespace
}  // namespace tablestest
