// The club raid over loopback: the page from the club home with yesterday's tier reward, the
// referees of the try, a try started through the dress room and played back from the stand-in's
// judgement on the manual clock, the club scores raised at its end, the recharge, the give-up
// question on every way it closes, and an answer too short to play.

#include <gtest/gtest.h>

#include <algorithm>

#include "club/UIClubRaid.h"
#include "club/UIClubRaidRewards.h"
#include "club/club_fixture.h"
#include "dressroom/UIDressRoom.h"
#include "engine/engine.h"
#include "engine/platform/platform.h"
#include "net/NetworkManager.h"
#include "net/PlatformManager.h"
#include "story/UIPopupStageCountCharge.h"
#include "support/analytics_events.h"
#include "ui/ClubView.h"

namespace clubtest {
namespace {

class ClubRaid : public ClubTest {
protected:
    void SetUp() override {
        ClubTest::SetUp();
        TableManager& t = TableManager::Instance();
        // The tables belong to a singleton, so each one is emptied before it is filled; rows left
        // in the lists below would stand beside the loaded ones and change what the page shows.
        t.clubBossDataDic.clear();
        // The names are text keys that end in the referee's id; SetTexts below gives a text to the
        // first, which the info popup is checked against.
        for (int id = 1; id <= 3; ++id) {
            t.clubBossDataDic[id] = {id, "club_raid_referee_name_" + std::to_string(id),
                                     "club_raid_referee_" + std::to_string(id)};
        }
        t.clubBossAttributeDic.clear();
        // Several rows share one attr_list_id, so they are collected in a list under it, as the
        // add-ons are under add_on_id.
        Load<TableManager::ClubBossAttribute>("club_boss_attr_list.json",
                                              [&t](const auto& r) { t.clubBossAttributeDic[r.attr_list_id].push_back(r); });
        t.clubBossAddonDic.clear();
        Load<TableManager::ClubBossAddon>("club_boss_addon.json",
                                          [&t](const auto& r) { t.clubBossAddonDic[r.add_on_id].push_back(r); });
        t.clubBossPointRewardDic.clear();
        // One row to an id here, as in the two rank tables below: a repeated id would replace the
        // earlier row instead of joining it.
        Load<TableManager::ClubBossPointReward>("club_boss_point_reward.json",
                                                [&t](const auto& r) { t.clubBossPointRewardDic[r.id] = r; });
        t.clubBossRankLevelDic.clear();
        Load<TableManager::ClubBossRankLevel>("club_boss_reward_level_table.json",
                                              [&t](const auto& r) { t.clubBossRankLevelDic[r.level] = r; });
        t.clubBossRankRewardDic.clear();
        Load<TableManager::ClubBossRankReward>("club_boss_ranking_reward.json",
                                               [&t](const auto& r) { t.clubBossRankRewardDic[r.id] = r; });
        t.rewardPackageList.clear();
        Load<TableManager::RewardPackageData>("reward_package_table.json",
                                              [&t](const auto& r) { t.rewardPackageList.push_back(r); });
        SetTexts({{"club_raid_referee_name_1", "Madame Lune"},
                  {"txt_auto_clear_charge_error2", "A try is left"},
                  {"club_star_audition_bonus_condition_value", "x{0}"},
                  {"txt_stage_exit_popup4", "Give up?"}});
        As(kMina, [](auto cb) { NetworkManager::Instance().RequestPostClubJoin(cb, 1, eClubJoinType::autoJoin); });
        EnterClub();
        PlatformManager::Instance().firebaseApp = "default";
        // Last in SetUp, so that nothing recorded while joining and entering the club gets into
        // the count of exactly two PlayStage events.
        engine::Platform::Locals().analytics.ClearRecords();
    }

    void TearDown() override {
        // The give-up question sets the scale to 0; a test that stops at a failed ASSERT while the
        // question is open would otherwise hand a standing clock to the base TearDown and the next
        // test.
        engine::Engine::Get().SetTimeScale(1.0f);
        ClubTest::TearDown();
    }

    static float TimeScale() { return engine::Engine::Get().Time().timeScale; }

    // A failed tap gives null, so callers assert on the result before they use the page.
    UIClubRaid* OpenRaid() {
        if (!TapSettled("Page/UIClubMain/btnContents7")) {
            return nullptr;
        }
        return Page<UIClubRaid>();
    }

    // The daily tier reward the stand-in's new member is offered, taken and put away.
    void TakeTierReward() {
        // The ASSERT macros need a void function and return from this helper alone: after a
        // failure here the calling test still runs on.
        auto* tier = Popup<UIPopupClubRaidTierReward>();
        ASSERT_NE(tier, nullptr);
        ASSERT_TRUE(TapSettled("Popup/UIPopupClubRaidTierReward/UIPopupNormal/btnConfirm"));
    }

    // From the ready page through the dress room's start: the page comes back in contest.
    UIClubRaid* StartTry() {
        // The same button opens the recharge when no try is left, so this helper needs a try in
        // hand; without the dress room it gives null.
        if (!Tap("Page/UIClubRaid/startBtn") || Page<UIDressRoom>() == nullptr) {
            return nullptr;
        }
        // The outfit is written straight into the player's data instead of being picked by taps,
        // and has to be there before btnJourney starts the try.
        Data().wearCurrentDic[eWearType::hair] = 10101;
        Data().wearCurrentDic[eWearType::top] = 20102;
        if (!TapSettled("Page/UIDressRoom/bottomUI/btnJourney")) {
            return nullptr;
        }
        return Page<UIClubRaid>();
    }
};

TEST_F(ClubRaid, ATryPlaysBackTheServersJudgementAndRaisesTheClubScoresAtItsEnd) {
    UIClubRaid* raid = OpenRaid();
    ASSERT_NE(raid, nullptr);
    EXPECT_EQ(raid->pageData.state, UIClubRaid::State::ready);
    // Yesterday's score 0 stands in tier C: its package, 500 coins and a ticket's item.
    auto* tier = Popup<UIPopupClubRaidTierReward>();
    ASSERT_NE(tier, nullptr);
    EXPECT_EQ(tier->rewardCountLabelArr[0]->Text(), "500");
    EXPECT_TRUE(tier->rewardNameArr[1]->Owner()->ActiveSelf());
    EXPECT_FALSE(tier->rewardNameArr[2]->Owner()->ActiveSelf());
    // The request has already gone out when the popup shows, before the reward is confirmed. The
    // same count after TakeTierReward proves that confirming sends no second one.
    EXPECT_EQ(Received("/v1/club/boss/reward").size(), 1u);
    TakeTierReward();
    EXPECT_EQ(Data().serverUserClubMember->daily_boss_reward_yn, "N");
    EXPECT_EQ(Received("/v1/club/boss/reward").size(), 1u) << "no ranking reward waits";

    // One try left and none bought: try 1's referees, their moods written as multipliers.
    EXPECT_EQ(raid->clubRaidRefereeArr[0]->serverId, 10);
    EXPECT_EQ(raid->clubRaidRefereeArr[2]->serverId, 12);
    EXPECT_EQ(raid->clubRaidRefereeArr[0]->feelingMagniLabel->Text(), "1.2");
    EXPECT_TRUE(raid->clubRaidRefereeArr[0]->scoreUpObj->ActiveSelf());
    EXPECT_TRUE(raid->clubRaidRefereeArr[2]->scoreDownObj->ActiveSelf()) << "upset, 0.8";
    // Compares the last three characters, so the wording before the count is free. The label must
    // hold at least three, as size() - 3 is unsigned and would wrap round.
    EXPECT_EQ(raid->chargeBtn->m_Label->Text().substr(raid->chargeBtn->m_Label->Text().size() - 3), "1/1");
    ASSERT_TRUE(Tap("Page/UIClubRaid/refereeListObj/referee0/btnReferee"));
    auto* info = Popup<UIPopupClubRaidRefereeInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->nameLabel->Text(), "Madame Lune");
    EXPECT_TRUE(info->bonusSlotArr[1]->Owner()->ActiveSelf());
    EXPECT_FALSE(info->bonusSlotArr[2]->Owner()->ActiveSelf()) << "two conditions";
    // The info popup is closed and given two frames to go before a button of the page beneath it
    // is tapped.
    info->OnClose();
    engine.RunFrames(2);
    // While a try is left the charge button answers with a toast and sells nothing.
    ASSERT_TRUE(Tap("Page/UIClubRaid/chargeBtn"));
    EXPECT_EQ(ToastText(), "A try is left");

    // Read before the try, so that the end can be checked as a growth and not against a fixed
    // total.
    const int clubBefore = Data().serverClubData.detail.club_boss_reward_exp;
    raid = StartTry();
    ASSERT_NE(raid, nullptr);
    EXPECT_EQ(raid->pageData.state, UIClubRaid::State::contest);
    EXPECT_EQ(Data().serverClubBossPlayData->boss_try_cnt, 0);
    // A copy, because the page's data moves on to the result and then to the next day's view while
    // the answer is still compared with it.
    const RecvClubBossPlay play = raid->pageData.clubRaidContestData;
    ASSERT_EQ(play.boss_result.size(), 3u);
    // The first step: each referee's first attribute, counted up over a second.
    engine.AdvanceSeconds(1.2);
    EXPECT_EQ(raid->clubRaidRefereeArr[0]->contestScoreLabel->Text(),
              std::to_string(play.boss_result[0].attr_res.at("1")));
    EXPECT_EQ(raid->clubRaidRefereeArr[1]->contestScoreLabel->Text(),
              std::to_string(play.boss_result[1].attr_res.at("4")));
    engine.AdvanceSeconds(UIClubRaid::kStepSeconds * 3);
    EXPECT_TRUE(raid->trainingScoreObj->ActiveSelf()) << "50 training points each";
    // The condition bonus is still held back here and comes in with the last count: a total of 900
    // with a bonus of 100 would stand at 800.
    EXPECT_EQ(raid->contestRefereeSlotArr[0]->beforeScore,
              play.boss_result[0].user_total_point - play.boss_conditional_add[0][0]);
    EXPECT_TRUE(Received("/v1/club/boss/end").empty()) << "not before the last count";
    // Past the last count by a small margin; then the end request is settled and a few frames let
    // the page show its result.
    engine.AdvanceSeconds(UIClubRaid::kFinalSeconds + 0.2);
    Settle();
    engine.RunFrames(3);
    EXPECT_EQ(Received("/v1/club/boss/end").size(), 1u);
    EXPECT_EQ(raid->pageData.state, UIClubRaid::State::result);
    EXPECT_EQ(raid->scoreLabel->Text(), ClubView::Grouped(play.all_total_point));
    // Exactly one raid total is added: a second end, or a total added twice, would show here.
    EXPECT_EQ(Data().serverClubData.detail.club_boss_reward_exp, clubBefore + play.all_total_point);
    EXPECT_TRUE(raid->resultObj->ActiveSelf());
    // The try's start and its end with the raid's total, through the platform's analytics.
    const auto names = support::AnalyticsNames();
    ASSERT_EQ(std::count(names.begin(), names.end(), "PlayStage"), 2) << "started and finished";
    // The position of the name in the list serves as the record's number for AnalyticsNumber
    // below, so it must come from the same list of names.
    const auto ability = std::find(names.begin(), names.end(), "ChangeCustomAbility");
    ASSERT_NE(ability, names.end());
    EXPECT_EQ(support::AnalyticsNumber(static_cast<size_t>(ability - names.begin()), "custom_ability_to"),
              static_cast<double>(play.all_total_point));

    // Back on the result shows the day again; the next try is the bought one.
    PressBack();
    EXPECT_EQ(Page<UIClubRaid>(), raid);
    EXPECT_EQ(raid->pageData.state, UIClubRaid::State::ready);
    EXPECT_EQ(raid->clubRaidRefereeArr[0]->serverId, 20);
    ASSERT_TRUE(Tap("Page/UIClubRaid/startBtn")) << "no try left: the recharge";
    auto* charge = Popup<UIPopupStageCountCharge>();
    ASSERT_NE(charge, nullptr);
    EXPECT_EQ(charge->popupData.popupState, UIPopupStageCountCharge::ePopupState::clubRaid);
}

TEST_F(ClubRaid, TheGiveUpQuestionFreezesThePlaybackAndEveryWayItClosesRestoresTheClock) {
    ASSERT_NE(OpenRaid(), nullptr);
    TakeTierReward();
    const int clubBefore = Data().serverClubData.detail.club_boss_reward_exp;
    UIClubRaid* raid = StartTry();
    ASSERT_NE(raid, nullptr);
    // Half a second lies inside the first count of one second, so the question opens over a
    // playback in motion.
    engine.AdvanceSeconds(0.5);

    // The back key asks; the back key again closes the question as a cancel.
    PressBack();
    ASSERT_TRUE(raid->selectPopup);
    EXPECT_EQ(TimeScale(), 0.0f);
    const std::string frozen = raid->scoreLabel->Text();
    // With the scale at 0 the playback gets no time, however far the clock is advanced.
    engine.AdvanceSeconds(3.0);
    EXPECT_EQ(raid->scoreLabel->Text(), frozen) << "the playback stands still";
    PressBack();
    EXPECT_FALSE(raid->selectPopup);
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_TRUE(raid->ContestRunning());

    // Taken away without an answer (a reset of the popups): the clock runs again.
    PressBack();
    ASSERT_TRUE(raid->selectPopup);
    // Destroying the popup's object goes past its buttons, so no answer arrives and the page has
    // to notice the loss by itself. The manager's own reference is dropped as well, so that it
    // does not keep pointing at the destroyed popup.
    engine::Destroy(raid->selectPopup->Owner());
    UIManager::Instance().commonSelectPopup.Reset();
    engine.RunFrames(3);
    EXPECT_EQ(TimeScale(), 1.0f);

    // Confirmed: the day again, the try spent, nothing added and no end sent.
    PressBack();
    Confirm();
    EXPECT_EQ(raid->pageData.state, UIClubRaid::State::ready);
    EXPECT_FALSE(raid->ContestRunning());
    EXPECT_EQ(TimeScale(), 1.0f);
    // Time goes on after the give-up to catch a playback that would still run to its end and send
    // it.
    engine.AdvanceSeconds(15.0);
    Settle();
    EXPECT_TRUE(Received("/v1/club/boss/end").empty());
    EXPECT_EQ(Data().serverClubData.detail.club_boss_reward_exp, clubBefore);
    EXPECT_EQ(Data().serverClubBossPlayData->boss_try_cnt, 0);

    // The page destroyed under an open question leaves the clock running.
    raid->pageData.state = UIClubRaid::State::contest;
    PressBack();
    ASSERT_TRUE(raid->selectPopup);
    // The page goes, not the popup, so here the clock depends on what the page does as it is
    // destroyed.
    engine::Destroy(raid->Owner());
    engine.RunFrames(2);
    EXPECT_EQ(TimeScale(), 1.0f);
}

TEST_F(ClubRaid, AnAnswerShorterThanTheTrysRefereesIsNotPlayed) {
    ASSERT_NE(OpenRaid(), nullptr);
    TakeTierReward();
    // Two results where a try has three referees. The total of 900 is there so that a playback
    // would have something to show and add.
    RecvClubBossPlay shortAnswer;
    shortAnswer.boss_result.resize(2);
    shortAnswer.boss_conditional_add.resize(2);
    shortAnswer.all_total_point = 900;
    // The page is opened in contest directly, past the dress room and the server, with the short
    // answer as its parameter.
    UIManager::Instance().AddUIBaseInfo(
        UIBaseInfo::Make(eUIPage::UIClubRaid),
        Utils::ToParameter(UIClubRaid::PageData{UIClubRaid::State::contest, shortAnswer}), false);
    engine.RunFrames(5);
    // Fetched again after the push, as the page on show need not be the instance OpenRaid
    // returned.
    UIClubRaid* raid = Page<UIClubRaid>();
    ASSERT_NE(raid, nullptr);
    EXPECT_EQ(raid->pageData.state, UIClubRaid::State::ready);
    EXPECT_FALSE(raid->ContestRunning());
    engine.AdvanceSeconds(12.0);
    Settle();
    EXPECT_TRUE(Received("/v1/club/boss/end").empty());
}

TEST_F(ClubRaid, TheRewardListWalksTheWeeklyLevelsBetweenTheirEnds) {
    ASSERT_NE(OpenRaid(), nullptr);
    TakeTierReward();
    // Set before the popup is opened, so that the list starts from this score.
    Data().serverClubData.detail.club_weekly_boss_reward_exp = 5000;
    ASSERT_TRUE(Tap("Page/UIClubRaid/rewardInfoBtn"));
    auto* list = Popup<UIPopupClubRaidRewardList>();
    ASSERT_NE(list, nullptr);
    const std::string window = "Popup/UIPopupClubRaidRewardList/UIPopupNormal/";
    EXPECT_TRUE(list->dailyRewardObj->ActiveSelf());
    EXPECT_TRUE(list->pointRewardSlotArr[0]->pointRangeObjArr[0]->ActiveSelf()) << "S first";
    ASSERT_TRUE(Tap(window + "weeklyRewardTabBtn"));
    EXPECT_TRUE(list->weeklyRewardObj->ActiveSelf());
    // 5000 reaches level 2 exactly: a full bar in the full colour.
    EXPECT_EQ(list->popupData.currWeeklyRank, 2);
    EXPECT_EQ(list->weeklyRewardLevelScoreLabel->Text(), "5000/5000");
    EXPECT_EQ(list->weeklyRewardScoreFill->GetColor(), UIPopupClubRaidRewardList::kSliderMaxColor);
    // The first tap goes from level 2 to 3, the second finds no level above and stays there.
    ASSERT_TRUE(Tap(window + "weeklyRewardObj/weeklyRightArrowBtn"));
    ASSERT_TRUE(Tap(window + "weeklyRewardObj/weeklyRightArrowBtn"));
    EXPECT_EQ(list->popupData.currWeeklyRank, 3) << "the last level stops the arrow";
    EXPECT_FALSE(list->rightArrowOn->ActiveSelf());
    // Three taps for two steps: 3 to 2, 2 to 1, and the last stays at 1.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Tap(window + "weeklyRewardObj/weeklyLeftArrowBtn"));
    }
    EXPECT_EQ(list->popupData.currWeeklyRank, 1);
    EXPECT_FALSE(list->leftArrowOn->ActiveSelf());
}

}  // namespace
}  // namespace clubtest
