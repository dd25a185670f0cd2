// The club craft state of the design hub: the development list and the craft list.

#include <algorithm>
#include <map>

#include "craft/ClubMakerCellData.h"
#include "craft/CraftRules.h"
#include "craft/UIDesign.h"
#include "engine/settings_store.h"
#include "player/DataManager.h"
#include "tables/TableText.h"
#include "ui/UIManager.h"
#include "ui/UIRefs.h"

namespace {

using UIRefs::SetShown;

using UIRefs::SetText;

// A wear without a table row gives -1, which equals none of the strip's categories, so
// SetClubDevList leaves it out.
int WearType(int wearId) {
    const auto& wears = TableManager::Instance().wearDataDic;
    const auto wear = wears.find(wearId);
    return wear != wears.end() ? wear->second.type : -1;
}

}  // namespace

// Runs from OnAwake in every state. The label positions match the stored sort values, 0 for name
// and 1 for progress.
void UIDesign::SetUpClubCraft() {
    SetShown(clubCraftDevDropDownObj, false);
    SetText(clubCraftDevDropDownLabelArr[0], Text("sort_name"));
    SetText(clubCraftDevDropDownLabelArr[1], Text("sort_progress"));
}

// Draws both tabs from isDevState, so callers must set that flag first. The sort choice is read
// back from the settings, with 0 as default, and any value but 1 is labelled as the name sort.
void UIDesign::SetClubTabLooks() {
    clubDevSort = engine::Settings::GetInt(CLUB_CRAFT_DEV_SORT_KEY, 0);
    SetText(clubCraftDevDropDownLabel, Text(clubDevSort == 1 ? "sort_progress" : "sort_name"));
    engine::Ref<UIDesign> weak(this);
    if (CommonButtonCtrl* dev = clubCraftTabButtonArr[0].Get()) {
        dev->SetButton(0, [weak](int id) { if (weak) weak->OnClickClubCraftDevTab(id); },
                       Text("club_craft_design_dev"));
        dev->SetActive(isDevState);
        dev->SetNewNoticeActive(false);
    }
    if (CommonButtonCtrl* craft = clubCraftTabButtonArr[1].Get()) {
        craft->SetButton(0, [weak](int id) { if (weak) weak->OnClickClubCraftWearTab(id); },
                         Text("club_craft_design_craft"));
        craft->SetActive(!isDevState);
        craft->SetNewNoticeActive(false);
    }
}

// Each tab has its own grid, so the other tab's objects are hidden before the list is filled.
void UIDesign::SetClubCraftCat(int cat) {
    SetShown(clubCraftProgrssSortObj, isDevState);
    SetShown(clubCraftDevObj, isDevState);
    SetShown(scrollViewParent, !isDevState);
    if (isDevState) {
        SetClubDevList(cat);
    } else {
        SetClubCraftList(cat);
    }
}

// Lists the developments of one category in three groups: liked, others, then completed ones, each
// sorted by displayName.
void UIDesign::SetClubDevList(int category) {
    UIReuseGrid* grid = rndReuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    grid->RemoveCellAll();
    std::vector<std::shared_ptr<ClubMakerCellData>> done, liked, others;
    const TableManager& tables = TableManager::Instance();
    for (const auto& [key, dev] : tables.clubCraftDevDataDic) {
        const int wear = CraftRules::DesignWearOf(eDesignPageState::ClubCraft, dev.club_design_id);
        if (WearType(wear) != category ||
            (isSearch && std::find(searchIDList.begin(), searchIDList.end(), wear) ==
                             searchIDList.end())) {
            continue;
        }
        auto cell = CraftRules::MakeClubDevCell(dev);
        // Completion is tested before the like, so a design that is both goes to the completed
        // group at the end. The name must be set by the time the groups are sorted, as the
        // comparison uses nothing else.
        cell->displayName = Text("wear_name_" + std::to_string(wear));
        (cell->isComplete ? done : cell->isLike ? liked : others).push_back(cell);
    }
    for (auto* group : {&liked, &others, &done}) {
        std::stable_sort(group->begin(), group->end(), [](const auto& a, const auto& b) {
            return a->displayName < b->displayName;
        });
        for (auto& cell : *group) {
            grid->AddItem(cell, false);
        }
    }
    grid->UpdateAllCellData(true);
}

// Keeps its rows in designWearCellDataList as FillGrid does, so RefreshCanMake can update their
// marks on this tab too.
void UIDesign::SetClubCraftList(int category) {
    UIReuseGrid* grid = reuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    grid->RemoveCellAll();
    CraftRules::FillFilter filter;
    filter.category = category;
    filter.searchIds = isSearch ? &searchIDList : nullptr;
    designWearCellDataList = CraftRules::FillRows(eDesignPageState::ClubCraft, filter);
    for (auto& row : designWearCellDataList) {
        grid->AddItem(BindRow(row), false);
    }
    grid->UpdateAllCellData(true);
}

bool UIDesign::CheckClubCraft(int designId) { return CraftRules::CheckClubCraft(designId); }

// Scrolls the development list to a design. It searches the cells already in the grid, so the list
// must have been filled for the right category; a design that is not there leaves the position
// alone. The tabs are redrawn first because SetDevState only stores the flag.
void UIDesign::ClubCraftDesignFocus(int designId) {
    SetClubTabLooks();
    UIReuseGrid* grid = rndReuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    for (int i = 0; i < grid->MaxCellData(); ++i) {
        auto cell = grid->GetCellData<ClubMakerCellData>(i);
        if (cell != nullptr && cell->designId == designId) {
            grid->SetPosition(i);
            return;
        }
    }
}

void UIDesign::OnClickClubCraftDevTab(int) {
    if (isDevState) {
        return;
    }
    isDevState = true;
    SetClubTabLooks();
    SetCategoryData(nCurrKey);
}

void UIDesign::OnClickClubCraftWearTab(int) {
    if (!isDevState) {
        return;
    }
    // Leaving the development tab ends a search, and this must come before the refill so that the
    // craft list appears unfiltered.
    SetSearchBtnObj(false);
    isDevState = false;
    CloseClubDropDown();
    SetClubTabLooks();
    SetCategoryData(nCurrKey);
}

// Stops the pending timer as well as hiding the list. Otherwise a list opened at 0 s, closed at 2
// s and reopened at 2.5 s would be hidden by the old timer at 3 s instead of staying until 5.5 s.
void UIDesign::CloseClubDropDown() {
    if (dropDwonBoxTimeCo) {
        StopRoutine(dropDwonBoxTimeCo);
        dropDwonBoxTimeCo = {};
    }
    SetShown(clubCraftDevDropDownObj, false);
}

engine::Routine UIDesign::CoHideDropDown() {
    co_await engine::WaitForSeconds{3.0f};
    SetShown(clubCraftDevDropDownObj, false);
    // Clears its own handle, so that CloseClubDropDown does not try to stop a routine that has
    // already run out.
    dropDwonBoxTimeCo = {};
}

void UIDesign::OnClickClubDevSortDropDown() {
    engine::GameObject* list = clubCraftDevDropDownObj.Get();
    if (list == nullptr) {
        return;
    }
    if (list->ActiveInHierarchy()) {
        CloseClubDropDown();
        return;
    }
    list->SetActive(true);
    dropDwonBoxTimeCo = StartRoutine(CoHideDropDown());
}

// Saves the choice in the settings, since SetClubTabLooks overwrites clubDevSort from there each
// time it runs.
void UIDesign::OnClickClubDevSort(int isProgress) {
    CloseClubDropDown();
    SetText(clubCraftDevDropDownLabel, Text(isProgress == 1 ? "sort_progress" : "sort_name"));
    clubDevSort = isProgress;
    engine::Settings::SetInt(CLUB_CRAFT_DEV_SORT_KEY, isProgress);
    SetCategoryData(nCurrKey);
}
