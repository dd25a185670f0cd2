// Selection tickets over the stand-in: an item ticket's option chosen and three tickets spent
// (the count popup's request and result), and a set ticket's set chosen and received; the gains
// are new totals minus the cached counts and the detail page follows.

#include <gtest/gtest.h>

#include "closet/UIPopupItemSelect.h"
#include "closet_fixture.h"
#include "ui/UIPopupCommonReward.h"

namespace closettest {
namespace {

// Fills the static ticket tables and the player's held counts, opens the detail page on a ticket,
// and taps through its selection popup until the reward popup appears. The item test sends the
// spending request itself and applies the answer; the set test lets the popup do both. Tables,
// counts and pages live in shared singletons, so the ticket is held before its page opens, and
// counts are read once the reward popup shows that the answer was applied.
constexpr int kItemTicket = 70010;
constexpr int kSetTicket = 60001;

class SelectTicketsTest : public ClosetTest {
protected:
    void SetUp() override {
        ClosetTest::SetUp();
        AddItem(kItemTicket, static_cast<int>(eItemType::item_select_ticket), 0);
        AddItem(kSetTicket, static_cast<int>(eItemType::set_select_ticket), 0);
        TableManager& tables = TableManager::Instance();
        // The map key repeats the row's own id. The two rows of the item ticket become the popup's
        // two options, in this order.
        tables.itemSelectTicketDataDic[1] = {1, kItemTicket, 2, kMaterial, 2};
        tables.itemSelectTicketDataDic[2] = {2, kItemTicket, 1, kShoesId, 1};
        // The fourth value, 5, is what the set ticket's request later carries as its target_id.
        tables.itemSelectTicketDataDic[3] = {3, kSetTicket, 0, 5, 1};
    }
    // Puts the closet page under the detail page and hands the latter a list with the ticket as
    // its sole cell. The result may be null, so callers assert it before going on.
    UIClosetItemDetail* OpenTicket(int ticket) {
        auto cells = std::make_shared<ReuseCellDataList>();
        auto cell = std::make_shared<CommonWearCompactCellData>();
        cell->id = ticket;
        cell->rewardType = eRewardType::Item;
        cells->push_back(cell);
        UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UICloset), {}, false);
        engine.RunFrames(1);
        UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIClosetItemDetail),
                                            Utils::ToParameter(ticket, eUserItemType::item, cells), false);
        engine.RunFrames(2);
        return Detail();
    }
    static UIPopupCommonReward* Reward() { return Popup<UIPopupCommonReward>(); }
    // Looks the popup up again on each turn, since a confirm may show a further reward or close
    // it. The loop ends when no reward popup is left, so a confirm that changes nothing would keep
    // it running.
    void ConfirmRewards() {
        while (Reward() != nullptr) {
            Reward()->OnClickConfirm();
            engine.RunFrames(3);
        }
    }
};

TEST_F(SelectTicketsTest, AnItemTicketsOptionIsChosenAndThreeTicketsSpent) {
    HoldItem(kItemTicket, 5);
    HoldItem(kMaterial, 4);
    ASSERT_NE(OpenTicket(kItemTicket), nullptr);
    ASSERT_TRUE(Tap("Page/UIClosetItemDetail/actions/ItemSellBtn"));
    auto* popup = Popup<UIPopupItemSelect>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(ListedIn(popup->reuseGrid.Get()), (std::vector<int>{kMaterial, kShoesId}));
    // Nothing chosen: the cover keeps the confirm from acting.
    popup->OnClickConfirm();
    EXPECT_EQ(Popup<UIPopupItemSelect>(), popup);
    ASSERT_TRUE(TapCellIn(popup->reuseGrid.Get(), kMaterial));
    // The index counts from zero in list order: the material is the first of the two options.
    EXPECT_EQ(popup->selectedIndex, 0);
    EXPECT_FALSE(popup->selectBtnInactiveObj->ActiveSelf());
    ASSERT_TRUE(Tap("Popup/UIPopupItemSelect/UIPopupNormal/btnConfirm"));
    ASSERT_NE(UIManager::Instance().GetPopupParamInHistory(eUIPopup::UIPopupItemSelect), nullptr)
        << "the ticket popup waits in the history while the count is chosen";

    // The count popup's part: three tickets spent on the chosen row.
    const auto& row = TableManager::Instance().itemSelectTicketDataDic.at(1);
    // The count popup is not tapped here; its request is sent directly with the chosen row's ids.
    // If the answer holds no RecvItemSelectReward, nothing is applied and the wait below fails.
    network().RequestItemSelect([](const ParameterArray& result) {
        if (const auto* reward = UIParam::Get<RecvItemSelectReward>(result, 0)) {
            SelectTickets::ApplyItemResult(kItemTicket, 3, *reward);
        }
    }, row.ticket_id, row.select_obj_id, 3);
    ASSERT_TRUE(RunUntil([] { return Reward() != nullptr; }));
    // Matches raw text, so field order and the lack of spaces count too. It reads the last request
    // received, so no other may follow it before the reward shows.
    EXPECT_NE(server.Received().back().body.find(R"("ticket_id":70010,"target_id":1001,"use_cnt":3)"),
              std::string::npos);
    ASSERT_NE(Reward()->CurrentEntry(), nullptr);
    EXPECT_EQ(Reward()->CurrentEntry()->rewardType, eRewardType::Item);
    EXPECT_EQ(Reward()->CurrentEntry()->Count, 3) << "the stand-in's new total 7 minus the 4 held";
    const DataManager& data = DataManager::Instance();
    // Five held minus three spent leaves 2.
    EXPECT_EQ(data.GetUserItemCount(eUserItemType::item, kItemTicket), 2);
    EXPECT_EQ(data.GetUserItemCount(eUserItemType::item, kMaterial), 7);
    ConfirmRewards();
    ASSERT_NE(Detail(), nullptr) << "tickets are left: the page stays";
    // The page was opened with the ticket alone in its list; the material beside it shows that the
    // list is not just the one passed in.
    EXPECT_EQ(ListedIn(Detail()->reuseGrid.Get()), (std::vector<int>{kItemTicket, kMaterial}));
}

TEST_F(SelectTicketsTest, ASetTicketGivesTheChosenSetsWearsAndTheLastOneClosesThePage) {
    HoldItem(kSetTicket, 1);
    ASSERT_NE(OpenTicket(kSetTicket), nullptr);
    ASSERT_TRUE(Tap("Page/UIClosetItemDetail/actions/ItemSellBtn"));
    auto* popup = Popup<UIPopupSetSelect>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->notSelectObj->ActiveSelf());
    // Taken after the popup is open, so requests sent while opening it do not count.
    const size_t before = ReceivedCount();
    ASSERT_TRUE(Tap("Popup/UIPopupSetSelect/UIPopupNormal/selectBtn"));
    EXPECT_EQ(ReceivedCount(), before) << "no set chosen";
    ASSERT_TRUE(Tap("Popup/UIPopupSetSelect/UIPopupNormal/setList/ScrollView/reuseGrid/SetSelectTicketSlot_0x0/btnSlot"));
    EXPECT_TRUE(popup->selectObj->ActiveSelf());
    EXPECT_EQ(popup->selectedIndex, 0);
    ASSERT_TRUE(Tap("Popup/UIPopupSetSelect/UIPopupNormal/selectBtn"));
    ASSERT_TRUE(RunUntil([] { return Reward() != nullptr; }));
    // A set ticket goes out with a count of 1 straight from this popup, with no count step
    // between.
    EXPECT_NE(server.Received().back().body.find(R"("ticket_id":60001,"target_id":5,"use_cnt":1)"),
              std::string::npos);
    ASSERT_NE(Reward()->rewardList, nullptr);
    // Fatal on a wrong size, because the next lines index into the list.
    ASSERT_EQ(Reward()->rewardList->size(), 2u);
    EXPECT_EQ((*Reward()->rewardList)[0].Id, kTopId);
    EXPECT_TRUE((*Reward()->rewardList)[0].isNew);
    EXPECT_EQ(DataManager::Instance().GetUserItemCount(eUserItemType::item, kSetTicket), 0);
    ConfirmRewards();
    EXPECT_EQ(Detail(), nullptr) << "the last ticket used: the detail page closes";
    EXPECT_EQ(DataManager::Instance().GetUserItemCount(eUserItemType::wear, kTopId), 1);
}

}  // namespace
}  // namespace closettest
