// The ambassador page over loopback, reached from the lobby's content hub as a player reaches it:
// the brand list before joining, the feed with its paging, the post detail, the vote with its
// stock, refill and purchase, and the rankings with the own row.

#include <gtest/gtest.h>

#include <algorithm>

#include "analytics/FirebaseLogManager.h"
#include "brandzone/UIBrandAmbassador.h"
#include "brandzone/ambassador/AmbassadorFeed.h"
#include "brandzone/ambassador/AmbassadorSlots.h"
#include "brandzone/brandzone_fixture.h"
#include "ui/WearTemplates.h"
#include "ui/DressRoomDecoController.h"
#include "engine/widgets/widget_tree.h"
#include "lobby/ContentsMoveManager.h"
#include "net/PlatformManager.h"
#include "net/NetworkManager.h"
#include "shop/currency/UIPopupCharge.h"
#include "ui/UserProfileCmp.h"
#include "support/analytics_events.h"
#include "tutorial/TutorialAction.h"
#include "tutorial/TutorialBuilder.h"
#include "tutorial/TutorialGuideObj.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialManager2.h"
#include "tables/eItemType.h"
#include "ui/ITopBar.h"
#include "ui/UICommonScrollView.h"
#include "ui/UIPopupCommonReward.h"
#include "core/eContentsType.h"
#include "ui/eGuideContents.h"

namespace {

using brandzonetest::kMina;
namespace json = boost::json;

// The two other players whose posts the feed serves. The ids are kept as text because they are
// compared with user_id as text and are joined with commas into the rem_uid_list query.
constexpr const char* kRosa = "2024030100005";
constexpr const char* kJuno = "2024030100006";

// A test first seeds the server's records (Joined, SetUserValue, SetUserTable) and the tables,
// then calls Enter(), because entering is what makes the client fetch them. Requests are checked
// by difference: take ReceivedCount(), act, settle, then compare Sent(count) with the exact list
// expected, so an extra request fails a test as surely as a missing one.
class AmbassadorPageTest : public brandzonetest::BrandZoneTest {
protected:
    // The managers are reached through Instance() and are shared by the tests of the process, so
    // the tables and cached answers this page depends on are put into a known state here, after
    // the base fixture has set up its own.
    void SetUp() override {
        BrandZoneTest::SetUp();
        TableManager& tables = TableManager::Instance();
        // The rows are keyed by their season number, the same key that the tests use as the outer
        // index of the promotion and pass tables, as in ambassadorPassRewardDataDic[3].
        brandzonetest::ReadRowsBy(brandzonetest::kStatic, "amb_season.json", tables.ambassadorSeasonDic,
                                  [](const TableManager::AmbassadorSeason& row) { return row.season; });
        tables.ambassadorExcludeBrandList.clear();
        tables.ambassadorPromotionBrandDic.clear();
        SetTexts({{"perticipation_error_msg", "Join a brand first."}, {"ambassador_vote_empty", "No vote today."}});
        // The third season's third day.
        At("2026-07-12 12:00:00");
        // Both cached answers start empty, so whatever the page shows was fetched in this test. It
        // also means that ambassadorGetData may be dereferenced only once an entry or the test
        // itself has filled it.
        DataManager::Instance().ambassadorGetData.reset();
        DataManager::Instance().ambassadorUserFeedData.reset();
    }

    // Moves the server's clock and the time the client goes by together, so that both agree on the
    // season day. The refill test calls SetServerTime on its own where the game's clock is to stay
    // put.
    void At(const std::string& now) {
        game.SetNow(now);
        SetServerTime(now);
    }

    // Mina's season record on the stand-in: joined for brand 17 with `votes`, the last refill at
    // `refilled`.
    void Joined(int votes, const std::string& refilled) {
        // A failed ASSERT inside this void helper leaves the helper, not the test that called it:
        // the failure is recorded and the test body carries on with whatever was seeded so far.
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

    // Goes in through the hub and waits for the page, its requests and three more frames, so that
    // grids are filled when a test reads them. It returns a value, which rules out the ASSERT
    // macros here; a page that did not open comes back as null and the caller has to check for it.
    UIBrandAmbassador* Enter() {
        // Taken before the move, so that Sent(received_) afterwards lists the requests made by
        // entering and nothing earlier.
        received_ = ReceivedCount();
        ContentsMoveManager::Instance().EnterContents(eContentsType::Ambassador);
        EXPECT_TRUE(RunUntil([] { return Page<UIBrandAmbassador>() != nullptr; }));
        EXPECT_TRUE(Settle());
        engine.RunFrames(3);
        return Page<UIBrandAmbassador>();
    }
    // The tab's enum value is used directly as the index into bottomButtonArr, so the enum and the
    // button array have to keep the same order. The result is about the tap and the settling;
    // whether the tab really changed is read from ambassadorState or from what is shown.
    bool TapTab(UIBrandAmbassador* page, UIBrandAmbassador::eAmbassadorState tab) {
        return TapOn(page->bottomButtonArr[static_cast<size_t>(tab)]->Owner()) && Settle();
    }
    // Reads the client's cached stock, not the server's. It dereferences ambassadorGetData without
    // a check, so it is valid only after that has been filled.
    static int Votes() { return DataManager::Instance().ambassadorGetData->user_amb_data.vote_cnt; }
    static std::string Shown(const engine::Ref<engine::Label>& label) { return label ? label->Text() : "<none>"; }
    // The drawn cells of a recycling grid, in their data order.
    template <class Slot>
    static std::vector<Slot*> Drawn(UIReuseGrid* grid) {
        std::vector<Slot*> drawn;
        // The grid keeps a pool of cells. One that is hidden, is of another slot type or holds no
        // data is passed over, so the size of the result is the number of rows a player could see
        // drawn, which can be less than the number of data rows.
        for (const auto& cell : grid->CellListData()) {
            auto* slot = dynamic_cast<Slot*>(cell.Get());
            if (slot != nullptr && slot->Owner()->ActiveInHierarchy() && slot->cell) {
                drawn.push_back(slot);
            }
        }
        // A recycled cell can stand anywhere in the pool, so pool order says nothing about the
        // list. Sorting by Index() lets a test take element 0 as the first row.
        std::sort(drawn.begin(), drawn.end(), [](auto* a, auto* b) { return a->Index() < b->Index(); });
        return drawn;
    }
    // Lets four seconds of engine time pass for the result of a vote to be shown; the vote test
    // then requires that touches are no longer blocked before it taps again.
    void WaitVoteShown() {
        engine.AdvanceSeconds(4.0);
        engine.RunFrames(5);
    }

    // How many requests the server had received just before the latest Enter().
    size_t received_ = 0;
};

// Joined() is deliberately not called, so the season record names no brand. Entering then asks for
// the season alone, where a joined player's entry is followed by the feed request.
TEST_F(AmbassadorPageTest, BeforeJoiningTheHomeTabListsTheBrandsAndTheOtherTabsRefuse) {
    UIBrandAmbassador* page = Enter();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Sent(received_), std::vector<std::string>{"GET /v1/amb"});
    EXPECT_TRUE(page->brandListObj->ActiveSelf());
    EXPECT_FALSE(page->feedObj->ActiveSelf());
    const auto brands = Drawn<AmbassadorBrandInfoSlot>(page->brandSelectReuseGrid.Get());
    ASSERT_FALSE(brands.empty());
    EXPECT_TRUE(brands.front()->joinObj->ActiveSelf()) << "the season is in play";
    // One count covers all three taps below, so the empty list at the end speaks for the three
    // tabs together.
    const size_t before = ReceivedCount();
    for (auto tab : {UIBrandAmbassador::eAmbassadorState::Vote, UIBrandAmbassador::eAmbassadorState::Rank,
                     UIBrandAmbassador::eAmbassadorState::Pass}) {
        // The tap itself succeeds, because the button is there and takes it. The refusal shows in
        // the state, which stays Home.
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
    // Two posts, although the server holds three: Mina's own post 9100, seeded by Joined(), is
    // left out of her feed.
    const auto posts = Drawn<AmbassadorFeedSlot>(page->feedGrid.Get());
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[0]->cell->detailData.user_id, kRosa);
    // Points are votes per showing on a scale of ten. Six votes in ten showings give 6.0; the vote
    // test sees the same post at 7 in 11, which is 6.36 and reads 6.4.
    EXPECT_EQ(Shown(posts[0]->pointLabel), "6.0");
    EXPECT_EQ(posts[1]->cell->detailData.user_id, kJuno);

    // The end of the list asks for more, leaving out who is shown; the page fails.
    auto* view = page->feedGrid->Owner()->Parent()->GetComponent<UICommonScrollView>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->onDownScrollEnd);
    // Armed before the scroll end, so that the next feed request is the one refused.
    game.FailNext("GET", "/v1/amb/feed", 49099);
    size_t from = ReceivedCount();
    view->onDownScrollEnd();
    view->onDownScrollEnd();  // a second end while the page loads sends nothing
    ASSERT_TRUE(Settle());
    engine.RunFrames(2);
    // Fatal, because the following check reads the last request received and that has to be this
    // feed request.
    ASSERT_EQ(Sent(from), std::vector<std::string>{"GET /v1/amb/feed"});
    // The ids of the owners already shown go out in list order with a comma between them, which is
    // how the server knows whom to leave out of the next page.
    EXPECT_NE(server.Received().back().target.find("rem_uid_list=" + std::string(kRosa) + "," + kJuno),
              std::string::npos);
    EXPECT_FALSE(page->nextPageLoading) << "the failure clears the guard";
    // The refusal raised a notice. Confirming it proves it was there and clears the screen before
    // the list is scrolled again.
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
    // The same pointer as before: back was used up by closing the detail, and the page was neither
    // left nor rebuilt.
    EXPECT_EQ(Page<UIBrandAmbassador>(), page);
}

// The first post from the brand list, its composer reached as a player reaches it. The post is
// made but the feed after it is refused: the player is told, the season is joined, and the
// upload asks for the feed again instead of posting twice, then shows it.
TEST_F(AmbassadorPageTest, APostWhoseFeedFailsJoinsTheSeasonAndItsUploadAsksForTheFeedAgain) {
    // The error text is found by code: the refusal armed below carries 9, so the notice shows the
    // text under "server_error_9". The second text is the toast for a post that was made while its
    // feed could not be fetched.
    SetTexts({{"server_error_9", "Something went wrong."}, {"ambassador_post_done_feed_retry", "Posted."}});
    UIBrandAmbassador* page = Enter();
    ASSERT_NE(page, nullptr);
    const std::string brands = "Page/UIBrandAmbassador/homeObj/brandListObj/ScrollView/brandGrid/";
    // The first row of the list is joined without naming its brand. The brand is read later from
    // the composer's own data, so the test does not depend on which one comes first.
    ASSERT_TRUE(Tap(brands + "AmbassadorBrandInfoSlot_0/btnJoin"));
    ASSERT_TRUE(Tap("Popup/UIPopupAmbassadorJoin/UIPopupNormal/confirmButton"));
    // Find needs the full path from "UI Root", while Tap takes the path below it. The wait is
    // needed because the next tap can only land once the dress room has been built.
    ASSERT_TRUE(RunUntil([] { return engine::GameObject::Find("UI Root/Page/UIDressRoom/bottomUI/btnDiary"); }));
    ASSERT_TRUE(Tap("Page/UIDressRoom/bottomUI/btnDiary"));
    ASSERT_TRUE(Tap("Popup/UIPopupCommonSelect/UIPopupNormal/grid/btnConfirm"));
    ASSERT_TRUE(RunUntil([] { return engine::GameObject::Find("UI Root/Page/UIDressRoomDeco/bottomBar/btnFrameSelect"); }));
    ASSERT_TRUE(Tap("Page/UIDressRoomDeco/bottomBar/btnFrameSelect"));
    ASSERT_TRUE(Tap("Page/UIDressRoomDeco/frameSelectObj/btnComplete"));
    const std::string upload = "Page/UIDressRoomDeco/magazineUploadBtnObj/btnUpload";
    ASSERT_TRUE(Tap(upload));
    // Armed after the upload was tapped but before it is confirmed. The refusal names GET, so the
    // POST to the same path goes through and only the feed that follows it fails.
    game.FailNext("GET", "/v1/amb/feed", 9);
    size_t from = ReceivedCount();
    ASSERT_TRUE(Tap("Popup/UIPopupCommonSelect/UIPopupNormal/grid/btnConfirm"));
    ASSERT_TRUE(Settle());
    engine.RunFrames(2);
    // The order matters as well as the content: the post is made first, then the feed is asked
    // for. No request for the season is among them, so the joined season checked below reached the
    // cache without being fetched again.
    EXPECT_EQ(Sent(from), (std::vector<std::string>{"POST /v1/amb/feed", "GET /v1/amb/feed"}));
    EXPECT_EQ(NoticeText(), "Something went wrong.");
    EXPECT_EQ(LabelAt("TOAST/UIPopupToastMsg/sprBG/lbMsg"), "Posted.");
    // The brand the composer was working for, which the joined season has to carry. Zero would
    // mean no brand, so the test also rules that out; otherwise two zeros would compare equal.
    const int brand = DataManager::Instance().currentDiaryPageDetailData.brand_id;
    ASSERT_TRUE(DataManager::Instance().ambassadorGetData);
    const AmbUserData& joined = DataManager::Instance().ambassadorGetData->user_amb_data;
    EXPECT_NE(brand, 0);
    EXPECT_EQ(joined.inv_brand_id, brand);
    EXPECT_EQ(joined.vote_cnt, 3) << "the third season's full stock";
    EXPECT_EQ(joined.vote_refill_remain, 3600);
    ASSERT_TRUE(Tap("Popup/UIPopupCommonNotice/UIPopupNormal/btnConfirm"));

    // Still in the composer: its upload now asks for the feed only.
    from = ReceivedCount();
    // No confirmation is tapped this time. The post already exists, so the button goes straight to
    // the feed, and a second POST would show up in the exact list of requests below.
    ASSERT_TRUE(Tap(upload));
    ASSERT_TRUE(Settle());
    engine.RunFrames(3);
    EXPECT_EQ(Sent(from), std::vector<std::string>{"GET /v1/amb/feed"});
    // The page is looked up again, because the dress room and the composer have been open since it
    // was first entered and the earlier pointer may no longer be the page on screen.
    page = Page<UIBrandAmbassador>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->feedObj->ActiveSelf());
    EXPECT_FALSE(Drawn<AmbassadorFeedSlot>(page->feedGrid.Get()).empty());
}

// Where each widget of `under` comes in `order`; -1 for one not drawn.
std::vector<long> PlacesIn(const std::vector<engine::Widget*>& order, engine::GameObject* under) {
    std::vector<engine::Widget*> widgets;
    under->GetComponentsInChildren<engine::Widget>(widgets);
    std::vector<long> places;
    // One place is added for each widget, in the order they were collected and not in drawing
    // order. The size of the result is therefore the number of widgets under the object, drawn or
    // not.
    for (engine::Widget* widget : widgets) {
        const auto at = std::find(order.begin(), order.end(), widget);
        places.push_back(at == order.end() ? -1 : at - order.begin());
    }
    return places;
}

// Gives the position in a drawing order, where a higher number is drawn later and so lies on top.
// A widget that is not drawn gives -1, so a background must be checked to be at least 0 before
// something is said to lie over it: any drawn widget would beat -1.
long PlaceOf(const std::vector<engine::Widget*>& order, const engine::Widget* widget) {
    const auto at = std::find(order.begin(), order.end(), widget);
    return at == order.end() ? -1 : at - order.begin();
}

TEST_F(AmbassadorPageTest, APostsFiguresDrawOverItsPictureAndTheDetailShowsThemThroughItsCamera) {
    Joined(3, "2026-07-12 11:30:00");
    UIBrandAmbassador* page = Enter();
    ASSERT_NE(page, nullptr);
    const auto posts = Drawn<AmbassadorFeedSlot>(page->feedGrid.Get());
    ASSERT_FALSE(posts.empty());
    AmbassadorFeedSlot* post = posts[0];
    // The cell has already drawn the post's own look. That gives the Draw call below something to
    // replace.
    ASSERT_GT(post->createPos->ChildCount(), 0u);
    {
        // A sticker and a prop, the prop later in the drawing order though first in the list.
        AmbDecoData prop;
        // The two entries differ in type and order only. The prop has order 2 and the sticker
        // order 1, yet the prop is passed first, so a Draw that kept the list's order would put
        // them the wrong way round.
        prop.type = 1;
        prop.order = 2;
        prop.scale = 1000;
        AmbDecoData sticker = prop;
        sticker.type = 2;
        sticker.order = 1;
        // Draw clears what the holder had and leaves exactly two children, created in drawing
        // order: Child(0) is the sticker with order 1 and Child(1) the prop with order 2.
        AmbassadorPost::Draw(post->createPos.Get(), {prop, sticker}, post->cell->wearDic, 0.4f);
        // Taken after Draw, since the list is a snapshot and would not hold widgets created later.
        const std::vector<engine::Widget*> order = engine::WidgetTree::DrawOrder();
        const long background = PlaceOf(order, post->bgTexture.Get());
        ASSERT_GE(background, 0);
        ASSERT_EQ(post->createPos->ChildCount(), 2u);
        const std::vector<long> first = PlacesIn(order, post->createPos->Child(0));
        const std::vector<long> second = PlacesIn(order, post->createPos->Child(1));
        // Exactly one widget under each figure, so first[0] and second[0] stand for the whole
        // figure in the comparisons below.
        ASSERT_EQ(first.size(), 1u);
        ASSERT_EQ(second.size(), 1u);
        EXPECT_EQ(post->createPos->Child(0)->Name(), "decoration");
        EXPECT_GT(first[0], background) << "over the post's background";
        EXPECT_GT(second[0], first[0]) << "in the drawing order";
        // Comparing the upper of the two figures is enough, since the other one lies beneath it.
        EXPECT_LT(post->createPos->Child(1)->GetComponent<engine::Widget>()->Depth(), post->frameTexture->Depth())
            << "under its frame";
    }

    ASSERT_TRUE(TapIn(post->Owner(), "btnSlot"));
    // Frames for the camera to draw into its texture before the picture is examined.
    engine.RunFrames(2);
    ASSERT_TRUE(page->detailOpen);
    EXPECT_TRUE(page->cameraObj->ActiveInHierarchy());
    engine::Camera* camera = page->decoCamera.Get();
    ASSERT_NE(camera, nullptr);
    ASSERT_TRUE(camera->TargetTexture());
    EXPECT_EQ(camera->TargetTexture()->Width(), 720);
    EXPECT_EQ(camera->TargetTexture()->Height(), 1280);
    EXPECT_TRUE(page->detailViewTexture->Image()) << "the picture shows what the camera drew";
    const int layer = DressRoomDecoController::DecoLayer();
    ASSERT_GT(page->detailCreatePos->ChildCount(), 0u);
    // Walks the holder and all its descendants with an explicit stack. Each object has its own
    // layer, so a child left on another layer would be missing from the camera's picture even
    // though its parent is right.
    std::vector<engine::GameObject*> objects{page->detailCreatePos.Get()};
    while (!objects.empty()) {
        engine::GameObject* object = objects.back();
        objects.pop_back();
        EXPECT_EQ(object->Layer(), layer) << object->Name() << " is on the camera's layer";
        for (size_t i = 0; i < object->ChildCount(); ++i) {
            objects.push_back(object->Child(i));
        }
    }
    {
        // With the camera's mask the order holds just the widgets this camera draws. A figure
        // outside the mask gets -1 from PlacesIn and fails the comparison below, as the background
        // is known to be at 0 or above.
        const std::vector<engine::Widget*> seen = engine::WidgetTree::DrawOrder(camera->CullingMask());
        const long background = PlaceOf(seen, page->detailBGTexture.Get());
        ASSERT_GE(background, 0) << "the camera sees the background";
        for (const long place : PlacesIn(seen, page->detailCreatePos.Get())) {
            EXPECT_GT(place, background) << "and the figures over it";
        }
    }
    // Closing the detail has to undo all of it: the camera goes off and the figures are removed,
    // so that the next post opened does not start with the figures of this one.
    PressBack();
    EXPECT_FALSE(page->detailOpen);
    EXPECT_FALSE(page->cameraObj->ActiveInHierarchy());
    EXPECT_EQ(page->detailCreatePos->ChildCount(), 0u);
}

TEST_F(AmbassadorPageTest, VotesAreSpentToEmptyRefilledOnTheClockAndBought) {
    // One vote left, last refilled at 11:30 with a period of 3,600 seconds. The next vote is due
    // at 12:30, and at noon that leaves just under thirty minutes.
    Joined(1, "2026-07-12 11:30:00");
    UIBrandAmbassador* page = Enter();
    ASSERT_NE(page, nullptr);
    size_t from = ReceivedCount();
    ASSERT_TRUE(TapTab(page, UIBrandAmbassador::eAmbassadorState::Vote));
    EXPECT_EQ(Sent(from), std::vector<std::string>{"GET /v1/amb/catalogue"});
    EXPECT_TRUE(page->canVoteObj->ActiveSelf());
    EXPECT_EQ(Shown(page->voteCountLabel), "1/3");
    // Half an hour less the moment gone, truncated: the clock runs on while the page is built.
    const std::string refill = Shown(page->voteRefillTimeLabel);
    // The form is mm:ss. Only the last digit is left open, so anything from 29:50 to 29:59 passes,
    // which gives the page up to ten seconds to be built.
    ASSERT_EQ(refill.size(), 5u) << refill;
    EXPECT_EQ(refill.substr(0, 4), "29:5") << refill;

    // The single vote goes to the first of the pair. Both posts gain a showing and the chosen one
    // a vote as well, so the two scores below change with one tap.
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
    // The popup must come from the client's own knowledge that the stock is 0, since the request
    // list stays empty.
    ASSERT_TRUE(TapOn(page->voteButtonArr[1]->Owner()));
    auto* offer = Popup<UIPopupCommonBuyWealthAd>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->data.type, 3);
    EXPECT_EQ(Sent(from), std::vector<std::string>{});
    // The purchase is confirmed by calling the popup's handler directly, for one vote by the free
    // way of paying. Both the cache and the server's record must then hold 1, so that the client
    // has not merely counted up by itself.
    offer->OnConfirmedPurchase(1, UIPopupCommonBuyWealthAd::kPayFree);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Votes(), 1);
    EXPECT_EQ(game.UserValue(kMina, "amb_user_data").at("vote_cnt").as_int64(), 1) << "bought on the server";

    // Two refill periods later the stock has refilled to its ceiling of three.
    SetServerTime("2026-07-12 14:30:01");
    // A little more than a second, so that a countdown shown in whole seconds has come round to
    // look at the new time.
    engine.AdvanceSeconds(1.1);
    engine.RunFrames(2);
    EXPECT_EQ(Shown(page->voteCountLabel), "3/3");
    // At the ceiling there is nothing to wait for, so the countdown is hidden.
    EXPECT_FALSE(page->voteRefillTimeObj->ActiveSelf());
}

TEST_F(AmbassadorPageTest, TheVoteTabRestsOnTheSeasonsFirstDay) {
    Joined(3, "2026-07-10 00:00:00");
    // Noon on 12 July is the third day, so 10 July is the first. The clock has to be moved before
    // entering, because the page works out the season day from it.
    At("2026-07-10 13:00:00");
    UIBrandAmbassador* page = Enter();
    ASSERT_NE(page, nullptr);
    const size_t from = ReceivedCount();
    ASSERT_TRUE(TapTab(page, UIBrandAmbassador::eAmbassadorState::Vote));
    // There are three votes in stock and a brand is joined, so neither of those is what keeps the
    // pair away: the day alone does, and the catalogue is not even asked for.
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
    // The second sub-tab drops the limit to the own brand. Mina is second in both lists: behind
    // Rosa in brand 17, and between Rosa with 6 and Juno with 3 in the whole. The row count of
    // three is what shows that the list really changed.
    ASSERT_TRUE(TapOn(page->rankTabBtnArr[1]->Owner()));
    EXPECT_EQ(Sent(from), std::vector<std::string>{}) << "the sub-tabs redraw the kept answer";
    const auto rows = Drawn<AmbassadorRankSlot>(page->rankGrid.Get());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->cell->rankData.user_id, kRosa);
    EXPECT_EQ(rows[1]->cell->rankData.user_id, kMina);
    EXPECT_EQ(Shown(page->myRankSlot->rankLabel), "2");
    EXPECT_EQ(Shown(page->myRankSlot->pointLabel), "4");
    // rows[1] is Mina herself and rows[0] is Rosa, so the two checks cover a row without the
    // button and one with it.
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
    // Opening the page directly skips the hub's season request, so the cached answer is made by
    // hand. The brand has to be set before the tab is tapped, because without one the Rank tab
    // refuses and the state stays Home.
    DataManager::Instance().ambassadorGetData.emplace();
    DataManager::Instance().ambassadorGetData->user_amb_data.inv_brand_id = 17;
    ASSERT_TRUE(TapTab(page, UIBrandAmbassador::eAmbassadorState::Rank));
    // Mina has a brand but no post, so the server's ranking does not contain her and her own row
    // falls back to the text of "common_outrank".
    EXPECT_EQ(Shown(page->myRankSlot->rankLabel), "Unranked");
    EXPECT_EQ(Drawn<AmbassadorRankSlot>(page->rankGrid.Get()).size(), 1u) << "Rosa alone in brand 17";
}

}  // namespace

namespace {

// Builds one achievement record. `achieved` says that the goal was reached, and `waiting` that its
// reward is still to be claimed: "Y","Y" is done but unclaimed, "Y","N" is done and claimed,
// "N","N" is unfinished. Note that the two come in the opposite order in the record. One count
// fills both counters.
json::object Achievement(int id, int category, int step, const char* achieved, const char* waiting, int count) {
    return json::object{{"id", id},         {"accumulated_cnt", count}, {"category", category},
                        {"current_cnt", count}, {"step", step},         {"achieved_reward_yn", waiting},
                        {"achieved_yn", achieved}};
}

TEST_F(AmbassadorPageTest, TheRecordCountsDoneAchievementsAndAWaitingRewardIsClaimed) {
    SetTexts({{"exp_reward_msg", "Experience gained."},
              {"amb_achievement_name_{0}", "Feat {0}"},
              {"common_proceeding", "In progress"}});
    TableManager& tables = TableManager::Instance();
    tables.ambassadorAchievementDic.clear();
    // Keyed by category, then step. Each row starts with its id, category and step and ends with
    // the experience it gives: 50, 80 and 100. The goal of 30 in the second row is what the
    // progress text "12/30" counts towards.
    tables.ambassadorAchievementDic[1][1] = {101, 1, 1, 10, 10, 0, 50};
    tables.ambassadorAchievementDic[1][2] = {102, 1, 2, 30, 30, 0, 80};
    tables.ambassadorAchievementDic[2][1] = {201, 2, 1, 5, 5, 0, 100};
    // Level and the total experience it starts at: level 2 from 100, level 3 from 300.
    tables.ambassadorLevelList = {{1, 0}, {2, 100}, {3, 300}};
    // One item that is a badge and one that is not. Both are put into the player's items below, so
    // the badge grid has something to leave out.
    tables.itemDataDic[27001].type = static_cast<int>(eItemType::ambassador_badge);
    tables.itemDataDic[50001].type = 1;
    DataManager& data = DataManager::Instance();
    data.ServerItemDataDict.clear();
    data.ServerItemDataDict[27001] = {};
    data.ServerItemDataDict[27001].item_id = 27001;
    data.ServerItemDataDict[27001].cnt = 2;
    data.ServerItemDataDict[50001] = {};
    data.ServerItemDataDict[50001].item_id = 50001;
    data.ServerItemDataDict[50001].cnt = 3;
    Joined(3, "2026-07-12 11:30:00");
    // The four records cover the cases: 1 is done with its reward waiting, 2 is unfinished at 12,
    // 3 is done and claimed, and 4 belongs to category 9, for which the table filled above has no
    // row.
    ASSERT_TRUE(game.SetUserTable(kMina, "user_amb_achievement",
                                  json::array{Achievement(1, 1, 1, "Y", "Y", 10), Achievement(2, 1, 2, "N", "N", 12),
                                              Achievement(3, 2, 1, "Y", "N", 5), Achievement(4, 9, 1, "Y", "N", 1)}));
    UIBrandAmbassador* page = Enter();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(TapTab(page, UIBrandAmbassador::eAmbassadorState::Setting));
    // Only the done record counts, its 100 exactly reaching level 2; the waiting one not yet.
    EXPECT_EQ(Shown(page->levelLabel), "2");
    EXPECT_EQ(Shown(page->expLabel), "0");
    const auto badges = Drawn<AmbassadorBadgeSlot>(page->badgeGrid.Get());
    ASSERT_EQ(badges.size(), 1u) << "badges only, not the other items";
    EXPECT_EQ(badges[0]->cell->id, 27001);
    // The player owns two of this badge, so the star at index 1 is lit and the one at index 2
    // stays dark.
    EXPECT_TRUE(badges[0]->stars[1]->ActiveSelf());
    EXPECT_FALSE(badges[0]->stars[2]->ActiveSelf());

    size_t from = ReceivedCount();
    ASSERT_TRUE(TapOn(page->achievementBtn->Owner()));
    ASSERT_TRUE(Settle());
    // Opening the achievements fetches the user's data once; switching between their two lists
    // later is done from what is held.
    ASSERT_EQ(Sent(from), std::vector<std::string>{"GET /v1/data"});
    EXPECT_TRUE(page->achievementActiveState);
    EXPECT_FALSE(page->recordTabBtn->Owner()->ActiveSelf()) << "the sub-tabs hide in the achievements";
    auto listed = Drawn<AmbassadorAchievementSlot>(page->achievementGrid.Get());
    ASSERT_EQ(listed.size(), 2u) << "in progress: the waiting one and the unfinished one; category 9 is skipped";
    EXPECT_EQ(listed[0]->cell->id, 1);
    EXPECT_TRUE(listed[0]->cell->canRecvReward);
    // 101 is the id of the table row found by category 1 and step 1, not the id of the player's
    // record, which is 1.
    EXPECT_EQ(Shown(listed[0]->titleLabel), "Feat 101");
    EXPECT_EQ(Shown(listed[1]->progressLabel), "12/30");
    EXPECT_EQ(Shown(listed[1]->rewardBtn->buttonNameLabelArr.front()), "In progress");

    // The count is shared by both taps. After the second one the list holds exactly one request,
    // so the first tap is still shown to have sent nothing.
    from = ReceivedCount();
    ASSERT_TRUE(TapOn(listed[1]->rewardBtn->Owner()));
    EXPECT_TRUE(Sent(from).empty()) << "nothing to claim yet";
    ASSERT_TRUE(TapOn(listed[0]->rewardBtn->Owner()));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Sent(from), std::vector<std::string>{"GET /v1/amb/reward"});
    EXPECT_EQ(LabelAt("TOAST/UIPopupToastMsg/sprBG/lbMsg"), "Experience gained.");
    // Read again, because the list has shrunk and its cells may now stand for other records than
    // before the claim.
    listed = Drawn<AmbassadorAchievementSlot>(page->achievementGrid.Get());
    ASSERT_EQ(page->achievementGrid->MaxCellData(), 1) << "the claimed record leaves the progress list";
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0]->cell->id, 2);
    // The finished list now holds records 1 and 3; before the claim record 3 was the only one that
    // counted as done.
    ASSERT_TRUE(TapOn(page->achievementCompleteBtn->Owner()));
    listed = Drawn<AmbassadorAchievementSlot>(page->achievementGrid.Get());
    ASSERT_EQ(listed.size(), 2u) << "the claimed record is done now";
    EXPECT_EQ(game.UserTable(kMina, "user_amb_achievement")[0].as_object().at("achieved_reward_yn"), json::value("N"));
    // Back leaves the achievements first and keeps the page open. The level is worked out anew:
    // 100 + 50 = 150, still below the 300 of level 3, so level 2 with 50 in it.
    PressBack();
    EXPECT_FALSE(page->achievementActiveState);
    EXPECT_EQ(Shown(page->levelLabel), "2");
    EXPECT_EQ(Shown(page->expLabel), "50") << "the claimed record's 50 now counts";
}

}  // namespace

namespace {

TEST_F(AmbassadorPageTest, APassClaimAddsTheVotesAndEveryRewardOfTheLevel) {
    SetTexts({{"common_ticket_des_2", "Votes added."}, {"common_receive_complete", "Claimed"}});
    TableManager& tables = TableManager::Instance();
    brandzonetest::ReadRows(brandzonetest::kStatic, "reward_table.json", tables.rewardDataDic);
    tables.ambassadorPassRewardDataDic.clear();
    // Three levels of 100, 200 and 300: reward 3 is 300 coins, reward 1 1,000 coins and 5 hearts.
    tables.ambassadorPassRewardDataDic[3][1] = {1, 3, 100, 0, 0, 3, 1, 2, 3};
    tables.ambassadorPassRewardDataDic[3][2] = {2, 3, 200, 0, 0, 3, 1, 2, 3};
    tables.ambassadorPassRewardDataDic[3][3] = {3, 3, 300, 0, 0, 3, 1, 2, 3};
    Joined(3, "2026-07-12 11:30:00");
    json::value season = game.UserValue(kMina, "amb_user_data");
    // With the pass bought, a claim gives the premium side as well as the free one. Joined()
    // stores "N", so the record is read, changed and written back.
    season.as_object()["pass_purchase_yn"] = "Y";
    ASSERT_TRUE(game.SetUserValue(kMina, "amb_user_data", season));
    // Two levels are complete and 50 is gathered towards the third.
    ASSERT_TRUE(game.SetUserTable(kMina, "user_amb_pass", json::array{json::object{{"id", 1}, {"exp", 50}, {"level", 2}}}));
    // Level 1 has nothing left to claim on either side, while level 2 has both rewards waiting.
    // The third level has no record, since it is still being filled.
    ASSERT_TRUE(game.SetUserTable(kMina, "user_amb_pass_reward",
                                  json::array{json::object{{"id", 71}, {"pass_season", 3}, {"r_step", 1},
                                                           {"p_reward_yn", "N"}, {"reward_yn", "N"}},
                                              json::object{{"id", 72}, {"pass_season", 3}, {"r_step", 2},
                                                           {"p_reward_yn", "Y"}, {"reward_yn", "Y"}}}));
    UIBrandAmbassador* page = Enter();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(TapTab(page, UIBrandAmbassador::eAmbassadorState::Pass));
    const auto levels = Drawn<AmbassadorPassSlot>(page->passGrid.Get());
    ASSERT_EQ(levels.size(), 3u);
    // The labels show running totals: 100 + 200 + 50 = 350 gathered, out of 100 + 200 + 300 = 600.
    // The slider looks at the third level alone, 50 of 300, about 0.17.
    EXPECT_EQ(Shown(levels[2]->expLabel), "350") << "the third level counts the 300 before it";
    EXPECT_EQ(Shown(levels[2]->reqLabel), "600");
    EXPECT_FLOAT_EQ(levels[2]->cell->sliderVal, 50.0f / 300.0f);
    EXPECT_TRUE(levels[0]->inactiveBtn->Owner()->ActiveSelf()) << "the first level is claimed";
    EXPECT_EQ(Shown(levels[0]->inactiveBtn->buttonNameLabelArr.front()), "Claimed");
    EXPECT_TRUE(levels[1]->rewardBtn->Owner()->ActiveSelf());
    EXPECT_TRUE(levels[2]->progressBtn->Owner()->ActiveSelf()) << "the level being filled";
    // Coins and votes are noted before the claim, so the checks below measure what the claim added
    // and not what the player started with.
    const int coins = DataManager::Instance().m_cMyInfo->coin;
    const int votes = Votes();
    const size_t from = ReceivedCount();
    ASSERT_TRUE(TapOn(levels[1]->rewardBtn->Owner()));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Sent(from), std::vector<std::string>{"GET /v1/amb/reward"});
    EXPECT_EQ(Votes(), votes + 5) << "the free and the premium votes";
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->coin, coins + 300 + 1000) << "both rewards reach the cache";
    EXPECT_NE(LabelAt("TOAST/UIPopupToastMsg/sprBG/lbMsg"), "Votes added.") << "both vote counts given: no toast";
    // The same cell is read again after the claim: the level has moved from its claim button to
    // the inactive one, without the list being opened anew.
    EXPECT_TRUE(levels[1]->inactiveBtn->Owner()->ActiveSelf());
}

// The tutorial's highlights of the home tab: the promotion button, and the join button of a drawn
// brand row by its place among the drawn rows, a place past them failing with the count.
TEST_F(AmbassadorPageTest, TheTutorialHighlightsThePromotionButtonAndADrawnBrandsJoinButton) {
    UIBrandAmbassador* page = Enter();
    ASSERT_NE(page, nullptr);
    // Plays a tutorial of one action: the row carries the code, the builder turns it and its
    // parameters into an action, and the routine runs for four frames. The result is shared
    // because the running routine writes into it while the test reads `ended` or `error` from it
    // after this lambda has returned.
    const auto play = [this](int code, std::vector<std::string> params) {
        TableManager::TutorialClientData2 row;
        row.tutorial_id = 31;
        row.action = code;
        TutorialBuilder builder;
        builder.Create(31).Append(row, code, std::move(params));
        std::shared_ptr<TutorialAction> action = builder.Build();
        auto result = std::make_shared<TutorialAction::PlayResult>();
        TutorialManager2::Instance().StartRoutine(action->Play(result));
        engine.RunFrames(4);
        return result;
    };
    // Counts the highlighted objects; with no guide on screen the answer is 0 instead of a null
    // dereference. The count grows over the test, since the second highlight is added to the
    // first.
    const auto highlights = [] {
        TutorialGuideObj* guide = TutorialManager2::Instance().PeekGuideObj();
        return guide != nullptr ? guide->highlightObjList.size() : 0u;
    };
    EXPECT_TRUE(play(3101, {})->ended);
    EXPECT_EQ(highlights(), 1u);
    EXPECT_TRUE(play(3102, {"0"})->ended);
    EXPECT_EQ(highlights(), 2u);
    // Places count from 0, so the number of cells is itself the first place past the end. With 5
    // cells the error would begin "cell count:5, idx:5".
    const size_t live = page->brandSelectReuseGrid->CellListData().size();
    EXPECT_EQ(play(3102, {std::to_string(live)})->error,
              "cell count:" + std::to_string(live) + ", idx:" + std::to_string(live) +
                  " :: TutorialAction::BrandAmbassador_HighlightJoinToBrand");
    // The highlights belong to a manager shared between tests, so they are taken down here.
    TutorialManager2::Instance().Clear();
}

}  // namespace

namespace {

// A feed held with posts of so many owners that the next page's list of owners to leave out
// would not reach the server asks for no more; 2,000 owners still ask.
TEST_F(AmbassadorPageTest, AFeedOfMoreOwnersThanTheServerCanBeToldOfAsksForNoMore) {
    using AmbassadorFeed::kMaxLeftOutBytes;
    using AmbassadorFeed::LeftOutFits;
    EXPECT_TRUE(LeftOutFits({}));
    // The limit is inclusive: kMaxLeftOutBytes - 2 digits, one comma and one digit make exactly
    // kMaxLeftOutBytes. The case below has one digit more and no longer fits.
    EXPECT_TRUE(LeftOutFits({std::string(kMaxLeftOutBytes - 2, '1'), "2"})) << "the comma counts";
    EXPECT_FALSE(LeftOutFits({std::string(kMaxLeftOutBytes - 1, '1'), "2"}));

    Joined(3, "2026-07-12 11:30:00");
    UIBrandAmbassador* page = Enter();
    ASSERT_NE(page, nullptr);
    auto* view = page->feedGrid->Owner()->Parent()->GetComponent<UICommonScrollView>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->onDownScrollEnd);
    // Replaces the posts held by the client with one for each owner, whose ids have 13 digits. It
    // writes through ambassadorUserFeedData, so it can only be called once entering has filled
    // that.
    auto holdOwners = [](std::int64_t owners) {
        json::array posts;
        for (std::int64_t i = 0; i < owners; ++i) {
            posts.push_back(json::object{{"id", i + 1}, {"user_id", std::to_string(3000000000000 + i)}});
        }
        DataManager::Instance().ambassadorUserFeedData->user_feed_data = std::move(posts);
    };
    // 2,000 ids of 13 digits with 1,999 commas make 27,999 bytes, which still fits.
    holdOwners(2000);
    size_t from = ReceivedCount();
    view->onDownScrollEnd();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Sent(from), std::vector<std::string>{"GET /v1/amb/feed"});

    // 2,400 ids with 2,399 commas make 33,599 bytes, which is over the limit. The held posts are
    // replaced after the earlier request has settled, so that its answer cannot change them and
    // the loading guard is down again.
    holdOwners(2400);
    from = ReceivedCount();
    view->onDownScrollEnd();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Sent(from), std::vector<std::string>{}) << "the feed has come to its end";
    // Nothing was sent, so no answer will come to lower the guard; it must not have been raised.
    EXPECT_FALSE(page->nextPageLoading);
}

}  // namespace

namespace {

// What the page says of itself comes from the language table, each text by its key: the sample
// table holds every one of them.
TEST_F(AmbassadorPageTest, ThePagesCaptionsAreTheLanguageTablesTexts) {
    UIBrandAmbassador* page = Enter();
    ASSERT_NE(page, nullptr);
    using Page = UIBrandAmbassador;
    // Each entry pairs a pointer to one of the page's label members with its expected text, so a
    // single loop can read them all through page->*. A new caption on the page needs just one more
    // line here.
    const struct {
        engine::Ref<engine::Label> Page::*label;
        const char* text;
    } captions[] = {{&Page::homeTitleLabel, "Brand Ambassador"},
                    {&Page::promotionBtnLabel, "Promoted"},
                    {&Page::sortLabel, "All"},
                    {&Page::rankTitleLabel, "Ambassador rankings"},
                    {&Page::voteDescLabel, "Pick the look you like better. Each pick costs one vote."},
                    {&Page::votePointCaptionLabel, "Remaining"},
                    {&Page::passRewardCaptionLabel, "Rewards"},
                    {&Page::levelCaptionLabel, "Ambassador level"},
                    {&Page::badgeCaptionLabel, "Badges"},
                    {&Page::achievementDescLabel, "Achievements"}};
    for (const auto& caption : captions) {
        EXPECT_EQ(Shown(page->*caption.label), caption.text);
    }
    // Each entry of the drop-down has two labels, one for its chosen and one for its unchosen
    // look, and both must carry the same text: entry 0 "All", entry 1 "Promoted".
    for (size_t entry = 0; entry < 2; ++entry) {
        const char* text = entry == 0 ? "All" : "Promoted";
        EXPECT_EQ(Shown(page->sortSelectedLabelArr[entry]), text);
        EXPECT_EQ(Shown(page->sortUnselectedLabelArr[entry]), text);
    }
    // Entering writes the current season's number, 3, into the stored settings.
    EXPECT_EQ(engine::Settings::GetInt("ambassador_new_season_newmark"), 3) << "the season is recorded as visited";
}

// The drop-down opens over the list, its chosen entry shows its chosen look, and the list
// follows it: promoted brands first, then back to brand order.
TEST_F(AmbassadorPageTest, TheSortDropDownShowsTheChosenEntryAndSortsTheBrandsByIt) {
    // Promotes brand 18 in season 3. In brand order 17 comes first, so the promotion is what can
    // bring 18 to the top. SetUp() empties this table, so no other brand is promoted.
    TableManager::Instance().ambassadorPromotionBrandDic[3][18] = {1, 3, 18, "ambassador_promotion_link"};
    UIBrandAmbassador* page = Enter();
    ASSERT_NE(page, nullptr);
    const std::string list = "Page/UIBrandAmbassador/homeObj/brandListObj/";
    // Gives 0 when no row is drawn, so an empty list fails the comparison instead of reading the
    // front of an empty vector.
    const auto firstBrand = [page] {
        const auto brands = Drawn<AmbassadorBrandInfoSlot>(page->brandSelectReuseGrid.Get());
        return brands.empty() ? 0 : brands.front()->cell->brand_id;
    };
    // Both labels are checked, since an entry that showed its two looks at once would be wrong
    // too. ActiveSelf looks at the label's own switch, which lets the last checks work after the
    // drop-down has closed and hidden its content.
    const auto chosen = [page](size_t entry) {
        return page->sortSelectedLabelArr[entry]->Owner()->ActiveSelf() &&
               !page->sortUnselectedLabelArr[entry]->Owner()->ActiveSelf();
    };
    ASSERT_EQ(firstBrand(), 17);
    ASSERT_TRUE(Tap(list + "btnSort"));
    ASSERT_TRUE(page->sortDropDown->ActiveSelf());
    EXPECT_TRUE(chosen(0));
    EXPECT_FALSE(chosen(1));

    ASSERT_TRUE(Tap(list + "sortDropDown/btnSortPromotion"));
    EXPECT_FALSE(page->sortDropDown->ActiveSelf());
    EXPECT_FALSE(page->dropDownCoroutine) << "choosing stops the timer";
    EXPECT_EQ(Shown(page->sortLabel), "Promoted");
    EXPECT_EQ(firstBrand(), 18);
    // Opened a second time to see that the marking moved from entry 0 to entry 1 with the choice.
    ASSERT_TRUE(Tap(list + "btnSort"));
    EXPECT_FALSE(chosen(0));
    EXPECT_TRUE(chosen(1));

    ASSERT_TRUE(Tap(list + "sortDropDown/btnSortAll"));
    EXPECT_EQ(Shown(page->sortLabel), "All");
    EXPECT_EQ(firstBrand(), 17);
    EXPECT_TRUE(chosen(0));
    EXPECT_FALSE(chosen(1));
}

// A large feed cell shows its owner's thumbnail: the owner's profile look and frame.
TEST_F(AmbassadorPageTest, AFeedPostShowsItsOwnersLookAndFrame) {
    constexpr int kFrame = 250001;
    // Done before entering, because the thumbnails are dressed while the feed is drawn. A count of
    // 0 would mean that there is nothing for them to wear.
    ASSERT_GT(WearTemplates::Register(), 0) << "the wears the thumbnails put on";
    // Gives a frame to Rosa alone. Juno's record is left as it is, so the same feed shows one
    // thumbnail with a frame and one without.
    ASSERT_TRUE(game.SetUserRecordValue(kRosa, "using_album", kFrame));
    Joined(3, "2026-07-12 11:30:00");
    UIBrandAmbassador* page = Enter();
    ASSERT_NE(page, nullptr);
    const auto posts = Drawn<AmbassadorFeedSlot>(page->feedGrid.Get());
    ASSERT_EQ(posts.size(), 2u);
    // The thumbnail sits somewhere below the slot's holder, not on the slot itself. Null comes
    // back when the holder or the component is missing, and the tests below stop on it.
    const auto thumbnailOf = [](AmbassadorFeedSlot* post) {
        return post->userProfileCmp ? post->userProfileCmp->GetComponentInChildren<UserProfileCmp>(true) : nullptr;
    };
    UserProfileCmp* rosa = thumbnailOf(posts[0]);
    ASSERT_NE(rosa, nullptr);
    EXPECT_TRUE(rosa->Owner()->ActiveInHierarchy());
    EXPECT_EQ(rosa->FrameId(), kFrame);
    EXPECT_TRUE(rosa->texFrame->Owner()->ActiveSelf());
    // Her "Garden party" look, saved at her profile place.
    EXPECT_EQ(rosa->model->WornId(eWearType::top), 501);
    EXPECT_EQ(rosa->model->WornId(eWearType::bottom), 502);
    UserProfileCmp* juno = thumbnailOf(posts[1]);
    ASSERT_NE(juno, nullptr);
    // No frame is id 0, and the frame's texture is then hidden altogether instead of being left
    // blank.
    EXPECT_EQ(juno->FrameId(), 0);
    EXPECT_FALSE(juno->texFrame->Owner()->ActiveSelf());
    EXPECT_EQ(juno->model->WornId(eWearType::top), 501) << "her \"City walk\"";
}

// A claimed pass level is logged as the level passed, with a bonus when it gave vote tickets.
TEST_F(AmbassadorPageTest, APassClaimLogsTheLevelChangeAndItsVoteTickets) {
    SetTexts({{"common_ticket_des_2", "Votes added."}});
    PlatformManager::Instance().firebaseApp = "default";
    // The log takes its names from this dictionary, not from the texts set above. Joined() leaves
    // the pass unbought, so the claims below are logged under the first name and not under the
    // premium one.
    FirebaseLogManager::Instance().korStringDic = {{"mail_name_52", "Ambassador level"},
                                                   {"mail_name_53", "Premium ambassador level"}};
    TableManager& tables = TableManager::Instance();
    brandzonetest::ReadRows(brandzonetest::kStatic, "reward_table.json", tables.rewardDataDic);
    // Reward 2 holds two of item 1001, a vote ticket here; reward 3 is coins only.
    tables.itemDataDic[1001].type = static_cast<int>(eItemType::ambassador_vote_ticket);
    tables.ambassadorPassRewardDataDic.clear();
    // Level 1 names reward 3 on both sides and so gives no ticket; level 2 names reward 2 and
    // does. That difference is what the two claims below are about.
    tables.ambassadorPassRewardDataDic[3][1] = {1, 3, 100, 0, 0, 3, 3, 1, 1};
    tables.ambassadorPassRewardDataDic[3][2] = {2, 3, 200, 0, 0, 2, 3, 1, 2};
    Joined(3, "2026-07-12 11:30:00");
    // Level 2 with nothing gathered beyond it: both levels are complete, and both have their
    // rewards waiting.
    ASSERT_TRUE(game.SetUserTable(kMina, "user_amb_pass", json::array{json::object{{"id", 1}, {"exp", 0}, {"level", 2}}}));
    ASSERT_TRUE(game.SetUserTable(kMina, "user_amb_pass_reward",
                                  json::array{json::object{{"id", 71}, {"pass_season", 3}, {"r_step", 1},
                                                           {"p_reward_yn", "Y"}, {"reward_yn", "Y"}},
                                              json::object{{"id", 72}, {"pass_season", 3}, {"r_step", 2},
                                                           {"p_reward_yn", "Y"}, {"reward_yn", "Y"}}}));
    UIBrandAmbassador* page = Enter();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(TapTab(page, UIBrandAmbassador::eAmbassadorState::Pass));
    ASSERT_EQ(Drawn<AmbassadorPassSlot>(page->passGrid.Get()).size(), 2u);
    // Gives the position of the first event with this name, or -1. The position is also the index
    // for reading the event's values, so it has to be checked before it is cast to size_t, where
    // -1 would become a huge index.
    const auto logged = [](const char* name) {
        const std::vector<std::string> names = support::AnalyticsNames();
        const auto at = std::find(names.begin(), names.end(), name);
        return at == names.end() ? -1 : static_cast<long>(at - names.begin());
    };
    const struct {
        int from;
        const char* bonus;  // none: no vote ticket among the level's rewards
    } claims[] = {{1, nullptr}, {2, "앰버서더 패스 2단계 보상"}};
    for (const auto& claim : claims) {
        SCOPED_TRACE(claim.from);
        // Emptied for each claim, so that the positions found belong to this claim and not to the
        // one before.
        engine::Platform::Locals().analytics.ClearRecords();
        const auto levels = Drawn<AmbassadorPassSlot>(page->passGrid.Get());
        ASSERT_EQ(levels.size(), 2u);
        // Levels count from 1 and the drawn slots from 0: the claim from level 2 taps slot 1.
        ASSERT_TRUE(TapOn(levels[static_cast<size_t>(claim.from - 1)]->rewardBtn->Owner()));
        ASSERT_TRUE(Settle());
        const long change = logged("ChangeCustomAbility");
        ASSERT_GE(change, 0);
        EXPECT_EQ(support::AnalyticsText(static_cast<size_t>(change), "custom_ability_slug"), "Ambassador level")
            << "the free pass";
        EXPECT_EQ(support::AnalyticsNumber(static_cast<size_t>(change), "custom_ability_from"), claim.from);
        // Claiming level 1 is logged as a change from 1 to 2, and claiming level 2 as one from 2
        // to 3, even though the table has no third level here.
        EXPECT_EQ(support::AnalyticsNumber(static_cast<size_t>(change), "custom_ability_to"), claim.from + 1);
        const long bonus = logged("GetBonus");
        if (claim.bonus == nullptr) {
            EXPECT_EQ(bonus, -1);
        } else {
            // This says two things at once: the bonus was logged, as -1 could not be greater, and
            // it came after the level change.
            ASSERT_GT(bonus, change);
            EXPECT_EQ(support::AnalyticsText(static_cast<size_t>(bonus), "bonus_slug"), claim.bonus);
        }
    }
    EXPECT_NE(Popup<UIPopupCommonReward>(), nullptr) << "the tickets are shown";
}

// The advisor's ambassador advices explain the page from its home tab, and give it back there.
TEST_F(AmbassadorPageTest, TheAmbassadorAdviceStartsAndEndsOnTheHomeTab) {
    using Advice = TutorialManager::eJangAdvice;
    using Tab = UIBrandAmbassador::eAmbassadorState;
    Joined(3, "2026-07-12 11:30:00");
    UIBrandAmbassador* page = Enter();
    ASSERT_NE(page, nullptr);
    TutorialManager& advisor = TutorialManager::Instance();
    for (const Advice kind : {Advice::brandAmbbassador1, Advice::brandAmbbassador2}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // The advice needs a script row under its own number, so a single one is supplied for each
        // kind.
        TableManager::TutorialClientData row;
        row.tutorial_kind = static_cast<int>(kind);
        row.tutorial_script_id = "0";
        TableManager::Instance().jangAdviceDic[row.tutorial_kind] = {row};
        // The page is moved away from Home first. Otherwise finding it there after the advice has
        // started would prove nothing, and the same goes for the second move before the advice
        // ends.
        ASSERT_TRUE(TapTab(page, Tab::Vote));
        ASSERT_EQ(page->ambassadorState, Tab::Vote);
        advisor.ActiveJangAdvice(kind);
        ASSERT_TRUE(Settle());
        EXPECT_EQ(page->ambassadorState, Tab::Home);
        ASSERT_TRUE(TapTab(page, Tab::Vote));
        advisor.InactiveJangAdvice();
        ASSERT_TRUE(Settle());
        EXPECT_EQ(page->ambassadorState, Tab::Home);
    }
    // The advisor and its table are shared between tests, so both are emptied again.
    advisor.Clear();
    TableManager::Instance().jangAdviceDic.clear();
}

// Only the vote's own tutorial and advice keep the pair away; another advice lets it come.
TEST_F(AmbassadorPageTest, TheVoteRestsForItsOwnAdviceOnly) {
    Joined(3, "2026-07-12 11:30:00");
    UIBrandAmbassador* page = Enter();
    ASSERT_NE(page, nullptr);
    // The running advice's id is a static member. It is noted here and put back after the loop, so
    // that later tests do not run as if an advice were on.
    const int before = TutorialAction::sJangsAdviceId;
    // `asks` says whether the Vote tab should fetch its pair while that advice runs: the first
    // advice lets it, while the second is the vote's own and keeps it away.
    const struct {
        int advice;
        bool asks;
    } cases[] = {{static_cast<int>(eJangAdvice::brandAmbbassador1), true},
                 {static_cast<int>(eJangAdvice::brandAmbbassador2), false}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.advice);
        TutorialAction::sJangsAdviceId = row.advice;
        // Back to Home before each case, so that the Vote tab is entered anew with the advice of
        // this row in force.
        ASSERT_TRUE(TapTab(page, UIBrandAmbassador::eAmbassadorState::Home));
        const size_t from = ReceivedCount();
        ASSERT_TRUE(TapTab(page, UIBrandAmbassador::eAmbassadorState::Vote));
        EXPECT_EQ(Sent(from), row.asks ? std::vector<std::string>{"GET /v1/amb/catalogue"} : std::vector<std::string>{});
        // What is shown has to follow the request: the voting view appears just in the case that
        // asked for the catalogue.
        EXPECT_EQ(page->canVoteObj->ActiveSelf(), row.asks);
    }
    TutorialAction::sJangsAdviceId = before;
}

}  // namespace
