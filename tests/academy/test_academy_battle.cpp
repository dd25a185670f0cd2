// The academy page over loopback, tapped as a player does: the week's page, auto-played battles
// won, drawn and lost with their crowns and a tier-up, the crown that waits for the end's answer,
// battle keys recharged with sapphires, the crown reward, and the rules of the week and the tier
// map that the page stands on.

#include <optional>
#include <string>

#include "academy/AcademyRules.h"
#include "academy/UIPopupFashionAcademy.h"
#include "academy/UIPopupTierLevelUp.h"
#include "academy_fixture.h"
#include "analytics/FirebaseLogManager.h"
#include "dressroom/UIDressRoom.h"
#include "net/PlatformManager.h"
#include "support/analytics_events.h"

namespace academytest {
namespace {

using Names = std::vector<std::string>;

TEST_F(AcademyTest, ThePageShowsTheWeekTheOffersAndThePlayersStanding) {
    Seed({{"point", 30}, {"winning_crown", 2}});
    // Seed comes before this because the page takes its state from the server's answer on opening.
    UIFashionAcademyReady* page = OpenAcademy();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Sent().front(), "GET /v1/fashion_academy");
    EXPECT_EQ(Shown(page->themeTitleLabel), "Spring picnic");
    // The label counts plays left, not plays made: none played of five gives "5/5".
    EXPECT_EQ(Shown(page->lbJoinCount), "5/5");
    EXPECT_EQ(Shown(page->lbCrown), "(2/5)");
    EXPECT_EQ(Shown(page->lbPoint), "30");
    // The second offer is the one chosen first.
    EXPECT_EQ(Academy().opponentTargetIdx, 1);
    EXPECT_TRUE(page->opponentSlots[1]->objSelected->ActiveSelf());
    EXPECT_FALSE(page->opponentSlots[0]->objSelected->ActiveSelf());
    EXPECT_EQ(Shown(page->opponentSlots[0]->lbPoint), "100");
    // No best look for the theme yet: no auto play.
    EXPECT_FALSE(page->autoPlayBtnActiveObj->ActiveSelf());
    // 30 points lie in row 21 (1 to 59), so there is a tier icon to show.
    EXPECT_TRUE(page->myTierTexture->Owner()->ActiveSelf());

    ASSERT_TRUE(TapOn(page->opponentSlots[0]->Owner()));
    EXPECT_EQ(Academy().opponentTargetIdx, 0);
    EXPECT_TRUE(page->opponentSlots[0]->objSelected->ActiveSelf());
}

TEST_F(AcademyTest, ThePageStandsOnTheStageTintedForTheAcademyWithItsSpotlightOpened) {
    Seed({});
    ASSERT_NE(OpenAcademy(), nullptr);
    UICurtainBackground* curtain = CurtainOf("UIFashionAcademyReady");
    ASSERT_NE(curtain, nullptr);
    // The tint is given in 0 to 255 and compared as fractions, so 150 stands for 150/255.
    EXPECT_EQ(curtain->bgRenderer->GetColor(), Tint(150, 175, 255));
    EXPECT_TRUE(curtain->spotLightObject->ActiveSelf());
    // Comparing the whole list also proves that the spotlight was triggered just once.
    EXPECT_EQ(curtain->spotLightCtrl->Triggers(), Names{"open"});
}

struct AutoCase {
    const char* name;
    int opponent;  // the offer tapped, -1 to keep the first choice
    int wears;     // of the best look: 100 each, and 50 for the theme, against 250 a difficulty
    int endStatus;
    int crowns;    // after the battle, from 4
    const char* shown;
};

// The fixture is an ordinary one, so the parameter interface is added beside it to give TEST_P its
// GetParam.
class AutoPlay : public AcademyTest, public ::testing::WithParamInterface<AutoCase> {};

TEST_P(AutoPlay, TheOutcomeComesFromTheTwoScoresAndOnlyAWinAddsACrownAfterTheEnd) {
    const AutoCase& c = GetParam();
    // Four crowns are one short of the cap, so a win reaches 5 while a draw or a loss must leave
    // 4.
    Seed({{"winning_crown", 4}}, c.wears);
    UIFashionAcademyReady* page = OpenAcademy();
    ASSERT_NE(page, nullptr);
    // Without a tap the second offer stays chosen, as the page picks it first.
    if (c.opponent >= 0) {
        ASSERT_TRUE(TapOn(page->opponentSlots[static_cast<size_t>(c.opponent)]->Owner()));
    }
    // Counted after the page has opened, so its own GET is not among the requests checked below.
    const size_t before = ReceivedCount();
    ASSERT_TRUE(TapPage("bottomUI/btnAutoPlay"));
    // The first tap only opens the confirmation; the battle is sent by the confirm button in it.
    ASSERT_NE(Popup<UIPopupFashionAcademyConfirm>(), nullptr);
    ASSERT_TRUE(TapPopup("UIPopupFashionAcademyConfirm", "grid/btnConfirm"));
    ASSERT_TRUE(Settle());
    engine.RunFrames(3);
    // One confirmation sends both the start and the end, in this order, with no dress room between
    // them.
    EXPECT_EQ(Sent(before), (Names{"POST /v1/fashion_academy", "POST /v1/fashion_academy/end"}));
    EXPECT_EQ(LastBody("/v1/fashion_academy/end").at("end_status").as_int64(), c.endStatus);
    EXPECT_EQ(Academy().winning_crown, c.crowns);
    EXPECT_EQ(Academy().daily_play_cnt, 1);
    auto* result = Popup<UIPopupFashionAcademyResult>();
    ASSERT_NE(result, nullptr);
    // end_status is 1 for a win, 2 for a loss and 3 for a draw. Each panel is compared with it, so
    // exactly one may be showing.
    EXPECT_TRUE(result->objWin->ActiveSelf() == (c.endStatus == 1));
    EXPECT_TRUE(result->objLose->ActiveSelf() == (c.endStatus == 2));
    EXPECT_TRUE(result->objDraw->ActiveSelf() == (c.endStatus == 3));
    EXPECT_EQ(Shown(page->lbCrown), std::string("(") + c.shown + "/5)");
}

// Three wears score 350 and two score 250. The first offer stands at 250, so they win and draw;
// the second stands at 500, so 350 loses. The names returned by the lambda become part of the test
// names and must be unique.
INSTANTIATE_TEST_SUITE_P(Outcomes, AutoPlay,
                         ::testing::Values(AutoCase{"Won", 0, 3, 1, 5, "5"},
                                           AutoCase{"Drawn", 0, 2, 3, 4, "4"},
                                           AutoCase{"Lost", -1, 3, 2, 4, "4"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AcademyTest, ACrownWaitsForTheEndsAnswerAndARefusedEndAddsNone) {
    Seed({}, 3);
    // Every path but the end gets the server's usual answer through nullopt. For the end the usual
    // answer is still worked out, and only its body is replaced by an error code, so the client
    // alone sees the refusal.
    server.SetAnswerFilter([](const devserver::HttpRequest& request,
                              const std::function<devserver::HttpResponse()>& answer)
                               -> std::optional<devserver::HttpResponse> {
        if (request.path != "/v1/fashion_academy/end") {
            return std::nullopt;
        }
        devserver::HttpResponse response = answer();
        response.body = R"({"code": 44003, "msg": ""})";
        return response;
    });
    UIFashionAcademyReady* page = OpenAcademy();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(TapOn(page->opponentSlots[0]->Owner()));  // a battle the look wins
    ASSERT_TRUE(TapPage("bottomUI/btnAutoPlay"));
    ASSERT_TRUE(TapPopup("UIPopupFashionAcademyConfirm", "grid/btnConfirm"));
    ASSERT_TRUE(Settle());
    // Starting from no crowns, one added before the answer came would show here as 1.
    EXPECT_EQ(Academy().winning_crown, 0);
    EXPECT_EQ(Popup<UIPopupFashionAcademyResult>(), nullptr);
}

TEST_F(AcademyTest, AWinThatCrossesATierOpensTheTierUpWithItsRewardOnce) {
    Seed({{"point", 50}}, 3);  // 50 stands on row 21; a win's 30 takes it to row 22
    UIFashionAcademyReady* page = OpenAcademy();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(TapOn(page->opponentSlots[0]->Owner()));
    ASSERT_TRUE(TapPage("bottomUI/btnAutoPlay"));
    ASSERT_TRUE(TapPopup("UIPopupFashionAcademyConfirm", "grid/btnConfirm"));
    ASSERT_TRUE(Settle());
    engine.RunFrames(3);
    auto* result = Popup<UIPopupFashionAcademyResult>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(Shown(result->lbTotalPoint), "80");
    // The result shows the new total and the gain apart: 50 + 30 = 80, which lies in row 22 (60 to
    // 119).
    EXPECT_EQ(Shown(result->lbGainPoint), "30");
    EXPECT_EQ(Academy().my_point, 80);
    // The tier-up opens only once the result popup is confirmed, so this tap must come before the
    // lookup.
    ASSERT_TRUE(TapPopup("UIPopupFashionAcademyResult", "btnConfirm"));
    auto* tier = Popup<UIPopupTierLevelUp>();
    ASSERT_NE(tier, nullptr);
    EXPECT_EQ(tier->currTier, 22);
    // Seed leaves init_tier_reward_step at 0, below row 22, so this is a first tier-up. The step
    // then moves to 22, which keeps the same reward from being shown again.
    EXPECT_TRUE(tier->isFirstTierUp);
    EXPECT_EQ(Academy().init_tier_reward_step, 22);
}

TEST_F(AcademyTest, ABattleKeyIsBoughtForSapphiresAndGivesOnePlayBackNeverBelowNone) {
    // Five plays made are the whole day's allowance, so the battle button leads to the charge
    // popup instead of the dress room.
    Seed({{"daily_play_cnt", 5}});
    DataManager::Instance().serverVipData.level = 0;
    UIFashionAcademyReady* page = OpenAcademy();
    ASSERT_NE(page, nullptr);
    PlayerData& me = *DataManager::Instance().m_cMyInfo;
    // The balance is set on the server and in the client's record. The client's total is a field
    // of its own, so it has to be summed again from the free and bought parts.
    ASSERT_TRUE(game.SetUserRecordValue(kMina, "free_sapphire", 500));
    me.free_sapphire = 500;
    me.sapphire = me.free_sapphire + me.inapp_sapphire;
    const int sapphires = me.sapphire;
    // No plays left: the battle button offers the charge.
    ASSERT_TRUE(TapPage("bottomUI/btnBattle"));
    auto* charge = Popup<UIPopupFashionAcademyCharge>();
    ASSERT_NE(charge, nullptr);
    EXPECT_EQ(charge->cost, 50);
    EXPECT_TRUE(charge->isPass);
    ASSERT_TRUE(TapPopup("UIPopupFashionAcademyCharge", "grid/btnConfirm"));
    // A second popup confirms the spending; the charge popup's button alone does not pay.
    ASSERT_TRUE(Tap("Popup/UIPopupCommonSpend/UIPopupNormal/grid/btnConfirm"));
    ASSERT_TRUE(Settle());
    engine.RunFrames(3);
    // A key takes one off the plays made, 5 to 4, which the page shows as one play left.
    EXPECT_EQ(Academy().daily_play_cnt, 4);
    EXPECT_EQ(Academy().play_recharge_cnt, 1);
    EXPECT_EQ(me.sapphire, sapphires - 50);
    EXPECT_EQ(Shown(page->lbJoinCount), "1/5");
    // The popup stays with the next price.
    ASSERT_NE(Popup<UIPopupFashionAcademyCharge>(), nullptr);
    // The price is 50 plus 10 for each recharge already made: 50 for the first, 60 for the second.
    EXPECT_EQ(Popup<UIPopupFashionAcademyCharge>()->cost, 60);

    // With every play still there, a key adds none below zero played.
    Academy().daily_play_cnt = 0;
    // Called directly, without popup or request, to reach the floor: 0 played stays 0 and does not
    // become -1.
    UIPopupFashionAcademyCharge::ApplyRecharge();
    EXPECT_EQ(Academy().daily_play_cnt, 0);
}

TEST_F(AcademyTest, TheChargeRefusesPastTheDaysLimitWithItsToastAndSendsNothing) {
    Seed({{"play_recharge_cnt", 3}});
    UIFashionAcademyReady* page = OpenAcademy();
    ASSERT_NE(page, nullptr);
    // The popup still opens at the limit; it is the confirm button inside that refuses. No play
    // has been used here, so the way in is the recharge button, not the battle button.
    ASSERT_TRUE(TapPage("myInfo/btnRecharge"));
    const size_t before = ReceivedCount();
    ASSERT_TRUE(TapPopup("UIPopupFashionAcademyCharge", "grid/btnConfirm"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Sent(before), Names{});
    // The refusal leaves the popup open, which is why it can still be read here.
    EXPECT_FALSE(Popup<UIPopupFashionAcademyCharge>()->isPass);
}

TEST_F(AcademyTest, FiveCrownsAreCashedInForTheRewardTheServerPicks) {
    Seed({{"winning_crown", 4}});
    UIFashionAcademyReady* page = OpenAcademy();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(TapPage("crowns/btnPointReward"));
    // The last request is still the page's own GET, so the tap on four crowns sent nothing.
    EXPECT_EQ(Sent().back(), "GET /v1/fashion_academy") << "four crowns: only the toast";

    // Seed changes the server only. The page has to be opened again to fetch the fifth crown, and
    // its pointer is taken anew.
    Seed({{"winning_crown", 5}});
    page = OpenAcademy();
    // Read before the tap, since the claim itself pays out the 100 honor coins of reward 9101.
    const int honor = DataManager::Instance().m_cMyInfo->honor_coin;
    ASSERT_TRUE(TapPage("crowns/btnPointReward"));
    ASSERT_TRUE(Settle());
    engine.RunFrames(3);
    EXPECT_EQ(Sent().back(), "POST /v1/fashion_academy/point_reward");
    ASSERT_NE(Popup<UIPopupFashionAcademyWinpointReward>(), nullptr);
    EXPECT_EQ(page->pointRewardId, 9101);
    // Claiming spends all five crowns, and the page's label follows.
    EXPECT_EQ(Academy().winning_crown, 0);
    EXPECT_EQ(Shown(page->lbCrown), "(0/5)");
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->honor_coin, honor + 100);
}

TEST_F(AcademyTest, TheBattleButtonTakesTheBestLookToTheDressRoomWithTheTheme) {
    // Two wears fill hair and top, in the order Seed lists them, so the look carries top 501.
    Seed({}, 2);
    UIFashionAcademyReady* page = OpenAcademy();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(TapPage("bottomUI/btnBattle"));
    RunUntil([] { return UIManager::Instance().GetCurrentPageInstance<UIDressRoom>() != nullptr; });
    ASSERT_NE(UIManager::Instance().GetCurrentPageInstance<UIDressRoom>(), nullptr);
    // at() throws when no top is worn, so a look that was not carried over fails here too.
    EXPECT_EQ(DataManager::Instance().wearCurrentDic.at(eWearType::top), 501);
}

TEST_F(AcademyTest, OutsideTheRunningWeekEveryBattleActionShowsTheSeasonToast) {
    // Three wears make auto play available, so only the clock can stop it.
    Seed({}, 3);
    UIFashionAcademyReady* page = OpenAcademy();
    ASSERT_NE(page, nullptr);
    // The clock moves after the page was opened, so each button has to check the week when it is
    // tapped, not when the page was built.
    SetServerTime("2026-05-11 01:30:00");  // Monday before 02:00: the week is being worked out
    const size_t before = ReceivedCount();
    for (const char* button : {"bottomUI/btnBattle", "bottomUI/btnAutoPlay", "bottomUI/btnRank"}) {
        ASSERT_TRUE(TapPage(button));
    }
    EXPECT_EQ(Sent(before), Names{});
    EXPECT_EQ(Popup<UIPopupFashionAcademyConfirm>(), nullptr);
}

// ---- the rules under the page ----

TEST_F(AcademyTest, TheWeekIsWorkedOutUntilMondayTwoAndRunsAfter) {
    // The border belongs to the calculation: 02:00:00 sharp still counts as Calculate, and the
    // running week begins one second later.
    SetServerTime("2026-05-11 02:00:00");
    EXPECT_EQ(DataManager::Instance().GetFashionAcademyState().seasonState, eSeasonContentsState::Calculate);
    SetServerTime("2026-05-11 02:00:01");
    EXPECT_EQ(DataManager::Instance().GetFashionAcademyState().seasonState, eSeasonContentsState::Process);
}

TEST_F(AcademyTest, TheTierMapPlacesPointsAndHidesTheIconOutsideIt) {
    struct Case {
        int points;
        int row;
        // Empty means no icon, which has to stay distinct from index 0, the icon of row 21.
        std::optional<int> icon;
    };
    // Both ends of the ranges are tried. 0 points fall below row 21's minimum of 1 yet still land
    // there; 59 and 60 part rows 21 and 22; 100000 exceeds the last maximum of 99999 and gives row
    // 0. The icon index is the row less 21.
    for (const Case& c : {Case{0, 21, 0}, Case{1, 21, 0}, Case{59, 21, 0}, Case{60, 22, 1},
                          Case{99999, 23, 2}, Case{100000, 0, std::nullopt}}) {
        EXPECT_EQ(AcademyRules::TierRowOf(c.points), c.row) << c.points;
        EXPECT_EQ(AcademyRules::TierIconIndex(AcademyRules::TierRowOf(c.points)), c.icon) << c.points;
    }
    // A tier-up needs a higher row; equal points or the same row give none.
    EXPECT_FALSE(AcademyRules::CheckTierUp(50, 50, 0));
    // 10 and 50 both lie in row 21, so more points alone are no tier-up.
    EXPECT_FALSE(AcademyRules::CheckTierUp(10, 50, 0));
    EXPECT_FALSE(AcademyRules::CheckTierUp(0, 50, 0)) << "none played stands on the first tier row";
    // 50 to 70 goes from row 21 to 22. The third argument is the row whose reward was already
    // shown: at 22 the tier-up is still reported, but not as the first.
    const auto up = AcademyRules::CheckTierUp(50, 70, 22);
    ASSERT_TRUE(up);
    EXPECT_EQ(up->row, 22);
    EXPECT_FALSE(up->isFirstTierUp) << "its reward was shown before";
}

TEST_F(AcademyTest, APageWithPointsPastTheMapShowsNoTierIcon) {
    // One point more than row 23 allows: the page must still open, with the icon's object switched
    // off.
    Seed({{"point", 100000}});
    UIFashionAcademyReady* page = OpenAcademy();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->myTierTexture->Owner()->ActiveSelf());
}

TEST(AcademyRecord, TheOpponentGuardAndTheOutcomeHoldOnShortLists) {
    // Plain records without the fixture: these guards need neither server, page nor tables.
    ServerAcademyData academy;
    academy.opponentTargetIdx = 1;
    EXPECT_EQ(academy.GetOpponent(), ServerOpponentData{}) << "an empty list gives an empty offer";
    // Asking for an offer from the empty list also puts the chosen index back to 0.
    EXPECT_EQ(academy.opponentTargetIdx, 0);
    EXPECT_FALSE(academy.HasValidOpponent());
    academy.opponents.resize(1);
    // The setter does not clamp, so code that uses the index has to ask HasValidOpponent first.
    academy.SetOpponentTargetIdx(1);
    EXPECT_EQ(academy.opponentTargetIdx, 1) << "kept as set: the use is guarded";
    EXPECT_FALSE(academy.HasValidOpponent()) << "one offer: the second is no choice";

    RecvContestData contest;
    // Outcome numbers its results differently from end_status: here a draw is 2 and a win 0, so
    // the two must not be mixed.
    EXPECT_EQ(contest.Outcome(), 2) << "no scores: a draw";
    contest.user_total.resize(1);
    contest.user_total[0].user_final_total_score = 5;
    // A score of 5 against a missing opponent counts as a win.
    EXPECT_EQ(contest.Outcome(), 0);
    // 0 is the winning outcome; seven wins stop at the cap of 5, and the other outcome after them
    // takes no crown away.
    for (int i = 0; i < 7; ++i) {
        academy.AddWinningCrown(0);
    }
    academy.AddWinningCrown(1);
    EXPECT_EQ(academy.winning_crown, 5);
}

TEST_F(AcademyTest, AnAutoPlayLogsItsStartAndResultTogether) {
    PlatformManager::Instance().firebaseApp = "default";
    // The logged names are looked up in this dictionary, so "Arena" below comes from here and not
    // from the texts of the fixture.
    FirebaseLogManager::Instance().korStringDic = {{"common_coin", "Coin"},
                                                   {"common_honor_coin", "Honor"},
                                                   {"content_name_fashion_academy", "Arena"}};
    Seed({{"point", 10}}, 3);
    engine::Platform::Locals().analytics.ClearRecords();
    UIFashionAcademyReady* page = OpenAcademy();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(TapOn(page->opponentSlots[0]->Owner()));
    ASSERT_TRUE(TapPage("bottomUI/btnAutoPlay"));
    // Cleared again just before the confirmation, to drop what opening the page and its popup
    // logged.
    engine::Platform::Locals().analytics.ClearRecords();
    ASSERT_TRUE(TapPopup("UIPopupFashionAcademyConfirm", "grid/btnConfirm"));
    ASSERT_TRUE(Settle());
    engine.RunFrames(3);
    // Start and result together, then the win's points and both currencies it brought.
    const Names names = support::AnalyticsNames();
    const Names tail{"PlayStage", "UseToken", "PlayStage", "ChangeCustomAbility", "GetCurrency", "GetCurrency"};
    // Checked before the subtraction below, which would wrap around on an unsigned size if fewer
    // events had come.
    ASSERT_GE(names.size(), tail.size());
    const size_t first = names.size() - tail.size();
    // Only the last six are compared, so other events may come before them.
    EXPECT_EQ(Names(names.begin() + static_cast<long>(first), names.end()), tail);
    // first + 2 is the second PlayStage, the result; first + 3 is the points change, from 10 to 10
    // + 30 = 40.
    EXPECT_EQ(support::AnalyticsText(first + 2, "stage_slug"), "Arena") << "an auto play names the arena";
    EXPECT_EQ(support::AnalyticsNumber(first + 3, "custom_ability_to"), 40.0);
}

// The tutorial's style-arena steps on the live page: the theme and its date highlighted where they
// are drawn, and the shop pointer on the honor-coin shop button, whose touch leaves for that shop.
TEST_F(AcademyTest, TheTutorialsStepsHighlightTheThemeAndLeadToTheShop) {
    UIFashionAcademyReady* page = OpenAcademy();
    ASSERT_NE(page, nullptr);
    // The two highlight steps end by themselves, without a touch.
    EXPECT_TRUE(PlayTutorialStep(1101, false)->ended);
    EXPECT_TRUE(LastHighlightOn(page->themeTitleLabel));
    EXPECT_TRUE(PlayTutorialStep(1102, false)->ended);
    EXPECT_TRUE(LastHighlightOn(page->themeDateLabel));
    // Not tapped by the helper, because the pointer's place is checked before the touch that
    // leaves the page.
    const auto shop = PlayTutorialStep(1106, false);
    const std::string pointer = support::TutorialPointerPath();
    EXPECT_NE(pointer.find("UIFashionAcademyReady/bottomUI/btnShop/"), std::string::npos) << pointer;
    ASSERT_TRUE(engine::Input::TapObject(pointer));
    RunUntil([] { return Page() == nullptr; });
    // The play result is shared with the running step, so it can still be read after the page has
    // gone.
    EXPECT_TRUE(shop->ended);
    EXPECT_EQ(Page(), nullptr) << "the honor-coin shop replaces the page";
    // The manager is a singleton and outlives the test, so the played step and its guide must not
    // stay for the next one.
    TutorialManager2::Instance().Clear();
}

}  // namespace
}  // namespace academytest
