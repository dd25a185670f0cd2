// The vending popups on the page they open over: the probability tree built and folded by taps
// where its rows are drawn, the pick chances' text, the currency select's buttons, and the summary's
// widgets (new marks on the first of equal rewards, the pick again's price, the grade stars).

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input.h"
#include "engine/widgets/sprite.h"
#include "shop/vending/UIPopupProbability.h"
#include "shop/vending/UIPopupVendingCurrencySelect.h"
#include "shop/vending/VendingRewardWidgets.h"
#include "shop/vending_fixture.h"
#include "ui/UICommonGrid2.h"

namespace shoptest {
namespace {

// Fixture for popups opened over the lobby. SetUp fills the notice tables by hand, OpenProbability
// builds a tree from them, and Rows reads the built tree back as a flat list whose indexes the
// tests rely on.
class VendingPopupTest : public VendingTest {
protected:
    // The base fixture comes up first, since the popups need a lobby to open over. A failed
    // assertion here leaves SetUp early, and gtest then skips the test body.
    void SetUp() override {
        VendingTest::SetUp();
        ASSERT_TRUE(EnterLobby());
        TableManager& tables = TableManager::Instance();
        // Emptied before filling, so that the exact row lists expected below hold the rows of this
        // fixture and no others.
        tables.vendingProbNoticeList.clear();
        tables.vendingProbNoticeDic.clear();
        tables.vendingProbGroupDic.clear();
        // A group carries a text key, not a name; the rows show what SetTexts gives for that key.
        tables.vendingProbGroupDic[1] = {1, "group_wear"};
        tables.vendingProbGroupDic[2] = {2, "group_goods"};
        tables.vendingProbGroupDic[3] = {3, "group_pity"};
        SetTexts({{"group_wear", "Wears"}, {"group_goods", "Goods"}, {"group_pity", "Sure"},
                  {"r1", "Rose dress"}, {"r2", "Coins"}, {"r3", "Hearts"}, {"r4", "Gown"}});
        // Machine 1: type 2 first in the file, then type 1; and its pity list. Machine 2 shares
        // a type and a group with it.
        Notice(1, 1, 2, 2, "r2", 333333);
        // The three rewards of this group add up to 1000000, which is the whole: 333333 + 333333 +
        // 333334 reads as 100.00% on the group's row.
        Notice(2, 1, 2, 2, "r3", 333333);
        Notice(3, 1, 2, 2, "r2", 333334);
        // Group 1 is used under type 1 and type 2 with different chances (125 and 49), so a sum
        // taken by group alone, without the type, would show up as a wrong percentage.
        Notice(4, 1, 1, 1, "r1", 125);
        Notice(5, 1, 2, 1, "r4", 49);
        Notice(6, 1, 3, 3, "r4", 1000000);
        Notice(7, 2, 2, 2, "r1", 50);
    }
    // Enters one row in both tables, which have to agree: the list keeps the order of the calls,
    // the dictionary is keyed by machine, type, group and id. Ids must differ within a group, or
    // the later row replaces the earlier one in the dictionary.
    static void Notice(int id, int machine, int type, int group, const char* name, int prob) {
        TableManager::VendingProbNotice row{id, machine, type, group, name, prob};
        TableManager& tables = TableManager::Instance();
        tables.vendingProbNoticeList.push_back(row);
        tables.vendingProbNoticeDic[machine][type][group][id] = row;
    }
    // Gives null if the popup added is not of this type, so callers assert on the result before
    // using it.
    static UIPopupProbability* OpenProbability(int machine, bool pity) {
        return dynamic_cast<UIPopupProbability*>(UIManager::Instance().AddPopup(
            eUIPopup::UIPopupProbability, Utils::ToParameter(machine, pity)));
    }
    // The rows' cells under `grid`, depth first, with the texts they show.
    struct Row {
        UIProbNodeCell* cell;
        std::string text;
        std::string prob;
    };
    // Follows the order of dataList, not that of cellList, and pairs the two by the data a cell is
    // bound to. A row is added before its children, so a parent precedes its subtree; data without
    // a cell yields no row.
    static void Walk(UICommonGrid2* grid, std::vector<Row>& out) {
        for (const auto& data : grid->dataList) {
            for (const auto& ref : grid->cellList) {
                UIProbNodeCell* cell = dynamic_cast<UIProbNodeCell*>(ref.Get());
                if (cell == nullptr || cell->data() != data) {
                    continue;
                }
                auto* node = dynamic_cast<UIProbNodeCell::Data*>(data.get());
                // The three labels are joined so that one string serves a row of any level; in the
                // trees checked here just one of them is filled.
                std::string text = node->textGroup1 + node->textGroup2 + node->textItemProb_name;
                out.push_back({cell, text, node->textItemProb_prob});
                Walk(cell->grid.Get(), out);
            }
        }
    }
    static std::vector<Row> Rows(UIPopupProbability* popup) {
        std::vector<Row> rows;
        Walk(popup->grid.Get(), rows);
        return rows;
    }
    // Taps the row's fold button where it is drawn.
    bool TapFold(const Row& row) {
        const bool tapped = TapOn(row.cell->Owner()->FindChild("objGroup/btnFold"));
        // Lets frames pass after the tap, because the tests read positions and active states
        // straight afterwards.
        engine.RunFrames(2);
        return tapped;
    }
    static float Y(const Row& row) {
        return engine::Input::ScreenPointOf(*row.cell->Owner()).y;
    }
};

TEST_F(VendingPopupTest, AChanceIsShownInHundredthsOfAPercentRoundedHalfAway) {
    // One step of the shown text is 100 units of 1000000: 125 is 1.25 steps and gives 0.01%, 50 is
    // exactly half a step and goes up to 0.01%, 49 stays at 0.00%.
    const std::pair<int, const char*> cases[] = {
        {125, "0.01%"}, {50, "0.01%"}, {49, "0.00%"}, {1000000, "100.00%"}, {333333, "33.33%"}};
    for (const auto& [prob, text] : cases) {
        EXPECT_EQ(UIPopupProbability::ProbText(prob), text) << prob;
    }
}

TEST_F(VendingPopupTest, TheOrdinaryTreeListsKindsInFileOrderWithFoldedGroupsAndTheirSums) {
    UIPopupProbability* popup = OpenProbability(1, false);
    ASSERT_NE(popup, nullptr);
    engine.RunFrames(2);
    EXPECT_FALSE(popup->lbDesc->Owner()->ActiveSelf());
    const std::vector<Row> rows = Rows(popup);
    std::vector<std::string> texts;
    for (const Row& row : rows) {
        texts.push_back(row.text + " " + row.prob);
    }
    // Folded rows are listed too, as their cells exist while inactive. The two "Coins" rewards
    // stay separate rows, and rows without a chance end in the joining space.
    EXPECT_EQ(texts, (std::vector<std::string>{
                         " ",  // the root
                         "\xC2\xB7 Normal item ", "Goods 100.00%", "Coins 33.33%", "Hearts 33.33%",
                         "Coins 33.33%", "Wears 0.00%", "Gown 0.00%", "\xC2\xB7 Limited item ",
                         "Wears 0.01%", "Rose dress 0.01%"}))
        << "machine 2's row never appears";

    // The second-level groups start folded: "Wears" of the normal kind sits right under "Goods".
    const Row& goods = rows[2];
    // Index 6 follows from the list above: root 0, kind 1, "Goods" 2, its three rewards 3 to 5.
    const Row& wears = rows[6];
    // Points at the node the cell is bound to, so the checks after each tap read its current
    // state.
    const auto* goodsNode = dynamic_cast<UIProbNodeCell::Data*>(goods.cell->data().get());
    EXPECT_FALSE(goodsNode->opened);
    EXPECT_FLOAT_EQ(goodsNode->height, goods.cell->lbGroup2->Height() + 10.0f);
    // The absolute distance is used, so the check does not depend on which way screen y grows.
    const float foldedGap = std::abs(Y(goods) - Y(wears));

    // A tap on the fold of "Goods" shows its three rows and moves "Wears" down; a second tap
    // folds it and brings it back.
    ASSERT_TRUE(TapFold(goods));
    EXPECT_TRUE(goodsNode->opened);
    EXPECT_TRUE(goods.cell->objOpened->ActiveSelf());
    EXPECT_FALSE(goods.cell->objClosed->ActiveSelf());
    for (int i = 3; i <= 5; ++i) {
        EXPECT_TRUE(rows[i].cell->Owner()->ActiveInHierarchy()) << rows[i].text;
    }
    EXPECT_TRUE(goods.cell->grid->Owner()->ActiveSelf());
    const float openGap = std::abs(Y(goods) - Y(Rows(popup)[6]));
    // Open height is the folded height, label plus 10, with one reward label's height added for
    // each of the three rewards.
    EXPECT_FLOAT_EQ(goodsNode->height, goods.cell->lbGroup2->Height() + 10.0f +
                                           3.0f * rows[3].cell->lbItemProb_name->Height());
    EXPECT_GT(openGap, foldedGap) << "the later rows moved down";
    ASSERT_TRUE(TapFold(goods));
    EXPECT_FALSE(goodsNode->opened);
    EXPECT_TRUE(goods.cell->objClosed->ActiveSelf());
    EXPECT_FALSE(rows[3].cell->Owner()->ActiveInHierarchy()) << "the rewards folded away";
    EXPECT_FLOAT_EQ(goodsNode->height, goods.cell->lbGroup2->Height() + 10.0f);
    EXPECT_FLOAT_EQ(std::abs(Y(goods) - Y(Rows(popup)[6])), foldedGap);
}

TEST_F(VendingPopupTest, ThePityTreeListsItsGroupsOpenWithTheirRewards) {
    UIPopupProbability* popup = OpenProbability(1, true);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->lbDesc->Owner()->ActiveSelf());
    const std::vector<Row> rows = Rows(popup);
    // Root, group and reward. Asserted rather than expected, because the lines below index up to
    // 2.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].text, "\xC2\xB7 Sure");
    EXPECT_EQ(rows[1].prob, "100.00%");
    EXPECT_EQ(rows[2].text, "Gown");
    EXPECT_TRUE(dynamic_cast<UIProbNodeCell::Data*>(rows[1].cell->data().get())->opened);
    EXPECT_TRUE(rows[2].cell->Owner()->ActiveInHierarchy());
}

TEST_F(VendingPopupTest, TheCurrencySelectSkipsATicketFirstSlotAndHidesAnEmptyOne) {
    // The first slot is passed over, so the buttons stand for slots 2 and 3, counted from 1.
    // Prices are multiplied by the pick count: 300 x 10 gives 3000 and 20 x 10 gives 200.
    AddMachine(5, {4, 3, 2}, {1, 300, 20}, 0, kCapsuleTicket, 0);
    // The second slot has 0 for both currency and price, which is what hides the second button
    // while the first stays.
    AddMachine(6, {3, 0, 99}, {300, 0, 0}, 0, 0, 0);
    auto open = [](int machine, int count) {
        return dynamic_cast<UIPopupVendingCurrencySelect*>(UIManager::Instance().AddPopup(
            eUIPopup::UIPopupVendingCurrencySelect,
            Utils::ToParameter(machine, count,
                               UIPopupVendingCurrencySelect::PayConfirm([](const VendingPayData&) {}))));
    };
    UIPopupVendingCurrencySelect* ticketFirst = open(5, 10);
    ASSERT_NE(ticketFirst, nullptr);
    EXPECT_EQ(ticketFirst->firstIdx, 2);
    EXPECT_EQ(ticketFirst->secondIdx, 3);
    EXPECT_EQ(ticketFirst->lbPrice_1->Text(), "3000") << "no thousands separator";
    EXPECT_EQ(ticketFirst->lbPrice_2->Text(), "200");
    UIPopupVendingCurrencySelect* emptySecond = open(6, 1);
    ASSERT_NE(emptySecond, nullptr);
    EXPECT_TRUE(emptySecond->objBtn1->ActiveSelf());
    EXPECT_FALSE(emptySecond->objBtn2->ActiveSelf());
}

TEST_F(VendingPopupTest, TheGradeStarsShowTheirCountInTheirSet) {
    std::array<engine::Ref<engine::GameObject>, 6> stars;
    engine::GameObject* holder = engine::GameObject::Create("stars");
    for (auto& star : stars) {
        engine::GameObject* object = engine::GameObject::Create("star", holder);
        object->AddComponent<engine::Sprite>();
        star = object;
    }
    struct Case {
        int grade;
        int shown;
        const char* sprite;
    };
    // The same six objects serve every case, so going from 8 to 3 also checks that surplus stars
    // are switched off and the sprite is replaced. Grades 7 and 8 both show six stars and differ
    // only in sprite.
    for (const Case c : {Case{8, 6, "popup_icon_grade_star_1_3"}, Case{3, 3, "popup_icon_grade_star_1"},
                         Case{7, 6, "popup_icon_grade_star_1_2"}, Case{0, 0, ""}}) {
        SCOPED_TRACE(c.grade);
        SetVendingWearStar(stars, c.grade);
        int shown = 0;
        for (const auto& star : stars) {
            // Only active stars are compared, so the empty sprite name given for grade 0 is never
            // looked at.
            if (star->ActiveSelf()) {
                ++shown;
                EXPECT_EQ(star->GetComponent<engine::Sprite>()->SpriteName(), c.sprite);
            }
        }
        EXPECT_EQ(shown, c.shown);
    }
}

}  // namespace
}  // namespace shoptest
