// The event, brand-zone and ambassador tables: how their files fill the containers, the season
// dates and the lookups over them.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/TimeManager.h"
#include "tables_fixture.h"

namespace tablestest {
namespace {

using Keys = std::vector<int>;
// Outer key -> the row ids under it, in the container's order.
using Groups = std::vector<std::pair<int, std::vector<int>>>;

class EventTablesTest : public TablesTest {
protected:
    // Writes the file and runs its loader to the end before returning. Calling it again with the
    // same name overwrites the file, which is how the tests below replay a table with other rows.
    void Load(const std::string& file, std::string_view text) {
        WriteTable(file, text);
        RunToEnd(Tables().MakeLoader(file));
    }

    // Moves the clock that the seasons are judged by. The text has to be a readable date, because
    // the parse result is dereferenced without a check.
    static void SetNow(const char* text) {
        TimeManager::Instance().StartTimer(*DateTime::ParseExact(text));
    }

    // Counts the lines that match the whole text. It serves where a line has to appear an exact
    // number of times, which a yes-or-no check of the log cannot show.
    size_t CountLines(std::string_view text) const {
        size_t count = 0;
        for (const LogLine& line : lines) {
            count += line.text == text ? 1 : 0;
        }
        return count;
    }
};

// For containers whose entries are key and value. The order is the container's own, so an expected
// list also fixes whether a table keeps file order or sorts.
template <class Map>
Keys KeysOf(const Map& map) {
    Keys keys;
    for (const auto& entry : map) {
        keys.push_back(entry.first);
    }
    return keys;
}

// For tables stored as a bare list. Repeated ids are returned as often as they occur, so a list
// that dropped duplicates would be noticed.
template <class Row>
Keys IdsOf(const std::vector<Row>& rows) {
    Keys ids;
    for (const Row& row : rows) {
        ids.push_back(row.id);
    }
    return ids;
}

// Works for groups (outer -> list) and nested maps (outer -> inner key -> row) alike.
template <class Outer>
Groups GroupsOf(const Outer& outer) {
    // A vector of pairs and not a map, because a map would sort the outer keys and hide the order
    // in which the seasons or brands were stored.
    Groups groups;
    for (const auto& [key, inner] : outer) {
        std::vector<int> ids;
        for (const auto& item : inner) {
            // Decided at compile time: if the item is a pair whose second part has an id, the
            // inner container is a map; otherwise the item is taken as the row itself. Rows
            // without an id fit neither branch and need a function of their own.
            if constexpr (requires { item.second.id; }) {
                ids.push_back(item.second.id);
            } else {
                ids.push_back(item.id);
            }
        }
        groups.emplace_back(key, std::move(ids));
    }
    return groups;
}

// ---- plain keyed and listed tables ----

struct EventKeyedCase {
    // Becomes part of the test name, so it has to be unique within the suite and made of letters
    // and digits.
    const char* name;
    const char* file;
    const char* text;
    // A function instead of a member, because the containers have different types. It reduces a
    // table to a plain list of keys that one test body can compare.
    std::function<Keys(const TableManager&)> keys;
    Keys expected;
};

// Joins the loading helpers of the fixture with a parameter, so that one test body serves all the
// files listed below it.
class EventKeyedTables : public EventTablesTest,
                         public ::testing::WithParamInterface<EventKeyedCase> {};

// The same text is loaded twice. If the second run did not clear the container first, a list would
// double its rows and a keyed table would log repeated keys, which the final error count would
// catch.
TEST_P(EventKeyedTables, KeepRowsByTheirKeyInFileOrderAndReloadCleanly) {
    const EventKeyedCase& c = GetParam();
    Load(c.file, c.text);
    EXPECT_EQ(c.keys(Tables()), c.expected);
    // A second run empties what the first filled: no repeats, no repeated-key lines.
    Load(c.file, c.text);
    EXPECT_EQ(c.keys(Tables()), c.expected);
    EXPECT_EQ(ErrorCount(), 0u);
}

// The key is not always the row id: the colour bonus, for example, is keyed by match_cnt, so ids 1
// and 2 give keys 3 and 1. The quiz questions are a list and keep both rows with id 8 without an
// error.
INSTANTIATE_TEST_SUITE_P(
    Files, EventKeyedTables,
    ::testing::Values(
        EventKeyedCase{"BingoDetail",
                       "bingo_detail.json",
                       R"([{"id": 5, "bingo_axis_cnt": 4}, {"id": 2}, {"id": 9}])",
                       [](const TableManager& t) { return KeysOf(t.bingoDetailDataDic); },
                       {5, 2, 9}},
        EventKeyedCase{"QuizSeasonBySeason",
                       "event_quiz_season.json",
                       R"([{"season": 12, "cost": 3}, {"season": 4}])",
                       [](const TableManager& t) { return KeysOf(t.eventQuizSeasonDic); },
                       {12, 4}},
        EventKeyedCase{
            "ColourBonusByMatchCount",
            "lucky_color_reward_correction.json",
            R"([{"id": 1, "match_cnt": 3}, {"id": 2, "match_cnt": 1}])",
            [](const TableManager& t) { return KeysOf(t.luckyColorRewardCollectionDataDic); },
            {3, 1}},
        EventKeyedCase{"FavourByDesigner",
                       "designer_favor_point.json",
                       R"([{"designer_id": 31, "brand_id": 17}, {"designer_id": 30}])",
                       [](const TableManager& t) { return KeysOf(t.designerFavorPointDic); },
                       {31, 30}},
        EventKeyedCase{"BrandPageByBrand",
                       "brandpage_ui.json",
                       R"([{"brand_id": 17, "isuse": true, "designer_x": 1.5}, {"brand_id": 3}])",
                       [](const TableManager& t) { return KeysOf(t.brandPageUIDic); },
                       {17, 3}},
        EventKeyedCase{"AmbassadorSeasonBySeason",
                       "amb_season.json",
                       R"([{"season": 2}, {"season": 1}])",
                       [](const TableManager& t) { return KeysOf(t.ambassadorSeasonDic); },
                       {2, 1}},
        EventKeyedCase{"QuizQuestionsListed",
                       "event_quiz_question.json",
                       R"([{"id": 8}, {"id": 3}, {"id": 8}])",
                       [](const TableManager& t) { return IdsOf(t.eventQuizQuestionList); },
                       {8, 3, 8}},
        EventKeyedCase{"RouletteRewardsListed",
                       "spinner_reward.json",
                       R"([{"id": 2, "season_id": 1}, {"id": 1}])",
                       [](const TableManager& t) { return IdsOf(t.rouletteRewardList); },
                       {2, 1}},
        EventKeyedCase{"AmbassadorRewardsListed",
                       "amb_reward.json",
                       R"([{"id": 40, "ranking": 1}, {"id": 41}])",
                       [](const TableManager& t) { return IdsOf(t.ambassadorRewardList); },
                       {40, 41}}),
    [](const auto& info) { return std::string(info.param.name); });

// Rows 1 and 2 share the match count 3. The first stays, the second is refused with a line that
// names the key, and row 3 with count 4 still arrives, so a repeated key does not end the load.
TEST_F(EventTablesTest, RepeatedKeyKeepsTheFirstRowAndTheRestOfTheFile) {
    Load("lucky_color_reward_correction.json",
         R"([{"id": 1, "match_cnt": 3, "bonus_rate": 10},
             {"id": 2, "match_cnt": 3, "bonus_rate": 20},
             {"id": 3, "match_cnt": 4, "bonus_rate": 30}])");
    const auto& bonus = Tables().luckyColorRewardCollectionDataDic;
    EXPECT_EQ(KeysOf(bonus), (Keys{3, 4}));
    EXPECT_EQ(bonus.at(3).id, 1);
    EXPECT_TRUE(Logged("[TableManager] lucky_color_reward_correction.json has same key : 3"));
}

// ---- groups and nested maps ----

struct EventGroupCase {
    const char* name;
    const char* file;
    const char* text;
    // Reduces a nested container to outer keys with the row ids below them, mostly through
    // GroupsOf. The pass rows need their own version.
    std::function<Groups(const TableManager&)> groups;
    Groups expected;
    const char* repeat;  // the repeated-key line expected, or null
};

// The same pairing of fixture and parameter as for the keyed tables, with a grouped result to
// compare.
class EventGroupedTables : public EventTablesTest,
                           public ::testing::WithParamInterface<EventGroupCase> {};

// In the dice tile case season 2 brings slots 3, 1 and 3 in rows 1, 3 and 4. Slot 1 sorts before
// slot 3, so the ids read 3, 1, and row 4 is refused as a repeat. Season 1 may use slot 3 as well,
// since slots have to be unique just within a season.
TEST_P(EventGroupedTables, GroupRowsUnderTheirKeys) {
    const EventGroupCase& c = GetParam();
    Load(c.file, c.text);
    EXPECT_EQ(c.groups(Tables()), c.expected);
    // A case with a repeated key expects that exact line. A case without one has to load with no
    // error at all, which also proves that several rows in one group are not taken for duplicates.
    if (c.repeat != nullptr) {
        EXPECT_TRUE(Logged(c.repeat)) << c.repeat;
    } else {
        EXPECT_EQ(ErrorCount(), 0u);
    }
    // A file without rows has to leave the container empty, so the old groups are cleared even
    // when nothing replaces them.
    Load(c.file, "[]");
    EXPECT_TRUE(c.groups(Tables()).empty());
}

// Seasons (and categories, brands) stand in the order of their first row; the dice tiles and
// goals sort within a season, the other nested maps keep file order.
INSTANTIATE_TEST_SUITE_P(
    Files, EventGroupedTables,
    ::testing::Values(
        EventGroupCase{"DiceTilesBySeasonThenSlot",
                       "event_marble_slot_reward.json",
                       R"([{"id": 1, "season_id": 2, "slot_id": 3},
                      {"id": 2, "season_id": 1, "slot_id": 3},
                      {"id": 3, "season_id": 2, "slot_id": 1},
                      {"id": 4, "season_id": 2, "slot_id": 3}])",
                       [](const TableManager& t) { return GroupsOf(t.eventDiceTileDic); },
                       {{2, {3, 1}}, {1, {2}}},
                       "[TableManager] event_marble_slot_reward.json has same key : 3"},
        EventGroupCase{
            "DiceGoalsBySeasonThenStep",
            "event_marble_complete_reward.json",
            R"([{"id": 1, "season_id": 5, "step": 2}, {"id": 2, "season_id": 5, "step": 1},
                      {"id": 3, "season_id": 6, "step": 2}])",
            [](const TableManager& t) { return GroupsOf(t.eventDiceGoalDic); },
            {{5, {2, 1}}, {6, {3}}},
            nullptr},
        EventGroupCase{
            "CraftSeasonRows",
            "event_craft_season.json",
            R"([{"id": 1, "season": 9}, {"id": 2, "season": 4}, {"id": 3, "season": 9}])",
            [](const TableManager& t) { return GroupsOf(t.eventCraftSeasonDic); },
            {{9, {1, 3}}, {4, {2}}},
            nullptr},
        EventGroupCase{
            "CraftWears",
            "event_craft_wear.json",
            R"([{"id": 7, "season": 1}, {"id": 6, "season": 2}, {"id": 5, "season": 1}])",
            [](const TableManager& t) { return GroupsOf(t.eventCraftWearDic); },
            {{1, {7, 5}}, {2, {6}}},
            nullptr},
        EventGroupCase{"PassBySeasonThenLevel",
                       "amb_pass.json",
                       R"([{"season": 3, "level": 2, "reward_id": 1},
                      {"season": 3, "level": 1, "reward_id": 2},
                      {"season": 3, "level": 2, "reward_id": 3}])",
                       // The pass rows have no id: the level stands in for it.
                       [](const TableManager& t) {
                           // Collects reward_id to show which rows survived. Level 2 comes first
                           // with reward 1, then level 1 with reward 2. The second row for level 2
                           // would have brought reward 3 and is refused, and the levels stay in
                           // file order.
                           Groups groups;
                           for (const auto& [season, levels] : t.ambassadorPassRewardDataDic) {
                               std::vector<int> rewards;
                               for (const auto& [level, row] : levels) {
                                   rewards.push_back(row.reward_id);
                               }
                               groups.emplace_back(season, rewards);
                           }
                           return groups;
                       },
                       {{3, {1, 2}}},
                       "[TableManager] amb_pass.json has same key : 2"},
        EventGroupCase{"AchievementsByCategoryThenStep",
                       "amb_achievement.json",
                       R"([{"id": 1, "category": 2, "step": 1}, {"id": 2, "category": 1, "step": 1},
                      {"id": 3, "category": 2, "step": 2}])",
                       [](const TableManager& t) { return GroupsOf(t.ambassadorAchievementDic); },
                       {{2, {1, 3}}, {1, {2}}},
                       nullptr},
        EventGroupCase{
            "PromotionsBySeasonThenBrand",
            "amb_promotion.json",
            R"([{"id": 1, "season": 1, "brand_id": 17}, {"id": 2, "season": 1, "brand_id": 3},
                      {"id": 3, "season": 1, "brand_id": 17}])",
            [](const TableManager& t) { return GroupsOf(t.ambassadorPromotionBrandDic); },
            {{1, {1, 2}}},
            "[TableManager] amb_promotion.json has same key : 17"},
        EventGroupCase{
            "DressRoomConditionsByBrand",
            "amb_inv_condition.json",
            R"([{"id": 1, "brand_id": 8}, {"id": 2, "brand_id": 8}, {"id": 3, "brand_id": 2}])",
            [](const TableManager& t) { return GroupsOf(t.ambassadorDressroomDetailDic); },
            {{8, {1, 2}}, {2, {3}}},
            nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- special load steps ----

TEST_F(EventTablesTest, QuizLookPutsEveryWearSlotUnderItsTypeZerosIncluded) {
    // The row mixes a worn slot, a slot given as 0, slots left out altogether and a field that is
    // no slot, so the checks below cover all four.
    Load("event_choice_wearset.json",
         R"([{"id": 4, "nick": "model", "hair": 101, "top": 0, "skin": 29001,
              "breast_deco": 555, "backgroundobject": 2801}])");
    // A reference into the loaded table, so the file must not be loaded again while it is in use.
    const auto& look = Tables().eventQuizWearSetDic.at(4).quizWearSet;

    // Every wear type but tattoo, which the look has no field for, in wear-type order.
    std::vector<eWearType> expectedTypes;
    // Builds the expected list from the enum itself, from hair through skin. This relies on the
    // wear types being numbered without gaps between those two and on skin being the last of them.
    for (int type = static_cast<int>(eWearType::hair); type <= static_cast<int>(eWearType::skin);
         ++type) {
        if (type != static_cast<int>(eWearType::tattoo)) {
            expectedTypes.push_back(static_cast<eWearType>(type));
        }
    }
    std::vector<eWearType> types;
    // Collects the types in the order the look stores them, so the comparison below checks
    // completeness and order together.
    for (const auto& [type, wearId] : look) {
        types.push_back(type);
        // 555 is used for breast_deco alone, so finding it under any type would mean that this
        // field was taken for a slot.
        EXPECT_NE(wearId, 555) << "breast_deco is no wear slot";
    }
    EXPECT_EQ(types, expectedTypes);
    EXPECT_EQ(look.at(eWearType::hair), 101);
    EXPECT_EQ(look.at(eWearType::top), 0);
    // Shoes are missing from the file and top is written as 0, and both end up as 0. A type being
    // present in the look therefore does not mean that something is worn there; the wear id has to
    // be checked.
    EXPECT_EQ(look.at(eWearType::shoes), 0);
    EXPECT_EQ(look.at(eWearType::skin), 29001);
    EXPECT_EQ(look.at(eWearType::backgroundobject), 2801);
}

// Several rows do not add up here: each one replaces the last, so id 2 with season 11 remains.
TEST_F(EventTablesTest, RouletteSeasonIsTheLastRowAndZeroWithoutRows) {
    Load("spinner_detail.json",
         R"([{"id": 1, "current_season_id": 10}, {"id": 2, "current_season_id": 11}])");
    EXPECT_EQ(Tables().rouletteSeason.id, 2);
    EXPECT_EQ(Tables().rouletteSeason.current_season_id, 11);

    Load("spinner_detail.json", "[]");
    // A file without rows resets the record to zeros, so season 11 from the earlier load is not
    // kept. A current season of 0 thus means that no row was read.
    EXPECT_EQ(Tables().rouletteSeason.id, 0);
    EXPECT_EQ(Tables().rouletteSeason.current_season_id, 0);
}

// The opposite rule to the roulette season: the last row wins here too, but a load that brings no
// row leaves the earlier limits in force.
TEST_F(EventTablesTest, FeedLimitsSurviveAFileWithoutRows) {
    Load("amb_page_detail.json",
         R"([{"id": 1, "max_feed": 5}, {"id": 2, "max_feed": 9, "cnt_like": 3}])");
    EXPECT_EQ(Tables().ambassadorFeedDetail.id, 2);
    EXPECT_EQ(Tables().ambassadorFeedDetail.max_feed, 9);

    Load("amb_page_detail.json", "[]");
    // The limit of 9 comes from the load before, since the empty file has nothing to put in its
    // place.
    EXPECT_EQ(Tables().ambassadorFeedDetail.max_feed, 9);
    std::filesystem::remove(folder / "Table" / "amb_page_detail.json");
    // Runs the loader directly, because the Load helper would write the file again. With the file
    // gone the loader still has to reach its end and leave the like count at 3.
    RunToEnd(Tables().MakeLoader("amb_page_detail.json"));
    EXPECT_EQ(Tables().ambassadorFeedDetail.cnt_like, 3);
}

// The brands 3, 5, 3, 7 become 3, 5, 7: a repeat is dropped and the first position counts. The
// list holds bare brand ids and not rows, so the row ids are lost.
TEST_F(EventTablesTest, ExcludedBrandsAreListedOnceInFileOrder) {
    Load("amb_exclude_brand.json",
         R"([{"id": 1, "exclude_brand": 3}, {"id": 2, "exclude_brand": 5},
             {"id": 3, "exclude_brand": 3}, {"id": 4, "exclude_brand": 7}])");
    EXPECT_EQ(Tables().ambassadorExcludeBrandList, (Keys{3, 5, 7}));

    // Brand 5 was in the earlier list as well. It has to appear once and alone, so the load clears
    // the list before it looks for repeats.
    Load("amb_exclude_brand.json", R"([{"id": 1, "exclude_brand": 5}])");
    EXPECT_EQ(Tables().ambassadorExcludeBrandList, (Keys{5}));
}

// ---- season dates ----

struct EventSeasonCase {
    const char* name;
    const char* start;
    const char* end;
    // The answer expected of the dice season. For the quiz and ambassador seasons the test also
    // requires that both dates can be read.
    bool inPlay;       // at 2024-06-01 12:00:00
    const char* line;  // a line expected in the log, or null
};

// Serves both as the clock and as a season date in the cases that test a bound, so the two moments
// are exactly equal there.
constexpr const char* kNow = "2024-06-01 12:00:00";

// Each case runs the same pair of dates through three kinds of season, with the clock set to one
// fixed moment.
class EventSeasonBounds : public EventTablesTest,
                          public ::testing::WithParamInterface<EventSeasonCase> {};

// Quiz, dice and ambassador seasons are open strictly between their dates.
TEST_P(EventSeasonBounds, QuizDiceAndAmbassadorSeasons) {
    const EventSeasonCase& c = GetParam();
    // Has to come before the questions below, as the seasons compare their dates with the
    // TimeManager clock and take no time of their own.
    SetNow(kNow);
    TableManager::EventQuizSeason quiz;
    quiz.start_date = c.start;
    quiz.end_date = c.end;
    TableManager::EventDiceSeason dice;
    dice.start_date = c.start;
    dice.end_date = c.end;
    TableManager::AmbassadorSeason ambassador;
    ambassador.start_date = c.start;
    ambassador.end_date = c.end;

    // Splits the strict seasons from the tolerant one. With the start "soon" the case says open,
    // but this is false, so quiz and ambassador are expected closed while the dice season is open.
    const bool readable = DateTime::TryParse(c.start) && DateTime::TryParse(c.end);
    EXPECT_EQ(quiz.IsPlaySeason(), c.inPlay && readable);
    EXPECT_EQ(ambassador.IsPlaySeason(), c.inPlay && readable);
    // The dice season reads its dates tolerantly: an unreadable start is long past.
    EXPECT_EQ(dice.IsPlaySeason(), c.inPlay);
    // The line may come from any of the three seasons, since the log is not cleared between them.
    // A null line means that the log is not checked, not that it has to be empty.
    if (c.line != nullptr) {
        EXPECT_TRUE(Logged(c.line)) << c.line;
    }
}

// AtStart and AtEnd put a date exactly on the current moment and expect a closed season, which is
// what makes both comparisons strict. An unreadable start leaves the dice season open, while an
// unreadable end closes it.
INSTANTIATE_TEST_SUITE_P(
    Dates, EventSeasonBounds,
    ::testing::Values(
        EventSeasonCase{"Inside", "2024-05-01 00:00:00", "2024-07-01 00:00:00", true, nullptr},
        EventSeasonCase{"AtStart", kNow, "2024-07-01 00:00:00", false, nullptr},
        EventSeasonCase{"AtEnd", "2024-05-01 00:00:00", kNow, false, nullptr},
        EventSeasonCase{"Over", "2024-05-01 00:00:00", "2024-05-31 00:00:00", false, nullptr},
        EventSeasonCase{"UnreadableStart", "soon", "2024-07-01 00:00:00", true,
                        "[TableManager] failed to parse start_time : soon"},
        EventSeasonCase{"UnreadableEnd", "2024-05-01 00:00:00", "", false,
                        "[TableManager] failed to parse end_time : "}),
    [](const auto& info) { return std::string(info.param.name); });

// Unlike the quiz, dice and ambassador seasons, a craft season is open on both of its bounds.
// Seasons are tried in file order, and the first whose first row covers the current time gives the
// answer.
TEST_F(EventTablesTest, CraftSeasonIsJudgedByItsFirstRowWithBoundsIncluded) {
    // Season 6's first row is over, its second would run now; seasons 3 and 4 both run, and 3
    // comes first.
    Load("event_craft_season.json",
         R"([{"id": 1, "season": 5, "start_date": "2024-01-01", "end_date": "2024-02-01"},
             {"id": 2, "season": 6, "start_date": "2024-02-01", "end_date": "2024-03-01"},
             {"id": 3, "season": 6, "start_date": "2024-05-01", "end_date": "2024-07-01"},
             {"id": 4, "season": 3, "start_date": "2024-05-15", "end_date": "2024-06-01 12:00:00"},
             {"id": 5, "season": 4, "start_date": "2024-05-20", "end_date": "2024-06-20"}])");
    // This is the very start of season 3, given as a date without a time and so read as midnight.
    // Season 6 stands earlier in the file and its second row covers this day, but its first row
    // ended in March, so it is passed over.
    SetNow("2024-05-15 00:00:00");
    EXPECT_EQ(TableManager::EventCraftSeason::GetCurrentSeasonId(), 3);
    // Now the end of season 3, which still counts. Season 4 has been running since 20 May as well,
    // but it stands later in the file.
    SetNow(kNow);
    EXPECT_EQ(TableManager::EventCraftSeason::GetCurrentSeasonId(), 3);
    // One second past the end of season 3, so the search goes on to season 4.
    SetNow("2024-06-01 12:00:01");
    EXPECT_EQ(TableManager::EventCraftSeason::GetCurrentSeasonId(), 4);
    // No season covers August. The answer 0 means none, so 0 cannot serve as the number of a real
    // craft season.
    SetNow("2024-08-01 00:00:00");
    EXPECT_EQ(TableManager::EventCraftSeason::GetCurrentSeasonId(), 0);
}

TEST_F(EventTablesTest, LuckyDayKeepsTheFirstActiveRowOfEachBuff) {
    // Loading the rows does not choose among them yet. The choice is made by the separate step
    // below, which compares the dates with the clock.
    Load("lucky_day_detail.json",
         R"([{"id": 1, "start_date": "2024-05-31", "end_date": "2024-06-02",
              "buff_type": 1, "buff_rate": 1.5},
             {"id": 2, "start_date": "2024-05-31", "end_date": "2024-06-02",
              "buff_type": 1, "buff_rate": 2.0},
             {"id": 3, "start_date": "2024-05-31", "end_date": "2024-06-02",
              "buff_type": 2, "buff_rate": 0},
             {"id": 4, "start_date": "2024-06-01 12:00:00", "end_date": "2024-06-02",
              "buff_type": 3, "buff_rate": 0.5},
             {"id": 5, "start_date": "2024-05-31", "end_date": "2024-06-01 12:00:00",
              "buff_type": 4, "buff_rate": 0.8},
             {"id": 6, "start_date": "2024-06-01 12:00:01", "end_date": "2024-06-02",
              "buff_type": 5, "buff_rate": 0.9},
             {"id": 7, "start_date": "2024-05-31", "end_date": "never",
              "buff_type": 5, "buff_rate": 0.9},
             {"id": 8, "start_date": "2024-05-31", "end_date": "2024-06-02",
              "buff_type": 42, "buff_rate": 1.1}])");
    using Buff = TableManager::Luckyday::eBuffType;
    // The clock has to be set before the day is built, because the rows are filtered at that
    // moment and the result is stored.
    SetNow(kNow);
    Tables().InitLuckydayToday();

    const auto& today = Tables().luckydayToday;
    std::vector<std::pair<Buff, int>> got;
    for (const auto& [buff, row] : today) {
        got.emplace_back(buff, row.id);
    }
    // Row 2 repeats the buff of row 1, row 3 has a rate of 0, row 6 starts one second too late and
    // row 7 has an unreadable end, so those four drop out. Rows 4 and 5 touch the current moment
    // with one bound and stay. Row 8 stays although 42 is no named buff.
    const std::vector<std::pair<Buff, int>> expected = {
        {Buff::coin, 1}, {Buff::dispatchTime, 4}, {Buff::workshopTime, 5}, {Buff(42), 8}};
    EXPECT_EQ(got, expected);
    // Exactly one line, for row 2. The line shows the buff by its name and not by its number.
    EXPECT_EQ(CountLines("[TableManager] Duplicated buff type : coin"), 1u);
    EXPECT_TRUE(Logged("[TableManager] failed to parse time : never"));

    // Rebuilt, not added to, when the lobby starts again.
    SetNow("2024-07-01 00:00:00");
    // The table rows are still loaded and only the clock has moved on. All of them are out of date
    // by July, so the result has to be empty instead of keeping the four from June.
    Tables().InitLuckydayToday();
    EXPECT_TRUE(Tables().luckydayToday.empty());
}

// ---- ambassador level and brand rows ----

struct EventLevelCase {
    const char* name;
    const char* levels;
    // Points paired with the level they should give. One set of level rows is thus tried at
    // several totals, on and next to the thresholds.
    std::vector<std::pair<int, int>> pointsToLevel;
};

class EventAmbassadorLevels : public EventTablesTest,
                              public ::testing::WithParamInterface<EventLevelCase> {};

// The walk goes through the rows in file order and ends at the first threshold above the points.
// With thresholds 0, 100, 50, a total of 60 stops at 100 and stays at level 1, although the third
// row asks for just 50. A total of 120 passes all three and gives level 3.
TEST_P(EventAmbassadorLevels, ThresholdsAreInclusiveAndTheWalkStopsAtTheFirstRowAbove) {
    const EventLevelCase& c = GetParam();
    Load("amb_level.json", c.levels);
    for (const auto& [points, level] : c.pointsToLevel) {
        // The level is asked for without passing any table, so the call depends on the rows loaded
        // just before it.
        EXPECT_EQ(TableManager::GetAmbassadorLevel(points), level) << points << " points";
    }
}

// 99 points give level 1 and 100 give level 2, so a threshold belongs to the higher level. Points
// below the first threshold, or a table without rows, give level 0, which callers have to expect
// beside the levels in the file.
INSTANTIATE_TEST_SUITE_P(
    Levels, EventAmbassadorLevels,
    ::testing::Values(
        EventLevelCase{"FromZero",
                       R"([{"level": 1, "req_point": 0}, {"level": 2, "req_point": 100},
                      {"level": 3, "req_point": 250}])",
                       {{0, 1}, {99, 1}, {100, 2}, {249, 2}, {250, 3}, {10000, 3}}},
        EventLevelCase{"BelowTheFirstRow", R"([{"level": 1, "req_point": 10}])", {{9, 0}, {10, 1}}},
        EventLevelCase{"NoRows", "[]", {{0, 0}, {500, 0}}},
        EventLevelCase{"LowerLaterRowNeverReached",
                       R"([{"level": 1, "req_point": 0}, {"level": 2, "req_point": 100},
                      {"level": 3, "req_point": 50}])",
                       {{60, 1}, {120, 3}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Two brands that differ in id and country. The one under country 980000 has to be recognised as
// standing for no brand, and the ordinary one must not be.
TEST_F(EventTablesTest, BrandRowsOfTheNoBrandCountry) {
    Load("brand_client.json",
         R"([{"id": 17, "country_id": 1}, {"id": 1001, "country_id": 980000}])");
    EXPECT_FALSE(Tables().clientBrandDataDic.at(17).IsNoBrandData());
    EXPECT_TRUE(Tables().clientBrandDataDic.at(1001).IsNoBrandData());
}

TEST_F(EventTablesTest, FeaturedBannerDatesReadStrictly) {
    // The banner loads although its closing date is no date. The text is kept as it is and is read
    // when the date is asked for.
    Load("brandpage_featured.json",
         R"([{"id": 1, "brand_id": 17, "open_dt": "2024-06-01 09:00:00", "close_dt": "later"}])");
    const auto& banner = Tables().brandPageFeaturedDic.at(1);
    EXPECT_EQ(banner.OpenDt(), DateTime::ParseExact("2024-06-01 09:00:00"));
    // An unreadable closing date becomes the smallest date, so a comparison with the current time
    // would find the banner already closed.
    EXPECT_EQ(banner.CloseDt(), DateTime::MinValue());
    // The failure also has to leave a trace in the log. Only the offending text is searched for,
    // so the wording around it is left open.
    EXPECT_TRUE(LoggedPart("later"));
}

}  // namespace
}  // namespace tablestest
