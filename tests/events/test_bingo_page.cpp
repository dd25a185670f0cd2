// The bingo page and its popups over loopback: picks tapped where they are drawn, the server's
// cell and rewards drawn and applied, the line and all-complete effects in their order, the
// all-complete reward taken once, and the failures that must leave the bar's buttons free.

#include <optional>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "analytics/FirebaseLogManager.h"
#include "engine/log_capture.h"
#include "events/BingoPick.h"
#include "events/UIEventBingo.h"
#include "events/UIPopupBingoReward.h"
#include "events_fixture.h"
#include "net/PlatformManager.h"
#include "player/PlayerData.h"
#include "support/analytics_events.h"
#include "ui/UIPopupCommonReward.h"

namespace eventtest {
namespace {

namespace json = boost::json;

// Builds a board one cell short of full, in rising order. AllBut(13) gives 24 numbers, 1 to 12 and
// 14 to 25, so 13 is the one cell a pick can still open. A number outside 1 to 25 would leave
// nothing out and give all 25.
std::vector<int> AllBut(int number) {
    std::vector<int> numbers;
    for (int n = 1; n <= 25; ++n) {
        if (n != number) {
            numbers.push_back(n);
        }
    }
    return numbers;
}

class BingoPage : public EventTest {
protected:
    void SetUp() override {
        EventTest::SetUp();
        PlatformManager::Instance().firebaseApp = "default";
        // Cleared after the base set-up, so the event counts the tests compare cover only what the
        // test itself does.
        engine::Platform::Locals().analytics.ClearRecords();
    }
    // As the side menu's entry opens it: the board loaded, then the page.
    UIEventBingo* Open() {
        ContentsMoveManager::Instance().MoveContents(eMoveContents::Bingo);
        Settle();
        engine.RunFrames(3);
        return UIManager::Instance().GetCurrentPageInstance<UIEventBingo>();
    }
    bool TapPick(UIEventBingo& page) {
        return TapOn(page.bingoPickBtnObj->FindChild("btnPick"));
    }
    // Lets the answer arrive; the page's waits then run on the engine's clock.
    void Answered() {
        // A timeout here is a fatal failure, but it returns only from this helper; the calling
        // test goes on to its own checks.
        ASSERT_TRUE(RunUntil([] { return !NetworkManager::Instance().HasPendingRequest(); }));
        engine.RunFrames(2);
    }
    // An effect that isn't set counts as not playing, so a missing reference fails the EXPECT_TRUE
    // checks instead of crashing them.
    static bool Playing(const engine::Ref<engine::ParticleSystem>& fx) {
        return fx && fx->IsPlaying();
    }
};

// Follows one pick through the client's state, the drawn page, the server's table and the
// analytics. The bar must stay blocked from the answer until the reward popup shows, so no second
// pick can slip in between.
TEST_F(BingoPage, APickOpensTheServersCellTakesItsTicketAndShowsTheRewardAfterHalfASecond) {
    UIEventBingo* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Shown(page->m_ExchangeTicketCount), "30");
    EXPECT_EQ(Shown(page->m_PickButtonWealthCount), "1");
    const int coins = DataManager::Instance().m_cMyInfo->coin;

    ASSERT_TRUE(TapPick(*page));
    Answered();
    const ServerEventBingoData& state = DataManager::Instance().serverBingoData;
    ASSERT_EQ(state.collectBingoNumList.size(), 1u);
    // The server chooses the cell, so the test reads which one it was instead of expecting a fixed
    // number. Cells are numbered from 1 and slots from 0: cell 7 is slot 6.
    const int number = state.collectBingoNumList.front();
    EXPECT_TRUE(page->bingoSlotArr[static_cast<size_t>(number - 1)]->IsOpen());
    EXPECT_TRUE(page->bingoSlotArr[static_cast<size_t>(number - 1)]->fxPickObj->ActiveSelf());
    EXPECT_EQ(ClientTickets(), 29);
    EXPECT_EQ(Shown(page->m_ExchangeTicketCount), "29");
    const json::array stored = game.UserTable(kMina, "user_item");
    // SetTickets replaced the whole item table with a single row, so row 0 is the ticket's.
    EXPECT_EQ(stored.at(0).at("cnt").to_number<int>(), 29) << "the server took the same ticket";
    EXPECT_TRUE(TouchBlocked());
    EXPECT_EQ(Popup<UIPopupCommonReward>(), nullptr);

    // Just past the half second, counted on the engine's clock; the two frames let the page act on
    // the time that has passed.
    engine.AdvanceSeconds(0.55);
    engine.RunFrames(2);
    EXPECT_NE(Popup<UIPopupCommonReward>(), nullptr) << "no line: the popup after 0.5 s";
    EXPECT_FALSE(TouchBlocked());
    const auto bingo = engine::Platform::Locals().analytics.EventsNamed("bingo");
    ASSERT_EQ(bingo.size(), 1u);
    EXPECT_EQ(bingo[0].parameters.at(0).name, "bingo_detail_id");
    // Only a lower bound, since the reward drawn need not be coins.
    EXPECT_GE(DataManager::Instance().m_cMyInfo->coin, coins);
}

// Takes a board from one missing cell to fully paid: the last pick, the line effects, the
// all-complete effect, the queued popups, then the choice of the board's reward. The order
// matters, as the complete button is tapped only once the popups are confirmed.
TEST_F(BingoPage, TheCentreCompletesFourLinesAndTheBoardWhoseRewardIsTakenOnce) {
    SetBoard(AllBut(13));
    UIEventBingo* page = Open();
    ASSERT_NE(page, nullptr);
    // A 5 by 5 board has 12 lines: 5 rows, 5 columns and 2 diagonals. The centre lies on one row,
    // one column and both diagonals, so without it 12 - 4 = 8 are complete.
    EXPECT_EQ(page->currentClearLine, 8);
    EXPECT_TRUE(page->bingoPickBtnObj->ActiveSelf());

    ASSERT_TRUE(TapPick(*page));
    Answered();
    EXPECT_EQ(page->currentClearLine, 12);
    EXPECT_TRUE(page->bingoCompleteBtnObj->ActiveSelf()) << "the buttons switch at once";
    EXPECT_FALSE(page->bingoPickBtnObj->ActiveSelf());
    // Row 2, column 2 and both diagonals, each with its own effect.
    EXPECT_TRUE(Playing(page->horiLineCompFx));
    EXPECT_TRUE(Playing(page->verLineCompFx));
    EXPECT_TRUE(Playing(page->leftDiaLineCompFx));
    EXPECT_TRUE(Playing(page->rightDiaLineCompFx));
    // The board is already full here, but its own effect has to wait until the line effects have
    // had their time.
    EXPECT_FALSE(Playing(page->allCompleteFx));
    for (const auto& marker : page->m_ClearLintGo) {
        EXPECT_TRUE(marker->ActiveSelf());
    }

    engine.AdvanceSeconds(1.75);
    engine.RunFrames(2);
    EXPECT_TRUE(Playing(page->allCompleteFx)) << "the all-complete effect at 1.7 s";
    EXPECT_EQ(Popup<UIPopupCommonReward>(), nullptr);
    EXPECT_TRUE(TouchBlocked());
    // Adds to the 1.75 s already advanced, 4.75 s in all, just past the moment the popup is due.
    engine.AdvanceSeconds(3.0);
    engine.RunFrames(2);
    ASSERT_NE(Popup<UIPopupCommonReward>(), nullptr) << "the reward popup at 4.7 s";
    EXPECT_FALSE(TouchBlocked());
    // The quests of the four lines and of the board.
    const auto quests = engine::Platform::Locals().analytics.EventsNamed("PlayQuest");
    EXPECT_EQ(quests.size(), 5u);

    // One entry a confirm: the cell's, the four lines' and the line counts' rewards.
    for (int shown = 0; shown < 10 && Popup<UIPopupCommonReward>() != nullptr; ++shown) {
        ASSERT_TRUE(Tap("Popup/UIPopupCommonReward/UIPopupNormal/btnConfirm"));
    }
    // The loop above stops after ten confirms, so a popup that never goes away fails here instead
    // of hanging the test.
    ASSERT_EQ(Popup<UIPopupCommonReward>(), nullptr);
    ASSERT_TRUE(TapOn(page->bingoCompleteBtnObj->FindChild("btnComplete")));
    auto* select = Popup<UIPopupBingoSelectReward>();
    ASSERT_NE(select, nullptr);
    ASSERT_EQ(select->allCompleteRewardDataList.size(), 3u);
    const int coins = DataManager::Instance().m_cMyInfo->coin;
    // Client and server each get their own starting count, taken after the earlier rewards were
    // confirmed, so the 5000 is measured on each side without assuming the two agreed beforehand.
    const int serverCoins = game.User(kMina)->at("coin").to_number<int>();
    ASSERT_TRUE(TapOn(select->rewardSlotArr[2]->Owner()));
    ASSERT_TRUE(RunUntil([] { return Popup<UIPopupCommonReward>() != nullptr; }));
    EXPECT_TRUE(DataManager::Instance().serverBingoData.haveAllBingoReward);
    EXPECT_TRUE(page->haveRewardBtnObj->ActiveSelf());
    EXPECT_FALSE(page->bingoCompleteBtnObj->ActiveSelf());
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->coin, coins + 5000);
    EXPECT_EQ(game.User(kMina)->at("coin").to_number<int>(), serverCoins + 5000);

    // The server pays it once: a second choice is refused.
    bool again = false;
    // Sent straight through the network manager, because the page has already hidden its complete
    // button and offers no way to ask twice. The flag is read only after Settle, so that the
    // answer has had time to arrive.
    NetworkManager::Instance().RequestAllBingoReward(23, [&again] { again = true; });
    Settle();
    EXPECT_FALSE(again);
}

// Cells restored from the server must look open without replaying what a fresh pick plays. Numbers
// 1 to 5 fill the first row, which makes the one line; 9 sits alone in the second row and
// completes nothing.
TEST_F(BingoPage, AReopenedBoardShowsItsOpenCellsAndMarkersWithoutEffects) {
    SetBoard({1, 2, 3, 4, 5, 9});
    UIEventBingo* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->currentClearLine, 1);
    EXPECT_TRUE(page->m_ClearLintGo[0]->ActiveSelf());
    EXPECT_FALSE(page->m_ClearLintGo[1]->ActiveSelf());
    for (const int cell : {0, 1, 2, 3, 4, 8}) {
        EXPECT_TRUE(page->bingoSlotArr[static_cast<size_t>(cell)]->IsOpen()) << cell;
        EXPECT_FALSE(page->bingoSlotArr[static_cast<size_t>(cell)]->fxPickObj->ActiveSelf()) << cell;
    }
    EXPECT_FALSE(page->bingoSlotArr[5]->IsOpen());
    EXPECT_FALSE(Playing(page->horiLineCompFx));
    // The opening clip readies every cell, then the sweep starts each.
    engine.AdvanceSeconds(0.5);
    engine.RunFrames(3);
    const auto& triggers = page->bingoSlotArr[24]->slotAnim->Triggers();
    // The whole list is compared, so a repeated, missing or swapped trigger on the last cell fails
    // too.
    EXPECT_EQ(triggers, (std::vector<std::string>{"ready", "start"}));
}

TEST_F(BingoPage, TooFewTicketsShowTheToastAndSendNothing) {
    SetTickets(0);
    UIEventBingo* page = Open();
    ASSERT_NE(page, nullptr);
    // Counted after the page has opened, so the requests made by opening it aren't mistaken for a
    // pick.
    const size_t before = ReceivedCount();
    ASSERT_TRUE(TapPick(*page));
    EXPECT_EQ(ToastText(), "Not enough tickets");
    EXPECT_EQ(Sent(before), std::vector<std::string>{});
    EXPECT_FALSE(TouchBlocked());
}

// Two bad answers in a row on the same page: one that names a cell but no reward, then an error.
// Both must release the touch block set for the pick and leave the client's board as it was.
TEST_F(BingoPage, AnAnswerThatOpensNoRewardOrAnErrorLeavesTheBarFree) {
    UIEventBingo* page = Open();
    ASSERT_NE(page, nullptr);
    devserver::HttpResponse noReward;
    noReward.body = R"({"code": 0, "msg": {"bingo_result": [{"collected_bingo_id": 5}]}})";
    game.FailNextHttp("POST", "/v1/event/bingo/reward", noReward);
    // In place before the tap, so that it catches the line logged while the answer is handled.
    engine::LogCapture log;
    ASSERT_TRUE(TapPick(*page));
    Answered();
    bool logged = false;
    for (const engine::LogCapture::Line& line : log.Take()) {
        logged = logged || line.message == "RewardID Error";
    }
    EXPECT_TRUE(logged);
    EXPECT_FALSE(TouchBlocked()) << "released on this path too";
    EXPECT_EQ(ClientTickets(), 30) << "no cost taken";
    // The answer named cell 5, which is slot 4. Without a reward the cell must stay closed, even
    // though its number could be read.
    EXPECT_FALSE(page->bingoSlotArr[4]->IsOpen());

    game.FailNext("POST", "/v1/event/bingo/reward", 500);
    ASSERT_TRUE(TapPick(*page));
    Answered();
    EXPECT_FALSE(TouchBlocked());
    // Checked after both answers, so neither of them may have added a cell.
    EXPECT_TRUE(DataManager::Instance().serverBingoData.collectBingoNumList.empty());
}

TEST_F(BingoPage, TheInformationPopupListsTheOddsTheLineCountsAndTheBoardRewards) {
    UIEventBingo* page = Open();
    ASSERT_NE(page, nullptr);
    // The label only carries the text; the object to tap is the parent of the label's owner.
    ASSERT_TRUE(TapOn(page->rewardInfoBtnLabel->Owner()->Parent()));
    auto* info = Popup<UIPopupBingoReward>();
    ASSERT_NE(info, nullptr);
    // One entry for each reward a cell can open. The counts in this test come from the sample
    // tables the fixture loads, so a change to those rows changes them.
    EXPECT_EQ(info->openRewardReuseGrid->MaxCellData(), 5);
    ASSERT_TRUE(TapOn(info->tabButtonArr[1]->Owner()));
    EXPECT_TRUE(info->lineCompleteComponentObj->ActiveSelf());
    EXPECT_FALSE(info->openRewardComponentObj->ActiveSelf());
    // Two rows of three lines: the first one's reward is the one listed.
    ASSERT_EQ(info->lineCompleteCntReuseGrid->MaxCellData(), 3);
    const auto* three = info->lineCompleteCntReuseGrid->GetCellData<BingoRewardSlotData>(1).get();
    EXPECT_EQ(three->line, 3);
    EXPECT_EQ(three->rewardID, 6107);
    EXPECT_EQ(info->lineCompleteReuseGrid->MaxCellData(), 2);
    ASSERT_TRUE(TapOn(info->tabButtonArr[2]->Owner()));
    EXPECT_TRUE(info->allBingoRewardSlotArr[2]->Owner()->ActiveSelf());
    // Three board rewards fill slots 0 to 2, and the slots beyond them are hidden; the choice
    // popup lists the same number.
    EXPECT_FALSE(info->allBingoRewardSlotArr[3]->Owner()->ActiveSelf());
}

// ---- the answer's rewards ----

class BingoRewards : public EventTest {};

// Calls the reward step directly, with no page or server. The answer carries totals, not gains, so
// applying it overwrites the counts, while the returned list shows the gain against what was held
// before.
TEST_F(BingoRewards, TotalsAreAssignedAndAHeldWearKeepsItsCopies) {
    DataManager& data = DataManager::Instance();
    PlayerData& me = *data.m_cMyInfo;
    me.SetSapphire(40, 100);
    ServerWearData held;
    held.wear_id = 502;
    held.cnt = 2;
    held.id = 77;
    data.RefreshWearItem(held);
    const json::value rewards = json::parse(R"([
        {"free_sapphire": 60, "inapp_sapphire": 45},
        {"wear_reward": {"id": 77, "wear_id": 502, "cnt": 3}},
        {"wear_reward": {"id": 78, "wear_id": 503}},
        {"item_reward": {"item_id": 29101, "cnt": 35}}])");
    // Four entries in give four out: the first names both sapphire pools but yields a single
    // listed reward.
    const std::vector<RewardInfo> listed = BingoPick::ApplyRewards(&rewards.as_array());
    EXPECT_EQ(me.free_sapphire, 60) << "a lower total lowers the pool";
    EXPECT_EQ(me.inapp_sapphire, 45);
    EXPECT_EQ(me.sapphire, 105);
    EXPECT_EQ(data.GetUserItemCount(eUserItemType::wear, 502), 3) << "the server's count";
    EXPECT_EQ(data.GetUserItemCount(eUserItemType::wear, 503), 1) << "one more than held";
    EXPECT_EQ(ClientTickets(), 35);
    ASSERT_EQ(listed.size(), 4u);
    EXPECT_EQ(listed[0].rewardType, eRewardType::InappSapphire);
    // The paid pool went from 40 to 45, so 5 is listed. The free pool fell from 100 to 60 and adds
    // no entry.
    EXPECT_EQ(listed[0].Count, 5);
    EXPECT_EQ(listed[1].rewardType, eRewardType::Wear);
    EXPECT_EQ(listed[1].Count, 0) << "a held wear is listed with 0";
    EXPECT_FALSE(listed[1].isNew);
    EXPECT_TRUE(listed[2].isNew);
    // The ticket total of 35 less the 30 set up by the fixture.
    EXPECT_EQ(listed[3].Count, 5);
}

// Numbers may come as strings, and a missing, empty or wrongly shaped field must read as absent
// instead of throwing. The two fields are read independently: the third case still gives cell 9
// though its reward is -1, the value for none.
TEST_F(BingoRewards, TheAnswerReadsItsCellAndRewardLeniently) {
    const struct {
        const char* msg;
        int rewardId;
        std::optional<int> cell;
    } cases[] = {
        {R"({"reward": [6101], "bingo_result": [{"collected_bingo_id": 7}]})", 6101, 7},
        {R"({"reward": ["6102"], "bingo_result": [{"collected_bingo_id": "8"}]})", 6102, 8},
        {R"({"bingo_result": [{"collected_bingo_id": 9}]})", -1, 9},
        {R"({"reward": [], "bingo_result": []})", -1, std::nullopt},
        {R"({"reward": {"a": 1}, "bingo_result": "x"})", -1, std::nullopt},
    };
    for (const auto& c : cases) {
        const json::value answer = json::object{{"code", 0}, {"msg", json::parse(c.msg)}};
        const BingoPick::Answer read = BingoPick::Read(answer);
        EXPECT_EQ(read.rewardId, c.rewardId) << c.msg;
        EXPECT_EQ(read.cellNumber, c.cell) << c.msg;
    }
}

}  // namespace
}  // namespace eventtest
