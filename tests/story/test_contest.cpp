// The contest played over loopback: the stage start sent from the dress room's button with the
// look, the rounds on the engine's clock, the verdict, the result asked for only after a win and
// applied to the player, the tag match, the exit confirmation that freezes the show, and the end
// panel's chain.

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "academy/UIPopupLikeabilityUp.h"
#include "academy/UIPopupTierLevelUp.h"
#include "contest_fixture.h"
#include "devserver/faults.h"
#include "engine/animator.h"
#include "engine/device_clock.h"
#include "engine/engine.h"
#include "engine/settings_store.h"
#include "lobby/UIHUD.h"
#include "lobby/UIPopupLevelUp.h"
#include "ui/AchievementEventManager.h"
#include "missions/UIPopupMissionNotice.h"
#include "missions/vip/UIPopupVipReward.h"
#include "shop/offers/UIPopupPersonalShop.h"
#include "story/contest/UIPopupStageAutoPlay.h"
#include "story/UIChapter.h"
#include "story/UIPopupReview.h"
#include "story/contest/UIPopupTagMatch.h"
#include "tutorial/TutorialManager2.h"
#include "ui/UIPopupCommonSelect.h"
#include "support/stand_in.h"

namespace contesttest {
namespace {

// Keeps the sending order and matches by substring, so "POST /v1/stage" and "GET /v1/stage/result"
// both pass while other traffic drops out. The tests can therefore compare the whole list exactly,
// and a repeated or extra stage request shows up as a difference.
std::vector<std::string> StageRequests(const std::vector<std::string>& sent) {
    std::vector<std::string> stage;
    std::copy_if(sent.begin(), sent.end(), std::back_inserter(stage),
                 [](const std::string& request) { return request.find("/v1/stage") != std::string::npos; });
    return stage;
}

// Runs one win from the start request to the end panel, then checks four places the win leaves its
// mark: the requests sent, the contest page's steps and boards, the player's data and the saved
// settings. Later tests lean on this order of steps and check just the part they change.
TEST_F(ContestTest, AWonStageIsPlayedBackThenItsResultIsAskedForAndPaidOut) {
    // These values come back in the checks below: the 120 coins turn 1000 into 1120, the 60 exp
    // brings the total to 120, and the 2 stars become best_clear_star and the two-crown line. They
    // have to be set before StartStage, because the contest runs on them.
    SetRule({{"exp", 60}, {"coin", 120}, {"clear_star", 2}});
    ASSERT_TRUE(StartStage(kStage, {{eWearType::top, kBlouse}, {eWearType::bottom, kSkirt}}));
    // The contest page opens some frames after the button is pressed, so the test waits for it
    // before it looks at what was received.
    ASSERT_TRUE(RunUntil([] { return Contest() != nullptr; }));
    const auto starts = Received("/v1/stage");
    // One start must have arrived, no more: a second would be a second heart spent. The assertion
    // also guards the starts[0] below.
    ASSERT_EQ(starts.size(), 1u);
    const boost::json::object body = nettest::BodyOf(starts[0]);
    EXPECT_EQ(body.at("stage_id"), "21101");
    // Counts the worn pieces, here the blouse and the skirt. Slots sent as zero, like the hair
    // below, do not add to it.
    EXPECT_EQ(body.at("total_wear_cnt"), 2);
    EXPECT_EQ(body.at("top"), kBlouse);
    EXPECT_EQ(body.at("bottom"), kSkirt);
    EXPECT_EQ(body.at("hair"), 0) << "every slot travels, zeros included";

    ASSERT_TRUE(PlayTo("end panel"));
    UIContest* contest = Contest();
    const std::vector<std::string> expected = {
        "playback", "round 1", "round 2", "round 3", "round 4", "round 5", "training", "verdict",
        "result request", "result", "reward display", "end panel"};
    // Guards the begin() + 12 on the next line, which would run past the end of a shorter list. It
    // asks for at least twelve steps rather than exactly twelve, since the page may already have
    // gone on past the end panel by the time it is read.
    ASSERT_GE(contest->Steps().size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(contest->Steps().begin(), contest->Steps().begin() + 12), expected);
    EXPECT_EQ(StageRequests(SentSinceStart()),
              (std::vector<std::string>{"POST /v1/stage", "GET /v1/stage/result"}));
    // Six shows of the two gems; the player's board stacked every round and the training.
    EXPECT_EQ(contest->animator->Triggers().size(), 12u);
    // The boards hold exact sums, 1150 for the first and 250 for the second, so a round stacked
    // twice or skipped changes the number.
    EXPECT_EQ(contest->uiContestPlayers[0]->stackedScore, 2 * 500 + 150);
    EXPECT_EQ(contest->uiContestPlayers[1]->stackedScore, 5 * 50);
    EXPECT_EQ(contest->contestResult, UIContest::eResult::win);
    EXPECT_TRUE(contest->isContestFinish);

    // The player after the result: the server's totals, the level it reached (60 + 60 exp
    // crosses 100) with the hearts of level 2, the crowns and the next stage's record.
    const PlayerData& me = *DataManager::Instance().m_cMyInfo;
    // 1000 held before plus the rule's 120. The level reached adds no coins on the client here;
    // the next test gives reward 1 its coins to cover that.
    EXPECT_EQ(me.coin, 1120);
    EXPECT_EQ(me.level, 2);
    EXPECT_EQ(me.total_exp, 120);
    EXPECT_TRUE(contest->isLevelUp);
    EXPECT_EQ(contest->beforeLevel, 1);
    EXPECT_EQ(me.heart, 19 + 5) << "the heart spent on the start, then level 2's reward";
    const auto& stages = DataManager::Instance().serverJourneyData.userChapterDataDic.at(kChapter).stageDataDic;
    EXPECT_EQ(stages.at(kStage).best_clear_star, 2);
    // play_cnt counts down: the stage holds 5 before a start, as the refused look's test shows,
    // and one start leaves 4.
    EXPECT_EQ(stages.at(kStage).play_cnt, 4);
    EXPECT_EQ(engine::Settings::GetInt("PlayedStageId_21100", 0), kStage);
    EXPECT_EQ(contest->JangTalk->Text(), "Two crowns!");
    // The key ends in the level reached, and its value is the time of the level up. The time
    // depends on the clock, so the test asks just that something was stored.
    EXPECT_FALSE(engine::Settings::GetString("PS_LastLevelUpAt2", "").empty());
    EXPECT_NE(Popup<UIPopupLevelUp>(), nullptr);
}

// The level-up popup adds the new level's reward to the client's account; the server has paid
// it too, so after the popup both hold the same coins (the sample's level 2 pays 1,000).
TEST_F(ContestTest, ALevelUpsRewardIsHeldAlikeByTheClientAndTheServer) {
    // Gives reward 1 in the client's table the same 1,000 coins the server pays for level 2.
    // Without this line the client would credit none and the two totals would differ by 1000.
    TableManager::Instance().rewardDataDic[1].coin = 1000;
    SetRule({{"exp", 60}, {"coin", 120}});
    ASSERT_TRUE(StartStage(kStage, {{eWearType::top, kBlouse}}));
    ASSERT_TRUE(PlayTo("end panel"));
    ASSERT_TRUE(RunUntil([] { return Popup<UIPopupLevelUp>() != nullptr; }));
    // Gives the popup a few frames after it appears to do its crediting before the coins are read.
    engine.RunFrames(3);
    const PlayerData& me = *DataManager::Instance().m_cMyInfo;
    EXPECT_EQ(me.level, 2);
    EXPECT_EQ(me.coin, 1000 + 120 + 1000) << "the contest's coins, then the level's";
    // Reads the server's own record of the player rather than the client's copy, so the check
    // fails if either side pays twice or not at all.
    EXPECT_EQ(game.User(kMina)->at("coin").to_number<int>(), me.coin);
    ASSERT_TRUE(Tap("Popup/UIPopupLevelUp/UIPopupNormal/btnConfirm"));
    // me is a reference to the live player data, so this read sees whatever the confirm button
    // did. A credit made again on closing would give 3120.
    EXPECT_EQ(me.coin, 2120) << "credited once";
}

// The same path as the won stage up to the verdict, after which the loss goes to the end panel
// without a result request. With no result there is nothing to apply to the player.
TEST_F(ContestTest, ALostStageSendsNoResultAndShowsTheFailure) {
    SetRule({{"result", "lose"}});
    ASSERT_TRUE(StartStage(kStage, {{eWearType::top, kBlouse}}));
    ASSERT_TRUE(PlayTo("end panel"));
    UIContest* contest = Contest();
    EXPECT_EQ(contest->contestResult, UIContest::eResult::lose);
    // The start is the one stage request of the whole contest. A "GET /v1/stage/result" here would
    // mean the client asks for the payout of a stage it lost.
    EXPECT_EQ(StageRequests(SentSinceStart()), (std::vector<std::string>{"POST /v1/stage"}));
    EXPECT_EQ(contest->JangTalk->Text(), "Next time, then.");
    EXPECT_TRUE(contest->isContestFinish);
    EXPECT_TRUE(contest->ResultLose->ActiveSelf());
    // Still the starting amount: a loss pays nothing, not even the rule's default coins.
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->coin, 1000);
}

// Opens the exit question in the middle of the rounds, lets time pass, then cancels. The freeze
// works through the engine's time scale, so the rounds have to wait on scaled time to be held by
// it.
TEST_F(ContestTest, TheExitConfirmationFreezesTheRoundsAndCancelResumesThem) {
    ASSERT_TRUE(StartStage(kStage, {{eWearType::top, kBlouse}}));
    ASSERT_TRUE(PlayTo("round 2"));
    PressBack();
    UIContest* contest = Contest();
    ASSERT_TRUE(contest->exitNotiPopup);
    EXPECT_EQ(engine.Time().timeScale, 0.0f);
    // Taken after the popup is up and before the clock moves, so any step added during the next
    // five seconds is one the freeze let through.
    const size_t steps = contest->Steps().size();
    engine.AdvanceSeconds(5.0);
    EXPECT_EQ(contest->Steps().size(), steps) << "the rounds stand still";
    ASSERT_TRUE(Tap("Popup/UIPopupCommonSelect/UIPopupNormal/grid/btnCancel"));
    EXPECT_EQ(engine.Time().timeScale, 1.0f);
    // A restored time scale alone does not prove the show goes on; reaching the next round does.
    ASSERT_TRUE(PlayTo("round 3"));
}

// Two stage tags score, but just one of them has a wear to fly. The test follows the popup's
// points from the default score through the first tag, then checks that the second, with an empty
// wear list, does not hold up the verdict.
TEST_F(ContestTest, TheTagMatchFliesTheWornWearsOfAMetTagAndDoesNotWaitOnATagNoWearShows) {
    TableManager& tables = TableManager::Instance();
    // A slot tag the blouse meets, and a count tag of a tag type no worn wear carries.
    tables.tagDataDic[2][kTagStage] = {{9001, 2, kTagStage, 1, 7, static_cast<int>(eWearType::top)}};
    tables.tagDataDic[3][kTagStage] = {{9002, 3, kTagStage, 2, 8, 2}};
    // Gives the blouse a tag of type 7, the type the slot tag 9001 asks for in the top slot. Type
    // 8, asked for by 9002, is given to no wear, and that is what leaves its match list empty.
    tables.tagDataDic[1][kBlouse] = {{9101, 1, kBlouse, 1, 7, 0}};
    // Both tag types get a row with a name key, the unmatched type 8 included.
    for (const int type : {7, 8}) {
        TableManager::TagTypeData row;
        row.id = type;
        row.language_id = "tag_" + std::to_string(type);
        tables.tagTypeDataDic[type] = row;
    }
    // The points are keyed by the stage tag's id, not by its type: 30 for 9001 and 20 for 9002.
    // They add up to the 50 expected in the final total.
    SetRule({{"tag_points", {{"9001", 30}, {"9002", 20}}}});
    ASSERT_TRUE(StartStage(kTagStage, {{eWearType::top, kBlouse}, {eWearType::bottom, kSkirt}}));
    ASSERT_TRUE(PlayTo("tag match"));
    UIPopupTagMatch* popup = nullptr;
    // The step can be logged before the popup is live, so the wait repeats the cast until it
    // succeeds and leaves the pointer in popup for the checks below.
    ASSERT_TRUE(RunUntil([&popup] {
        popup = dynamic_cast<UIPopupTagMatch*>(LivePopup());
        return popup != nullptr;
    }));
    const auto& matched = popup->resultData.matchTagWearList;
    EXPECT_EQ(matched.at(9001), std::vector<int>{kBlouse});
    // at() needs the key to exist, so this also proves that an unmatched tag keeps an entry with
    // an empty list instead of being left out.
    EXPECT_TRUE(matched.at(9002).empty());
    EXPECT_EQ(popup->resultData.tagAddPointDic.at(9002), 20);
    // Read before the count starts moving, as the base for both totals: start + 30 after the first
    // tag and start + 50 at the end.
    const int start = popup->resultData.defaultPoint;
    // The popup closes by itself as the show goes on, and the raw pointer would then dangle. The
    // Ref turns false when its object is gone, and the wait below tests it before each use.
    engine::Ref<UIPopupTagMatch> live(popup);
    ASSERT_TRUE(RunUntil([&live] { return live && live->ShownTag() == 1; }, support::Patience::Clock(20.0)));
    // The format groups thousands with commas, so the expected text is built with the same helper
    // instead of a plain number conversion.
    EXPECT_EQ(live->scoreLabel->Text(), Utils::CreateStringBuilderStrFormat("{0:N0}", {start + 30}))
        << "the blouse flew and the first tag's points were added";
    ASSERT_TRUE(PlayTo("verdict", 30.0)) << "the second tag has no cell to wait for";
    // The 20 points of 9002 count although no wear flew for it: start + 30 + 20.
    EXPECT_EQ(Contest()->serverJourneyContestData.user_final_total_point, start + 50);
}

// Sets up a win that triggers several announcements at once, then closes them one after another.
// The order is the point: the level up first, the unlock notice and the new girl after its
// confirm, and the level's offer once the girl's news has closed.
TEST_F(ContestTest, TheEndPanelChainsTheLevelUpTheUnlockAndTheNewTempleGirl) {
    TableManager& tables = TableManager::Instance();
    TableManager::GirlTempleStageData girl;
    girl.id = 3;
    // Ties girl 3 to the stage played below, so that this win is the one that opens her.
    girl.open_stage_id = kStage;
    tables.girlTempleStageDic[3] = girl;
    TableManager::GirlTempleClientData client;
    client.id = 3;
    client.character_name_language = "girl_name_3";
    client.open_language = "girl_open_3";
    tables.girlTempleClientDataDic[3] = client;
    SetTexts({{"temple_girl_newgirl", "A new girl opened!"}, {"girl_name_3", "Rosa"}, {"girl_open_3", "Nice to meet you."}});
    // Four common offers already open at level 1, then the one level 2 opens: the fifth. The
    // top bar reads their windows on the device's clock, here the server's.
    engine::DeviceClock::SetOverride(DateTime::ParseExact("2026-05-10 12:00:00")->ToTimePoint(),
                                     std::chrono::minutes(0));
    // Records when level 1 was reached, under the same kind of key a level up writes. The four
    // offers that open at level 1 need that time for their windows to be open.
    engine::Settings::SetString("PS_LastLevelUpAt1", TimeManager::Instance().presentServerTime().ToString());
    for (int i = 0; i < 5; ++i) {
        ShopTables::PersonalShopClient offer;
        offer.id = 700 + i;
        offer.type = 3;  // a common offer
        offer.duration = 24;
        // Offers 700 to 703 open at level 1 and 704 at level 2, so the win's level up adds exactly
        // one offer, behind the four already there.
        offer.open_lv = i == 4 ? 2 : 1;
        tables.personalShopClientDIc[offer.id] = offer;
    }
    // The stage is the chapter's last: its win clears the chapter.
    SetRule({{"exp", 60}, {"chapter_clear", true}});
    ASSERT_TRUE(StartStage(kStage, {{eWearType::top, kBlouse}}));
    ASSERT_TRUE(PlayTo("end panel"));
    EXPECT_EQ(DataManager::Instance().serverJourneyData.userChapterDataDic.at(kChapter).cleared_yn, "Y");
    EXPECT_TRUE(DataManager::Instance().isChapterLastStageClear);
    ASSERT_NE(Popup<UIPopupLevelUp>(), nullptr);
    // The offer is looked up in the page's popup history, not on screen, because the level-up
    // popup is in front at this moment.
    const ParameterArray* offerPage = UIManager::Instance().GetPopupParamInHistory(eUIPopup::UIPopupPersonalShop);
    ASSERT_NE(offerPage, nullptr) << "the level's offer waits in the page's history";
    // The fallback of -1 is no valid page, so an absent parameter fails the check instead of
    // passing for a page number.
    EXPECT_EQ(UIParam::GetOr<int>(*offerPage, 1, -1), 1) << "the fifth common offer is on page 1";
    // Checked before the confirm on the next line: the chain has to stand still behind the
    // level-up popup. The same step must be there once the popup has been confirmed.
    EXPECT_FALSE(HasStep("content unlock"));
    ASSERT_TRUE(Tap("Popup/UIPopupLevelUp/UIPopupNormal/btnConfirm"));
    ASSERT_TRUE(PlayTo("temple girl", 5.0));
    EXPECT_TRUE(HasStep("content unlock"));
    EXPECT_FALSE(HasStep("review")) << "only one stage asks for a review";
    // The girl is opened in the client's own data, not just announced, so her page can be entered
    // right away.
    EXPECT_TRUE(DataManager::Instance().serverTempleGirlDataDic.at(3).is_open);
    EXPECT_EQ(Contest()->openGirlId, 3);
    auto* news = Popup<UIPopupLikeabilityUp>();
    ASSERT_NE(news, nullptr) << "the new girl is announced";
    EXPECT_TRUE(news->isOpend);
    EXPECT_EQ(news->lbTitle->Text(), "A new girl opened!");
    EXPECT_EQ(news->characterNameLabel->Text(), "Rosa");
    EXPECT_EQ(news->lbSpeech->Text(), "Nice to meet you.");

    // From the end panel to her page: the lobby, the temple at her place, then her own page.
    ASSERT_TRUE(Tap("Popup/UIPopupLikeabilityUp/UIPopupNormal/grid/btnConfirm"));
    // The top bar may be absent, and then there is nothing to give back. The check below therefore
    // accepts a null bar and fails just for one that still blocks touches.
    UIHUD* hud = UIManager::Instance().PeekUserInformationUI();
    EXPECT_FALSE(hud != nullptr && hud->IsTouchBlocked()) << "closed, the news gives the top bar back";
    // The level's offer, kept in the page's history, comes back once the news has closed.
    const auto* offer = Popup<UIPopupPersonalShop>();
    ASSERT_NE(offer, nullptr) << "the level's offer follows the news";
    EXPECT_EQ(offer->_curPage, 1) << "on the fifth common offer's page";
    // The offer has to be gone before the page's own temple button is used.
    ASSERT_TRUE(Tap("Popup/UIPopupPersonalShop/UIPopupNormal/button_close"));
    ASSERT_TRUE(RunUntil([] { return Popup<UIPopupPersonalShop>() == nullptr; }));
    ASSERT_TRUE(Tap("Page/UIContest/JangTalkObj/btnGirlTemple"));
    EXPECT_FALSE(DataManager::Instance().isChapterLastStageClear) << "the temple takes the chapter's clear down";
    const auto& stack = UIManager::Instance().uiBaseInfoList;
    // Guards the three indexes below. The list runs from the bottom of the page stack to the top,
    // so index 2 is the page on show and the two under it are where the way back leads.
    ASSERT_GE(stack.size(), 3u);
    EXPECT_EQ(stack[0]->pageEnum, eUIPage::UIMainLobby);
    EXPECT_EQ(stack[1]->pageEnum, eUIPage::UIGirlTemple);
    // The parameter is her place in the temple, not her id: girl 3 sits at 2.
    EXPECT_EQ(UIParam::GetOr<int>(stack[1]->pageParam, 0, -1), 2);
    EXPECT_EQ(stack[2]->pageEnum, eUIPage::UIGirlTempleCharacter);
}

// The stage result's mission state reaches the hub: the stage wins the stand-in counts finish the
// first journey achievement, whose banner names it and its next step.
TEST_F(ContestTest, AWonStageMovesTheJourneyAchievementsAndRaisesTheBanner) {
    TableManager& tables = TableManager::Instance();
    for (const int step : {1, 2}) {
        // Builds ids 31 and 32 in one group: step 1 needs one win, step 2 needs five. The shared
        // group is what lets the banner name 32 as the step after 31.
        TableManager::AchievementTableData row;
        row.id = 30 + step;
        row.group_id = 3;
        row.category = 3;
        row.sub_category = 1;
        row.step = step;
        row.required_cnt = step == 1 ? 1 : 5;
        row.reward_id = 1;
        tables.achievementDataDic[row.id] = row;
    }
    // The text keys end in the achievement's id, so 31 and 32 here must match the rows built
    // above.
    SetTexts({{"achievement_des_31", "Win a stage"}, {"achievement_des_32", "Win five stages"}});
    // The server starts with two achievements, both one count short of done. They differ in
    // category, so a server that moved every open achievement on a win would also finish 41.
    ASSERT_TRUE(game.SetUserTable(
        kMina, "user_achievement",
        boost::json::parse(R"([{"achievement_id": 31, "category": 3, "sub_category": 1, "step": 1,
                                "group_id": 3, "achieved_yn": "N", "achieved_reward_yn": "N",
                                "current_cnt": 0, "required_cnt": 1},
                               {"achievement_id": 41, "category": 4, "sub_category": 1, "step": 1,
                                "group_id": 4, "achieved_yn": "N", "achieved_reward_yn": "N",
                                "current_cnt": 0, "required_cnt": 1}])")
            .as_array()));
    // The client starts with 31 alone. Leaving 41 out lets the later contains(41) check show that
    // the answer did not bring it in.
    AchievementServerData held;
    held.achievement_id = 31;
    held.achieved_yn = "N";
    DataManager::Instance().achievementServerDataDic[31] = held;
    // The manager is a shared instance, so notices queued earlier could otherwise raise the banner
    // this test looks for.
    AchievementEventManager::Instance().Clear();
    SetRule({});
    ASSERT_TRUE(StartStage(kStage, {{eWearType::top, kBlouse}}));
    ASSERT_TRUE(PlayTo("result"));
    const auto& store = DataManager::Instance().achievementServerDataDic;
    EXPECT_EQ(store.at(31).achieved_yn, "Y");
    // Nobody has claimed anything in this test, so a "Y" here comes with the achievement being
    // reached and does not mean that its reward was taken.
    EXPECT_EQ(store.at(31).achieved_reward_yn, "Y");
    EXPECT_FALSE(store.contains(41)) << "a crafting achievement is not a stage win";
    engine::GameObject* layer = engine::GameObject::Find(UIManager::kMissionNotiLayer);
    auto* banner = layer != nullptr ? layer->GetComponentInChildren<UIPopupMissionNotice>() : nullptr;
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->clearMissionLabel->Text(), "Win a stage");
    EXPECT_EQ(banner->nextMissionLabel->Text(), "Win five stages");
}

// The same answer carries the periodic missions the win moved: the open stage-clear missions count
// one more, the one-stage mission turns cleared with its reward waiting and its banner shows;
// another kind of mission, and a stage-clear mission already claimed, stay as they were.
TEST_F(ContestTest, AWonStageCountsTheOpenStageClearMissionsAndRaisesTheDailyBanner) {
    TableManager& tables = TableManager::Instance();
    // Each tuple is id, type and the count needed. Missions 1, 4 and 6 are of type 3, the
    // stage-clear kind, and mission 3 is of another type.
    for (const auto& [id, type, clearCount] :
         {std::tuple{1, 3, 5}, std::tuple{3, 1, 1}, std::tuple{4, 3, 1}, std::tuple{6, 3, 1}}) {
        TableManager::DailyMissionData row;
        row.id = id;
        row.type = type;
        row.clear_cnt = clearCount;
        row.reward_id = 1;
        row.group = 1;
        tables.dailyMissionDic[id] = row;
    }
    SetTexts({{"mission_type_3", "Clear {0} stage(s)"}, {"mission_type_1", "Visit the lobby"}});
    ASSERT_TRUE(game.SetUserTable(
        kMina, "user_daily_mission",
        boost::json::parse(R"([
            {"mission_id": 1, "type": 3, "clear_cnt": 5, "current_cnt": 2, "cleared_yn": "N", "reward_yn": "N"},
            {"mission_id": 3, "type": 1, "clear_cnt": 1, "current_cnt": 0, "cleared_yn": "N", "reward_yn": "N"},
            {"mission_id": 4, "type": 3, "clear_cnt": 1, "current_cnt": 0, "cleared_yn": "N", "reward_yn": "N"},
            {"mission_id": 6, "type": 3, "clear_cnt": 1, "current_cnt": 1, "cleared_yn": "Y", "reward_yn": "N"}])")
            .as_array()));
    // The client's store is filled with the same state as the server's table above, so every
    // difference checked later comes from the win. The fields are given as count, id, cleared and
    // reward: mission 1 starts at 2 of 5.
    auto& store = DataManager::Instance().serverDailyMissionData.missionDic;
    store.clear();
    store[1] = ServerDailyMissionData{2, 1, "N", "N"};
    store[3] = ServerDailyMissionData{0, 3, "N", "N"};
    store[4] = ServerDailyMissionData{0, 4, "N", "N"};
    store[6] = ServerDailyMissionData{1, 6, "Y", "N"};
    AchievementEventManager::Instance().Clear();
    SetRule({});
    ASSERT_TRUE(StartStage(kStage, {{eWearType::top, kBlouse}}));
    ASSERT_TRUE(PlayTo("result"));

    // The state expected after the win. waiting is compared with reward_yn, which is "Y" while a
    // reward can be claimed and "N" both before the goal and after the claim.
    struct Held {
        int id;
        int count;
        const char* cleared;
        const char* waiting;
    };
    // Mission 1 goes from 2 to 3 and stays open below its 5; mission 4 goes from 0 to 1, meets its
    // 1 and turns cleared with a reward waiting. Mission 3 has the wrong type, and mission 6 was
    // already cleared and claimed.
    for (const Held& want : {Held{1, 3, "N", "N"}, Held{3, 0, "N", "N"}, Held{4, 1, "Y", "Y"},
                             Held{6, 1, "Y", "N"}}) {
        SCOPED_TRACE(want.id);
        const ServerDailyMissionData& held = store.at(want.id);
        EXPECT_EQ(held.current_cnt, want.count);
        EXPECT_EQ(held.cleared_yn, want.cleared);
        EXPECT_EQ(held.reward_yn, want.waiting);
    }
    const boost::json::array server = game.UserTable(kMina, "user_daily_mission");
    // Guards the indexes below, which follow the order the rows were written in: 2 is mission 4
    // and 3 is mission 6.
    ASSERT_EQ(server.size(), 4u);
    EXPECT_EQ(server[2].at("cleared_yn").as_string(), "Y") << "the stand-in holds it cleared too";
    EXPECT_EQ(server[3].at("current_cnt").as_int64(), 1) << "a claimed mission counts no more";

    engine::GameObject* layer = engine::GameObject::Find(UIManager::kMissionNotiLayer);
    auto* banner = layer != nullptr ? layer->GetComponentInChildren<UIPopupMissionNotice>() : nullptr;
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->dailyMissionCompleteObj->ActiveSelf());
    // The {0} of the text is filled with the mission's clear_cnt, which is 1 for mission 4.
    EXPECT_EQ(banner->clearMissionLabel->Text(), "Clear 1 stage(s)");
    EXPECT_EQ(banner->clearCntLabel->Text(), "(1/1)");
    // The one notice has left the queue to become the banner. An entry still waiting would mean
    // that another mission, such as the claimed 6, had been announced as well.
    EXPECT_TRUE(AchievementEventManager::Instance().notifyQue.empty()) << "one mission turned done";
}

// A win that leaves its chapter open does not raise the chapter's clear; the news of the girl that
// a clearing win opens leads to the temple from its own button, which takes the clear down too.
TEST_F(ContestTest, OnlyTheChapterClearingWinRaisesTheClearAndTheNewsWayToTheTempleTakesItDown) {
    TableManager::GirlTempleStageData girl;
    girl.id = 3;
    // The girl opens with the second stage, so the first win has no news to show and runs through
    // to the tutorial step undisturbed.
    girl.open_stage_id = kTagStage;
    TableManager::Instance().girlTempleStageDic[3] = girl;
    // The player starts at 60 exp and needs 100, so two wins of 10 reach 80 and no level-up popup
    // stops the chain.
    SetRule({{"exp", 10}});  // no level up to wait on
    ASSERT_TRUE(StartStage(kStage, {{eWearType::top, kBlouse}}));
    // This step lies beyond the end panel, so a clear raised wrongly by the first win would
    // already be visible on the next line.
    ASSERT_TRUE(PlayTo("tutorial step"));
    EXPECT_FALSE(DataManager::Instance().isChapterLastStageClear);
    ASSERT_TRUE(Tap("Page/UIContest/JangTalkObj/gridJangBtn/btnExit"));
    ASSERT_TRUE(RunUntil([] { return UIManager::Instance().GetCurrentPageInstance<UIChapter>() != nullptr; }));

    SetRule({{"exp", 10}, {"chapter_clear", true}});
    ASSERT_TRUE(StartStage(kTagStage, {{eWearType::top, kBlouse}}));
    ASSERT_TRUE(PlayTo("temple girl"));
    EXPECT_TRUE(DataManager::Instance().isChapterLastStageClear);
    auto* news = Popup<UIPopupLikeabilityUp>();
    ASSERT_NE(news, nullptr);
    ASSERT_TRUE(news->moveGirlTempleButton->ActiveSelf());
    ASSERT_TRUE(Tap("Popup/UIPopupLikeabilityUp/UIPopupNormal/grid/moveGirlTempleButton"));
    // The button asks first, and the move to the temple happens on this confirm.
    ASSERT_TRUE(Tap("Popup/UIPopupCommonSelect/UIPopupNormal/grid/btnConfirm"));
    EXPECT_FALSE(DataManager::Instance().isChapterLastStageClear);
    const auto& stack = UIManager::Instance().uiBaseInfoList;
    ASSERT_FALSE(stack.empty());
    EXPECT_EQ(stack.back()->pageEnum, eUIPage::UIGirlTemple);
}

// The first clear of the review's stage asks for a review after the unlock notice, a later win
// there does not; a stage-clear tutorial still waiting on the stage leaves no replay button.
TEST_F(ContestTest, TheReviewFollowsOnlyAFirstClearOfItsStageAndAWaitingTutorialHidesTheReplay) {
    constexpr int kReviewStage = 21213;
    // Copies a working stage row and changes just its id and number, so the new stage plays by the
    // same settings as kStage.
    StoryTables::StageData row = TableManager::Instance().stageDataDic.at(kStage);
    row.id = kReviewStage;
    row.stage_num = 13;
    TableManager::Instance().stageDataDic[kReviewStage] = row;
    game.SetUserTable(kMina, "user_stage",
                      boost::json::array{{{"chapter_id", kChapter}, {"stage_id", kReviewStage},
                                          {"is_open", "Y"}, {"play_cnt", 5}}});
    // The client needs the same open stage with its 5 plays as the server's table. No clear is
    // recorded on either side, which is what makes the first win a first clear.
    ServerStageData stage;
    stage.stage_id = kReviewStage;
    stage.is_open = "Y";
    stage.play_cnt = 5;
    DataManager::Instance().serverJourneyData.userChapterDataDic[kChapter].stageDataDic[kReviewStage] = stage;

    SetRule({{"exp", 10}});  // no level up to wait on
    ASSERT_TRUE(StartStage(kReviewStage, {{eWearType::top, kBlouse}}));
    ASSERT_TRUE(PlayTo("review"));
    EXPECT_TRUE(HasStep("content unlock")) << "the unlock notice comes first";
    ASSERT_NE(Popup<UIPopupReview>(), nullptr);
    TutorialManager2& tutorials = TutorialManager2::Instance();
    // The tutorial data is switched on here, with the contest already past its earlier steps, so
    // just the part after the review meets a waiting tutorial.
    tutorials._tutorialDataInitialized = true;
    PlayerData& me = *DataManager::Instance().m_cMyInfo;
    me.tutorial_complete_yn = "N";
    DataManager::Instance().serverTutorialDataDic = {{1, ServerTutorialData{1, "N", "N"}},
                                                     {18, ServerTutorialData{18, "N", "N"}}};
    ASSERT_TRUE(Tap("Popup/UIPopupReview/UIPopupNormal/grid/btnClose"));
    ASSERT_TRUE(PlayTo("tutorial step", 5.0)) << "the review's close leads on";
    EXPECT_FALSE(Contest()->ReplayBtn->ActiveSelf()) << "the tutorial waits on this stage's clear";
    // The tutorial manager and the player data outlive this contest. Both are put back so that the
    // second win runs without a waiting tutorial and its replay button can show.
    tutorials._tutorialDataInitialized = false;
    me.tutorial_complete_yn = "Y";

    ASSERT_TRUE(Tap("Page/UIContest/JangTalkObj/gridJangBtn/btnExit"));
    ASSERT_TRUE(RunUntil([] { return UIManager::Instance().GetCurrentPageInstance<UIChapter>() != nullptr; }));
    ASSERT_TRUE(StartStage(kReviewStage, {{eWearType::top, kBlouse}}));
    ASSERT_TRUE(PlayTo("tutorial step"));
    // Meaningful because the tutorial step, which comes after the review, has already been
    // reached.
    EXPECT_FALSE(HasStep("review")) << "a second win asks nothing";
    EXPECT_TRUE(Contest()->ReplayBtn->ActiveSelf());
}

// A favour level up sums the sapphires of every level it passed and of the new one, which went
// to the mailbox, and marks the mailbox unread.
TEST_F(ContestTest, AFavourLevelUpTellsTheSapphiresOfEveryLevelItPassed) {
    TableManager& tables = TableManager::Instance();
    tables.girlTempleLevelDataDic.clear();
    // Levels 1 to 6 cover both sides of the range. Each reward is ten times its level, so a wrong
    // bound gives a different sum: 100 with level 2 included, 140 with level 6.
    for (int level = 1; level <= 6; ++level) {
        TableManager::GirlTempleLikeLevelData row;
        row.level = level;
        // Reward 104 still exists below with 40 sapphires, so a sum that looked rewards up by
        // level instead of by reward_id would show 120.
        row.reward_id = level == 4 ? 0 : 100 + level;  // level 4 gives nothing
        tables.girlTempleLevelDataDic[level] = row;
        TableManager::RewardData reward;
        reward.id = 100 + level;
        reward.sapphire = 10 * level;
        tables.rewardDataDic[reward.id] = reward;
    }
    ServerTempleGirlData girl;
    girl.temple_girl_id = 3;
    girl.level = 5;
    girl.is_open = true;
    DataManager::Instance().serverTempleGirlDataDic[3] = girl;
    // Emptied so that the entry found at key 0 afterwards must come from the popup; that entry is
    // the unread mark.
    DataManager::Instance().serverSystemMailItemDataDic.clear();
    SetTexts({{"common_gift_sapphire_mailbox", "{0} sapphires went to your mailbox"}});
    // Girl 3 is now at level 5, and the last parameter makes the sum begin at level 3: 30 + 0 + 50
    // = 80.
    UIManager::Instance().AddPopup(eUIPopup::UIPopupLikeabilityUp, Utils::ToParameter(3, 5, 2));
    engine.RunFrames(2);
    auto* popup = Popup<UIPopupLikeabilityUp>();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->isOpend);
    EXPECT_EQ(popup->lbLevel->Text(), "5");
    EXPECT_EQ(popup->lbReward->Text(), "80 sapphires went to your mailbox") << "levels 3 and 5; 4 gives none";
    EXPECT_TRUE(DataManager::Instance().serverSystemMailItemDataDic.contains(0));
    EXPECT_FALSE(popup->moveGirlTempleButton->ActiveSelf()) << "the way to the temple is the new girl's only";
}

// A tier up is announced for five seconds; a first one leads on to its reward.
TEST_F(ContestTest, TheTierUpShowsItsTierThenClosesItselfAfterFiveSeconds) {
    TableManager::FashionAcademyTierMapData tier;
    tier.id = 23;
    tier.tier = 2;
    tier.tier_step = 3;
    TableManager::Instance().fashionAcademyTierMapDataDic[23] = tier;
    SetTexts({{"rank_tier_{0}", "Silver {0}"}});
    // The second parameter tells whether this is the player's first tier. With false the popup has
    // nothing to open after itself.
    UIManager::Instance().AddPopup(eUIPopup::UIPopupTierLevelUp, Utils::ToParameter(23, false));
    engine.RunFrames(2);
    auto* popup = Popup<UIPopupTierLevelUp>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->tierLabel->Text(), "Silver 2 3");
    // Watches the popup without keeping a raw pointer to it, because the popup closes itself
    // during the next steps.
    engine::Ref<UIPopupTierLevelUp> live(popup);
    // The clock stops on both sides of the limit: 4.5 seconds, where it must still show, and then
    // 5.1 in all, where it must be gone. The frames run after each step let the closing take
    // effect.
    engine.AdvanceSeconds(4.5);
    engine.RunFrames(2);
    EXPECT_TRUE(live) << "still showing before five seconds";
    engine.AdvanceSeconds(0.6);
    engine.RunFrames(3);
    EXPECT_FALSE(live);
    EXPECT_EQ(Popup<UIPopupVipReward>(), nullptr) << "a later tier up brings no reward";

    // The first tier up hands over to the tier's reward popup, with the tier's rank-up reward.
    TableManager::Instance().fashionAcademyTierMapDataDic[23].rank_up_reward_id = 1;
    SetTexts({{"new_tier_reward", "Your new tier's reward"}});
    UIManager::Instance().AddPopup(eUIPopup::UIPopupTierLevelUp, Utils::ToParameter(23, true));
    engine.RunFrames(2);
    engine.AdvanceSeconds(5.1);
    engine.RunFrames(3);
    EXPECT_EQ(Popup<UIPopupTierLevelUp>(), nullptr);
    auto* reward = Popup<UIPopupVipReward>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->state, UIPopupVipReward::ePopupState::TierUpReward);
    EXPECT_EQ(reward->lbTitle->Text(), "Your new tier's reward");
    // Reward 1 holds hearts alone, so the grid has one cell however many hearts it gives.
    EXPECT_EQ(reward->reuseGrid->MaxCellData(), 1) << "the five hearts of reward 1";
}

TEST_F(ContestTest, TheExitGoesBackToTheChapterMapAndReplayReopensTheDressRoom) {
    ASSERT_TRUE(StartStage(kStage, {{eWearType::top, kBlouse}}));
    ASSERT_TRUE(PlayTo("end panel"));
    engine.AdvanceSeconds(1.0);
    // Takes down the popups the end panel raised, so that the replay button is pressed with just
    // the contest page left.
    UIManager::Instance().ClearCurrentBaseInfoPopupDictionary(true);
    engine.RunFrames(2);
    ASSERT_TRUE(Tap("Page/UIContest/JangTalkObj/gridJangBtn/ReplayBtn"));
    ASSERT_TRUE(RunUntil([] { return UIManager::Instance().GetCurrentPageInstance<UIDressRoom>() != nullptr; }));
    auto& stack = UIManager::Instance().uiBaseInfoList;
    ASSERT_GE(stack.size(), 2u);
    EXPECT_EQ(stack.back()->pageEnum, eUIPage::UIDressRoom);
    // The chapter map lies directly under the dress room. The finished contest is no longer
    // between them, so going back does not land on its end panel.
    EXPECT_EQ(stack[stack.size() - 2]->pageEnum, eUIPage::UIChapter);
    // The dress room is told it was opened from the journey. The fallback is a different page, so
    // an absent parameter cannot pass.
    EXPECT_EQ(UIParam::GetOr<eUIPage>(stack.back()->pageParam, 0, eUIPage::UIMainLobby), eUIPage::UIJourney);
}

TEST_F(ContestTest, ALookOfOnlyASkinIsRefusedAndSendsNothing) {
    // StartStage still succeeds, since the button can be pressed; the refusal comes from the press
    // itself, before a request is built.
    ASSERT_TRUE(StartStage(kStage, {{eWearType::skin, 2}}));
    // Runs some frames first, so a request sent late would be seen by the check below.
    engine.RunFrames(5);
    EXPECT_TRUE(StageRequests(SentSinceStart()).empty());
    EXPECT_EQ(Contest(), nullptr);
    // No play was used up: 5, where an accepted start leaves 4.
    EXPECT_EQ(DataManager::Instance().serverJourneyData.userChapterDataDic.at(kChapter).stageDataDic.at(kStage).play_cnt, 5);
}

TEST_F(ContestTest, AFailedResultAfterAWinOffersItAgainOrTheWayBackToTheMap) {
    // Fails the next result request alone, so the one sent after the player's confirm goes
    // through.
    game.FailNext("GET", "/v1/stage/result", 6004);
    ASSERT_TRUE(StartStage(kStage, {{eWearType::top, kBlouse}}));
    ASSERT_TRUE(PlayTo("result failed"));
    // The error's notice gives way to the question, in the common popups' one slot.
    ASSERT_TRUE(Tap("Popup/UIPopupCommonSelect/UIPopupNormal/grid/btnConfirm"));
    ASSERT_TRUE(PlayTo("end panel")) << "asked again, the result arrives";
    // Two result requests but a single start: asking again repeats the question and does not play,
    // or charge for, the stage a second time.
    EXPECT_EQ(StageRequests(SentSinceStart()),
              (std::vector<std::string>{"POST /v1/stage", "GET /v1/stage/result", "GET /v1/stage/result"}));
    // The default rule's 100 coins, added once although the result was asked for twice.
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->coin, 1100);
}

// The server settles the contest and its answer arrives without the player's totals or the
// stage: the client takes nothing from it (it would hold uncleared a stage the server has
// cleared, and pay its first-clear rewards again on a replay). The notice's confirm starts again
// from the title, where the login brings the server's state.
TEST_F(ContestTest, AResultWhosePayloadDoesNotReadIsNotTaken) {
    game.Faults().FailNext("GET", "/v1/stage/result", devserver::Fault::KeysMissing, 0);
    ASSERT_TRUE(StartStage(kStage, {{eWearType::top, kBlouse}}));
    // Waits for the request and not for the result, since that step is not reached when the answer
    // is rejected.
    ASSERT_TRUE(PlayTo("result request"));
    ASSERT_TRUE(RunUntil([] { return engine::GameObject::Find("UI Root/Popup/UIPopupCommonNotice/UIPopupNormal/btnConfirm") != nullptr; }));
    const auto& stage = DataManager::Instance().serverJourneyData.userChapterDataDic.at(kChapter).stageDataDic.at(kStage);
    EXPECT_EQ(stage.best_clear_star, 0);
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->coin, 1000);
    EXPECT_FALSE(HasStep("result"));
    // A copy, not a reference: the id is used for the server's record and should not depend on
    // player data that the restart below may replace.
    const std::string userId = DataManager::Instance().m_cMyInfo->user_id;
    // Compared with the client's 1000 above, this 2100 is the gap the restart has to close by
    // logging in again.
    EXPECT_EQ(game.User(userId)->at("coin").as_int64(), 1000 + 100 + 1000)
        << "the server settled the contest: its coins and those of level 2, which it reached";
    ASSERT_TRUE(Tap("Popup/UIPopupCommonNotice/UIPopupNormal/btnConfirm"));
    EXPECT_TRUE(RunUntil([] { return Contest() == nullptr; })) << "the game starts again";
}

// The server spends the start's heart and its answer arrives without the hearts left, or with
// them of another type: the client keeps the hearts it held rather than none (the next stage's
// start would ask for a charge), plays no contest, and shows the transport's notice.
class ContestStartTest : public ContestTest, public ::testing::WithParamInterface<devserver::Fault> {};

TEST_P(ContestStartTest, AStartWhosePayloadDoesNotReadIsNotTaken) {
    game.Faults().FailNext("POST", "/v1/stage", GetParam(), 0);
    const int hearts = DataManager::Instance().m_cMyInfo->heart;
    // With more than one heart at the start, the kept count differs from both zero and one less,
    // so either wrong outcome fails the comparison below.
    ASSERT_GT(hearts, 1);
    ASSERT_TRUE(StartStage(kStage, {{eWearType::top, kBlouse}}));
    ASSERT_TRUE(RunUntil([] {
        return engine::GameObject::Find("UI Root/Popup/UIPopupCommonNotice/UIPopupNormal/btnConfirm") !=
               nullptr;
    }));
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->heart, hearts);
    EXPECT_EQ(Contest(), nullptr);
    // The start is not sent again on its own, which could spend another heart, and no result is
    // asked for.
    EXPECT_EQ(StageRequests(SentSinceStart()), std::vector<std::string>{"POST /v1/stage"});
}

// Runs the test once for each fault. The name function turns the fault into the test's suffix, so
// a failure tells which payload caused it.
INSTANTIATE_TEST_SUITE_P(Payloads, ContestStartTest,
                         ::testing::Values(devserver::Fault::KeysMissing, devserver::Fault::WrongTypes),
                         [](const auto& info) { return support::FaultTestName(info.param); });

// Drives the level-up process directly, without playing a contest. It hands over the level and the
// rewards already gained, then checks that the level-up popup comes first and the auto-play result
// after its confirm.
TEST_F(ContestTest, AnAutoPlayLevelUpRunsItsPopupsInOrderThenTheResultWithItsCells) {
    SetTexts({{"txt_auto_clear_reward", "Rewards of {0} clears"}});
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIChapter), Utils::ToParameter(false, kChapter));
    engine.RunFrames(2);
    ASSERT_TRUE(Settle());
    PlayerData& me = *DataManager::Instance().m_cMyInfo;
    me.level = 2;
    // 50 of 200 is the 0.25 expected on the result's exp bar. The values are set by hand because
    // no real clear changes the player here.
    me.current_exp = 50;
    me.target_exp = 200;
    ServerStageData stage = DataManager::Instance().serverJourneyData.userChapterDataDic[kChapter].stageDataDic[kStage];
    // The popup reads its coins and exp from this answer: 1500 is shown as "1,500" and 60 as
    // "EXP+60".
    const boost::json::value reply = boost::json::parse(R"({"code": 0, "msg": {"reward": {"coin": 1500, "exp": 60}}})");
    // The process takes three reward lists. Passing the first one empty checks that it adds no
    // cell and does not upset the order of the other two.
    const std::vector<RewardInfo> none;
    const std::vector<RewardInfo> items{RewardInfo(eRewardType::Item, 2, 1001, false)};
    const std::vector<RewardInfo> wears{RewardInfo(eRewardType::Wear, 1, kSkirt, false)};
    // Init stores what the popups will need, and LevelUpProcess then starts the chain, so they
    // must be called in this order. The 3 is the number of clears shown in the result's title.
    AutoPlayLevelUpProcess::LevelUpProcessInit(kStage, 1, true, Utils::ToParameter(stage, 3, reply, none, items, wears));
    AutoPlayLevelUpProcess::LevelUpProcess();
    engine.RunFrames(2);
    EXPECT_FALSE(engine::Settings::GetString("PS_LastLevelUpAt2", "").empty());
    ASSERT_NE(Popup<UIPopupLevelUp>(), nullptr);
    ASSERT_TRUE(Tap("Popup/UIPopupLevelUp/UIPopupNormal/btnConfirm"));
    UIPopupStageAutoPlay* result = nullptr;
    ASSERT_TRUE(RunUntil([&result] { return (result = Popup<UIPopupStageAutoPlay>()) != nullptr; }));
    EXPECT_NE(UIManager::Instance().GetPopupParamInHistory(eUIPopup::UIPopupStageAutoPlay), nullptr)
        << "kept in the history, so the popup under it comes back after";
    EXPECT_EQ(result->autoRewardLabel->Text(), "Rewards of 3 clears");
    EXPECT_EQ(result->coinLabel->Text(), "1,500");
    EXPECT_EQ(result->ExpLabel->Text(), "EXP+60");
    EXPECT_EQ(result->levelLabel->Text(), "Level 2");
    EXPECT_NEAR(result->ExpBar->Value(), 0.25f, 1e-4);
    // One cell for the item and one for the skirt. It also guards the two indexes below.
    ASSERT_EQ(result->ShownRewards().size(), 2u);
    EXPECT_EQ(result->ShownRewards()[0].rewardType, eRewardType::Item) << "items before the normal wears";
    EXPECT_EQ(result->ShownRewards()[1].Id, kSkirt);
}

// Guide missions that arrive while the map is on show redraw its guide-mission button: its dot
// lights for a goal reached and not yet claimed.
TEST_F(ContestTest, GuideMissionsArrivingOnAChapterPageRedrawItsGuideButton) {
    TableManager::GuideMissionData row;
    row.id = 9101;
    row.goal_cnt = 1;
    TableManager::Instance().guideMissionDataDic[9101] = row;
    // With no mission held, the dot starts unlit, so its lighting can come just from the update
    // below.
    DataManager::Instance().guideMissionDataDic.clear();
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIChapter), Utils::ToParameter(false, kChapter));
    engine.RunFrames(2);
    ASSERT_TRUE(Settle());
    const UIChapter* map = UIManager::Instance().GetCurrentPageInstance<UIChapter>();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(map->guidemissionNewMarkObj);
    EXPECT_FALSE(map->guidemissionNewMarkObj->ActiveSelf());
    // Takes the raw answer as text. complete_cnt 1 meets the row's goal_cnt of 1 and rewarded_yn
    // is "N", the two conditions that light the dot. The id has to match a row in the client's
    // table.
    AchievementEventManager::Instance().MissionUpdate(std::string(R"({"code": 0, "msg": {"guideline_mission": [
        {"mission_id": 9101, "complete_cnt": 1, "is_enabled": 1, "rewarded_yn": "N"}]}})"));
    // No frame runs between the update and this check, so the redraw has to happen inside
    // MissionUpdate itself.
    EXPECT_TRUE(map->guidemissionNewMarkObj->ActiveSelf());
}

}  // namespace
}  // namespace contesttest
