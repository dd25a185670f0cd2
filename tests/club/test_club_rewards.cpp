// The club's reward lists as a player opens them: the mascot's mood-level rewards with a random
// ticket's odds, and the weekly ranking's rank rewards.

#include <gtest/gtest.h>

#include "club/UIClubRanking.h"
#include "club/UIClubRewardInfo.h"
#include "club/club_fixture.h"
#include "core/Utils.h"
#include "ui/AmbassadorRankRewardSlot.h"
#include "ui/UIPopupCommonRewardList.h"
#include "ui/eRewardListType.h"

namespace clubtest {
namespace {

// Fills small reward tables, opens the reward popups through UIManager and reads back the cells
// their grids have drawn. The rows are linked by id: the attendance and rank rows name a reward in
// rewardDataDic, and reward 7701 leads on to ticket 880, whose rows in ItemTicketDatDic are the
// odds. All of this is in place before a popup opens. The percent test at the end stands outside
// the fixture, as PercentText needs neither tables nor a scene.
class ClubRewards : public ClubTest {
protected:
    void SetUp() override {
        ClubTest::SetUp();
        SetTexts({{"club_ranking_reward_1", "First"},
                  {"club_ranking_reward_2", "Second to fifth"},
                  {"club_mascot_mood", "Mood"}});
        TableManager& t = TableManager::Instance();
        // Assigning {} resets a row that may already stand under this id, because this dictionary
        // is not cleared like the ones below; the rest of the reward stays at its defaults.
        t.rewardDataDic[7701] = {};
        t.rewardDataDic[7701].id = 7701;
        t.rewardDataDic[7701].item_ticket = 880;  // a ticket and nothing else
        t.rewardDataDic[7702] = {};
        t.rewardDataDic[7702].id = 7702;
        t.rewardDataDic[7702].coin = 500;
        t.ItemTicketDatDic.clear();
        // 12.5 %, 0.05 % and 87.45 % of the 1,000,000 the odds count to.
        t.ItemTicketDatDic[1] = {1, 880, 101, 125000, 2};
        // A row of another ticket, 881, which must not turn up among the odds of 880.
        t.ItemTicketDatDic[2] = {2, 881, 102, 500000, 1};
        // The rare outcome, far below 10 %, with a count above 999 so that the thousands separator
        // shows.
        t.ItemTicketDatDic[3] = {3, 880, 102, 500, 1500};
        t.ItemTicketDatDic[4] = {4, 880, 103, 874500, 1};
        t.clubAttendanceRewardDataDic.clear();
        t.clubAttendanceRewardDataDic[1] = {1, 1, 1, 7701};
        t.clubAttendanceRewardDataDic[2] = {2, 1, 2, 7702};
        t.clubRankRewardDic.clear();
        // Rank 1 alone with title 3001, then ranks 2 to 5 with title 0, which stands for no title.
        t.clubRankRewardDic[1] = {1, 1, 1, 7702, 3001};
        t.clubRankRewardDic[2] = {2, 2, 5, 7702, 0};
        Data().serverClubData.detail.level = 1;
        // A fatal failure in SetUp keeps the test body from running, so no popup is opened without
        // a lobby.
        ASSERT_TRUE(EnterLobby());
    }

    template <class T>
    T* Popup() {
        return UIManager::Instance().GetCurrentPopupInstance<T>();
    }

    // Keeps the cells of the wanted type that are active up through their parents, since a reuse
    // grid can hold cells it does not show. The order is that of the grid's cell list, so callers
    // sort by Index or look at the reward id.
    template <class Cell>
    std::vector<Cell*> Drawn(UIReuseGrid* grid) {
        std::vector<Cell*> cells;
        for (const auto& cell : grid->CellListData()) {
            auto* slot = dynamic_cast<Cell*>(cell.Get());
            if (slot != nullptr && slot->Owner()->ActiveInHierarchy()) {
                cells.push_back(slot);
            }
        }
        return cells;
    }
};

TEST_F(ClubRewards, AMoodRewardOfATicketOnlyShowsNoIconsAndOpensTheTicketsOdds) {
    UIManager::Instance().AddPopup(eUIPopup::UIPopupCommonRewardList,
                                   Utils::ToParameter(eRewardListType::ClubAttendance), true);
    engine.RunFrames(2);
    auto* list = Popup<UIPopupCommonRewardList>();
    ASSERT_NE(list, nullptr);
    const std::vector<UIClubRewardSlot*> rows = Drawn<UIClubRewardSlot>(list->grid.Get());
    ASSERT_EQ(rows.size(), 2u);
    // The two rows are told apart by reward id, whichever comes first in the grid.
    UIClubRewardSlot* ticket = rows[0]->RewardId() == 7701 ? rows[0] : rows[1];
    UIClubRewardSlot* coins = ticket == rows[0] ? rows[1] : rows[0];
    EXPECT_EQ(ticket->lbLevel->Text(), "Lv.1");
    EXPECT_EQ(ticket->ItemTicketId(), 880);
    EXPECT_EQ(ticket->grid->MaxCellData(), 0) << "the ticket is no icon of its own";
    EXPECT_TRUE(ticket->objMore->ActiveSelf());
    EXPECT_FALSE(ticket->grid->Owner()->FindChild("Touch_Panel")->ActiveSelf());
    EXPECT_EQ(coins->ItemTicketId(), 0);
    EXPECT_EQ(coins->grid->MaxCellData(), 1);
    EXPECT_FALSE(coins->objMore->ActiveSelf());

    ASSERT_TRUE(TapOn(ticket->objMore.Get()));
    engine.RunFrames(2);
    auto* odds = Popup<UIPopupClubRewardInfo>();
    ASSERT_NE(odds, nullptr);
    EXPECT_EQ(odds->itemTicketId, 880);
    std::vector<ClubRewardPercentageSlot*> outcomes = Drawn<ClubRewardPercentageSlot>(odds->grid.Get());
    ASSERT_EQ(outcomes.size(), 3u) << "only the ticket's own rows";
    // Sorted by index, the outcomes follow the table rows 1, 3 and 4.
    std::sort(outcomes.begin(), outcomes.end(),
              [](auto* a, auto* b) { return a->Index() < b->Index(); });
    EXPECT_EQ(outcomes[0]->probLabel->Text(), "12.5");
    EXPECT_EQ(outcomes[1]->probLabel->Text(), "0.05");
    EXPECT_EQ(outcomes[1]->rewardCntLabel->Text(), "1,500");
    EXPECT_EQ(outcomes[2]->probLabel->Text(), "87.45");
    EXPECT_FALSE(outcomes[0]->lowRateObj->ActiveSelf()) << "10 % and more is no low rate";
    EXPECT_TRUE(outcomes[0]->normalRateObj->ActiveSelf());
    EXPECT_TRUE(outcomes[1]->lowRateObj->ActiveSelf());
    EXPECT_FALSE(outcomes[1]->normalRateObj->ActiveSelf());

    odds->OnClose();
    engine.RunFrames(2);
    EXPECT_NE(Popup<UIPopupCommonRewardList>(), nullptr) << "back to the reward list";
}

TEST_F(ClubRewards, TheRankRewardListShowsEachRankWithItsTitle) {
    UIManager::Instance().AddPopup(eUIPopup::UIPopupClubRankRewardInfo, {}, true);
    engine.RunFrames(2);
    auto* popup = Popup<UIPopupClubRankRewardInfo>();
    ASSERT_NE(popup, nullptr);
    std::vector<AmbassadorRankRewardSlot*> rows = Drawn<AmbassadorRankRewardSlot>(popup->grid.Get());
    ASSERT_EQ(rows.size(), 2u);
    std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->Index() < b->Index(); });
    EXPECT_EQ(rows[0]->lbCaption->Text(), "First");
    EXPECT_TRUE(rows[0]->titleSlot->Owner()->ActiveSelf());
    EXPECT_EQ(rows[0]->titleSlot->Id(), 3001);
    // The one icon is the 500 coins of reward 7702; the title has its own slot and is not counted
    // in the grid.
    EXPECT_EQ(rows[0]->rewardGrid->MaxCellData(), 1);
    EXPECT_EQ(rows[1]->lbCaption->Text(), "Second to fifth");
    EXPECT_FALSE(rows[1]->titleSlot->Owner()->ActiveSelf()) << "no title for the second row";
}

TEST(ClubRewardOdds, ThePercentKeepsAtMostTwoDecimals) {
    EXPECT_EQ(ClubRewardPercentageSlot::PercentText(1000000), "100");
    // 123456 of 1,000,000 is 12.3456 %, rounded up to 12.35. The other cases show that trailing
    // zeros and a bare decimal point are dropped: 95000 gives 9.5, not 9.50.
    EXPECT_EQ(ClubRewardPercentageSlot::PercentText(123456), "12.35");
    EXPECT_EQ(ClubRewardPercentageSlot::PercentText(95000), "9.5");
    EXPECT_EQ(ClubRewardPercentageSlot::PercentText(0), "0");
}

}  // namespace
}  // namespace clubtest
