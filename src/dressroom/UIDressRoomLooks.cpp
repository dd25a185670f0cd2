// The dress room's saved looks and collection sets: the save button, the set grid with its sort
// tabs, and the grid of saved looks.

#include <algorithm>

#include "core/SoundManager.h"
#include "dressroom/DressRoomCells.h"
#include "dressroom/UIDressRoom.h"
#include "engine/widgets/panel.h"
#include "player/DataManager.h"
#include "tables/TableText.h"
#include "ui/UIManager.h"
#include "ui/UIRefs.h"

namespace {

using UIRefs::SetShown;

}  // namespace

// Builds the drag callback for a cell: start true begins the drag on the scroll bar, false ends
// it. The page and its scroll bar are looked up when the callback runs, since either may be gone
// by then.
std::function<void()> UIDressRoom::ScrollBarAction(bool start) {
    engine::Ref<UIDressRoom> self(this);
    return [self, start] {
        UIDressRoom* live = self.Get();
        if (live == nullptr || !live->scrollBar) {
            return;
        }
        if (start) {
            live->scrollBar->OnDragStart();
        } else {
            live->scrollBar->OnDragEnd();
        }
    };
}

void UIDressRoom::OnClickSaveBtn() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01, false, nullptr);
    UIManager::Instance().AddPopup(eUIPopup::UIPopupSetSave, {}, true);
}

void UIDressRoom::OnClickSetBtn() { OnOpenSetGrid(); }

// Sets up the collection-set tab in a fixed order: state and pose button, sort tabs, layout, then
// the cells. It puts no set on; that happens when a cell is tapped.
void UIDressRoom::OnOpenSetGrid() {
    currentSetId = 0;
    currStep = DressRoomStep::eStep::sub_set;
    isShowPoseButton = true;
    // Id 0 takes the branch that hides the pose button and leaves the outfit alone.
    SetPoseButtonState(0, true);
    ResetOriginGrid();
    SetShown(wearSortButtonObj, true);
    engine::Ref<UIDressRoom> self(this);
    const auto onSort = [self](int sortType) {
        if (UIDressRoom* live = self.Get()) {
            live->OnClickSetSortButton(sortType);
        }
    };
    if (tabNewestBtn) {
        tabNewestBtn->Init(0, Text("set_sort_release"), onSort);
    }
    if (tabGradeBtn) {
        tabGradeBtn->Init(1, Text("set_sort_new"), onSort);
    }
    // Restores the marker of the sort chosen earlier, because currentSetSortType is not reset when
    // the tab opens.
    SetSortUIStateSet();
    if (scrollBar) {
        scrollBar->SetSliderHeight(setScrollBarSize);
        scrollBar->Owner()->GetTransform().localPosition = {0.0f, setScrollBarY};
    }
    if (engine::GameObject* bar = sortDecoBar.Get()) {
        bar->GetTransform().localPosition.y = -31.7f;
    }
    if (engine::Panel* panel = scrollViewPanel.Get()) {
        ClipWearList(*panel, 164.0f, 1100.0f);
    }
    if (engine::GameObject* holder = panelHolder.Get()) {
        holder->GetTransform().localPosition = {-80.0f, -80.0f};
    }
    if (engine::GameObject* grid = gridObj.Get()) {
        grid->GetTransform().localPosition = {-80.0f, 550.0f};
    }
    if (reuseScrollView) {
        reuseScrollView->ResetPosition();
    }
    UIReuseGrid* grid = reuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    // The old cells go before the prefab changes, as they were built for another kind of slot.
    grid->ClearItem(false);
    grid->GridPrefabChange(setSlot, static_cast<int>(slotSize.x), static_cast<int>(slotSize.y), 1);
    const DataManager& data = DataManager::Instance();
    for (const auto& [id, set] : TableManager::Instance().wearSetDataDic) {
        // A set is listed once its collection is complete. On the brand ambassador page the sets
        // of the selected brand are listed too, complete or not.
        bool counts = previewPage == eUIPage::UIBrandAmbassador && set.brand_id == selectBrandId;
        if (const auto record = data.serverCollectionSetDataDic.find(id);
            record != data.serverCollectionSetDataDic.end() && record->second.isComplete) {
            counts = true;
        }
        if (!counts) {
            continue;
        }
        auto cell = std::make_shared<DressRoomSetCellData>();
        cell->set_id = id;
        cell->dragStartAction = ScrollBarAction(true);
        cell->dragEndAction = ScrollBarAction(false);
        grid->AddItem(cell, false);
    }
    // The cells were added in table order, which is sort 0. Sort 1 is the same list backwards.
    if (currentSetSortType == 1 && grid->DataList()) {
        std::reverse(grid->DataList()->begin(), grid->DataList()->end());
    }
    grid->UpdateAllCellData(true);
}

// Highlights the tab of the current sort and moves the marker to that tab's x position, keeping
// the marker's own height.
void UIDressRoom::SetSortUIStateSet() {
    if (tabNewestBtn) {
        tabNewestBtn->SetActive(currentSetSortType == 0);
    }
    if (tabGradeBtn) {
        tabGradeBtn->SetActive(currentSetSortType == 1);
    }
    TabButtonCmp* active = currentSetSortType == 0 ? tabNewestBtn.Get() : tabGradeBtn.Get();
    if (engine::GameObject* marker = currentSortNotiIcon.Get(); marker != nullptr && active) {
        marker->GetTransform().localPosition.x = active->Owner()->GetTransform().localPosition.x;
    }
}

void UIDressRoom::OnClickSetSortButton(int sortType) {
    // Needed for more than speed: the list is sorted by reversing it in place, so a second tap on
    // the same tab would turn the order round. Sets 1, 2, 3 become 3, 2, 1 once per real change.
    if (sortType == currentSetSortType) {
        return;
    }
    currentSetSortType = sortType;
    SetSortUIStateSet();
    // The saved height belongs to the old order and would point at different sets after the
    // reversal.
    ClearSavedScrollHeight();
    if (UIReuseGrid* grid = reuseGrid.Get(); grid != nullptr && grid->DataList()) {
        std::reverse(grid->DataList()->begin(), grid->DataList()->end());
        grid->UpdateAllCellData(true);
    }
}

// The undo record must come first, because SetPoseButtonState clears wearCurrentDic when it puts
// the set on.
void UIDressRoom::OnClickedSetSlot(int setId) {
    UpdateUndoData(setId);
    SetPoseButtonState(setId, true);
    CheckNeedWear();
    if (UIReuseGrid* grid = reuseGrid.Get()) {
        for (int i = 0; i < grid->MaxCellData(); ++i) {
            if (auto cell = grid->GetCellData<DressRoomSetCellData>(i)) {
                // Assigned for every set cell, so the previous selection is cleared in the same
                // pass. The refresh below keeps the scroll position.
                cell->isSelected = cell->set_id == setId;
            }
        }
        grid->UpdateAllCellData(false);
    }
}

// Coming from the lobby, fashion week or a diary page, the load grid needs at least one saved
// look. From elsewhere it may open empty.
bool UIDressRoom::CanOpenLoadGrid() const {
    const int page = static_cast<int>(previewPage);
    const bool needsALook = previewPage == eUIPage::UIMainLobby ||
                            previewPage == eUIPage::UIFashionWeekReady ||
                            (page >= static_cast<int>(eUIPage::UIDiaryMain) &&
                             page <= static_cast<int>(eUIPage::UIDiaryPageEdit));
    if (!needsALook) {
        return true;
    }
    const auto& looks = DataManager::Instance().userSetDataList;
    // Saved looks are optional entries, so a list of empty slots counts as having none.
    return std::any_of(looks.begin(), looks.end(), [](const auto& look) { return look.has_value(); });
}

void UIDressRoom::OnClickLoadBtn() { OnOpenLoadGrid(); }

// Lists the saved looks. The step is set before the grid is fetched, so it changes even when there
// is no grid to fill.
void UIDressRoom::OnOpenLoadGrid() {
    HidePoseButton();
    currStep = DressRoomStep::eStep::sub_load;
    ResetOriginGrid();
    UIReuseGrid* grid = reuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    grid->ClearItem(false);
    grid->GridPrefabChange(userSetSlot, static_cast<int>(slotSize.x),
                           static_cast<int>(slotSize.y), 1);
    const int page = static_cast<int>(previewPage);
    // These pages keep the layout they have. The others get the two stage buttons and a lower
    // list, and lose the equipped-wear slot. Unlike in CanOpenLoadGrid, the brand ambassador page
    // belongs to this group.
    const bool ownModes = previewPage == eUIPage::UIMainLobby ||
                          previewPage == eUIPage::UIFashionWeekReady ||
                          previewPage == eUIPage::UIBrandAmbassador ||
                          (page >= static_cast<int>(eUIPage::UIDiaryMain) &&
                           page <= static_cast<int>(eUIPage::UIDiaryPageEdit));
    if (!ownModes) {
        SetShown(stageRecentBtnObj, true);
        SetShown(stageBestBtnObj, true);
        if (engine::Panel* panel = scrollViewPanel.Get()) {
            panel->SetClipRegion({0.0f, 0.0f}, {160.0f, 900.0f});
        }
        if (engine::GameObject* holder = panelHolder.Get()) {
            holder->GetTransform().localPosition = {-80.0f, -180.0f};
        }
        if (reuseScrollView) {
            reuseScrollView->ResetPosition();
        }
        if (engine::GameObject* gridObject = gridObj.Get()) {
            gridObject->GetTransform().localPosition = {-80.0f, 450.0f};
        }
        SetShown(objEquipedWear, false);
        SetShown(objNoneEquipedWearSlot, false);
    }
    const auto& looks = DataManager::Instance().userSetDataList;
    // At most the first five saved looks are shown, and empty ones are skipped.
    for (int i = 0; i < 5 && i < static_cast<int>(looks.size()); ++i) {
        if (looks[static_cast<size_t>(i)]) {
            auto cell = std::make_shared<DressRoomUserSetCellData>();
            // Keeps the place in userSetDataList, not the place in the grid. With looks saved at 0
            // and 3 the grid has two cells, and the second still carries 3, which
            // OnClickedUserSetSlot uses as the index.
            cell->user_set_index = i;
            grid->AddItem(cell, false);
        }
    }
    grid->UpdateAllCellData(true);
}

// Replaces the whole outfit with a saved look, as one undo step.
void UIDressRoom::OnClickedUserSetSlot(int userSetIdx) {
    DataManager& data = DataManager::Instance();
    // A negative index turns into a very large number here, so the size check below rejects it as
    // well.
    const auto index = static_cast<size_t>(userSetIdx);
    if (index >= data.userSetDataList.size() || !data.userSetDataList[index]) {
        return;
    }
    const WearsByType copy(data.userSetDataList[index]->userSetDic);
    // Comes before the assignment, since it reads wearCurrentDic as the look to go back to.
    UpdateUndoData(copy);
    data.wearCurrentDic = copy;
    if (UIMultiRoleCharacter* figure = Character()) {
        // Runs once wearCurrentDic holds the loaded look, so the figure is not set up while the
        // old one is still in place.
        figure->Initialize(eCharacterDataType::NONE);
    }
    const auto skin = copy.find(eWearType::skin);
    // A saved look with no skin, or with skin 0, falls back to skin 1.
    SetDressRoomSkin(skin != copy.end() && skin->second != 0 ? skin->second : 1);
    CheckNeedWear();
}
