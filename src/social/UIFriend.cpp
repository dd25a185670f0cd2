/*
 * Builds and redraws the friends page: the friend store's records become row copies, the rows go
 * to a reuse grid, and the panels, marks and buttons are switched to fit the mode. SetData starts
 * in the right-list mode and registers the tick; a lapsed record, the sort button and the reload
 * signal then lead to RefreshReuseGrid, which picks what to rebuild from isRequestOpen,
 * isSearchOpen and _isInGameFriend. SetSelectedUI keeps either one current friend or a set of ids.
 * It reads the row back from the grid, so the grid has to be filled before a row is selected.
 */
#include "social/UIFriend.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/UtilsScreen.h"
#include "core/TextFormat.h"
#include "core/TimeManager.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "social/FriendUserSlot.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/INewMarks.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"

namespace {

// For component refs the object that owns the component is switched. An unset ref is skipped, so
// callers need no check of their own.
template <class T>
void Show(const engine::Ref<T>& part, bool shown) {
    if (part) {
        part->Owner()->SetActive(shown);
    }
}

// Object refs are switched directly; for them this overload wins over the template.
void Show(const engine::Ref<engine::GameObject>& part, bool shown) {
    if (part) {
        part->SetActive(shown);
    }
}

// The new list holds the same shared rows as the caller's, so a later change to row->isSelected is
// seen through the grid without another fill.
void Fill(UIReuseGrid* grid, const std::vector<UIFriend::Row>& rows, bool toStart) {
    if (grid == nullptr) {
        return;
    }
    if (!grid->IsInit()) {
        grid->InitData();
    }
    auto list = std::make_shared<ReuseCellDataList>(rows.begin(), rows.end());
    grid->ChangeItem(std::move(list));
    grid->UpdateAllCellData(toStart);
}

}  // namespace

// Fractions are dropped and a negative time counts as zero. 90061.7 seconds become 90061: 25
// hours, 1501 % 60 = 1 minute and 1 second, so "25:01:01".
std::string FriendRemainText(double seconds) {
    const long long whole = seconds > 0 ? static_cast<long long>(seconds) : 0;
    // Redrawn every second on every row: written straight into a short text, with no formatter.
    char text[32];
    const int length = std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", whole / 3600,
                                     whole / 60 % 60, whole % 60);
    // snprintf returns the length it wanted to write, or a negative number on failure; the clamp
    // to 0..31 keeps the copy inside the buffer.
    return std::string(text, static_cast<size_t>(std::clamp(length, 0, int{sizeof text} - 1)));
}

// True means the notice is up and the caller must stop. With 199 friends it returns false and
// shows nothing; with 200 it refuses.
bool UIFriend::RefuseAtFriendLimit() {
    if (DataManager::Instance().GetFriendCount() < kMaxFriendCount) {
        return false;
    }
    UIManager::Instance().SetCommonNoticePopup(Text("toast_friend_count"),
                                               Text("toast_friend_count"),
                                               Text("common_confirm"), {});
    return true;
}

void UIFriend::OnAwake() {
    UIPage::OnAwake();
    if (lbTitle) {
        lbTitle->SetText(Text("content_name_friend"));
    }
    if (searchInput) {
        searchInput->SetPlaceholder(Text("dressroom_search"));
    }
    // No friend is chosen yet; selecting a row turns the visit button on.
    SetVisitEnabled(false);
    // The player's own room music follows the player to the friends.
    const auto& room = DataManager::Instance().myspacePageDataCache;
    if (room && room->jukeboxMusic) {
        SoundManager::Instance().PlayJukeboxBGM(room->jukeboxMusic->prop_id);
    }
    NetworkManager::friendListReloaded.Connect(*this, [this] {
        // The lists may reload while another page is current; the redraw is then skipped.
        const UIManager::BaseInfoPtr current = UIManager::Instance().GetCurrentUIBaseInfo();
        if (current && current->pageEnum == eUIPage::UIFriend) {
            RefreshReuseGrid();
        }
    });
}

void UIFriend::OnStart() {
    UIPage::OnStart();
    if (texBackground && bottomTr) {
        texBackground->SetSize(
            Utils::FitBackgroundToScreen(bottomTr->GetTransform().localPosition, texBackground->Size()));
    }
}

void UIFriend::SetData(const ParameterArray&) {
    currFriendData.reset();
    SetState(eFriendUIState::RightFriendList);
    SetRightFriendData(true);
    RefreshCounts();
    TimeTick();
    Show(objSortMark, sortByLoginTime);
    if (ITopBar* bar = UIManager::Instance().TopBar()) {
        bar->SetHUDState(eHUDState::ONLY_BACK_BUTTON);
    }
    engine::Ref<UIFriend> self(this);
    TimeManager::Instance().AddTickEvent(kTickName, [self] {
        if (UIFriend* page = self.Get()) {
            page->TimeTick();
        }
    });
}

void UIFriend::OnDestroying() {
    TimeManager::Instance().RemoveTickEvent(kTickName);
    visitCancel_.Cancel();
    UIPage::OnDestroying();
}

void UIFriend::OnClose() {
    // The friends' new marks are cleared on the server first; the page closes once they are.
    engine::Ref<UIFriend> self(this);
    // True means an answer is awaited and the callback closes the page; false means closing right
    // away. Both paths name UIPage::OnClose, because the page's own OnClose would ask to clear the
    // marks again.
    const bool waiting = INewMarks::Get().UnMarkFriendNewMark([self] {
        if (UIFriend* page = self.Get()) {
            page->UIPage::OnClose();
        }
    });
    if (!waiting) {
        UIPage::OnClose();
    }
}

// Only switches widgets. The callers set isSearchOpen and isRequestOpen themselves, and those
// flags, not state_, decide which grid is used.
void UIFriend::SetState(eFriendUIState state) {
    state_ = state;
    const bool right = state == eFriendUIState::RightFriendList;
    const bool search = state == eFriendUIState::FriendSearch;
    const bool request = state == eFriendUIState::FriendRequest;
    Show(objSearchInput, search);
    Show(objRightPanel, right);
    Show(objCenterPanel, !right);
    Show(multiRoleCharacter, right);
    Show(objCountPanel, !right);
    Show(objSearchTabOn, search);
    Show(objRequestTabOn, request);
    Show(btnDelete, !search);
    Show(btnAccept, request);
    if (!search) {
        Show(objDeleteEnabled, false);
    }
    if (request) {
        Show(objAcceptEnabled, false);
    }
}

void UIFriend::SetVisitEnabled(bool enabled) {
    Show(objVisitEnabled, enabled);
    Show(objVisitDisabled, !enabled);
}

void UIFriend::SetRightFriendData(bool isInGameFriend) {
    _isInGameFriend = isInGameFriend;
    FriendItemList.clear();
    Show(objHeartAllEnabled, isInGameFriend);
    Show(objHeartAllDisabled, !isInGameFriend);
    const DataManager& data = DataManager::Instance();
    std::vector<Row> rows;
    const auto& source = isInGameFriend ? data.serverFriendData : data.serverFacebookFriendData;
    for (const auto& [id, record] : source) {
        // The game store also holds received requests and ended relations, so it is filtered by
        // status; the social-network store is taken whole.
        if (!isInGameFriend || record.status == FriendItemCellData::kFriend) {
            rows.push_back(std::make_shared<FriendItemCellData>(record));
        }
    }
    // Latest login first, or earliest; equal logins by id, so the order is a strict one.
    const bool latest = sortByLoginTime;
    // With id 7 and id 3 both at 10:00 and id 1 at 09:00, latest first gives 3, 7, 1 and earliest
    // first gives 1, 3, 7.
    std::sort(rows.begin(), rows.end(), [latest](const Row& a, const Row& b) {
        if (a->loginTime != b->loginTime) {
            return latest ? b->loginTime < a->loginTime : a->loginTime < b->loginTime;
        }
        return a->id < b->id;
    });
    for (const Row& row : rows) {
        FriendItemList.insert_or_assign(row->id, row);
    }
    Fill(rightReuseGrid.Get(), rows, false);
    if (!rows.empty()) {
        // Every rebuild selects the first row again, which also sets currFriendData and draws that
        // friend's look. The row comes from the right grid only while search and requests are both
        // closed.
        SetSelectedUI(0);
        SetVisitEnabled(true);
        Show(btnDelete, true);
        return;
    }
    currFriendData.reset();
    SetVisitEnabled(false);
    Show(btnDelete, false);
    ShowOwnLook();
}

void UIFriend::ShowOwnLook() {
    // Without a friend's look the own figure still stands on the profile background, never on
    // an empty frame.
    ShowBackground(0);
    if (!multiRoleCharacter) {
        return;
    }
    const auto& saved = DataManager::Instance().userSetDataList;
    if (!saved.empty() && saved.front()) {
        multiRoleCharacter->SetDefaultWear();
        const auto look = saved.front()->userSetDic;
        for (const auto& [type, id] : look) {
            if (type == eWearType::skin) {
                multiRoleCharacter->SetSkinByPrefab(id, false);
            } else {
                multiRoleCharacter->SetWearByPrefab(id, false, true);
            }
        }
        if (lbSetName) {
            lbSetName->SetText(saved.front()->SetName);
        }
        return;
    }
    multiRoleCharacter->SetIrisDefaultWear();
    if (lbSetName) {
        lbSetName->SetText("");
    }
}

// An item missing from the table leaves the present background in place.
void UIFriend::ShowBackground(int item) {
    const auto& items = TableManager::Instance().itemUIDataDic;
    auto row = items.find(item != 0 ? item : kDefaultBackgroundItem);
    if (texBackground && row != items.end()) {
        texBackground->SetImage(ResourceManager::Instance().GetBGTexture(row->second.middle_image,
                                                                         true));
    }
}

void UIFriend::ShowFriendLook(const FriendItemCellData& record) {
    if (lbSetName) {
        lbSetName->SetText(record.userSetName);
    }
    ShowBackground(record.background);
    if (!multiRoleCharacter) {
        return;
    }
    // Dressed from the record's own look: the player's working look is never touched.
    multiRoleCharacter->SetDefaultWear();
    // The pieces go over the default wear set just above, so an empty look leaves the figure in
    // that default.
    for (const auto& [type, id] : record.LookOrEmpty()) {
        if (type == eWearType::skin) {
            multiRoleCharacter->SetSkinByPrefab(id, false);
        } else {
            multiRoleCharacter->SetWearByPrefab(id, false, true);
        }
    }
}

// With requests open a click toggles one row and several may be chosen; otherwise it chooses
// exactly one. An index without a row changes nothing.
void UIFriend::SetSelectedUI(int index) {
    const bool centre = isSearchOpen || isRequestOpen;
    UIReuseGrid* grid = centre ? centerReuseGrid.Get() : rightReuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    const Row row = grid->GetCellData<FriendItemCellData>(index);
    if (!row) {
        return;
    }
    if (isRequestOpen) {
        // The row's flag and the id set change together, because ShowRequests makes new rows and
        // restores their flags from the set.
        row->isSelected = !row->isSelected;
        if (row->isSelected) {
            selectUserIdSet.insert(row->id);
        } else {
            selectUserIdSet.erase(row->id);
        }
        ForEachActiveSlot(grid, [](FriendUserSlot& slot) { slot.SetSelectState(); });
        Show(objAcceptEnabled, !selectUserIdSet.empty());
        Show(objDeleteEnabled, !selectUserIdSet.empty());
        return;
    }
    for (int i = 0; i < grid->MaxCellData(); ++i) {
        if (const Row other = grid->GetCellData<FriendItemCellData>(i)) {
            other->isSelected = false;
        }
    }
    row->isSelected = true;
    currFriendData = row;
    ForEachActiveSlot(grid, [](FriendUserSlot& slot) { slot.SetSelectState(); });
    SetVisitEnabled(true);
    // Search results are selected without drawing a look or enabling deletion.
    if (!centre) {
        ShowFriendLook(*row);
        Show(objDeleteEnabled, true);
    }
}

void UIFriend::ForEachActiveSlot(UIReuseGrid* grid,
                                 const std::function<void(FriendUserSlot&)>& visit) {
    if (grid == nullptr) {
        return;
    }
    // Only cells now visible are visited; the others get their state from their row data when they
    // are next shown.
    for (const engine::Ref<UIReuseScrollViewCell>& cell : grid->CellListData()) {
        auto* slot = dynamic_cast<FriendUserSlot*>(cell.Get());
        if (slot != nullptr && slot->Owner()->ActiveInHierarchy()) {
            visit(*slot);
        }
    }
}

void UIFriend::ShowRequests() {
    FriendItemList.clear();
    std::vector<Row> rows;
    for (const auto& [id, record] : DataManager::Instance().serverFriendData) {
        if (record.status == FriendItemCellData::kRequestReceived) {
            auto row = std::make_shared<FriendItemCellData>(record);
            row->isSelected = selectUserIdSet.contains(id);
            rows.push_back(row);
            FriendItemList.insert_or_assign(id, row);
        }
    }
    Fill(centerReuseGrid.Get(), rows, true);
}

void UIFriend::RefreshCounts() {
    const DataManager& data = DataManager::Instance();
    Show(objRequestMark, data.CheckHasRequest());
    const std::string count =
        TextFormat::Format("{0}/{1}", {data.GetFriendCount(), kMaxFriendCount});
    for (const engine::Ref<engine::Label>& label : lbFriendCounts) {
        if (label) {
            label->SetText(count);
        }
    }
}

void UIFriend::RefreshReuseGrid() {
    ++redrawCount;
    if (isRequestOpen) {
        // Search results come from a server answer, not from the store, so while search is open
        // only the counts are redrawn.
        ShowRequests();
    } else if (!isSearchOpen) {
        SetRightFriendData(_isInGameFriend);
    }
    RefreshCounts();
}

void UIFriend::InitSelectActiveUI() {
    // The rows keep their own isSelected flags until ShowRequests builds new ones from the emptied
    // set.
    selectUserIdSet.clear();
    Show(objAcceptEnabled, false);
    Show(objDeleteEnabled, false);
}

void UIFriend::TimeTick() {
    const DateTime now = TimeManager::Instance().presentServerTime();
    bool lapsed = false;
    for (auto it = DataManager::Instance().serverFriendData.begin();
         it != DataManager::Instance().serverFriendData.end(); ++it) {
        if (it->second.IsLapsed(now)) {
            // The iterator gives the value as const; value() is the way to write to it. The redraw
            // waits until the loop is over, so several records lapsing together cost one rebuild.
            it.value().status = FriendItemCellData::kNoRelation;
            lapsed = true;
        }
    }
    if (lapsed) {
        RefreshReuseGrid();
    }
    UIReuseGrid* grid =
        isSearchOpen || isRequestOpen ? centerReuseGrid.Get() : rightReuseGrid.Get();
    ForEachActiveSlot(grid, [](FriendUserSlot& slot) { slot.SlotTimeCheck(); });
}

void UIFriend::OnClickLoginTimeSort() {
    // Flipped before the redraw, since SetRightFriendData reads it while sorting.
    sortByLoginTime = !sortByLoginTime;
    RefreshReuseGrid();
    Show(objSortMark, sortByLoginTime);
}

#ifdef RUNWAY_QA_TOOLS
void UIFriend::OnClickTest() {
    // Only the store is changed here; TimeTick finds the records and redraws.
    for (auto it = DataManager::Instance().serverFriendData.begin();
         it != DataManager::Instance().serverFriendData.end(); ++it) {
        if (it->second.status == FriendItemCellData::kRequestReceived) {
            it.value().expireTIme = DateTime::MinValue();
        }
    }
}
#endif
