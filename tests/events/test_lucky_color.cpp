// The lucky colour: its rules as tables (the day key and the once-a-day opening, the bonus in
// whole percent), and over loopback the page opened as the sub-contents popup opens it, the
// first visit of a day with the card closed until it is opened, the reward taken at once with
// more than three of the day's wears or after a confirmation with three, the server's skill card
// added on both sides, and a second visit showing the result and the countdown at once.

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/settings_store.h"
#include "events/LuckyColorRecord.h"
#include "events/UILuckyColor.h"
#include "events_fixture.h"
#include "net/NetworkManager.h"
#include "player/ServerWearData.h"
#include "ui/UIPopupCommonSelect.h"

namespace eventtest {
namespace {

namespace json = boost::json;

constexpr int kWears[] = {501, 502, 503, 504, 601, 602, 611, 621, 631, 641};

TEST(LuckyColorRules, TheOpeningIsDueOnceADayAndTheBonusIsWholePercent) {
    EXPECT_EQ(LuckyColorRecord::DayKey(*DateTime::ParseExact("2026-05-10 23:59:59")), 20260510);
    struct Case {
        std::optional<int> stored;
        int today;
        bool due;
    };
    const Case cases[] = {
        {std::nullopt, 20260510, true}, {20260509, 20260510, true}, {20260510, 20260510, false},
        {20270101, 20260510, false},  // a later stored day (the clock set back) does not replay it
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LuckyColorRecord::AnimationDue(c.stored, c.today), c.due) << c.today;
    }
    EXPECT_EQ(LuckyColorRecord::BonusPercent(1550), 15);
    EXPECT_EQ(LuckyColorRecord::BonusPercent(99), 0);
    ServerLuckyColorData color;
    color.color_reward_uptime = "soon";
    EXPECT_EQ(LuckyColorRecord::GetRewardUptime(color), DateTime::MinValue()) << "unreadable: reached";
}

class LuckyColorPage : public EventTest {
protected:
    void SetUp() override {
        EventTest::SetUp();
        TableManager& tables = TableManager::Instance();
        tables.luckyColorRewardCollectionDataDic.clear();
        for (const json::value& row : support::SampleRows("lucky_color_reward_correction.json")) {
            TableManager::LuckyColorRewardCollection bonus{};
            ASSERT_TRUE(ReadGameRecord(row, bonus));
            tables.luckyColorRewardCollectionDataDic[bonus.match_cnt] = bonus;
        }
        SetTexts({{"txt_luckycolor_msg", "Only three?"}});
        game.SetNow("2026-05-10 12:00:00");
        engine::Settings::DeleteKey(UILuckyColor::kDayKey);
    }
    // The first `owned` of the day's ten wears owned on the client.
    static void Own(int owned) {
        for (int i = 0; i < 10; ++i) {
            DataManager::Instance().RefreshWearItem(
                ServerWearData{kWears[i], i < owned ? 1 : 0, kMina, static_cast<std::uint64_t>(9100 + i), "N"});
        }
    }
    UILuckyColor* Open() {
        bool loaded = false;
        NetworkManager::Instance().RequestLuckyColor([&loaded](const ParameterArray&) { loaded = true; });
        if (!RunUntil([&loaded] { return loaded; })) {
            return nullptr;
        }
        UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UILuckyColor), {}, false);
        engine.RunFrames(3);
        return UIManager::Instance().GetCurrentPageInstance<UILuckyColor>();
    }
    size_t Cards() const { return game.UserTable(kMina, "user_skill_card").size(); }
};

TEST_F(LuckyColorPage, TheFirstVisitKeepsTheCardClosedUntilItIsOpened) {
    ASSERT_TRUE(EnterLobby());
    Own(4);
    UILuckyColor* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Shown(page->lbCollect), "4");
    EXPECT_EQ(Shown(page->lbBonus), "15%");
    EXPECT_FALSE(page->objResult->ActiveSelf()) << "the card is still closed";
    EXPECT_TRUE(page->btnReceive->ActiveSelf()) << "the reward is ready";
    ASSERT_TRUE(TapOn(page->btnOpen.Get()));
    engine.RunFrames(2);
    EXPECT_FALSE(page->backKeyOn) << "no back while the card opens";
    engine.AdvanceSeconds(1.5);
    engine.RunFrames(2);
    EXPECT_TRUE(page->backKeyOn);
    EXPECT_TRUE(page->objResult->ActiveSelf());

    // Four wears: the reward is asked for at once.
    const size_t cards = Cards();
    const size_t sent = ReceivedCount();
    ASSERT_TRUE(TapOn(page->btnReceive.Get()));
    ASSERT_TRUE(RunUntil([] { return !NetworkManager::Instance().HasPendingRequest(); }));
    engine.RunFrames(3);
    EXPECT_EQ(Sent(sent), std::vector<std::string>{"POST /v1/snack/lucky_color"});
    EXPECT_EQ(Cards(), cards + 1) << "the server's card";
    EXPECT_FALSE(page->btnReceive->ActiveSelf());
    const json::value color = game.UserValue(kMina, "lucky_color");
    const std::string next = color.as_object().at("color_reward_uptime").as_string().c_str();
    EXPECT_EQ(next, "2026-05-11 00:00:00");
    EXPECT_EQ(DataManager::Instance().serverLuckyColorData->color_reward_uptime, next);
    EXPECT_NE(LivePopup(), nullptr) << "the new card is shown";
}

TEST_F(LuckyColorPage, ThreeWearsAskFirstAndTheSecondVisitShowsTheResultAndTheCountdown) {
    ASSERT_TRUE(EnterLobby());
    Own(3);
    engine::Settings::SetInt(UILuckyColor::kDayKey, 20260510);
    UILuckyColor* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->objResult->ActiveSelf()) << "opened already today: the result at once";
    const size_t sent = ReceivedCount();
    ASSERT_TRUE(TapOn(page->btnReceive.Get()));
    EXPECT_EQ(Sent(sent), std::vector<std::string>{}) << "three wears: a confirmation first";
    auto* ask = dynamic_cast<UIPopupCommonSelect*>(UIManager::Instance().commonSelectPopup.Get());
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(Shown(ask->lbDesc), "Only three?");
    ask->OnClickConfirm();
    ASSERT_TRUE(RunUntil([] { return !NetworkManager::Instance().HasPendingRequest(); }));
    engine.RunFrames(3);
    EXPECT_EQ(Sent(sent), std::vector<std::string>{"POST /v1/snack/lucky_color"});

    // Back the same day: the reward time lies ahead, so the countdown runs and receive waits.
    UIManager::Instance().RemoveUIBaseInfo();
    engine.RunFrames(2);
    page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->objResult->ActiveSelf());
    EXPECT_FALSE(page->btnReceive->ActiveSelf());
    EXPECT_TRUE(page->lbCountdown->Owner()->ActiveSelf());
    EXPECT_GT(page->fRemainedTime, 11.9f * 3600.0f);
}

}  // namespace
}  // namespace eventtest
