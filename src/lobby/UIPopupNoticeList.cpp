/*
 * Lists the notices of one tab as banners, either in a vertical reused grid or, for the Recommend
 * tab, in a horizontal strip paged by arrows. The tab number ties it together: it is the button's
 * index, the notice_type that Banners filters by, and the slot of the new mark. Banners builds the
 * cell data for both layouts, and each cell then shows itself and handles its own touch. Banner
 * textures are kept by path, so switching tabs reuses them.
 */
#include "lobby/UIPopupNoticeList.h"

#include "core/DateTime.h"
#include "core/SoundManager.h"
#include "core/TimeManager.h"
#include "engine/templates.h"
#include "lobby/CorvenaNewMarkManager.h"
#include "lobby/UIHUD.h"
#include "lobby/UIHUDSideMenu.h"
#include "lobby/UIPopupNoticeContents.h"
#include "player/DataManager.h"
#include "tables/TableText.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"

// ---- cells ----

void UIPopupNoticeListSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    // Data of another type leaves the pointer null. The cell then keeps its last look, and
    // OnClickSlot does nothing beyond the sound.
    noticeSlotCell = std::dynamic_pointer_cast<NoticeSlotCellData>(cellData);
    if (noticeSlotCell) {
        Init();
    }
}

// Needs noticeSlotCell to be set, as it is read without a check; UpdateData ensures this.
void UIPopupNoticeListSlot::Init() {
    const bool small = noticeSlotCell->isSmall;
    if (smallSizeObj) {
        smallSizeObj->SetActive(small);
    }
    if (bigSizeObj) {
        bigSizeObj->SetActive(!small);
    }
    const engine::Ref<engine::Texture>& texture = small ? smallBannerTextrue : bigBannerTextrue;
    if (engine::Texture* live = texture.Get()) {
        live->SetImage(noticeSlotCell->bannerImage);
    }
    const engine::Ref<engine::GameObject>& dot = small ? smallNewNoticeObj : bigNewNoticeObj;
    if (dot) {
        dot->SetActive(noticeSlotCell->hasNewMark);
    }
}

void UIPopupNoticeListSlot::OnClickSlot() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    if (!noticeSlotCell) {
        return;
    }
    const TableManager::NoticeData& notice = noticeSlotCell->noticeData;
    // A shortcut notice goes straight to its link or route. Any other opens the big banner first,
    // with the parameters in the order UIPopupNoticeContents::SetData reads them: state, then
    // notice.
    if (notice.shortcut_yn == "Y") {
        UIPopupNoticeContents::TouchRoute(notice);
        return;
    }
    UIManager::Instance().AddPopup(eUIPopup::UIPopupNoticeContents,
                                   {eNoticePopupState::NoticeList, notice}, false);
}

// ---- the page ----

void UIPopupNoticeList::SetData(const ParameterArray& param) {
    if (engine::Label* title = titleLabel.Get()) {
        title->SetText(TableText::GetString("txt_event_stage_information"));
    }
    // The tab buttons keep this callback, so it holds a Ref and looks the popup up at each touch
    // instead of capturing a raw pointer.
    engine::Ref<UIPopupNoticeList> self(this);
    auto onTab = [self](int tab) {
        if (UIPopupNoticeList* live = self.Get()) {
            live->OnClickTab(tab);
        }
    };
    // The order sets the tab numbers and has to match the array in SetButtonState and the
    // notice_type values in the table.
    const std::pair<const engine::Ref<TabButtonCmp>*, const char*> tabs[] = {
        {&tabSpecial, "txt_iapshop_special"},
        {&tabRecommend, "txt_hot"},
        {&tabAlways, "txt_iapshop_always"}};
    for (int i = 0; i < 3; ++i) {
        if (TabButtonCmp* tab = tabs[i].first->Get()) {
            tab->Init(i, TableText::GetString(tabs[i].second), onTab);
        }
    }
    const int tab = UIParam::GetOr<int>(param, 0, 0);
    SetButtonState(tab);
    SetBanner(tab);
    SetTabNewMark();
}

void UIPopupNoticeList::SetButtonState(int tab) {
    const engine::Ref<TabButtonCmp>* tabs[] = {&tabSpecial, &tabRecommend, &tabAlways};
    for (int i = 0; i < 3; ++i) {
        if (TabButtonCmp* button = tabs[i]->Get()) {
            button->SetActive(i == tab);
        }
    }
}

void UIPopupNoticeList::SetBanner(int tab) {
    const bool strip = tab == static_cast<int>(NoticeData::eNoticeType::Recommend);
    if (horizontalScrollViewObj) {
        horizontalScrollViewObj->SetActive(strip);
    }
    if (arrowObj) {
        arrowObj->SetActive(strip);
    }
    if (verticalScrollViewObj) {
        verticalScrollViewObj->SetActive(!strip);
    }
    if (strip) {
        SetHorizontalBanner(tab);
    } else {
        SetVerticalBanner(tab);
    }
}

bool UIPopupNoticeList::CheckShowWelcomeMission() {
    const auto& info = DataManager::Instance().welcomeMissionInfo;
    if (!info) {
        return false;
    }
    // The end is the last second of the eighth day: a start on the 1st at 00:00:00 gives the 8th
    // at 23:59:59. That second itself still counts as open.
    const DateTime end = DateTime::ParseTolerant(info->start_date).AddDays(8).AddSeconds(-1);
    return !(TimeManager::Instance().presentServerTime() > end);
}

std::vector<std::shared_ptr<NoticeSlotCellData>> UIPopupNoticeList::Banners(int tab, bool vertical) {
    std::vector<std::shared_ptr<NoticeSlotCellData>> cells;
    for (const NoticeData& notice : TableManager::Instance().noticeDataList) {
        if (notice.notice_type != tab || !notice.IsShow()) {
            continue;
        }
        // The welcome mission's period is checked for the vertical layout only; the strip relies
        // on IsShow alone.
        if (vertical && notice.touchRoute() == NoticeData::eTouchRoute::WelcomeMission &&
            !CheckShowWelcomeMission()) {
            continue;
        }
        auto cell = std::make_shared<NoticeSlotCellData>();
        // The index is the position among the kept cells, not in the table, so skipped notices
        // leave no gaps.
        cell->m_Index = static_cast<int>(cells.size());
        cell->noticeData = notice;
        cell->hasNewMark = CheckTouchRouteNewMark(notice.touchRoute());
        cell->isSmall = vertical;
        cell->bannerImage = LoadBanerImage(vertical ? notice.smallBannerPath() : notice.bigBannerPath());
        cells.push_back(std::move(cell));
    }
    return cells;
}

void UIPopupNoticeList::SetVerticalBanner(int tab) {
    UIReuseGrid* grid = reuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    grid->ClearItem(false);
    for (auto& cell : Banners(tab, true)) {
        grid->AddItem(cell, false);
    }
    // InitData runs only the first time; later tab changes reuse the grid and just refresh its
    // cells.
    if (!grid->IsInit()) {
        grid->InitData();
    }
    grid->UpdateAllCellData(true);
}

void UIPopupNoticeList::SetHorizontalBanner(int tab) {
    engine::Grid* grid = horizontalGrid.Get();
    if (grid == nullptr) {
        return;
    }
    for (size_t i = 0; i < grid->Owner()->ChildCount(); ++i) {
        engine::Destroy(grid->Owner()->Child(i));
    }
    // The count, the index, the clip offset and the spring target are reset together, so the new
    // strip starts at its first page. OnClickArrow works out the page from the clip offset, and an
    // old offset would point into the previous strip.
    horiCnt = 0;
    horiIndex = 0;
    if (engine::Panel* panel = horiScrollPanel.Get()) {
        panel->SetClipOffset({0.0f, 0.0f});
        panel->Owner()->GetTransform().localPosition = {0.0f, 0.0f};
    }
    springTargetX = 0.0f;
    for (auto& cell : Banners(tab, false)) {
        engine::GameObject* object = engine::Templates::Instantiate(cellPrefab, grid->Owner());
        if (object == nullptr) {
            continue;
        }
        object->SetName("banner_" + std::to_string(cell->noticeData.id));
        if (auto* slot = object->GetComponent<UIPopupNoticeListSlot>()) {
            slot->UpdateData(cell);
        }
        // Counts only cells that were really created, because OnClickArrow takes this as the
        // number of pages.
        ++horiCnt;
    }
    grid->MarkDirty();
    grid->Reposition();
}

bool UIPopupNoticeList::CheckTouchRouteNewMark(NoticeData::eTouchRoute route) {
    CorvenaNewMarkManager& marks = CorvenaNewMarkManager::Instance();
    using Route = NoticeData::eTouchRoute;
    // A route without a case has no mark. Event recharge has two reasons for one, a new season or
    // a reward, and either is enough.
    switch (route) {
        case Route::EventJourney: return marks.CheckNewEventJourney();
        case Route::EventRecharge:
            return marks.CheckEventRechargeNewSeason() || marks.CheckEventRechargeReward();
        case Route::EventCraft: return marks.CheckEventCraftReward();
        case Route::EventQuiz: return marks.CheckEventQuiz();
        case Route::EventDice: return marks.CheckEventDice();
        default: return false;
    }
}

void UIPopupNoticeList::SetTabNewMark() {
    bool flags[3] = {false, false, false};
    for (const NoticeData& notice : TableManager::Instance().noticeDataList) {
        // The range check protects the index into flags, which has one entry per tab.
        if (notice.notice_type >= 0 && notice.notice_type <= 2 &&
            CheckTouchRouteNewMark(notice.touchRoute())) {
            flags[notice.notice_type] = true;
        }
    }
    for (size_t i = 0; i < tabNewMarkObjList.size() && i < 3; ++i) {
        if (tabNewMarkObjList[i]) {
            tabNewMarkObjList[i]->SetActive(flags[i]);
        }
    }
}

std::shared_ptr<const engine::TextureAsset> UIPopupNoticeList::LoadBanerImage(
    const std::string& path) {
    if (const auto cached = textureDic.find(path); cached != textureDic.end()) {
        return cached->second;
    }
    std::shared_ptr<const engine::TextureAsset> texture = UIPopupNoticeContents::LoadBannerImage(path);
    // An empty path gives no texture, so a blank one stands in. It is stored under the path as
    // well, and later calls return it without trying the file again.
    if (texture == nullptr) {
        texture = engine::Image(2, 2).ToTexture("blank");
    }
    textureDic.emplace(path, texture);
    return texture;
}

void UIPopupNoticeList::OnClickTab(int tab) {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    UIManager::Instance().AddPopupDic(eUIPopup::UIPopupNoticeList, {tab});
    SetButtonState(tab);
    SetBanner(tab);
}

void UIPopupNoticeList::SpringTo(int page) {
    // Pages lie to the right, so the panel moves left to show them: page 2 is at minus two page
    // widths. The y position is kept.
    springTargetX = -kPageWidth * static_cast<float>(page);
    if (UICommonScrollView* spring = springPanel.Get()) {
        engine::Vec2 target = spring->Owner()->GetTransform().localPosition;
        target.x = springTargetX;
        spring->MoveSpring(target, 0.3f);
    }
}

void UIPopupNoticeList::OnClickArrow(int direction) {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    const float x = horiScrollPanel ? horiScrollPanel->ClipOffset().x : 0.0f;
    const int n = horiCnt;
    // Finds the page whose centre lies within half a page of the clip offset, which grows to the
    // right while the panel moves left. The ranges are half open, so a boundary belongs to one
    // page: at 1.5 page widths the answer is 2, not 1. Beyond both ends it is -1.
    auto covering = [x, n]() {
        for (int k = 0; k < n; ++k) {
            const float center = kPageWidth * static_cast<float>(k);
            if (center - kPageWidth / 2 <= x && x < center + kPageWidth / 2) {
                return k;
            }
        }
        return -1;
    };
    // The index is worked out afresh from the scroll position at each touch, so a strip dragged by
    // hand continues from where it stands.
    horiIndex = 0;
    if (direction == 1) {
        if (n < 1) {
            return;
        }
        const int k = covering();
        // With three pages, page 1 leads to 2, while page 2 gives 3, which is past the end and
        // moves nothing. An offset that no page covers gives n and also stays put.
        horiIndex = k >= 0 ? k + 1 : n;
        if (horiIndex < n) {
            SpringTo(horiIndex);
        }
        return;
    }
    if (n < 1) {
        SpringTo(0);
        return;
    }
    const int k = covering();
    // From page 0 this gives -1 and the strip stays. If no page covers the offset, it goes to the
    // last page but one; with a single page that is -1 again.
    horiIndex = k >= 0 ? k - 1 : n - 2;
    if (horiIndex != -1) {
        SpringTo(horiIndex);
    }
}

void UIPopupNoticeList::OnClose() {
    // The side menu's new marks are refreshed on the way out, since notices opened from here may
    // have changed them. Without a HUD or side menu this step is skipped.
    UIHUD* hud = UIManager::Instance().PeekUserInformationUI();
    if (hud != nullptr && hud->sideMenuObj) {
        if (auto* menu = hud->sideMenuObj->GetComponentInChildren<UIHUDSideMenu>(true)) {
            menu->UpdateNewMarkAll();
        }
    }
    UIPopup::OnClose();
}
