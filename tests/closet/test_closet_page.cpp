// The closet page over the stand-in: the category lists under the ownership, order and accessory
// choices, the collection bars, the items tab, and the way to the item detail page and back.

#include <algorithm>

#include <gtest/gtest.h>

#include "closet_fixture.h"

namespace closettest {
namespace {

constexpr const char* kPage = "Page/UICloset/";

// Builds the full path that Tap needs from a category's number, so category 2 ends in
// ClosetBaseSlot_2/btnSlot.
std::string CategoryButton(int key) {
    return std::string(kPage) + "LeftItemScrollView/Grid/ClosetBaseSlot_" + std::to_string(key) + "/btnSlot";
}

class ClosetPage : public ClosetTest {
protected:
    // The wears held here are the top, the one-piece and the hat. The collection bars count
    // distinct wears, so the second copy of the one-piece adds nothing to them.
    void SetUp() override {
        ClosetTest::SetUp();
        // Two accessories: a hat (head, category 3) and a prop (category 7).
        AddWear(801, eWearType::hat, 9, 3, 0, 1);
        AddWear(802, eWearType::props_left, 9, 7, 0, 2);
        Hold(kTopId, 1);
        Hold(kOnePieceId, 2);
        Hold(801, 1);
    }
    // The first tap opens the drop-down and the second picks from it. If the first fails, the
    // option isn't tapped and the result is false.
    bool Choose(const char* dropDown, const char* option) {
        return Tap(std::string(kPage) + "dropDownObj/" + dropDown) &&
               Tap(std::string(kPage) + "dropDownObj/" + dropDown + "/SubBtn/" + option);
    }
};

TEST_F(ClosetPage, EachCategoryListsItsWearsUnderTheChosenOwnershipAndOrder) {
    struct Case {
        const char* name;
        int category;
        const char* have;   // option of the ownership list, or null for the default
        const char* order;  // option of the order list, or null
        std::vector<int> listed;
    };
    // All cases run on one open page. A null choice taps nothing and leaves the page's current
    // setting in force, which is why a case that needs every wear after a narrowed one taps
    // WholeBtn itself. Moving a case can change what it should list.
    const std::vector<Case> cases = {
        {"every top by number, the no-brand one left out", 2, nullptr, nullptr,
         {kTopId, kBottomId, kOtherTopId, kOnePieceId}},
        {"owned only", 2, "possessBtn", nullptr, {kTopId, kOnePieceId}},
        {"not owned only", 2, "notpossessBtn", nullptr, {kBottomId, kOtherTopId}},
        {"back to every wear", 2, "WholeBtn", "NumberOrderBtn", {kTopId, kBottomId, kOtherTopId, kOnePieceId}},
        {"the hair", 1, nullptr, nullptr, {kHairId}},
        {"the shoes, not owned", 3, "notpossessBtn", nullptr, {kShoesId}},
    };
    ASSERT_NE(OpenCloset(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Tap(CategoryButton(c.category)));
        if (c.have != nullptr) {
            ASSERT_TRUE(Choose("wholeSearchBtn", c.have));
        }
        if (c.order != nullptr) {
            ASSERT_TRUE(Choose("orderSearchBtn", c.order));
        }
        ASSERT_NE(Closet(), nullptr);
        EXPECT_EQ(ListedIn(Closet()->reuseGrid.Get()), c.listed);
        EXPECT_EQ(Closet()->nCurrKey, c.category);
    }
}

TEST_F(ClosetPage, TheGradeOrderPutsHigherGradesFirstAndTheBarsCountTheWholeTable) {
    ASSERT_NE(OpenCloset(), nullptr);
    ASSERT_TRUE(Tap(CategoryButton(2)));
    ASSERT_TRUE(Choose("orderSearchBtn", "GradeOrderBtn"));
    const std::vector<int> listed = ListedIn(Closet()->reuseGrid.Get());
    ASSERT_EQ(listed.size(), 4u);
    EXPECT_EQ(listed.front(), kOnePieceId);
    EXPECT_EQ(listed.back(), kBottomId);
    const auto& wears = TableManager::Instance().wearDataDic;
    // Equal grades are allowed next to each other; the check fails only where a higher grade
    // follows a lower one.
    EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end(), [&wears](int a, int b) {
        return wears.at(a).rank > wears.at(b).rank;
    }));
    // The no-brand top counts in its category's total although it is never listed.
    EXPECT_EQ(LabelText(Closet()->partialCollectionCntLbl), "2 / 5");
    // Three distinct wears held out of the nine in the table, the unlisted no-brand top and both
    // accessories included.
    EXPECT_EQ(LabelText(Closet()->totalCollectionCntLbl), "3 / 9");
    // The slider holds the same share as the category's label, 2 / 5.
    EXPECT_FLOAT_EQ(Closet()->partialCollectionSlider->Value(), 0.4f);
    // Changing the ownership keeps the order.
    ASSERT_TRUE(Choose("wholeSearchBtn", "possessBtn"));
    EXPECT_EQ(ListedIn(Closet()->reuseGrid.Get()), (std::vector<int>{kOnePieceId, kTopId}));
    // A search's list is shorter; the bars still count the whole category.
    Closet()->partialCollectionCntLbl->SetText("");
    // The label was blanked just before, so the "2 / 5" read below must have been written again by
    // this call and can't be left over from the category.
    ASSERT_TRUE(Closet()->SetSearchItem({TableManager::Instance().wearDataDic.at(kTopId)}));
    EXPECT_EQ(ListedIn(Closet()->reuseGrid.Get()), (std::vector<int>{kTopId}));
    EXPECT_EQ(LabelText(Closet()->partialCollectionCntLbl), "2 / 5");
}

TEST_F(ClosetPage, TheGradeOrderKeepsTheTablesOrderWithinAGrade) {
    // Grades a few apart, and grades far apart.
    const std::vector<std::vector<int>> gradeSets = {{3, 5, 3, 1, 5, 3, 2}, {3, 900, -40, 3, 900, 0}};
    ASSERT_NE(OpenCloset(), nullptr);
    for (const std::vector<int>& grades : gradeSets) {
        SCOPED_TRACE(::testing::PrintToString(grades));
        for (size_t i = 0; i < grades.size(); ++i) {
            // Added in an order unlike their ids, so the table's order is not the ids'.
            const int id = 9100 - static_cast<int>(i) * 7;
            AddWear(id, eWearType::top, 2, 21, 0, grades[i]);
        }
        // Going to another category and back makes the page build its list again from the changed
        // table.
        ASSERT_TRUE(Tap(CategoryButton(1)));
        ASSERT_TRUE(Tap(CategoryButton(2)));
        ASSERT_TRUE(Choose("orderSearchBtn", "GradeOrderBtn"));
        const std::vector<int> listed = ListedIn(Closet()->reuseGrid.Get());
        for (size_t i = 0; i < grades.size(); ++i) {
            // The expected list is built from whatever is listed, so a wear missing from the page
            // would be missing from both sides. This check catches that.
            ASSERT_NE(std::find(listed.begin(), listed.end(), 9100 - static_cast<int>(i) * 7), listed.end());
        }
        std::vector<int> expected;
        const auto& wears = TableManager::Instance().wearDataDic;
        // Walks the table in its own order, and the stable sort below keeps that order among equal
        // grades.
        for (const auto& [id, wear] : wears) {
            if (std::find(listed.begin(), listed.end(), id) != listed.end()) {
                expected.push_back(id);
            }
        }
        std::stable_sort(expected.begin(), expected.end(),
                         [&wears](int a, int b) { return wears.at(a).rank > wears.at(b).rank; });
        EXPECT_EQ(listed, expected);
        for (size_t i = 0; i < grades.size(); ++i) {
            // The second set reuses these ids but has one grade fewer, so without the erase 9058
            // would remain, and rows written over existing keys would not be inserted afresh.
            TableManager::Instance().wearDataDic.erase(9100 - static_cast<int>(i) * 7);
        }
    }
}

TEST_F(ClosetPage, TheAccessoryGroupNarrowsTheDecorationsAndShowsOnlyThere) {
    ASSERT_NE(OpenCloset(), nullptr);
    // The page opens on the hair, so this covers the hidden state before any category is tapped.
    EXPECT_FALSE(Closet()->decoSearchBtn->ActiveSelf()) << "hair has no accessory groups";
    ASSERT_TRUE(Tap(CategoryButton(9)));
    EXPECT_TRUE(Closet()->decoSearchBtn->ActiveSelf());
    EXPECT_EQ(ListedIn(Closet()->reuseGrid.Get()), (std::vector<int>{801, 802}));
    ASSERT_TRUE(Choose("decoSearchBtn", "PropsBtn"));
    EXPECT_EQ(ListedIn(Closet()->reuseGrid.Get()), (std::vector<int>{802}));
    // The new group replaces the earlier one instead of adding to it: the prop is gone once the
    // head group is chosen.
    ASSERT_TRUE(Choose("decoSearchBtn", "HeadBtn"));
    EXPECT_EQ(ListedIn(Closet()->reuseGrid.Get()), (std::vector<int>{801}));
}

TEST_F(ClosetPage, TheItemsTabListsHeldKnownItemsWithTicketsFirst) {
    TableManager& tables = TableManager::Instance();
    // The ticket has a higher id than kSellItem, so finding it first in the list can't come from
    // id order.
    AddItem(60001, static_cast<int>(eItemType::item_select_ticket), 0);
    HoldItem(kSellItem, 3);
    // A record with a count of zero exists but must not be listed.
    HoldItem(kMaterial, 0);
    HoldItem(60001, 1);
    HoldItem(99999, 4);  // unknown to the item table
    // HoldItem writes no table row, and the erase makes sure that none exists for this id.
    tables.itemDataDic.erase(99999);
    ASSERT_NE(OpenCloset(), nullptr);
    ASSERT_TRUE(Tap(std::string(kPage) + "LeftItemScrollView/itemSlot/btnSlot"));
    EXPECT_EQ(ListedIn(Closet()->reuseGrid.Get()), (std::vector<int>{60001, kSellItem}));
    // The items tab swaps the wear drop-downs for its own sort list.
    EXPECT_TRUE(Closet()->ItemSortDropDownObj->ActiveSelf());
    EXPECT_FALSE(Closet()->dropDownObj->ActiveSelf());
    // An unknown id is left out of the list and logged, and the other items are still shown.
    EXPECT_TRUE(Logged("can not found item id : 99999"));
    // The ticket family keeps only the ticket.
    Closet()->OnClickItemCategory(static_cast<int>(UICloset::eItemDropDownCategory::SelectTicket));
    EXPECT_EQ(ListedIn(Closet()->reuseGrid.Get()), (std::vector<int>{60001}));
}

TEST_F(ClosetPage, ACellOpensItsDetailAndBackRestoresTheCategoryAndFilters) {
    ASSERT_NE(OpenCloset(), nullptr);
    ASSERT_TRUE(Tap(CategoryButton(2)));
    ASSERT_TRUE(Choose("wholeSearchBtn", "possessBtn"));
    ASSERT_TRUE(TapCellIn(Closet()->reuseGrid.Get(), kOnePieceId));
    UIClosetItemDetail* detail = Detail();
    ASSERT_NE(detail, nullptr);
    // nSlotIdx carries the wear's id, whereas currDataIndex below is its position in the list, 1
    // for the second entry.
    EXPECT_EQ(detail->nSlotIdx, kOnePieceId);
    EXPECT_EQ(detail->userItemType, eUserItemType::wear);
    // The detail page lists the same narrowed wears as the closet did, not the whole category.
    EXPECT_EQ(ListedIn(detail->reuseGrid.Get()), (std::vector<int>{kTopId, kOnePieceId}));
    EXPECT_EQ(detail->currDataIndex, 1);
    PressBack();
    ASSERT_NE(Closet(), nullptr);
    // The page first opens on the hair with no ownership chosen, so category 2 and the owned-only
    // list show that the earlier state came back.
    EXPECT_EQ(Closet()->nCurrKey, 2);
    EXPECT_EQ(Closet()->currHaveType, UICloset::eHaveType::have);
    EXPECT_EQ(ListedIn(Closet()->reuseGrid.Get()), (std::vector<int>{kTopId, kOnePieceId}));
}

}  // namespace
}  // namespace closettest
