// The accumulated-purchase event: the ladder's order and states, the carousel's sets and pages,
// what a claim's answer gives, and the two popups over loopback: opened from the lobby's move,
// a step claimed by its drawn button and paid on both sides, a set step, and the list's place
// kept for the way back from a detail screen.

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "events/EventChargeRules.h"
#include "events/UIPopupEventCharge.h"
#include "events_fixture.h"
#include "player/PlayerData.h"
#include "ui/UIPopupCommonItemDetail.h"
#include "ui/UIReuseScrollView.h"

namespace eventtest {
namespace {

using State = EventCharge::eRewardState;
using Row = TableManager::RechargeRewardData;

// Puts the values that the cases vary first, so the arguments are not in the order of the row's
// fields. With type 0 the reward is a reward id, and with type 1 it is the id of a wear set.
Row Step(int id, int need, int type = 0, int reward = 3, int event = 1) {
    return Row{id, event, type, reward, need};
}

TEST(EventChargeRules, StepsGoByTheirTotalAndTakeTheirStateFromTheRunningTotal) {
    // The rows are out of order on purpose. The one of event 2 asks only 500, so it would come
    // first on the ladder if it were not filtered out.
    const std::vector<Row> rows = {Step(1, 3000), Step(2, 1000), Step(9, 500, 0, 3, 2), Step(3, 2000)};
    struct Case {
        int total;
        std::vector<int> claimed;
        std::vector<State> states;  // in ladder order: 1000, 2000, 3000
    };
    // Claimed steps are given by row id and not by step number: id 2 is the step at 1000, so {1,
    // 3} marks those at 3000 and 2000. A claimed step stays claimed whatever the total, and
    // reaching a goal exactly is enough.
    const Case cases[] = {
        {0, {}, {State::ShortOfGoal, State::ShortOfGoal, State::ShortOfGoal}},
        {2000, {}, {State::Claimable, State::Claimable, State::ShortOfGoal}},  // exactly 2000
        {1999, {2}, {State::Claimed, State::ShortOfGoal, State::ShortOfGoal}},
        {5000, {1, 3}, {State::Claimable, State::Claimed, State::Claimed}},
    };
    for (const Case& c : cases) {
        const auto steps = EventCharge::Steps(rows, 1, c.total, c.claimed);
        ASSERT_EQ(steps.size(), 3u);  // the other event's row is not on this ladder
        for (size_t i = 0; i < steps.size(); ++i) {
            // Step numbers count from 1 in order of the needed total, independent of the row ids.
            EXPECT_EQ(steps[i].step, static_cast<int>(i) + 1);
            EXPECT_EQ(steps[i].state, c.states[i]) << "total " << c.total << " step " << i + 1;
        }
        EXPECT_EQ(steps[0].row.exchange_cnt, 1000);
        EXPECT_EQ(steps[2].row.exchange_cnt, 3000);
    }
}

// Set steps are listed one by one, so set 4 appears twice. Wears 501 and 502 both belong to set 7,
// which appears once. Set 0 counts as no set, reward 77 has no row in the tables, and the set step
// of event 2 belongs to another ladder.
TEST(EventChargeRules, TheCarouselShowsEverySetStepAndEachRewardWearsSetOnce) {
    // A table manager of its own, so the shared instance keeps its rows.
    TableManager tables;
    tables.wearDataDic[501].set_id = 7;
    tables.wearDataDic[502].set_id = 7;
    tables.wearDataDic[600].set_id = 0;
    tables.rewardDataDic[10].wear_id = 501;
    tables.rewardDataDic[11].wear_id = 502;
    tables.rewardDataDic[12].wear_id = 600;  // a wear of no set
    tables.rewardDataDic[13].wear_id = 999;  // a wear the tables lack: skipped
    tables.rechargeRewardDataList = {Step(1, 100, 1, 4), Step(2, 200, 1, 4), Step(3, 300, 0, 10),
                                     Step(4, 400, 0, 11), Step(5, 500, 0, 12), Step(6, 600, 0, 13),
                                     Step(7, 700, 0, 77), Step(8, 800, 1, 5, 2)};
    EXPECT_EQ(EventCharge::WearSetIds(tables, 1), (std::vector<int>{4, 4, 7}));
}

// Each page owns a window of one page width around its position, with the lower edge included and
// the upper one not. With a width of 300, page 1 runs from 150 up to but not including 450, so 149
// is still page 0. Before the first window, past the last, or with no pages at all, there is no
// page.
TEST(EventChargeRules, PagesAreFoundByTheirWindowsAndACentredPageByItsPosition) {
    struct Case {
        float x;
        int count;
        std::optional<int> page;
    };
    const Case cases[] = {
        {0.0f, 3, 0},   {-150.0f, 3, 0}, {149.0f, 3, 0},  {150.0f, 3, 1},
        {600.0f, 3, 2}, {750.0f, 3, std::nullopt}, {-151.0f, 3, std::nullopt}, {0.0f, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EventCharge::PageAt(c.x, 300, c.count), c.page) << c.x;
    }
    // Here the position goes to the nearest page: 620 / 300 is about 2.07, so page 2. A page width
    // of 0 gives page 0.
    EXPECT_EQ(EventCharge::CenteredPage(620.0f, 300), 2);
    EXPECT_EQ(EventCharge::CenteredPage(-40.0f, 300), 0);
    EXPECT_EQ(EventCharge::CenteredPage(620.0f, 0), 0);
}

// Fixture for the two popups. SetUp loads the season and its steps, fixes the texts and sets a
// purchase total of 2,500, which reaches the first two steps but not the third at 3,000.
// OpenLadder then takes the player's way through the information popup to the list, and CellOf
// finds the cell a test wants to look at or tap.
class EventChargePopups : public EventTest {
protected:
    void SetUp() override {
        EventTest::SetUp();
        TableManager& tables = TableManager::Instance();
        // Emptied before loading, so that the ladder is made of the sample rows alone and its step
        // numbers are known.
        tables.rechargeEventSeasonDataList.clear();
        for (const boost::json::value& row : support::SampleRows("sapphire_recharge_event_season.json")) {
            TableManager::RechargeEventSeasonData season{};
            ASSERT_TRUE(ReadGameRecord(row, season));
            tables.rechargeEventSeasonDataList.push_back(season);
        }
        tables.rechargeRewardDataList.clear();
        for (const boost::json::value& row : support::SampleRows("sapphire_recharge_reward.json")) {
            Row step{};
            ASSERT_TRUE(ReadGameRecord(row, step));
            tables.rechargeRewardDataList.push_back(step);
        }
        // Fixed texts, so the labels can be compared word for word without depending on the game's
        // own wording.
        SetTexts({{"recharge_event_slot_title", "Step {0}"}, {"recharge_event_slot_desc", "Buy {0}"},
                  {"common_receive_do", "Claim"}, {"common_receive_complete", "Claimed"},
                  {"common_schedule4", "{0} days left"}});
        SetTotal(2500);
    }

    // Mina's sapphires bought this season, on both sides.
    void SetTotal(int total) {
        ASSERT_TRUE(game.SetUserRecordValue(kMina, "season_collect_sapphire", total));
        ASSERT_TRUE(game.SetUserRecordValue(kMina, "sapphire_reward_season", 1));
        PlayerData& me = *DataManager::Instance().m_cMyInfo;
        me.season_collect_sapphire = total;
        me.sapphire_reward_season = 1;
    }

    // Enters the event as the lobby does and presses the information popup's confirm button to
    // reach the list. A missing popup, a failed tap or a list without its grid gives nullptr,
    // which callers check.
    UIPopupEventCharge* OpenLadder() {
        ContentsMoveManager::Instance().EnterContents(eContentsType::Event_Recharge);
        engine.RunFrames(3);
        auto* info = Popup<UIPopupEventChargeInfo>();
        if (info == nullptr || !Tap("Popup/UIPopupEventChargeInfo/UIPopupNormal/btnConfirm")) {
            return nullptr;
        }
        auto* ladder = Popup<UIPopupEventCharge>();
        return ladder != nullptr && ladder->reuseGrid ? ladder : nullptr;
    }

    // The drawn cell of the step with that number.
    static EventChargeSlot* CellOf(UIPopupEventCharge& ladder, int step) {
        // The grid reuses its cells, so a cell is recognised by the data it shows now and not by
        // its place in the list. Inactive cells are passed over, as their data may be old. A step
        // that is not drawn gives nullptr.
        for (const auto& cell : ladder.reuseGrid->CellListData()) {
            auto* slot = static_cast<EventChargeSlot*>(cell.Get());
            if (slot != nullptr && slot->Owner()->ActiveSelf() && slot->cellData &&
                slot->cellData->step == step) {
                return slot;
            }
        }
        return nullptr;
    }
};

TEST_F(EventChargePopups, TheInformationPopupShowsTheTotalAndTheOneSetWithoutArrows) {
    ASSERT_TRUE(EnterLobby());
    ContentsMoveManager::Instance().EnterContents(eContentsType::Event_Recharge);
    engine.RunFrames(3);
    auto* info = Popup<UIPopupEventChargeInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->event_id, 1);
    EXPECT_EQ(Shown(info->lbSapphire), "2,500");
    EXPECT_NE(Shown(info->lbDate).find("days left"), std::string::npos);
    // Set 1 is a set step, and the sapphire step's wear 501 belongs to it: one page.
    EXPECT_EQ(info->wearSetIdList, (std::vector<int>{1}));
    EXPECT_FALSE(info->arrowLeft->ActiveSelf());
    EXPECT_FALSE(info->arrowRight->ActiveSelf());
    EXPECT_EQ(info->centerHolder->ChildCount(), 1u);
}

TEST_F(EventChargePopups, AClaimedStepIsPaidOnBothSidesAndStaysClaimed) {
    ASSERT_TRUE(EnterLobby());
    UIPopupEventCharge* ladder = OpenLadder();
    ASSERT_NE(ladder, nullptr);
    EventChargeSlot* first = CellOf(*ladder, 1);
    EventChargeSlot* third = CellOf(*ladder, 3);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(third, nullptr);
    // The state buttons go by index: 0 short of the goal, 1 claimable, 2 claimed. Both are checked
    // here before they are dereferenced.
    ASSERT_TRUE(first->stateButtons[1] && third->stateButtons[0]);
    EXPECT_EQ(Shown(first->lbDesc), "Buy 1000");
    EXPECT_TRUE(first->stateButtons[1]->ActiveSelf());  // 2,500 reaches 1,000
    EXPECT_TRUE(third->stateButtons[0]->ActiveSelf());  // but not 3,000

    // Each side's balance is noted by itself, so that the gain of 300 is checked on both without
    // assuming that they started equal.
    const int coins = DataManager::Instance().m_cMyInfo->coin;
    const std::int64_t serverCoins = game.User(kMina)->at("coin").as_int64();
    ASSERT_TRUE(TapOn(first->stateButtons[1].Get()));
    ASSERT_TRUE(RunUntil([] { return !NetworkManager::Instance().HasPendingRequest(); }));
    engine.RunFrames(3);
    EXPECT_EQ(Received("/v1/sapphire_reward").size(), 1u);
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->coin, coins + 300);
    EXPECT_EQ(game.User(kMina)->at("coin").as_int64(), serverCoins + 300);
    const auto& claimed = DataManager::Instance().eventRechargeRewardList;
    // Claims are kept by the row's id, 101, and not by the step number 1.
    EXPECT_NE(std::find(claimed.begin(), claimed.end(), 101), claimed.end());
    // The reward shows in place of the list, which comes back, where it was, once it is closed.
    ASSERT_TRUE(Tap("Popup/UIPopupCommonReward/UIPopupNormal/btnConfirm"));
    engine.RunFrames(3);
    // The popup and its cell are looked up afresh, as the reward took the list's place and the
    // earlier pointers may no longer be valid.
    UIPopupEventCharge* back = Popup<UIPopupEventCharge>();
    ASSERT_NE(back, nullptr);
    EventChargeSlot* claimedCell = CellOf(*back, 1);
    ASSERT_NE(claimedCell, nullptr);
    EXPECT_EQ(claimedCell->cellData->rewardState, 2);
    EXPECT_TRUE(claimedCell->stateButtons[2]->ActiveSelf());
    EXPECT_FALSE(claimedCell->stateButtons[1]->ActiveSelf());
}

TEST_F(EventChargePopups, ASetStepGivesTheSetsWearsAndTheStandInRefusesAStepOutOfReach) {
    ASSERT_TRUE(EnterLobby());
    UIPopupEventCharge* ladder = OpenLadder();
    ASSERT_NE(ladder, nullptr);
    EventChargeSlot* set = CellOf(*ladder, 2);
    ASSERT_NE(set, nullptr);
    // A set step shows the set's view in place of the single rewards.
    EXPECT_TRUE(set->setView->ActiveSelf());
    EXPECT_FALSE(set->rewardViews[0]->ActiveSelf());
    ASSERT_TRUE(TapOn(set->stateButtons[1].Get()));
    ASSERT_TRUE(RunUntil([] { return !NetworkManager::Instance().HasPendingRequest(); }));
    // Read from the server's table, so this proves that the wears were stored there and not merely
    // shown.
    const boost::json::array owned = game.UserTable(kMina, "user_wear");
    for (const int wear : {501, 502}) {
        EXPECT_TRUE(std::any_of(owned.begin(), owned.end(), [wear](const boost::json::value& row) {
            return row.at("wear_id").as_int64() == wear;
        })) << wear;
    }
    // The set's wears are new to the collection: the reward popup may show them before it closes.
    for (int taps = 0; taps < 4 && Popup<UIPopupEventCharge>() == nullptr; ++taps) {
        Tap("Popup/UIPopupCommonReward/UIPopupNormal/btnConfirm");
        engine.RunFrames(10);
    }
    // The third step asks 3,000: it offers no claim, and the stand-in refuses one sent anyway.
    UIPopupEventCharge* back = Popup<UIPopupEventCharge>();
    ASSERT_NE(back, nullptr);
    EventChargeSlot* third = CellOf(*back, 3);
    ASSERT_NE(third, nullptr);
    EXPECT_TRUE(third->stateButtons[0]->ActiveSelf());
    EXPECT_FALSE(third->stateButtons[1]->ActiveSelf());
    bool answered = false;
    // Sent without the popup, whose claim button is hidden for this step. The callback must not
    // run on a refusal. It writes to a local variable by reference, so the test waits for the
    // request to end before leaving the scope.
    NetworkManager::Instance().RequestRechargeSapphireReward(103, [&answered](const ParameterArray&) { answered = true; });
    ASSERT_TRUE(RunUntil([] { return !NetworkManager::Instance().HasPendingRequest(); }));
    EXPECT_FALSE(answered);
    const auto& claimed = DataManager::Instance().eventRechargeRewardList;
    EXPECT_EQ(std::find(claimed.begin(), claimed.end(), 103), claimed.end());
    // The set step claimed above is the one row here; the refused step has added none.
    EXPECT_EQ(game.UserTable(kMina, "user_sapphire_reward_collected").size(), 1u);
}

TEST_F(EventChargePopups, TheListComesBackAtTheSamePlaceFromADetailScreen) {
    // Enough steps for the list to scroll.
    for (int i = 0; i < 6; ++i) {
        // Adds six steps from 4,000 to 9,000 to the client's table. They go in before the popup
        // opens, because the list is built from that table.
        TableManager::Instance().rechargeRewardDataList.push_back(Step(110 + i, 4000 + 1000 * i));
    }
    ASSERT_TRUE(EnterLobby());
    UIPopupEventCharge* ladder = OpenLadder();
    ASSERT_NE(ladder, nullptr);
    UIReuseScrollView* view = ladder->reuseGrid->m_ScrollView.Get();
    ASSERT_NE(view, nullptr);
    // The list is moved directly instead of by a drag, so the exact position is known when it is
    // compared later.
    view->Owner()->GetTransform().localPosition.y = 120.0f;
    EventChargeSlot* first = CellOf(*ladder, 1);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(TapOn(first->rewardViews[0].Get()));
    // Opening the detail replaces the list, and its parameters are kept in the popup history for
    // the way back: the event id at index 0 and the scroll position at index 1.
    const ParameterArray* saved = UIManager::Instance().GetPopupParamInHistory(eUIPopup::UIPopupEventCharge);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(UIParam::GetOr<int>(*saved, 0, 0), 1);
    EXPECT_FLOAT_EQ(UIParam::GetOr<float>(*saved, 1, 0.0f), 120.0f);
    EXPECT_NE(Popup<UIPopupCommonItemDetail>(), nullptr);
    // Back from the detail, the list is built again where it was left.
    PressBack();
    engine.RunFrames(3);
    // A rebuilt popup, so the position it reports must come from the saved parameters.
    UIPopupEventCharge* back = Popup<UIPopupEventCharge>();
    ASSERT_NE(back, nullptr);
    EXPECT_FLOAT_EQ(back->ScrollPosition(), 120.0f);
}

// Calls ApplyClaim on ready-made answers, without popup or server. The two sapphire fields are new
// totals that replace the old ones, while coin is an amount added to the balance: 20 raises it by
// 20.
TEST_F(EventChargePopups, AClaimTakesBothSapphireTotalsAsOneEntryAndStoresTheWear) {
    DataManager& data = DataManager::Instance();
    PlayerData& me = *data.m_cMyInfo;
    const int inapp = me.inapp_sapphire;
    const int free = me.free_sapphire;
    const int coins = me.coin;
    const boost::json::value msg = {{"inapp_sapphire", inapp},
                                    {"free_sapphire", free + 50},
                                    {"coin", 20},
                                    {"wear_reward", {{"id", 77001}, {"wear_id", 601}, {"cnt", 1}}}};
    const std::vector<RewardInfo> gains = EventCharge::ApplyClaim(msg, data);
    ASSERT_EQ(gains.size(), 3u);
    EXPECT_EQ(gains[0].rewardType, eRewardType::Coin);
    EXPECT_EQ(gains[1].rewardType, eRewardType::FreeSapphire);
    EXPECT_EQ(gains[1].Count, 50);
    EXPECT_EQ(gains[2].rewardType, eRewardType::Wear);
    // The entry carries the id of the owned wear's record, 77001, and not the wear id 601, which
    // is what GetHaveWearCount takes.
    EXPECT_EQ(gains[2].sortId, 77001u);
    EXPECT_EQ(me.free_sapphire, free + 50);
    EXPECT_EQ(me.inapp_sapphire, inapp);
    EXPECT_EQ(me.coin, coins + 20);
    EXPECT_GE(data.GetHaveWearCount(601), 1);
    // The totals are taken as they come, a lower one too: the entry shows the pools' net growth.
    const boost::json::value lower = {{"inapp_sapphire", inapp - 10}, {"free_sapphire", free + 90}};
    // The paid pool falls by 10 while the free one rises from 50 to 90 over its first value, so
    // the single entry shows 40 - 10 = 30.
    const std::vector<RewardInfo> net = EventCharge::ApplyClaim(lower, data);
    ASSERT_EQ(net.size(), 1u);
    EXPECT_EQ(net[0].Count, 30);
    EXPECT_EQ(me.inapp_sapphire, inapp - 10);
    // The combined balance must follow both pools, or it would still show the sum from before this
    // answer.
    EXPECT_EQ(me.sapphire, inapp - 10 + free + 90);
}

}  // namespace
}  // namespace eventtest
