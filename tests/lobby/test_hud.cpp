// The top bar: its layouts, the three currency boxes and the redraws the heart tick asks for.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/TimeManager.h"
#include "lobby/UIHUD.h"
#include "player/DataManager.h"
#include "ui/ui_fixture.h"

namespace {

using State = UIHUD::eHUDState;

class HudTest : public uitest::UITest {
protected:
    HudTest() {
        uitest::RegisterTestPage(eUIPage::UIStory);
        hud = ui().UserInformationUI();
    }

    PlayerData& Info() { return *DataManager::Instance().m_cMyInfo; }

    // The text of a label of the bar, by its path below the bar.
    std::string Text(const std::string& path) const { return LabelText("HUD/UIHUD/" + path); }

    bool Shown(const engine::Ref<engine::GameObject>& part) const {
        return part && part->ActiveInHierarchy();
    }

    // The hearts a player holds against a maximum, the countdown the tick last left.
    void Hearts(int heart, int max, int remain) {
        Info().heart = heart;
        GameManager::Instance().maxHeartCount = max;
        Info().heart_remain_time = remain;
    }

    UIHUD* hud = nullptr;
};

TEST_F(HudTest, EachLayoutShowsItsParts) {
    ASSERT_NE(hud, nullptr);
    struct Case {
        State state;
        bool goods, card, solo, combo, side;
    };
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
    hud->SetHUDState(static_cast<State>(9));
    EXPECT_TRUE(Shown(hud->backBtn_combo));
    EXPECT_EQ(Text("topGoods/thirdWealth/countLabel"), "12");
}

TEST_F(HudTest, ALayoutResetsTheBoxesToHeartsSapphiresAndCoins) {
    hud->SetHUDState(State::CHAR_INFO);
    hud->SetWealthBox(3, eWealthType::free_sapphire);
    hud->SetWealthBox(1, eWealthType::none);
    EXPECT_EQ(hud->thirdWealth->WealthType(), eWealthType::free_sapphire);
    EXPECT_FALSE(hud->firstWealth->Owner()->ActiveSelf());

    hud->SetHUDState(State::ONLY_BACK_BUTTON);
    EXPECT_EQ(hud->firstWealth->WealthType(), eWealthType::heart);
    EXPECT_TRUE(hud->firstWealth->Owner()->ActiveSelf());
    EXPECT_EQ(hud->secondWealth->WealthType(), eWealthType::inapp_sapphire);
    EXPECT_EQ(hud->thirdWealth->WealthType(), eWealthType::coin);
    EXPECT_TRUE(Shown(hud->backBtn_solo));
    EXPECT_FALSE(Shown(hud->topGoods));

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
    EXPECT_EQ(Text("topGoods/firstWealth/timeLabel"), "02:05");
    EXPECT_EQ(hud->firstWealth->countLabel->FontSize(), UIHUDWealthBox::heartFontSize);
    EXPECT_EQ(Text("topGoods/secondWealth/countLabel"), "40");
    EXPECT_EQ(Text("topGoods/secondWealth/maxCountLabel"), "");
    EXPECT_FALSE(hud->secondWealth->timeLabel->Enabled()) << "only hearts count down";
    EXPECT_EQ(Text("topGoods/thirdWealth/countLabel"), "1,234,567");
    EXPECT_EQ(hud->thirdWealth->countLabel->FontSize(), UIHUDWealthBox::otherFontSize);

    Info().heart_remain_time = 3725;
    hud->UpdateHeartRemainTime();
    EXPECT_EQ(Text("topGoods/firstWealth/timeLabel"), "01:02:05");

    // Full: the countdown goes; one short again: it comes back.
    Hearts(30, 30, 300);
    hud->UpdateHud();
    EXPECT_EQ(Text("topGoods/firstWealth/countLabel"), "30");
    EXPECT_FALSE(hud->firstWealth->timeLabel->Owner()->ActiveSelf());
    Hearts(29, 30, 299);
    hud->UpdateHud();
    EXPECT_TRUE(hud->firstWealth->timeLabel->Owner()->ActiveSelf());
    EXPECT_EQ(Text("topGoods/firstWealth/timeLabel"), "04:59");
}

TEST_F(HudTest, TheCardShowsNameAndLevelAndALevelBelowOneIsStoredAsOne) {
    Info().nickname = "Mina";
    Info().level = 0;
    hud->SetHUDState(State::CHAR_INFO);
    EXPECT_EQ(Text("charInfo/nickName"), "Mina");
    EXPECT_EQ(Text("charInfo/level_lb"), "Lv.");
    EXPECT_EQ(Text("charInfo/level"), "1");
    EXPECT_EQ(Info().level, 1);
    Info().level = 12;
    hud->UpdateHud();
    EXPECT_EQ(Text("charInfo/level"), "12");
}

TEST_F(HudTest, TheCountdownIsRedrawnOnlyWhileTheBarIsShown) {
    Hearts(5, 30, 125);
    hud->SetHUDState(State::BACK_BUTTON_WITH_WEALTH);
    hud->Owner()->Parent()->SetActive(false);  // the whole HUD layer
    Info().heart_remain_time = 60;
    hud->UpdateHeartRemainTime();
    EXPECT_EQ(Text("topGoods/firstWealth/timeLabel"), "02:05");
    hud->Owner()->Parent()->SetActive(true);
    hud->UpdateHeartRemainTime();
    EXPECT_EQ(Text("topGoods/firstWealth/timeLabel"), "01:00");
}

// ---- the heart tick's redraws ----

class HeartTickHudTest : public HudTest {
protected:
    HeartTickHudTest() {
        TimeManager::Instance().StartTimer(*DateTime::ParseExact("2024-03-01 12:00:00"));
        Hearts(5, 30, 125);
        hud->SetHUDState(State::BACK_BUTTON_WITH_WEALTH);
    }
    // The refill `seconds` from now on the server clock.
    void RefillIn(double seconds) {
        Info().heart_refill_time = TimeManager::Instance().presentServerTime().AddSeconds(seconds);
    }
};

TEST_F(HeartTickHudTest, AHeartAddedInTheLobbyRedrawsTheBoxes) {
    Open(eUIPage::UIMainLobby);
    RefillIn(-1.0);
    GameManager::Instance().HeartRemainTimeTick();
    EXPECT_EQ(Info().heart, 6);
    EXPECT_EQ(Text("topGoods/firstWealth/countLabel"), "6");
    EXPECT_EQ(Text("topGoods/firstWealth/timeLabel"), "04:59");

    RefillIn(42.5);
    GameManager::Instance().HeartRemainTimeTick();
    EXPECT_EQ(Text("topGoods/firstWealth/timeLabel"), "00:42");
}

TEST_F(HeartTickHudTest, TheStoryPageKeepsTheCountdownButNotTheCount) {
    Open(eUIPage::UIStory);
    RefillIn(42.5);
    GameManager::Instance().HeartRemainTimeTick();
    EXPECT_EQ(Info().heart_remain_time, 42);
    EXPECT_EQ(Text("topGoods/firstWealth/timeLabel"), "02:05");

    RefillIn(-1.0);
    GameManager::Instance().HeartRemainTimeTick();
    EXPECT_EQ(Text("topGoods/firstWealth/countLabel"), "6") << "an added heart is always shown";
}

TEST_F(HeartTickHudTest, OutsideTheLobbyOrWithoutAPageNothingIsRedrawn) {
    // No page open yet: the countdown stays as it was drawn.
    RefillIn(42.5);
    GameManager::Instance().HeartRemainTimeTick();
    EXPECT_EQ(Info().heart_remain_time, 42);
    EXPECT_EQ(Text("topGoods/firstWealth/timeLabel"), "02:05");

    Open(eUIPage::UIMainLobby);
    scene->Become(eSceneType::Login);
    RefillIn(-1.0);
    GameManager::Instance().HeartRemainTimeTick();
    EXPECT_EQ(Info().heart, 6);
    EXPECT_EQ(Text("topGoods/firstWealth/countLabel"), "5");
    EXPECT_EQ(Text("topGoods/firstWealth/timeLabel"), "02:05");
}

}  // namespace
