// The design hub's rules over the client's cache: can-make marks with the kept copy, buffed
// prices, the sort, the count bounds of the small input popups and the study list's period.

#include <gtest/gtest.h>

#include "craft/CraftRules.h"
#include "craft/craft_fixture.h"
#include "ui/UIFriendBonus.h"

namespace crafttest {
namespace {

using Rules = CraftTest;

// Each failing row differs from the passing first row in one value only, so a wrong result points
// at a single rule: wears need one copy more than the design spends, while everything else passes
// at exactly its need.
TEST_F(Rules, AMaterialWearKeepsOneCopyWhileClothsAndThePaperOnlyNeedToReachTheirCount) {
    // Rose Coat: paper 9001 held once, 3 cloths of kind 1, wears 501 and 502 once each, 500 coins.
    const auto& design = TableManager::Instance().wearCraftMaterialDic.at(9001);
    struct Case {
        int wear501, wear502, cloths, paper, coin;
        bool canMake;
    };
    const Case cases[] = {
        {2, 2, 3, 1, 500, true},   // exactly the cloths and the coins, one wear copy kept
        {1, 2, 3, 1, 500, false},  // as many copies as the need: the kept copy blocks it
        {2, 2, 2, 1, 500, false},  // a cloth short
        {2, 2, 3, 0, 500, false},  // no paper
        {2, 2, 3, 1, 499, false},  // a coin short
    };
    for (const Case& c : cases) {
        Hold({{501, c.wear501}, {502, c.wear502}}, {{1, c.cloths}, {9001, c.paper}}, c.coin);
        // A buff of 1.0f leaves the price at 500, which is what puts the edge between 500 and 499
        // coins.
        EXPECT_EQ(CraftRules::CheckDesignMake(design, 1.0f), c.canMake)
            << c.wear501 << " " << c.cloths << " " << c.paper << " " << c.coin;
    }
}

// The two reform holdings differ only in the copies of 504, so the change from false to true comes
// from the copy that must be left over.
TEST_F(Rules, AReformNeedsItsBaseWearTwiceAndAWorkshopWearNeedOfZeroStillKeepsOne) {
    const auto& reform = TableManager::Instance().clothReformDataDic.at(611);
    Hold({{504, 1}}, {{1002, 2}, {1, 2}});
    EXPECT_FALSE(CraftRules::CheckReformMake(reform, 1.0f));
    Hold({{504, 2}}, {{1002, 2}, {1, 2}});
    EXPECT_TRUE(CraftRules::CheckReformMake(reform, 1.0f));

    TableManager::JangWorkshop work;
    work.wear_id = 504;
    // With a need of zero the kept copy is the whole demand: 0 + 1 = 1, so no copy fails and a
    // single copy passes.
    work.wear_cnt = 0;
    work.cost_type = 2;
    Hold({}, {});
    EXPECT_FALSE(CraftRules::CheckJangWorkshopMake(work));
    Hold({{504, 1}}, {});
    EXPECT_TRUE(CraftRules::CheckJangWorkshopMake(work));
}

TEST_F(Rules, ABuffRoundsDownEachCraftAndABuffOfOneLeavesTheCost) {
    // 15 x 0.9 is 13.5, cut down to 13.
    EXPECT_EQ(CraftRules::BuffedPrice(15, 0.9f), 13);
    // The cut happens for one craft before the count multiplies it: three crafts cost 13 x 3 = 39,
    // where cutting the total of 40.5 would give 40.
    EXPECT_EQ(CraftRules::BuffedPrice(15, 0.9f) * 3, 39);
    EXPECT_EQ(CraftRules::BuffedPrice(15, 1.0f), 15);
    // The text is the part taken off, not the rate that is left: 1 - 0.9 is 10 percent.
    EXPECT_EQ(UIFriendBonus::PercentText(0.9f), "10");
    EXPECT_EQ(UIFriendBonus::PercentText(0.875f), "12.5");
    // 1 - 0.8333 is 16.67 percent, shown with two decimals, while whole and half values carry no
    // trailing zeros.
    EXPECT_EQ(UIFriendBonus::PercentText(0.8333f), "16.67");
    EXPECT_EQ(UIFriendBonus::PercentText(0.85f), "15");
}

// Ownership outranks makeability: a row with count 0 that cannot be made still comes before an
// owned row that can.
TEST_F(Rules, RowsOfWearsNotOwnedComeFirstMakeableFirstInsideEachGroupTiesInOrder) {
    auto row = [](int id, int count, bool canMake) {
        auto cell = std::make_shared<CommonWearCellData>();
        cell->dataID = id;
        cell->count = count;
        cell->canMake = canMake;
        return cell;
    };
    std::vector<std::shared_ptr<CommonWearCellData>> rows = {
        row(1, 2, true), row(2, 0, false), row(3, 0, true), row(4, 1, false), row(5, 0, true)};
    CraftRules::SortItem(rows);
    std::vector<int> order;
    for (const auto& r : rows) {
        order.push_back(r->dataID);
    }
    // Rows 2, 3 and 5 have count 0; of these 3 and 5 can be made and keep their given order, then
    // comes 2. The owned rows follow, 1 makeable and 4 not.
    EXPECT_EQ(order, (std::vector<int>{3, 5, 2, 1, 4}));
}

TEST_F(Rules, TheInputPopupsCountsStayInBoundsWithoutDividingByZero) {
    // 250 honour coins, 100 a unit, 5 units needed, 4 given: one more unit.
    EXPECT_EQ(CraftRules::ClubDevMaxCount(250, 100, 5, 4), 1);
    // 50 coins do not pay for one unit of 100, so the bound is 0 although 5 units are still
    // needed.
    EXPECT_EQ(CraftRules::ClubDevMaxCount(50, 100, 5, 0), 0);
    // A unit price of zero gives 0 instead of a division or an endless count, and a need of zero
    // on the next line gives 0 as well.
    EXPECT_EQ(CraftRules::ClubDevMaxCount(250, 0, 5, 0), 0);
    EXPECT_EQ(CraftRules::ClubDevMaxCount(250, 100, 0, 0), 0);
    EXPECT_EQ(CraftRules::ExchangeMaxCount(7, 3), 2);
    // 2 / 3 is 0 in whole numbers, but this bound never falls below 1 here, unlike the potion
    // bound below, which stays at 0.
    EXPECT_EQ(CraftRules::ExchangeMaxCount(2, 3), 1);
    EXPECT_EQ(CraftRules::PotionMaxCount(5, 10), 0);
    EXPECT_EQ(CraftRules::ClampCount(0), 1);
    // A typed count is held between 1 and 99.
    EXPECT_EQ(CraftRules::ClampCount(120), 99);
    // The where-to-get wish of a row needing 5.
    EXPECT_EQ(CraftRules::WantedCount(5, 3), 2);
    EXPECT_EQ(CraftRules::WantedCount(5, 4), 1);
    EXPECT_EQ(CraftRules::WantedCount(5, 0), 5);
    // Holding more than the need would give 5 - 9 = -4; the wish is raised to 1.
    EXPECT_EQ(CraftRules::WantedCount(5, 9), 1);
}

TEST_F(Rules, APeriodStudyIsListedOnItsFirstAndLastMomentAndFiltersPickTheirGroup) {
    TableManager::SecretLabRecipe recipe;
    recipe.category_group = 2;
    // With show type 1 the two dates count, and both ends belong to the period: the last second is
    // listed and the one after it is not.
    recipe.show_type = 1;
    recipe.start_date = "2026-05-01 00:00:00";
    recipe.end_date = "2026-05-10 00:00:00";
    auto at = [](const char* text) { return *DateTime::ParseExact(text); };
    // Filter 0 accepts the recipe whatever its group, while any other filter has to equal the
    // group, here 2.
    EXPECT_TRUE(CraftRules::IsStudyListed(recipe, 0, at("2026-05-01 00:00:00")));
    EXPECT_TRUE(CraftRules::IsStudyListed(recipe, 2, at("2026-05-10 00:00:00")));
    EXPECT_FALSE(CraftRules::IsStudyListed(recipe, 0, at("2026-05-10 00:00:01")));
    // The moment lies inside the period, so only the group, 1 against 2, can hide the recipe.
    EXPECT_FALSE(CraftRules::IsStudyListed(recipe, 1, at("2026-05-05 00:00:00")));
    recipe.show_type = 0;
    // Years after the end date the recipe is still listed, because show type 0 leaves the dates
    // out.
    EXPECT_TRUE(CraftRules::IsStudyListed(recipe, 0, at("2030-01-01 00:00:00")));
}

TEST_F(Rules, AClubDesignIsMakeableOnlyOnceItsDevelopmentIsCompleteAndItsMaterialsHeld) {
    constexpr int kDesign = 41;
    TableManager& tables = TableManager::Instance();
    // Kind 6 asks for one copy of wear 501 and kind 7 for two of item 1002. Kind 9 is the unknown
    // one, and its count of 99 would block the craft if it were checked.
    tables.clubCraftMatDataListDic[kDesign] = {{1, kDesign, 6, 501, 1}, {2, kDesign, 7, 1002, 2},
                                               {3, kDesign, 9, 0, 99}};
    DataManager& data = DataManager::Instance();
    // The materials are sufficient from the start, so the next two refusals can come only from the
    // development record.
    Hold({{501, 2}}, {{1002, 2}});
    EXPECT_FALSE(CraftRules::CheckClubCraft(kDesign)) << "no development record";
    data.serverClubCraftDevDataDic[kDesign] = {7, 5, kDesign, "N"};
    EXPECT_FALSE(CraftRules::CheckClubCraft(kDesign)) << "the development is under way";
    data.serverClubCraftDevDataDic[kDesign].complete_yn = "Y";
    EXPECT_TRUE(CraftRules::CheckClubCraft(kDesign)) << "an unknown kind neither blocks nor counts";
    Hold({{501, 1}}, {{1002, 2}});
    EXPECT_FALSE(CraftRules::CheckClubCraft(kDesign)) << "the wear's kept copy";
}

TEST_F(Rules, ADevelopmentRowAveragesItsMaterialsAndANeedOfZeroAddsNothing) {
    constexpr int kDesign = 42;
    TableManager& tables = TableManager::Instance();
    // The last number of a row is its need: 4, 2 and 0.
    tables.clubCraftDevMatDataListDic[kDesign] = {
        {1, kDesign, 2, 0, 100, 4}, {2, kDesign, 6, 501, 1, 2}, {3, kDesign, 7, 1002, 1, 0}};
    const TableManager::ClubCraftDevData dev{1, kDesign, 0, 0};
    DataManager& data = DataManager::Instance();
    auto unstarted = CraftRules::MakeClubDevCell(dev);
    EXPECT_EQ(unstarted->progrssCntList, (std::vector<int>{0, 0, 0}));
    EXPECT_FLOAT_EQ(unstarted->sliderVal, 0.0f);
    data.serverClubCraftDevDataDic[kDesign] = {9, 5, kDesign, "N"};
    // The list is found by the 9 that opens the development record, and the fourth number of each
    // row is the progress made.
    data.serverClubCraftDevProgDataDic[9] = {{9, 2, 0, 2, "N"}, {9, 6, 501, 2, "N"}, {9, 7, 1002, 5, "N"}};
    auto started = CraftRules::MakeClubDevCell(dev);
    EXPECT_EQ(started->progrssCntList, (std::vector<int>{2, 2, 5}));
    // 2 of 4 gives 0.5 and 2 of 2 gives 1. The row with a need of zero adds nothing despite its
    // progress of 5, yet still counts in the divisor, so the bar stands at 1.5 / 3 = 0.5.
    EXPECT_FLOAT_EQ(started->sliderVal, (0.5f + 1.0f) / 3.0f);
}

}  // namespace
}  // namespace crafttest
