// The mail box over loopback: mail received one by one and all at once, hearts left out and the
// friend tab's daily heart cap; the rows' texts, pictures and ticks; the rules of the rewards.

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "core/TimeManager.h"
#include "engine/input.h"
#include "engine/templates.h"
#include "lobby/ContentsMoveManager.h"
#include "lobby/CorvenaNewMarkManager.h"
#include "lobby/lobby_fixture.h"
#include "missions/vip/UIPopupVipLevelUp.h"
#include "player/DataManager.h"
#include "social/MailRewards.h"
#include "social/UIMailBoxItemSlot.h"
#include "social/UIPopupMailBox.h"
#include "tables/TableText.h"
#include "ui/INewMarks.h"
#include "ui/UIParam.h"
#include "ui/UITemplateKit.h"
#include "ui/eMoveContents.h"

namespace {

namespace json = boost::json;
using lobbytest::kMina;

// Both strings must be valid dates, because the parse result is dereferenced at once.
ServerMailItemData Mail(std::uint64_t id, const char* issued, const char* expires) {
    ServerMailItemData mail;
    mail.id = id;
    mail.issued_at = *DateTime::ParseExact(issued);
    mail.expires_at = *DateTime::ParseExact(expires);
    return mail;
}

TEST(MailRules, FriendMailLastsTheDayItWasSentAndTheOrderIsStrict) {
    const ServerMailItemData late = Mail(1, "2026-05-10 23:59:00", "2026-05-20 00:00:00");
    // The friend tab ignores expires_at: a mail sent at 23:59 on the 10th ends at midnight, one
    // minute later, although its own expiry is the 20th.
    EXPECT_EQ(UIPopupMailBox::FriendMailExpiry(late), *DateTime::ParseExact("2026-05-11 00:00:00"));
    const ServerMailItemData a = Mail(2, "2026-05-10 00:00:00", "2026-05-12 10:00:00");
    const ServerMailItemData b = Mail(3, "2026-05-10 00:00:00", "2026-05-12 10:30:00");
    const ServerMailItemData c = Mail(4, "2026-05-10 00:00:00", "2026-05-12 10:00:00");
    // Comparing whole hours would call 10:00 and 10:30 equal and let the ids decide; the order has
    // to use the full time.
    EXPECT_TRUE(UIPopupMailBox::ExpiresBefore(a, b)) << "half an hour apart still orders";
    EXPECT_TRUE(UIPopupMailBox::ExpiresBefore(a, c)) << "the same time orders by id";
    EXPECT_FALSE(UIPopupMailBox::ExpiresBefore(c, a));
    // A mail must not sort before itself, as the standard sorting functions require a strict
    // order.
    EXPECT_FALSE(UIPopupMailBox::ExpiresBefore(a, a));
}

// Drives the mail box against the loopback server. Give writes the player's mail on the server,
// Open brings up the box, which fetches it, and Row and TapReceive work on the widgets that show
// it. Tests then compare three places: the requests received, DataManager's mail dictionaries and
// the grid.
class MailBox : public lobbytest::LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        SetTexts({{"mail_name_1", "Welcome"}, {"server_error_21004", "Expired"},
                  {"txt_daily_get_heart_error", "No more hearts today"},
                  {"txt_mailbox_today_heart", "Left {0}"}});
        TableManager& tables = TableManager::Instance();
        // Product 7 is the one the in-app mails below refer to through their pid.
        tables.productMapDataDic[7].product_type = 1;
        tables.itemDataDic[90024] = {90024, 0, 24};  // an ambassador vote ticket
    }
    // Every mail gets the same issue time, even if the test gave one. The expiry is filled in only
    // when absent, so a test about time can bring its own.
    void Give(std::initializer_list<json::object> mails) {
        json::array rows;
        for (const json::object& mail : mails) {
            json::object row = mail;
            row["issued_at"] = "2026-05-10 09:00:00";
            if (!row.contains("expires_at")) row["expires_at"] = "2026-05-17 09:00:00";
            rows.push_back(std::move(row));
        }
        game.SetUserTable(kMina, "user_mail", rows);
    }
    // Enters the lobby only when there is none yet, so a second call in the same test reopens the
    // box where the player stands. Settle waits for the mail to arrive, and the frames after it
    // let the popup build its rows. Returns null when the lobby cannot be entered.
    UIPopupMailBox* Open() {
        if (Lobby() == nullptr && !EnterLobby()) return nullptr;
        ContentsMoveManager::Instance().MoveContents(eMoveContents::MailBox);
        Settle();
        engine.RunFrames(3);
        return Popup<UIPopupMailBox>();
    }
    // The grid reuses its widgets, so a row is found by the mail bound to it and not by its
    // position. Inactive widgets are skipped because they can still hold the data of a mail shown
    // earlier. Null means no visible widget shows that mail.
    UIMailBoxItemSlot* Row(UIPopupMailBox& box, std::uint64_t id) {
        for (const auto& cell : box.systemReuseGrid->CellListData()) {
            auto* slot = dynamic_cast<UIMailBoxItemSlot*>(cell.Get());
            if (slot != nullptr && slot->itemCellData && slot->itemCellData->mailData.id == id &&
                slot->Owner()->ActiveInHierarchy()) {
                return slot;
            }
        }
        return nullptr;
    }
    // The tap goes to the label's parent, which is the button itself. A missing row gives false,
    // so the caller's assertion fails instead of dereferencing null.
    bool TapReceive(UIMailBoxItemSlot* row) {
        return row != nullptr && TapOn(row->receiveButtonLabel->Owner()->Parent());
    }
    // Closes the reward popup in the mail box's place; the popup history brings the box back.
    UIPopupMailBox* CloseReward() {
        PressBack();
        engine.RunFrames(3);
        return Popup<UIPopupMailBox>();
    }
    // Calls the confirm handler directly and then waits for the answer. A failed assertion in here
    // leaves this helper alone; the test that called it goes on.
    void ConfirmSelect() {
        auto* select = dynamic_cast<UIPopup*>(UIManager::Instance().commonSelectPopup.Get());
        ASSERT_NE(select, nullptr);
        select->OnClickConfirm();
        Settle();
        engine.RunFrames(3);
    }
    // Returns a marker text when no toast is up, so that a failed comparison shows what was
    // missing.
    static std::string ToastText() {
        const engine::GameObject* toast =
            engine::GameObject::Find("UI Root/TOAST/UIPopupToastMsg/sprBG/lbMsg");
        const auto* label = toast != nullptr ? toast->GetComponent<engine::Label>() : nullptr;
        return label != nullptr ? label->Text() : "<no toast>";
    }
};

TEST_F(MailBox, OneMailIsReceivedItsCoinsAddedAndTheBoxComesBack) {
    Give({{{"id", 11}, {"mail_lang_id", 1}, {"reward_type", 2}, {"coin", 12345}},
          {{"id", 12}, {"mail_lang_id", 1}, {"reward_type", 3}, {"heart", 5}},
          {{"id", 13}, {"mail_lang_id", 1}, {"reward_type", 11}, {"item_id", 90024}, {"item_cnt", 1}}});
    UIPopupMailBox* box = Open();
    ASSERT_NE(box, nullptr);
    // Three mails were given; mail 13 holds item 90024, which SetUp lists as a vote ticket, and so
    // two rows remain.
    EXPECT_EQ(box->systemReuseGrid->MaxCellData(), 2) << "a vote ticket mail never shows";
    engine.RunFrames(2);
    UIMailBoxItemSlot* coins = Row(*box, 11);
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->countLbl->Text(), "12,345");
    EXPECT_EQ(coins->nameLbl->Text(), "Welcome");
    // Two rows tick at the same time, so starting one row's tick must not stop the other's.
    EXPECT_TRUE(coins->IsTicking() && Row(*box, 12)->IsTicking());

    // The balance is read before the tap because the check is on the gain: before plus 12345.
    const int before = DataManager::Instance().m_cMyInfo->coin;
    ASSERT_TRUE(TapReceive(coins));
    ASSERT_TRUE(Settle());
    engine.RunFrames(3);
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->coin, before + 12345);
    EXPECT_FALSE(DataManager::Instance().serverSystemMailItemDataDic.contains(11));
    box = CloseReward();
    ASSERT_NE(box, nullptr) << "the mail box comes back after the reward";
    // Only the heart mail, 12, is left to show.
    EXPECT_EQ(box->systemReuseGrid->MaxCellData(), 1);
}

TEST_F(MailBox, ReceiveAllWithoutHeartsKeepsTheHeartsAndTheTicketsComeBackAtTheNextOpening) {
    Give({{{"id", 11}, {"mail_lang_id", 1}, {"reward_type", 2}, {"coin", 10}},
          {{"id", 12}, {"mail_lang_id", 1}, {"reward_type", 3}, {"heart", 5}},
          {{"id", 14}, {"mail_lang_id", 1}, {"reward_type", 7}, {"wear_ticket", 1}}});
    DataManager::Instance().serverSystemMailItemDataDic[0] = {};  // another feature's placeholder
    UIPopupMailBox* box = Open();
    ASSERT_NE(box, nullptr);
    for (const engine::Label* caption : {box->lbHeartToggle.Get(), box->lbOrderToggle.Get()}) {
        EXPECT_GT(caption->FinalAlpha(), 0.9f) << "a toggle's caption is seen";
    }
    // The toggle starts on, so one tap switches hearts off.
    ASSERT_TRUE(Tap("Popup/UIPopupMailBox/UIPopupNormal/btnHeartInclude"));
    EXPECT_FALSE(box->isHeartInclude);
    EXPECT_EQ(box->systemReuseGrid->MaxCellData(), 2) << "the heart mail is left out";
    ASSERT_TRUE(Tap("Popup/UIPopupMailBox/UIPopupNormal/btnReceiveAll"));
    ConfirmSelect();
    ASSERT_EQ(Received("/v1/mailbox/reward/all").size(), 1u);
    // The request itself must say that hearts are excluded; otherwise the server would hand out
    // mail 12 as well.
    EXPECT_NE(Received("/v1/mailbox/reward/all")[0].target.find("get_type=E"), std::string::npos);
    const auto& left = DataManager::Instance().serverSystemMailItemDataDic;
    // Mails 11 and 14 are gone from the client, and so is the placeholder under id 0, which would
    // otherwise make the size 2.
    EXPECT_EQ(left.size(), 1u) << "only the heart mail stays";
    EXPECT_TRUE(left.contains(12));
    box = CloseReward();
    ASSERT_NE(box, nullptr);
    // The toggle does not outlive the closing: the box that comes back includes hearts again.
    EXPECT_TRUE(box->isHeartInclude);
    EXPECT_EQ(box->systemReuseGrid->MaxCellData(), 1) << "the heart mail";
    // The heart mail alone is enough to offer the receive-all, unlike the ticket at the end of
    // this test.
    EXPECT_TRUE(box->btnReceiveAll->Owner()->ActiveSelf());

    // The server took no ticket: a new opening fetches it with the heart mail.
    PressBack();
    // The box has to be really closed here, or the next call would not prove that a new opening
    // fetches the mail.
    ASSERT_EQ(Popup<UIPopupMailBox>(), nullptr);
    box = Open();
    ASSERT_NE(box, nullptr);
    // The heart mail that was left out and the ticket the server kept: mails 12 and 14.
    EXPECT_EQ(box->systemReuseGrid->MaxCellData(), 2);
    EXPECT_TRUE(Row(*box, 12) != nullptr && Row(*box, 14) != nullptr);

    // With hearts the box empties; the ticket alone offers no receive-all.
    ASSERT_TRUE(Tap("Popup/UIPopupMailBox/UIPopupNormal/btnReceiveAll"));
    ConfirmSelect();
    // The client drops its whole list after a receive-all, the ticket included, although the
    // server still has it.
    EXPECT_TRUE(DataManager::Instance().serverSystemMailItemDataDic.empty());
    box = CloseReward();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->systemReuseGrid->MaxCellData(), 0);
    PressBack();
    box = Open();
    ASSERT_NE(box, nullptr);
    // The ticket returns from the server once more, now without the heart mail.
    EXPECT_EQ(box->systemReuseGrid->MaxCellData(), 1);
    EXPECT_NE(Row(*box, 14), nullptr);
    EXPECT_FALSE(box->btnReceiveAll->Owner()->ActiveSelf()) << "a ticket is received on its own";
}

// Stands in for the fashion-week page under the box: it counts its refreshes.
class RefreshCounter : public UIPage {
public:
    int refreshes = 0;
    void Refresh() override { ++refreshes; }
};

TEST_F(MailBox, AReceiveAllOverTheFashionWeekPageRefreshesIt) {
    Give({{{"id", 11}, {"mail_lang_id", 1}, {"reward_type", 2}, {"coin", 10}}});
    ASSERT_TRUE(EnterLobby());
    // The template must be registered before the page is opened, since the page is built from it
    // by this name. The counter sits on the root object, where GetCurrentPageInstance can find it.
    engine::Templates::Register("UI/Page/UISuperKDetail", [](engine::GameObject* parent) {
        engine::GameObject* root = UITemplateKit::BeginRoot("UISuperKDetail", parent);
        root->AddComponent<RefreshCounter>();
        return UITemplateKit::Finish(root);
    });
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UISuperKDetail), {}, false);
    engine.RunFrames(3);
    auto* page = UIManager::Instance().GetCurrentPageInstance<RefreshCounter>();
    ASSERT_NE(page, nullptr);
    // Goes to the box directly: Open enters the lobby whenever Lobby() is null, which could put
    // another page on top of this one.
    ContentsMoveManager::Instance().MoveContents(eMoveContents::MailBox);
    Settle();
    engine.RunFrames(3);
    ASSERT_NE(Popup<UIPopupMailBox>(), nullptr);
    ASSERT_TRUE(Tap("Popup/UIPopupMailBox/UIPopupNormal/btnReceiveAll"));
    ASSERT_TRUE(Tap("Popup/UIPopupCommonSelect/UIPopupNormal/grid/btnConfirm"));
    ASSERT_TRUE(Settle());
    engine.RunFrames(3);
    ASSERT_EQ(Received("/v1/mailbox/reward/all").size(), 1u);
    // Exactly one refresh is wanted: none would leave old amounts on the page, and a second would
    // be wasted work.
    EXPECT_EQ(page->refreshes, 1) << "the page shows what the mails gave";
}

TEST_F(MailBox, DraggingARowShowsTheScrollBarUntilAfterTheDrag) {
    Give({{{"id", 11}, {"mail_lang_id", 1}, {"reward_type", 2}, {"coin", 10}}});
    UIPopupMailBox* box = Open();
    ASSERT_NE(box, nullptr);
    engine.RunFrames(2);
    engine::GameObject* bar = box->scrollBar->scrollBarObj.Get();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->ActiveSelf()) << "hidden until a drag";
    UIMailBoxItemSlot* row = Row(*box, 11);
    ASSERT_NE(row, nullptr);
    // The drag starts on the remaining-time label, so the press does not land on the receive
    // button.
    const engine::Vec2 at = engine::Input::ScreenPointOf(*row->periodLbl->Owner());
    engine::Input::Press(at);
    engine.RunFrames(1);
    // Two units are enough to count as a drag. A frame runs after each input step so that press,
    // move and release are each handled on their own.
    engine::Input::Move(at + engine::Vec2{0.0f, 2.0f});
    engine.RunFrames(1);
    EXPECT_TRUE(bar->ActiveSelf());
    engine::Input::Release(at + engine::Vec2{0.0f, 2.0f});
    engine.RunFrames(1);
    EXPECT_TRUE(bar->ActiveSelf()) << "it stays a moment after the drag";
    // Steps a tenth of a second past the delay, so the check does not depend on hitting its exact
    // end.
    engine.AdvanceSeconds(CorvenaScrollBar::kHideDelay + 0.1);
    EXPECT_FALSE(bar->ActiveSelf());
}

TEST_F(MailBox, TheFriendTabStopsAtTwoHundredHeartsADay) {
    // Kind 23 goes to the friend tab's own dictionary, although it is given in the same user_mail
    // table as the other mail.
    Give({{{"id", 21}, {"mail_lang_id", 23}, {"reward_type", 3}, {"heart", 1}},
          {{"id", 22}, {"mail_lang_id", 23}, {"reward_type", 3}, {"heart", 1}}});
    DataManager& data = DataManager::Instance();
    data.m_cMyInfo->friend_heart_collect = 200;
    UIPopupMailBox* box = Open();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(Tap("Popup/UIPopupMailBox/UIPopupNormal/btnFriendTab"));
    // The label shows what remains of the cap: 200 minus 200 already collected.
    EXPECT_EQ(box->lbHeartCount->Text(), "Left 0");
    ASSERT_TRUE(TapReceive(Row(*box, 21)));
    EXPECT_EQ(ToastText(), "No more hearts today");
    // Called directly, so it is the request method that has to refuse at the cap, not just the
    // button or the question before it.
    box->RequestMailReceiveAll();
    EXPECT_TRUE(Received("/v1/mailbox/reward").empty() && Received("/v1/mailbox/reward/all").empty());

    data.m_cMyInfo->friend_heart_collect = 199;
    // The cap is checked against the hearts collected so far, not against what the mails would
    // add. 199 is below 200, so the request goes out, and two mails of one heart each end at 201.
    box->RequestMailReceiveAll();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(data.m_cMyInfo->friend_heart_collect, 201) << "the answer's hearts counted";
    EXPECT_TRUE(data.serverFriendMailItemDataDic.empty());
}

TEST_F(MailBox, RowsShowTheirTextsAndPicturesAndTickOncePerWidget) {
    // All the remaining times below count from noon: mail 31 has 90 minutes, mail 32 has 59
    // seconds and mail 33 ended an hour ago.
    SetServerTime("2026-05-10 12:00:00");
    Give({{{"id", 31}, {"mail_lang_id", 27}, {"pid", 7}, {"reward_type", 8}, {"item_ticket", 1},
           {"expires_at", "2026-05-10 13:30:00"}},
          {{"id", 32}, {"mail_lang_id", 1}, {"reward_type", 2}, {"coin", 1},
           {"expires_at", "2026-05-10 12:00:59"}},
          {{"id", 33}, {"mail_lang_id", 1}, {"reward_type", 2}, {"coin", 1},
           {"expires_at", "2026-05-10 11:00:00"}}});
    SetTexts({{"common_schedule5", "{0} h"}, {"common_schedule7", "{0} s"}});
    UIPopupMailBox* box = Open();
    ASSERT_NE(box, nullptr);
    engine.RunFrames(2);
    UIMailBoxItemSlot* ticket = Row(*box, 31);
    ASSERT_NE(ticket, nullptr);
    // The name key of kind 27 takes the product id, here 7. The expected text comes from the same
    // table lookup, so the test checks the key and not a wording.
    EXPECT_EQ(ticket->nameLbl->Text(), TableText::GetString("mail_name_27_7"));
    EXPECT_FALSE(ticket->countLbl->Owner()->ActiveSelf()) << "an item ticket shows no amount";
    // Ninety minutes show as one hour: the remainder is cut off, not rounded up.
    EXPECT_EQ(ticket->periodLbl->Text(), "1 h");
    // Only the unit is checked, because the count may drop while the box opens.
    EXPECT_TRUE(Row(*box, 32)->periodLbl->Text().ends_with(" s")) << "under a minute: seconds";
    EXPECT_EQ(Row(*box, 33)->periodLbl->Text(), "Expired");
    EXPECT_FALSE(Row(*box, 33)->IsTicking()) << "none when expired";

    // A widget bound to another mail ticks for that one alone, under its own name.
    UIMailBoxItemSlot* expired = Row(*box, 33);
    // Keeps the expired mail's data before the widget is bound to another mail, since the next
    // line replaces its itemCellData.
    const std::shared_ptr<MailBoxItemCellData> expiredRow = expired->itemCellData;
    expired->UpdateData(Row(*box, 32)->itemCellData);
    EXPECT_TRUE(expired->IsTicking());
    // The two widgets need different names, or starting or stopping the tick of one could affect
    // the other.
    EXPECT_NE(expired->TickName(), ticket->TickName());
    // The reverse case: a ticking widget gets an expired mail, and its earlier tick must end.
    ticket->UpdateData(expiredRow);
    EXPECT_FALSE(ticket->IsTicking()) << "the old mail's tick went with the rebinding";

    // An in-app mail uses the keys of kind 27 even though its mail_lang_id is unset; the second
    // argument decides that. The suffix for a first purchase is added for a lower-case y too and
    // is written as a capital, while N adds nothing. The description key leaves out both product
    // and suffix.
    ServerMailItemData inapp;
    inapp.pid = 7;
    inapp.init_purchase_index = "y";
    EXPECT_EQ(UIMailBoxItemSlot::NameKey(inapp, true), "mail_name_27_7_Y");
    inapp.init_purchase_index = "N";
    EXPECT_EQ(UIMailBoxItemSlot::NameKey(inapp, true), "mail_name_27_7");
    EXPECT_EQ(UIMailBoxItemSlot::DescKey(inapp, true), "mail_des_27");
}

TEST_F(MailBox, ReceiveAllTakesTheLargerItemTotalAndSkipsVoteTickets) {
    DataManager& data = DataManager::Instance();
    // The player already holds two of this item, which the reward shown has to take into account.
    data.ServerItemDataDict[50001] = ServerItemData{50001, 2, kMina};
    // The counts in the answer are new totals, not gains. Item 50001 is in both lists, with 5 and
    // with 7; the larger one, 7, becomes the amount held, and neither their sum of 12 nor the
    // later entry as such is the rule.
    const json::value msg = json::parse(R"({
        "item_reward":[{"item_id":50001,"cnt":5},{"item_id":90024,"cnt":3}],
        "item_ticket_reward":[{"item_id":50001,"cnt":7}],
        "user_sapphire":{"free_sapphire":1000,"inapp_sapphire":0},"heart":""})");
    // Read before the call: the answer gives the new balance of 1000, and the reward is the
    // difference to this value.
    const int freeBefore = data.m_cMyInfo->free_sapphire;
    const RewardInfoList rewards = MailRewards::ReceiveAll(msg);
    ASSERT_EQ(rewards->size(), 2u) << "a free sapphire gain and one item; no empty heart";
    EXPECT_EQ((*rewards)[0].rewardType, eRewardType::FreeSapphire);
    EXPECT_EQ((*rewards)[0].Count, 1000 - freeBefore);
    EXPECT_EQ((*rewards)[1].Id, 50001);
    EXPECT_EQ((*rewards)[1].Count, 5) << "7 minus the 2 held";
    EXPECT_EQ(data.GetHaveItemCount(50001), 7);
    // The vote ticket is left out of the rewards and of the inventory too.
    EXPECT_EQ(data.GetHaveItemCount(90024), 0);
}

TEST_F(MailBox, TheInappTabShowsItsDotForTheServersMarkOrForMailHeld) {
    // Entry 2 of the marks belongs to the in-app tab and entry 0 to the system tab.
    auto inappDot = [](const UIPopupMailBox& box) { return box.tabNewMark.at(2)->ActiveSelf(); };
    Give({});
    game.SetUserTable(kMina, "in_app_box", json::array{});
    game.SetUserValue(kMina, "new_mark", json::parse(R"({"6":"Y"})"));
    // Fetches the mark as the client does and passes the answer on to the new-mark state. This
    // comes before the box is opened, so the dot can be up when it first shows.
    network().RequestNewMarkData([](const ParameterArray& results) {
        if (const auto* answer = UIParam::Get<json::value>(results, 0)) {
            INewMarks::Get().InitServerNewMarkData(*answer);
        }
    });
    ASSERT_TRUE(Settle());

    // The server's mark alone, with no in-app mail held.
    UIPopupMailBox* box = Open();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(inappDot(*box));
    EXPECT_FALSE(box->tabNewMark.at(0)->ActiveSelf()) << "no system mail";

    // Mail held, once the in-app tab has released the server's mark.
    game.SetUserTable(kMina, "in_app_box", json::array{json::object{{"id", 41}, {"pid", 7}}});
    PressBack();
    box = Open();
    ASSERT_NE(box, nullptr);
    // Visiting the tab releases the server's mark, so the dot at the next opening can only come
    // from mail 41.
    ASSERT_TRUE(Tap("Popup/UIPopupMailBox/UIPopupNormal/btnInappTab"));
    EXPECT_FALSE(CorvenaNewMarkManager::Instance().GetServerFlag(
        CorvenaNewMarkManager::eNewMarkContents::InappMail))
        << "the in-app tab released the server's mark";
    PressBack();
    box = Open();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(inappDot(*box));

    // Neither: no dot.
    game.SetUserTable(kMina, "in_app_box", json::array{});
    PressBack();
    box = Open();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(inappDot(*box));
}

TEST_F(MailBox, AProductThatRaisesTheVipLevelOpensTheLevelUpPopup) {
    DataManager& data = DataManager::Instance();
    // DataManager is shared between tests, so in-app mail held from an earlier one is dropped
    // first.
    data.serverInappMailItemDataDic.clear();
    // The level must start below the answer's 2, because the popup is for a rise.
    data.serverVipData.level = 1;
    game.SetUserTable(kMina, "in_app_box", json::array{json::object{{"id", 41}, {"pid", 7}}});
    UIPopupMailBox* box = Open();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(Tap("Popup/UIPopupMailBox/UIPopupNormal/btnInappTab"));
    engine.RunFrames(2);
    UIMailBoxItemSlot* product = Row(*box, 41);
    ASSERT_NE(product, nullptr);
    // Hands the row the server's answer directly, without a request. All rewards in it are zero,
    // so the VIP level is the one thing that changes.
    product->OnInappCollected(json::parse(R"({"vip_data":{"level":2,"total_exp":300},
        "reward_result":{"coin":0,"heart":0,"inapp_sapphire":{"inapp_sapphire":0},
        "free_sapphire":{"free_sapphire":0},"reward_result":{"free_sapphire":0}}})"));
    engine.RunFrames(3);
    EXPECT_EQ(data.serverVipData.level, 2);
    EXPECT_NE(Popup<UIPopupVipLevelUp>(), nullptr);
    // A collected product leaves the client's list as well.
    EXPECT_FALSE(data.serverInappMailItemDataDic.contains(41));
}

}  // namespace
