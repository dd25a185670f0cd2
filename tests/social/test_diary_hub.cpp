// The diary hub over loopback: the five lists paged by dragging the grid, a failed batch asked
// for again, a sample player's diary visited from the nickname search and followed, the daily
// like reward taken once a day, and the creation cool-down and page-count warning on the
// settable clock.

#include <gtest/gtest.h>

#include <algorithm>

#include <boost/json.hpp>

#include "core/Utils.h"
#include "ui/StyleCreateTime.h"
#include "engine/input.h"
#include "lobby/ContentsMoveManager.h"
#include "engine/platform/platform.h"
#include "lobby/lobby_fixture.h"
#include "net/PlatformManager.h"
#include "social/diary/DiaryCells.h"
#include "social/diary/DiaryRules.h"
#include "social/diary/UIDiaryMain.h"
#include "support/analytics_events.h"
#include "tutorial/TutorialManager.h"
#include "ui/UIPopupCommonSelect.h"
#include "ui/UIReuseScrollView.h"
#include "ui/eMoveContents.h"

namespace {

namespace json = boost::json;

// The sample player these tests search for, visit and follow; she also publishes the extra pages
// that make the lists long enough to page.
constexpr const char* kRosa = "2024030100005";

// The tests act as Mina. Lists are read through GridIds and paging is driven by DragToEnd, both
// working on the hub that Open returns.
class DiaryHub : public lobbytest::LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        SetTexts({{"toast_club_board_maximum", "At most {0}"},
                  {"diary_cooltime_error", "Wait"},
                  {"diary_count_limit_warning", "Fifty pages"},
                  {"diary_favorite_reward_msg", "Give likes for {0}"},
                  {"common_received_daily_reward", "Taken today"}});
        // Settings are shared between tests, so a creation time stored by an earlier one is
        // overwritten here.
        engine::Settings::SetString(DiaryRules::kPageCreateTimeKey, "");
        PlatformManager::Instance().firebaseApp = "default";
        // Drops the events recorded so far, so those a test reads come from its own steps.
        engine::Platform::Locals().analytics.ClearRecords();
        // The sample's like rewards (favorite_reward.json), as the client's table holds them.
        TableManager& tables = TableManager::Instance();
        tables.diaryFavoriteRewardDic.clear();
        // Both rows ask for three likes. The first leads to reward 9401, whose 1500 honor coins
        // are the figure that the daily reward test expects in the notice and in the purse.
        tables.diaryFavoriteRewardDic[1] = {.condition_type = 0, .id = 1, .take_type = 0, .condition_cnt = 3, .reward_id = 9401};
        tables.diaryFavoriteRewardDic[2] = {.condition_type = 0, .id = 2, .take_type = 1, .condition_cnt = 3, .reward_id = 9402};
        tables.rewardDataDic[9401].id = 9401;
        tables.rewardDataDic[9401].honor_coin = 1500;
    }
    void TearDown() override {
        // The table is a singleton, so the two rows would otherwise stay for other fixtures.
        TableManager::Instance().diaryFavoriteRewardDic.clear();
        LobbyTest::TearDown();
    }
    // Gives the text of the choice popup, or a placeholder when none is open, so a test can
    // compare without first checking for null.
    static std::string SelectText() {
        const auto* select = dynamic_cast<UIPopupCommonSelect*>(UIManager::Instance().commonSelectPopup.Get());
        return select != nullptr && select->lbDesc ? select->lbDesc->Text() : "<no select>";
    }
    // `count` question-and-answer pages published by Rosa, as she would send them; their ids
    // follow the sample pages' (9001 to 9005).
    void RosaPublishes(int count) {
        // Switches the whole client to Rosa, and the last line switches back. A failed assertion
        // leaves the function while Rosa is still signed in, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop there.
        SignIn(kRosa);
        DataManager& data = DataManager::Instance();
        for (int k = 0; k < count; ++k) {
            DiaryPageDetailData page;
            page.type = 0;
            page.frameID = 1;
            page.answerList = {"day " + std::to_string(k)};
            // The request is passed no page, so the one to publish must be placed here before each
            // call.
            data.currentDiaryPageDetailData = page;
            nettest::Results made;
            network().RequestDiaryPageCreate(made.Catch(), 0);
            // Waiting for each answer keeps the ids in order: page k becomes 9006 + k, so 45 pages
            // end at 9050.
            ASSERT_TRUE(Settle());
        }
        SignIn(lobbytest::kMina);
    }
    // Gives null when the hub is not the current page, so callers assert on it. Settle lets the
    // first batch arrive before the grid is read.
    UIDiaryMain* Open() {
        ContentsMoveManager::Instance().MoveContents(eMoveContents::Diary);
        Settle();
        engine.RunFrames(3);
        return UIManager::Instance().GetCurrentPageInstance<UIDiaryMain>();
    }
    // Reads the grid's data, so pages out of view are counted too. Items that are not diary pages,
    // such as the user rows of a search, are skipped.
    static std::vector<int> GridIds(UIDiaryMain* hub) {
        std::vector<int> ids;
        for (const auto& item : *hub->reuseGrid->DataList()) {
            if (auto page = std::dynamic_pointer_cast<DiaryThumbnailCellData>(item)) {
                ids.push_back(page->diaryPageDetailData.pageID);
            }
        }
        return ids;
    }
    // Swipes the grid up, a finger's length at a time from a cell, until its bottom end is passed
    // and a batch is asked for (or long after the end, for a list that asks no more), then lets
    // the answer come. Each swipe's request is let settle before the count is read: a loaded
    // stand-in may take it in after a few frames, and a swipe made meanwhile, once the answer is
    // in, rightly asks again.
    void DragToEnd(UIDiaryMain* hub) {
        const size_t before = CountReceived("/v1/diary");
        // The loop stops at the first new diary request. The limit of 30 ends it for a list that
        // has nothing more to ask for.
        for (int swipe = 0; swipe < 30 && CountReceived("/v1/diary") == before; ++swipe) {
            engine::Vec2 from{360.0f, 400.0f};
            for (const auto& cell : hub->reuseGrid->CellListData()) {
                if (cell && cell->Owner()->ActiveInHierarchy()) {
                    // Starting on a visible cell's body makes the drag begin on something that
                    // belongs to the grid. The point set above serves when no cell is active.
                    from = engine::Input::ScreenPointOf(*cell->Owner()->FindChild("body"));
                    break;
                }
            }
            // Only the horizontal position is taken from the cell; the fixed height gives each
            // swipe the same path.
            from.y = 500.0f;
            engine::Input::Drag(from, {from.x, from.y + 600.0f}, 8);
            // Frames let the grid move and notice its end before the request count is looked at
            // again.
            engine.RunFrames(12);
            Settle();
        }
        Settle();
        engine.RunFrames(3);
    }
    // Turns each search after index `from` into kind@position, such as "R@9031", so that a test
    // can compare the order and the starting points in one go.
    std::vector<std::string> SearchesSince(size_t from) {
        std::vector<std::string> out;
        const auto received = support::StandIn::Received("/v1/diary/search");
        for (size_t i = from; i < received.size(); ++i) {
            out.push_back(received[i].query.count("search_type") ? received[i].query.at("search_type") + "@" +
                                                                       received[i].query.at("at")
                                                                 : "?");
        }
        return out;
    }
    // No toast on screen reads as no text, which the cool-down cases rely on when they expect
    // none.
    static std::string ToastText() {
        engine::GameObject* label = engine::GameObject::Find("UI Root/TOAST/UIPopupToastMsg/sprBG/lbMsg");
        auto* text = label != nullptr ? label->GetComponent<engine::Label>() : nullptr;
        return text != nullptr ? text->Text() : "";
    }
};

TEST_F(DiaryHub, EveryListIsPagedByDraggingTheGridPastItsEnd) {
    // With the three sample question pages, 48 pages: batches of 20, 20 and 8.
    ASSERT_NO_FATAL_FAILURE(RosaPublishes(45));
    UIDiaryMain* hub = Open();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->currDiaryState.selectedSubCat, eUISubCategory::SearchTab);
    EXPECT_TRUE(hub->currDiaryState.isPage);
    // Ids run down from 9050, so a batch of 20 ends at 9050 - 19 = 9031.
    std::vector<int> ids = GridIds(hub);
    ASSERT_EQ(ids.size(), 20u) << "the entry's first batch, newest first";
    EXPECT_EQ(ids.front(), 9050);
    EXPECT_EQ(ids.back(), 9031);

    // Everything up to here belongs to opening the hub; the list of searches checked below starts
    // after it.
    const size_t searches = support::StandIn::Received("/v1/diary/search").size();
    DragToEnd(hub);
    ASSERT_EQ(GridIds(hub).size(), 40u);
    DragToEnd(hub);
    ASSERT_EQ(GridIds(hub).size(), 48u);
    DragToEnd(hub);
    EXPECT_EQ(GridIds(hub).size(), 48u) << "an empty batch adds nothing";
    // Each request names the last id already held. After 9050 to 9031 it asks at 9031, after 9030
    // to 9011 at 9011, and after the last eight at 9001, which brings nothing.
    EXPECT_EQ(SearchesSince(searches), (std::vector<std::string>{"R@9031", "R@9011", "R@9001"}));

    ASSERT_TRUE(Tap("Page/UIDiaryMain/btnPopularityTab"));
    Settle();
    ids = GridIds(hub);
    ASSERT_EQ(ids.size(), 20u);
    const auto& feed = DataManager::Instance().diaryPageDetailDataList;
    // The comparison is strict, so pages with equal likes may stand in either order.
    EXPECT_TRUE(std::is_sorted(feed.begin(), feed.end(), [](const auto& a, const auto& b) {
        return a.pageLikeCount > b.pageLikeCount;
    })) << "most liked first";
    DragToEnd(hub);
    EXPECT_EQ(GridIds(hub).size(), 40u);
    // This list asks by the number of pages held, not by an id: 0 for the tab's first batch, then
    // 20. The + 3 skips the three searches already checked.
    EXPECT_EQ(SearchesSince(searches + 3), (std::vector<std::string>{"P@0", "P@20"}));

    ASSERT_TRUE(Tap("Page/UIDiaryMain/btnFollowTab"));
    Settle();
    EXPECT_TRUE(GridIds(hub).empty()) << "Mina follows nobody";
    ASSERT_TRUE(Tap("Page/UIDiaryMain/btnMyLogTab"));
    Settle();
    EXPECT_EQ(hub->currDiaryState.selectedSubCat, eUISubCategory::MyLogTab);
    // Mina has published nothing, and the client knows it from her own page count, so the tab
    // stays empty without a request.
    EXPECT_TRUE(GridIds(hub).empty());
    EXPECT_TRUE(support::StandIn::Received("/v1/diary/user").empty()) << "no pages made: nothing to ask";
}

// The advisor's diary and magazine advices explain the hub from its search tab.
TEST_F(DiaryHub, TheDiaryAdvicesExplainTheHubFromItsSearchTab) {
    using Advice = TutorialManager::eJangAdvice;
    UIDiaryMain* hub = Open();
    ASSERT_NE(hub, nullptr);
    TutorialManager& advisor = TutorialManager::Instance();
    for (const Advice kind : {Advice::diary, Advice::magazine}) {
        SCOPED_TRACE(static_cast<int>(kind));
        TableManager::TutorialClientData row;
        row.tutorial_kind = static_cast<int>(kind);
        row.tutorial_script_id = "0";
        // The advice is looked up by its kind, so one row under that key is enough to start it.
        TableManager::Instance().jangAdviceDic[row.tutorial_kind] = {row};
        // Moves away from the search tab first, in both rounds. Without this the final check would
        // pass even if the advice did nothing.
        ASSERT_TRUE(Tap("Page/UIDiaryMain/btnMyLogTab"));
        Settle();
        ASSERT_EQ(hub->currDiaryState.selectedSubCat, eUISubCategory::MyLogTab);
        advisor.ActiveJangAdvice(kind);
        Settle();
        engine.RunFrames(2);
        EXPECT_EQ(hub->currDiaryState.selectedSubCat, eUISubCategory::SearchTab);
    }
    // Ends the advice still running and empties its table, since both live in singletons that
    // outlast the test.
    advisor.Clear();
    TableManager::Instance().jangAdviceDic.clear();
}

TEST_F(DiaryHub, AFailedBatchCanBeAskedForAgain) {
    // With the three sample question pages this makes 33, so a second batch exists to fail.
    ASSERT_NO_FATAL_FAILURE(RosaPublishes(30));
    UIDiaryMain* hub = Open();
    ASSERT_NE(hub, nullptr);
    const size_t before = GridIds(hub).size();
    // Only the next search is refused; the one after it is answered normally.
    game.FailNext("GET", "/v1/diary/search", 45009);
    DragToEnd(hub);
    EXPECT_NE(Notice(), nullptr) << "the error popup";
    // The popup has to go before the grid can be dragged again.
    ConfirmNotice();
    engine.RunFrames(3);
    DragToEnd(hub);
    // A failure must leave the list ready to ask again; if it still took itself to be waiting, the
    // second drag would add nothing.
    EXPECT_GT(GridIds(hub).size(), before);
}

TEST_F(DiaryHub, AThumbnailBoundAgainToItsPageIsNotRebuilt) {
    ASSERT_NO_FATAL_FAILURE(RosaPublishes(30));
    UIDiaryMain* hub = Open();
    ASSERT_NE(hub, nullptr);
    DragToEnd(hub);
    // More than 20 pages shows that a second batch has arrived, so the refill below works on a
    // grid already paged.
    ASSERT_GT(GridIds(hub).size(), 20u);
    // Only differences in this count matter, as opening and dragging have built thumbnails
    // already.
    const int built = hub->BuiltThumbnails();
    // A batch's refill hands the cells on show the rows they already show: none is rebuilt.
    hub->MakeThumbnail(true);
    // Cells are bound while frames run, so the count is read only afterwards.
    engine.RunFrames(3);
    EXPECT_EQ(hub->BuiltThumbnails(), built);
    // A new list (another tab, a first fill) builds them again.
    hub->MakeThumbnail(false);
    engine.RunFrames(3);
    EXPECT_GT(hub->BuiltThumbnails(), built);
}

// A batch keeps the items of the pages shown before it and adds items for its own pages; a
// page the batch moved or rewrote gets a new item, so its cell shows what it now holds.
TEST_F(DiaryHub, ABatchKeepsTheItemsOfThePagesItLeavesAsTheyWere) {
    ASSERT_NO_FATAL_FAILURE(RosaPublishes(30));
    UIDiaryMain* hub = Open();
    ASSERT_NE(hub, nullptr);
    // Copies the list of shared pointers. The copy keeps the old items alive, so an equal pointer
    // later really is the same item and not a new one at a reused address.
    const auto items = [hub] { return *hub->reuseGrid->DataList(); };
    // The ids in the order the data holds them, to check that the grid follows the feed.
    const auto feedIds = [] {
        std::vector<int> ids;
        for (const auto& page : DataManager::Instance().diaryPageDetailDataList) {
            ids.push_back(page.pageID);
        }
        return ids;
    };
    const ReuseCellDataList first = items();
    ASSERT_EQ(first.size(), 20u);
    DragToEnd(hub);
    ReuseCellDataList now = items();
    ASSERT_GT(now.size(), first.size());
    EXPECT_EQ(GridIds(hub), feedIds());
    // Compares pointers, not contents: an item rebuilt with the same page in it would fail.
    EXPECT_TRUE(std::equal(first.begin(), first.end(), now.begin()))
        << "the first batch's items stay";

    // On the popularity tab a later batch may hold a page liked more than those shown.
    ASSERT_TRUE(Tap("Page/UIDiaryMain/btnPopularityTab"));
    Settle();
    const ReuseCellDataList liked = items();
    ASSERT_FALSE(liked.empty());
    // The list is sorted by likes, so its first page has the most; one more than that is sure to
    // go in front.
    const int most = DataManager::Instance().diaryPageDetailDataList.front().pageLikeCount;
    // Feeds the batch straight into the data, without a request. Page 8001 gets the top count and
    // must move to the front, while 8002 has no like entry and must not.
    DataManager::Instance().InitDiaryPageDataList(
        json::parse(R"({"user_detail": [], "style_object_data": [],
            "page_detail": [{"user_id": 1, "id": 8001}, {"user_id": 1, "id": 8002}],
            "page_settings": {"style_list": [], "answer_list": [], "favor_page": [],
                              "favourite_cnt": [{"page_id": 8001, "cnt": )" +
                    std::to_string(most + 1) + "}]}}"),
        true);
    hub->MakeThumbnail(true);
    now = items();
    EXPECT_EQ(GridIds(hub), feedIds());
    ASSERT_EQ(now.size(), liked.size() + 2);
    EXPECT_EQ(GridIds(hub).front(), 8001);
    // The old items now begin at index 1, because 8001 took index 0.
    EXPECT_TRUE(std::equal(liked.begin(), liked.end(), now.begin() + 1))
        << "moved down a place, not remade";

    // A diary batch may rewrite an earlier page: that page's item is made anew, the others stay.
    DataManager& data = DataManager::Instance();
    // Starts the player's own list from nothing, so the indexes below are exactly 500, 400 and
    // 300.
    data.serverUserDiaryData.diaryDetailDataList.clear();
    data.UpdateDiaryUserPageData(
        json::parse(R"({"user_diary_page_data": [{"id": 500}, {"id": 400}, {"id": 300}],
            "page_favorite_cnt_list": [{"page_id": 400, "page_favorite_cnt": 2}]})"),
        false);
    // Set directly instead of by a tap, which could load the server's list over the pages just
    // placed here.
    hub->currDiaryState.selectedSubCat = eUISubCategory::MyLogTab;
    hub->MakeThumbnail(false);
    const ReuseCellDataList own = items();
    ASSERT_EQ(own.size(), 3u);
    // Adds page 200 and in the same batch raises the likes of page 400, already on show, from 2 to
    // 9.
    data.UpdateDiaryUserPageData(
        json::parse(R"({"user_diary_page_data": [{"id": 200}],
            "page_favorite_cnt_list": [{"page_id": 400, "page_favorite_cnt": 9}]})"),
        false);
    hub->MakeThumbnail(true);
    now = items();
    EXPECT_EQ(GridIds(hub), (std::vector<int>{500, 400, 300, 200}));
    ASSERT_EQ(now.size(), 4u);
    EXPECT_EQ(now[0], own[0]);
    // Only index 1, page 400, has a new item. The ones on either side must keep their pointers, so
    // a change to one page does not remake the whole list.
    EXPECT_NE(now[1], own[1]);
    const auto rewritten = std::dynamic_pointer_cast<DiaryThumbnailCellData>(now[1]);
    ASSERT_NE(rewritten, nullptr);
    EXPECT_EQ(rewritten->diaryPageDetailData.pageLikeCount, 9);
    EXPECT_EQ(now[2], own[2]);
}

TEST_F(DiaryHub, ASamplePlayerFoundByNicknameIsVisitedFollowedAndLeft) {
    UIDiaryMain* hub = Open();
    ASSERT_NE(hub, nullptr);
    // Only the start of the nickname, so the search has to match by part of a name.
    hub->searchInput->SetText("Ros");
    hub->OnSubmitSearchInput();
    Settle();
    engine.RunFrames(3);
    DiaryUserSlot* row = nullptr;
    for (const auto& cell : hub->reuseGrid->CellListData()) {
        auto* slot = dynamic_cast<DiaryUserSlot*>(cell.Get());
        // Checks that the cell is active, as a reused one may still hold the data of a row no
        // longer shown.
        if (slot != nullptr && slot->Owner()->ActiveInHierarchy() && slot->userData.nickname == "Rosa") {
            row = slot;
        }
    }
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(TapOn(row->Owner()->FindChild("body/btnSlot")));
    Settle();
    engine.RunFrames(3);
    EXPECT_EQ(hub->currDiaryState.selectedSubCat, eUISubCategory::OtherLogTab);
    EXPECT_EQ(hub->currDiaryState.diaryStep, eDiaryState::isSearchAndFollow);
    // Of the three sample question pages two are hers, which is why the list is short enough to
    // compare whole.
    EXPECT_EQ(GridIds(hub), (std::vector<int>{9003, 9001})) << "Rosa's question pages, newest first";
    EXPECT_FALSE(hub->createPageCountObj->ActiveSelf());
    // Her counts show in place of the player's, and their buttons take no tap.
    const ServerUserDiaryData& visited = DataManager::Instance().serverOtherDiaryData;
    ASSERT_TRUE(hub->followerCountLabel->Owner()->ActiveInHierarchy());
    // Formats the count with the same helper as the page, so the check is about whose number is
    // shown.
    EXPECT_EQ(hub->followerCountLabel->Text(), Utils::DiaryLikeCountToString(visited.userFollowerCount));
    EXPECT_EQ(hub->followingCountLabel->Text(), Utils::DiaryLikeCountToString(visited.userFollowingCount));
    // Counted before the tap, to show that the button sends nothing while another player's diary
    // is open.
    const size_t asked = CountReceived("/v1/diary/follow");
    ASSERT_TRUE(Tap("Page/UIDiaryMain/followComponents/btnFollowerCount"));
    Settle();
    EXPECT_EQ(CountReceived("/v1/diary/follow"), asked);
    EXPECT_EQ(UIManager::Instance().GetCurrentPopupInstance<UIPopup>(), nullptr);

    ASSERT_TRUE(Tap("Page/UIDiaryMain/followComponents/otherLogTabObj/btnFollow"));
    Settle();
    const DataManager& data = DataManager::Instance();
    // The client's own totals must change with the follow, as the hub shows them again after
    // leaving her diary.
    EXPECT_EQ(data.serverUserDiaryData.userFollowingCount, 1);
    ASSERT_EQ(data.diaryMyFollowingUserList.size(), 1u);
    EXPECT_EQ(data.diaryMyFollowingUserList[0].nickname, "Rosa");
    EXPECT_TRUE(hub->unFollowButtonObj->ActiveSelf());
    EXPECT_FALSE(hub->followButtonObj->ActiveSelf());
    EXPECT_EQ(support::AnalyticsNames().back(), "GetInfrastructure");

    // Back leaves the visited diary and returns to the search tab; the hub itself stays open.
    PressBack();
    Settle();
    EXPECT_EQ(hub->currDiaryState.selectedSubCat, eUISubCategory::SearchTab);
    EXPECT_EQ(hub->currDiaryState.diaryStep, eDiaryState::none);
    EXPECT_TRUE(hub->createPageCountObj->ActiveSelf());
    EXPECT_EQ(hub->followingCountLabel->Text(), "1") << "the player's own counts again";

    ASSERT_TRUE(Tap("Page/UIDiaryMain/btnFollowTab"));
    Settle();
    EXPECT_EQ(GridIds(hub), (std::vector<int>{9003, 9001})) << "the followed player's feed";
    ASSERT_TRUE(Tap("Page/UIDiaryMain/followComponents/btnFollowingCount"));
    Settle();
    // Following and listing go to addresses counted together: one for the follow and one for the
    // list that this button opens. The tab's feed adds none.
    EXPECT_EQ(CountReceived("/v1/diary/follow"), asked + 2) << "the follow, then the count's list";
    EXPECT_NE(UIManager::Instance().GetCurrentPopupInstance<UIPopup>(), nullptr);
}

TEST_F(DiaryHub, TheDailyLikeRewardIsEarnedByLikesAndTakenOnceADay) {
    // Sets the server's clock, so the likes and the claim fall on a known day.
    game.SetNow("2026-05-10 12:00:00");
    UIDiaryMain* hub = Open();
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(Tap("Page/UIDiaryMain/btnDailyLike"));
    // The notice names the reward's 1500 coins, written with a thousands separator.
    EXPECT_EQ(NoticeText(), "Give likes for 1,500") << "not earned yet";
    ConfirmNotice();
    // Three different pages, which is the condition_cnt of both reward rows.
    for (int page : {9001, 9002, 9003}) {
        nettest::Results liked;
        network().RequestDiaryPageLike(page, 0, liked.Catch());
        Settle();
    }
    // Leaves and opens the hub anew, so that it works out again whether the reward is ready.
    PressBack();
    hub = Open();
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(hub->dailyLikeRewardObj->ActiveSelf());
    // Taken just before the claim, so the check measures only what the reward adds.
    const int honor = DataManager::Instance().m_cMyInfo->honor_coin;
    const size_t events = support::AnalyticsNames().size();
    ASSERT_TRUE(Tap("Page/UIDiaryMain/btnDailyLike"));
    Settle();
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->honor_coin, honor + 1500);
    EXPECT_FALSE(hub->dailyLikeRewardObj->ActiveSelf());
    const auto names = support::AnalyticsNames();
    // The search starts at the events recorded after the tap, so a PlayQuest logged earlier cannot
    // satisfy it.
    EXPECT_NE(std::find(names.begin() + static_cast<std::ptrdiff_t>(events), names.end(), "PlayQuest"),
              names.end())
        << "the like-rating quest";

    // The popup left by the claim would otherwise take the next tap.
    UIManager::Instance().RemovePopup();
    engine.RunFrames(3);
    const size_t claims = support::StandIn::Received("/v1/diary/reward").size();
    ASSERT_TRUE(Tap("Page/UIDiaryMain/btnDailyLike"));
    EXPECT_EQ(ToastText(), "Taken today");
    // The second try is answered by the client alone: the toast appears and no claim is sent.
    EXPECT_EQ(support::StandIn::Received("/v1/diary/reward").size(), claims);

    // The next day it is to be earned again.
    SetServerTime("2026-05-11 12:00:00");
    // The client and the server each keep their own time, so both are moved to the next day.
    game.SetNow("2026-05-11 12:00:00");
    PressBack();
    hub = Open();
    ASSERT_NE(hub, nullptr);
    EXPECT_FALSE(hub->dailyLikeRewardObj->ActiveSelf());
}

TEST_F(DiaryHub, CreationWaitsOutTheCoolDownAndWarnsFromFiftyPages) {
    // The cool-down lasts 600 seconds: at 599 it still holds, with one second left, and at 600 it
    // is over. The warning begins at exactly 50 pages, so 49 gives none.
    const struct {
        int secondsAgo;
        int pages;
        bool shown;
        const char* toast;
        bool warns;
    } cases[] = {
        {599, 0, true, "Wait", false},
        {600, 49, false, "", false},
        {600, 50, false, "", true},
    };
    for (const auto& c : cases) {
        // The toast of the case before has gone.
        engine.AdvanceSeconds(5);
        engine.RunFrames(3);
        const DateTime now = TimeManager::Instance().presentServerTime();
        // Stored before the hub opens, so that it opens in the state the case describes.
        engine::Settings::SetString(DiaryRules::kPageCreateTimeKey,
                                    StyleCreateTime::ToTicks(now.AddSeconds(-c.secondsAgo)));
        UIDiaryMain* hub = Open();
        ASSERT_NE(hub, nullptr);
        // Opening takes time on this clock, and a case set at 599 seconds might have reached 600.
        // The stored time is therefore worked out again from the present moment.
        const DateTime opened = TimeManager::Instance().presentServerTime();
        engine::Settings::SetString(DiaryRules::kPageCreateTimeKey,
                                    StyleCreateTime::ToTicks(opened.AddSeconds(-c.secondsAgo)));
        // Set once the hub is open, so that nothing loaded on the way in replaces it.
        DataManager::Instance().serverUserDiaryData.createCount = c.pages;
        // Called directly, so the button's state follows the new time at once and no second passes
        // in waiting for a tick.
        hub->TimeTick();
        EXPECT_EQ(hub->createCoolTimeObj->ActiveSelf(), c.shown) << c.secondsAgo;
        if (c.shown) {
            // 600 - 599 leaves one second.
            EXPECT_EQ(hub->createCoolTimeLable->Text(), "00:01");
        }
        ASSERT_TRUE(Tap("Page/UIDiaryMain/btnCreate"));
        EXPECT_EQ(ToastText(), c.toast) << c.secondsAgo;
        // Checks both directions: the warning must appear where the case says so and must be
        // absent in the others.
        EXPECT_EQ(SelectText() == "Fifty pages", c.warns) << c.pages;
        if (c.warns) {
            // Answers the popup, so that it is not still open when the next case starts.
            ASSERT_TRUE(Tap("Popup/UIPopupCommonSelect/UIPopupNormal/grid/btnConfirm"));
        }
        PressBack();
        engine.RunFrames(3);
    }
}

}  // namespace
