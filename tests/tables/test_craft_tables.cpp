// The crafting, design, theatre, fashion academy, fashion week and temple tables: their special
// load steps, the craft prices and currencies, the season tests and the temple girls' buffs.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/TimeManager.h"
#include "player/DataManager.h"
#include "tables/eFriendBuff.h"
#include "tables_fixture.h"

namespace tablestest {
namespace {

using CraftTablesTest = TablesTest;

// ---- temple girls and the prices they change ----

class TempleBuff : public TablesTest {
protected:
    // A girl giving `buff`, her force at level 2 and 3, and the player's state of her.
    void AddGirl(int girlId, eFriendBuff buff, float atLevel2, float atLevel3, bool open,
                 int level) {
        // The number of the buff is also the force id. It links the girl's row to her force rows,
        // so the girl row and both levels below have to carry the same value.
        const int force = static_cast<int>(buff);
        // Positional initialisers: the force is the fourth field here, while in the force rows
        // below the level comes second, the multiplier third and the force id last. Adding a field
        // in the middle of either struct would shift these values without a compile error.
        Tables().girlTempleStageDic[girlId] = {girlId, 20000, 0, force, 0};
        // Force rows are found by force id and then by level. Two girls added with the same buff
        // share these entries, so a later call overwrites the multipliers of an earlier one.
        Tables().girlTempleForceDic[force][2] = {1, 2, atLevel2, force};
        Tables().girlTempleForceDic[force][3] = {2, 3, atLevel3, force};
        ServerTempleGirlData state;
        state.temple_girl_id = girlId;
        state.is_open = open;
        state.level = level;
        // The player's part of a girl lives in the DataManager singleton, apart from the table
        // rows. Tests change the level or the open flag here afterwards and ask again, with no
        // table reload.
        DataManager::Instance().serverTempleGirlDataDic[girlId] = state;
    }

    // Gives the multiplier for a price, with 1.0 meaning that the price is unchanged. The answer
    // joins the girl and force rows of the tables with the player's state of that girl.
    float Buff(eFriendBuff buff) { return DataManager::Instance().GetTempleGirlBuff(static_cast<int>(buff)); }
};

// With a multiplier of 0.5 the academy price is 99 * 0.5 = 49.5, cut to 49. The odd amount makes
// the rounding visible, and the same row is then reused with other shop types, so the type alone
// explains why the price goes back to 99.
TEST_F(TempleBuff, ChangesTheAcademyShopPriceOnly) {
    AddGirl(1, eFriendBuff::FashionAcademyShopCost, 0.5f, 0.5f, true, 2);
    TableManager::ShopData row;
    row.amount = 99;
    row.exhibit_type = 5;
    EXPECT_EQ(row.GetPrice(), 49);
    row.exhibit_type = 4;  // the fashion-week shop: that girl gives it nothing
    EXPECT_EQ(row.GetPrice(), 99);
    row.exhibit_type = 1;
    EXPECT_EQ(row.GetPrice(), 99);
}

// Level 3 picks 0.8 and level 2 picks 0.9. The two multipliers differ on purpose, since equal ones
// would not show which force row was read.
TEST_F(TempleBuff, CountsFromLevelTwoOfAnOpenGirl) {
    AddGirl(1, eFriendBuff::DesignCraftCost, 0.9f, 0.8f, true, 3);
    EXPECT_FLOAT_EQ(Buff(eFriendBuff::DesignCraftCost), 0.8f);

    DataManager::Instance().serverTempleGirlDataDic[1].level = 2;
    EXPECT_FLOAT_EQ(Buff(eFriendBuff::DesignCraftCost), 0.9f);

    DataManager::Instance().serverTempleGirlDataDic[1].level = 1;
    // Level 1 has no force row, yet this is no error: the count at the end of the test stays at
    // zero. A level above the last force row is treated differently and does write a line.
    EXPECT_EQ(Buff(eFriendBuff::DesignCraftCost), 1.0f);

    DataManager::Instance().serverTempleGirlDataDic[1].level = 3;
    // The level goes back to 3 first, so the closed flag is the one reason left for the multiplier
    // to be 1.
    DataManager::Instance().serverTempleGirlDataDic[1].is_open = false;
    EXPECT_EQ(Buff(eFriendBuff::DesignCraftCost), 1.0f);

    // Before the player's girl states have arrived.
    DataManager::Instance().serverTempleGirlDataDic.clear();
    // The girl's table rows are still there and just the player's state is gone. That has to be a
    // quiet 1.0, because prices can be asked for before the state arrives.
    EXPECT_EQ(Buff(eFriendBuff::DesignCraftCost), 1.0f);
    EXPECT_EQ(ErrorCount(), 0u);
}

// A girl is present, but her force is 6 and the one asked for is 4. The search goes by force id,
// so a girl with another buff does not count as a match.
TEST_F(TempleBuff, BuffNoGirlGivesIsOneAndLogged) {
    AddGirl(1, eFriendBuff::DesignCraftCost, 0.9f, 0.8f, true, 3);
    EXPECT_EQ(Buff(eFriendBuff::FashionWeekShopCost), 1.0f);
    EXPECT_TRUE(Logged("[TableManager] can not found temple girl data force Id : 4"));
    // The direct lookup answers null when no girl has the force, so its callers have to test the
    // pointer, while the buff call above turns the same case into 1.0.
    EXPECT_EQ(Tables().GetTempleGirlData(4), nullptr);
}

// The ids are added in descending order, 7 before 3. A container sorted by id would answer 3, so
// the expected 7 proves that insertion order decides between two girls with the same force.
TEST_F(TempleBuff, FirstGirlInFileOrderGivesTheBuff) {
    AddGirl(7, eFriendBuff::ReformCost, 0.9f, 0.8f, true, 2);
    AddGirl(3, eFriendBuff::ReformCost, 0.5f, 0.5f, true, 2);
    const auto* girl = Tables().GetTempleGirlData(static_cast<int>(eFriendBuff::ReformCost));
    // An ASSERT rather than an EXPECT, because the next line dereferences the pointer and has to
    // be skipped when it is null.
    ASSERT_NE(girl, nullptr);
    EXPECT_EQ(girl->id, 7);
}

// AddGirl writes force rows for levels 2 and 3, so an open girl at level 4 finds none. The price
// stays whole, and the line names both the force and the level that were looked up.
TEST_F(TempleBuff, LevelWithoutForceRowLeavesThePriceAndIsLogged) {
    AddGirl(1, eFriendBuff::DesignCraftCost, 0.9f, 0.8f, true, 4);
    EXPECT_EQ(Buff(eFriendBuff::DesignCraftCost), 1.0f);
    EXPECT_TRUE(Logged("[TableManager] can not found temple force : 6 level : 4"));
}

// One price to check: a multiplier, the cost in the design row and the price that should come out.
struct PriceCase {
    const char* name;
    float multiplier;  // of the design-craft buff; 0: no girl
    int cost;
    int price;
};

// GoogleTest finds this overload through the argument's namespace and uses it to print the
// parameter. Without it a failing case would be shown as raw bytes instead of by its name.
void PrintTo(const PriceCase& c, std::ostream* os) {
    *os << c.name;
}

// TempleBuff already derives from the GoogleTest base class, so the parameter comes in through
// WithParamInterface. Using TestWithParam as a second base would bring that base class in twice.
class DesignPrice : public TempleBuff, public ::testing::WithParamInterface<PriceCase> {};

// The product has to be formed in float before it is cut. 0.95f is slightly below 0.95: in double,
// 100 * 0.95f is about 94.9999988 and would be cut to 94, while in float it rounds to 95.0 and
// gives 95.
TEST_P(DesignPrice, BuffedInSinglePrecisionAndRoundedDown) {
    const PriceCase& c = GetParam();
    // Zero stands for a case without a girl and is not a multiplier to apply. The exact float
    // comparison is fine, as the value is a literal copied unchanged.
    if (c.multiplier != 0.0f) {
        // Both levels get the same multiplier, so the result does not depend on which of the two
        // rows is read.
        AddGirl(1, eFriendBuff::DesignCraftCost, c.multiplier, c.multiplier, true, 2);
    }
    TableManager::WearCraftMaterialTableData design;
    design.cost = c.cost;
    EXPECT_EQ(design.GetPrice(), c.price);
}

// 0.955 gives 95.5 and is cut to 95, and 7 * 0.9 = 6.3 becomes 6. A multiplier of exactly 1 has to
// leave 333 untouched. The case names become parts of test names, so they have to be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(Costs, DesignPrice,
                         ::testing::Values(PriceCase{"NoBuff", 0.0f, 100, 100},
                                           PriceCase{"FivePercent", 0.95f, 100, 95},
                                           PriceCase{"RoundedDown", 0.955f, 100, 95},
                                           PriceCase{"ExactlyOne", 1.0f, 333, 333},
                                           PriceCase{"OddCost", 0.9f, 7, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

// All three rows cost 300 and a single girl halves the reform cost. The reform drops to 150 and
// the other two stay at 300, which would fail if two of the crafts asked for the same force.
TEST_F(TempleBuff, EachCraftTakesOnlyItsOwnBuff) {
    AddGirl(1, eFriendBuff::ReformCost, 0.5f, 0.5f, true, 2);
    TableManager::ClothReformData reform;
    reform.cost = 300;
    TableManager::WearCraftMaterialTableData design;
    design.cost = 300;
    TableManager::JangWorkshop workshop;
    workshop.cost = 300;
    EXPECT_EQ(reform.GetPrice(), 150);
    EXPECT_EQ(design.GetPrice(), 300);
    EXPECT_EQ(workshop.GetPrice(), 300);
}

// ---- currencies ----

TEST_F(CraftTablesTest, CostTypesNameTheirCurrency) {
    // Builds a fresh row with nothing but the cost type set, so the currency found can depend on
    // no other field filled in by the test.
    const auto design = [](int type) {
        TableManager::WearCraftMaterialTableData row;
        row.cost_type = type;
        return row.GetWealthType();
    };
    const auto upcycle = [](int type) {
        TableManager::UpcycleData row;
        row.cost_type = type;
        return row.GetWealthType();
    };
    const auto soul = [](int type) {
        TableManager::SoulData row;
        row.cost_type = type;
        return row.GetWealthType();
    };
    EXPECT_EQ(design(1), eWealthType::total_sapphire);
    EXPECT_EQ(design(2), eWealthType::coin);
    EXPECT_EQ(upcycle(1), eWealthType::total_sapphire);
    EXPECT_EQ(upcycle(2), eWealthType::coin);
    // Checked before any unknown code is tried, which shows that types 1 and 2 are resolved
    // without a line in the log.
    EXPECT_EQ(ErrorCount(), 0u);

    // Unknown codes are logged, but they still yield a currency, and the fallback differs by
    // table: designs fall back to inapp_sapphire and upcycling to free_sapphire. Merging the two
    // conversions would change one of these results.
    EXPECT_EQ(design(5), eWealthType::inapp_sapphire);
    EXPECT_TRUE(Logged("[TableManager] WearCraftMaterialTableData has Wrong cost_type value : 5"));
    EXPECT_EQ(upcycle(5), eWealthType::free_sapphire);
    EXPECT_TRUE(Logged("[TableManager] UpcycleData has wrong cost_type value : 5"));
    // Zero is what a row without a cost type would hold, and for a soul it resolves to
    // inapp_sapphire.
    EXPECT_EQ(soul(0), eWealthType::inapp_sapphire);
}

TEST_F(CraftTablesTest, SecretLabGoodsAndMaterials) {
    // Materials and potions have separate conversions. They agree on codes 1 to 3 and part ways at
    // 4, where a material is free_sapphire and a potion has no valid meaning.
    const auto material = [](int type) {
        TableManager::SecretLabMaterial row;
        row.material_type = type;
        return row.GetMaterialType();
    };
    const auto potion = [](int type) {
        TableManager::SecretLabPotion row;
        row.goods_type = type;
        return row.GetWealthType();
    };
    // Codes 5 and 6 both give none, but for different reasons: 5 is a known code and stays quiet,
    // while 6 is unknown and is logged. The return value alone cannot tell them apart.
    const std::vector<std::pair<int, eWealthType>> materials = {
        {1, eWealthType::honor_coin},   {2, eWealthType::princess_coin},
        {3, eWealthType::upcycle_coin}, {4, eWealthType::free_sapphire},
        {5, eWealthType::none},         {6, eWealthType::none}};
    for (const auto& [type, wealth] : materials) {
        EXPECT_EQ(material(type), wealth) << type;
    }
    EXPECT_EQ(potion(1), eWealthType::honor_coin);
    EXPECT_EQ(potion(2), eWealthType::princess_coin);
    EXPECT_EQ(potion(3), eWealthType::upcycle_coin);
    // Exactly one error after all the materials and the three valid potions. It belongs to
    // material 6, so material 5 wrote nothing.
    EXPECT_EQ(ErrorCount(), 1u);
    EXPECT_TRUE(Logged("[TableManager] wrong material type : 6"));
    // An unknown potion type falls back to coin, not to none as an unknown material does.
    EXPECT_EQ(potion(4), eWealthType::coin);
    EXPECT_TRUE(Logged("[TableManager] wrong goods type : 4"));
}

// ---- dates and seasons ----

TEST_F(CraftTablesTest, UnreadableCraftDatesAreTheSmallestValue) {
    TableManager::WearCraftMaterialTableData design;
    design.open_dt = "2024-03-01 00:00:00";
    // The parse result is dereferenced without a check, so date literals in these tests have to be
    // readable.
    EXPECT_EQ(design.GetOpenDt(), *DateTime::ParseExact("2024-03-01 00:00:00"));
    // A blank date and a word are treated alike: both give the smallest value instead of an
    // exception, and callers can compare the result like any other date.
    for (const char* text : {"", "soon"}) {
        design.open_dt = text;
        EXPECT_EQ(design.GetOpenDt(), DateTime::MinValue()) << text;
    }

    TableManager::SecretLabRecipe recipe;
    recipe.start_date = "next week";
    recipe.end_date = "2024-05-01 10:00:00";
    // Drops whatever the design dates above wrote, so that the check for an empty log covers the
    // recipe's dates alone.
    lines.clear();
    EXPECT_EQ(recipe.GetStartDate(), DateTime::MinValue());
    EXPECT_EQ(recipe.GetEndDate(), *DateTime::ParseExact("2024-05-01 10:00:00"));
    // A recipe's unreadable start gives the smallest date silently, whereas the arena season dates
    // write a line for the same kind of text.
    EXPECT_TRUE(lines.empty());
}

// An arena season uses start <= now <= end and a fashion week uses start < now < end. Both get the
// same dates here, so they differ exactly at the two bounds.
TEST_F(CraftTablesTest, StyleArenaSeasonHoldsBothBoundsFashionWeekEventNeither) {
    TableManager::StyleArenaEventSeason arena{1, "2024-06-01 00:00:00", "2024-06-08 00:00:00"};
    TableManager::FashionWeekEventSeasonData week;
    week.start_date = arena.start_date;
    week.end_date = arena.end_date;
    // One moment with the answer expected from each kind of season.
    struct At {
        const char* now;
        bool arenaOpen;
        bool weekOpen;
    };
    // The moments sit one second before the start, on it, in the middle, on the end and one second
    // after it. On the two bounds the arena is open and the week is closed.
    for (const At& at :
         {At{"2024-05-31 23:59:59", false, false}, At{"2024-06-01 00:00:00", true, false},
          At{"2024-06-04 12:00:00", true, true}, At{"2024-06-08 00:00:00", true, false},
          At{"2024-06-08 00:00:01", false, false}}) {
        // The seasons take no time argument and judge by the TimeManager clock, so it has to be
        // set before either of them is asked.
        TimeManager::Instance().StartTimer(*DateTime::ParseExact(at.now));
        EXPECT_EQ(arena.IsPlaySeason(), at.arenaOpen) << at.now;
        EXPECT_EQ(week.IsPlaySeason(), at.weekOpen) << at.now;
    }
}

TEST_F(CraftTablesTest, UnreadableSeasonDates) {
    // The moment lies inside the readable dates, so an unexpected answer can come from the
    // unreadable side alone.
    TimeManager::Instance().StartTimer(*DateTime::ParseExact("2024-06-04 12:00:00"));
    TableManager::StyleArenaEventSeason arena{1, "whenever", "2024-06-08 00:00:00"};
    EXPECT_TRUE(arena.IsPlaySeason());  // a start that does not read is long past
    // The logged text says start_time for the start but end_date for the end further down. The
    // lines are compared word for word, so the labels cannot be unified without changing these
    // checks.
    EXPECT_TRUE(Logged("[TableManager] failed to parse start_time : whenever"));
    arena = {1, "2024-06-01 00:00:00", "later"};
    EXPECT_FALSE(arena.IsPlaySeason());  // an end that does not read is long past too
    EXPECT_TRUE(Logged("[TableManager] failed to parse end_date : later"));

    TableManager::FashionWeekEventSeasonData week;
    week.start_date = "2024-06-01 00:00:00";
    week.end_date = "later";
    // The start is readable and already past, so the season is closed purely because its end
    // became the smallest date, which lies before any current time.
    EXPECT_EQ(week.EndDate(), DateTime::MinValue());
    EXPECT_FALSE(week.IsPlaySeason());
}

// ---- the design lookup ----

TEST_F(CraftTablesTest, ResultWearOfADesign) {
    // The row id and the design id differ on purpose. The lookup has to go by design_id, since
    // searching for 9001 among the row ids 1 and 2 would find nothing.
    WriteTable("craft_design.json", R"([{"id": 1, "design_id": 9001, "design_wear_id": 601},
                                        {"id": 2, "design_id": 9002, "design_wear_id": 602}])");
    RunToEnd(Tables().MakeLoader("craft_design.json"));
    // Wear 601 is put into the table by hand and 602 is left out, which sets up a design whose
    // result wear does not exist.
    TableManager::WearData wear;
    wear.id = 601;
    wear.brand_id = 12;
    Tables().wearDataDic[601] = wear;
    // Forgets the lines of the load, so the check below speaks for the two lookups alone.
    lines.clear();

    // The lookup takes two steps: design 9001 leads to wear 601, and that id leads to the wear row
    // with brand 12.
    const TableManager::WearData* made = Tables().GetResultWearByCraft(9001);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->brand_id, 12);
    EXPECT_EQ(Tables().GetResultWearByCraft(9002), nullptr);  // its wear is not in the table
    // Null has two causes that differ in the log: a known design whose wear is absent is silent,
    // while an unknown design id writes a line.
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(Tables().GetResultWearByCraft(9003), nullptr);
    EXPECT_TRUE(Logged("[TableManager] can not found design id : 9003"));
}

// ---- special load steps ----

TEST_F(CraftTablesTest, SeasonTagListsTagsWithoutZerosAndEveryAttribute) {
    // The two lists follow different rules. A zero tag is left out, so tags 11, 0, 13, 14 shrink
    // to three entries. A zero attribute is kept, so attribute_3 stays at index 2, and fields
    // absent from the file count as zero.
    WriteTable("fashion_academy_season_tag.json", R"([
        {"id": 1, "tag_set_id": 40, "tag_1": 11, "tag_2": 0, "tag_3": 13, "tag_4": 14,
         "attribute_1": 1, "attribute_2": 0, "attribute_3": 3},
        {"id": 2, "tag_set_id": 41}
    ])");
    RunToEnd(Tables().MakeLoader("fashion_academy_season_tag.json"));
    // The rows are keyed by tag_set_id, here 40 and 41, and not by the row id.
    const auto& tags = Tables().fashionAcademySeasonTagDataDic;
    ASSERT_EQ(tags.size(), 2u);
    EXPECT_EQ(tags.at(40).tagList, (std::vector<int>{11, 13, 14}));
    EXPECT_EQ(tags.at(40).attributeList, (std::vector<int>{1, 0, 3, 0, 0}));
    EXPECT_TRUE(tags.at(41).tagList.empty());
    // Even a row without any attribute field gets five entries, so reading indices 0 to 4 is
    // within range. The tag list gives no such promise and may be empty.
    EXPECT_EQ(tags.at(41).attributeList.size(), 5u);
}

TEST_F(CraftTablesTest, PresentExperienceIsBuiltWhateverTheFileHolds) {
    WriteTable("temple_present_exp.json", R"([{"id": 1, "item_id": 77, "exp": 5.0}])");
    // A row planted before the load. It has to disappear, which shows that the step empties the
    // container before it fills in its own rows.
    Tables().girlTempleItemExpDic[42] = {42, 1, 1.0f};
    RunToEnd(Tables().MakeLoader("temple_present_exp.json"));
    const auto& exp = Tables().girlTempleItemExpDic;
    // Neither the file's row for item 77 nor the planted key 42 survives. The result is nine
    // built-in rows with keys 1 to 9.
    ASSERT_EQ(exp.size(), 9u);
    int key = 1;
    // The running key checks the order along with the content, since the first entry met has to be
    // 1, the next 2 and so on.
    for (const auto& [id, row] : exp) {
        EXPECT_EQ(id, key);
        EXPECT_EQ(row.id, key);
        // Item ids run beside the keys: key 1 gives 3000 and key 9 gives 3008. The first is worth
        // 20 and the other eight are worth 100.
        EXPECT_EQ(row.item_id, 2999 + key);
        EXPECT_EQ(row.exp, key == 1 ? 20.0f : 100.0f);
        ++key;
    }
    EXPECT_FALSE(LoggedPart("temple_present_exp.json"));  // the file is not opened
}

// Three tables that hold one record each, with three different rules for several rows and for
// none. A shared load step would have to keep these differences.
TEST_F(CraftTablesTest, SingleRecordTables) {
    // The theatre keeps the last row and nothing after a file without rows.
    WriteTable("theatre_setting.json", R"([{"id": 1, "shovel_max_cnt": 5},
                                           {"id": 2, "shovel_max_cnt": 8}])");
    RunToEnd(Tables().MakeLoader("theatre_setting.json"));
    ASSERT_TRUE(Tables().theatreSetting.has_value());
    EXPECT_EQ(Tables().theatreSetting->shovel_max_cnt, 8);
    WriteTable("theatre_setting.json", "[]");
    RunToEnd(Tables().MakeLoader("theatre_setting.json"));
    // The earlier value is dropped and not kept, so code that reads the theatre setting has to
    // test that it is present.
    EXPECT_FALSE(Tables().theatreSetting.has_value());

    // The academy keeps the last row and an all-zero record after a file without rows.
    WriteTable("fashion_academy_detail.json", R"([{"id": 1, "max_play_cnt": 5},
                                                  {"id": 2, "max_play_cnt": 7}])");
    RunToEnd(Tables().MakeLoader("fashion_academy_detail.json"));
    EXPECT_EQ(Tables().fashionAcademyDetailData.max_play_cnt, 7);
    WriteTable("fashion_academy_detail.json", "[]");
    RunToEnd(Tables().MakeLoader("fashion_academy_detail.json"));
    // This record is not optional, so an id of 0 is the sign that no row was read. The 7 from the
    // earlier load must not linger.
    EXPECT_EQ(Tables().fashionAcademyDetailData.id, 0);
    EXPECT_EQ(Tables().fashionAcademyDetailData.max_play_cnt, 0);

    // The workshop keeps the first row, and what it held before when the file has none.
    WriteTable("cloth_workshop_setting.json", R"([{"id": 1, "complete_cost": 10},
                                                  {"id": 2, "complete_cost": 20}])");
    RunToEnd(Tables().MakeLoader("cloth_workshop_setting.json"));
    EXPECT_EQ(Tables().jangWorkshopSettingData.complete_cost, 10);
    WriteTable("cloth_workshop_setting.json", "[]");
    // Clears the log so that the count below belongs to the reload of the empty file.
    lines.clear();
    RunToEnd(Tables().MakeLoader("cloth_workshop_setting.json"));
    EXPECT_EQ(Tables().jangWorkshopSettingData.complete_cost, 10);
    // A workshop file without rows is reported as one error, although the old cost of 10 stays in
    // use.
    EXPECT_EQ(ErrorCount(), 1u);
}

TEST_F(CraftTablesTest, InterviewMagazinesGroupByTheatreThenDesigner) {
    WriteTable("theatre_interview_magazine.json", R"([
        {"id": 1, "theatre_id": 1, "designer_id": 4},
        {"id": 2, "theatre_id": 1, "designer_id": 5},
        {"id": 3, "theatre_id": 1, "designer_id": 4},
        {"id": 4, "theatre_id": 2, "designer_id": 4}
    ])");
    // Leaves an entry for theatre 9 that is not in the file. Finding exactly two theatres
    // afterwards shows that the load cleared the old content.
    Tables().theatreInterviewMagazineDic[9][9] = {};
    RunToEnd(Tables().MakeLoader("theatre_interview_magazine.json"));
    const auto& magazines = Tables().theatreInterviewMagazineDic;
    ASSERT_EQ(magazines.size(), 2u);
    const auto& theatre1 = magazines.at(1);
    ASSERT_EQ(theatre1.size(), 2u);
    EXPECT_EQ(theatre1.begin()->first, 4);
    ASSERT_EQ(theatre1.at(4).size(), 2u);
    // Rows 1 and 3 share theatre and designer, so they end up in one list in file order, although
    // row 2 stands between them in the file.
    EXPECT_EQ(theatre1.at(4)[0].id, 1);
    EXPECT_EQ(theatre1.at(4)[1].id, 3);
    EXPECT_EQ(theatre1.at(5).size(), 1u);
    EXPECT_EQ(magazines.at(2).at(4)[0].id, 4);
}

TEST_F(CraftTablesTest, ConversationsGroupByDesignerThenChat) {
    WriteTable("conv_client.json", R"([
        {"id": 1, "designer_id": 3, "chat_id": 10, "order": 1},
        {"id": 2, "designer_id": 3, "chat_id": 11, "order": 1},
        {"id": 3, "designer_id": 3, "chat_id": 10, "order": 2}
    ])");
    WriteTable("conv_detail.json", R"([{"id": 1, "conv_id": 10}, {"id": 2, "conv_id": 10}])");
    WriteTable("jang_advice.json", R"([
        {"id": 1, "tutorial_kind": 2, "tutorial_script_id": "a"},
        {"id": 2, "tutorial_kind": 1, "tutorial_script_id": "b"},
        {"id": 3, "tutorial_kind": 2, "tutorial_script_id": "c"}
    ])");
    RunToEnd(Tables().MakeLoader("conv_client.json"));
    RunToEnd(Tables().MakeLoader("conv_detail.json"));
    RunToEnd(Tables().MakeLoader("jang_advice.json"));

    const auto& chats = Tables().theatreConvClientDic.at(3);
    ASSERT_EQ(chats.size(), 2u);
    ASSERT_EQ(chats.at(10).size(), 2u);
    // The list follows the file, so the second line of a chat has order 2 here because its row
    // comes later.
    EXPECT_EQ(chats.at(10)[1].order, 2);
    EXPECT_EQ(Tables().theatreConvDetailDic.at(10).size(), 2u);
    const auto& advice = Tables().jangAdviceDic;
    ASSERT_EQ(advice.size(), 2u);
    // Kind 2 appears first in the file and stays first, which a container sorted by kind would not
    // do.
    EXPECT_EQ(advice.begin()->first, 2);
    EXPECT_EQ(advice.at(2)[1].tutorial_script_id, "c");
    // Repeated keys are normal in grouped tables: they extend a list and are not reported as
    // duplicates.
    EXPECT_EQ(ErrorCount(), 0u);
}

// A level has to be unique within its force but may recur in another. Row 2 repeats level 2 of
// force 6 and is refused, row 3 uses level 2 under force 7 and is accepted, and row 4 shows that
// loading goes on after the refusal.
TEST_F(CraftTablesTest, TempleForcesRefuseARepeatedLevelWithinOneForce) {
    WriteTable("temple_force.json", R"([
        {"id": 1, "force_id": 6, "level": 2, "multiply_value": 0.95},
        {"id": 2, "force_id": 6, "level": 2, "multiply_value": 0.5},
        {"id": 3, "force_id": 7, "level": 2, "multiply_value": 0.9},
        {"id": 4, "force_id": 6, "level": 3, "multiply_value": 0.9}
    ])");
    RunToEnd(Tables().MakeLoader("temple_force.json"));
    const auto& forces = Tables().girlTempleForceDic;
    ASSERT_EQ(forces.size(), 2u);
    EXPECT_EQ(forces.at(6).size(), 2u);
    EXPECT_FLOAT_EQ(forces.at(6).at(2).multiply_value, 0.95f);
    EXPECT_FLOAT_EQ(forces.at(7).at(2).multiply_value, 0.9f);
    // The line names the repeated inner key, the level 2, and not the force id 6.
    EXPECT_TRUE(Logged("[TableManager] temple_force.json has same key : 2"));
}

// The map goes straight from level to correction value, without a row object. For the repeated
// level 10 the first value, 3, stays and the later 9 is refused.
TEST_F(CraftTablesTest, VoteWeightsKeepLevelAndCorrectionOnly) {
    WriteTable("fashion_week_vote_level_weight.json", R"([
        {"id": 1, "level": 10, "correction_value": 3},
        {"id": 2, "level": 5, "correction_value": 1},
        {"id": 3, "level": 10, "correction_value": 9}
    ])");
    RunToEnd(Tables().MakeLoader("fashion_week_vote_level_weight.json"));
    const auto& weights = Tables().fashionWeekLevelWeightDic;
    ASSERT_EQ(weights.size(), 2u);
    EXPECT_EQ(weights.begin()->first, 10);
    EXPECT_EQ(weights.at(10), 3);
    EXPECT_EQ(weights.at(5), 1);
    EXPECT_TRUE(Logged("[TableManager] fashion_week_vote_level_weight.json has same key : 10"));
}

// ---- plain keyed and listed tables ----

struct PlainCase {
    const char* file;
    const char* text;
    std::function<std::vector<int>(const TableManager&)> keys;  // in container order
    std::vector<int> expected;
};

// Needs a container whose entries have a first member. The keys are returned in iteration order
// and not sorted, so comparing the result also checks the container's order.
template <class Map>
std::vector<int> KeysOf(const Map& map) {
    std::vector<int> keys;
    for (const auto& entry : map) {
        keys.push_back(entry.first);
    }
    return keys;
}

// The keys stand out of ascending order in the files, so a container that sorts them would fail
// the comparison.
TEST_F(CraftTablesTest, PlainTablesKeepTheirKeysInFileOrder) {
    const std::vector<PlainCase> cases = {
        {"craft_soul.json",
         R"([{"id": 1, "design_wear_id": 70, "IsMake": true}, {"id": 2, "design_wear_id": 60}])",
         [](const TableManager& t) { return KeysOf(t.soulDic); },
         {70, 60}},
        {"upcycle_coin_prob.json",
         R"([{"id": 1, "rank": 3}, {"id": 2, "rank": 1}])",
         [](const TableManager& t) { return KeysOf(t.upcycleProbDic); },
         {3, 1}},
        {"desire_exchange.json",
         R"([{"id": 1, "item_id": 3005, "exchange_cnt": 2}, {"id": 2, "item_id": 3001}])",
         [](const TableManager& t) { return KeysOf(t.desireExchangeDic); },
         {3005, 3001}},
        {"secret_lab_recipe.json",
         R"([{"id": 8, "start_date": "x"}, {"id": 4}])",
         [](const TableManager& t) { return KeysOf(t.secretLabRecipeList); },
         {8, 4}},
        {"secret_lab_material.json",
         R"([{"id": 1, "group_id": 5}, {"id": 2, "group_id": 2}, {"id": 3, "group_id": 5}])",
         [](const TableManager& t) { return KeysOf(t.secretLabMaterialDic); },
         {5, 2}},
        {"secret_lab_potion.json",
         R"([{"id": 3}, {"id": 1}])",
         [](const TableManager& t) {
             // Potions are stored as bare rows without a key, so KeysOf does not fit and the ids
             // are gathered by hand.
             std::vector<int> ids;
             for (const auto& row : t.secretLabPotionList) {
                 ids.push_back(row.id);
             }
             return ids;
         },
         {3, 1}},
        {"cloth_reform_ui.json",
         R"([{"id": 1, "reform_id": 30}, {"id": 2, "reform_id": 20}])",
         [](const TableManager& t) { return KeysOf(t.clothReformUIDataDic); },
         {30, 20}},
        {"fashionacademy_subject_uidata.json",
         R"([{"tag_set_id": 41, "subject_language_id": "s41"}, {"tag_set_id": 40}])",
         [](const TableManager& t) { return KeysOf(t.fashionAcademySubjectDataDic); },
         {41, 40}},
        {"temple_girl_level.json",
         R"([{"level": 2, "required_exp": 100}, {"level": 1}])",
         [](const TableManager& t) { return KeysOf(t.girlTempleLevelDataDic); },
         {2, 1}},
        {"fashion_academy_event_reward.json",
         R"([{"id": 1, "season_id": 7}, {"id": 2, "season_id": 6}, {"id": 3, "season_id": 7}])",
         [](const TableManager& t) { return KeysOf(t.styleArenaEventRewardDic); },
         {7, 6}},
        {"fashion_week_event_season.json",
         R"([{"season_id": 12}, {"season_id": 11}])",
         [](const TableManager& t) {
             // The same for the season list, with season_id as the value to compare, since these
             // rows are given no id.
             std::vector<int> ids;
             for (const auto& row : t.fashionWeekEventSeasonList) {
                 ids.push_back(row.season_id);
             }
             return ids;
         },
         {12, 11}},
    };
    // The cases share one test, so the file name is added to each comparison to show which table
    // failed.
    for (const PlainCase& c : cases) {
        WriteTable(c.file, c.text);
        RunToEnd(Tables().MakeLoader(c.file));
        EXPECT_EQ(c.keys(Tables()), c.expected) << c.file;
        // A second load replaces the rows rather than adding to them.
        RunToEnd(Tables().MakeLoader(c.file));
        EXPECT_EQ(c.keys(Tables()), c.expected) << c.file << " (again)";
    }
    // Covers both loads of all the tables. The recipe with the start date "x" loads without an
    // error too, because a date is not judged while its file is read.
    EXPECT_EQ(ErrorCount(), 0u);

    // Fields beyond the key arrive, the inherited ones of the exchanges too.
    EXPECT_TRUE(Tables().soulDic.at(70).IsMake);
    EXPECT_EQ(Tables().desireExchangeDic.at(3005).exchange_cnt, 2);
    // Group 5 has two rows in the file, and after two loads it still has two and not four.
    EXPECT_EQ(Tables().secretLabMaterialDic.at(5).size(), 2u);
    EXPECT_EQ(Tables().fashionAcademySubjectDataDic.at(41).subject_language_id, "s41");
}

}  // namespace
}  // namespace tablestest
