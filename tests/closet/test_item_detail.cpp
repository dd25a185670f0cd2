// The item detail page over the stand-in: selling items, disassembling spare copies of a wear
// (the gains worked out as the new totals minus the cached values, the wear cache saved again),
// the refusals that send nothing, and the strip's positions.

#include <gtest/gtest.h>

#include "closet/UIPopupClosetItemSell.h"
#include "closet_fixture.h"
#include "player/LocalSaveData.h"
#include "ui/UIPopupCommonReward.h"
#include "ui/UIPopupCommonSelect.h"

namespace closettest {
namespace {

constexpr const char* kPopup = "Popup/UIPopupClosetItemSell/UIPopupNormal/";

class ItemDetail : public ClosetTest {
protected:
    // Builds the strip of cells, puts the closet underneath and opens the detail over it. Returns
    // null if the detail did not become the current page, so callers assert on the result.
    UIClosetItemDetail* OpenDetail(int id, eUserItemType kind, std::vector<int> strip) {
        auto cells = std::make_shared<ReuseCellDataList>();
        for (int cellId : strip) {
            auto cell = std::make_shared<CommonWearCompactCellData>();
            cell->slotState = eCommonWearCompactSlotState::other;
            cell->id = cellId;
            // One kind applies to the whole strip, so a test cannot mix items and wears in it.
            cell->rewardType = kind == eUserItemType::item ? eRewardType::Item : eRewardType::Wear;
            cells->push_back(cell);
        }
        // The closet is opened first so that there is a page to return to when the detail closes
        // itself.
        UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UICloset), {}, false);
        engine.RunFrames(1);
        UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIClosetItemDetail),
                                            Utils::ToParameter(id, kind, cells), false);
        engine.RunFrames(2);
        return Detail();
    }
    static UIPopupClosetItemSell* SellPopup() {
        return Popup<UIPopupClosetItemSell>();
    }
    // Stops at the first tap that fails, so a true result means the count moved through all the
    // requested taps.
    bool Step(const char* button, int times = 1) {
        for (int i = 0; i < times; ++i) {
            if (!Tap(std::string(kPopup) + "countController/" + button)) {
                return false;
            }
        }
        return true;
    }
    static UIPopupCommonReward* Reward() { return Popup<UIPopupCommonReward>(); }
};

TEST_F(ItemDetail, SellingPartOfAStackLowersItBeforeTheRewardAndKeepsThePage) {
    HoldItem(kSellItem, 3);
    const int coinsBefore = DataManager::Instance().m_cMyInfo->coin;
    ASSERT_NE(OpenDetail(kSellItem, eUserItemType::item, {kSellItem}), nullptr);
    // An item can be sold but not disassembled, so the other action is hidden.
    EXPECT_FALSE(Detail()->DisassembleBtn->ActiveSelf());
    ASSERT_TRUE(Tap("Page/UIClosetItemDetail/actions/ItemSellBtn"));
    ASSERT_NE(SellPopup(), nullptr);
    // Confirming at a count of 0 only explains.
    ASSERT_TRUE(Tap(std::string(kPopup) + "btnConfirm"));
    EXPECT_EQ(server.Received().size(), ReceivedCount());
    // The explanation is a popup of its own over the sell popup and has to be confirmed before the
    // count buttons are used.
    auto* select = dynamic_cast<UIPopupCommonSelect*>(UIManager::Instance().commonSelectPopup.Get());
    ASSERT_NE(select, nullptr);
    select->OnClickConfirm();
    engine.RunFrames(2);
    // Two steps take the count from 0 to 2, and at 5 coins apiece the label reads 10.
    ASSERT_TRUE(Step("btnPlus", 2));
    EXPECT_EQ(LabelText(SellPopup()->rewardCoinCntLable), "10");
    // The length of the log before the tap is also the index of the next request, so sent[before]
    // below is the sale itself.
    const size_t before = ReceivedCount();
    ASSERT_TRUE(Tap(std::string(kPopup) + "btnConfirm"));
    ASSERT_TRUE(RunUntil([] { return Reward() != nullptr; }));
    const auto sent = server.Received();
    ASSERT_GT(sent.size(), before);
    EXPECT_EQ(sent[before].path, "/v1/sell");
    // This is a plain text match, so it depends on the order of the fields and on there being no
    // spaces between them.
    EXPECT_NE(sent[before].body.find(R"("item_id":50001,"cnt":2)"), std::string::npos);
    // The stack is already down from 3 to 1 while the reward popup is still up, before it is
    // confirmed.
    EXPECT_EQ(DataManager::Instance().GetUserItemCount(eUserItemType::item, kSellItem), 1);
    ASSERT_NE(Reward()->CurrentEntry(), nullptr);
    EXPECT_EQ(Reward()->CurrentEntry()->rewardType, eRewardType::Coin);
    EXPECT_EQ(Reward()->CurrentEntry()->Count, 10);
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->coin, coinsBefore + 10);
    Reward()->OnClickConfirm();
    engine.RunFrames(3);
    ASSERT_NE(Detail(), nullptr) << "part of the stack sold: the page stays";
    EXPECT_EQ(LabelText(Detail()->countLbl), "1");
}

TEST_F(ItemDetail, SellingTheWholeStackClosesThePageOnceTheRewardIsConfirmed) {
    HoldItem(kSellItem, 2);
    ASSERT_NE(OpenDetail(kSellItem, eUserItemType::item, {kSellItem}), nullptr);
    ASSERT_TRUE(Tap("Page/UIClosetItemDetail/actions/ItemSellBtn"));
    // For an item the maximum is the whole stack, here 2, while for a wear it stops one short.
    ASSERT_TRUE(Tap(std::string(kPopup) + "countController/btnMax"));
    ASSERT_TRUE(Tap(std::string(kPopup) + "btnConfirm"));
    ASSERT_TRUE(RunUntil([] { return Reward() != nullptr; }));
    Reward()->OnClickConfirm();
    engine.RunFrames(3);
    // With nothing left to show, the detail closes and the closet opened beneath it is current
    // again.
    EXPECT_EQ(Detail(), nullptr);
    EXPECT_NE(Closet(), nullptr);
}

TEST_F(ItemDetail, DisassemblingSpareCopiesAppliesTheNewTotalsAndSavesTheWearCache) {
    Hold(kTopId, 3);
    HoldItem(kMaterial, 4);
    DataManager& data = DataManager::Instance();
    data.m_cMyInfo->coin = 0;  // the cache behind the server: the gain is still total minus cache
    // The strip holds the hair first and the top second, so the page has to find the chosen id at
    // index 1.
    ASSERT_NE(OpenDetail(kTopId, eUserItemType::wear, {kHairId, kTopId}), nullptr);
    EXPECT_EQ(Detail()->currDataIndex, 1);
    ASSERT_TRUE(Tap("Page/UIClosetItemDetail/actions/DisassembleBtn"));
    ASSERT_NE(SellPopup(), nullptr);
    ASSERT_TRUE(Tap(std::string(kPopup) + "countController/btnMax"));
    // Of 3 copies 2 are spare, and at 1 material and 10 coins a copy the labels read 2 and 20.
    EXPECT_EQ(SellPopup()->uiCount->count, 2) << "one copy always stays";
    EXPECT_EQ(LabelText(SellPopup()->rewardCntLbl), "2");
    EXPECT_EQ(LabelText(SellPopup()->rewardCoinCntLable), "20");
    const size_t before = ReceivedCount();
    ASSERT_TRUE(Tap(std::string(kPopup) + "btnConfirm"));
    // One second in, the effect is still running, so the log must not have grown yet.
    engine.AdvanceSeconds(1.0);
    engine.RunFrames(2);
    EXPECT_EQ(ReceivedCount(), before) << "the request waits for the effect";
    ASSERT_TRUE(RunUntil([] { return Reward() != nullptr; }));
    const auto sent = server.Received();
    ASSERT_GT(sent.size(), before);
    EXPECT_EQ(sent[before].path, "/v1/dispose");
    EXPECT_NE(sent[before].body.find(R"("target_wear_id":501,"dispose_quantity":2)"), std::string::npos);

    const int serverCoins = game.User(kMina)->at("coin").to_number<int>();
    EXPECT_EQ(data.GetUserItemCount(eUserItemType::wear, kTopId), 1);
    EXPECT_EQ(data.GetUserItemCount(eUserItemType::item, kMaterial), 6);
    EXPECT_EQ(data.m_cMyInfo->coin, serverCoins);
    ASSERT_NE(Reward()->CurrentEntry(), nullptr);
    EXPECT_EQ(Reward()->CurrentEntry()->rewardType, eRewardType::Item);
    EXPECT_EQ(Reward()->CurrentEntry()->Count, 2) << "6 now, 4 cached";
    // The save can finish after the reward popup appears, so the stored wears are loaded again
    // until the row shows 1. A missing row counts as not saved yet.
    EXPECT_TRUE(RunUntil([&data] {
        for (const auto& wear : data.localSaveData.LoadLocalUserWear(kMina)) {
            if (wear.wear_id == kTopId) {
                return wear.cnt == 1;
            }
        }
        return false;
    })) << "the wear cache holds the new count";
    EXPECT_EQ(LabelText(Detail()->countLbl), "1");
}

TEST_F(ItemDetail, AWearHeldOnceAndAnItemWithoutAPriceAreRefusedWithoutARequest) {
    struct Case {
        const char* name;
        int id;
        eUserItemType kind;
        const char* button;
        const char* toast;
    };
    // The single copy has to stay, which leaves no spare to disassemble.
    Hold(kTopId, 1);
    AddItem(70001, 10, 0);
    // Five are held, so the refusal comes from the missing price and not from an empty stack.
    HoldItem(70001, 5);
    SetTexts({{"txt_cloth_return_error", "Only one left."}, {"item_sell_error_txt", "Not for sale."}});
    const std::vector<Case> cases = {
        {"a wear held once", kTopId, eUserItemType::wear, "DisassembleBtn", "Only one left."},
        {"an item without a price", 70001, eUserItemType::item, "ItemSellBtn", "Not for sale."},
    };
    for (const Case& c : cases) {
        // Names the running case in a failure message, as both cases go through the same lines.
        SCOPED_TRACE(c.name);
        ASSERT_NE(OpenDetail(c.id, c.kind, {c.id}), nullptr);
        // Taken after the page has opened, so requests sent by opening it are not blamed on the
        // button.
        const size_t before = ReceivedCount();
        ASSERT_TRUE(Tap(std::string("Page/UIClosetItemDetail/actions/") + c.button));
        EXPECT_EQ(SellPopup(), nullptr);
        // The two cases expect different texts, so a toast left over from the first cannot satisfy
        // the second.
        EXPECT_EQ(ToastText(), c.toast);
        EXPECT_EQ(ReceivedCount(), before);
    }
}

// StripOffset is static and works from its two arguments, so no fixture or open page is needed.
TEST(ItemDetailStrip, TheStripOffsetShowsTheChosenCell) {
    struct Case {
        int count;
        int shown;
        float offset;
    };
    // The long strip moves 170 per position: position 6 gives 6 x 170 = 1020, while 7 would give
    // 1190 and is held at the end, 1140, as is 9. Three cells do not scroll, so their offset stays
    // 120 whichever is chosen.
    const Case cases[] = {{10, 0, 0.0f},   {10, 6, 1020.0f}, {10, 7, 1140.0f},
                          {10, 9, 1140.0f}, {3, 0, 120.0f},  {3, 2, 120.0f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(UIClosetItemDetail::StripOffset(c.count, c.shown), c.offset)
            << c.count << " cells, position " << c.shown;
    }
}

}  // namespace
}  // namespace closettest
