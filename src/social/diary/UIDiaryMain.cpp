// The hub's lifecycle, its tabs and lists, and the paging of the grid.

#include "social/diary/UIDiaryMain.h"

#include <algorithm>

#include "core/SoundManager.h"
#include "core/TimeManager.h"
#include "core/TutorialGate.h"
#include "core/Utils.h"
#include "engine/settings_store.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "social/diary/DiaryRules.h"
#include "tables/TableText.h"
#include "ui/Collider2D.h"
#include "ui/IDiaryNewMarks.h"
#include "ui/ITopBar.h"
#include "ui/StyleCreateTime.h"
#include "ui/UIManager.h"
#include "ui/UIRefs.h"
#include "ui/UIReuseScrollView.h"

namespace {

using UIRefs::SetShown;

using UIRefs::SetText;

void Touch() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
}

// Gives the number that both diary requests take for the list in view: 0 while the hub shows
// question pages, 1 while it shows style pages.
int Kind(const DiaryHubState& state) {
    return state.isPage ? 0 : 1;
}

// Whether a next batch of the tab's list may change pages already in it: a diary batch's
// answers, looks, objects and likes go to the first page of their id wherever it is; a feed
// batch settles its own pages only.
bool BatchMayRewriteEarlierPages(eUISubCategory tab) {
    return tab == eUISubCategory::MyLogTab || tab == eUISubCategory::OtherLogTab;
}

// The page a thumbnail item of the grid holds.
const DiaryPageDetailData& ShownPage(const IReuseCellData& item) {
    // The cast is unchecked, so the item must be a DiaryThumbnailCellData. FillCellData puts
    // nothing else into shownCells_, and any new kind of item added there would break this.
    return static_cast<const DiaryThumbnailCellData&>(item).diaryPageDetailData;
}

}  // namespace

void UIDiaryMain::OnAwake() {
    UIPage::OnAwake();
    if (ITopBar* bar = UIManager::Instance().TopBar()) {
        bar->SetHUDState(eHUDState::ONLY_BACK_BUTTON);
    }
    // Starts on the player's own diary. SetOtherDiary points this at the visited diary and
    // UndoOtherUser brings it back; both targets belong to DataManager, so the page never frees
    // them.
    selectedDiaryData = &DataManager::Instance().serverUserDiaryData;
    SetStaticLabels();
}

// Assigns the drag callback instead of adding one, so running SetData again on the same page
// replaces the hook and a single drag still asks once.
void UIDiaryMain::HookPaging() {
    UIReuseScrollView* view =
        reuseGrid ? dynamic_cast<UIReuseScrollView*>(reuseGrid->m_ReuseScrollView.Get()) : nullptr;
    if (view == nullptr) {
        return;
    }
    // The scroll view stores the callback, so it captures references that are looked up again on
    // release rather than raw pointers to the page and the view.
    engine::Ref<UIDiaryMain> self(this);
    engine::Ref<UIReuseScrollView> weakView(view);
    // A release past the bottom end asks for the next batch.
    view->onDragFinished = [self, weakView] {
        UIDiaryMain* page = self.Get();
        UIReuseScrollView* live = weakView.Get();
        // The offset has to be more than one unit past the end: a release at -0.5 is ignored, one
        // at -40 asks for a batch.
        if (page != nullptr && live != nullptr && live->ConstraintOffset().y < -1.0f) {
            page->OnNextSearch();
        }
    };
}

void UIDiaryMain::OnStart() {
    UIPage::OnStart();
    SetBackCaption();
}

// Picks the back button's caption from the step that led here. isOverlapOtherLog deliberately has
// an empty case: the caption already on the bar stays.
void UIDiaryMain::SetBackCaption() {
    ITopBar* bar = UIManager::Instance().TopBar();
    if (bar == nullptr) {
        return;
    }
    switch (currDiaryState.diaryStep) {
        case eDiaryState::none:
            bar->SetBackButtonPreInfo();
            break;
        case eDiaryState::isOtherLog:
            bar->OverrideBackButtonLabel(eUIPage::UIDiaryDetail);
            break;
        case eDiaryState::isSearchAndFollow:
            bar->OverrideBackButtonLabel(eUIPage::UIDiaryMain);
            break;
        case eDiaryState::isOverlapOtherLog:
            break;
    }
}

// Puts a state on screen: parameter 0 is the hub state, 1 the state before it and 2 the page id to
// go with that. The labels and marks are set first, then the tab's branch fills the grid. It also
// runs on a page already open, through SetJangAdviceState, so nothing here may count on being
// called once.
void UIDiaryMain::SetData(const ParameterArray& param) {
    // The grid finds its scroll view when it starts, after the page woke.
    HookPaging();
    IDiaryNewMarks::Get().ReleaseDiaryNewMark();
    if (const auto* state = UIParam::Get<DiaryState>(param, 0)) {
        currDiaryState = *state;
    }
    // With a single parameter both "before" fields keep what they held. When a second one comes
    // without a third, beforePageID takes the fallback -1.
    if (param.size() > 1) {
        beforeDiaryState = UIParam::GetOr<DiaryState>(param, 1, DiaryState{});
        beforePageID = UIParam::GetOr<int>(param, 2, -1);
    }
    SetDailyLikeReward();
    SetWeeklyLikeReward();
    SetNewLayoutStyleNewMark();
    SetDynamicLabels();
    DataManager& data = DataManager::Instance();
    // For a visited diary the pointer is left alone here; SetOtherDiary sets it further down,
    // after SetDynamicLabels has already run.
    if (currDiaryState.selectedSubCat != eUISubCategory::OtherLogTab) {
        selectedDiaryData = &data.serverUserDiaryData;
    }
    SetShown(diaryTitleObj, currDiaryState.isPage);
    SetShown(magazineTitleObj, !currDiaryState.isPage);
    SetShown(provisioningBtnObj, !currDiaryState.isPage);
    switch (currDiaryState.selectedSubCat) {
        case eUISubCategory::MyLogTab:
            SetMyDiary();
            break;
        case eUISubCategory::OtherLogTab:
            SetOtherDiary();
            break;
        // The feed tabs send no request here: they show the list DataManager already holds, so
        // coming back to a feed keeps the batches loaded before. Tapping a tab goes through
        // SwitchToFeed, which does ask.
        default:
            SetSelectedTab();
            MakeThumbnail(false);
            break;
    }
    SetShown(menuNewMark, false);
    SetShown(followTabNewMark, false);
    // Zero means there is no position to bring back. The move is relative, so it has to follow the
    // grid rebuild in the switch above and must not be applied twice.
    if (currDiaryState.scrollPosition != 0.0f && reuseGrid && reuseGrid->m_ReuseScrollView) {
        reuseGrid->m_ReuseScrollView->MoveRelative({0.0f, currDiaryState.scrollPosition});
    }
    // Runs one tick at once, so the countdown is right from the start instead of after the first
    // timer event.
    TimeTick();
    engine::Ref<UIDiaryMain> self(this);
    TimeManager::Instance().AddTickEvent(kTickName, [self] {
        if (UIDiaryMain* page = self.Get()) {
            page->TimeTick();
        }
    });
}

void UIDiaryMain::OnDestroying() {
    TimeManager::Instance().RemoveTickEvent(kTickName);
    UIPage::OnDestroying();
}

void UIDiaryMain::SetStaticLabels() {
    for (const auto& [label, key] : staticLabels) {
        SetText(label, TableText::GetString(key));
    }
}

// On a visited diary just the follower and following counts switch to that user. The likes, the
// nickname, the level and the page count stay the player's own, whichever tab is open.
void UIDiaryMain::SetDynamicLabels() {
    const DataManager& data = DataManager::Instance();
    const ServerUserDiaryData& own = data.serverUserDiaryData;
    const bool page = currDiaryState.isPage;
    const bool visiting = currDiaryState.selectedSubCat == eUISubCategory::OtherLogTab &&
                          selectedDiaryData != nullptr;
    const ServerUserDiaryData& counted = visiting ? *selectedDiaryData : own;
    SetText(followerCountLabel, Utils::DiaryLikeCountToString(counted.userFollowerCount));
    SetText(followingCountLabel, Utils::DiaryLikeCountToString(counted.userFollowingCount));
    SetText(likeGetLabel, Utils::DiaryLikeCountToString(page ? own.pageTrendCount : own.styleTrendCount));
    SetText(likeSendLabel, std::to_string(page ? own.pageFavoriteCount : own.styleFavoriteCount));
    Utils::SetNicknameLabel(nicknameLabel.Get(), data.m_cMyInfo->nickname);
    SetText(levelLabel, "LV. " + std::to_string(data.m_cMyInfo->level));
    SetText(pageCountLabel,
            std::to_string(own.createCount) + "/" + std::to_string(DIARY_CREATE_LIMIT));
}

void UIDiaryMain::SetDailyLikeReward() {
    const auto& states = DataManager::Instance().diaryRewardDataList;
    // When no state is found for the daily row, the badge keeps its present visibility. Otherwise
    // it shows for a reward that was received and not yet accepted.
    if (const ServerDiaryRewardData* state =
            DiaryRules::FirstState(states, DiaryRules::DailyRewardRow(currDiaryState.isPage))) {
        SetShown(dailyLikeRewardObj, state->isReceivedReward && !state->isAcceptedReward);
    }
}

void UIDiaryMain::SetWeeklyLikeReward() {
    SetShown(weeklyLikeRewardObj,
             DiaryRules::HasLikesRewardWaiting(DataManager::Instance().diaryRewardDataList,
                                               currDiaryState.isPage));
}

void UIDiaryMain::SetNewLayoutStyleNewMark() {
    SetShown(newPageNewMarkObj, IDiaryNewMarks::Get().CheckDiaryNewPage(currDiaryState.isPage));
}

// Restarts the hub from a default state that carries over nothing but the page or style choice;
// tab, step and scroll position go back to their defaults. As SetData gets one parameter, the
// "before" fields survive.
void UIDiaryMain::SetJangAdviceState() {
    DiaryState state;
    state.isPage = currDiaryState.isPage;
    SetData(Utils::ToParameter(state));
}

void UIDiaryMain::SetSelectedTab() {
    // Closes an open menu by toggling it, which also plays the touch sound. The isMenuOpen test
    // matters: without it the toggle would open a closed menu.
    if (isMenuOpen) {
        OnClickShowMenu();
    }
    const eUISubCategory tab = currDiaryState.selectedSubCat;
    SetShown(popularityTabObj, tab == eUISubCategory::PopularityTab);
    SetShown(followComponents, tab == eUISubCategory::FollowTab ||
                                   tab == eUISubCategory::MyLogTab ||
                                   tab == eUISubCategory::OtherLogTab);
    SetShown(otherLogTabObj, tab == eUISubCategory::OtherLogTab);
    // The enum value of the tab is the index into tabOnObjs, so the array must follow the enum's
    // order. A tab with value 2 lights tabOnObjs[2] and turns the others off.
    for (size_t index = 0; index < tabOnObjs.size(); ++index) {
        SetShown(tabOnObjs[index], static_cast<size_t>(tab) == index);
    }
}

// Returns DataManager's own list, not a copy, so the sort in MakeThumbnail reorders the shared
// data. The feed tabs share one list, while the player's diary and the visited one have their own.
std::vector<DiaryPageDetailData>& UIDiaryMain::ShownList() {
    DataManager& data = DataManager::Instance();
    switch (currDiaryState.selectedSubCat) {
        case eUISubCategory::MyLogTab:
            return data.serverUserDiaryData.diaryDetailDataList;
        case eUISubCategory::OtherLogTab:
            return data.serverOtherDiaryData.diaryDetailDataList;
        default:
            return data.diaryPageDetailDataList;
    }
}

// ---- tabs ----

void UIDiaryMain::OnClickPopularityTabButton() {
    Touch();
    SwitchToFeed(eUISubCategory::PopularityTab);
}

void UIDiaryMain::OnClickSearchTabButton() {
    Touch();
    SwitchToFeed(eUISubCategory::SearchTab);
}

void UIDiaryMain::OnClickFollowTabButton() {
    Touch();
    SwitchToFeed(eUISubCategory::FollowTab);
}

// Opens a feed from its first batch, asking at position 0. The tab is marked at once, but the grid
// keeps its former cells until the answer arrives and MakeThumbnail rebuilds it.
void UIDiaryMain::SwitchToFeed(eUISubCategory tab) {
    if (currDiaryState.selectedSubCat == eUISubCategory::OtherLogTab) {
        // Has to run before the tab is assigned, because UndoOtherUser itself sets selectedSubCat
        // to SearchTab and would overwrite the choice.
        UndoOtherUser();
    }
    currDiaryState.selectedSubCat = tab;
    SetSelectedTab();
    engine::Ref<UIDiaryMain> self(this);
    NetworkManager::Instance().RequestDiarySearch(
        DiaryRules::SearchTypeOf(tab), Kind(currDiaryState), 0, [self](const ParameterArray& result) {
            UIDiaryMain* page = self.Get();
            if (page == nullptr) {
                return;
            }
            // While a tutorial plays, its own list stays.
            if (!TutorialGate::Get().IsTutorialPlaying()) {
                page->ApplyFeedBatch(UIParam::Text(result, 0), false);
            }
            // Clearing the step lets TimeTick update the cool-down again; it leaves early while
            // any step is set.
            page->currDiaryState.diaryStep = eDiaryState::none;
            page->MakeThumbnail(false);
        });
}

// Unwraps a feed answer and hands the same batch to the user data and the page list. The follow
// feed's batch sits one level deeper, under user_follow_list; the other feeds have it directly in
// result_data.
void UIDiaryMain::ApplyFeedBatch(const std::string& reply, bool isUpdate) {
    const boost::json::value parsed = DiaryRules::Parsed(reply);
    const boost::json::value batch =
        currDiaryState.selectedSubCat == eUISubCategory::FollowTab
            ? DiaryRules::Nested(parsed, {"msg", "result_data", "user_follow_list"})
            : DiaryRules::Nested(parsed, {"msg", "result_data"});
    DataManager& data = DataManager::Instance();
    data.InitDiarySearchUserData(batch, isUpdate);
    data.InitDiaryPageDataList(batch, isUpdate);
}

void UIDiaryMain::OnClickMyLogTabButton() {
    Touch();
    // Emptying the list is what makes SetMyDiary ask the server: with pages still in it, they
    // would be shown as they are. A tap on the tab therefore refreshes, while a return through
    // SetData reuses the loaded pages.
    DataManager::Instance().serverUserDiaryData.diaryDetailDataList.clear();
    SetMyDiary();
}

// Shows the player's own diary, from memory if possible. Like SwitchToFeed, it leaves a visited
// diary before it assigns the tab.
void UIDiaryMain::SetMyDiary() {
    if (currDiaryState.selectedSubCat == eUISubCategory::OtherLogTab) {
        UndoOtherUser();
    }
    currDiaryState.selectedSubCat = eUISubCategory::MyLogTab;
    SetSelectedTab();
    DataManager& data = DataManager::Instance();
    const ServerUserDiaryData& own = data.serverUserDiaryData;
    // Two cases need no request: a player who has created nothing, and a list already loaded. With
    // createCount 5 and an empty list, the first batch is asked for and the grid is built in the
    // callback.
    if (own.createCount == 0 || !own.diaryDetailDataList.empty()) {
        MakeThumbnail(false);
        return;
    }
    engine::Ref<UIDiaryMain> self(this);
    NetworkManager::Instance().RequestDiaryUserData(
        data.m_cMyInfo->user_id, Kind(currDiaryState), 0, [self](const ParameterArray& result) {
            UIDiaryMain* page = self.Get();
            if (page == nullptr) {
                return;
            }
            DataManager::Instance().InitServerDiaryData(DiaryRules::Parsed(UIParam::Text(result, 0)),
                                                        false);
            // The labels read the counts that the line above has just stored, so they come after
            // it.
            page->SetDynamicLabels();
            page->MakeThumbnail(false);
        });
}

// Shows the visited diary already held in serverOtherDiaryData; it sends no request, so the caller
// must have loaded that data first. UndoOtherUser is the counterpart that restores what is hidden
// here.
void UIDiaryMain::SetOtherDiary() {
    SetBackCaption();
    DataManager& data = DataManager::Instance();
    selectedDiaryData = &data.serverOtherDiaryData;
    UIManager& ui = UIManager::Instance();
    while (ui.GetCurrentPopupInstance<UIPopup>() != nullptr) {
        UIPopup* open = ui.GetCurrentPopupInstance<UIPopup>();
        ui.RemovePopup();
        // Stops if the same popup is still on top after the removal; without this test the loop
        // would never end.
        if (ui.GetCurrentPopupInstance<UIPopup>() == open) {
            break;
        }
    }
    currDiaryState.selectedSubCat = eUISubCategory::OtherLogTab;
    SetCountButtonsActive(false);
    SetSelectedTab();
    MakeThumbnail(false);
    SetCoolDownWidgets(false);
    SetOtherLogFollowBtns();
    // Written again because SetDynamicLabels, called earlier by SetData, may have used the
    // player's own counts while selectedDiaryData still pointed there.
    SetText(followerCountLabel, Utils::DiaryLikeCountToString(selectedDiaryData->userFollowerCount));
    SetText(followingCountLabel, Utils::DiaryLikeCountToString(selectedDiaryData->userFollowingCount));
}

// Leaves a visited diary. Order matters: the step is cleared before TimeTick, which would
// otherwise return early, and the pointer and tab are reset before SetDynamicLabels, so that it
// counts the player's own followers. The SearchTab set here is a passing value that both callers
// replace.
void UIDiaryMain::UndoOtherUser() {
    selectedDiaryData = &DataManager::Instance().serverUserDiaryData;
    currDiaryState.diaryStep = eDiaryState::none;
    currDiaryState.selectedSubCat = eUISubCategory::SearchTab;
    // Shows the countdown even if none is running; the TimeTick that follows hides it again when
    // no time remains.
    SetCoolDownWidgets(true);
    TimeTick();
    SetDynamicLabels();
    if (ITopBar* bar = UIManager::Instance().TopBar()) {
        bar->SetBackButtonPreInfo();
    }
    SetCountButtonsActive(true);
}

void UIDiaryMain::SetCountButtonsActive(bool active) {
    // The counts stay in sight on a visited diary (they show the visited user's); only their
    // buttons stop taking touches.
    for (const auto& button : followCountColliders) {
        if (button) {
            if (auto* collider = button->GetComponent<Collider2D>()) {
                collider->SetColliderEnabled(active);
            }
        }
    }
    for (const auto& hidden : otherUserHideObjs) {
        SetShown(hidden, active);
    }
}

void UIDiaryMain::SetCoolDownWidgets(bool shown) {
    SetShown(createCoolTimeObj, shown);
    SetShown(createPageCountObj, shown);
}

// A toggle, used by the menu button and by SetSelectedTab to close the menu. The mask and the tab
// panel follow isMenuOpen together.
void UIDiaryMain::OnClickShowMenu() {
    Touch();
    isMenuOpen = !isMenuOpen;
    SetShown(MenuMaskObj, isMenuOpen);
    SetShown(rightTabAnim, isMenuOpen);
}

// ---- the grid ----

void UIDiaryMain::MakeThumbnail(bool isUpdate) {
    if (!reuseGrid) {
        return;
    }
    std::vector<DiaryPageDetailData>& pages = ShownList();
    DiaryRules::SortPages(pages, currDiaryState.selectedSubCat);
    // A grid showing users is rebuilt even for an update, since its cells come from another
    // template and cannot hold pages.
    if (!isUpdate || gridShowsUsers_) {
        // A new list: no cell keeps what it showed.
        cellData_.clear();
        // Dropping the list along with cellData_ makes FillCellData start a new one, so no old
        // item can be found and reused.
        shownCells_.reset();
        if (reuseGrid->IsInit()) {
            reuseGrid->RemoveCellAll();
        }
        const bool page = currDiaryState.isPage;
        // The cell size follows the template in use: 353 by 650 for question pages, 344 by 634 for
        // style pages.
        reuseGrid->GridPrefabChange(engine::Templates::Get(diaryLayoutThumbnailSlot), page ? 353 : 344,
                                    page ? 650 : 634, 2);
        gridShowsUsers_ = false;
    }
    FillCellData(pages);
    if (!reuseGrid->IsInit()) {
        reuseGrid->InitData();
    }
    reuseGrid->ChangeItem(shownCells_);
    reuseGrid->UpdateAllCellData(!isUpdate);
}

// Builds the grid's items with as little work as possible. With 20 items shown and 40 sorted
// pages, if the first 20 match, from ends at 20 and just pages 20 to 39 are looked up. If page 7
// differs, the loop stops there and the whole list is made again, though unchanged pages still get
// their old items through cellData_.
void UIDiaryMain::FillCellData(const std::vector<DiaryPageDetailData>& pages) {
    // A batch lands after the pages shown: while those keep their places, their items stay and
    // only the batch's pages are looked up. A feed batch settles its own pages only, so the
    // pages before it are known by their ids; a diary batch may rewrite earlier pages (answers,
    // looks, likes by page id), so those are compared with what their items hold.
    const bool batchRewrites = BatchMayRewriteEarlierPages(currDiaryState.selectedSubCat);
    size_t from = 0;
    // Compares pointers, not contents: appending is right only while the grid reads this very
    // list.
    const bool shared = shownCells_ && reuseGrid->DataList() == shownCells_;
    // A shorter list skips the comparison, which would read past its end; from stays 0 and the
    // list is made again.
    if (shared && shownCells_->size() <= pages.size()) {
        for (; from < shownCells_->size(); ++from) {
            const DiaryPageDetailData& shown = ShownPage(*(*shownCells_)[from]);
            if (batchRewrites ? !(shown == pages[from]) : shown.pageID != pages[from].pageID) {
                break;
            }
        }
    }
    const bool relist = !shared || from < shownCells_->size();
    if (relist) {
        // Pages moved, changed or left: every page is looked up again.
        from = 0;
        // A new list is allocated instead of clearing the old one, which the grid may still be
        // reading until ChangeItem hands over the new one.
        shownCells_ = std::make_shared<ReuseCellDataList>();
        shownCells_->reserve(pages.size());
    }
    for (size_t at = from; at < pages.size(); ++at) {
        const DiaryPageDetailData& page = pages[at];
        const auto found = cellData_.find(page.pageID);
        // The id alone is not enough here. A page whose likes changed fails the full comparison
        // and gets a new item, and the old item is never written to.
        if (found != cellData_.end() && found->second->diaryPageDetailData == page) {
            shownCells_->push_back(found->second);
            continue;
        }
        auto item = std::make_shared<DiaryThumbnailCellData>();
        item->diaryPageDetailData = page;
        shownCells_->push_back(std::move(item));
    }
    // By id, the item of the last page with that id; a relist lets go of the pages that left.
    if (relist) {
        // Cleared only now, because the loop above still needed the old entries to find items to
        // reuse.
        cellData_.clear();
    }
    for (size_t at = from; at < pages.size(); ++at) {
        // Later entries overwrite earlier ones: if one id stands at positions 3 and 30, the map
        // ends with the item at 30, while both remain in the grid's list.
        cellData_[pages[at].pageID] =
            std::static_pointer_cast<DiaryThumbnailCellData>((*shownCells_)[at]);
    }
}

// Asks for the batch after the pages held and appends it through MakeThumbnail(true). A grid that
// shows users has no next page batch, so the call ends there.
void UIDiaryMain::OnNextSearch() {
    // The guard holds while the batch is on its way; one whose answer was refused (its callback
    // never runs) leaves nothing in flight, and the next drag asks again.
    if (gridShowsUsers_ || (nextPageLoading && NetworkManager::Instance().HasPendingRequest())) {
        return;
    }
    nextPageLoading = true;
    if (reuseGrid && reuseGrid->m_ReuseScrollView) {
        reuseGrid->m_ReuseScrollView->DisableSpring();
    }
    // The tab is captured with the request, so the answer is stored by the branch that matches
    // what was asked, even if the player has changed tabs meanwhile.
    const eUISubCategory tab = currDiaryState.selectedSubCat;
    const int at = DiaryRules::NextBatchAt(tab, ShownList());
    engine::Ref<UIDiaryMain> self(this);
    const auto done = [self, tab](const ParameterArray& result) {
        UIDiaryMain* page = self.Get();
        if (page == nullptr) {
            return;
        }
        page->nextPageLoading = false;
        if (tab == eUISubCategory::MyLogTab || tab == eUISubCategory::OtherLogTab) {
            DataManager::Instance().UpdateDiaryUserPageData(
                DiaryRules::Parsed(UIParam::Text(result, 0)), tab == eUISubCategory::OtherLogTab);
        } else {
            page->ApplyFeedBatch(UIParam::Text(result, 0), true);
        }
        page->MakeThumbnail(true);
    };
    if (tab == eUISubCategory::MyLogTab || tab == eUISubCategory::OtherLogTab) {
        const DataManager& data = DataManager::Instance();
        // The player's id is already text, while the visited user's is a number and is converted
        // for the request.
        const std::string owner = tab == eUISubCategory::MyLogTab
                                      ? data.m_cMyInfo->user_id
                                      : std::to_string(data.serverOtherDiaryData.userID);
        NetworkManager::Instance().RequestDiaryUserData(owner, Kind(currDiaryState), at, done);
        return;
    }
    NetworkManager::Instance().RequestDiarySearch(DiaryRules::SearchTypeOf(tab), Kind(currDiaryState),
                                                  at, done);
}

// ---- the creation cool-down ----

std::int64_t UIDiaryMain::CoolDownRemain() const {
    // Pages and styles keep their creation times under separate settings keys, so creating one
    // does not start the other's cool-down.
    const char* key = currDiaryState.isPage ? DiaryRules::kPageCreateTimeKey
                                            : DiaryRules::kStyleCreateTimeKey;
    // Asked every second: the ticks as a number, with no text made for them.
    const std::int64_t now = StyleCreateTime::TicksOf(TimeManager::Instance().presentServerTime());
    return DiaryRules::CoolDownRemain(engine::Settings::GetString(key), now);
}

void UIDiaryMain::TimeTick() {
    // Comes before the early return below, so a batch that never answered is let go on a visited
    // diary too.
    if (nextPageLoading && !NetworkManager::Instance().HasPendingRequest()) {
        nextPageLoading = false;
    }
    // While a step is set the tick leaves the cool-down widgets alone; otherwise it could bring
    // back what SetOtherDiary hid.
    if (currDiaryState.diaryStep != eDiaryState::none) {
        return;
    }
    const std::int64_t remain = CoolDownRemain();
    // At zero or below the countdown is hidden and its text is left as it was, since nobody sees
    // it.
    SetShown(createCoolTimeObj, remain >= 1);
    if (remain >= 1) {
        SetText(createCoolTimeLable, DiaryRules::CoolDownText(remain));
    }
}
