// The event page: which notices each tab lists, the strip's paging by its arrows, the tab kept
// in the page's popup history, and a banner touch that follows a shortcut or opens the notice.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lobby/UIPopupNoticeContents.h"
#include "lobby/UIPopupNoticeList.h"
#include "lobby_fixture.h"
#include "ui/UIParam.h"

namespace lobbytest {
namespace {

using Route = TableManager::NoticeData::eTouchRoute;

class NoticeListTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        TableManager::Instance().noticeDataList.clear();
        ASSERT_TRUE(EnterLobby());
    }
    static void AddNotice(int id, int type, Route route = Route::None, const char* shortcut = "N") {
        TableManager::NoticeData notice = MakeNotice(id);
        notice.notice_type = type;
        notice.touch_route = static_cast<int>(route);
        notice.shortcut_yn = shortcut;
        TableManager::Instance().noticeDataList.push_back(notice);
    }
    UIPopupNoticeList* Open(ParameterArray param = {}) {
        UIManager::Instance().AddPopup(eUIPopup::UIPopupNoticeList, std::move(param), true);
        engine.RunFrames(1);
        return Popup<UIPopupNoticeList>();
    }
    static std::vector<int> ListedIds(const UIPopupNoticeList& list) {
        std::vector<int> ids;
        for (const auto& item : *list.reuseGrid->m_listData) {
            ids.push_back(std::dynamic_pointer_cast<NoticeSlotCellData>(item)->noticeData.id);
        }
        return ids;
    }
};

TEST_F(NoticeListTest, EachTabListsItsCurrentNoticesAndTheWelcomeMissionOnlyInItsPeriod) {
    AddNotice(1, 0);
    AddNotice(2, 0, Route::WelcomeMission);
    AddNotice(3, 1, Route::WelcomeMission);
    AddNotice(4, 2);
    TableManager::NoticeData expired = MakeNotice(5);
    expired.expire_date = "2025-01-01 00:00:00";
    TableManager::Instance().noticeDataList.push_back(expired);

    UIPopupNoticeList* list = Open();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(ListedIds(*list), std::vector<int>{1}) << "no welcome mission is running";
    EXPECT_TRUE(list->verticalScrollViewObj->ActiveSelf());
    EXPECT_FALSE(list->arrowObj->ActiveSelf());

    DataManager::Instance().welcomeMissionInfo = ServerWelcomeMissionInfo{0, "2026-05-08 00:00:00"};
    list->OnClickTab(0);
    EXPECT_EQ(ListedIds(*list), (std::vector<int>{1, 2}));
    DataManager::Instance().welcomeMissionInfo = ServerWelcomeMissionInfo{0, "2026-04-01 00:00:00"};
    list->OnClickTab(2);
    EXPECT_EQ(ListedIds(*list), std::vector<int>{4});
    // The strip lists the welcome mission whenever its show window holds.
    list->OnClickTab(1);
    EXPECT_EQ(list->horiCnt, 1);
    EXPECT_TRUE(list->arrowObj->ActiveSelf());
    const auto& history = UIManager::Instance().GetCurrentUIBaseInfo()->popupDic;
    const auto kept = history.find(eUIPopup::UIPopupNoticeList);
    ASSERT_NE(kept, history.end());
    EXPECT_EQ(UIParam::GetOr<int>(kept->second, 0, -1), 1) << "a rebuilt page reopens this tab";
}

TEST_F(NoticeListTest, TheArrowsPageTheStrip) {
    struct Case {
        int banners;
        float offset;    // where the strip was left
        int direction;   // 1 right, 0 left
        int index;       // horiIndex after the press
        float target;    // the spring target, as a clip offset; 0 when nothing moved
    };
    const Case cases[] = {
        {1, 0.0f, 1, 1, 0.0f},        // one banner: right does not move
        {1, 0.0f, 0, -1, 0.0f},       // nor left
        {3, 0.0f, 1, 1, -520.0f},     // page 0, right: page 1
        {3, 0.0f, 0, -1, 0.0f},       // page 0, left: stays
        {3, 1400.0f, 0, 1, -520.0f},  // dragged beyond the last page, left: the page before it
        {3, 1400.0f, 1, 3, 0.0f},     // and right stays
        {3, 520.0f, 1, 2, -1040.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.banners) + " banners at " + std::to_string(c.offset) +
                     (c.direction == 1 ? " right" : " left"));
        TableManager::Instance().noticeDataList.clear();
        for (int i = 0; i < c.banners; ++i) {
            AddNotice(10 + i, 1);
        }
        UIPopupNoticeList* list = Open({1});
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->horiCnt, c.banners);
        list->horiScrollPanel->SetClipOffset({c.offset, 0.0f});
        list->OnClickArrow(c.direction);
        EXPECT_EQ(list->horiIndex, c.index);
        EXPECT_EQ(list->springTargetX, c.target);
    }
}

// The cells' touch areas and the notice's banner are drawn fully transparent over their pictures:
// they are tapped where they stand, as a finger would.
TEST_F(NoticeListTest, ABannerTouchFollowsAShortcutOrOpensTheNotice) {
    AddNotice(20, 0, Route::None, "N");
    TableManager::Instance().noticeDataList.back().link = "https://event.test/twenty";
    AddNotice(21, 0, Route::None, "Y");
    TableManager::Instance().noticeDataList.back().link = "https://event.test/shortcut";
    UIPopupNoticeList* list = Open();
    ASSERT_NE(list, nullptr);
    ASSERT_GE(list->reuseGrid->m_cellList.size(), 2u);
    auto slotOf = [list](int id) -> UIPopupNoticeListSlot* {
        for (const auto& cell : list->reuseGrid->m_cellList) {
            auto* slot = dynamic_cast<UIPopupNoticeListSlot*>(cell.Get());
            if (slot != nullptr && slot->noticeSlotCell && slot->noticeSlotCell->noticeData.id == id) {
                return slot;
            }
        }
        return nullptr;
    };
    auto touchAreaOf = [&slotOf](int id) -> engine::GameObject* {
        UIPopupNoticeListSlot* slot = slotOf(id);
        return slot != nullptr ? slot->Owner()->FindChild("btnSlot") : nullptr;
    };
    const auto& opened = engine::Platform::Locals().browser.Opened();
    ASSERT_TRUE(TapOn(touchAreaOf(21)));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.back(), "https://event.test/shortcut");
    EXPECT_NE(Popup<UIPopupNoticeList>(), nullptr) << "a shortcut opens no notice popup";

    ASSERT_TRUE(TapOn(touchAreaOf(20)));
    EXPECT_EQ(opened.size(), 1u) << "no shortcut: the notice opens instead of its link";
    auto* single = Popup<UIPopupNoticeContents>();
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->noticePopupState, eNoticePopupState::NoticeList);
    EXPECT_EQ(single->noticeData.id, 20);
    EXPECT_FALSE(single->checkBoxObj->ActiveSelf());
    ASSERT_TRUE(Tap("Popup/UIPopupNoticeContents/UIPopupNormal/bannerClickObj"));
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened.back(), "https://event.test/twenty") << "the banner follows the link";
    EXPECT_EQ(Popup<UIPopupNoticeContents>(), single);
}

}  // namespace
}  // namespace lobbytest
