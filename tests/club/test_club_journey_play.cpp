// The club journey over loopback: the sample club's first chapter from the club home, a stage
// won once (its points towards the clear), then auto-played from its stage info until it clears,
// which brings the play and clear rewards, opens the next stage and spends the member's plays;
// with no plays left the auto play asks for a charge instead. The stand-in's journey opens the
// next chapter after a chapter's last stage.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "club/ClubJourneyStageSlot.h"
#include "club/club_fixture.h"
#include "dressroom/UIDressRoom.h"
#include "engine/platform/platform.h"
#include "lobby/UIHomeContentsSubmenuCell.h"
#include "lobby/UIMainLobby.h"
#include "net/NetworkManager.h"
#include "net/PlatformManager.h"
#include "story/ClubStageAnswer.h"
#include "story/UIChapter.h"
#include "story/UIPopupStageCountCharge.h"
#include "story/UIPopupStageInfo.h"
#include "story/contest/UIContest.h"
#include "story/contest/UIPopupStageAutoPlay.h"
#include "support/analytics_events.h"

namespace clubtest {
namespace {

namespace json = boost::json;
using support::AnalyticsNames;
using support::AnalyticsNumber;

// The tests count up from this id: adding 1 gives the next stage and adding 2 the last stage of
// the first chapter, so the stage table must hold 3001, 3002 and 3003 as one chapter. The next
// chapter starts at 3011.
constexpr int kFirstStage = 3001;
constexpr int kRibbon = 1001;  // the first stages' play and clear reward

// Starts each test with freshly loaded chapter, stage and clear reward tables and with Mina
// already a member of club 1. Tests then either send requests directly through Call and WinOnce,
// or walk the pages through Cell and OpenStage. Results are checked in the client's held data, in
// the server's user tables and in the list of requests received, since agreement of one with
// itself would prove little.
class ClubJourneyPlay : public ClubTest {
protected:
    void SetUp() override {
        ClubTest::SetUp();
        TableManager& t = TableManager::Instance();
        // TableManager is one shared instance, so each dictionary is emptied before its load.
        // Otherwise rows put there by an earlier test would stay beside the ones read here.
        t.clubChapterDataDic.clear();
        Load<TableManager::ClubChapter>("club_chapter.json", [&t](const auto& r) { t.clubChapterDataDic[r.id] = r; });
        t.clubStageDataDic.clear();
        Load<TableManager::ClubStage>("club_stage.json", [&t](const auto& r) { t.clubStageDataDic[r.id] = r; });
        t.clubStageClearRewardDataDic.clear();
        Load<TableManager::ClubStageAllClearReward>("club_stage_clear_reward_table.json",
                                                    [&t](const auto& r) { t.clubStageClearRewardDataDic[r.id] = r; });
        // The {0} is filled with the number of plays, so four auto plays must read "Rewards of 4
        // clears" in the result popup.
        SetTexts({{"txt_auto_clear_reward", "Rewards of {0} clears"}});
        As(kMina, [](auto cb) { NetworkManager::Instance().RequestPostClubJoin(cb, 1, eClubJoinType::autoJoin); });
        PlatformManager::Instance().firebaseApp = "default";
    }

    // A play of the stage in six wears (600 points, a win) and its result, stored as the
    // contest page stores them.
    void WinOnce(int stageId) {
        // Whatever was worn before is dropped, so the six entries set below are the whole outfit
        // and the score does not depend on what an earlier step left on.
        Data().wearCurrentDic.clear();
        for (eWearType type : {eWearType::hair, eWearType::top, eWearType::bottom, eWearType::shoes,
                               eWearType::hat, eWearType::necklace}) {
            Data().wearCurrentDic[type] = 10101;
        }
        // The play is sent before its result, as a result belongs to a play already made. A failed
        // ASSERT in this helper returns from the helper alone; the calling test carries on, and
        // its own later checks then fail too.
        nettest::Results played = Call([&](auto cb) { network().RequestPostClubStagePlay(cb, stageId); });
        ASSERT_TRUE(played.called);
        nettest::Results result = Call([&](auto cb) { network().RequestPostClubStageResult(cb, stageId); });
        ASSERT_TRUE(result.called);
        const json::object& msg = result.At<json::value>(0)->at("msg").as_object();
        EXPECT_EQ(msg.at("current_club_stage").at("point"), 6) << "600 points over the divider of 100";
        // The direct requests go round the contest page, so the helper has to store the answer
        // itself. Without this the client's held stages would not follow the win the server has
        // just counted.
        clubstage::StoreClubAndOpenings(msg);
    }

    // Finds the active map cell that shows the stage. Null means that the map page is not open,
    // that its grid is missing, or that no active cell has this stage. Callers ask again after
    // each change of the map instead of keeping the pointer, because cells of a reuse grid can be
    // given other data.
    ClubJourneyStageSlot* Cell(int stageId) {
        auto* map = Page<UIChapter>();
        if (map == nullptr || !map->clubStageReuseGrid) {
            return nullptr;
        }
        for (const auto& cell : map->clubStageReuseGrid->CellListData()) {
            auto* slot = dynamic_cast<ClubJourneyStageSlot*>(cell.Get());
            // The cell must have data and be switched on as well as match the id: a pooled cell
            // that is off can't be tapped and says nothing about what the player sees.
            if (slot != nullptr && slot->Data() && slot->Data()->stage_id == stageId &&
                slot->Owner()->ActiveSelf()) {
                return slot;
            }
        }
        return nullptr;
    }

    // Goes through the cell's own button, so a stage whose cell is absent or can't be tapped gives
    // null, just as a popup that did not open does. One ASSERT_NE in the caller covers all these
    // cases.
    UIPopupStageInfo* OpenStage(int stageId) {
        ClubJourneyStageSlot* cell = Cell(stageId);
        if (cell == nullptr || !TapOn(cell->Owner()->FindChild("body/btnSlot"))) {
            return nullptr;
        }
        return Popup<UIPopupStageInfo>();
    }

    // The client's copy of the stage, as opposed to the server's rows, which the tests read with
    // game.UserTable. Checks look it up afresh after each answer rather than hold the pointer
    // across a store.
    static const json::object* Held(int stageId) { return clubstage::HeldStage(stageId); }

    // Hands the request a catching callback, lets the traffic settle and returns what was caught.
    // A refused request leaves "called" false, which is how the tests tell a refusal from an
    // answer. References taken from an answer point into the returned Results, so callers keep
    // that in a named local.
    template <class Send>
    nettest::Results Call(Send send) {
        nettest::Results results;
        send(results.Catch());
        Settle();
        engine.RunFrames(2);
        return results;
    }
};

// A new stage's dot is the club's only one once the day's care is done and its reward taken:
// opening the journey puts it out on the home's journey button and on the lobby's club entry,
// and the server keeps it seen.
TEST_F(ClubJourneyPlay, OpeningTheJourneyPutsOutTheNewStagesDots) {
    // The lobby's social tab with its club entry, as the sample's menu has them.
    TableManager& tables = TableManager::Instance();
    for (const TableManager::BottomMenu& row :
         {TableManager::BottomMenu{10, 14, 4, 0, "icon_menu_social", "menu_social", false},
          TableManager::BottomMenu{12, static_cast<int>(eContentsType::Club), 4, 2, "icon_menu_club",
                                   "menu_club", false}}) {
        tables.bottomMenuDic[row.category][row.category_sub] = row;
        // The tab's row has sub-category 0 and is filed in the menu alone. The club entry, with
        // sub-category 2, is also filed by its contents type, the key by which lobbyDot later
        // finds its cell.
        if (row.category_sub != 0) {
            tables.bottomMenuDic_Contents[row.contents_type] = row;
        }
    }
    // Care comes first because it is what earns the reward claimed next. With both out of the way
    // nothing but the new stage can light the dots, so their going out can be put down to opening
    // the journey.
    As(kMina, [](auto cb) { NetworkManager::Instance().RequestPostClubMascot(cb, 1, 1); });
    As(kMina, [](auto cb) { NetworkManager::Instance().RequestGetClubReward(cb, 1); });
    // False can mean a dot that is out, but also a lobby that was not built or an entry that was
    // not found. The check that expects true earlier in the test shows the lookup works, which
    // gives the later false its meaning.
    const auto lobbyDot = [this] {
        UIMainLobby* lobby = Lobby();
        if (lobby == nullptr || !RunUntil([lobby] { return lobby->IsBuilt(); })) {
            return false;
        }
        const auto entry = lobby->_contentsDic.find(eContentsType::Club);
        auto* cell = entry != lobby->_contentsDic.end()
                         ? dynamic_cast<UIHomeContentsSubmenuCell*>(entry->second)
                         : nullptr;
        return cell != nullptr && cell->newMark && cell->newMark->ActiveSelf();
    };
    // Index 4 is the fifth button, the one tapped below as btnContents5, since the array counts
    // from 0 and the object names from 1. The test checks the button's type before relying on it.
    const auto journeyDot = [this] {
        auto* home = Page<UIClubMain>();
        return home != nullptr && home->contentsBtns[4]->uiNewNotice &&
               home->contentsBtns[4]->uiNewNotice->ActiveSelf();
    };
    EnterClub();
    ASSERT_NE(Page<UIClubMain>(), nullptr);
    ASSERT_EQ(Page<UIClubMain>()->contentsBtns[4]->type, eClubContents::journey);
    EXPECT_TRUE(journeyDot());
    PressBack();
    ASSERT_NE(Lobby(), nullptr);
    EXPECT_TRUE(lobbyDot()) << "a new stage waits";

    EnterClub();
    ASSERT_TRUE(TapSettled("Page/UIClubMain/btnContents5"));
    ASSERT_NE(Page<UIChapter>(), nullptr);
    PressBack();
    ASSERT_NE(Page<UIClubMain>(), nullptr);
    EXPECT_FALSE(journeyDot());
    PressBack();
    ASSERT_NE(Lobby(), nullptr);
    EXPECT_FALSE(lobbyDot());
    EnterClub();
    EXPECT_FALSE(journeyDot()) << "the membership read again keeps it seen";
}

TEST_F(ClubJourneyPlay, AWonStageAutoPlaysToItsClearAndOpensTheNextStage) {
    // Rosa has seen the journey; the stage Mina's clear opens is new to her, not to Mina.
    As(kRosa, [](auto cb) { NetworkManager::Instance().RequestGetClubChapter(1, 1, cb); });
    // Reads the flag from the server's membership row. "Y" says an opened stage is waiting to be
    // seen by that user, so the two users can differ although they share one club.
    const auto newStage = [this](const char* user) {
        return game.UserTable(user, "user_club_member").at(0).at("stage_open_yn");
    };
    ASSERT_EQ(newStage(kRosa), "N");
    WinOnce(kFirstStage);
    EnterClub();
    ASSERT_TRUE(TapSettled("Page/UIClubMain/btnContents5"));
    ASSERT_NE(Page<UIChapter>(), nullptr);
    ASSERT_NE(Cell(kFirstStage), nullptr);
    // The single win brought 6 points and the stage clears at 10, hence 60%.
    EXPECT_EQ(Cell(kFirstStage)->stageProgressLabel->Text(), "60%");
    ASSERT_NE(Cell(kFirstStage + 1), nullptr);
    EXPECT_TRUE(Cell(kFirstStage + 1)->stageInactiveObj->ActiveSelf()) << "not open before the clear";

    UIPopupStageInfo* info = OpenStage(kFirstStage);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->autoBtn->ActiveSelf()) << "a stage with a best score auto-plays";
    EXPECT_EQ(info->lbMaxAutoPlayCnt->Text(), "4") << "five plays, one spent";
    // Emptied just before the auto play, so the indexes used on the analytics further down count
    // from its first event and not from the entries of opening the pages.
    engine::Platform::Locals().analytics.ClearRecords();
    ASSERT_TRUE(TapSettled("Popup/UIPopupStageInfo/UIPopupNormal/autoBtn"));
    // Four plays travel as one request carrying the count, not as four requests.
    ASSERT_EQ(Received("/v1/club/stage/auto").size(), 1u);
    EXPECT_EQ(nettest::BodyOf(Received("/v1/club/stage/auto")[0]).at("play_cnt"), 4);

    auto* result = Popup<UIPopupStageAutoPlay>();
    ASSERT_NE(result, nullptr);
    // At 6 points a play, four plays would be worth 24, but the stage held 6 of its 10, so 10 - 6
    // = 4 is all that is added.
    EXPECT_EQ(result->ExpLabel->Text(), "Point+4") << "the points stop at the clear";
    EXPECT_EQ(result->autoRewardLabel->Text(), "Rewards of 4 clears");
    EXPECT_FALSE(result->objBonusCoin->ActiveInHierarchy()) << "a club stage has no temple-force line";
    ASSERT_NE(Held(kFirstStage), nullptr);
    EXPECT_EQ(Held(kFirstStage)->at("point"), 10);
    EXPECT_EQ(Held(kFirstStage)->at("cleared_yn"), "Y");
    EXPECT_EQ(Held(kFirstStage)->at("stage_point"), 600) << "the best score stays";
    ASSERT_NE(Held(kFirstStage + 1), nullptr) << "the clear opened the next stage";
    EXPECT_EQ(Held(kFirstStage + 1)->at("is_open"), "Y");
    // One more win would have cleared the stage, yet all four requested plays are spent: 5 - 1 - 4
    // = 0. The empty count is what the charge popup at the end of the test depends on.
    EXPECT_EQ(Data().serverUserClubMember->stage_play_cnt, 0);
    EXPECT_EQ(newStage(kRosa), "Y");
    EXPECT_EQ(newStage(kMina), "N");
    // The ribbons as the server counts them: two a play for the won play and the four auto plays,
    // and four for the clear.
    EXPECT_EQ(Data().GetHaveItemCount(kRibbon), 5 * 2 + 4);
    const std::vector<std::string> names = AnalyticsNames();
    // Stops the test before begin() + 10 is formed, which would run past the end of a shorter
    // list. Eight PlayStage events come first, which puts UseToken at index 8 and
    // ChangeCustomAbility at index 9 for the number checks.
    ASSERT_GE(names.size(), 10u);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 10),
              (std::vector<std::string>{"PlayStage", "PlayStage", "PlayStage", "PlayStage", "PlayStage",
                                        "PlayStage", "PlayStage", "PlayStage", "UseToken", "ChangeCustomAbility"}));
    EXPECT_EQ(AnalyticsNumber(8, "item_quantity"), 4.0);
    EXPECT_EQ(AnalyticsNumber(9, "custom_ability_to"), 10.0);

    ASSERT_TRUE(Tap("Popup/UIPopupStageAutoPlay/UIPopupNormal/button_close"));
    ASSERT_NE(Cell(kFirstStage + 1), nullptr);
    EXPECT_FALSE(Cell(kFirstStage + 1)->stageInactiveObj->ActiveSelf()) << "the map shows it open";

    // The stage info comes back from the page's history; with no plays left its auto play asks
    // for a charge, and sends nothing.
    ASSERT_NE(Popup<UIPopupStageInfo>(), nullptr);
    ASSERT_TRUE(TapSettled("Popup/UIPopupStageInfo/UIPopupNormal/autoBtn"));
    EXPECT_NE(Popup<UIPopupStageCountCharge>(), nullptr);
    // Received keeps the whole test's requests, so the 1 is the earlier auto play and an unchanged
    // count means the second tap sent nothing.
    EXPECT_EQ(Received("/v1/club/stage/auto").size(), 1u);
}

// The won play's result refused: the contest page does not stand still on its verdict but offers
// the result again, which a second ask brings, paid once.
TEST_F(ClubJourneyPlay, ARefusedResultOfAWonPlayIsOfferedAgainAndPaidOnce) {
    EnterClub();
    ASSERT_TRUE(TapSettled("Page/UIClubMain/btnContents5"));
    ASSERT_NE(OpenStage(kFirstStage), nullptr);
    ASSERT_TRUE(TapSettled("Popup/UIPopupStageInfo/UIPopupNormal/btnStart"));
    ASSERT_NE(Page<UIDressRoom>(), nullptr);
    // Set after the dress room has opened and before its journey button is tapped, so these six
    // wears are the ones the contest starts with.
    Data().wearCurrentDic.clear();
    for (eWearType type : {eWearType::hair, eWearType::top, eWearType::bottom, eWearType::shoes,
                           eWearType::hat, eWearType::necklace}) {
        Data().wearCurrentDic[type] = 10101;
    }
    // Must be armed before the tap that starts the contest. It covers the next matching request
    // alone, so the first result is refused and the repeated one goes through.
    game.FailNext("GET", "/v1/club/stage/result", 6004);
    ASSERT_TRUE(Tap("Page/UIDressRoom/bottomUI/btnJourney"));
    // Searches the contest's whole record of steps, so a step passed between two polls is still
    // found. A contest page that is not open yet counts as not reached, and the wait goes on until
    // its limit.
    const auto reached = [this](const std::string& step) {
        return RunUntil(
            [this, step] {
                const UIContest* contest = Page<UIContest>();
                return contest != nullptr && std::find(contest->Steps().begin(), contest->Steps().end(),
                                                       step) != contest->Steps().end();
            },
            support::Patience::Clock(60.0));
    };
    ASSERT_TRUE(reached("result failed"));
    ASSERT_NE(Held(kFirstStage), nullptr);
    EXPECT_EQ(Held(kFirstStage)->at("point"), 0) << "nothing taken from the refusal";
    ASSERT_TRUE(Tap("Popup/UIPopupCommonSelect/UIPopupNormal/grid/btnConfirm"));
    ASSERT_TRUE(reached("reward display")) << "asked again, the result arrives";
    EXPECT_EQ(Received("/v1/club/stage/result").size(), 2u);
    EXPECT_EQ(Held(kFirstStage)->at("point"), 6) << "600 points over the divider of 100";
    EXPECT_EQ(Data().GetHaveItemCount(kRibbon), 2) << "one play's ribbons";
    // The client's ribbon count could be right while the server paid twice, so the server's row is
    // read too: a double payment would show 4. The array is kept in a local so that both iterators
    // belong to the same object.
    json::array items = game.UserTable(kMina, "user_item");
    const auto ribbons = std::find_if(items.begin(), items.end(), [](const json::value& item) {
        return item.at("item_id") == kRibbon;
    });
    ASSERT_NE(ribbons, items.end());
    EXPECT_EQ(ribbons->at("cnt"), 2) << "the server paid the play once";
}

TEST_F(ClubJourneyPlay, TheStandInRefusesClosedStagesAndOpensTheNextChapterAfterTheLast) {
    // A refusal shows in two ways: the callback is not called, and a notice opens. Each notice is
    // confirmed before the next request so that it does not stay over what follows.
    nettest::Results closed = Call([&](auto cb) { network().RequestPostClubStageAutoPlay(cb, kFirstStage + 1, 1); });
    EXPECT_FALSE(closed.called) << "a stage the club has not opened";
    ConfirmNotice();
    nettest::Results unplayed = Call([&](auto cb) { network().RequestPostClubStageAutoPlay(cb, kFirstStage, 1); });
    EXPECT_FALSE(unplayed.called) << "no best score to play again";
    ConfirmNotice();

    // Each stage of the first chapter won and auto-played through (the plays refilled).
    json::value opened;
    for (int stage = kFirstStage; stage <= kFirstStage + 2; ++stage) {
        WinOnce(stage);
        // Refilled on the server after the win, because one stage takes 1 + 3 = 4 plays. Without
        // it the first stage would leave 1, the second win would use that, and no plays would
        // remain for its auto play.
        json::array members = game.UserTable(kMina, "user_club_member");
        members[0].as_object()["stage_play_cnt"] = 5;
        ASSERT_TRUE(game.SetUserTable(kMina, "user_club_member", members));
        nettest::Results played = Call([&](auto cb) { network().RequestPostClubStageAutoPlay(cb, stage, 3); });
        ASSERT_TRUE(played.called) << stage;
        const json::object& msg = played.At<json::value>(0)->at("msg").as_object();
        EXPECT_EQ(msg.at("current_club_stage").at("cleared_yn"), "Y") << stage;
        EXPECT_EQ(msg.at("user_club_member").at("stage_play_cnt"), 5) << "as before the plays were taken";
        // Stages 3001 and 3002 name the stage they open in open_club_stage. The last one, 3003,
        // leaves that key out and carries its openings under club_chapter_open instead.
        EXPECT_EQ(msg.contains("open_club_stage"), stage != kFirstStage + 2) << stage;
        if (const json::value* chapter = msg.if_contains("club_chapter_open")) {
            // Copied, not referenced: msg points into "played", which is destroyed at the end of
            // each pass, while the opening is examined after the loop.
            opened = *chapter;
        }
    }
    ASSERT_TRUE(opened.is_object()) << "the chapter's last stage opens the next chapter";
    EXPECT_EQ(opened.at("open_club_chapter").at(0).at("chapter_id"), 2);
    EXPECT_EQ(opened.at("open_club_stage").at(0).at("stage_id"), 3011);

    nettest::Results list = Call([&](auto cb) { network().RequestGetClubChapterList(1, cb); });
    ASSERT_NE(list.At<RecvClubChapterList>(0), nullptr);
    const json::array& chapters = list.At<RecvClubChapterList>(0)->msg.as_array();
    ASSERT_EQ(chapters.size(), 2u);
    EXPECT_EQ(chapters[0].at("cleared_yn"), "Y");
    nettest::Results second = Call([&](auto cb) { network().RequestGetClubChapter(1, 2, cb); });
    ASSERT_NE(second.At<RecvClubChapterData>(0), nullptr);
    // One row, since the new chapter has had just its first stage opened.
    EXPECT_EQ(second.At<RecvClubChapterData>(0)->user_club_stage.as_array().size(), 1u);
}

}  // namespace
}  // namespace clubtest
