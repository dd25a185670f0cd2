// The dice board over loopback: the page opened as the side menu opens it, dice rolled one and
// all by taps where the buttons are drawn, the server's throws walked or put on the board, the
// tiles and laps paid on both sides, the refill on the settable clocks with its notification,
// the result popup's rows, the top-up offer, the wear view that leaves the working look alone,
// and the answers a server must not be trusted with.

#include <string>
#include <vector>

#include <boost/json.hpp>

#include "analytics/FirebaseLogManager.h"
#include "engine/log_capture.h"
#include "engine/platform/platform.h"
#include "events/UIEventDice.h"
#include "events/UIPopupEventRollPlayResult.h"
#include "events_fixture.h"
#include "net/PlatformManager.h"
#include "player/PlayerData.h"
#include "shop/currency/UIPopupCharge.h"
#include "support/analytics_events.h"
#include "ui/UIPopupCommonReward.h"

namespace eventtest {
namespace {

namespace json = boost::json;

// The moment both clocks start from. It is also SetBoard's default last refill, so a board short
// of dice has a whole recharge period ahead of it when the page opens.
constexpr const char* kStart = "2026-05-10 12:00:00";
// The id of the dice-full notification: SetUp cancels it and the tests look it up in the
// platform's list.
constexpr int kDiceNotification = 7;
constexpr int kDiceAd = 61;

class DicePage : public EventTest {
protected:
    void SetUp() override {
        EventTest::SetUp();
        TableManager& tables = TableManager::Instance();
        // Cleared first so that the sample rows are the whole table. Rows left from elsewhere
        // would change the tiles and goals that the tests count.
        tables.eventDiceSeasonDic.clear();
        for (const json::value& row : support::SampleRows("event_marble_season.json")) {
            TableManager::EventDiceSeason season{};
            ASSERT_TRUE(ReadGameRecord(row, season));
            tables.eventDiceSeasonDic[season.season] = season;
        }
        tables.eventDiceTileDic.clear();
        for (const json::value& row : support::SampleRows("event_marble_slot_reward.json")) {
            TableManager::EventDiceTile tile{};
            ASSERT_TRUE(ReadGameRecord(row, tile));
            // Keyed by season and then by slot, so a second row for the same slot would replace
            // the first.
            tables.eventDiceTileDic[tile.season_id][tile.slot_id] = tile;
        }
        tables.eventDiceGoalDic.clear();
        for (const json::value& row : support::SampleRows("event_marble_complete_reward.json")) {
            TableManager::EventDiceGoal goal{};
            ASSERT_TRUE(ReadGameRecord(row, goal));
            tables.eventDiceGoalDic[goal.season_id][goal.step] = goal;
        }
        Fill("advertisement_reward.json", tables.adRewardDic);
        // The server and the client each count refills on a clock of their own. Both start at the
        // same moment, or the two sides would disagree about how many dice are owed.
        game.SetNow(kStart);
        SetServerTime(kStart);
        PlatformManager& platform = PlatformManager::Instance();
        platform.firebaseApp = "default";
        platform._isInitLocalPush = true;
        DataManager::Instance().m_cMyInfo->night_push_allowed_yn = "Y";
        // Notifications and analytics records belong to the platform, not to the test. A leftover
        // from an earlier test could satisfy Scheduled or EventsNamed by itself.
        engine::Platform::Locals().notifications.Cancel(kDiceNotification);
        engine::Platform::Locals().analytics.ClearRecords();
    }
    void TearDown() override {
        // PlatformManager outlives the test, so the flag set in SetUp has to be taken back for the
        // tests that follow.
        PlatformManager::Instance()._isInitLocalPush = false;
        EventTest::TearDown();
    }

    // Moves to the page, lets the move settle and runs three frames before handing the page out.
    // Callers check the result for null before they use it. SetBoard writes only the server's
    // side, so it has to run before this for the page to show that board.
    UIEventDice* Open() {
        ContentsMoveManager::Instance().MoveContents(eMoveContents::EventDice);
        Settle();
        engine.RunFrames(3);
        return UIManager::Instance().GetCurrentPageInstance<UIEventDice>();
    }
    // The stand-in's board for Mina: the piece on `tile` with `laps` done, the dice as given.
    void SetBoard(int tile, int laps, int dice, const std::string& lastRefill = kStart) {
        // ASSERT needs a function returning void, and a failure here leaves only this helper, not
        // the calling test. The reward step of 0 means that no goal counts as paid, whatever the
        // number of laps.
        ASSERT_TRUE(game.SetUserValue(kMina, "marble",
                                      json::object{{"current_season", 1},
                                                   {"current_slot_id", tile},
                                                   {"complete_cnt", laps},
                                                   {"complete_reward_step", 0}}));
        // This replaces the player's whole event_goods list with one entry. Type 2 is the dice
        // entry, the one ServerDice looks for.
        ASSERT_TRUE(game.SetUserValue(kMina, "event_goods",
                                      json::array{json::object{{"event_type", 2},
                                                               {"cnt", dice},
                                                               {"last_refill_time", lastRefill}}}));
    }
    // Reads the dice entry as the server has stored it, independent of the client's copy in
    // Dice(). Without such an entry the result is an empty object, and a caller's at("cnt") on it
    // throws.
    json::object ServerDice() const {
        const json::value stored = game.UserValue(kMina, "event_goods");
        for (const json::value& goods : stored.as_array()) {
            if (goods.as_object().at("event_type").as_int64() == 2) {
                return goods.as_object();
            }
        }
        return {};
    }
    bool Tap(UIEventDice& page, const char* button) {
        return TapOn(page.objBottom->FindChild(button));
    }
    // Waits until no request is pending, then runs two frames so that the page can act on the
    // answer before a test looks at it.
    void Answered() {
        ASSERT_TRUE(RunUntil([] { return !NetworkManager::Instance().HasPendingRequest(); }));
        engine.RunFrames(2);
    }
    // Compares only the start of each message, so a log line may end in details that the test does
    // not pin down.
    static bool Logged(engine::LogCapture& log, const std::string& text) {
        bool found = false;
        for (const engine::LogCapture::Line& line : log.Take()) {
            found = found || line.message.starts_with(text);
        }
        return found;
    }
    // The notification as the platform's own scheduler holds it (the runner's list).
    static bool Scheduled(int id) {
        return engine::Platform::Locals().notifications.Find(id).has_value();
    }
    // The timer shows the seconds left, which the frames since the moment was set have worn down.
    static void ExpectTimer(UIEventDice& page, int seconds) {
        // The clock runs on while frames pass, so the seconds may be off by two. The label is
        // compared with the current remainder instead of the expected one, so that check stays
        // exact.
        EXPECT_NEAR(Dice().refill_remain, seconds, 2);
        EXPECT_EQ(Shown(page.lbRechargeTime), Utils::ConvertRemainTimeToStringHms(Dice().refill_remain));
    }
    static ServerEventDiceData& Board() { return DataManager::Instance().serverEventDiceData; }
    // Dereferences the pointer held by DataManager, so it may be used only while that data exists.
    // The result is a reference to the live data, and later frames show through it.
    static ServerEventDiceConsumeData& Dice() { return *DataManager::Instance().serverEventDiceConsumeData; }
};

TEST_F(DicePage, TheSideMenusPageShowsTheBoardTheDiceAndTheGoals) {
    SetBoard(3, 4, 5);
    UIEventDice* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Shown(page->lbHasDiceCount), "5/5");
    EXPECT_EQ(Shown(page->lbRollCount_Max), "x5");
    EXPECT_EQ(Shown(page->lbRunsValue), "4");
    EXPECT_FALSE(page->objRechargeTime->ActiveSelf()) << "full: no refill shown";
    // Goals at 1, 3, 6 and 10 laps: two quarters and a third of the next, (1/4 + 1/4 + 1/12) * 598.
    EXPECT_EQ(static_cast<int>(page->sprSlider->Width()), 348);
    ASSERT_EQ(page->_scoreMarkers.size(), 5u);
    // Markers are looked up by their goal's laps, not by position: four laps have reached the goal
    // at 3 but not the one at 6.
    EXPECT_TRUE(page->_scoreMarkers.at(3)->FindChild("Active")->ActiveSelf());
    EXPECT_FALSE(page->_scoreMarkers.at(6)->FindChild("Active")->ActiveSelf());
    EXPECT_TRUE(page->diceTiles[0]->objText->ActiveSelf()) << "the start tile";
    EXPECT_FALSE(page->diceTiles[0]->objReward->ActiveSelf());
    EXPECT_EQ(Shown(page->diceTiles[1]->lbCount), "100");
    // Tiles are numbered from 1 while diceTiles and TileWorld count from 0, so tile 3 is index 2.
    EXPECT_EQ(page->_playingPiece->WorldPosition(), page->TileWorld(2));
}

TEST_F(DicePage, OneDieWalksThePieceTileByTileThenPaysTheTileAndStartsTheRefill) {
    SetBoard(3, 0, 5);
    UIEventDice* page = Open();
    ASSERT_NE(page, nullptr);
    // Noted before the roll, because the landing tile may pay coins.
    const int coins = DataManager::Instance().m_cMyInfo->coin;
    ASSERT_TRUE(Tap(*page, "btnRoll_1"));
    Answered();
    const int landed = Board().current_slot_id;
    // The throw is random, so it is worked out from the landing tile: landing on 6 gives (6 - 3 +
    // 16) % 16 = 3. Adding 16 keeps the dividend from going negative, and a result of 0 would mean
    // that the piece had not moved.
    const int thrown = (landed - 3 + 16) % 16;
    ASSERT_GE(thrown, 1);
    EXPECT_EQ(Shown(page->lbHasDiceCount), "4/5");
    EXPECT_EQ(ServerDice().at("cnt").as_int64(), 4);
    EXPECT_TRUE(TouchBlocked()) << "held until the piece has arrived";
    EXPECT_TRUE(page->objRechargeTime->ActiveSelf());
    // Leaving the full count of five starts a whole recharge period of 600 seconds.
    ExpectTimer(*page, 600);
    ASSERT_TRUE(Scheduled(kDiceNotification))
        << "scheduled for when the dice are full";

    // Stops 0.3 seconds before the die's time is over, when the piece must still be on its old
    // tile. The next 0.5 seconds pass that moment by 0.2, so the die is gone and the piece has
    // left but has not had time to finish.
    engine.AdvanceSeconds(UIEventDice::kDiceSeconds - 0.3);
    EXPECT_EQ(page->trDicePivot->ChildCount(), 1u) << "the die shows first";
    EXPECT_EQ(page->_playingPiece->WorldPosition(), page->TileWorld(2));
    engine.AdvanceSeconds(0.5);
    EXPECT_EQ(page->trDicePivot->ChildCount(), 0u);
    EXPECT_NE(page->_playingPiece->WorldPosition(), page->TileWorld(2)) << "on its way";
    // The length of the walk depends on the throw, so the test waits for the popup, for up to ten
    // seconds on the clock, instead of advancing by a fixed time.
    ASSERT_TRUE(RunUntil([] { return LivePopup() != nullptr; }, support::Patience::Clock(10.0)));
    EXPECT_EQ(page->_playingPiece->WorldPosition(), page->TileWorld(landed - 1));
    EXPECT_FALSE(TouchBlocked());
    auto* reward = Popup<UIPopupCommonReward>();
    ASSERT_NE(reward, nullptr);
    // Tile 1 is the start tile and carries no reward of its own, so the count is checked only for
    // the other tiles.
    if (landed != 1) {
        ASSERT_EQ(reward->rewardList->size(), 1u) << "the landing tile's reward";
    }
    // Not every tile need pay coins, so the balance is only required not to fall.
    EXPECT_GE(DataManager::Instance().m_cMyInfo->coin, coins);
    const auto rolls = engine::Platform::Locals().analytics.EventsNamed("UseToken");
    ASSERT_FALSE(rolls.empty());
}

TEST_F(DicePage, AllTheDiceOpenTheResultPopupWhoseCloseShowsTheTileAndLapRewards) {
    // From tile 15 five dice must pass the start: a lap, and the goal of one lap.
    SetBoard(15, 0, 5);
    UIEventDice* page = Open();
    ASSERT_NE(page, nullptr);
    // Counted before the roll, so that the goal's mail shows as growth whatever mail the player
    // already had.
    const size_t mailsBefore = game.UserTable(kMina, "user_mail").size();
    ASSERT_TRUE(Tap(*page, "btnRoll_Max"));
    Answered();
    EXPECT_EQ(ServerDice().at("cnt").as_int64(), 0);
    EXPECT_EQ(Shown(page->lbHasDiceCount), "0/5");
    // Five dice throw at least 5, and 15 + 5 goes past 16 to tile 4, so one lap is certain however
    // the dice fall. Further laps are possible, hence the lower bound.
    EXPECT_GE(Board().complete_cnt, 1);
    EXPECT_GE(Board().complete_reward_step, 1);
    EXPECT_EQ(page->_playingPiece->WorldPosition(), page->TileWorld(Board().current_slot_id - 1))
        << "put on its last tile at once";
    EXPECT_GT(game.UserTable(kMina, "user_mail").size(), mailsBefore) << "the goal's wear is mailed";
    EXPECT_TRUE(DataManager::Instance().serverSystemMailItemDataDic.contains(0));

    auto* result = Popup<UIPopupEventRollPlayResult>();
    ASSERT_NE(result, nullptr);
    // One row for each die thrown; the remaining slots of the popup stay hidden.
    for (int i = 0; i < UIPopupEventRollPlayResult::kSlots; ++i) {
        EXPECT_EQ(result->slots[static_cast<size_t>(i)]->Owner()->ActiveSelf(), i < 5) << "row " << i;
    }
    EXPECT_EQ(Shown(result->lbRunsCount), "1") << "the one-lap goal";
    EXPECT_TRUE(result->objRuns->ActiveSelf());
    EXPECT_FALSE(result->objRunsDiable->ActiveSelf());
    EXPECT_EQ(Shown(result->lbCompleteCount), std::to_string(result->_completeRewards.size()));
    ASSERT_FALSE(result->_completeRewards.empty());
    // Read before the tap, because the popup is closed by it and the pointer is not used after
    // that.
    size_t tiles = result->_tileRewards.size();

    ASSERT_TRUE(TapOn(result->Owner()->FindChild("UIPopupNormal/btnConfirm")));
    engine.RunFrames(3);
    auto* reward = Popup<UIPopupCommonReward>();
    ASSERT_NE(reward, nullptr);
    EXPECT_GE(reward->rewardList->size(), 1u);
    // Equal rewards are merged into one entry, so the list may be shorter than the tiles passed to
    // it. The laps' coins can add one entry at most.
    EXPECT_LE(reward->rewardList->size(), tiles + 1) << "tiles and the laps' coins, merged";
    const auto bonuses = engine::Platform::Locals().analytics.EventsNamed("GetBonus");
    EXPECT_GE(bonuses.size(), 2u) << "the roll and its goal's laps";
}

TEST_F(DicePage, TheResultRowsPairDiceWithTileRewardsAndShowTheStartTileAsText) {
    SetBoard(3, 0, 5);
    ASSERT_NE(Open(), nullptr);
    RewardInfo coins(eRewardType::Coin, 100, 0, false);
    // A count of 0 stands for the start tile here: its row shows the start text in place of an
    // icon and an amount.
    RewardInfo start(eRewardType::PetTicket, 0, 0, false);
    // The popup is opened directly with chosen values, so the rows do not depend on a random
    // throw. The parameters go by position: the first list of rewards has one entry per die, the
    // start tile included, and the second has only those that are paid out.
    UIManager::Instance().AddPopup(
        eUIPopup::UIPopupEventRollplayResult,
        Utils::ToParameter(4, std::vector<RewardInfo>{coins, start, coins, coins}, std::vector<RewardInfo>{coins, coins, coins},
                           std::vector<RewardInfo>{}, std::vector<RewardInfo>{}, std::vector<int>{2, 6, 1, 3}, 0),
        false);
    engine.RunFrames(2);
    auto* result = Popup<UIPopupEventRollPlayResult>();
    ASSERT_NE(result, nullptr);
    EventRollplayResultSlot& second = *result->slots[1];
    EXPECT_TRUE(second.lbStart->Owner()->ActiveSelf());
    EXPECT_FALSE(second.lbItemCount->Owner()->ActiveSelf());
    EXPECT_FALSE(second.texIcon->Enabled());
    // Die faces are indexed from 0, so the second die's 6 lights objDice[5] and the other faces
    // stay dark.
    EXPECT_TRUE(second.objDice[5]->ActiveSelf());
    EXPECT_FALSE(second.objDice[1]->ActiveSelf());
    EXPECT_TRUE(result->slots[0]->lbItemCount->Owner()->ActiveSelf());
    EXPECT_FALSE(result->slots[4]->Owner()->ActiveSelf());
    EXPECT_FALSE(result->objRuns->ActiveSelf()) << "no goal and no lap";
    EXPECT_TRUE(result->objRunsDiable->ActiveSelf());
    result->OnClose();
    engine.RunFrames(2);
    auto* reward = Popup<UIPopupCommonReward>();
    ASSERT_NE(reward, nullptr);
    ASSERT_EQ(reward->rewardList->size(), 1u);
    // Three rewards of 100 coins are merged into a single entry of 300.
    EXPECT_EQ(reward->rewardList->front().Count, 300) << "the three tiles' coins, the start tile none";
}

// The last refill was at 12:00 with a period of ten minutes, so dice fall due at 12:10, 12:20 and
// 12:30. The client adds at most one in a frame, which is why the test steps through the frames
// singly after the clock jumps.
TEST_F(DicePage, TheRefillRunsOnTheServerClockOneDiePerFrame) {
    SetBoard(3, 0, 2);
    UIEventDice* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Dice().cnt, 2);
    ExpectTimer(*page, 600);
    // Back 25 minutes later: two refills are owed, and they come one a frame.
    SetServerTime("2026-05-10 12:25:00");
    engine.RunFrames(1);
    EXPECT_EQ(Dice().cnt, 3);
    engine.RunFrames(1);
    EXPECT_EQ(Dice().cnt, 4);
    engine.RunFrames(1);
    EXPECT_EQ(Dice().cnt, 4) << "the third period has not passed";
    // The next die is due at 12:30, counted from the due moments and not from the return at 12:25,
    // so 300 seconds are left.
    ExpectTimer(*page, 300);
    EXPECT_EQ(Shown(page->lbHasDiceCount), "4/5");
    // One second past the third due moment, which brings the fifth die and ends the refill.
    SetServerTime("2026-05-10 12:30:01");
    engine.RunFrames(2);
    EXPECT_EQ(Dice().cnt, 5);
    EXPECT_EQ(page->_refillTime, DateTime::MinValue()) << "full: no refill running";
    EXPECT_FALSE(page->objRechargeTime->ActiveSelf());
    // The stand-in counts the same on its own clock.
    game.SetNow("2026-05-10 12:30:01");
    ContentsMoveManager::Instance().MoveContents(eMoveContents::EventDice);
    Settle();
    EXPECT_EQ(ServerDice().at("cnt").as_int64(), 5);
}

TEST_F(DicePage, TheFullDiceStartARefillAtOnceAndALowerCountLeavesItRunning) {
    SetBoard(3, 0, 5);
    UIEventDice* page = Open();
    ASSERT_NE(page, nullptr);
    RecvPostEventMarble roll;
    roll.passing_slot_list = {5};
    roll.dice_result = {2};
    // The answer is handed straight to the handler instead of coming from the server, so the tile
    // and the dice are fixed and the moment of the roll is known.
    page->OnRecvPostEventMarble(roll, 2);
    const DateTime first = page->_refillTime;
    EXPECT_NEAR(first.SecondsSince(*DateTime::ParseExact("2026-05-10 12:10:00")), 0.0, 2.0)
        << "a full recharge time from now";
    EXPECT_EQ(Dice().refill_remain, 600);
    // Three minutes later a restarted refill would be due at 12:13. Keeping 12:10 proves that the
    // second roll left the running one alone.
    SetServerTime("2026-05-10 12:03:00");
    page->OnRecvPostEventMarble(roll, 2);
    EXPECT_EQ(page->_refillTime, first) << "a running refill goes on";
    // Five minus four dice: full in the running seven minutes and two more periods.
    engine.RunFrames(1);
    EXPECT_TRUE(Scheduled(kDiceNotification));
}

// Each bad answer must leave the piece on tile 3 and still give touch back. The cases share one
// page, and since the piece does not move, each of them starts from the same tile.
TEST_F(DicePage, AnAnswerOffTheRingNeverWalksForever) {
    SetBoard(3, 0, 5);
    UIEventDice* page = Open();
    ASSERT_NE(page, nullptr);
    struct Case {
        const char* what;
        std::vector<int> landed;
    };
    const Case cases[] = {{"a tile past 16", {40}}, {"tile 0", {0}}, {"no tile at all", {}}};
    for (const Case& c : cases) {
        RecvPostEventMarble roll;
        roll.passing_slot_list = c.landed;
        roll.dice_result = {3};
        page->OnRecvPostEventMarble(roll, 1);
        EXPECT_EQ(Board().current_slot_id, 3) << c.what;
        // Touch is held during a roll, so its release within five seconds is the sign that the
        // walk has ended.
        ASSERT_TRUE(RunUntil([] { return !TouchBlocked(); }, support::Patience::Clock(5.0))) << c.what;
        // Popups are closed before the next case, so that it begins on the bare page.
        while (LivePopup() != nullptr) {
            UIManager::Instance().RemovePopup();
            engine.RunFrames(1);
        }
    }
}

TEST_F(DicePage, TooFewDiceOfferTheTopUpWhoseBoughtDiceEndTheRefill) {
    SetBoard(3, 0, 0);
    // The watch count is set to 0 on the server and again in the client's own data below, so both
    // sides agree that the advertisement has not been used.
    ASSERT_TRUE(game.SetUserTable(kMina, "user_advertisement_watch",
                                  json::array{json::object{{"ad_id", kDiceAd}, {"watch_cnt", 0}}}));
    DataManager::Instance().serverAdRewardData[kDiceAd] = ServerAdRewad{kDiceAd, 0};
    UIEventDice* page = Open();
    ASSERT_NE(page, nullptr);
    // Marks how many requests have arrived so far, so that Sent lists only those that follow the
    // tap.
    const size_t sent = ReceivedCount();
    ASSERT_TRUE(Tap(*page, "btnRoll_1"));
    auto* offer = Popup<UIPopupCommonBuyWealthAd>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->data.type, 2);
    EXPECT_EQ(offer->data.adId, kDiceAd);
    EXPECT_EQ(Sent(sent), std::vector<std::string>{}) << "no roll sent";
    // Confirms ten dice by the free payment without pressing the popup's button. The purchase
    // still goes through the server, which is why Answered follows.
    offer->OnConfirmedPurchase(10, UIPopupCommonBuyWealthAd::kPayFree);
    Answered();
    EXPECT_EQ(Dice().cnt, 10);
    // The maximum of five limits the refill but not bought dice, so the count may stand above it.
    // At or over the maximum no refill runs and no notification is needed.
    EXPECT_EQ(Shown(page->lbHasDiceCount), "10/5");
    EXPECT_EQ(page->_refillTime, DateTime::MinValue());
    EXPECT_FALSE(page->objRechargeTime->ActiveSelf());
    EXPECT_FALSE(Scheduled(kDiceNotification));
}

TEST_F(DicePage, WithoutADiceAdvertisementNoOfferOpens) {
    SetBoard(3, 0, 0);
    DataManager::Instance().serverAdRewardData.clear();
    UIEventDice* page = Open();
    ASSERT_NE(page, nullptr);
    // Capturing starts after the page has opened, so the message found must come from the tap.
    engine::LogCapture log;
    ASSERT_TRUE(Tap(*page, "btnRoll_Max"));
    EXPECT_EQ(Popup<UIPopupCommonBuyWealthAd>(), nullptr);
    EXPECT_TRUE(Logged(log, "can not found ad id"));
}

TEST_F(DicePage, TheWearViewDressesItsOwnFigureAndWrapsRoundTheSets) {
    SetBoard(3, 4, 5);
    UIEventDice* page = Open();
    ASSERT_NE(page, nullptr);
    // A copy and not a reference, so that the comparison after the view has opened can reveal a
    // change.
    const auto look = DataManager::Instance().wearCurrentDic;
    ASSERT_TRUE(TapOn(engine::GameObject::Find(page->Owner()->Path() + "/objBoard/btnWearReward")));
    EXPECT_TRUE(page->objWearReward->ActiveSelf());
    EXPECT_FALSE(page->objBoard->ActiveSelf());
    EXPECT_EQ(page->_groupId, 1);
    EXPECT_EQ(page->reuseGrid->MaxCellData(), 2);
    // The first set's wears belong to the goals at 1 and 3 laps and the second set's to 6 and 10,
    // so four laps hold the whole first set and nothing of the second.
    EXPECT_TRUE(page->reuseGrid->GetCellData<CommonWearCompactCellData>(1)->isHold) << "3 laps of 4";
    EXPECT_EQ(DataManager::Instance().wearCurrentDic, look) << "the working look is not written";
    page->OnClickedWearArrow(1);
    EXPECT_EQ(page->_groupId, 2);
    EXPECT_FALSE(page->reuseGrid->GetCellData<CommonWearCompactCellData>(0)->isHold) << "6 laps of 4";
    // There are two sets, so a step forward from 2 returns to 1, and a step back from 1 goes to 2.
    page->OnClickedWearArrow(1);
    EXPECT_EQ(page->_groupId, 1);
    page->OnClickedWearArrow(-1);
    EXPECT_EQ(page->_groupId, 2);
    PressBack();
    EXPECT_FALSE(page->objWearReward->ActiveSelf());
    EXPECT_TRUE(page->objBoard->ActiveSelf());
    EXPECT_EQ(UIManager::Instance().GetCurrentPageInstance<UIEventDice>(), page) << "back closes the view first";
}

}  // namespace
}  // namespace eventtest
