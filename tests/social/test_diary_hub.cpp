// The diary hub over loopback: the five lists paged by dragging the grid, a failed batch asked
// for again, a sample player's diary visited from the nickname search and followed, the daily
// like reward taken once a day, and the creation cool-down and page-count warning on the
// settable clock.

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "dressroom/deco/StyleCreateTime.h"
#include "engine/input.h"
#include "lobby/ContentsMoveManager.h"
#include "lobby/lobby_fixture.h"
#include "social/diary/DiaryCells.h"
#include "social/diary/DiaryRules.h"
#include "social/diary/UIDiaryMain.h"
#include "support/analytics_events.h"
#include "ui/UIReuseScrollView.h"
#include "ui/eMoveContents.h"

namespace {

namespace json = boost::json;

constexpr const char* kRosa = "2024030100005";
constexpr const char* kJuno = "2024030100006";

// `count` question-and-answer pages of one author, ids from `firstId` up, page k liked k % 7.
json::array SamplePages(int firstId, int count) {
    json::array pages;
    for (int k = 0; k < count; ++k) {
        pages.push_back(json::object{{"id", firstId + k}, {"page_type", 0}, {"page_frame_id", 1},
                                     {"tag_1", 0}, {"tag_2", 0}, {"bg", 0}, {"card", 0}, {"frame", 0},
                                     {"set_style_list", json::array{}},
                                     {"answer_list", json::array{"day " + std::to_string(k)}},
                                     {"style_object_list", json::array{}}, {"topic_id", "0"},
                                     {"ref_page", 0}, {"created_date", "2026-05-01 10:00:00"},
                                     {"like_cnt", k % 7}});
    }
    return pages;
}

class DiaryHub : public lobbytest::LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        SetTexts({{"toast_club_board_maximum", "At most {0}"},
                  {"diary_cooltime_error", "Wait"},
                  {"diary_count_limit_warning", "Fifty pages"},
                  {"diary_favorite_reward_msg", "Give likes for {0}"},
                  {"common_received_daily_reward", "Taken today"}});
        engine::Settings::SetString(DiaryRules::kPageCreateTimeKey, "");
    }
    UIDiaryMain* Open() {
        ContentsMoveManager::Instance().MoveContents(eMoveContents::Diary);
        Settle();
        engine.RunFrames(3);
        return UIManager::Instance().GetCurrentPageInstance<UIDiaryMain>();
    }
    static std::vector<int> GridIds(UIDiaryMain* hub) {
        std::vector<int> ids;
        for (const auto& item : *hub->reuseGrid->DataList()) {
            if (auto page = std::dynamic_pointer_cast<DiaryThumbnailCellData>(item)) {
                ids.push_back(page->diaryPageDetailData.pageID);
            }
        }
        return ids;
    }
    // Drags the grid up past its bottom end and lets the answer come.
    void DragToEnd(UIDiaryMain* hub) {
        const engine::Vec2 from = engine::Input::ScreenPointOf(*hub->reuseGrid->m_ScrollView->Owner());
        engine::Input::Drag(from, {from.x, from.y - 3000.0f}, 12);
        engine.RunFrames(4);
        Settle();
        engine.RunFrames(3);
    }
    std::vector<std::string> SearchesSince(size_t from) {
        std::vector<std::string> out;
        const auto received = server.Received("/v1/diary/search");
        for (size_t i = from; i < received.size(); ++i) {
            out.push_back(received[i].query.count("search_type") ? received[i].query.at("search_type") + "@" +
                                                                       received[i].query.at("at")
                                                                 : "?");
        }
        return out;
    }
    static std::string ToastText() {
        engine::GameObject* label = engine::GameObject::Find("UI Root/TOAST/UIPopupToastMsg/sprBG/lbMsg");
        auto* text = label != nullptr ? label->GetComponent<engine::Label>() : nullptr;
        return text != nullptr ? text->Text() : "";
    }
};

TEST_F(DiaryHub, EveryListIsPagedByDraggingTheGridPastItsEnd) {
    ASSERT_TRUE(game.SetAccountValue(kRosa, "diary_pages", SamplePages(10001, 45)));
    ASSERT_TRUE(game.SetAccountValue(kJuno, "diary_pages", json::array{}));
    UIDiaryMain* hub = Open();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->currDiaryState.selectedSubCat, eUISubCategory::SearchTab);
    EXPECT_TRUE(hub->currDiaryState.isPage);
    std::vector<int> ids = GridIds(hub);
    ASSERT_EQ(ids.size(), 20u) << "the entry's first batch, newest first";
    EXPECT_EQ(ids.front(), 10045);
    EXPECT_EQ(ids.back(), 10026);

    const size_t searches = server.Received("/v1/diary/search").size();
    DragToEnd(hub);
    ASSERT_EQ(GridIds(hub).size(), 40u);
    DragToEnd(hub);
    ASSERT_EQ(GridIds(hub).size(), 45u);
    DragToEnd(hub);
    EXPECT_EQ(GridIds(hub).size(), 45u) << "an empty batch adds nothing";
    EXPECT_EQ(SearchesSince(searches), (std::vector<std::string>{"R@10026", "R@10006", "R@10001"}));

    ASSERT_TRUE(Tap("Page/UIDiaryMain/btnPopularityTab"));
    Settle();
    ids = GridIds(hub);
    ASSERT_EQ(ids.size(), 20u);
    const auto& feed = DataManager::Instance().diaryPageDetailDataList;
    EXPECT_TRUE(std::is_sorted(feed.begin(), feed.end(), [](const auto& a, const auto& b) {
        return a.pageLikeCount > b.pageLikeCount;
    })) << "most liked first";
    DragToEnd(hub);
    EXPECT_EQ(GridIds(hub).size(), 40u);
    EXPECT_EQ(SearchesSince(searches + 3), (std::vector<std::string>{"P@0", "P@20"}));

    ASSERT_TRUE(Tap("Page/UIDiaryMain/btnFollowTab"));
    Settle();
    EXPECT_TRUE(GridIds(hub).empty()) << "Mina follows nobody";
    ASSERT_TRUE(Tap("Page/UIDiaryMain/btnMyLogTab"));
    Settle();
    EXPECT_EQ(hub->currDiaryState.selectedSubCat, eUISubCategory::MyLogTab);
    EXPECT_TRUE(GridIds(hub).empty());
    EXPECT_TRUE(server.Received("/v1/diary/user").empty()) << "no pages made: nothing to ask";
}

TEST_F(DiaryHub, AFailedBatchCanBeAskedForAgain) {
    ASSERT_TRUE(game.SetAccountValue(kRosa, "diary_pages", SamplePages(10001, 30)));
    UIDiaryMain* hub = Open();
    ASSERT_NE(hub, nullptr);
    const size_t before = GridIds(hub).size();
    game.Faults().FailNext("GET", "/v1/diary/search", devserver::Fault::ErrorCode);
    DragToEnd(hub);
    EXPECT_NE(Notice(), nullptr) << "the error popup";
    EXPECT_FALSE(hub->nextPageLoading) << "the guard is down again";
    EXPECT_EQ(GridIds(hub).size(), before);
    ConfirmNotice();
    engine.RunFrames(3);
    DragToEnd(hub);
    EXPECT_GT(GridIds(hub).size(), before);
}

TEST_F(DiaryHub, AThumbnailBoundAgainToItsPageIsNotRebuilt) {
    ASSERT_TRUE(game.SetAccountValue(kRosa, "diary_pages", SamplePages(10001, 60)));
    UIDiaryMain* hub = Open();
    ASSERT_NE(hub, nullptr);
    const int first = hub->BuiltThumbnails();
    ASSERT_GT(first, 0);
    DragToEnd(hub);
    const int afterOne = hub->BuiltThumbnails();
    DragToEnd(hub);
    const int afterTwo = hub->BuiltThumbnails();
    // Each batch rebuilds at most the cells on show, never the whole list again.
    EXPECT_LE(afterTwo - afterOne, hub->reuseGrid->MaxCellList());
    EXPECT_LE(afterOne - first, hub->reuseGrid->MaxCellList());
}

TEST_F(DiaryHub, ASamplePlayerFoundByNicknameIsVisitedFollowedAndLeft) {
    UIDiaryMain* hub = Open();
    ASSERT_NE(hub, nullptr);
    hub->searchInput->SetText("Ros");
    hub->OnSubmitSearchInput();
    Settle();
    engine.RunFrames(3);
    DiaryUserSlot* row = nullptr;
    for (const auto& cell : hub->reuseGrid->CellListData()) {
        auto* slot = dynamic_cast<DiaryUserSlot*>(cell.Get());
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
    EXPECT_EQ(GridIds(hub), (std::vector<int>{9003, 9001})) << "Rosa's question pages, newest first";
    EXPECT_FALSE(hub->createPageCountObj->ActiveSelf());

    ASSERT_TRUE(Tap("Page/UIDiaryMain/followComponents/otherLogTabObj/btnFollow"));
    Settle();
    const DataManager& data = DataManager::Instance();
    EXPECT_EQ(data.serverUserDiaryData.userFollowingCount, 1);
    ASSERT_EQ(data.diaryMyFollowingUserList.size(), 1u);
    EXPECT_EQ(data.diaryMyFollowingUserList[0].nickname, "Rosa");
    EXPECT_TRUE(hub->unFollowButtonObj->ActiveSelf());
    EXPECT_FALSE(hub->followButtonObj->ActiveSelf());
    EXPECT_EQ(support::AnalyticsNames().back(), "GetInfrastructure");

    PressBack();
    Settle();
    EXPECT_EQ(hub->currDiaryState.selectedSubCat, eUISubCategory::SearchTab);
    EXPECT_EQ(hub->currDiaryState.diaryStep, eDiaryState::none);
    EXPECT_TRUE(hub->createPageCountObj->ActiveSelf());
    EXPECT_EQ(hub->followingCountLabel->Text(), "1") << "the player's own counts again";

    ASSERT_TRUE(Tap("Page/UIDiaryMain/btnFollowTab"));
    Settle();
    EXPECT_EQ(GridIds(hub), (std::vector<int>{9003, 9001})) << "the followed player's feed";
}

TEST_F(DiaryHub, TheDailyLikeRewardIsEarnedByLikesAndTakenOnceADay) {
    game.SetNow("2026-05-10 12:00:00");
    UIDiaryMain* hub = Open();
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(Tap("Page/UIDiaryMain/btnDailyLike"));
    EXPECT_EQ(NoticeText(), "Give likes for 1,500") << "not earned yet";
    ConfirmNotice();
    for (int page : {9001, 9002, 9003}) {
        nettest::Results liked;
        network().RequestDiaryPageLike(page, 0, liked.Catch());
        Settle();
    }
    PressBack();
    hub = Open();
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(hub->dailyLikeRewardObj->ActiveSelf());
    const int honor = DataManager::Instance().m_cMyInfo->honor_coin;
    const size_t events = support::AnalyticsNames().size();
    ASSERT_TRUE(Tap("Page/UIDiaryMain/btnDailyLike"));
    Settle();
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->honor_coin, honor + 1500);
    EXPECT_FALSE(hub->dailyLikeRewardObj->ActiveSelf());
    const auto names = support::AnalyticsNames();
    ASSERT_GE(names.size(), events + 1);
    EXPECT_EQ(names[events], "PlayQuest");

    UIManager::Instance().RemovePopup();
    engine.RunFrames(3);
    const size_t claims = server.Received("/v1/diary/reward").size();
    ASSERT_TRUE(Tap("Page/UIDiaryMain/btnDailyLike"));
    EXPECT_EQ(ToastText(), "Taken today");
    EXPECT_EQ(server.Received("/v1/diary/reward").size(), claims);

    // The next day it is to be earned again.
    SetServerTime("2026-05-11 12:00:00");
    game.SetNow("2026-05-11 12:00:00");
    PressBack();
    hub = Open();
    ASSERT_NE(hub, nullptr);
    EXPECT_FALSE(hub->dailyLikeRewardObj->ActiveSelf());
}

TEST_F(DiaryHub, CreationWaitsOutTheCoolDownAndWarnsFromFiftyPages) {
    const DateTime now = TimeManager::Instance().presentServerTime();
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
        engine::Settings::SetString(DiaryRules::kPageCreateTimeKey,
                                    StyleCreateTime::ToTicks(now.AddSeconds(-c.secondsAgo)));
        UIDiaryMain* hub = Open();
        ASSERT_NE(hub, nullptr);
        DataManager::Instance().serverUserDiaryData.createCount = c.pages;
        hub->TimeTick();
        EXPECT_EQ(hub->createCoolTimeObj->ActiveSelf(), c.shown) << c.secondsAgo;
        if (c.shown) {
            EXPECT_EQ(hub->createCoolTimeLable->Text(), "00:01");
        }
        ASSERT_TRUE(Tap("Page/UIDiaryMain/btnCreate"));
        EXPECT_EQ(ToastText(), c.toast) << c.secondsAgo;
        EXPECT_EQ(NoticeText() == "Fifty pages", c.warns) << c.pages;
        if (c.warns) {
            ConfirmNotice();
        }
        PressBack();
        engine.RunFrames(3);
    }
}

}  // namespace
