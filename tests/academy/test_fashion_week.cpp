// The fashion week over loopback, tapped as a player does: the ready page entered from the hub,
// a look entered through the dress room, votes cast on the vote page with the card dragged, the
// ranking, the season's result with the reward of its own season, the event booster's window on
// the settable clock, and the topic link that opens only web addresses.

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <boost/json.hpp>

#include "academy/FashionWeekEventBoosterBtn.h"
#include "academy/UIFashionWeekReady.h"
#include "academy/UIFashionWeekVote.h"
#include "academy/UIPopupSeasonResult.h"
#include "academy/UIRank.h"
#include "academy_fixture.h"
#include "dressroom/UIDressRoom.h"
#include "engine/input.h"
#include "engine/particle_system.h"
#include "engine/platform/platform.h"
#include "engine/tween.h"
#include "net/NetworkManager.h"
#include "net/PlatformManager.h"
#include "story/UIStory.h"
#include "support/analytics_events.h"
#include "tables/eAdReward.h"

namespace academytest {
namespace {

using Names = std::vector<std::string>;

// The tests share one path into the pages: OpenWeek brings up the ready page, and OpenVote goes on
// from there by tapping its vote button. The page getters ask the UI manager afresh at each call,
// so they give null once another page has taken over. Week() is the live client state, which tests
// both read and overwrite to set up a case.
class FashionWeekTest : public AcademyTest {
protected:
    // The season list and the level weights are assigned whole, after the base setup, so season 1
    // is the only season these tests can meet.
    void SetUp() override {
        AcademyTest::SetUp();
        TableManager& tables = TableManager::Instance();
        TableManager::FashionWeekSeasonData season;
        season.id = 1;
        season.season = 1;
        season.start_date = "2024-01-01 00:00:00";
        // The far end date keeps the season open for the 2026 server times the tests set.
        season.end_date = "2099-12-31 00:00:00";
        // The limit is the second number of the "10/10" caption.
        season.vote_limit = 10;
        season.delay_seconds = 600;
        tables.fashionWeekSeasonList = {season};
        // The weight 2 is what the added-point badge shows as "+3" after a vote.
        tables.fashionWeekLevelWeightDic = {{12, 2}};
        SetTexts({{"fw_topic_1", "City lights"},
                  {"fw_topic_link_{0}", "0"},
                  {"common_score", "{0} votes"},
                  {"common_ranking_2", "Top {0}%"},
                  {"common_ranking_3", "Rank {0}"},
                  {"common_outrank", "Unranked"}});
    }

    // Moves to the fashion week and hands back its page, or null if it did not come up, so callers
    // assert on the result before using it.
    UIFashionWeekReady* OpenWeek() {
        IContentsMove::Get().MoveContents(eMoveContents::FashionWeek);
        // The page alone is not enough: its request must be answered too, or a test would read
        // state that has not arrived yet.
        RunUntil([] { return Ready() != nullptr && !NetworkManager::Instance().HasPendingRequest(); });
        engine.RunFrames(3);
        return Ready();
    }
    static UIFashionWeekReady* Ready() { return UIManager::Instance().GetCurrentPageInstance<UIFashionWeekReady>(); }
    static UIFashionWeekVote* Vote() { return UIManager::Instance().GetCurrentPageInstance<UIFashionWeekVote>(); }
    static ServerFashionWeekData& Week() { return DataManager::Instance().ServerFashionWeekData_; }

    // Returns null on a failed step instead of asserting, because GoogleTest's ASSERT macros work
    // only in functions that return void. The caller's own ASSERT_NE then stops the test.
    UIFashionWeekVote* OpenVote() {
        if (OpenWeek() == nullptr || !Tap("Page/UIFashionWeekReady/bottomUI/btnVote")) {
            return nullptr;
        }
        RunUntil([] { return Vote() != nullptr && !NetworkManager::Instance().HasPendingRequest(); });
        engine.RunFrames(3);
        return Vote();
    }
};

TEST_F(FashionWeekTest, ALookIsEnteredThroughTheDressRoomAndThePageThenOffersTheStyleChange) {
    UIFashionWeekReady* page = OpenWeek();
    ASSERT_NE(page, nullptr);
    // The first request of all is the week's own, so opening the page needs nothing fetched before
    // it.
    EXPECT_EQ(Sent().front(), "GET /v1/fashion_week");
    EXPECT_EQ(Shown(page->themeText), "City lights");
    EXPECT_TRUE(page->objJoin->ActiveSelf());
    EXPECT_FALSE(page->objStyleChange->ActiveSelf());
    EXPECT_FALSE(page->objLink->ActiveSelf()) << "a link text of 0 is no link";

    ASSERT_TRUE(Tap("Page/UIFashionWeekReady/bottomUI/btnJoin"));
    RunUntil([] { return UIManager::Instance().GetCurrentPageInstance<UIDressRoom>() != nullptr; });
    ASSERT_NE(UIManager::Instance().GetCurrentPageInstance<UIDressRoom>(), nullptr);
    // The look is written straight into the worn set instead of being picked by taps. Top 501 is
    // then followed through the request body and into the default wear.
    auto& worn = DataManager::Instance().wearCurrentDic;
    worn[eWearType::hair] = 503;
    worn[eWearType::top] = 501;
    ASSERT_TRUE(Tap("Page/UIDressRoom/bottomUI/btnFashionWeek"));
    // Entering leads back to the ready page, so the wait is for that page again, with its requests
    // answered. The page pointer from before the dress room is not used after this; Ready() is
    // asked anew.
    RunUntil([] { return Ready() != nullptr && !NetworkManager::Instance().HasPendingRequest(); });
    engine.RunFrames(3);
    EXPECT_EQ(Sent().back(), "POST /v1/fashion_week/regist");
    EXPECT_EQ(LastBody("/v1/fashion_week/regist").at("top").as_int64(), 501);
    ASSERT_NE(Ready(), nullptr);
    EXPECT_EQ(Week().involved_yn, "Y");
    EXPECT_TRUE(Ready()->objStyleChange->ActiveSelf());
    // The entered look also becomes the default wear, not just the week's entry.
    EXPECT_EQ(DataManager::Instance().wearDefaultDic.at(eWearType::top), 501);
}

TEST_F(FashionWeekTest, AVoteSpendsAChargeFillsTheGaugeAndStartsTheRefillClockOnce) {
    UIFashionWeekVote* page = OpenVote();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->userID_L, "fwbot-1") << "a computer entry's id stands for its user id";
    EXPECT_EQ(page->userID_R, "fwbot-2");
    EXPECT_EQ(Shown(page->lbCharge), "10/10");
    // Read before the vote, since only the step of one is checked, whatever amount the player
    // starts with.
    const int gauge = DataManager::Instance().m_cMyInfo->evaluate_coin;

    SetServerTime("2026-05-10 12:00:00");
    ASSERT_TRUE(Tap("Page/UIFashionWeekVote/sideL/btnCharacterL"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Sent().back(), "POST /v1/fashion_week/mark");
    // One mark request names both sides, the picked one as taker and the other as non-taker, so
    // the left tap must give fwbot-1 and then fwbot-2.
    const json::object vote = LastBody("/v1/fashion_week/mark");
    EXPECT_EQ(vote.at("vote_taker_id").as_string(), "fwbot-1");
    EXPECT_EQ(vote.at("vote_non_taker_id").as_string(), "fwbot-2");
    // `daily_vote_cnt` counts votes used while the caption shows those left: 10 - 1 = 9.
    EXPECT_EQ(Week().daily_vote_cnt, 1);
    EXPECT_EQ(Shown(page->lbCharge), "9/10");
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->evaluate_coin, gauge + 1);
    // The first vote out of a full set starts the refill clock. The time is kept to compare after
    // the second vote: a restart there would push the next charge back with each vote.
    const DateTime started = Week().join_time;
    EXPECT_EQ(started, TimeManager::Instance().presentServerTime());
    // The added-point badge reads the voter level's weight: correction 2, plus one.
    EXPECT_EQ(Shown(page->sides[0].lbAddPoint), "+3");

    // The pair changes, then the second vote leaves the refill clock where it started.
    RunUntil([page] { return page->userID_L == "fwbot-3" && page->voteColliders[1]->ActiveSelf(); });
    // The second pair is fwbot-3 and fwbot-4, so the right-hand tap below must name fwbot-4 as
    // taker.
    EXPECT_EQ(page->userID_L, "fwbot-3");
    ASSERT_TRUE(Tap("Page/UIFashionWeekVote/sideR/btnCharacterR"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(LastBody("/v1/fashion_week/mark").at("vote_taker_id").as_string(), "fwbot-4");
    EXPECT_EQ(Week().daily_vote_cnt, 2);
    EXPECT_EQ(Week().join_time, started);
}

// A new entry's event buff has never run: its end reads as a date already past, not as a text
// the client cannot read.
TEST_F(FashionWeekTest, ANewEntrysBuffEndReadsAsAPastDate) {
    ASSERT_NE(OpenWeek(), nullptr);
    // The log is checked as well as the date, because a text that failed to parse might also leave
    // an early date behind.
    EXPECT_FALSE(Logged("unreadable date-time"));
    EXPECT_LT(Week().event_buff_end_time, TimeManager::Instance().presentServerTime());
}

TEST_F(FashionWeekTest, TheReadyPageStandsOnTheGreyStageWithItsSpotlightOn) {
    ASSERT_NE(OpenWeek(), nullptr);
    // The curtain belongs to a page and is found by the page's name; the vote page has its own,
    // with the same tint.
    UICurtainBackground* curtain = CurtainOf("UIFashionWeekReady");
    ASSERT_NE(curtain, nullptr);
    EXPECT_EQ(curtain->bgRenderer->GetColor(), Tint(160, 160, 160));
    EXPECT_TRUE(curtain->spotLightObject->ActiveSelf());
}

// A vote as the stage shows it: the spotlight follows the pick and its burst plays on that side;
// the answer is logged; then the pair fades its buttons, slides out with the panels back at rest,
// the next pair slides in, and the spotlight moves on once the buttons take taps again.
TEST_F(FashionWeekTest, AVoteLightsThePickedSideAndSlidesTheNextPairOntoTheStage) {
    PlatformManager::Instance().firebaseApp = "default";
    UIFashionWeekVote* page = OpenVote();
    ASSERT_NE(page, nullptr);
    UICurtainBackground* curtain = CurtainOf("UIFashionWeekVote");
    ASSERT_NE(curtain, nullptr);
    EXPECT_EQ(curtain->bgRenderer->GetColor(), Tint(160, 160, 160));
    EXPECT_TRUE(curtain->spotLightObject->ActiveSelf());
    EXPECT_EQ(curtain->spotLightCtrl->Triggers(), Names{"open"});
    // Finds a burst by name under the vote page and gives null if the object is absent, so both
    // are asserted before a later line follows the pointer.
    auto fx = [](const char* name) {
        engine::GameObject* object = engine::GameObject::Find(std::string("UI Root/Page/UIFashionWeekVote/") + name);
        return object != nullptr ? object->GetComponent<engine::ParticleSystem>() : nullptr;
    };
    ASSERT_NE(fx("Fx_pick_L"), nullptr);
    ASSERT_NE(fx("Fx_pick_R"), nullptr);
    // The right panel left out of the way, as a pick in front would leave it.
    page->panelSwap->Swap(1, true);
    // The panel must really be hidden here, or finding it active after the slide would prove
    // nothing.
    ASSERT_FALSE(page->players[1]->ActiveSelf());
    // Drops what opening the pages logged, so the vote event found below comes from the tap.
    engine::Platform::Locals().analytics.ClearRecords();

    ASSERT_TRUE(Tap("Page/UIFashionWeekVote/sideL/btnCharacterL"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(curtain->spotLightCtrl->Triggers(), (Names{"open", "left"}));
    EXPECT_TRUE(fx("Fx_pick_L")->IsPlaying());
    EXPECT_FALSE(fx("Fx_pick_R")->IsPlaying());
    // The event is searched for in the list, as the vote may log others around it.
    const Names logged = support::AnalyticsNames();
    EXPECT_NE(std::find(logged.begin(), logged.end(), "fashionweek_vote"), logged.end());
    EXPECT_TRUE(page->animator->Triggers().empty()) << "the pair stays a second first";

    // The animator keeps every trigger it was given, so the length of the list marks the stage:
    // none while the pair stays, one once it slides out, two once the next pair slides in.
    RunUntil([page] { return !page->animator->Triggers().empty(); });
    EXPECT_EQ(page->animator->Triggers(), Names{"UserOut"});
    EXPECT_NEAR(page->sides[0].voteButton->Alpha(), 0.01f, 1e-4f) << "the buttons faded out first";
    // Both panels must be shown and back at x 0 before the slide, which also shows that the swap
    // made above was undone.
    for (const auto& player : page->players) {
        EXPECT_TRUE(player->ActiveSelf());
        EXPECT_FLOAT_EQ(player->GetTransform().localPosition.x, 0.0f);
    }
    EXPECT_EQ(page->userID_L, "fwbot-1") << "the picked pair is still the one sliding out";

    // The entries are exchanged between the two triggers, while the old pair is off the stage, so
    // the new id can only be read from here on.
    RunUntil([page] { return page->animator->Triggers().size() == 2; });
    EXPECT_EQ(page->animator->Triggers(), (Names{"UserOut", "UserIn"}));
    EXPECT_EQ(page->userID_L, "fwbot-3");
    // The left character waits at -720 when the slide in begins and comes to rest at -194, checked
    // below.
    EXPECT_FLOAT_EQ(page->sides[0].character->Owner()->GetTransform().localPosition.x, -720.0f);
    // The colliders stay off during the slide, so a tap cannot vote on a pair still moving.
    EXPECT_FALSE(page->voteColliders[0]->ActiveSelf());

    // The collider turning on marks the end of the change; the character positions, the button's
    // full alpha and the spotlight's "next" are all checked from that moment.
    RunUntil([page] { return page->voteColliders[0]->ActiveSelf(); });
    EXPECT_EQ(curtain->spotLightCtrl->Triggers(), (Names{"open", "left", "next"}));
    EXPECT_FLOAT_EQ(page->sides[0].character->Owner()->GetTransform().localPosition.x, -194.0f);
    EXPECT_FLOAT_EQ(page->sides[1].character->Owner()->GetTransform().localPosition.x, 171.0f);
    EXPECT_FLOAT_EQ(page->sides[1].voteButton->Alpha(), 1.0f);
}

TEST_F(FashionWeekTest, TheRefillTimerShowsMinutesAndSecondsUnderAnHour) {
    UIFashionWeekVote* page = OpenVote();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->objRefill->ActiveSelf()) << "every charge there: no timer";
    // The waits sit around the format's edges: 59 keeps its zero minutes, 3599 is the last without
    // an hour, and 3700 = 3600 + 60 + 40 adds the hour field as "01:01:40".
    const std::pair<int, const char*> waits[] = {{600, "10:00"}, {59, "00:59"}, {3599, "59:59"}, {3700, "01:01:40"}};
    for (const auto& [seconds, shown] : waits) {
        // One used charge is enough for the timer to show; with none used it is hidden, as checked
        // above.
        Week().daily_vote_cnt = 1;
        // Starting the wait at the present moment leaves the whole of `vote_refill_remain` to be
        // shown.
        Week().join_time = TimeManager::Instance().presentServerTime();
        Week().vote_refill_remain = seconds;
        // The tick is called by hand, so the label is read at once, before running time can take a
        // second off it.
        page->FashionWeekTickTime();
        EXPECT_TRUE(page->objRefill->ActiveSelf());
        EXPECT_EQ(Shown(page->lbRefill), shown) << seconds;
    }
}

// Nothing on the page starts the alternative pick animation; once allowed it runs once: the mark
// fades in rising, fades out, the players step apart and back, the mark sinks, and it may run
// again.
TEST_F(FashionWeekTest, TheAlternativePickAnimationRunsOnceWhenAllowed) {
    UIFashionWeekVote* page = OpenVote();
    ASSERT_NE(page, nullptr);
    engine::GameObject* pick = page->players[1]->FindChild("Pick");
    ASSERT_NE(pick, nullptr);
    auto* mark = pick->GetComponent<engine::Widget>();
    // The rise is checked against the mark's own resting height, so the test does not depend on
    // where the layout puts it.
    const float restY = pick->GetTransform().localPosition.y;
    EXPECT_FLOAT_EQ(mark->Alpha(), 0.0f);
    page->Vote(1);
    // The same 1.2 s bring the mark to full alpha once the animation is allowed, so an alpha of 0
    // here means it did not start.
    engine.AdvanceSeconds(1.2);
    EXPECT_FLOAT_EQ(mark->Alpha(), 0.0f) << "the page starts with the animation held";

    // `isVote` works as a latch: true holds the animation back, a run sets it at the start, and
    // its end clears it, which is what allows another run.
    page->isVote = false;
    page->Vote(1);
    EXPECT_TRUE(page->isVote);
    engine.AdvanceSeconds(1.2);
    EXPECT_FLOAT_EQ(mark->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(pick->GetTransform().localPosition.y, restY + 320.0f);
    engine.AdvanceSeconds(2.1);  // 3.3 s: faded out, the players apart
    EXPECT_FLOAT_EQ(mark->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(page->players[0]->GetTransform().localPosition.x, -256.0f);
    EXPECT_FLOAT_EQ(page->players[1]->GetTransform().localPosition.x, 256.0f);
    EXPECT_TRUE(page->isVote);
    // The steps add up: 1.2 + 2.1 + 1.9 = 5.2 s from the start of the run.
    engine.AdvanceSeconds(1.9);  // 5.2 s: back together, the mark down
    EXPECT_FLOAT_EQ(page->players[0]->GetTransform().localPosition.x, 0.0f);
    EXPECT_FLOAT_EQ(page->players[1]->GetTransform().localPosition.x, 0.0f);
    EXPECT_FLOAT_EQ(pick->GetTransform().localPosition.y, restY);
    EXPECT_FALSE(page->isVote);
}

TEST_F(FashionWeekTest, WithEveryChargeSpentATapSendsNothingAndTheCardStaysPut) {
    UIFashionWeekVote* page = OpenVote();
    ASSERT_NE(page, nullptr);
    // Ten used out of the limit of ten leaves 0. The count is changed behind the page's back, so
    // SetVoteCount is called below to bring the caption and the inactive mark in line.
    Week().daily_vote_cnt = 10;
    // The refill counts on the real clock: a wait a loaded machine cannot outlast, or a charge
    // would come back in the middle of the drag.
    Week().vote_refill_remain = 24 * 3600;
    page->SetVoteCount();
    EXPECT_EQ(Shown(page->lbCharge), "0/10");
    EXPECT_TRUE(page->objVoteInactive->ActiveSelf());
    // Sent(before) lists only the requests received after this point, which keeps those that
    // opened the page out of the check.
    const size_t before = ReceivedCount();
    // The tap itself must land; the vote is refused by the page and not for want of a button to
    // hit.
    ASSERT_TRUE(Tap("Page/UIFashionWeekVote/sideL/btnCharacterL"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Sent(before), Names{});

    engine::GameObject* card = engine::GameObject::Find("UI Root/Page/UIFashionWeekVote/voteCard");
    ASSERT_NE(card, nullptr);
    const engine::Vec2 at = card->GetTransform().localPosition;
    // The next test's first drag is the same and moves the card to its limit, so standing still
    // here comes from the spent votes and not from too short a drag.
    engine::Input::DragObject("UI Root/Page/UIFashionWeekVote/voteCard", {130.0f, 40.0f}, 10);
    engine.RunFrames(30);
    EXPECT_EQ(card->GetTransform().localPosition, at) << "no votes left: the card does not move";
}

TEST_F(FashionWeekTest, TheVoteCardMovesAlongItsAxisAndStopsAtItsLimitOnEitherSide) {
    UIFashionWeekVote* page = OpenVote();
    ASSERT_NE(page, nullptr);
    engine::GameObject* card = engine::GameObject::Find("UI Root/Page/UIFashionWeekVote/voteCard");
    ASSERT_NE(card, nullptr);
    // Both drags overshoot the limit, 130 to the right and 260 to the left, so the card must stop
    // at 100 and at -100.
    for (const float dx : {130.0f, -260.0f}) {
        // Each pass starts from the same place; otherwise the second drag would set out from where
        // the first left the card. The 40 of vertical movement must leave y at -500.
        card->GetTransform().localPosition = {0.0f, -500.0f};
        engine::Input::DragObject("UI Root/Page/UIFashionWeekVote/voteCard", {dx, 40.0f}, 10);
        engine.RunFrames(30);
        // Horizontal only, and never past 100 to either side.
        EXPECT_FLOAT_EQ(card->GetTransform().localPosition.x, dx > 0 ? 100.0f : -100.0f);
        EXPECT_FLOAT_EQ(card->GetTransform().localPosition.y, -500.0f);
    }
}

TEST_F(FashionWeekTest, TheRankingListsPlayersAndSampleEntriesRankedTogether) {
    ASSERT_NE(OpenWeek(), nullptr);
    ASSERT_TRUE(Tap("Page/UIFashionWeekReady/bottomUI/btnRank"));
    RunUntil([] { return UIManager::Instance().GetCurrentPageInstance<UIRank>() != nullptr; });
    auto* rank = UIManager::Instance().GetCurrentPageInstance<UIRank>();
    ASSERT_NE(rank, nullptr);
    EXPECT_EQ(Sent().back(), "GET /v1/fashion_week/top_ranking");
    // Guards the reads of the first row below.
    ASSERT_GE(rank->rows.size(), 4u);
    EXPECT_EQ(rank->rows[0]->user_id, "fwbot-1");
    EXPECT_EQ(rank->rows[0]->ranking, 1);
    EXPECT_EQ(Shown(rank->lbMyRank), "Unranked") << "ranking 0 is no rank";
}

TEST(RankRows, EqualScoresShareTheirPlaceAndTheNextScoreTakesItsOwn) {
    std::vector<std::shared_ptr<RankingCellData>> rows;
    // The scores come in unsorted and one appears twice. Sorted they are 90, 80, 80, 70, 50: the
    // two 80s share rank 2, and 70 takes rank 4 because three rows stand above it.
    for (const int score : {80, 90, 70, 80, 50}) {
        auto row = std::make_shared<RankingCellData>();
        row->collected_vote = score;
        rows.push_back(row);
    }
    // The list is sorted in place, so the loop below reads the rows from best to worst. `ranking`
    // counts from 1 and repeats on a tie, while `index` is the row's position from 0 and does not.
    UIRank::RankRows(rows);
    std::vector<int> ranks;
    std::vector<int> places;
    for (const auto& row : rows) {
        ranks.push_back(row->ranking);
        places.push_back(row->index);
    }
    EXPECT_EQ(ranks, (std::vector<int>{1, 2, 2, 4, 5}));
    EXPECT_EQ(places, (std::vector<int>{0, 1, 2, 3, 4}));
}

// Another player's row: a number an int cannot hold (as a double or as a whole number) reads as
// none, and one it can as itself.
TEST(RankRows, ARowsNumberPastAnIntReadsAsNone) {
    // The numbers are kept as text, so the JSON parser itself decides whether each becomes a
    // double or a whole number. 4294967296 is two to the power of 32, a whole number too wide for
    // an int; -3e10 lies below an int's range; 12.7 loses its fraction and reads as 12.
    const struct {
        const char* point;
        int read;
    } cases[] = {{"5.22222e112", 0}, {"-3e10", 0}, {"4294967296", 0}, {"120", 120}, {"12.7", 12}};
    for (const auto& c : cases) {
        // The same number goes into two fields, so both are held to the same rule.
        const boost::json::value row = boost::json::parse(std::string(R"({"point": )") + c.point +
                                                          R"(, "using_album": )" + c.point + "}");
        const RankingCellData read = UIRank::ReadRow(row.as_object(), true);
        EXPECT_EQ(read.collected_vote, c.read) << c.point;
        EXPECT_EQ(read.using_album, c.read) << c.point;
    }
}

TEST_F(FashionWeekTest, TheSeasonResultPaysTheRewardRowOfItsOwnSeason) {
    TableManager& tables = TableManager::Instance();
    tables.fashionWeekRankRewardList.clear();
    // Two seasons' rows, the other season first: a lookup blind to the season would take it.
    for (const auto& [season, ranking, rate, reward] :
         std::vector<std::tuple<int, int, int, int>>{{2, 5, 0, 9202}, {2, 0, 99, 9299}, {1, 5, 0, 9105},
                                                     {1, 0, 99, 9199}, {1, 20, 0, 9120}}) {
        // A row pays either by rank or by percentile: `ranking` 0 goes with a rate, and rate 0
        // with a rank.
        TableManager::FashionWeekRankRewardData row;
        row.season_id = season;
        row.ranking = ranking;
        row.rank_rate = rate;
        row.reward_id = reward;
        tables.fashionWeekRankRewardList.push_back(row);
    }
    struct Case {
        int rank;
        int percentile;
        int reward;
    };
    // Ranks 5 and 20 have rows of their own in season 1. Rank 21 has none, so percentile 99 leads
    // it to 9199. The rate row stands before the one for rank 20 in the list, so that case also
    // shows that percentile 0 does not take it.
    for (const Case& c : {Case{5, 0, 9105}, Case{20, 0, 9120}, Case{21, 99, 9199}}) {
        const auto* row = UIPopupSeasonResult::FashionWeekRewardRow(1, c.rank, c.percentile);
        ASSERT_NE(row, nullptr) << c.rank;
        EXPECT_EQ(row->reward_id, c.reward) << c.rank;
    }
    // Season 3 has no rows, and the answer is null, so a caller must check before reading the
    // reward.
    EXPECT_EQ(UIPopupSeasonResult::FashionWeekRewardRow(3, 5, 0), nullptr);

    // The popup reads the answer's standing; a percentile of 100 counts as 99.
    ASSERT_NE(OpenWeek(), nullptr);
    UIPopupSeasonResult::PopupData data;
    data.popupState = UIPopupSeasonResult::PopupData::ePopupState::fashionWeek;
    // The standing has no rank row for 21, so the reward hangs on the percentile. The highest rate
    // in the table is 99; 100 has to be lowered to it to reach reward 9199.
    data.loaddata = json::parse(R"({"code":0,"msg":{"season":1,"user_percentile":100,"ranking":21}})");
    UIManager::Instance().AddPopup(eUIPopup::UIPopupSeasonResult, Utils::ToParameter(data));
    engine.RunFrames(3);
    auto* popup = Popup<UIPopupSeasonResult>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->percentile, 99);
    EXPECT_EQ(popup->rewardId, 9199);
}

TEST_F(FashionWeekTest, ATopicLinkOpensOnlyAsAWebAddress) {
    for (const auto& [link, opens] : std::vector<std::pair<std::string, bool>>{
             {"file:///data/player.db", false}, {"corvena://shop", false}, {"https://example.org/topic", true}}) {
        // The link text changes with each pass, and the page is then opened again with it.
        SetTexts({{"fw_topic_link_{0}", link.c_str()}});
        UIFashionWeekReady* page = OpenWeek();
        ASSERT_NE(page, nullptr);
        // The browser's list grows over the passes, so each is judged by the difference: one more
        // for the https link, none for the file path or the app scheme.
        const size_t before = engine::Platform::Locals().browser.Opened().size();
        ASSERT_TRUE(Tap("Page/UIFashionWeekReady/info/btnTopicLink"));
        EXPECT_EQ(engine::Platform::Locals().browser.Opened().size(), before + (opens ? 1u : 0u)) << link;
    }
}

TEST_F(FashionWeekTest, AStyleAnswerReachesTheMissionsOnceAndOnlyWithCodeZero) {
    int answered = 0;
    // Counts the notifications instead of setting a flag, so an answer reported twice would show
    // as 2.
    engine::Connection counting = NetworkManager::MissionAnswered().Connect([&answered](const std::string&) {
        ++answered;
    });
    // The week's page is not opened in this test, so the state its answer would bring is filled in
    // by hand.
    Week().end_date = *DateTime::ParseExact("2099-12-31 00:00:00");
    server.SetAnswerFilter([](const devserver::HttpRequest& request,
                              const std::function<devserver::HttpResponse()>& answer)
                               -> std::optional<devserver::HttpResponse> {
        // An empty optional leaves the request to the server's usual handling; only the style
        // request is changed.
        if (request.path != "/v1/fashion_week/style") {
            return std::nullopt;
        }
        // The server still handles the request and only the body is replaced. The new one carries
        // `achievement_data` beside an error code, so a client that looked at the data without the
        // code would pass it on to the missions.
        devserver::HttpResponse response = answer();
        response.body = R"({"code": 15004, "msg": {"achievement_data": []}})";
        return response;
    });
    bool called = false;
    NetworkManager::Instance().RequestStyleChangeFashionWeek(false, [&called](const ParameterArray&) { called = true; });
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(called);
    EXPECT_EQ(answered, 0) << "an error's answer is not the mission state";

    // An empty filter gives the server its own answers back for the second request.
    server.SetAnswerFilter({});
    Week().involved_yn = "Y";
    // The entry is marked as joined on the server as well as in the client's state above, so the
    // two agree when the style request is made.
    ASSERT_TRUE(game.SetUserTable(kMina, "user_fashion_week",
                                  json::parse(R"([{"id":1,"involved_yn":"Y"}])").as_array()));
    NetworkManager::Instance().RequestStyleChangeFashionWeek(false, [&called](const ParameterArray&) { called = true; });
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(called);
    // Still one after both requests: the failed one added nothing, and the good one was reported a
    // single time.
    EXPECT_EQ(answered, 1);
}

TEST_F(FashionWeekTest, TheBoosterRunsItsWindowOnTheServerClockAndPricesItsUses) {
    TableManager& tables = TableManager::Instance();
    TableManager::FashionWeekEventSeasonData season;
    season.season_id = 1;
    // The duration in seconds sets the end of the window: the time of use plus 3600, checked
    // below.
    season.buff_duration = 3600;
    season.start_date = "2026-05-01 00:00:00";
    season.end_date = "2026-05-20 00:00:00";
    tables.fashionWeekEventSeasonList = {season};
    TableManager::AdReward ad;
    ad.id = 15001;
    ad.ad_type = static_cast<int>(eAdReward::fashionWeekEvent);
    ad.limit_cnt = 5;
    tables.adRewardDic[15001] = ad;
    // Two uses out of a limit of five are already recorded, which decides the price the button
    // shows: the third reads "Free", and once it is used the caption turns to "50".
    DataManager::Instance().serverAdRewardData[15001] = ServerAdRewad{15001, 2};
    SetTexts({{"txt_free", "Free"}, {"common_sapphirecharge", "Boost"}});
    UIFashionWeekReady* page = OpenWeek();
    ASSERT_NE(page, nullptr);
    auto* booster = engine::GameObject::Find("UI Root/Page/UIFashionWeekReady/FashionWeekEventBoosterBtn")
                        ->GetComponent<FashionWeekEventBoosterBtn>();
    ASSERT_NE(booster, nullptr);
    EXPECT_TRUE(booster->objWidget->ActiveSelf());
    EXPECT_EQ(Shown(booster->lbCost), "Free") << "two uses so far: the third is free";
    EXPECT_FALSE(booster->objActive->ActiveSelf());

    ASSERT_TRUE(Tap("Page/UIFashionWeekReady/FashionWeekEventBoosterBtn"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Sent().back(), "POST /v1/ads");
    EXPECT_EQ(Week().event_buff_end_time, TimeManager::Instance().presentServerTime().AddSeconds(3600));
    EXPECT_TRUE(booster->objActive->ActiveSelf());
    EXPECT_EQ(Shown(booster->lbCost), "50");
    // While it runs another tap does nothing.
    const size_t before = ReceivedCount();
    ASSERT_TRUE(Tap("Page/UIFashionWeekReady/FashionWeekEventBoosterBtn"));
    EXPECT_EQ(Sent(before), Names{});

    SetServerTime("2026-05-10 14:00:00");  // past the hour
    // After the clock is moved, the engine runs on so that the button can look at the time again
    // and put its active mark out.
    engine.AdvanceSeconds(1.5);
    engine.RunFrames(3);
    EXPECT_FALSE(booster->objActive->ActiveSelf());
}

// The tutorial's fashion-week steps on the live page: the four highlights stand over the theme,
// the period and the two buttons' captions, and the shop pointer, found from the vote button's
// row, stands on the shop and its touch moves to the princess-coin shop.
TEST_F(FashionWeekTest, TheTutorialsStepsHighlightTheLabelsAndLeadToTheShop) {
    UIFashionWeekReady* page = OpenWeek();
    ASSERT_NE(page, nullptr);
    // Each step's code goes with the label it must highlight, so a step that lit a neighbour's
    // caption would fail under its own code.
    const std::pair<int, engine::Ref<engine::Label>> highlights[] = {
        {1301, page->themeText}, {1302, page->themeDate}, {1303, page->joinLbl}, {1304, page->voteLbl}};
    for (const auto& [code, label] : highlights) {
        EXPECT_TRUE(PlayTutorialStep(code, false)->ended) << code;
        EXPECT_TRUE(LastHighlightOn(label)) << code;
    }
    // The step is kept because it ends later than the four above: its end is checked only after
    // the pointer has been touched.
    const auto shop = PlayTutorialStep(1305, false);
    // The pointer's path is asked for, not written out, as the tutorial places it while running;
    // the check below makes sure it hangs under the shop button.
    const std::string pointer = support::TutorialPointerPath();
    EXPECT_NE(pointer.find("UIFashionWeekReady/bottomUI/btnShop/"), std::string::npos) << pointer;
    ASSERT_TRUE(engine::Input::TapObject(pointer));
    RunUntil([] { return Ready() == nullptr; });
    EXPECT_TRUE(shop->ended);
    EXPECT_EQ(Ready(), nullptr) << "the princess-coin shop replaces the page";
    // The tutorial manager is a singleton that outlives the test, so its state is cleared for the
    // tests that follow.
    TutorialManager2::Instance().Clear();
}

}  // namespace
}  // namespace academytest
