// The stamp tour over loopback: the page from the club home, its missions and steps, the gift
// popup's filters, a gift's stamps flying to the step bar, the season ranking and its rewards,
// and last season's rank reward taken once.

#include <gtest/gtest.h>

#include "club/UIClubRanking.h"
#include "club/UIClubStamptour.h"
#include "club/club_fixture.h"
#include "closet/UIPopupBatchDisassemble.h"
#include "engine/settings_store.h"
#include "net/NetworkManager.h"

namespace clubtest {
namespace {

// Drives the tour's page and popups as a player would, tapping buttons by their path and reading
// the results from the widgets' fields. SetUp loads the tour's tables and brings Mina into the
// club. OpenTour then gives the page, and Popup gives whichever popup is on screen. The tests
// check these pointers with ASSERT before they read through them. Where a test needs a state that
// taps alone would not give, it sets it directly, as with a finished gift or last season's rank.
class StampTour : public ClubTest {
protected:
    // The tables belong to a singleton, so each one is emptied before it is loaded. The two reward
    // lists are appended to, and rows left from an earlier load would double the counts that the
    // ranking test expects.
    void SetUp() override {
        ClubTest::SetUp();
        TableManager& t = TableManager::Instance();
        t.clubStampTourSeasonDic.clear();
        Load<TableManager::ClubStampTourSeason>("club_stamp_tour_season.json",
                                                [&t](const auto& r) { t.clubStampTourSeasonDic[r.id] = r; });
        t.clubStampTourMissionDic.clear();
        Load<TableManager::ClubStampTourMission>("club_stamp_tour_mission.json",
                                                 [&t](const auto& r) { t.clubStampTourMissionDic[r.id] = r; });
        t.clubStampTourStepRewardList.clear();
        Load<TableManager::ClubStampTourStepReward>("club_stamp_tour_step_reward.json",
                                                    [&t](const auto& r) { t.clubStampTourStepRewardList.push_back(r); });
        t.clubStampTourRankRewardList.clear();
        Load<TableManager::ClubStampTourRankReward>("club_stamp_tour_rank_reward.json",
                                                    [&t](const auto& r) { t.clubStampTourRankRewardList.push_back(r); });
        // Gives each reward its own coin amount, 4201 giving 201 and 4204 giving 204. Assigning {}
        // first drops whatever a row of that id held before.
        for (int id : {4201, 4202, 4203, 4204}) {
            t.rewardDataDic[id] = {};
            t.rewardDataDic[id].id = id;
            t.rewardDataDic[id].coin = id - 4000;
        }
        // The mailbox text is the one LastSeasonsRankRewardIsTakenOnce later looks for in the
        // toast.
        SetTexts({{"stamptour_repeat_slot", "Again"}, {"common_send_item_mailbox", "In your mail box"}});
        // Mina joins the open sample club.
        As(kMina, [](auto cb) { NetworkManager::Instance().RequestPostClubJoin(cb, 1, eClubJoinType::autoJoin); });
        // Comes after the join, so that the tests start with Mina as a member.
        EnterClub();
    }

    // The tests also read a null result as the sign that the popup has closed.
    template <class T>
    T* Popup() {
        return UIManager::Instance().GetCurrentPopupInstance<T>();
    }

    // Null when the tap fails, so a caller needs only the one check on the pointer.
    UIClubStamptour* OpenTour() {
        if (!TapSettled("Page/UIClubMain/btnContents9")) {
            return nullptr;
        }
        return Page<UIClubStamptour>();
    }
};

// No gift is sent here. The popup is opened for its filters alone, and the page is then handed a
// finished result through WearAddComplete.
TEST_F(StampTour, TheMissionsStandByDifficultyAndAGiftsStampsRaiseTheStep) {
    UIClubStamptour* tour = OpenTour();
    ASSERT_NE(tour, nullptr);
    EXPECT_EQ(tour->tourData.season_id, 1);
    EXPECT_EQ(tour->missionSlotArr[0]->missionId, 3) << "hard first";
    EXPECT_EQ(tour->missionSlotArr[1]->missionId, 2);
    // Mission 1 sits at index 2, which is why the tap on missionSlot2 and the stampFx of slot 2
    // below both concern mission 1.
    EXPECT_EQ(tour->missionSlotArr[2]->missionId, 1);
    EXPECT_EQ(tour->lbStep->Text(), "0");
    EXPECT_EQ(tour->lbExp->Text(), "0/50");
    EXPECT_EQ(tour->endTime, *DateTime::ParseExact("2099-12-31 23:59:59")) << "the season's end";

    // The gift popup opens with the stored filters, the route 5 and no making filter at first.
    engine::Settings::SetInt(UIClubStamptour::GIVE_MAKING_KEY, 2);
    ASSERT_TRUE(Tap("Page/UIClubStamptour/missionSlot2/btnGive"));
    auto* gift = Popup<UIPopupBatchDisassemble>();
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->popupData->popupState, UIPopupBatchDisassemble::PopupData::ePopupState::clubStempTour);
    EXPECT_EQ(gift->popupData->tourMissionId, 1);
    EXPECT_EQ(gift->popupData->selectRoute, 5);
    // The value stored just before the tap, which shows that the popup reads the setting when it
    // opens.
    EXPECT_EQ(gift->popupData->selectMaking, 2);
    EXPECT_EQ(gift->popupData->sortOrder, u'n');
    gift->OnClose();
    engine.RunFrames(2);

    // Four wears of the easy mission (25 stamps each), as the gift popup hands them back.
    ServerStampTourData after = tour->tourData;
    // Four times 25 stamps. The rest of the data is a copy of the page's own, so only the total
    // and the step change.
    after.stamp_exp = 100;
    after.level = 1;
    engine::GameObject* fx = tour->missionSlotArr[2]->stampFx->Owner();
    const engine::Vec2 start = fx->WorldPosition();
    tour->WearAddComplete(1, 100, after);
    engine.AdvanceSeconds(0.25);
    const engine::Vec2 midway = fx->WorldPosition();
    EXPECT_NE(midway.y, start.y) << "the stamp flies toward the step bar";
    EXPECT_EQ(tour->lbExp->Text(), "0/50") << "the step waits for the stamp";
    // With the 0.25 seconds above this makes 0.85, by which time the flight has ended and the
    // labels have changed.
    engine.AdvanceSeconds(0.6);
    EXPECT_EQ(tour->lbStep->Text(), "1");
    // The label counts from the current step: 100 stamps less the 50 of step 1 leave 50 of the
    // next 100.
    EXPECT_EQ(tour->lbExp->Text(), "50/100") << "100 stamps, step 1 from 50, step 2 needs 100";
    EXPECT_EQ(fx->GetTransform().localPosition.y, 0.0f) << "the stamp is back in its slot";
}

TEST_F(StampTour, TheSeasonRankingListsItsRewardsByRankAndStep) {
    UIClubStamptour* tour = OpenTour();
    ASSERT_NE(tour, nullptr);
    ASSERT_TRUE(TapSettled("Page/UIClubStamptour/btnRank"));
    auto* rank = Popup<UIPopupClubStamptourRank>();
    ASSERT_NE(rank, nullptr);
    EXPECT_EQ(rank->season, 1);
    // A lower bound, so more ranked members in the sample data do not break the test.
    EXPECT_GE(rank->grid->MaxCellData(), 2) << "Rosa and Mina";
    // An empty cell gives "" and fails the comparison instead of being read through null.
    EXPECT_EQ(rank->myRankSlot->cell ? rank->myRankSlot->cell->nickName : "", "Mina");

    ASSERT_TRUE(Tap("Popup/UIPopupClubStamptourRank/UIPopupNormal/btnRewardInfo"));
    auto* rewards = Popup<UIPopupClubStamptourRewardList>();
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(rewards->grid->MaxCellData(), 4) << "four rank rows";
    EXPECT_TRUE(rewards->objRankTabOn->ActiveSelf());
    ASSERT_TRUE(Tap("Popup/UIPopupClubStamptourRewardList/UIPopupNormal/btnStepTab"));
    EXPECT_EQ(rewards->grid->MaxCellData(), 4) << "three steps and the repeat";
    // Both tabs hold 4 rows, so the count cannot show that the tab changed. The cell after the
    // three steps, index 3, can.
    const auto repeat = rewards->grid->GetCellData<ClubStamptourRewardSlot::Cell>(3);
    ASSERT_TRUE(repeat);
    EXPECT_TRUE(repeat->isRepeatReward);
}

// The reward is set up on both sides: an untaken row in the server's table and the same rank in
// the client's data, from which the popup is shown.
TEST_F(StampTour, LastSeasonsRankRewardIsTakenOnce) {
    ASSERT_TRUE(game.SetUserTable(kMina, "club_stamp_tour_rank_info",
                                  boost::json::array{boost::json::object{{"final_rank", 2}, {"reward_yn", "N"}}}));
    RecvTourRankInfo held;
    held.final_rank = 2;
    Data().clubTourSeasonRewardData = held;
    UIManager::Instance().AddPopup(eUIPopup::UIPopupClubStamptourResult, {});
    engine.RunFrames(2);
    auto* result = Popup<UIPopupClubStamptourResult>();
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->rankMarks[0]->ActiveSelf());
    // Marks are indexed from 0, so rank 2 lights index 1.
    EXPECT_TRUE(result->rankMarks[1]->ActiveSelf());
    EXPECT_TRUE(result->rewardPlaces[0].root->ActiveSelf()) << "rank 2's reward row";
    ASSERT_TRUE(TapSettled("Popup/UIPopupClubStamptourResult/UIPopupNormal/btnReward"));
    // The client drops the held result once the reward is taken.
    EXPECT_FALSE(Data().clubTourSeasonRewardData);
    EXPECT_EQ(ToastText(), "In your mail box");
    EXPECT_EQ(Popup<UIPopupClubStamptourResult>(), nullptr);
}

}  // namespace
}  // namespace clubtest
