// The shared wear cells as tables: which pieces each state of the compact cell shows, how the
// priced cell colours a price it can or cannot pay, and the mini cell left alone by equal data.

#include <gmock/gmock.h>

#include "dressroom_fixture.h"
#include "engine/templates.h"
#include "ui/CommonCompactWearSlot.h"
#include "ui/CommonMiniWearSlot.h"
#include "ui/CommonWearSlot.h"

namespace dressroomtest {
namespace {

// Cells are built straight from their templates and filled by hand, with no dress room page or
// grid around them, so what shows depends on the data given and on the tables and wardrobe each
// test sets up.
class WearCells : public DressRoomTest {
protected:
    // Returns null both when the template cannot be instantiated and when it lacks the component,
    // so callers assert on the result before using it. The copy has no parent.
    template <class Slot>
    Slot* Make(const char* templateName) {
        engine::GameObject* copy =
            engine::Templates::Instantiate(std::string("UI/Components/") + templateName, nullptr);
        return copy != nullptr ? copy->GetComponent<Slot>() : nullptr;
    }
    // An unset reference counts as off, so a false result does not tell a hidden piece from one
    // that the template never bound.
    static bool On(const engine::Ref<engine::GameObject>& piece) {
        return piece && piece->ActiveSelf();
    }
    // Gives a marker in place of the text when the label is unset or switched off. The tables can
    // then tell a hidden count from a label that shows an empty text.
    static std::string Said(const engine::Ref<engine::Label>& label) {
        return label && label->Owner()->ActiveSelf() ? label->Text() : "<hidden>";
    }
};

struct CompactCase {
    const char* name;
    eCommonWearCompactSlotState state;
    eRewardType type;
    int id;
    int count;
    bool isPutOn;
    bool isHold;
    // What shows afterwards.
    std::string countText;
    // The rows below fill these flags by position, in this order; swapping two of them would
    // compile and quietly check the wrong pieces.
    bool held, notOwned, putOn, shortCut, itemPart;
};

class CompactStates : public WearCells, public ::testing::WithParamInterface<CompactCase> {};

TEST_P(CompactStates, EachStateShowsItsPieces) {
    const CompactCase& c = GetParam();
    // Only the top is granted, so the rows with kTopId show an owned piece and the row with
    // kShoesId a missing one.
    Own({kTopId});
    SetTexts({{"item_name_1001", "Silk ribbon"}});
    CommonCompactWearSlot* slot = Make<CommonCompactWearSlot>("DressRoomWearSlot");
    ASSERT_NE(slot, nullptr);
    engine.RunFrames(1);
    auto data = std::make_shared<CommonWearCompactCellData>();
    data->slotState = c.state;
    data->rewardType = c.type;
    data->id = c.id;
    data->count = c.count;
    data->isPutOn = c.isPutOn;
    data->isHold = c.isHold;
    data->name = "Name part";
    slot->UpdateData(data);
    EXPECT_EQ(Said(slot->lbCount), c.countText);
    EXPECT_EQ(On(slot->objHeld), c.held);
    EXPECT_EQ(On(slot->objNotOwned), c.notOwned);
    EXPECT_EQ(On(slot->objPutOn), c.putOn);
    EXPECT_EQ(On(slot->objShortCut), c.shortCut);
    EXPECT_EQ(On(slot->objItemPart), c.itemPart);
}

using S = eCommonWearCompactSlotState;
using R = eRewardType;

// OtherNone expects the not-owned mark although the top is owned: in that state the count of 0 in
// the data decides, not the wardrobe. The count label follows the state too. A stage cell hides 0
// and shows 1, an item cell hides -1, and HasItem shows the held mark but keeps its count of 3
// hidden. RouteMissing is the one row with a shortcut, and NamePart the one row without the item
// part.
INSTANTIATE_TEST_SUITE_P(
    Cells, CompactStates,
    ::testing::Values(
        CompactCase{"OtherCoins", S::other, R::Coin, 4, 1234, false, false, "1,234", true, false,
                    false, false, true},
        CompactCase{"OtherNone", S::other, R::Wear, kTopId, 0, false, false, "<hidden>", false,
                    true, false, false, true},
        CompactCase{"StageCountZero", S::stage, R::Wear, kTopId, 0, false, false, "<hidden>",
                    false, false, false, false, true},
        CompactCase{"StageCountOne", S::stage, R::Wear, kTopId, 1, false, false, "1", false,
                    false, false, false, true},
        CompactCase{"DressRoomWorn", S::dressroom, R::Wear, kTopId, 0, true, false, "<hidden>",
                    false, false, true, false, true},
        CompactCase{"RouteMissing", S::hasroute, R::Wear, kShoesId, 0, false, false, "<hidden>",
                    false, true, false, true, true},
        CompactCase{"RouteOwned", S::hasroute, R::Wear, kTopId, 2, false, false, "2", true, false,
                    false, false, true},
        CompactCase{"ItemSelectHeld", S::itemselect, R::Item, 1001, 3, false, true, "3", true,
                    false, false, false, true},
        CompactCase{"HasItem", S::hasitem, R::Wear, kTopId, 3, false, false, "<hidden>", true,
                    false, false, false, true},
        CompactCase{"ItemHidesMinusOne", S::item, R::Coin, 4, -1, false, false, "<hidden>", false,
                    false, false, false, true},
        CompactCase{"NamePart", S::name, R::none, 0, 0, false, false, "<hidden>", false, false,
                    false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WearCells, ADisposalStepperStepsBackWhenThePopupRefusesTheCount) {
    Own({kTopId});
    // The wardrobe holds 5 while the data below starts the stepper at 1. The two numbers differ so
    // that the label, which shows 5, cannot be mistaken for the chosen count.
    DataManager::Instance().ServerWearDataDict[kTopId].cnt = 5;
    CommonCompactWearSlot* slot = Make<CommonCompactWearSlot>("DressRoomWearSlot");
    ASSERT_NE(slot, nullptr);
    auto* stepper = slot->Owner()->AddComponent<UICountController>();
    // The stepper is added and bound by hand, before the first frame and before the data arrives,
    // since the fill already reports a start value through it.
    slot->countController = stepper;
    engine.RunFrames(1);
    std::vector<int> reported;
    auto data = std::make_shared<CommonWearCompactCellData>();
    data->slotState = S::dispose;
    data->rewardType = R::Wear;
    data->id = kTopId;
    data->count = 1;
    data->isPutOn = true;
    data->changeCountAction = [&reported](int, int count) { reported.push_back(count); };
    int allowed = 1;
    // The check judges the count reported last, so changeCountAction has to run before it; with
    // nothing reported yet, back() would have no element to read.
    CommonCompactWearSlot::DisposeCountCheck() = [&allowed, &reported] {
        return static_cast<int>(reported.back()) <= allowed;
    };
    slot->UpdateData(data);
    EXPECT_EQ(reported, (std::vector<int>{1})) << "the start value is reported at once";
    EXPECT_EQ(Said(slot->lbCount), "5");
    stepper->OnClickedPlus();
    // The start reports 1, which is within the limit of 1. Plus reports 2, the check answers 2 <=
    // 1 with false, and the step back reports 1 again, so the popup's last known count is the
    // allowed one.
    EXPECT_EQ(reported, (std::vector<int>{1, 2, 1})) << "past the limit it steps back down";
    // The check is shared by all cells and its lambda refers to locals of this test. Left in
    // place, it would be called on dead variables by a later disposal cell.
    CommonCompactWearSlot::DisposeCountCheck() = nullptr;
}

struct PriceCase {
    const char* name;
    eCommonWearSlotState state;
    bool canMake;
    engine::Color color;
    bool designFx;
};

class PriceColours : public WearCells, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(PriceColours, APriceIsDarkWhenItCanBePaidAndRedWhenNot) {
    const PriceCase& c = GetParam();
    TableManager& tables = TableManager::Instance();
    TableManager::WearCraftMaterialTableData design;
    design.id = 1;
    design.design_id = 9001;
    design.design_wear_id = kTopId;
    design.cost = 1500;
    design.cost_type = 1;
    // Both tables get a row under the same key 9001 with the same cost, so one dataID serves the
    // design and the upcycle cases, and the state picks the table.
    tables.wearCraftMaterialDic[9001] = design;
    TableManager::UpcycleData upcycle;
    upcycle.design_wear_id = kTopId;
    upcycle.cost = 1500;
    tables.upcycleDataDic[9001] = upcycle;
    CommonWearSlot* slot = Make<CommonWearSlot>("CommonWearSlot");
    ASSERT_NE(slot, nullptr);
    engine.RunFrames(1);
    auto data = std::make_shared<CommonWearCellData>();
    data->slotState = c.state;
    data->dataID = 9001;
    // Whether the price can be paid is handed in with the data. The test sets no balance, so the
    // colour has to come from this flag.
    data->canMake = c.canMake;
    slot->UpdateData(data);
    EXPECT_EQ(slot->lbPrice->Text(), "1,500");
    EXPECT_EQ(slot->lbPrice->GetColor(), c.color);
    EXPECT_EQ(slot->objDesignMakeFx->ActiveSelf(), c.designFx);
    // No name is set in the data: it is found through the row's design_wear_id, which points at
    // the top.
    EXPECT_EQ(slot->lbName->Text(), "Rose blouse");
    EXPECT_FALSE(slot->objHeld->ActiveSelf()) << "count 0 shows none of the have marks";
}

// Both states are crossed with both answers of canMake. The effect goes with the flag in all four
// rows, for upcycling as well as for designs.
INSTANTIATE_TEST_SUITE_P(
    Cells, PriceColours,
    ::testing::Values(PriceCase{"DesignAffordable", eCommonWearSlotState::design, true,
                                CommonWearSlot::kAffordable, true},
                      PriceCase{"DesignTooDear", eCommonWearSlotState::design, false,
                                CommonWearSlot::kUnaffordable, false},
                      PriceCase{"UpcycleAffordable", eCommonWearSlotState::upcycle, true,
                                CommonWearSlot::kAffordable, true},
                      PriceCase{"UpcycleTooDear", eCommonWearSlotState::upcycle, false,
                                CommonWearSlot::kUnaffordable, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WearCells, ClubExchangeShowsOnePriceOrTwoAndItsCover) {
    TableManager::ClubStageExchange exchange;
    exchange.id = 5;
    exchange.reward_id = 77;
    TableManager::Instance().clubExchangeDataDic[5] = exchange;
    CommonWearSlot* slot = Make<CommonWearSlot>("CommonWearSlot");
    ASSERT_NE(slot, nullptr);
    engine.RunFrames(1);
    auto data = std::make_shared<CommonWearCellData>();
    data->slotState = eCommonWearSlotState::clubExchange;
    data->dataID = 5;
    data->cost1 = 30;
    // Type 0 stands for no second price: the dual-price part still shows, with the first cost of
    // 30, and only its second half is hidden.
    data->cost2Type = 0;
    // Not being able to buy brings up the cover, and clubInactiveDesc is the reason written on it.
    data->canBuy = false;
    data->clubInactiveDesc = "Clear stage 3";
    slot->UpdateData(data);
    EXPECT_TRUE(slot->objDualPrice->ActiveSelf());
    EXPECT_FALSE(slot->objSecondPrice->ActiveSelf());
    EXPECT_TRUE(slot->objInactive->ActiveSelf());
    EXPECT_EQ(slot->lbInactive->Text(), "Clear stage 3");
    // An unbound click only says so.
    slot->OnClickSlot();
    EXPECT_TRUE(Logged("slotClickAction is wrong"));
}

TEST_F(WearCells, AMiniCellRefilledWithEqualDataKeepsItsPieces) {
    CommonMiniWearSlot* slot = Make<CommonMiniWearSlot>("CommonMiniWearSlot");
    ASSERT_NE(slot, nullptr);
    engine.RunFrames(1);
    auto data = std::make_shared<CommonMiniWearSlot::Cell>();
    data->state = CommonMiniWearSlot::eSlotState::Reward;
    data->rewardType = R::Coin;
    data->id = 4;
    data->count = 2500;
    slot->UpdateData(data);
    EXPECT_EQ(slot->lbCount->Text(), "2,500");
    // A mark that a real refill would overwrite with "2,500", which makes a skipped refill
    // visible.
    slot->lbCount->SetText("touched");
    // A separate object with equal values, so the cell has to compare contents; comparing pointers
    // would see new data and write the count again.
    auto same = std::make_shared<CommonMiniWearSlot::Cell>(*data);
    slot->UpdateData(same);
    EXPECT_EQ(slot->lbCount->Text(), "touched");
    // Default data differs from the last fill, so this one is not skipped: the cell turns to its
    // inactive look and hides the count.
    auto empty = std::make_shared<CommonMiniWearSlot::Cell>();
    slot->UpdateData(empty);
    EXPECT_TRUE(slot->objInactive->ActiveSelf());
    EXPECT_FALSE(slot->lbCount->Owner()->ActiveSelf());
}

}  // namespace
}  // namespace dressroomtest
