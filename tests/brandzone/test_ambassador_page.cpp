// The ambassador page over loopback, reached from the lobby's content hub as a player reaches it:
// the brand list before joining, the feed with its paging, the post detail, the vote with its
// stock, refill and purchase, and the rankings with the own row.

#include <gtest/gtest.h>

#include "brandzone/UIBrandAmbassador.h"
#include "brandzone/ambassador/AmbassadorSlots.h"
#include "brandzone/brandzone_fixture.h"
#include "lobby/ContentsMoveManager.h"
#include "net/NetworkManager.h"
#include "shop/currency/UIPopupCharge.h"
#include "ui/ITopBar.h"
#include "ui/UICommonScrollView.h"
#include "ui/eContentsType.h"

namespace {

using brandzonetest::kMina;
namespace json = boost::json;

constexpr const char* kRosa = "2024030100005";
constexpr const char* kJuno = "2024030100006";

class AmbassadorPageTest : public brandzonetest::BrandZoneTest {
protected:
    void SetUp() override {
        BrandZoneTest::SetUp();
        TableManager& tables = TableManager::Instance();
        brandzonetest::ReadRowsBy(brandzonetest::kStatic, "amb_season.json", tables.ambassadorSeasonDic,
                                  [](const TableManager::AmbassadorSeason& row) { return row.season; });
        tables.ambassadorExcludeBrandList.clear();
        tables.ambassadorPromotionBrandDic.clear();
        SetTexts({{"perticipation_error_msg", "Join a brand first."}, {"ambassador_vote_empty", "No vote today."}});
        // The third season's third day.
        At("2026-07-12 12:00:00");
        DataManager::Instance().ambassadorGetData.reset();
        DataManager::Instance().ambassadorUserFeedData.reset();
    }

    void At(const std::string& now) {
        game.SetNow(now);
        SetServerTime(now);
    }

    // Mina's season record on the stand-in: joined for brand 17 with `votes`, the last refill at
    // `refilled`.
    void Joined(int votes, const std::string& refilled) {
        ASSERT_TRUE(game.SetUserValue(kMina, "amb_user_data",
                                      json::object{{"inv_brand_id", 17},      {"brand_ranking", 0},
                                                   {"vote_refill_remain", 3600}, {"vote_cnt", votes},
                                                   {"reward_season", 3},      {"ranking", 0},
                                                   {"exp", 0},                {"last_vote_refill_time", refilled},
                                                   {"season_reward_yn", "N"}, {"pass_purchase_yn", "N"},
                                                   {"season_minigame_yn", "N"}}));
        // Her post of today: the feed, not the dress room, opens.
        ASSERT_TRUE(game.SetUserValue(
            kMina, "amb_feeds",
            json::array{json::object{{"id", 9100}, {"reg_day_index", 3}, {"reg_time", "2026-07-12 09:00:00"},
                                     {"brand_id", 17}, {"feed_vote_cnt", 0}, {"appearing_cnt", 0},
                                     {"look", json::object{{"hair", 503}, {"bg", 0}, {"frame", 0}}},
                                     {"objects", json::array()}}}));
    }

    UIBrandAmbassador* Enter() {
        received_ = ReceivedCount();
        ContentsMoveManager::Instance().EnterContents(eContentsType::Ambassador);
        EXPECT_TRUE(RunUntil([] { return Page<UIBrandAmbassador>() != nullptr; }));
        EXPECT_TRUE(Settle());
        engine.RunFrames(3);
        return Page<UIBrandAmbassador>();
    }
    bool TapTab(UIBrandAmbassador* page, UIBrandAmbassador::eAmbassadorState tab) {
        return TapOn(page->bottomButtonArr[static_cast<size_t>(tab)]->Owner()) && Settle();
    }
    static int Votes() { return DataManager::Instance().ambassadorGetData->user_amb_data.vote_cnt; }
    static std::string Shown(const engine::Ref<engine::Label>& label) { return label ? label->Text() : "<none>"; }
    // The drawn cells of a recycling grid, in their data order.
    template <class Slot>
    static std::vector<Slot*> Drawn(UIReuseGrid* grid) {
        std::vector<Slot*> drawn;
        for (const auto& cell : grid->CellListData()) {
            auto* slot = dynamic_cast<Slot*>(cell.Get());
            if (slot != nullptr && slot->Owner()->ActiveInHierarchy() && slot->cell) {
                drawn.push_back(slot);
            }
        }
        std::sort(drawn.begin(), drawn.end(), [](auto* a, auto* b) { return a->Index() < b->Index(); });
        return drawn;
    }
    void WaitVoteShown() {
        engine.AdvanceSeconds(4.0);
        engine.RunFrames(5);
    }

    size_t received_ = 0;
};

TEST_F(AmbassadorPageTest, BeforeJoiningTheHomeTabListsTheBrandsAndTheOtherTabsRefuse) {
    UIBrandAmbassador* page = Enter();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Sent(received_), std::vector<std::string>{"GET /v1/amb"});
    EXPECT_TRUE(page->brandListObj->ActiveSelf());
    EXPECT_FALSE(page->feedObj->ActiveSelf());
    const auto brands = Drawn<AmbassadorBrandInfoSlot>(page->brandGrid.Get());
    ASSERT_FALSE(brands.empty());
    EXPECT_TRUE(brands.front()->joinObj->ActiveSelf()) << "the season is in play";
    const size_t before = ReceivedCount();
    for (auto tab : {UIBrandAmbassador::eAmbassadorState::Vote, UIBrandAmbassador::eAmbassadorState::Rank,
                     UIBrandAmbassador::eAmbassadorState::Pass}) {
        ASSERT_TRUE(TapTab(page, tab));
        EXPECT_EQ(page->ambassadorState, UIBrandAmbassador::eAmbassadorState::Home);
    }
    EXPECT_EQ(Sent(before), std::vector<std::string>{}) << "no request without a brand";
}

TEST_F(AmbassadorPageTest, TheFeedShowsTheOtherPostsAndAFailedPageIsAskedAgain) {
    Joined(3, "2026-07-12 11:30:00");
    UIBrandAmbassador* page = Enter();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Sent(received_), (std::vector<std::string>{"GET /v1/amb", "GET /v1/amb/feed"}));
    ASSERT_TRUE(page->feedObj->ActiveSelf());
    const auto posts = Drawn<AmbassadorFeedSlot>(page->feedGrid.Get());
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[0]->cell->detailData.user_id, kRosa);
    EXPECT_EQ(Shown(posts[0]->pointLabel), "6.0");
    EXPECT_EQ(posts[1]->cell->detailData.user_id, kJuno);

    // The end of the list asks for more, leaving out who is shown; the page fails.
    auto* view = page->feedGrid->Owner()->Parent()->GetComponent<UICommonScrollView>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->onDownScrollEnd);
    game.FailNext("GET", "/v1/amb/feed", 49099);
    size_t from = ReceivedCount();
    view->onDownScrollEnd();
    view->onDownScrollEnd();  // a second end while the page loads sends nothing
    ASSERT_TRUE(Settle());
    engine.RunFrames(2);
    ASSERT_EQ(Sent(from), std::vector<std::string>{"GET /v1/amb/feed"});
    EXPECT_NE(server.Received().back().target.find("rem_uid_list=" + std::string(kRosa) + "," + kJuno),
              std::string::npos);
    EXPECT_FALSE(page->nextPageLoading) << "the failure clears the guard";
    ASSERT_TRUE(Tap("Popup/UIPopupCommonNotice/UIPopupNormal/btnConfirm"));
    from = ReceivedCount();
    view->onDownScrollEnd();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Sent(from), std::vector<std::string>{"GET /v1/amb/feed"}) << "asked again";
    EXPECT_EQ(Drawn<AmbassadorFeedSlot>(page->feedGrid.Get()).size(), 2u) << "nobody new";

    // A post opens full screen; back closes it and stays on the page.
    ASSERT_TRUE(TapIn(posts[0]->Owner(), "btnSlot"));
    EXPECT_TRUE(page->detailOpen);
    EXPECT_GT(page->detailCreatePos->ChildCount(), 0u);
    PressBack();
    EXPECT_FALSE(page->detailOpen);
    EXPECT_EQ(Page<UIBrandAmbassador>(), page);
}

TEST_F(AmbassadorPageTest, VotesAreSpentToEmptyRefilledOnTheClockAndBought) {
    Joined(1, "2026-07-12 11:30:00");
    UIBrandAmbassador* page = Enter();
    ASSERT_NE(page, nullptr);
    size_t from = ReceivedCount();
    ASSERT_TRUE(TapTab(page, UIBrandAmbassador::eAmbassadorState::Vote));
    EXPECT_EQ(Sent(from), std::vector<std::string>{"GET /v1/amb/catalogue"});
    EXPECT_TRUE(page->canVoteObj->ActiveSelf());
    EXPECT_EQ(Shown(page->voteCountLabel), "1/3");
    EXPECT_EQ(Shown(page->voteRefillTimeLabel), "29:59") << "half an hour less the moment gone, truncated";

    from = ReceivedCount();
    ASSERT_TRUE(TapOn(page->voteButtonArr[0]->Owner()));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Sent(from), std::vector<std::string>{"POST /v1/amb/vote"});
    EXPECT_EQ(Votes(), 0);
    EXPECT_EQ(Shown(page->lbVoteScore[0]), "6.4") << "Rosa's post: 7 votes in 11 showings";
    EXPECT_EQ(Shown(page->lbVoteScore[1]), "2.7") << "Juno's: 3 in 11";
    WaitVoteShown();
    EXPECT_FALSE(UIManager::Instance().PeekTopBar()->IsTouchBlocked());

    // Empty: a vote opens the purchase instead of reaching the server.
    from = ReceivedCount();
    ASSERT_TRUE(TapOn(page->voteButtonArr[1]->Owner()));
    auto* offer = Popup<UIPopupCommonBuyWealthAd>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->data.type, 3);
    EXPECT_EQ(Sent(from), std::vector<std::string>{});
    offer->OnConfirmedPurchase(1, UIPopupCommonBuyWealthAd::kPayFree);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Votes(), 1);
    EXPECT_EQ(game.UserValue(kMina, "amb_user_data").at("vote_cnt").as_int64(), 1) << "bought on the server";

    // Two refill periods later the stock has refilled to its ceiling of three.
    SetServerTime("2026-07-12 14:30:01");
    engine.AdvanceSeconds(1.1);
    engine.RunFrames(2);
    EXPECT_EQ(Shown(page->voteCountLabel), "3/3");
    EXPECT_FALSE(page->voteRefillTimeObj->ActiveSelf());
}

TEST_F(AmbassadorPageTest, TheVoteTabRestsOnTheSeasonsFirstDay) {
    Joined(3, "2026-07-10 00:00:00");
    At("2026-07-10 13:00:00");
    UIBrandAmbassador* page = Enter();
    ASSERT_NE(page, nullptr);
    const size_t from = ReceivedCount();
    ASSERT_TRUE(TapTab(page, UIBrandAmbassador::eAmbassadorState::Vote));
    EXPECT_EQ(Sent(from), std::vector<std::string>{});
    EXPECT_TRUE(page->cannotVoteObj->ActiveSelf());
    EXPECT_EQ(Shown(page->cannotVoteLabel), "No vote today.");
}

TEST_F(AmbassadorPageTest, TheRankingListsTheAmbassadorsWithTheOwnRowInOrOut) {
    SetTexts({{"common_outrank", "Unranked"}});
    Joined(3, "2026-07-12 11:30:00");
    // Mina's post drew four votes: below Rosa's six, above Juno's three.
    json::value posts = game.UserValue(kMina, "amb_feeds");
    posts.as_array()[0].as_object()["feed_vote_cnt"] = 4;
    ASSERT_TRUE(game.SetUserValue(kMina, "amb_feeds", posts));
    UIBrandAmbassador* page = Enter();
    ASSERT_NE(page, nullptr);
    size_t from = ReceivedCount();
    ASSERT_TRUE(TapTab(page, UIBrandAmbassador::eAmbassadorState::Rank));
    EXPECT_EQ(Sent(from), std::vector<std::string>{"GET /v1/amb/ranking"});
    // The brand list first: Rosa and Mina represent brand 17.
    EXPECT_EQ(Shown(page->myRankSlot->rankLabel), "2");
    from = ReceivedCount();
    ASSERT_TRUE(TapOn(page->rankTabBtnArr[1]->Owner()));
    EXPECT_EQ(Sent(from), std::vector<std::string>{}) << "the sub-tabs redraw the kept answer";
    const auto rows = Drawn<AmbassadorRankSlot>(page->rankGrid.Get());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->cell->rankData.user_id, kRosa);
    EXPECT_EQ(rows[1]->cell->rankData.user_id, kMina);
    EXPECT_EQ(Shown(page->myRankSlot->rankLabel), "2");
    EXPECT_EQ(Shown(page->myRankSlot->pointLabel), "4");
    EXPECT_FALSE(rows[1]->profileBtn->ActiveSelf()) << "no profile button on the own row";
    EXPECT_TRUE(rows[0]->profileBtn->ActiveSelf());
}

TEST_F(AmbassadorPageTest, WithoutAPostTheOwnRowIsOutOfTheRanking) {
    SetTexts({{"common_outrank", "Unranked"}});
    Joined(3, "2026-07-12 11:30:00");
    ASSERT_TRUE(game.SetUserValue(kMina, "amb_feeds", json::array()));
    // Without today's post the hub would open the dress room: the page is opened as the hub does.
    Open(eUIPage::UIBrandAmbassador, {});
    UIBrandAmbassador* page = Page<UIBrandAmbassador>();
    ASSERT_NE(page, nullptr);
    DataManager::Instance().ambassadorGetData.emplace();
    DataManager::Instance().ambassadorGetData->user_amb_data.inv_brand_id = 17;
    ASSERT_TRUE(TapTab(page, UIBrandAmbassador::eAmbassadorState::Rank));
    EXPECT_EQ(Shown(page->myRankSlot->rankLabel), "Unranked");
    EXPECT_EQ(Drawn<AmbassadorRankSlot>(page->rankGrid.Get()).size(), 1u) << "Rosa alone in brand 17";
}

}  // namespace
