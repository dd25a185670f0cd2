// The hall of fame of the last finished ambassador season over loopback: the once-a-season
// mini-game and its reward, the ranked list, and the detail page with its arrows, its daily
// celebration, its friend request and its prize-address button; and the rules behind them.

#include <gtest/gtest.h>

#include <set>

#include "brandzone/ambassador/AmbassadorHallOfFame.h"
#include "brandzone/ambassador/UIAmbassadorTopRankDetail.h"
#include "brandzone/ambassador/UIBrandAmbassadorTopRank.h"
#include "brandzone/ambassador/UIPopupAmbassadorAddressInput.h"
#include "brandzone/brandzone_fixture.h"
#include "engine/settings_store.h"
#include "player/PlayerData.h"
#include "player/state/social/FriendItemCellData.h"
#include "ui/IContentsMove.h"
#include "ui/UIPopupCommonReward.h"
#include "ui/eMoveContents.h"

namespace {

using brandzonetest::kMina;
namespace json = boost::json;
namespace Hall = AmbassadorHallOfFame;

// Kept as text like the other user ids on a look; the friend test converts it to a number, because
// the friend cache is keyed by integer.
constexpr const char* kRosa = "2024030100005";

// Builds looks in the order given, which the rules below read as the ranking, first place first.
// The brand comes from the feed id by integer division: feed 1701 belongs to brand 17, feed 1801
// to brand 18.
std::vector<AmbCelebFeedData> Looks(std::initializer_list<std::pair<int, const char*>> looks) {
    std::vector<AmbCelebFeedData> feeds;
    for (const auto& [feed, owner] : looks) {
        AmbCelebFeedData row;
        row.feed_id = feed;
        row.user_id = owner;
        row.brand_id = feed / 100;
        feeds.push_back(row);
    }
    return feeds;
}

TEST(AmbassadorHallRules, TheMinigameAlwaysHoldsTheFirstRankedLookAndKnowsWhereItIs) {
    const auto three = Looks({{1101, "a"}, {1202, "b"}, {1303, "c"}});
    // The expected order is the picks {0, 2, 1} read through {2, 0, 1}: picks[2] is 1, picks[0] is
    // 0 and picks[1] is 2, giving {1, 0, 2}. Look 0, the first-ranked one, therefore sits at
    // position 1.
    const Hall::Minigame arranged = Hall::Arrange(three, {0, 2, 1}, {2, 0, 1});
    EXPECT_EQ(arranged.feedIndexes, (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(arranged.firstRankIndex, 1) << "the grid position of the first-ranked look, not 0";
    const Hall::Minigame one = Hall::Draw(Looks({{1101, "a"}}));
    EXPECT_EQ(one.feedIndexes, std::vector<int>{0});
    EXPECT_EQ(one.firstRankIndex, 0);
    EXPECT_TRUE(Hall::Draw({}).feedIndexes.empty());
    std::vector<std::pair<int, const char*>> many;
    for (int i = 0; i < 15; ++i) {
        many.emplace_back(1000 + i, "x");
    }
    // Looks takes an initializer list, whose length is fixed in the source, so the fifteen rows
    // are made one at a time and joined here.
    std::vector<AmbCelebFeedData> fifteen;
    for (const auto& [feed, owner] : many) {
        fifteen.push_back(Looks({{feed, owner}}).front());
    }
    // Draw is given no arrangement, so repeated rounds check what must hold for whichever one it
    // returns: ten of the fifteen looks, none twice, with look 0 at firstRankIndex. The set has
    // ten members only if no index repeats.
    for (int round = 0; round < 20; ++round) {
        const Hall::Minigame drawn = Hall::Draw(fifteen);
        ASSERT_EQ(drawn.feedIndexes.size(), 10u);
        EXPECT_EQ(std::set<int>(drawn.feedIndexes.begin(), drawn.feedIndexes.end()).size(), 10u);
        // Stops the test before a negative position is cast to size_t and used as an index on the
        // next line.
        ASSERT_GE(drawn.firstRankIndex, 0);
        EXPECT_EQ(drawn.feedIndexes[static_cast<size_t>(drawn.firstRankIndex)], 0);
    }
}

TEST(AmbassadorHallRules, ThePromotionButtonFollowsTheFinishedSeasonAndThePlayersPlace) {
    tsl::ordered_map<int, TableManager::AmbassadorSeason> seasons;
    brandzonetest::ReadRowsBy(brandzonetest::kStatic, "amb_season.json", seasons,
                              [](const TableManager::AmbassadorSeason& row) { return row.season; });
    // The season wanted is the latest one already over on the given date, not the one running. A
    // date before the first season has ended gives 0.
    EXPECT_EQ(Hall::PreviousSeason(seasons, *DateTime::ParseExact("2026-07-12 12:00:00")), 2);
    EXPECT_EQ(Hall::PreviousSeason(seasons, *DateTime::ParseExact("2026-06-22 12:00:00")), 1);
    EXPECT_EQ(Hall::PreviousSeason(seasons, *DateTime::ParseExact("2025-01-01 00:00:00")), 0);

    // By the division in Looks these are brands 17, 18 and 17, in ranks one to three.
    const auto feeds = Looks({{1701, "first"}, {1801, "me"}, {1702, "third"}});
    // The map key repeats the row's brand. A row under brand 0 rewards the overall winner alone,
    // whatever the brand, so "first" gets 17 and "me" in second place gets nothing. A row under 18
    // rewards a lower place too, provided the look is of brand 18.
    tsl::ordered_map<int, TableManager::AmbassadorPromotion> anyWinner{{0, {1, 2, 0, ""}}};
    tsl::ordered_map<int, TableManager::AmbassadorPromotion> brand18{{18, {2, 2, 18, ""}}};
    struct Case {
        const char* what;
        const tsl::ordered_map<int, TableManager::AmbassadorPromotion>* rows;
        const char* me;
        std::optional<int> brand;
    };
    // An empty optional means no promotion button. Null rows are a valid input and give the same
    // result as having no matching row.
    const Case cases[] = {
        {"the overall winner under a brand-0 row", &anyWinner, "first", 17},
        {"a lower place under a brand-0 row", &anyWinner, "me", std::nullopt},
        {"a lower place under its own brand's row", &brand18, "me", 18},
        {"another brand's row", &brand18, "third", std::nullopt},
        {"no look in the hall", &brand18, "nobody", std::nullopt},
        {"no promotion rows", nullptr, "first", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Hall::PromotedBrand(c.rows, feeds, c.me), c.brand) << c.what;
    }
    // The sign of the argument makes no difference, and a smaller size gives a larger camera: 640
    // and -640 both give 1, while 600 gives 1280 / 1200, about 1.067.
    EXPECT_FLOAT_EQ(Hall::PreviewCameraSize(640.0f), 1.0f);
    EXPECT_FLOAT_EQ(Hall::PreviewCameraSize(-640.0f), 1.0f);
    EXPECT_FLOAT_EQ(Hall::PreviewCameraSize(600.0f), 1280.0f / 1200.0f);
}

class AmbassadorHallTest : public brandzonetest::BrandZoneTest {
protected:
    // The season table goes in after the base SetUp, and promotion rows are emptied so that a test
    // sees only those it adds. The game server's clock and the client's server time are set to the
    // same moment, so both sides agree on which season is finished. The stored popup key is
    // deleted because the prize-address test needs the popup to open on its first visit.
    void SetUp() override {
        BrandZoneTest::SetUp();
        TableManager& tables = TableManager::Instance();
        brandzonetest::ReadRowsBy(brandzonetest::kStatic, "amb_season.json", tables.ambassadorSeasonDic,
                                  [](const TableManager::AmbassadorSeason& row) { return row.season; });
        tables.ambassadorPromotionBrandDic.clear();
        SetTexts({{"halloffame_score", "Score"},
                  {"ambassador_top_rank_celebration_error", "Celebrated today."},
                  {"server_error_16006", "Too many friends."}});
        // The third season's third day: the second one is the hall of fame.
        game.SetNow("2026-07-12 12:00:00");
        SetServerTime("2026-07-12 12:00:00");
        DataManager::Instance().ambassadorCelebrationData.reset();
        DataManager::Instance().serverFriendData.clear();
        engine::Settings::DeleteKey(UIAmbassadorTopRankDetail::PROMOTION_POP_KEY);
    }

    // Takes the same content move the game uses, waits for the requests to finish, then gives the
    // page three frames to build. A failing ASSERT in a helper leaves only the helper, so callers
    // still check the page they fetch for null.
    void EnterHall() {
        IContentsMove::Get().MoveContents(eMoveContents::AmbassadorTopRank);
        ASSERT_TRUE(Settle());
        engine.RunFrames(3);
    }
    // Records on the server that Mina has already played season 2, the finished one. Call it
    // before EnterHall, which then opens the detail page instead of the mini-game.
    void Answered() { ASSERT_TRUE(game.SetUserValue(kMina, "amb_minigame_season", 2)); }

    // Collects the slots of one type that are active and hold data. The cast gives null for a cell
    // of another type, which is skipped.
    template <class Slot>
    static std::vector<Slot*> Drawn(UIReuseGrid* grid) {
        std::vector<Slot*> drawn;
        for (const auto& cell : grid->CellListData()) {
            auto* slot = dynamic_cast<Slot*>(cell.Get());
            if (slot != nullptr && slot->Owner()->ActiveInHierarchy() && slot->cell) {
                drawn.push_back(slot);
            }
        }
        // Cells of a reused grid need not be stored in record order. Sorting by index makes
        // position 0 the first record, which lets tests use a rank or a page's index directly as a
        // subscript.
        std::sort(drawn.begin(), drawn.end(), [](auto* a, auto* b) { return a->Index() < b->Index(); });
        return drawn;
    }
    static std::string Shown(const engine::Ref<engine::Label>& label) { return label ? label->Text() : "<none>"; }
    // Reads the amount from the server's record, not the client's cache, so a test can check both.
    // A missing user, a missing currency or a value that is not a signed integer counts as 0.
    std::int64_t StandInPurse(const char* currency) const {
        const auto record = game.User(kMina);
        const json::value* value = record ? record->if_contains(currency) : nullptr;
        return value != nullptr && value->is_int64() ? value->as_int64() : 0;
    }
    // With no toast on screen this returns LabelAt's marker text, which fails a comparison with
    // the expected message.
    std::string Toast() const { return LabelAt("TOAST/UIPopupToastMsg/sprBG/lbMsg"); }
};

TEST_F(AmbassadorHallTest, TheMinigameIsAnsweredOnceThenTheDetailOpensAtTheFirstRank) {
    const std::int64_t sapphires = StandInPurse("free_sapphire");
    // Marks how many requests have arrived, so that Sent(from) lists only those made after this
    // point. The mark is taken again before each step that is checked.
    size_t from = ReceivedCount();
    EnterHall();
    EXPECT_EQ(Sent(from), std::vector<std::string>{"GET /v1/amb/celeb"});
    auto* page = Page<UIBrandAmbassadorTopRank>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->miniGameObjArr.front()->ActiveSelf());
    EXPECT_FALSE(page->topRankObj->ActiveSelf());
    const auto cells = Drawn<AmbassadorMinigameSlot>(page->minigameGrid.Get());
    ASSERT_EQ(cells.size(), 3u) << "fewer than ten looks: every one is a candidate";
    // Rosa's winning look is the one on background 4001, wherever it was drawn.
    const size_t right = static_cast<size_t>(page->firstRnakIndex);
    // Guards the subscripts below. A negative index would have become a huge unsigned number in
    // the cast and stops here as well.
    ASSERT_LT(right, cells.size());
    EXPECT_EQ(cells[right]->cell->bg, 4001);
    for (AmbassadorMinigameSlot* cell : cells) {
        if (cell->cell->wearDic.at(eWearType::one_piece) == 701) {
            EXPECT_EQ(cell->cell->bg, 4000) << "Juno's background of 0 shows item 4000";
        }
    }

    from = ReceivedCount();
    ASSERT_TRUE(TapOn(page->minigameConfirmBtn->Owner()));
    EXPECT_TRUE(Sent(from).empty()) << "no pick, no answer";
    // Picks a wrong look first; the modulo wraps past the last of the three cells, so right = 2
    // gives cell 0. The correct look is picked next, and the reward of 30 further down shows that
    // the last pick is the one sent.
    ASSERT_TRUE(TapOn(cells[(right + 1) % 3]->Owner()));
    ASSERT_TRUE(TapOn(cells[right]->Owner()));
    EXPECT_FALSE(cells[(right + 1) % 3]->checkObj->ActiveSelf()) << "a second pick moves the mark";
    EXPECT_TRUE(cells[right]->checkObj->ActiveSelf());
    ASSERT_TRUE(TapOn(page->minigameConfirmBtn->Owner()));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Sent(from), std::vector<std::string>{"POST /v1/amb/mini"});
    EXPECT_EQ(StandInPurse("free_sapphire"), sapphires + 30) << "the right answer's reward";
    // Compared with the server's starting amount, so this also relies on the cache having agreed
    // with the server before the answer.
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->free_sapphire, sapphires + 30) << "and it reached the cache";
    engine.AdvanceSeconds(1.6);
    engine.RunFrames(3);
    ASSERT_TRUE(RunUntil([] { return Popup<UIPopupCommonReward>() != nullptr; }));
    ASSERT_TRUE(Tap("Popup/UIPopupCommonReward/UIPopupNormal/btnConfirm"));
    // Confirming the reward popup is what leads on to the detail page, so it has to be tapped
    // before this wait.
    ASSERT_TRUE(RunUntil([] { return Page<UIAmbassadorTopRankDetail>() != nullptr; }));
    engine.RunFrames(3);
    auto* detail = Page<UIAmbassadorTopRankDetail>();
    EXPECT_EQ(Shown(detail->pageIndexLabel), "1/3");
    // The same value Answered writes, so the other tests start from the state a real answer leaves
    // behind.
    EXPECT_EQ(game.UserValue(kMina, "amb_minigame_season"), json::value(2));

    // The next visit skips the mini-game.
    UIManager::Instance().RemoveUIBaseInfo();
    engine.RunFrames(3);
    EnterHall();
    EXPECT_NE(Page<UIAmbassadorTopRankDetail>(), nullptr);
}

// Steps from rank one to rank two by arrow, goes to the list, and comes back through the third
// row's button. The arrows are checked at both ends of the range, where one of them must be
// hidden.
TEST_F(AmbassadorHallTest, TheListAndTheArrowsStepThroughTheRanks) {
    Answered();
    EnterHall();
    auto* detail = Page<UIAmbassadorTopRankDetail>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(Shown(detail->pageIndexLabel), "1/3");
    EXPECT_EQ(Shown(detail->nickLabel.front()), "Rosa");
    EXPECT_FALSE(detail->arrowLeft->ActiveSelf()) << "no left arrow at the first rank";
    ASSERT_TRUE(detail->arrowRight->ActiveSelf());
    ASSERT_TRUE(TapOn(detail->arrowRight->FindChild("btnArrowRight")));
    EXPECT_EQ(Shown(detail->pageIndexLabel), "2/3");
    EXPECT_EQ(Shown(detail->nickLabel.front()), "Juno");
    EXPECT_TRUE(detail->arrowLeft->ActiveSelf());

    ASSERT_TRUE(TapOn(detail->listBtn->Owner()));
    ASSERT_TRUE(RunUntil([] { return Page<UIBrandAmbassadorTopRank>() != nullptr; }));
    engine.RunFrames(3);
    auto* list = Page<UIBrandAmbassadorTopRank>();
    EXPECT_TRUE(list->topRankObj->ActiveSelf());
    const auto rows = Drawn<AmbassadorTopRankSlot>(list->topRankGrid.Get());
    ASSERT_EQ(rows.size(), 3u);
    // 1235.5 and 402.5 round half to even.
    EXPECT_EQ(Shown(rows[0]->pointLabel), "Score : 1,236");
    EXPECT_EQ(Shown(rows[2]->pointLabel), "Score : 402");
    EXPECT_TRUE(rows[0]->firstRnakObj->ActiveSelf());
    EXPECT_FALSE(rows[1]->firstRnakObj->ActiveSelf());
    ASSERT_TRUE(TapOn(rows[2]->detailBtn->Owner()));
    ASSERT_TRUE(RunUntil([] { return Page<UIAmbassadorTopRankDetail>() != nullptr; }));
    engine.RunFrames(3);
    // Fetched again because the list page was opened in between; the pointer taken before it may
    // no longer be the page on screen.
    detail = Page<UIAmbassadorTopRankDetail>();
    EXPECT_EQ(Shown(detail->pageIndexLabel), "3/3") << "the list's detail button shows that rank";
    EXPECT_FALSE(detail->arrowRight->ActiveSelf()) << "no right arrow at the last rank";
}

TEST_F(AmbassadorHallTest, ALookIsCelebratedOnceADay) {
    Answered();
    EnterHall();
    auto* detail = Page<UIAmbassadorTopRankDetail>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(Shown(detail->congCntLabel), "12");
    EXPECT_TRUE(detail->congBtn->newNoticeObj->ActiveSelf());
    // Taken before the tap as the base for both checks below, the server's purse and the client's
    // cache, each of which must grow by 100.
    const std::int64_t coins = StandInPurse("coin");
    // The cache holds what the server holds: the reward adds its amount to both.
    DataManager::Instance().m_cMyInfo->coin = static_cast<int>(coins);
    size_t from = ReceivedCount();
    ASSERT_TRUE(TapOn(detail->congBtn->Owner()));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Sent(from), std::vector<std::string>{"POST /v1/amb/celeb"});
    EXPECT_EQ(Shown(detail->congCntLabel), "13");
    engine.AdvanceSeconds(1.6);
    engine.RunFrames(3);
    EXPECT_EQ(StandInPurse("coin"), coins + 100);
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->coin, coins + 100) << "the reward reached the cache";
    EXPECT_FALSE(detail->congBtn->newNoticeObj->ActiveSelf());
    // One look celebrated today, one entry. The second tap below finds the look already celebrated
    // and answers with a toast.
    EXPECT_EQ(DataManager::Instance().dailyCelebData.size(), 1u);
    ASSERT_TRUE(Tap("Popup/UIPopupCommonReward/UIPopupNormal/btnConfirm"));
    // A new mark, so the first celebration's POST is not counted against the second tap.
    from = ReceivedCount();
    ASSERT_TRUE(TapOn(detail->congBtn->Owner()));
    EXPECT_TRUE(Sent(from).empty());
    EXPECT_EQ(Toast(), "Celebrated today.");
}

TEST_F(AmbassadorHallTest, AFriendRequestStopsAtTwoHundredFriends) {
    Answered();
    EnterHall();
    auto* detail = Page<UIAmbassadorTopRankDetail>();
    ASSERT_NE(detail, nullptr);
    DataManager& data = DataManager::Instance();
    // Fills the client's friend cache only, with ids 1 to 200 that can't collide with Rosa's. The
    // server knows nothing of them, so the refusal below has to come from the client's own count.
    for (std::int64_t id = 1; id <= 200; ++id) {
        FriendItemCellData friendRow;
        friendRow.id = id;
        friendRow.status = FriendItemCellData::kFriend;
        data.serverFriendData.insert_or_assign(id, friendRow);
    }
    size_t from = ReceivedCount();
    ASSERT_TRUE(TapOn(detail->addFriendBtn->Owner()));
    EXPECT_TRUE(Sent(from).empty());
    EXPECT_EQ(Toast(), "Too many friends.");
    // Leaves 199 friends, one below the limit. The mark `from` need not be taken again, since the
    // refused tap sent nothing.
    data.serverFriendData.erase(200);
    ASSERT_TRUE(TapOn(detail->addFriendBtn->Owner()));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Sent(from), std::vector<std::string>{"POST /v1/friend"});
    // The hall opens at the first rank, which is Rosa's look, so the request must have added a row
    // under her id, marked as sent and not yet as a friend.
    const auto asked = data.serverFriendData.find(static_cast<std::int64_t>(std::stoll(kRosa)));
    ASSERT_NE(asked, data.serverFriendData.end());
    EXPECT_EQ(asked->second.status, FriendItemCellData::kRequestSent);
}

TEST_F(AmbassadorHallTest, APromotedWinOpensThePrizeAddressOnceASeason) {
    Answered();
    // Mina's look came second for brand 18, a promoted brand of the second season.
    ASSERT_TRUE(game.SetUserValue(
        kMina, "amb_hall_feeds",
        json::array{json::object{{"feed_id", 8809}, {"season", 2}, {"brand_id", 18}, {"collected_point", 900.0},
                                 {"celebration_cnt", 0}, {"look", json::object{{"hair", 503}, {"bg", 0}, {"frame", 0}}},
                                 {"objects", json::array()}}}));
    // Keyed by season, then by brand, and set before the hall is entered so that the page finds
    // it. The row names brand 18 and not 0, because a brand-0 row would leave Mina's second place
    // without a button.
    TableManager::Instance().ambassadorPromotionBrandDic[2][18] = {1, 2, 18, ""};
    EnterHall();
    auto* detail = Page<UIAmbassadorTopRankDetail>();
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->objPromotionBtn->ActiveSelf());
    EXPECT_EQ(detail->_promotionBrandId, 18);
    auto* popup = Popup<UIPopupAmbassadorAddressInput>();
    ASSERT_NE(popup, nullptr) << "the prize-address popup opens by itself the first time";
    // The popup is closed and given frames to go away before its page is removed, so the check at
    // the end can't find this first one still open.
    popup->OnClose();
    engine.RunFrames(3);
    UIManager::Instance().RemoveUIBaseInfo();
    engine.RunFrames(3);
    // The second visit is in the same season with the same rows. The button depends on the win and
    // shows again, while the popup opens by itself only the first time.
    EnterHall();
    detail = Page<UIAmbassadorTopRankDetail>();
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->objPromotionBtn->ActiveSelf()) << "the button stays";
    EXPECT_EQ(Popup<UIPopupAmbassadorAddressInput>(), nullptr) << "not again in the same season";
}

}  // namespace
