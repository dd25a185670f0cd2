// Workshop jobs over loopback: a job started from the job-start popup with a time catalyst (the
// chance, the duration and the price as the popup shows them, the spending in the cache, the
// slot's estimate and its local notification), the slot list counting it down on the settable
// clock and finishing it now for sapphires (the notification removed), and the result collected
// with its animation before the reward; a slot bought at the next slot's price.

#include <gtest/gtest.h>

#include "craft/UIPopupJangWorkshop.h"
#include "craft/UIPopupJangWorkshopSlots.h"
#include "craft/craft_fixture.h"
#include "net/PlatformManager.h"
#include "shop/currency/UIPopupCharge.h"

namespace crafttest {
namespace {

namespace json = boost::json;

constexpr const char* kStart = "2026-05-10 12:00:00";
constexpr int kDesign = 621;
constexpr int kTimeCatalyst = 1102;

class WorkshopJobs : public CraftTest {
protected:
    void SetUp() override {
        CraftTest::SetUp();
        TableManager& t = TableManager::Instance();
        t.jangWorkshopDataDic.clear();
        // The sample's recipe as the stand-in charges it (items 1001 and 1, wear 501, 200 coins), with
        // a chance of 95 % and the catalysts' effects of the test's own.
        t.jangWorkshopDataDic[kDesign] = {1, 501, 1, 1001, 1, 1, 1, 2, 200, 9500, 1, 1001, 3600, kDesign};
        // Filled by position: 10 is the sapphires asked per started minute, and the 1000 after the
        // time catalyst is its tenth off in hundredths of a percent. The prices and times the
        // tests expect are worked out from these numbers.
        t.jangWorkshopSettingData = {1, 10, 1101, 200, kTimeCatalyst, 1000, 1103, 1000, 100, 200};
        t.luckydayToday.clear();
        game.SetNow(kStart);
        SetServerTime(kStart);
        PlatformManager& platform = PlatformManager::Instance();
        // The tests look for local notifications, so push is marked as initialised and night
        // pushes are allowed before a job starts. The platform object is shared, which is why
        // TearDown lowers the flag again.
        platform._isInitLocalPush = true;
        DataManager::Instance().m_cMyInfo->night_push_allowed_yn = "Y";
        SetTexts({{"workshop_craft_prob", "Chance"}});
        Hold({{501, 2}}, {{1001, 1}, {1, 1}, {kTimeCatalyst, 2}});
        SetStandInNumber("free_sapphire", 500);
        CopyPurseFromStandIn();
        bool loaded = false;
        NetworkManager::Instance().RequestGetWorkshop([&loaded](const ParameterArray&) { loaded = true; });
        ASSERT_TRUE(RunUntil([&loaded] { return loaded; }));
    }
    void TearDown() override {
        PlatformManager::Instance()._isInitLocalPush = false;
        CraftTest::TearDown();
    }
    static bool Scheduled(int id) { return engine::Platform::Locals().notifications.Find(id).has_value(); }
    bool TapNamed(engine::GameObject* root, const char* name) {
        const bool tapped = TapOn(FindNamed(root, name));
        engine.RunFrames(2);
        return tapped;
    }
    // Confirms the common select or spend popup that is up.
    void Confirm() {
        // A failed ASSERT in a helper leaves only the helper; the test goes on with the popup
        // unconfirmed, so later failures may follow from this one.
        ASSERT_TRUE(TapCommon("btnConfirm"));
        Settle();
        engine.RunFrames(2);
    }
    // Returns the cached record itself, so a test can write to it. at() throws for a slot that is
    // not in the cache.
    ServerWorkshopData& Slot(int id) { return DataManager::Instance().serverWorkshopDic.at(id); }
};

TEST_F(WorkshopJobs, AJobStartsWithACatalystAndIsFinishedNowThenCollected) {
    UIManager::Instance().AddPopup(eUIPopup::UIPopupJangWorkshop, Utils::ToParameter(kDesign), true);
    engine.RunFrames(3);
    auto* popup = UIManager::Instance().GetCurrentPopupInstance<UIPopupJangWorkshop>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->lbProb->Text(), "Chance 95%");
    EXPECT_EQ(popup->lbPeriod->Text(), "01:00:00");
    EXPECT_EQ(popup->lbPrice->Text(), "200");
    EXPECT_FALSE(popup->objCraftDisable->ActiveSelf()) << "every material held";
    const auto placeOf = [&popup](size_t row) { return popup->materialCtrl->materials[row]->Owner()->GetTransform().localPosition.x; };
    EXPECT_LT(placeOf(0), placeOf(1)) << "the material rows keep their places in the strip";
    EXPECT_LT(placeOf(1), placeOf(2));

    // One time catalyst takes a tenth off; a third press past the two owned only toasts.
    UIJangWorkshopCatalyst* time = popup->uiCatalyst[1].Get();
    ASSERT_TRUE(TapNamed(time->Owner(), "btnPlus"));
    // 3600 s less a tenth is 3240 s, shown as 54:00; the text drops the hour part below one hour.
    EXPECT_EQ(popup->lbPeriod->Text(), "54:00");
    ASSERT_TRUE(TapNamed(time->Owner(), "btnPlus"));
    ASSERT_TRUE(TapNamed(time->Owner(), "btnPlus"));
    EXPECT_EQ(time->Count(), 2);
    EXPECT_EQ(ToastText(), TableManager::Instance().GetString("server_error_27004"));
    ASSERT_TRUE(TapNamed(time->Owner(), "btnMinus"));
    EXPECT_EQ(popup->lbPeriod->Text(), "54:00");

    const int coins = DataManager::Instance().m_cMyInfo->coin;
    ASSERT_TRUE(TapNamed(popup->Owner(), "btnCraft"));
    Confirm();
    // The request goes out after the rows' flight. Waiting at once for no pending request could
    // pass before any was sent, so the time is moved on first.
    engine.AdvanceSeconds(4.0);
    ASSERT_TRUE(RunUntil([] { return !NetworkManager::Instance().HasPendingRequest(); }));
    engine.RunFrames(2);
    const json::object body = nettest::BodyOf(ReceivedOn("/v1/workshop").back());
    EXPECT_EQ(body.at("target_slot_id").as_int64(), 1);
    // The catalyst at uiCatalyst[1] is sent as 2, with the number used given apart in
    // time_item_cnt.
    EXPECT_EQ(body.at("buff_item"), (json::array{2}));
    EXPECT_EQ(body.at("time_item_cnt").as_int64(), 1);
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->coin, coins - 200);
    EXPECT_EQ(StandInNumber("coin"), coins - 200) << "the stand-in's purse paid the same";
    EXPECT_EQ(DataManager::Instance().GetHaveItemCount(kTimeCatalyst), 1);
    EXPECT_EQ(DataManager::Instance().GetHaveWearCount(501), 1);
    EXPECT_EQ(Slot(1).result_id, kDesign);
    const std::optional<DateTime> start = DateTime::TryParse(Slot(1).start_time);
    const std::optional<DateTime> end = DateTime::TryParse(Slot(1).end_time);
    ASSERT_TRUE(start && end) << "both written in a form the lenient parse reads back";
    EXPECT_EQ(*end, start->AddSeconds(54 * 60)) << "the client's own estimate";
    EXPECT_EQ(Slot(1).CalcState(), ServerWorkshopData::eState::Processing);
    EXPECT_TRUE(Scheduled(1)) << "the slot's notification";
    EXPECT_EQ(time->Count(), 0) << "the popup is set up again for a further job";
    EXPECT_LT(placeOf(0), placeOf(1)) << "the rows are back in their places after their flight";

    // The slot list counts down on the server clock and prices the rest per started minute.
    UIManager::Instance().AddPopup(eUIPopup::UIPopupJangWorkshopSlots, Utils::ToParameter(0), true);
    engine.RunFrames(3);
    auto* list = UIManager::Instance().GetCurrentPopupInstance<UIPopupJangWorkshopSlots>();
    ASSERT_NE(list, nullptr);
    // 125 seconds before the end leaves 2:05, and the frames run may take a little off, hence the
    // match on 02:0. Two full minutes and a begun third count as three, and 3 x 10 gives 30.
    SetServerTime(end->AddSeconds(-125).ToString());
    engine.RunFrames(2);
    auto* row = dynamic_cast<UIJangWorkshopSlot*>(list->grid->CellListData()[0].Get());
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->lbProcessRemainTime->Text().starts_with("02:0")) << row->lbProcessRemainTime->Text();
    EXPECT_EQ(row->lbProcessPrice->Text(), "30") << "three started minutes at 10";

    ASSERT_TRUE(TapNamed(row->Owner(), "btnProcessing"));
    Confirm();
    Confirm();  // the sapphire spend
    EXPECT_EQ(Slot(1).complete_yn, "Y");
    EXPECT_FALSE(Scheduled(1)) << "a job finished now tells nobody later";
    EXPECT_EQ(ReceivedOn("/v1/workshop/sapphire").size(), 1u);

    // The row is fetched anew, since finishing the job may have refilled the list and the old
    // pointer need not show slot 1 any more.
    row = dynamic_cast<UIJangWorkshopSlot*>(list->grid->CellListData()[0].Get());
    ASSERT_TRUE(TapNamed(row->Owner(), "btnComplete"));
    Settle();
    engine.RunFrames(2);
    EXPECT_TRUE(list->objSuccessAni->ActiveSelf());
    // The wear is already in the cache and the slot cleared while the animation is still up, so
    // closing early loses nothing.
    EXPECT_EQ(DataManager::Instance().GetHaveWearCount(kDesign), 1);
    EXPECT_TRUE(Slot(1).start_time.empty());
    // A Ref reads as null once its object is destroyed, while the raw list pointer would dangle.
    // After the close the popup is reached through kept alone, and tested in order: the popup, the
    // animation, its state.
    const engine::Ref<UIPopupJangWorkshopSlots> kept(list);
    list->OnClose();  // a close during the animation shows the reward instead
    engine.RunFrames(2);
    EXPECT_NE(UIManager::Instance().GetCurrentPopupInstance<UIPopup>(), nullptr);
    EXPECT_FALSE(kept && kept->objSuccessAni && kept->objSuccessAni->ActiveSelf());

    // Once it has played, a tap on the result where it is drawn leaves it for the reward: the
    // list's scroll view under it does not take the tap.
    UIManager::Instance().RemovePopup();  // the reward the close showed
    UIManager::Instance().AddPopup(eUIPopup::UIPopupJangWorkshopSlots, Utils::ToParameter(0), true);
    engine.RunFrames(3);
    auto* again = UIManager::Instance().GetCurrentPopupInstance<UIPopupJangWorkshopSlots>();
    ASSERT_NE(again, nullptr);
    // Called directly with a made-up reward, so the result plays without a second job; the one in
    // slot 1 was already collected.
    again->OnFinishedWork(true, {RewardInfo(eRewardType::Wear, 1, kDesign, false)});
    engine.AdvanceSeconds(1.1);
    engine.RunFrames(2);
    ASSERT_TRUE(TapNamed(again->Owner(), "objSuccessAni"));
    EXPECT_EQ(UIManager::Instance().GetCurrentPopupInstance<UIPopupJangWorkshopSlots>(), nullptr);
    EXPECT_NE(UIManager::Instance().GetCurrentPopupInstance<UIPopup>(), nullptr) << "the reward is up";
}

// A tutorial closes the popup on a timer, which a slow answer can outlast: the server has
// charged the job, so the client charges it too, with no popup left to show it.
TEST_F(WorkshopJobs, TheJobsCardShowsTheDesignWearAndTurnsOverOnATap) {
    UIManager::Instance().AddPopup(eUIPopup::UIPopupJangWorkshop, Utils::ToParameter(kDesign), true);
    engine.RunFrames(3);
    auto* popup = UIManager::Instance().GetCurrentPopupInstance<UIPopupJangWorkshop>();
    ASSERT_NE(popup, nullptr);
    UIDesignCraftInfo* card = popup->uiInfo.Get();
    EXPECT_EQ(card->Itemname_Back->Text(), TableManager::Instance().GetString("wear_name_621"));
    EXPECT_TRUE(card->UnacquisitionGo->ActiveSelf()) << "not owned yet";
    EXPECT_TRUE(TurnsOverOnATap(card));
}

TEST_F(WorkshopJobs, ARunningJobsAdvertOfferIsItsSlotsOwn) {
    ServerWorkshopData& slot = Slot(2);
    slot.open_yn = "Y";
    slot.result_id = kDesign;
    slot.start_time = kStart;
    slot.end_time = "2026-05-10 13:00:00";
    // 7200 seconds are the 2 hours that fill {0} in the message.
    TableManager::Instance().adRewardDic[4002] = {4002, 4, 3, 7200};
    SetTexts({{"advertisement_workshop_msg", "Watch an ad to save {0} hours."},
              {"advertisement_show_ad", "Watch an ad"}});
    UIManager::Instance().AddPopup(eUIPopup::UIPopupJangWorkshopSlots, Utils::ToParameter(0), true);
    engine.RunFrames(3);
    auto* list = UIManager::Instance().GetCurrentPopupInstance<UIPopupJangWorkshopSlots>();
    ASSERT_NE(list, nullptr);
    UIJangWorkshopSlot* running = nullptr;
    for (const auto& cell : list->grid->CellListData()) {
        auto* row = dynamic_cast<UIJangWorkshopSlot*>(cell.Get());
        // The cast and the data are checked before slot_id is read, and the row is found by its
        // slot number rather than by its place in the list.
        if (row != nullptr && row->CellData() && row->CellData()->workshopData->slot_id == 2) {
            running = row;
        }
    }
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(running->lbShowAd->Text(), "Watch an ad");
    ASSERT_TRUE(TapNamed(running->Owner(), "btnShowAd"));
    auto* offer = UIManager::Instance().GetCurrentPopupInstance<UIPopupCommonPlayAd>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->adId, 4002) << "the workshop's advert of slot 2";
    EXPECT_EQ(offer->lbMessage->Text(), "Watch an ad to save 2 hours.");
    offer->OnClickConfirm();
    EXPECT_EQ(Slot(2).end_time, "2026-05-10 13:00:00") << "the offer's confirm does nothing";
}

TEST_F(WorkshopJobs, AJobWhoseAnswerComesAfterThePopupClosedIsChargedAllTheSame) {
    UIManager::Instance().AddPopup(eUIPopup::UIPopupJangWorkshop, Utils::ToParameter(kDesign), true);
    engine.RunFrames(3);
    auto* popup = UIManager::Instance().GetCurrentPopupInstance<UIPopupJangWorkshop>();
    ASSERT_NE(popup, nullptr);
    const int coins = DataManager::Instance().m_cMyInfo->coin;
    // The delay is set before the tap, so the answer is held back while the popup is destroyed
    // with the request still out.
    game.DelayNext("POST", "/v1/workshop", 300);
    ASSERT_TRUE(TapNamed(popup->Owner(), "btnCraft"));
    Confirm();
    engine.AdvanceSeconds(4.0);
    ASSERT_TRUE(RunUntil([] { return NetworkManager::Instance().HasPendingRequest(); }));
    ASSERT_TRUE(ReceivedOn("/v1/workshop").empty() ||
                NetworkManager::Instance().HasPendingRequest());
    // The Ref is taken while the popup lives, as it is what later proves the object gone.
    // RemovePopup takes the popup out of the manager, Destroy ends the object itself, and the
    // frame lets that take effect before the check.
    engine::Ref<UIPopupJangWorkshop> gone(popup);
    UIManager::Instance().RemovePopup();
    engine::Destroy(popup->Owner());
    engine.RunFrames(1);
    ASSERT_FALSE(gone) << "the popup is gone before the answer comes";
    ASSERT_TRUE(RunUntil([] { return !NetworkManager::Instance().HasPendingRequest(); }));
    engine.RunFrames(2);
    // No popup is left to do the charging, so these hold only if the answer is handled without
    // one: 200 coins and one wear 501 spent on the client too, and slot 1 filled.
    EXPECT_EQ(StandInNumber("coin"), coins - 200);
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->coin, coins - 200);
    EXPECT_EQ(DataManager::Instance().GetHaveWearCount(501), 1);
    EXPECT_EQ(Slot(1).result_id, kDesign);
    EXPECT_TRUE(Scheduled(1)) << "the slot's notification";
}

TEST_F(WorkshopJobs, AClosedSlotIsBoughtAtTheNextSlotsPrice) {
    UIManager::Instance().AddPopup(eUIPopup::UIPopupJangWorkshopSlots, Utils::ToParameter(0), true);
    engine.RunFrames(3);
    auto* list = UIManager::Instance().GetCurrentPopupInstance<UIPopupJangWorkshopSlots>();
    ASSERT_NE(list, nullptr);
    // Rows follow the slots from 0, so row 1 is slot 2, the next for sale.
    auto* closed = dynamic_cast<UIJangWorkshopSlot*>(list->grid->CellListData()[1].Get());
    ASSERT_NE(closed, nullptr);
    EXPECT_EQ(closed->lbExtendPrice->Text(), "100");
    ASSERT_TRUE(TapNamed(closed->Owner(), "btnExtend"));
    Confirm();
    EXPECT_EQ(nettest::BodyOf(ReceivedOn("/v1/workshop/slot").back()).at("target_slot_num").as_int64(), 2);
    EXPECT_EQ(Slot(2).open_yn, "Y");
    // 500 sapphires less the 100 paid. The list now prices row 2, which is slot 3, at 200, and
    // that row is fetched after the purchase so it shows the new price.
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->free_sapphire, 400);
    closed = dynamic_cast<UIJangWorkshopSlot*>(list->grid->CellListData()[2].Get());
    EXPECT_EQ(closed->lbExtendPrice->Text(), "200");
}

}  // namespace
}  // namespace crafttest
