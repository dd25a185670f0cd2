// The roulette: its rules as tables of cases, and over loopback the popup opened as the hub opens
// it, spun by taps where the buttons are drawn (the day's free spin, then paid spins from the
// free pool and from the paid pool), the wheel stopping on the server's reward, the limit, the
// accumulated reward and the analytics of each.

#include <cmath>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "engine/platform/platform.h"
#include "events/RouletteSpinData.h"
#include "events/RouletteWheel.h"
#include "events/UIPopupEventRoulette.h"
#include "events_fixture.h"
#include "net/PlatformManager.h"
#include "player/PlayerData.h"
#include "ui/UIPopupCommonReward.h"
#include "ui/UIPopupCommonSpend.h"

namespace eventtest {
namespace {

namespace json = boost::json;
namespace wheel = RouletteWheel;

constexpr const char* kToday = "2026-05-10 12:00:00";
constexpr int kRouletteAd = 62;
constexpr int kLimit = 5;
constexpr float kFrame = 1.0f / 60.0f;

TEST(RouletteRules, AWonRowStandsOnItsPositionAmongTheSeasonsSortedIds) {
    // A season whose ids do not start one above a multiple of 11: the id's value says nothing
    // of the slot.
    std::vector<int> season;
    // Pushed from 22 down to 12, so the expected slots hold only if SlotIndex ranks the ids itself
    // instead of taking their place in the list.
    for (int id = 22; id >= 12; --id) {
        season.push_back(id);
    }
    struct Case {
        int won;
        int slot;
        float angle;
    };
    // The wheel turns -32.7 degrees a slot: id 21 is the tenth lowest, slot 9, so 9 x -32.7 =
    // -294.3. Ids 11 and 99 are not in the season and give slot -1, whose resting angle comes out
    // as +32.7, one step the other way.
    for (const Case& c : {Case{12, 0, 0.0f}, Case{13, 1, -32.7f}, Case{21, 9, -294.3f},
                          Case{22, 10, -327.0f}, Case{11, -1, 32.7f}, Case{99, -1, 32.7f}}) {
        SCOPED_TRACE(c.won);
        EXPECT_EQ(wheel::SlotIndex(season, c.won), c.slot);
        EXPECT_NEAR(wheel::RestingAngle(c.slot), c.angle, 1e-3);
    }
    EXPECT_EQ(wheel::SlotIndex({}, 12), -1);
    // Ids that start two above a multiple of 11, as the sample's: the first row is still slot 0.
    const std::vector<int> sample{101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111};
    EXPECT_EQ(wheel::SlotIndex(sample, 101), 0);
    EXPECT_EQ(wheel::SlotIndex(sample, 105), 4);
    EXPECT_EQ(wheel::SlotIndex(sample, 111), 10);
}

// Both rules take the number of spins already made. At 0 the next spin is free, from 1 on it costs
// 10; with a limit of 5 the fifth spin (4 made) is still allowed and the sixth is not.
TEST(RouletteRules, TheFirstSpinIsFreeAndTheLimitStopsTheWheel) {
    EXPECT_EQ(wheel::SpinCost(0), 0);
    EXPECT_EQ(wheel::SpinCost(1), 10);
    EXPECT_EQ(wheel::SpinCost(4), 10);
    EXPECT_TRUE(wheel::CanSpin(4, 5));
    EXPECT_FALSE(wheel::CanSpin(5, 5));
    EXPECT_FALSE(wheel::CanSpin(0, 0)) << "without a counter there is no spin";
}

// Runs a motion frame by frame as its routine does: each frame starts at t, ends when a frame
// starts at or after the length.
template <class Step>
float RunMotion(float angle, float length, Step step) {
    // Adding kFrame up in float need not land exactly on the length, so a motion may run a frame
    // more than length / kFrame. The callers' tolerances leave room for that.
    for (float t = 0.0f; t < length; t += kFrame) {
        angle = step(angle, t);
    }
    return angle;
}

TEST(RouletteRules, TheMotionsSpeedUpSpinAndEaseBackToRest) {
    const float up = RunMotion(0.0f, wheel::kSpeedUpSeconds,
                         [](float a, float t) { return wheel::SpeedUpStep(a, t, kFrame); });
    EXPECT_NEAR(up, -915.0f, 35.0f) << "about -915 degrees over the second at 60 frames";
    // Starts from the angle the speed-up reached, as the motions follow one another, but the check
    // takes the difference so that the speed-up's own error does not count.
    const float spun = RunMotion(up, wheel::kSpinSeconds, [](float a, float) { return wheel::SpinStep(a, kFrame); });
    EXPECT_NEAR(spun - up, -1500.0f, 30.0f);
    const float down = RunMotion(0.0f, wheel::kSpeedDownSeconds,
                           [](float a, float t) { return wheel::SpeedDownStep(a, t, kFrame); });
    EXPECT_NEAR(down, -360.0f, 0.5f) << "one full turn, the same place as rest";
    // Half a second takes 15 degrees off, a rate of 30 a second. The angle passes below zero
    // without being wrapped into 0 to 360.
    EXPECT_NEAR(wheel::IdleStep(10.0f, 0.5f), -5.0f, 1e-4);
}

// Ties the slots' layout to the resting angles: both must use the same step. With slots laid out
// at 360/11 degrees and rests at 32.7, slot 10 would stand about 0.27 degrees off, nearly 1 unit
// sideways at radius 200, far over the 0.01 allowed.
TEST(RouletteRules, TheWonSlotRestsUnderThePointer) {
    for (int slot = 0; slot < wheel::kSlots; ++slot) {
        const engine::Vec2 at = wheel::SlotPosition(slot, wheel::RestingAngle(slot), 200.0f);
        EXPECT_NEAR(at.x, 0.0f, 1e-2) << slot;
        EXPECT_NEAR(at.y, 200.0f, 1e-2) << slot;
    }
}

TEST(RouletteRules, ASpinAnswerWithoutItsRowCountOrRewardIsRefused) {
    const json::value whole = json::parse(
        R"({"spinner_data":{"spinner_reward":14},"user_spinner":{"acc_cnt":3},"reward_data":{"coin":300}})");
    const auto read = ReadRouletteSpin(whole);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->spinner_data.spinner_reward, 14);
    EXPECT_EQ(read->user_spinner.acc_cnt, 3);
    EXPECT_EQ(read->reward_data.coin, 300);
    // One fault a row: no spinner_data, the won id as text instead of a number, no acc_cnt, no
    // reward_data, and an array where the object belongs. Refusal is an empty optional; an
    // exception would fail the test.
    for (const char* broken :
         {R"({"user_spinner":{"acc_cnt":3},"reward_data":{}})",
          R"({"spinner_data":{"spinner_reward":"14"},"user_spinner":{"acc_cnt":3},"reward_data":{}})",
          R"({"spinner_data":{"spinner_reward":14},"user_spinner":{},"reward_data":{}})",
          R"({"spinner_data":{"spinner_reward":14},"user_spinner":{"acc_cnt":3}})", R"([])"}) {
        EXPECT_FALSE(ReadRouletteSpin(json::parse(broken)).has_value()) << broken;
    }
}

class Roulette : public EventTest {
protected:
    void SetUp() override {
        EventTest::SetUp();
        TableManager& tables = TableManager::Instance();
        Fill("advertisement_reward.json", tables.adRewardDic);
        Fill("spinner_board.json", tables.rouletteAccRewardDic);
        // The table manager is one instance for the whole process and the loop below appends, so
        // rows left by an earlier test would otherwise stand in the list twice.
        tables.rouletteRewardList.clear();
        for (const json::value& row : support::SampleRows("spinner_reward.json")) {
            TableManager::SpinnerReward reward{};
            ASSERT_TRUE(ReadGameRecord(row, reward));
            tables.rouletteRewardList.push_back(reward);
        }
        // Each row is read into the same record, so with several rows the last one read would be
        // the season.
        for (const json::value& row : support::SampleRows("spinner_detail.json")) {
            ASSERT_TRUE(ReadGameRecord(row, tables.rouletteSeason));
        }
        // Short texts that the tests can spell out: the popup appends its counts to them, as in
        // "Spins(0/5)" and "Bonus(0/5)".
        SetTexts({{"txt_free", "Free"}, {"common_sapphirecharge", "Spins"},
                  {"spinner_detail1", "Bonus"}, {"spinner_reward_warning", "Spin more"},
                  {"common_free_sapphire", "Free"}, {"common_inapp_sapphire", "Paid"},
                  {"common_coin", "Coins"}});
        game.SetNow(kToday);
        SetServerTime(kToday);
        PlatformManager::Instance().firebaseApp = "default";
        // Drops what was recorded before the test, so that an event found later by name comes from
        // the test's own actions.
        engine::Platform::Locals().analytics.ClearRecords();
    }

    // Mina's roulette on the stand-in and her counter on both sides. The stand-in's generator
    // from seed 7 draws the rows at positions 4, 2, 5: a bingo ticket, 300 coins, 500 coins.
    void SetSpins(int watched, int accumulated, const char* rewarded = "N") {
        ASSERT_TRUE(game.SetUserValue(kMina, "spinner_seed", 7));
        ASSERT_TRUE(game.SetUserValue(kMina, "roulette",
                                      json::object{{"current_season_id", 1},
                                                   {"acc_cnt", accumulated},
                                                   {"acc_rewarded_yn", rewarded}}));
        ASSERT_TRUE(game.SetUserTable(kMina, "user_advertisement_watch",
                                      json::array{json::object{{"ad_id", kRouletteAd},
                                                               {"watch_cnt", watched},
                                                               {"watch_day", std::string(kToday).substr(0, 10)}}}));
        DataManager::Instance().serverAdRewardData[kRouletteAd] = ServerAdRewad{kRouletteAd, watched};
    }
    // Takes the free pool first, while the client's SetSapphire takes the paid pool first: the two
    // arguments swap places on the last line.
    void SetSapphires(int free, int inapp) {
        ASSERT_TRUE(game.SetUserRecordValue(kMina, "free_sapphire", free));
        ASSERT_TRUE(game.SetUserRecordValue(kMina, "inapp_sapphire", inapp));
        DataManager::Instance().m_cMyInfo->SetSapphire(inapp, free);
    }
    std::int64_t StandIn(const char* key) const {
        return game.User(kMina)->at(key).as_int64();
    }
    // Over the lobby, as its side menu opens it.
    UIPopupEventRoulette* Open() {
        // The lobby is entered once per test; a second Open reuses it. Popups standing after the
        // entry are cleared so that the roulette becomes the current one. The result is null if
        // another popup is on top, so callers assert on it.
        if (Lobby() == nullptr) {
            EXPECT_TRUE(EnterLobby());
            UIManager::Instance().ClearCurrentBaseInfoPopupDictionary(true);
            engine.RunFrames(3);
        }
        ContentsMoveManager::Instance().MoveContents(eMoveContents::Roulette);
        Settle();
        engine.RunFrames(3);
        return Popup<UIPopupEventRoulette>();
    }
    // True means that the button was there and was tapped, not that a spin began: at the limit the
    // tap succeeds and no spin is sent.
    bool TapSpin(UIPopupEventRoulette& popup) {
        return TapOn(popup.Owner()->FindChild("UIPopupNormal/btnSpin"));
    }
    void Answered() {
        ASSERT_TRUE(RunUntil([] { return !NetworkManager::Instance().HasPendingRequest(); }));
        engine.RunFrames(1);
    }
    // The spin from its answer to the reward popup: speed-up, spin, ease-down and the 2 s shown.
    UIPopupCommonReward* SpinToItsEnd() {
        // Gives up after 420 frames, 7 seconds at 60 a second, and returns null if the reward
        // popup has not come by then.
        for (int i = 0; i < 60 * 7 && Popup<UIPopupCommonReward>() == nullptr; ++i) {
            engine.RunFrames(1);
        }
        return Popup<UIPopupCommonReward>();
    }
    // Lets a test open the roulette again as a newly built popup. Pointers to the closed one must
    // not be used afterwards.
    void CloseAll() {
        UIManager::Instance().ClearCurrentBaseInfoPopupDictionary(true);
        engine.RunFrames(3);
    }
};

TEST_F(Roulette, TheFreeSpinStopsOnTheServersRewardThenTheRebuiltPopupAsksTen) {
    SetSpins(0, 0);
    SetSapphires(50, 40);
    UIPopupEventRoulette* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Shown(popup->costLabel), "Free");
    EXPECT_EQ(Shown(popup->watchADBtnLabel), "Spins(0/5)");
    EXPECT_EQ(Shown(popup->rewardDescLable), "Bonus(0/5)");
    EXPECT_FALSE(popup->inactiveObj->ActiveSelf());
    ASSERT_TRUE(TapSpin(*popup));
    Answered();
    EXPECT_TRUE(TouchBlocked()) << "the whole spin sequence is covered";
    const json::array watched = game.UserTable(kMina, "user_advertisement_watch");
    EXPECT_EQ(watched.at(0).at("watch_cnt").as_int64(), 1);
    EXPECT_EQ(game.UserValue(kMina, "roulette").at("acc_cnt").as_int64(), 1);
    EXPECT_EQ(DataManager::Instance().serverRouletteData->acc_cnt, 1);
    EXPECT_EQ(StandIn("free_sapphire"), 50) << "the free spin costs nothing";
    // The client's total of both pools, 50 + 40, unchanged by the free spin.
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->sapphire, 90);

    UIPopupCommonReward* reward = SpinToItsEnd();
    ASSERT_NE(reward, nullptr);
    EXPECT_FALSE(TouchBlocked());
    const auto uses = engine::Platform::Locals().analytics.EventsNamed("UseToken");
    EXPECT_FALSE(uses.empty()) << "a free spin spends a token";
    EXPECT_EQ(ClientTickets(), 31) << "the first draw's bingo ticket";
    EXPECT_EQ(game.UserTable(kMina, "user_item").at(0).at("cnt").as_int64(), 31);

    PressBack();
    // Fetched anew, since the popup opened at the start has been replaced and its pointer is
    // stale. The labels now show one spin made and the price of 10.
    UIPopupEventRoulette* rebuilt = Popup<UIPopupEventRoulette>();
    ASSERT_NE(rebuilt, nullptr) << "rebuilt from the popup history";
    EXPECT_EQ(Shown(rebuilt->costLabel), "10");
    EXPECT_EQ(Shown(rebuilt->watchADBtnLabel), "Spins(1/5)");
    EXPECT_EQ(Shown(rebuilt->rewardDescLable), "Bonus(1/5)");
}

TEST_F(Roulette, APaidSpinPaysFromTheFreePoolWhenItCoversElseFromThePaidPool) {
    struct Case {
        int free;
        int inapp;
        int freeAfter;
        int inappAfter;
    };
    // A price of 10 is never split between the pools. With 50 free it leaves 40 there; with 5 free
    // the whole 10 comes from the paid pool, 40 to 30, and the 5 stay.
    for (const Case& c : {Case{50, 40, 40, 40}, Case{5, 40, 5, 30}}) {
        SCOPED_TRACE(c.free);
        // One spin already made, so the free one is gone and the next costs 10.
        SetSpins(1, 1);
        SetSapphires(c.free, c.inapp);
        UIPopupEventRoulette* popup = Open();
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(Shown(popup->costLabel), "10");
        ASSERT_TRUE(TapSpin(*popup));
        // The confirmation is held in commonSelectPopup, apart from the current popup that Popup
        // looks up. The cast gives null both when nothing is open and when it is another kind.
        auto* spend = dynamic_cast<UIPopupCommonSpend*>(UIManager::Instance().commonSelectPopup.Get());
        ASSERT_NE(spend, nullptr) << "the sapphire gate asks first";
        ASSERT_TRUE(TapOn(spend->Owner()->FindChild("UIPopupNormal/grid/btnConfirm")));
        Answered();
        EXPECT_EQ(StandIn("free_sapphire"), c.freeAfter);
        EXPECT_EQ(StandIn("inapp_sapphire"), c.inappAfter);
        const PlayerData& me = *DataManager::Instance().m_cMyInfo;
        EXPECT_EQ(me.free_sapphire, c.freeAfter);
        EXPECT_EQ(me.inapp_sapphire, c.inappAfter);
        ASSERT_NE(SpinToItsEnd(), nullptr);
        EXPECT_FALSE(engine::Platform::Locals().analytics.EventsNamed("GetRandomBox").empty());
        CloseAll();
        // Without this the second case could pass on the GetRandomBox event of the first.
        engine::Platform::Locals().analytics.ClearRecords();
    }
}

TEST_F(Roulette, TheWheelRestsOnTheWonRowsSlot) {
    SetSpins(0, 0);
    UIPopupEventRoulette* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(TapSpin(*popup));
    Answered();
    // Stops at the highlight, before the reward popup takes over, because the checks below read
    // the fields of this very popup. The cap is 300 frames.
    for (int i = 0; i < 60 * 5 && !popup->selectFxObj->ActiveSelf(); ++i) {
        engine.RunFrames(1);
    }
    ASSERT_TRUE(popup->selectFxObj->ActiveSelf()) << "the highlight after the ease-down";
    // With the parent at 0 the angle of rouletteTr is the wheel's whole rotation, so it can be
    // compared with the resting angle: 4 x -32.7 = -130.8.
    EXPECT_NEAR(popup->rouletteParentTr->angle, 0.0f, 1e-4);
    const float angle = popup->rouletteTr->angle;
    // The first draw is the row at position 4 (id 105 of the sample's 101 to 111): the wheel
    // rests at 4 x -32.7 degrees, not at slot 105 mod 11 - 1 = 5.
    const int slot = 4;
    EXPECT_NEAR(angle, wheel::RestingAngle(slot), 1e-3);
    // The slot under the pointer shows the won row's reward, the one paid.
    const engine::Vec2 at = popup->rewardSlotArr[static_cast<size_t>(slot)]->Owner()->GetTransform().localPosition;
    EXPECT_NEAR(at.x, 0.0f, 0.5f);
    EXPECT_GT(at.y, 0.0f);
    const std::vector<RewardInfo> won = RewardInfo::CreateRewardList(6301 + slot);
    // Guards the calls to front() below, which are undefined on an empty list. The comparison
    // covers the first reward's type, not its amount.
    ASSERT_FALSE(won.empty());
    ASSERT_FALSE(popup->rewardList.empty());
    EXPECT_EQ(popup->rewardList.front().rewardType, won.front().rewardType);
}

TEST_F(Roulette, AtTheLimitTheSpinSendsNothing) {
    SetSpins(kLimit, 0);
    UIPopupEventRoulette* popup = Open();
    ASSERT_NE(popup, nullptr);
    // Taken after the popup has opened, so the requests made by opening it are not counted.
    const size_t before = ReceivedCount();
    ASSERT_TRUE(TapSpin(*popup));
    engine.RunFrames(5);
    EXPECT_EQ(UIManager::Instance().commonSelectPopup.Get(), nullptr) << "no sapphire gate";
    // Other requests may go out in these frames; the one that must not is the spin's own POST
    // /v1/ads.
    for (const std::string& sent : Sent(before)) {
        EXPECT_NE(sent, "POST /v1/ads");
    }
}

TEST_F(Roulette, TheAccumulatedRewardIsTakenOnceAndRefusedBelowItsCount) {
    // Four spins counted of the five needed: the button still takes the tap, but answers with a
    // toast and sends no request.
    SetSpins(1, 4);
    UIPopupEventRoulette* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->newMarkObj->ActiveSelf());
    const size_t before = ReceivedCount();
    ASSERT_TRUE(TapOn(popup->Owner()->FindChild("UIPopupNormal/accReward/btnReward")));
    EXPECT_EQ(ToastText(), "Spin more");
    EXPECT_TRUE(Sent(before).empty());
    CloseAll();

    SetSpins(1, 5);
    popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->newMarkObj->ActiveSelf()) << "reached and not taken";
    // Both balances are kept from before the tap, so the checks measure the gain of 2000 on each
    // side and do not depend on the sample's starting coins.
    const std::int64_t coins = StandIn("coin");
    const int clientCoins = DataManager::Instance().m_cMyInfo->coin;
    ASSERT_TRUE(TapOn(popup->Owner()->FindChild("UIPopupNormal/accReward/btnReward")));
    Answered();
    EXPECT_EQ(StandIn("coin"), coins + 2000);
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->coin, clientCoins + 2000);
    EXPECT_EQ(DataManager::Instance().serverRouletteData->acc_rewarded_yn, "Y");
    EXPECT_NE(Popup<UIPopupCommonReward>(), nullptr);
    EXPECT_FALSE(engine::Platform::Locals().analytics.EventsNamed("OpenRandomBox").empty());
    CloseAll();
    popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->inactiveObj->ActiveSelf()) << "the cover once taken";
    // The count is still 5 here, so the mark depends on the reward not having been taken as well
    // as on the count being reached.
    EXPECT_FALSE(popup->newMarkObj->ActiveSelf());
}

}  // namespace
}  // namespace eventtest
