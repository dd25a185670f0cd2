// The top bar: its layouts, the character card, the wish-list gauge, the personal offers, the
// three currency boxes with their panels and plus buttons, and the redraws the heart tick asks
// for.

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <any>
#include <chrono>

#include "player/state/closet/ServerWishList.h"
#include "core/DateTime.h"
#include "core/TextFormat.h"
#include "core/TimeManager.h"
#include "engine/device_clock.h"
#include "engine/settings_store.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/ui_root.h"
#include "lobby/UIHUD.h"
#include "lobby/UIHUDSideMenu.h"
#include "ui/UICommonGrid.h"
#include "ui/UICommonScrollView.h"
#include "player/DataManager.h"
#include "ui/ui_fixture.h"

namespace {

using State = UIHUD::eHUDState;
using TestPopupAlias = uitest::TestPopup;

// Shared fixture for the bar's tests. It takes the live bar from the UI and works on it two ways:
// calling its methods directly or tapping objects by their scene path. Results are read back from
// labels and widgets. Fields of the player record are mostly assigned directly, so a test then
// asks for a redraw through UpdateHud or SetHUDState before it reads anything.
class HudTest : public uitest::UITest {
protected:
    HudTest() {
        uitest::RegisterTestPage(eUIPage::UIStory);
        uitest::RegisterTestPage(eUIPage::UIInAppShop);
        uitest::RegisterTestPage(eUIPage::UIGachaShop);
        hud = ui().UserInformationUI();
    }
    // The clock override is process-wide state. PersonalOfferHudTest sets it, and without this
    // reset the next test would run on that frozen date.
    ~HudTest() override { engine::DeviceClock::ClearOverride(); }

    PlayerData& Info() { return *DataManager::Instance().m_cMyInfo; }

    // The text of a label of the bar, by its path below the bar.
    std::string Text(const std::string& path) const { return LabelText("HUD/UIHUD/" + path); }

    // A part under an inactive parent counts as hidden, even if its own flag is on. A null
    // reference also reads as hidden rather than crashing.
    bool Shown(const engine::Ref<engine::GameObject>& part) const {
        return part && part->ActiveInHierarchy();
    }

    // The hearts a player holds against a maximum, the countdown the tick last left.
    void Hearts(int heart, int max, int remain) {
        // The maximum lives in GameManager, not in the player record, so both have to be set.
        // Nothing is drawn here; the caller redraws.
        Info().heart = heart;
        GameManager::Instance().maxHeartCount = max;
        Info().heart_remain_time = remain;
    }

    // Borrowed from the UI, never deleted here. Once a test destroys the bar's owner this pointer
    // must not be used again.
    UIHUD* hud = nullptr;
};

TEST_F(HudTest, EachLayoutShowsItsParts) {
    ASSERT_NE(hud, nullptr);
    struct Case {
        State state;
        bool goods, card, solo, combo, side;
    };
    // The row order matters: BOTH_BACK_HOME_BTN comes last, so its back and up buttons are still
    // on when the out-of-range state is tried after the loop.
    const Case cases[] = {
        {State::CHAR_INFO, true, true, false, false, true},
        {State::BACK_BUTTON_WITH_WEALTH, true, false, false, true, false},
        {State::ONLY_BACK_BUTTON, false, false, true, false, false},
        {State::SIDE_MENU, true, false, false, true, true},
        {State::DISABLE, false, false, false, false, false},
        {State::BOTH_BACK_HOME_BTN, false, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        // One bar walks through the rows without being rebuilt, so a row also proves that parts of
        // the layout before it were switched off. The card shown by CHAR_INFO, for instance, must
        // be gone in the second row.
        hud->SetHUDState(c.state);
        EXPECT_EQ(Shown(hud->topGoods), c.goods);
        EXPECT_EQ(Shown(hud->charInfo), c.card);
        EXPECT_EQ(Shown(hud->backBtn_solo), c.solo);
        EXPECT_EQ(Shown(hud->backBtn_combo), c.combo);
        EXPECT_EQ(Shown(hud->upBtn), c.combo) << "the up button is the pair's other half";
        EXPECT_EQ(Shown(hud->sideMenuObj), c.side);
    }

    // A value outside the six changes no part and still redraws.
    Info().coin = 12;
    // The previous layout hides topGoods, so the "12" is read from a label that is not on screen:
    // amounts are written into hidden boxes too.
    hud->SetHUDState(static_cast<State>(9));
    EXPECT_TRUE(Shown(hud->backBtn_combo));
    EXPECT_EQ(Text("topGoods/thirdWealth/countLabel"), "12");
}

TEST_F(HudTest, ALayoutResetsTheBoxesToHeartsSapphiresAndCoins) {
    hud->SetHUDState(State::CHAR_INFO);
    // Positions count from 1, so 3 is thirdWealth.
    hud->SetWealthBox(3, eWealthType::free_sapphire);
    // The type none switches the whole box object off, and the next layout has to switch it on
    // again.
    hud->SetWealthBox(1, eWealthType::none);
    EXPECT_EQ(hud->thirdWealth->WealthType(), eWealthType::free_sapphire);
    EXPECT_FALSE(hud->firstWealth->Owner()->ActiveSelf());

    hud->SetHUDState(State::ONLY_BACK_BUTTON);
    EXPECT_EQ(hud->firstWealth->WealthType(), eWealthType::heart);
    // This layout hides topGoods, the parent of the boxes, so the box's own flag is checked here.
    // Shown would be false whatever the reset did.
    EXPECT_TRUE(hud->firstWealth->Owner()->ActiveSelf());
    EXPECT_EQ(hud->secondWealth->WealthType(), eWealthType::inapp_sapphire);
    EXPECT_EQ(hud->thirdWealth->WealthType(), eWealthType::coin);
    EXPECT_TRUE(Shown(hud->backBtn_solo));
    EXPECT_FALSE(Shown(hud->topGoods));

    // Positions outside 1 to 3 change no box and leave a log line. Both sides of the range are
    // tried.
    hud->SetWealthBox(4, eWealthType::coin);
    hud->SetWealthBox(0, eWealthType::coin);
    EXPECT_TRUE(Logged("[UIHUD] SetWealthBox : no wealth box at position 4"));
    EXPECT_TRUE(Logged("[UIHUD] SetWealthBox : no wealth box at position 0"));
}

TEST_F(HudTest, BoxesShowAmountsAndTheHeartBoxItsMaximumAndCountdown) {
    Info().inapp_sapphire = 40;
    Info().coin = 1234567;
    Hearts(5, 30, 125);
    hud->SetHUDState(State::BACK_BUTTON_WITH_WEALTH);
    EXPECT_EQ(Text("topGoods/firstWealth/countLabel"), "5");
    EXPECT_EQ(Text("topGoods/firstWealth/maxCountLabel"), "/30");
    // 125 seconds are 2 * 60 + 5, written without an hour part because less than an hour is left.
    EXPECT_EQ(Text("topGoods/firstWealth/timeLabel"), "02:05");
    EXPECT_EQ(hud->firstWealth->countLabel->FontSize(), UIHUDWealthBox::heartFontSize);
    EXPECT_EQ(Text("topGoods/secondWealth/countLabel"), "40");
    EXPECT_EQ(Text("topGoods/secondWealth/maxCountLabel"), "");
    EXPECT_FALSE(hud->secondWealth->timeLabel->Enabled()) << "only hearts count down";
    EXPECT_EQ(Text("topGoods/thirdWealth/countLabel"), "1,234,567");
    EXPECT_EQ(hud->thirdWealth->countLabel->FontSize(), UIHUDWealthBox::otherFontSize);

    Info().heart_remain_time = 3725;
    hud->UpdateHeartRemainTime();
    // 3725 seconds are 3600 + 2 * 60 + 5, so the hour part appears. UpdateHeartRemainTime alone is
    // enough to redraw the countdown.
    EXPECT_EQ(Text("topGoods/firstWealth/timeLabel"), "01:02:05");

    // Full: the countdown goes; one short again: it comes back.
    Hearts(30, 30, 300);
    hud->UpdateHud();
    EXPECT_EQ(Text("topGoods/firstWealth/countLabel"), "30");
    // A full heart box switches off the label's object, while a box of another currency disables
    // the label component. The two switches are separate, and a box that shows hearts again needs
    // both on.
    EXPECT_FALSE(hud->firstWealth->timeLabel->Owner()->ActiveSelf());
    Hearts(29, 30, 299);
    hud->UpdateHud();
    EXPECT_TRUE(hud->firstWealth->timeLabel->Owner()->ActiveSelf());
    // 299 seconds are 4 * 60 + 59.
    EXPECT_EQ(Text("topGoods/firstWealth/timeLabel"), "04:59");
}

// An amount is grouped as the "N0" format writes it, at every group's edge, below zero and at
// the ends of the range.
TEST_F(HudTest, AmountsAreGroupedAsTheNumberFormatWritesThem) {
    hud->SetHUDState(State::BACK_BUTTON_WITH_WEALTH);
    // The values sit on both sides of a group's edge, such as 999 and 1000, and at the ends of
    // int. The minimum has no positive counterpart in int, so grouping code that simply negates
    // the amount would overflow on it.
    for (const int amount : {0, 7, 999, 1000, 99999, 100000, 1234567, 1000000000,
                             std::numeric_limits<int>::max(), -1, -999, -1000, -1234567,
                             std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(amount);
        Info().coin = amount;
        Info().princess_coin = amount;
        hud->UpdateHud();
        // The expected text comes from the general formatter, so the boxes must agree with it. For
        // 1234567 both give "1,234,567".
        const std::string written = TextFormat::Format("{0:N0}", {amount});
        EXPECT_EQ(Text("topGoods/thirdWealth/countLabel"), written);
        // Slot 1 of the coin box holds princess coins. The size is asserted first so that a short
        // array ends the test instead of being read past its end.
        ASSERT_GT(hud->thirdWealth->subWealthCntLabelArr.size(), 1u);
        EXPECT_EQ(hud->thirdWealth->subWealthCntLabelArr[1]->Text(), written);
    }
}

// The account record announces its totals; the bar redraws itself without being called.
TEST_F(HudTest, TheBarRedrawsItselfWhenTheAccountRecordsTotalsChange) {
    struct Case {
        const char* name;
        void (*change)(PlayerData&);
        const char* box;
        const char* shows;
    };
    // The rows build on each other and must stay in this order: 700 + 5 gives 705, and 90 + 10
    // gives 100. Paying 60 then leaves 40 in the in-app pool, which shows that the 10 free
    // sapphires were not spent first; that would have left 50.
    const std::vector<Case> cases{
        {"coin total", [](PlayerData& p) { p.SetCoin(700); }, "thirdWealth", "700"},
        {"coins added", [](PlayerData& p) { p.SetCoinAdded(5); }, "thirdWealth", "705"},
        {"sapphire totals", [](PlayerData& p) { p.SetSapphire(90, 10); }, "secondWealth", "90"},
        {"in-app added", [](PlayerData& p) { p.SetInAppSapphireAdded(10); }, "secondWealth",
         "100"},
        {"paid from the in-app pool", [](PlayerData& p) { p.UseSapphire(60); }, "secondWealth",
         "40"},
    };
    hud->SetHUDState(State::BACK_BUTTON_WITH_WEALTH);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No redraw is called after the change, so the new text can come only from the bar's own
        // subscription to the record.
        c.change(Info());
        EXPECT_EQ(Text(std::string("topGoods/") + c.box + "/countLabel"), c.shows);
    }

    // A closed bar hears nothing more.
    engine::Destroy(hud->Owner());
    // A frame has to pass for the destruction to take effect before the record announces again.
    engine.RunFrames(1);
    Info().SetCoin(1);
    // userInfoChanged is static and outlives the bar. A connection left behind would call into a
    // destroyed object at the next change.
    EXPECT_EQ(DataManager::userInfoChanged.ConnectionCount(), 0u);
}

TEST_F(HudTest, TheCardShowsNameAndLevelAndALevelBelowOneIsStoredAsOne) {
    Info().nickname = "Mina";
    Info().level = 0;
    hud->SetHUDState(State::CHAR_INFO);
    EXPECT_EQ(Text("charInfo/nickName"), "Mina");
    EXPECT_EQ(Text("charInfo/level_lb"), "Lv.");
    EXPECT_EQ(Text("charInfo/level"), "1");
    // Drawing the card has a side effect: the level raised from 0 to 1 is written back to the
    // player record, not just shown.
    EXPECT_EQ(Info().level, 1);
    Info().level = 12;
    hud->UpdateHud();
    EXPECT_EQ(Text("charInfo/level"), "12");
}

TEST_F(HudTest, TheCountdownIsRedrawnOnlyWhileTheBarIsShown) {
    Hearts(5, 30, 125);
    hud->SetHUDState(State::BACK_BUTTON_WITH_WEALTH);
    // The parent is switched off, so the bar's own active flag stays on. A check of that flag
    // alone would still redraw; the whole hierarchy has to be considered.
    hud->Owner()->Parent()->SetActive(false);  // the whole HUD layer
    Info().heart_remain_time = 60;
    hud->UpdateHeartRemainTime();
    // The record already says 60 seconds, but the label keeps the text drawn for 125.
    EXPECT_EQ(Text("topGoods/firstWealth/timeLabel"), "02:05");
    hud->Owner()->Parent()->SetActive(true);
    hud->UpdateHeartRemainTime();
    EXPECT_EQ(Text("topGoods/firstWealth/timeLabel"), "01:00");
}

TEST_F(HudTest, TheCardShowsTheExperienceRingFrameAndProfileRedDot) {
    struct Case {
        int current, target;
        float fill;
    };
    // The fill is current divided by target, held between 0 and 1: 50 / 200 gives 0.25, 300 / 200
    // would be 1.5 and is held at 1, and -20 / 100 is held at 0.
    const Case cases[] = {
        {50, 200, 0.25f},
        {0, 0, 0.0f},
        {80, 0, 0.0f},     // a target of 0 shows an empty ring, not a division by zero
        {300, 200, 1.0f},  // past the target: full, never more
        {-20, 100, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.current) + "/" + std::to_string(c.target));
        Info().current_exp = c.current;
        Info().target_exp = c.target;
        hud->UpdateHud();
        EXPECT_FLOAT_EQ(hud->expCircle->FillAmount(), c.fill);
    }

    // An album id of 0 stands for no frame, so the frame's object is off. The nonzero id set
    // further down turns it on and is passed on unchanged as the FrameId.
    Info().using_album = 0;
    hud->SetHUDState(State::CHAR_INFO);
    EXPECT_FALSE(Shown(hud->userProfileCmp->texFrame->Owner()));
    EXPECT_FALSE(Shown(hud->profileNewNotice->Owner()));
    Info().using_album = 250001;
    // The red dot follows this stored setting, not the player record, and is read again at a
    // redraw: 1 shows it, 0 hides it.
    engine::Settings::SetInt("profileNametag_newmark", 1);
    hud->UpdateHud();
    EXPECT_TRUE(Shown(hud->userProfileCmp->texFrame->Owner()));
    EXPECT_EQ(hud->userProfileCmp->FrameId(), 250001);
    EXPECT_TRUE(Shown(hud->profileNewNotice->Owner()));
    engine::Settings::SetInt("profileNametag_newmark", 0);
    hud->UpdateHud();
    EXPECT_FALSE(Shown(hud->profileNewNotice->Owner()));
}

TEST_F(HudTest, TheWishListGaugeCountsOwnedWearsOfTheSavedSets) {
    auto& sets = TableManager::Instance().wearSetDataDic;
    sets[1].id = 1;
    sets[1].hair = 101;
    sets[1].top = 102;
    sets[1].bottom = 103;
    sets[1].shoes = 104;
    // Set 2 names just a hair and a pair of shoes. Its other parts are left unset and must not
    // count, so the two sets hold 4 + 2 = 6 wears.
    sets[2].id = 2;
    sets[2].hair = 201;
    sets[2].shoes = 202;
    auto& owned = DataManager::Instance().ServerWearDataDict;
    for (int wear : {101, 102, 103}) {
        owned[wear].wear_id = wear;
        owned[wear].cnt = 1;
    }
    // If the mere presence of a record counted as owning, the gauge would show 4 / 6 instead of 3
    // / 6.
    owned[201].wear_id = 201;  // sold: a record with no count left

    hud->SetHUDState(State::CHAR_INFO);
    // With nothing saved there are no wears to divide by, and the gauge has to come out as 0.
    EXPECT_FLOAT_EQ(hud->sprWishList->FillAmount(), 0.0f) << "no saved sets";

    auto& wishes = DataManager::Instance().serverWishList;
    // The first value is the id of the saved set, the second repeats the slot the entry is stored
    // under.
    wishes[1] = ServerWishList{1, 1};
    wishes[2] = ServerWishList{0, 2};  // an empty slot
    wishes[3] = ServerWishList{2, 3};
    wishes[4] = ServerWishList{99, 4};
    // Setting the layout again recomputes the gauge. Set 99 is not in the table: it is logged and
    // adds neither to the owned count nor to the total, so 3 of 6 remain.
    hud->SetHUDState(State::CHAR_INFO);
    EXPECT_FLOAT_EQ(hud->sprWishList->FillAmount(), 0.5f);
    EXPECT_TRUE(Logged("can not found set id : 99"));
    EXPECT_TRUE(Logged("WishList update hud : 3 / 6 => 0.5"));
}

// ---- personal offers ----

// Two newcomer offers and one common offer opened at level 5. The player joined at midnight;
// the device's UTC clock reads 10:00 and the server clock 12:00, so the two clocks are told apart.
class PersonalOfferHudTest : public HudTest {
protected:
    PersonalOfferHudTest() {
        auto& rows = TableManager::Instance().personalShopClientDIc;
        // The second value links an offer to its cash shop row, the fifth is its length in hours,
        // and the last is the level that opens it, 0 for the newcomer offers. Ten hours after
        // joining, both the 24-hour and the 20-hour offer are live.
        rows[1] = {1, 11, 1, 0, 24, 0};
        rows[2] = {2, 12, 2, 0, 20, 0};
        rows[3] = {3, 13, 3, 0, 48, 5};
        auto& shop = TableManager::Instance().cashshopClientDataDic;
        for (int id : {11, 12, 13}) {
            shop[id].id = id;
            // Purchases are recorded by product id, not by shop row id, so row 11 counts as bought
            // under 1011.
            shop[id].product_id = 1000 + id;
        }
        Info().join_time = *DateTime::ParseExact("2024-03-01 00:00:00");
        DeviceUtc("2024-03-01 10:00:00");
        // The countdown is measured on this clock, and eligibility on the device clock set just
        // above. Keeping them two hours apart exposes any mix-up.
        TimeManager::Instance().StartTimer(*DateTime::ParseExact("2024-03-01 12:00:00"));
    }

    // The text must parse in the form used here, because the result is dereferenced without a
    // check.
    static void DeviceUtc(const char* text) {
        engine::DeviceClock::SetOverride(DateTime::ParseExact(text)->ToTimePoint(),
                                         std::chrono::minutes(0));
    }
    static void Bought(int product) { DataManager::Instance().serverPurchaseHistoryDic[product] = 1; }

    // Both conditions are needed: the object must be active in the scene and the offer must report
    // itself visible.
    bool OfferShown(const engine::Ref<UIHUDPersonalOffer>& offer) const {
        return Shown(offer->Owner()) && offer->IsVisible();
    }
    float OfferY(const engine::Ref<UIHUDPersonalOffer>& offer) const {
        return offer->Owner()->GetTransform().localPosition.y;
    }
    std::string Countdown(const engine::Ref<UIHUDPersonalOffer>& offer) const {
        return offer->label->Text();
    }
};

TEST_F(PersonalOfferHudTest, ALiveNewcomerOfferCountsDownOnTheServerClock) {
    hud->SetHUDState(State::CHAR_INFO);
    ASSERT_TRUE(OfferShown(hud->personalOfferForNewbbie));
    // -180 is the upper of the two offer places; the lower one is at -320.
    EXPECT_FLOAT_EQ(OfferY(hud->personalOfferForNewbbie), -180.0f);
    EXPECT_FLOAT_EQ(hud->personalOfferForNewbbie->Owner()->GetTransform().localPosition.x, 88.0f);
    // The largest remainder, 24 hours from joining, against the server's 12:00.
    EXPECT_EQ(Countdown(hud->personalOfferForNewbbie), "12:00:00");
    EXPECT_FALSE(OfferShown(hud->personalOffer)) << "no level-up stored";
    // The list of live offers holds both newcomer rows. The common one is left out because no
    // level-up time is stored for it.
    EXPECT_EQ(DataManager::Instance().myPersonalShopItems.size(), 2u);

    // Both bought: the button stays hidden although the offers are still live.
    Bought(1011);
    Bought(1012);
    hud->RefreshPersonalShop();
    EXPECT_FALSE(OfferShown(hud->personalOfferForNewbbie));
    EXPECT_FALSE(hud->CheckPersonalShop(ePersonalShopType::Newbie));

    // Eligibility reads the device: 25 hours after joining nothing is live, whatever the server.
    DataManager::Instance().serverPurchaseHistoryDic.clear();
    DeviceUtc("2024-03-02 01:00:00");
    // The purchases were cleared first, so the refusal can come only from the time limit: 25 hours
    // have passed and the longest newcomer offer lasts 24.
    EXPECT_FALSE(hud->CheckPersonalShop(ePersonalShopType::Newbie));
    EXPECT_TRUE(DataManager::Instance().myPersonalShopItems.empty());
    // A type outside the enum is answered with false.
    EXPECT_FALSE(hud->CheckPersonalShop(static_cast<ePersonalShopType>(7)));
}

TEST_F(PersonalOfferHudTest, ACommonOfferSitsBelowTheNewcomerOneOrInItsPlace) {
    // The 5 at the end of the key matches the opening level in row 3. The offer's 48 hours run
    // from this stored time, not from joining.
    engine::Settings::SetString("PS_LastLevelUpAt5", "2024-03-01 09:00:00");
    hud->SetHUDState(State::CHAR_INFO);
    ASSERT_TRUE(OfferShown(hud->personalOfferForNewbbie));
    ASSERT_TRUE(OfferShown(hud->personalOffer));
    EXPECT_FLOAT_EQ(OfferY(hud->personalOffer), -320.0f);
    // 09:00 plus 48 hours is 09:00 two days later, 45 hours after the server's noon. Hours are not
    // split into days.
    EXPECT_EQ(Countdown(hud->personalOffer), "45:00:00");

    Bought(1011);
    Bought(1012);
    hud->RefreshPersonalShop();
    EXPECT_FALSE(OfferShown(hud->personalOfferForNewbbie));
    ASSERT_TRUE(OfferShown(hud->personalOffer));
    // With the newcomer button gone the common offer moves up from -320 to -180, leaving no gap.
    EXPECT_FLOAT_EQ(OfferY(hud->personalOffer), -180.0f);

    // A stored time that cannot be parsed is treated like no level-up, so the offer is hidden.
    engine::Settings::SetString("PS_LastLevelUpAt5", "not a time");
    hud->RefreshPersonalShop();
    EXPECT_FALSE(OfferShown(hud->personalOffer));
}

TEST_F(PersonalOfferHudTest, TheCountdownTicksAndHidesTheButtonWhenItRunsOut) {
    // 22 hours after joining on the device; two seconds left of the 24-hour offer on the server.
    Info().join_time = *DateTime::ParseExact("2024-02-29 12:00:02");
    hud->SetHUDState(State::CHAR_INFO);
    ASSERT_TRUE(OfferShown(hud->personalOfferForNewbbie));
    EXPECT_EQ(Countdown(hud->personalOfferForNewbbie), "00:00:02");
    hud->RefreshPersonalShop();  // a second refresh keeps one countdown
    engine.AdvanceSeconds(1.2);
    EXPECT_EQ(Countdown(hud->personalOfferForNewbbie), "00:00:01");
    // 1.2 + 2.5 = 3.7 seconds have passed in total, beyond the two that were left. The button goes
    // without another refresh being called.
    engine.AdvanceSeconds(2.5);
    EXPECT_FALSE(OfferShown(hud->personalOfferForNewbbie));
}

// ---- the boxes' panels and plus buttons ----

TEST_F(HudTest, ATapOnACoinBoxShowsTheSpecialCoinsUntilTappedAgainOrThreeSeconds) {
    Info().princess_coin = 1200;
    Info().honor_coin = 7;
    Info().upcycle_coin = 30;
    hud->SetHUDState(State::BACK_BUTTON_WITH_WEALTH);
    UIHUDWealthBox* coins = hud->thirdWealth.Get();
    ASSERT_TRUE(Tap("HUD/UIHUD/topGoods/thirdWealth"));
    ASSERT_TRUE(coins->IsSubWealthShown());
    // The slots are fixed: 1 holds princess coins, 2 honor coins and 3 upcycle coins.
    EXPECT_EQ(coins->subWealthCntLabelArr[1]->Text(), "1,200");
    EXPECT_EQ(coins->subWealthCntLabelArr[2]->Text(), "7");
    EXPECT_EQ(coins->subWealthCntLabelArr[3]->Text(), "30");

    ASSERT_TRUE(Tap("HUD/UIHUD/topGoods/thirdWealth"));
    EXPECT_FALSE(coins->IsSubWealthShown());

    ASSERT_TRUE(Tap("HUD/UIHUD/topGoods/thirdWealth"));
    // The two waits bracket the limit: still open after 2.5 seconds, closed after 3.5.
    engine.AdvanceSeconds(2.5);
    EXPECT_TRUE(coins->IsSubWealthShown());
    engine.AdvanceSeconds(1.0);
    EXPECT_FALSE(coins->IsSubWealthShown());

    // A sapphire box lists free sapphires only; a new layout closes an open panel.
    Info().free_sapphire = 55;
    // The amount was assigned directly to the record, which announces nothing, so the redraw has
    // to be asked for.
    hud->UpdateHud();
    ASSERT_TRUE(Tap("HUD/UIHUD/topGoods/secondWealth"));
    UIHUDWealthBox* sapphires = hud->secondWealth.Get();
    ASSERT_TRUE(sapphires->IsSubWealthShown());
    EXPECT_TRUE(sapphires->subWealthObjArr[1]->ActiveSelf());
    EXPECT_FALSE(sapphires->subWealthObjArr[2]->ActiveSelf());
    EXPECT_EQ(sapphires->subWealthCntLabelArr[1]->Text(), "55");
    // The layout is the same as before, yet setting it still closes the panel.
    hud->SetHUDState(State::BACK_BUTTON_WITH_WEALTH);
    EXPECT_FALSE(sapphires->IsSubWealthShown());
}

// Pages set the boxes again at every open, mostly to what they show already.
TEST_F(HudTest, ABoxSetAgainRedrawsItsAmountsAndAnotherCurrencyBringsItsOwnLook) {
    Info().coin = 10;
    Info().princess_coin = 1;
    hud->SetHUDState(State::BACK_BUTTON_WITH_WEALTH);
    UIHUDWealthBox* box = hud->thirdWealth.Get();
    const auto icon = [box] { return box->wealthIconTexture->Image(); };
    const auto slotIcon = [box](size_t index) { return box->subWealthIconArr[index]->Image(); };
    // The pictures are kept here for comparison, while the lambdas read whatever the box shows at
    // the moment of the call.
    const auto coinIcon = icon();
    ASSERT_NE(coinIcon, nullptr);
    const auto princessIcon = slotIcon(1);
    ASSERT_NE(princessIcon, nullptr);

    Info().coin = 20;
    Info().princess_coin = 2;
    // The box already shows coins. Skipping the whole call because the type is unchanged would
    // leave the old 10 and 1 in the labels.
    hud->SetHUDState(State::BACK_BUTTON_WITH_WEALTH);
    EXPECT_EQ(Text("topGoods/thirdWealth/countLabel"), "20");
    EXPECT_EQ(box->subWealthCntLabelArr[1]->Text(), "2");
    EXPECT_EQ(icon(), coinIcon);

    Info().free_sapphire = 3;
    // Free sapphires use one slot of the panel, so slots 2 and 3, filled for coins before, must be
    // switched off.
    hud->SetWealthBox(3, eWealthType::free_sapphire);
    EXPECT_NE(icon(), coinIcon);
    EXPECT_NE(slotIcon(1), princessIcon);
    EXPECT_TRUE(box->subWealthObjArr[1]->ActiveSelf());
    EXPECT_FALSE(box->subWealthObjArr[2]->ActiveSelf());
    EXPECT_FALSE(box->subWealthObjArr[3]->ActiveSelf());
    EXPECT_EQ(box->subWealthCntLabelArr[1]->Text(), "3");

    // Hearts have no special currencies, so slot 1 goes too. The box also takes the heart font
    // size and turns its time label on.
    hud->SetWealthBox(3, eWealthType::heart);
    EXPECT_EQ(box->countLabel->FontSize(), UIHUDWealthBox::heartFontSize);
    EXPECT_TRUE(box->timeLabel->Enabled());
    EXPECT_FALSE(box->subWealthObjArr[1]->ActiveSelf());

    // Going back to coins has to undo whatever hearts changed: font size, time label, the three
    // slots, and the maximum, which would otherwise stay beside the coin amount.
    hud->SetWealthBox(3, eWealthType::coin);
    EXPECT_EQ(icon(), coinIcon);
    EXPECT_EQ(slotIcon(1), princessIcon);
    EXPECT_EQ(box->countLabel->FontSize(), UIHUDWealthBox::otherFontSize);
    EXPECT_FALSE(box->timeLabel->Enabled());
    for (size_t index : {1u, 2u, 3u}) {
        EXPECT_TRUE(box->subWealthObjArr[index]->ActiveSelf()) << index;
    }
    EXPECT_EQ(Text("topGoods/thirdWealth/maxCountLabel"), "");
}

TEST_F(HudTest, TheHeartBoxAndPagesWithTheirOwnPricesOpenNoPanel) {
    hud->SetHUDState(State::BACK_BUTTON_WITH_WEALTH);
    ASSERT_TRUE(Tap("HUD/UIHUD/topGoods/firstWealth"));
    EXPECT_FALSE(hud->firstWealth->IsSubWealthShown());

    // The same coin box opens its panel in the tap test above; here the open page is what keeps it
    // closed. The tap itself still lands.
    Open(eUIPage::UIGachaShop);
    hud->SetHUDState(State::BACK_BUTTON_WITH_WEALTH);
    ASSERT_TRUE(Tap("HUD/UIHUD/topGoods/thirdWealth"));
    EXPECT_FALSE(hud->thirdWealth->IsSubWealthShown());
}

TEST_F(HudTest, TheBackAndHomeButtonsPlayTheirClickWhenTapped) {
    Open(eUIPage::UICloset);
    Open(eUIPage::UIShop);
    hud->SetHUDState(State::BOTH_BACK_HOME_BTN);
    ASSERT_FALSE(hud->backBtnAnim->IsPlaying());
    ASSERT_FALSE(hud->upBtnAnim->IsPlaying());
    ASSERT_TRUE(Tap("HUD/UIHUD/upBtn"));
    ASSERT_NE(hud->upBtnAnim->CurrentState(), nullptr);
    EXPECT_EQ(hud->upBtnAnim->CurrentState()->name, "Click");
    // A null state means that this animation has not been played at all.
    EXPECT_EQ(hud->backBtnAnim->CurrentState(), nullptr) << "only the tapped button's";

    hud->SetHUDState(State::ONLY_BACK_BUTTON);
    ASSERT_TRUE(Tap("HUD/UIHUD/backBtn_solo"));
    ASSERT_NE(hud->backBtnAnim->CurrentState(), nullptr);
    EXPECT_EQ(hud->backBtnAnim->CurrentState()->name, "Click");
}

TEST_F(HudTest, AHiddenBarTakesNoTapsUntilShownAgain) {
    Open(eUIPage::UICloset);
    Open(eUIPage::UIShop);
    hud->SetHUDState(State::BOTH_BACK_HOME_BTN);
    ui().SetUIVisible(false);
    // The tap is still delivered at the button's position and succeeds as a tap; what is checked
    // is that the button does not react.
    ASSERT_TRUE(Tap("HUD/UIHUD/upBtn"));
    EXPECT_EQ(hud->upBtnAnim->CurrentState(), nullptr) << "the tap where it is drawn misses it";
    // The page stays as well, so the tap neither played the click nor navigated.
    EXPECT_EQ(ui().GetCurrentUIBaseInfo()->pageEnum, eUIPage::UIShop);

    ui().SetUIVisible(true);
    ASSERT_TRUE(Tap("HUD/UIHUD/upBtn"));
    ASSERT_NE(hud->upBtnAnim->CurrentState(), nullptr);
    EXPECT_EQ(hud->upBtnAnim->CurrentState()->name, "Click");
}

TEST_F(HudTest, PlusButtonsLeadToWhereTheCurrencyIsHad) {
    Open(eUIPage::UIMainLobby);
    hud->SetHUDState(State::BACK_BUTTON_WITH_WEALTH);
    // Gives the currency the open popup was asked to charge. It is empty when no popup is open or
    // the popup got no parameters, so a tap that opened nothing fails the comparison instead of
    // reading a missing entry.
    const auto chargeFor = [this]() -> std::optional<eWealthType> {
        TestPopupAlias* popup = Popup();
        if (popup == nullptr || popup->received.empty()) {
            return std::nullopt;
        }
        return std::any_cast<eWealthType>(popup->received[0]);
    };
    ASSERT_TRUE(Tap("HUD/UIHUD/topGoods/firstWealth/addButton"));
    EXPECT_EQ(chargeFor(), eWealthType::heart);
    Popup()->OnClose();
    // The closed popup gets two frames to go away, so that the next one read is the one opened by
    // the next tap.
    engine.RunFrames(2);
    ASSERT_TRUE(Tap("HUD/UIHUD/topGoods/thirdWealth/addButton"));
    EXPECT_EQ(chargeFor(), eWealthType::coin);
    Popup()->OnClose();
    engine.RunFrames(2);

    // The special coins have nowhere to go.
    for (eWealthType type :
         {eWealthType::princess_coin, eWealthType::honor_coin, eWealthType::upcycle_coin}) {
        // The plus button acts on the currency the box currently shows, so changing the box
        // changes where the button leads.
        hud->SetWealthBox(3, type);
        ASSERT_TRUE(Tap("HUD/UIHUD/topGoods/thirdWealth/addButton"));
        EXPECT_EQ(Popup(), nullptr);
    }

    // Sapphires: the shop on its sapphire tab, or the open shop switched to it.
    ASSERT_TRUE(Tap("HUD/UIHUD/topGoods/secondWealth/addButton"));
    engine.RunFrames(2);
    ASSERT_EQ(CurrentPage(), eUIPage::UIInAppShop);
    // The shop receives the tab to open as its first parameter, and 3 is the sapphire tab.
    EXPECT_EQ(std::any_cast<int>(Page()->received.at(0)), 3);
    const size_t depth = Stack().size();
    const int setData = Page()->setDataCount;
    hud->SetHUDState(State::BACK_BUTTON_WITH_WEALTH);
    ASSERT_TRUE(Tap("HUD/UIHUD/topGoods/secondWealth/addButton"));
    engine.RunFrames(2);
    // An unchanged stack depth with one more data call means that the open shop was reused, not
    // opened a second time on top of itself.
    EXPECT_EQ(Stack().size(), depth);
    EXPECT_EQ(Page()->setDataCount, setData + 1);
}

// ---- the heart tick's redraws ----

class HeartTickHudTest : public HudTest {
protected:
    // The server clock starts first because RefillIn reads it. The bar is then drawn once with 5
    // hearts and 02:05, and the tests below use these texts as the mark of a label that was not
    // redrawn.
    HeartTickHudTest() {
        TimeManager::Instance().StartTimer(*DateTime::ParseExact("2024-03-01 12:00:00"));
        Hearts(5, 30, 125);
        hud->SetHUDState(State::BACK_BUTTON_WITH_WEALTH);
    }
    // The refill `seconds` from now on the server clock.
    void RefillIn(double seconds) {
        // The record stores a moment on the server clock, not a duration. A negative number of
        // seconds makes the refill overdue.
        Info().heart_refill_time = TimeManager::Instance().presentServerTime().AddSeconds(seconds);
    }
};

TEST_F(HeartTickHudTest, AHeartAddedInTheLobbyRedrawsTheBoxes) {
    Open(eUIPage::UIMainLobby);
    RefillIn(-1.0);
    DataManager::Instance().HeartRemainTimeTick();
    EXPECT_EQ(Info().heart, 6);
    EXPECT_EQ(Text("topGoods/firstWealth/countLabel"), "6");
    // The next heart is counted from the moment the last one was due, not from the tick. One
    // second of the five minutes is already gone, which leaves 299.
    EXPECT_EQ(Text("topGoods/firstWealth/timeLabel"), "04:59");

    RefillIn(42.5);
    DataManager::Instance().HeartRemainTimeTick();
    // Fractions are cut off, not rounded: 42.5 seconds show as 00:42.
    EXPECT_EQ(Text("topGoods/firstWealth/timeLabel"), "00:42");
}

TEST_F(HeartTickHudTest, TheStoryPageKeepsTheCountdownButNotTheCount) {
    Open(eUIPage::UIStory);
    RefillIn(42.5);
    DataManager::Instance().HeartRemainTimeTick();
    EXPECT_EQ(Info().heart_remain_time, 42);
    // The tick stored the new 42 seconds, but on this page it leaves the label alone, so the first
    // drawing is still there.
    EXPECT_EQ(Text("topGoods/firstWealth/timeLabel"), "02:05");

    RefillIn(-1.0);
    DataManager::Instance().HeartRemainTimeTick();
    EXPECT_EQ(Text("topGoods/firstWealth/countLabel"), "6") << "an added heart is always shown";
}

TEST_F(HeartTickHudTest, OutsideTheLobbyOrWithoutAPageNothingIsRedrawn) {
    // No page open yet: the countdown stays as it was drawn.
    RefillIn(42.5);
    DataManager::Instance().HeartRemainTimeTick();
    EXPECT_EQ(Info().heart_remain_time, 42);
    EXPECT_EQ(Text("topGoods/firstWealth/timeLabel"), "02:05");

    Open(eUIPage::UIMainLobby);
    // The lobby page is still open; the scene type alone now stops the redraw.
    scene->Become(eSceneType::Login);
    RefillIn(-1.0);
    DataManager::Instance().HeartRemainTimeTick();
    // The heart is added to the record all the same. Just the drawing is skipped, so the box stays
    // at 5.
    EXPECT_EQ(Info().heart, 6);
    EXPECT_EQ(Text("topGoods/firstWealth/countLabel"), "5");
    EXPECT_EQ(Text("topGoods/firstWealth/timeLabel"), "02:05");
}

}  // namespace

namespace {

// The comparisons are strict, so rectangles that merely share an edge do not overlap: 0 to 10 and
// 10 to 20 are apart.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// Half a pixel of slack per side absorbs rounding in the layout: in an outer span of 0 to 100, an
// inner edge at -0.4 passes and one at -0.6 fails.
bool Holds(const engine::Rect& outer, const engine::Rect& inner) {
    constexpr float kPixel = 0.5f;
    return inner.x >= outer.x - kPixel && inner.y >= outer.y - kPixel &&
           inner.x + inner.width <= outer.x + outer.width + kPixel &&
           inner.y + inner.height <= outer.y + outer.height + kPixel;
}

// A null object or one without a widget yields a default rectangle instead of a crash.
engine::Rect RectOf(const engine::GameObject* object) {
    const engine::Widget* widget = object != nullptr ? engine::Widget::On(*object) : nullptr;
    return widget != nullptr ? widget->WorldRect() : engine::Rect{};
}

TEST_F(HudTest, TheOpenSideMenuStandsInsideTheScreenBelowTheBarsButtons) {
    ASSERT_NE(hud, nullptr);
    SetTexts({{"side_long", "Sapphire rewards"}, {"side_attend", "Attendance"}});
    using Menu = UIHUDSideMenu::eSideMenuType;
    const Menu always[] = {Menu::mailbox,   Menu::dailymission,   Menu::achievement,
                           Menu::eventpage, Menu::bingo,          Menu::inappshop,
                           Menu::attend,    Menu::eventluckyshop, Menu::seasonpass,
                           Menu::roulette};
    int id = 0;
    for (const Menu type : always) {
        TableManager::HUDSideButtonData row;
        row.id = ++id;
        row.menutype = static_cast<int>(type);
        row.icon_image = "icon_side_" + std::to_string(id);
        // Even ids get the longer name, so the check for cut names sees both a long and a short
        // text.
        row.menu_language_id = id % 2 == 0 ? "side_long" : "side_attend";
        TableManager::Instance().hudSideButtonDataDic[id] = row;
    }
    hud->SetHUDState(State::CHAR_INFO);
    // The help button is switched on so that its place can be compared with the menu's button and
    // list.
    hud->SetHelpBtnActive(true);
    engine.RunFrames(2);
    UIHUDSideMenu* menu = hud->sideMenuInstance.Get();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->IsOpened());
    const engine::Vec2 size = engine::UIRoot::ScreenSize();
    const engine::Rect screen{0.0f, 0.0f, size.x, size.y};
    const engine::Rect window =
        menu->sidemenuScrollview->Owner()->GetComponent<engine::Panel>()->WorldClipRect();
    const engine::Rect button = RectOf(menu->Owner()->FindChild("menuBtn"));
    EXPECT_TRUE(Holds(screen, window)) << "the list's window lies on the screen";
    EXPECT_TRUE(Holds(screen, button));
    EXPECT_FALSE(Overlap(button, window)) << "the list hangs below its button";
    EXPECT_FALSE(Overlap(button, RectOf(hud->objHelp.Get()))) << "nor over the help button";
    EXPECT_FALSE(Overlap(window, RectOf(hud->objHelp.Get())));
    // Whole buttons fill the window from its top; each shown one's picture and name are whole,
    // on the screen and inside the window (a name cut at the side reads as another word).
    const std::vector<ICommonGridCell*> cells = menu->sidemenuGrid->cellArray();
    ASSERT_EQ(cells.size(), std::size(always));
    // The vertical axis points up, so a top edge is y plus height. The first cell's top must meet
    // the window's top.
    EXPECT_NEAR(RectOf(cells.front()->Go()).y + RectOf(cells.front()->Go()).height,
                window.y + window.height, 0.5f);
    size_t whole = 0;
    for (ICommonGridCell* cell : cells) {
        const engine::Rect face = RectOf(cell->Go());
        // Cells cut by the window's edge or scrolled out of it are skipped; their parts may lie
        // outside.
        if (!Holds(window, face)) {
            continue;
        }
        ++whole;
        auto* slot = dynamic_cast<UIHUDSidemenuSlot*>(cell);
        ASSERT_NE(slot, nullptr);
        // The label and the icon have different types, and the casts to their common base let one
        // list hold both.
        for (const engine::Widget* part :
             {static_cast<const engine::Widget*>(slot->nameLabel.Get()),
              static_cast<const engine::Widget*>(slot->iconSprite.Get())}) {
            EXPECT_TRUE(Holds(face, part->WorldRect())) << cell->Go()->Name();
            EXPECT_TRUE(Holds(screen, part->WorldRect())) << cell->Go()->Name();
        }
    }
    // This count also keeps the loop honest: if no cell lay whole in the window, the checks inside
    // it would never run.
    EXPECT_GE(whole, 8u) << "the window shows eight whole buttons";
}

}  // namespace
