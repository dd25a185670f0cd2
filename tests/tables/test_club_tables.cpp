/*
 * Checks how the club tables are loaded and what their rows compute. The loading tests write a
 * small encrypted file with WriteTable, run its loader frame by frame to the end with RunToEnd,
 * and then read the manager's dictionaries. The rule tests fill row structs by hand and call their
 * methods without a file. Many tests also count error lines, since a loader or a conversion
 * reports trouble in the log rather than by a result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TimeManager.h"
#include "core/eClubCraftMaterialType.h"
#include "tables_fixture.h"

namespace tablestest {
namespace {

using ClubTablesTest = TablesTest;

// Lists the keys in the map's own iteration order, so comparing the result with a vector checks
// the order as well as the set of keys.
template <class Map>
std::vector<int> Keys(const Map& map) {
    std::vector<int> keys;
    for (const auto& [key, row] : map) {
        keys.push_back(key);
    }
    return keys;
}

// Each plain table from a small text: the keys it is kept by, in file order, and one field read
// back from its row (a key taken from the wrong field or a field left out shows here).
struct PlainCase {
    // Serves both as the file name under Table/ and as the name MakeLoader finds the loader by, so
    // the two cannot drift apart within a case.
    const char* file;
    const char* text;
    // A plain function pointer is enough because the lambdas in the cases capture nothing; each
    // gets the manager as its argument. That lets dictionaries of different row types share one
    // case struct.
    std::vector<int> (*keys)(const TableManager&);
    std::vector<int> expectedKeys;
    // Reads one field through at, which throws when the expected key is absent, so a row kept
    // under the wrong key fails the test instead of reading as zero.
    int (*probe)(const TableManager&);
    int expected;
};

// Where a case has several rows, their keys mostly stand in falling order, so a container that
// sorts would show: club_level expects 3, 1 and not 1, 3. Some tables are kept by a field other
// than id: the club_mood_level rows have ids 1 and 2 but the keys 5 and 2, and the club_craft_dev
// rows are found by club_design_id, 900 and 800. Several second rows leave fields out, so loaders
// must also accept short rows.
const PlainCase kPlainCases[] = {
    {"club_level.json",
     R"([{"id": 3, "level": 3, "required_exp": 50, "total_exp": 150}, {"id": 1, "level": 1}])",
     [](const TableManager& t) { return Keys(t.clubLevelDataDic); },
     {3, 1},
     [](const TableManager& t) { return t.clubLevelDataDic.at(3).total_exp; },
     150},
    {"club_hashtag.json",
     R"([{"id": 21, "hashtag_id": 2, "hashtag_sub_id": 1}, {"id": 11}])",
     [](const TableManager& t) { return Keys(t.clubHashTagDataDic); },
     {21, 11},
     [](const TableManager& t) { return t.clubHashTagDataDic.at(21).hashtag_id; },
     2},
    {"club_mood_level.json",
     R"([{"id": 1, "club_mood_level": 5, "club_mood_point": 40},
         {"id": 2, "club_mood_level": 2, "club_mood_point": 10}])",
     [](const TableManager& t) { return Keys(t.clubMoodLevelDataDic); },
     {5, 2},
     [](const TableManager& t) { return t.clubMoodLevelDataDic.at(5).club_mood_point; },
     40},
    {"club_stage.json",
     R"([{"id": 7, "chapter_id": 1, "require_wear_list": 3, "attribute_5": 12}, {"id": 8}])",
     [](const TableManager& t) { return Keys(t.clubStageDataDic); },
     {7, 8},
     [](const TableManager& t) { return t.clubStageDataDic.at(7).attribute_5; },
     12},
    {"club_stage_exchange.json",
     R"([{"id": 4, "open_stage_id": 7, "ex_item_3_cnt": 9}])",
     [](const TableManager& t) { return Keys(t.clubExchangeDataDic); },
     {4},
     [](const TableManager& t) { return t.clubExchangeDataDic.at(4).ex_item_3_cnt; },
     9},
    {"club_weekly_rank_reward.json",
     R"([{"id": 2, "rank_start": 2, "rank_end": 10, "reward_entitle": 501}])",
     [](const TableManager& t) { return Keys(t.clubRankRewardDic); },
     {2},
     [](const TableManager& t) { return t.clubRankRewardDic.at(2).reward_entitle; },
     501},
    {"club_craft_dev.json",
     R"([{"id": 1, "club_design_id": 900, "limit_type": 1, "limit_value": 7},
         {"id": 2, "club_design_id": 800}])",
     [](const TableManager& t) { return Keys(t.clubCraftDevDataDic); },
     {900, 800},
     [](const TableManager& t) { return t.clubCraftDevDataDic.at(900).limit_value; },
     7},
    {"club_boss_reward_level_table.json",
     R"([{"level": 2, "total_exp": 300}, {"level": 1, "total_exp": 100}])",
     [](const TableManager& t) { return Keys(t.clubBossRankLevelDic); },
     {2, 1},
     [](const TableManager& t) { return t.clubBossRankLevelDic.at(2).total_exp; },
     300},
    {"club_boss_point_reward.json",
     R"([{"id": 1, "min_reward_range": 0, "max_reward_range": 999, "package_reward_id": 41}])",
     [](const TableManager& t) { return Keys(t.clubBossPointRewardDic); },
     {1},
     [](const TableManager& t) { return t.clubBossPointRewardDic.at(1).max_reward_range; },
     999},
    {"club_stamp_tour_step_reward.json",
     R"([{"id": 9, "step_level": 2, "club_exp": 30}, {"id": 9, "step_level": 1}])",
     [](const TableManager& t) {
         // This table is a list, not a dictionary: both rows have id 9 and both are kept. The step
         // levels stand in for keys here, to show the order.
         std::vector<int> levels;
         for (const auto& row : t.clubStampTourStepRewardList) {
             levels.push_back(row.step_level);
         }
         return levels;
     },
     {2, 1},
     [](const TableManager& t) { return t.clubStampTourStepRewardList.front().club_exp; },
     30},
};

TEST_F(ClubTablesTest, PlainTablesKeepTheirRowsByTheirKeyInFileOrder) {
    for (const PlainCase& c : kPlainCases) {
        SCOPED_TRACE(c.file);
        WriteTable(c.file, c.text);
        // Twice: a second load replaces the rows rather than adding to them.
        RunToEnd(Tables().MakeLoader(c.file));
        // If the first load's rows were still there, this one would meet its own keys again. In
        // the plain list that would show as four levels instead of two; in a dictionary a repeated
        // key logs an error, which the count after the loop would catch.
        RunToEnd(Tables().MakeLoader(c.file));
        EXPECT_EQ(c.keys(Tables()), c.expectedKeys);
        EXPECT_EQ(c.probe(Tables()), c.expected);
    }
    // Counted once after the loop, so it covers both loads of each file; the trace no longer names
    // the file here.
    EXPECT_EQ(ErrorCount(), 0u);
}

// Here several rows may share a key, and each key holds a list of its rows. The add-on rows 1 and
// 3 belong to key 20 with a row of key 10 between them, so grouping must also work for rows that
// are not adjacent.
TEST_F(ClubTablesTest, GroupedTablesCollectRowsPerKeyInFileOrder) {
    WriteTable("club_boss_addon.json", R"([
        {"id": 1, "add_on_id": 20, "type": 1, "multiple": 1.5},
        {"id": 2, "add_on_id": 10, "type": 3, "multiple": 0.8},
        {"id": 3, "add_on_id": 20, "type": 6, "type_specific": 17, "type_sub_specific": 4}])");
    WriteTable("club_craft_mat.json", R"([
        {"id": 1, "craft_id": 5, "material_type": 7, "material_value": 3001, "material_cnt": 2},
        {"id": 2, "craft_id": 5, "material_type": 1, "material_cnt": 50}])");
    WriteTable("club_craft_dev_mat.json", R"([{"id": 1, "dev_id": 8, "material_check_count": 3}])");
    WriteTable("club_boss_attr_list.json", R"([{"id": 1, "attr_list_id": 4, "attr_id": 2},
                                              {"id": 2, "attr_list_id": 4, "attr_id": 5}])");
    for (const char* file : {"club_boss_addon.json", "club_craft_mat.json",
                             "club_craft_dev_mat.json", "club_boss_attr_list.json"}) {
        RunToEnd(Tables().MakeLoader(file));
        // The second load must start from empty groups: if it appended, key 20 would hold four
        // rows and the size checks below would fail.
        RunToEnd(Tables().MakeLoader(file));
    }

    const auto& addons = Tables().clubBossAddonDic;
    // Groups stand in the order their key first appears in the file, so 20 comes before 10.
    EXPECT_EQ(Keys(addons), (std::vector<int>{20, 10}));
    // ASSERT rather than EXPECT, because the lines below index into the list and must not run when
    // it is shorter.
    ASSERT_EQ(addons.at(20).size(), 2u);
    EXPECT_EQ(addons.at(20)[0].id, 1);
    EXPECT_FLOAT_EQ(addons.at(20)[0].multiple, 1.5f);
    // Ties the number in the table to the enumerator: the row's type 6 has to be brandAndPart, so
    // renumbering the enum breaks this line.
    EXPECT_EQ(addons.at(20)[1].type,
              static_cast<int>(TableManager::ClubBossAddon::eType::brandAndPart));
    EXPECT_EQ(addons.at(20)[1].type_sub_specific, 4);

    const auto& mats = Tables().clubCraftMatDataListDic;
    ASSERT_EQ(mats.at(5).size(), 2u);
    EXPECT_EQ(mats.at(5)[0].material_value, 3001);
    EXPECT_EQ(mats.at(5)[1].material_cnt, 50);
    EXPECT_EQ(Tables().clubCraftDevMatDataListDic.at(8).at(0).material_check_count, 3);
    EXPECT_EQ(Tables().clubBossAttributeDic.at(4).size(), 2u);
    EXPECT_EQ(ErrorCount(), 0u);

    // A file without rows leaves no group behind.
    WriteTable("club_boss_addon.json", "[]");
    // The dictionary still holds groups 20 and 10 from the loads above, so being empty afterwards
    // shows that the loader clears it even when there is no row to add.
    RunToEnd(Tables().MakeLoader("club_boss_addon.json"));
    EXPECT_TRUE(Tables().clubBossAddonDic.empty());
}

// The second row with id 1 is dropped, so num_of_stage stays 10 and not 99, and one error line is
// logged for it. Loading goes on after it: id 2 is still there.
TEST_F(ClubTablesTest, RepeatedKeyKeepsTheFirstRowAndTheRestOfTheFile) {
    WriteTable("club_chapter.json",
               R"([{"id": 1, "num_of_stage": 10}, {"id": 1, "num_of_stage": 99},
                                        {"id": 2, "num_of_stage": 12}])");
    RunToEnd(Tables().MakeLoader("club_chapter.json"));
    EXPECT_EQ(Keys(Tables().clubChapterDataDic), (std::vector<int>{1, 2}));
    EXPECT_EQ(Tables().clubChapterDataDic.at(1).num_of_stage, 10);
    EXPECT_EQ(ErrorCount(), 1u);
}

// Type 1 goes to the mascot dictionary as well and type 2 to the frame dictionary; the row of type
// 3 has no dictionary of its own. With types 1, 2, 3, 1 the full dictionary keeps four ids, the
// mascots 1 and 4, the frames 2.
TEST_F(ClubTablesTest, EmblemsOfOtherTypesStandOnlyInTheFullDictionary) {
    WriteTable("club_emblem.json", R"([{"id": 1, "emblem_type": 1}, {"id": 2, "emblem_type": 2},
                                       {"id": 3, "emblem_type": 3}, {"id": 4, "emblem_type": 1}])");
    RunToEnd(Tables().MakeLoader("club_emblem.json"));
    EXPECT_EQ(Keys(Tables().clubEmblemDataDic), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(Keys(Tables().clubEmblemMascotDataDic), (std::vector<int>{1, 4}));
    EXPECT_EQ(Keys(Tables().clubEmblemFrameDataDic), (std::vector<int>{2}));
}

// The manager keeps this table as a single record, not a dictionary, so each row overwrites the
// one before and the row with id 2 remains.
TEST_F(ClubTablesTest, WeeklyRankDetailKeepsTheLastRowAndFallsBackToZeros) {
    WriteTable("club_weekly_rank_detail.json",
               R"([{"id": 1, "min_club_member_cnt": 5, "min_weekly_activity_point": 100},
                   {"id": 2, "min_club_member_cnt": 8, "min_weekly_activity_point": 300}])");
    RunToEnd(Tables().MakeLoader("club_weekly_rank_detail.json"));
    EXPECT_EQ(Tables().clubRankDetail.id, 2);
    EXPECT_EQ(Tables().clubRankDetail.min_club_member_cnt, 8);
    EXPECT_EQ(Tables().clubRankDetail.min_weekly_activity_point, 300);

    // The record still holds 2, 8 and 300 from the first load; an empty file has to set it back to
    // zeros rather than leave the old limits in force.
    WriteTable("club_weekly_rank_detail.json", "[]");
    RunToEnd(Tables().MakeLoader("club_weekly_rank_detail.json"));
    EXPECT_EQ(Tables().clubRankDetail.id, 0);
    EXPECT_EQ(Tables().clubRankDetail.min_club_member_cnt, 0);
    EXPECT_EQ(Tables().clubRankDetail.min_weekly_activity_point, 0);
}

// Each limit is the first level of the next grade. With limits 5 and 10, level 4 is grade 1,
// levels 5 to 9 are grade 2, and 10 or more is grade 3, the highest.
TEST_F(ClubTablesTest, MascotGradeSteps) {
    TableManager::ClubData rules;
    rules.club_mascot_grade_1 = 5;
    rules.club_mascot_grade_2 = 10;
    const std::pair<int, int> cases[] = {{0, 1}, {4, 1}, {5, 2}, {9, 2}, {10, 3}, {40, 3}};
    for (const auto& [level, grade] : cases) {
        EXPECT_EQ(rules.GetMascotGrade(level), grade) << "level " << level;
    }
}

// Both ends are excluded: at 00:00:00 on June 1 the season is not yet in play, one second later it
// is, and at 00:00:00 on June 8 it is over.
TEST_F(ClubTablesTest, StampTourSeasonIsInPlayOnlyStrictlyBetweenItsTimes) {
    TableManager::ClubStampTourSeason season;
    season.start_time = "2024-06-01 00:00:00";
    season.end_time = "2024-06-08 00:00:00";
    EXPECT_EQ(season.GetStartTime().Day(), 1);
    EXPECT_EQ(season.GetEndTime().Day(), 8);

    const struct {
        const char* now;
        bool inPlay;
    } cases[] = {
        {"2024-05-31 23:59:59", false}, {"2024-06-01 00:00:00", false},
        {"2024-06-01 00:00:01", true},  {"2024-06-07 23:59:59", true},
        {"2024-06-08 00:00:00", false}, {"2024-06-09 00:00:00", false},
    };
    for (const auto& c : cases) {
        // The season is judged against TimeManager's time, so each case sets that first.
        // ParseExact's result is dereferenced unchecked, which holds only while the literals keep
        // the date format.
        TimeManager::Instance().StartTimer(*DateTime::ParseExact(c.now));
        EXPECT_EQ(season.IsPlaySeason(), c.inPlay) << c.now;
    }
    // Has to stand before the unreadable dates below, which log errors of their own.
    EXPECT_EQ(ErrorCount(), 0u);

    // An unreadable date reads as the smallest date-time with an error line, and the season is
    // then never in play, though such a start would lie long before the present.
    TimeManager::Instance().StartTimer(*DateTime::ParseExact("2024-06-03 00:00:00"));
    season.start_time = "last week";
    EXPECT_EQ(season.GetStartTime(), DateTime::MinValue());
    EXPECT_FALSE(season.IsPlaySeason());
    // Puts the readable start back, so that the unreadable end alone keeps the season out of play.
    season.start_time = "2024-06-01 00:00:00";
    season.end_time = "next week";
    EXPECT_EQ(season.GetEndTime(), DateTime::MinValue());
    EXPECT_FALSE(season.IsPlaySeason());
    // A lower bound, because the dates are read several times above and the test does not fix how
    // many lines that gives.
    EXPECT_GE(ErrorCount(), 1u);
}

// A mission's conditions are joined by and, and one left at its default asks nothing. The same
// wear, with rank 4, attributes 11, 12 and 13, and brand 20, is held against every case, so only
// the mission changes.
TEST_F(ClubTablesTest, StampTourMissionChecksOnlyTheConditionsItSets) {
    TableManager::WearData wear;
    wear.id = 7;
    wear.type_id = 3;
    wear.rank = 4;
    wear.attribute_1 = 11;
    wear.attribute_2 = 12;
    wear.attribute_3 = 13;
    wear.brand_id = 20;
    TableManager::TagData tag;
    tag.type = 1;
    // The tag row belongs to the wear through its target_id, which equals wear.id; tag_id is what
    // a mission asks for.
    tag.target_id = 7;
    tag.tag_id = 501;
    const std::vector<TableManager::TagData> tags{tag};

    // Builds a mission with every field at its default and lets the given function set the ones a
    // case is about, so a case names nothing but its own conditions.
    const auto mission = [](auto set) {
        TableManager::ClubStampTourMission m;
        set(m);
        return m;
    };
    using M = TableManager::ClubStampTourMission;
    // The rank bounds are inclusive: rank 4 meets 4 to 6 and 2 to 4 but not 1 to 3. A max_rank
    // without min_rank is ignored, so a maximum of 1 still lets rank 4 pass. Each attribute asked
    // for is looked up on its own among the wear's first two, which is why 12 and 11 in swapped
    // order, or 11 twice, are met, while 13, the wear's third, is not.
    const struct {
        const char* what;
        M mission;
        bool met;
    } cases[] = {
        {"no condition", M{}, true},
        {"its type", mission([](M& m) { m.type_id = 3; }), true},
        {"another type", mission([](M& m) { m.type_id = 4; }), false},
        {"rank at the bottom", mission([](M& m) { m.min_rank = 4, m.max_rank = 6; }), true},
        {"rank at the top", mission([](M& m) { m.min_rank = 2, m.max_rank = 4; }), true},
        {"rank above", mission([](M& m) { m.min_rank = 1, m.max_rank = 3; }), false},
        {"max rank alone is no condition", mission([](M& m) { m.max_rank = 1; }), true},
        {"both attributes, either order", mission([](M& m) { m.attribute_1 = 12, m.attribute_2 = 11; }), true},
        {"the same attribute twice", mission([](M& m) { m.attribute_1 = 11, m.attribute_2 = 11; }), true},
        {"a third attribute does not count", mission([](M& m) { m.attribute_2 = 13; }), false},
        {"its tag", mission([](M& m) { m.tag_id = 501; }), true},
        {"another tag", mission([](M& m) { m.tag_id = 502; }), false},
        {"its brand", mission([](M& m) { m.brand_id = 20; }), true},
        {"all but the brand", mission([](M& m) {
             // Everything here matches but the brand, 21 against the wear's 20, so a check that
             // stopped at the first condition met would wrongly pass.
             m.type_id = 3, m.min_rank = 4, m.max_rank = 4, m.attribute_1 = 11, m.tag_id = 501,
             m.brand_id = 21;
         }), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.mission.IsMetBy(wear, &tags), c.met) << c.what;
    }
    // A wear without tag rows meets no tag condition, and every other condition as before.
    EXPECT_FALSE(mission([](M& m) { m.tag_id = 501; }).IsMetBy(wear, nullptr));
    // Null tags matter only when the mission names a tag: a brand condition alone is still met.
    EXPECT_TRUE(mission([](M& m) { m.brand_id = 20; }).IsMetBy(wear, nullptr));
}

// The craft and the development material rows are separate structs with their own conversion, so
// each kind is put through both and has to give the same currency.
TEST_F(ClubTablesTest, CraftMaterialsConvertToTheirCurrency) {
    const struct {
        eClubCraftMaterialType type;
        eWealthType wealth;
    } cases[] = {
        {eClubCraftMaterialType::sapphire, eWealthType::total_sapphire},
        {eClubCraftMaterialType::honorCoin, eWealthType::honor_coin},
        {eClubCraftMaterialType::princessCoin, eWealthType::princess_coin},
        {eClubCraftMaterialType::upcycleCoin, eWealthType::upcycle_coin},
        {eClubCraftMaterialType::coin, eWealthType::coin},
    };
    for (const auto& c : cases) {
        TableManager::ClubCraftMatData craft;
        craft.material_type = static_cast<int>(c.type);
        TableManager::ClubCraftDevMatData dev;
        dev.material_type = craft.material_type;
        EXPECT_EQ(craft.ConvertMatTypeToWealthType(), c.wealth) << craft.material_type;
        EXPECT_EQ(dev.ConvertMatTypeToWealthType(), c.wealth) << dev.material_type;
        EXPECT_EQ(dev.GetMaterialType(), craft.material_type);
    }
    // Known currencies convert without an error line; the loop below relies on errors appearing
    // only for the other kinds.
    EXPECT_EQ(ErrorCount(), 0u);

    // Wears, items and unknown kinds are no currency.
    for (const int type : {6, 7, 0, 12}) {
        // Clears the lines of the kind before, so the count below is for this kind alone.
        lines.clear();
        TableManager::ClubCraftMatData craft;
        craft.material_type = type;
        TableManager::ClubCraftDevMatData dev;
        dev.material_type = type;
        EXPECT_EQ(craft.ConvertMatTypeToWealthType(), eWealthType::none) << type;
        EXPECT_EQ(dev.ConvertMatTypeToWealthType(), eWealthType::none) << type;
        // Two lines, one from each struct's conversion.
        EXPECT_EQ(ErrorCount(), 2u);
        EXPECT_TRUE(Logged("[TableManager] 잘못된 타입 의상, 아이템은 다른 방식으로 체크"));
    }
}

// The lookup takes two steps, from design to reward_wear_id and from there to the wear, and the
// two can fail differently: a missing wear gives null without a log line, a missing design gives
// null with one.
TEST_F(ClubTablesTest, ClubDesignResolvesToTheWearItMakes) {
    WriteTable("club_craft.json", R"([{"id": 900, "reward_wear_id": 61001},
                                      {"id": 901, "reward_wear_id": 61999}])");
    RunToEnd(Tables().MakeLoader("club_craft.json"));
    // The wear row is put straight into the manager's dictionary instead of being loaded. Erasing
    // 61999 makes sure that design 901 points at a wear that is not there, whatever the dictionary
    // held.
    auto& wears = Tables().wearDataDic;
    TableManager::WearData wear;
    wear.id = 61001;
    wear.brand_id = 17;
    wears.erase(61999);
    wears[61001] = wear;
    // Drops what the loading logged, so the check for no lines further down sees the lookups
    // alone.
    lines.clear();

    const TableManager::WearData* made = Tables().GetResultWearByClubCraft(900);
    // Stops the test on null, because the next line reads through the pointer.
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->brand_id, 17);

    // A wear missing from the wear table: no record, quietly.
    EXPECT_EQ(Tables().GetResultWearByClubCraft(901), nullptr);
    EXPECT_TRUE(lines.empty());

    EXPECT_EQ(Tables().GetResultWearByClubCraft(902), nullptr);
    EXPECT_TRUE(Logged("[TableManager] can not found design id : 902"));
    // Takes the hand-made row out again, so it is not left in the manager's dictionary.
    wears.erase(61001);
}

}  // namespace
}  // namespace tablestest
