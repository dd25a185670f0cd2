/*
 * Shows a brand's wear sets and its single wears as two switchable views with a completion bar,
 * and lets the player open a set, a wear, the dress room or collect a set's reward. SetData copies
 * the set states from DataManager, fills both grids, chooses the view and then scrolls to a
 * requested set or wear one frame later. Ownership and live set states are read from DataManager,
 * while grid records hold what a cell needs to draw and callbacks into the page. A set cell also
 * works on its own: it can ask the server to complete a set whose wears are all owned, and it
 * handles the reply even if the grid has meanwhile given it another record.
 */
#include "brandzone/mall/UIBrandZoneCollection.h"

#include <algorithm>
#include <cstdint>

#include "analytics/FirebaseLogManager.h"
#include "brandzone/mall/BrandZoneRules.h"
#include "closet/ClosetReplies.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "tables/TableText.h"
#include "ui/AchievementEventManager.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UIRefs.h"

namespace {

// Both grids of the page use this handler, set again after each clearing and before records are
// added, so that the cell update at the end of a refill finds it.
void BindEveryCell(UICommonGrid2& grid) {
    grid.onCellChanged = [](int, UICommonGridCell2* cell) {
        if (cell != nullptr && cell->data()) {
            cell->UpdateCell(*cell->data());
        }
    };
}

// Gives 0 both for a wear the player has no entry for and for an entry with a count of 0, so
// callers test for more than 0 and need no lookup of their own.
int OwnedCount(int wearId) {
    const auto& owned = DataManager::Instance().ServerWearDataDict;
    const auto found = owned.find(wearId);
    return found != owned.end() ? found->second.cnt : 0;
}

}  // namespace

// ---- the shared widgets ----

void UICommonWearTab::Active(bool active) {
    UIRefs::SetShown(objActive, active);
    UIRefs::SetShown(objInactive, !active);
}

// Each lookup has a fallback, a null icon or rank 0, because slots are reused and would otherwise
// keep parts of the former wear.
void UICommonWearSlot::SetWearInfo(int wearId) {
    const TableManager& tables = TableManager::Instance();
    if (texWearIcon) {
        const auto ui = tables.wearUIDataDic.find(wearId);
        texWearIcon->SetImage(ui != tables.wearUIDataDic.end()
                                  ? ResourceManager::Instance().GetWearIconTexture(ui->second.wear_icon)
                                  : nullptr);
    }
    UIRefs::SetText(lbWearName, Text("wear_name_" + std::to_string(wearId)));
    const auto wear = tables.wearDataDic.find(wearId);
    SetStar(wear != tables.wearDataDic.end() ? wear->second.rank : 0);
}

// Rank 0 hides the star background, but the star grid is still set, so no stars remain from an
// earlier wear.
void UICommonWearSlot::SetStar(int rank) {
    UIRefs::SetShown(objStarGridBG, rank > 0);
    if (starGrid) {
        starGrid->Set(rank);
    }
}

// At most one of the two objects is shown: activate picks whether ownership is displayed at all,
// own picks which side. With activate false both are hidden.
void UICommonWearSlot::SetOwnState(bool activate, bool own) {
    UIRefs::SetShown(objOwnState, activate && own);
    UIRefs::SetShown(objNotOwnState, activate && !own);
}

void UICommonWearSlot::SetOwnCount(bool activate, int cnt) {
    UIRefs::SetShown(objOwnCount, activate && cnt > 0);
    UIRefs::SetText(lbOwnCount, std::to_string(cnt));
}

// ---- the page ----

void UIBrandZoneCollection::OnAwake() {
    // Types from 1 to 28 without a collection tab stay out of the map; their wears are then in no
    // tab and count towards no completion figure.
    for (int type = 1; type <= 28; ++type) {
        if (const auto tab = BrandZoneRules::CollectionTab(type)) {
            wearTypeToWearTabDict[static_cast<eWearTypeId>(type)] = *tab;
        }
    }
}

std::optional<int> UIBrandZoneCollection::TabOf(int wearType) const {
    const auto found = wearTypeToWearTabDict.find(static_cast<eWearTypeId>(wearType));
    if (found == wearTypeToWearTabDict.end()) {
        return std::nullopt;
    }
    return found->second;
}

// Reads the brand id, an optional flag for the view and an optional id to scroll to. The set data
// must be loaded before the grid is filled, and before SetCollectionView, which counts completion
// from the loaded list.
void UIBrandZoneCollection::SetData(const ParameterArray& param) {
    _brandId = UIParam::GetOr<int>(param, 0, -1);
    if (ITopBar* hud = UIManager::Instance().TopBar()) {
        hud->SetHUDState(eHUDState::BACK_BUTTON_WITH_WEALTH);
    }
    UIRefs::SetText(lbBrandCloset, Text("contentname_UIBrandCloset"));
    LoadServerWearSetData();
    SetGrid();
    SetCollectionView();
    // Without the flag the page stays in the collection view set just above. A false flag switches
    // to the clothes view.
    if (const bool* collection = UIParam::Get<bool>(param, 1)) {
        if (*collection) {
            SetCollectionView();
        } else {
            SetClothesView();
        }
    }
    // The id means a set in the collection view and a wear in the clothes view; the record's type
    // decides which is compared. If wear 501 is the third record, the index is 2. An id that is
    // not in the grid leaves 0, the first cell.
    const int* focus = UIParam::Get<int>(param, 2);
    int index = 0;
    UICommonGrid2* grid = (_isCollectionView ? collectionGrid : clothesGrid).Get();
    if (focus != nullptr && grid != nullptr) {
        for (size_t i = 0; i < grid->dataList.size(); ++i) {
            const auto& record = grid->dataList[i];
            const auto set = std::dynamic_pointer_cast<UIBrandZoneCollectionSetItemSlot::Data>(record);
            const auto wear = std::dynamic_pointer_cast<UIBrandZoneWearSlot::Data>(record);
            if ((set && set->setData.setID == *focus) ||
                (wear && wear->wearData != nullptr && wear->wearData->id == *focus)) {
                index = static_cast<int>(i);
                break;
            }
        }
    }
    if (_isCollectionView) {
        StartRoutine(ScrollToIndex(collectionGrid, collectionScrollView, index));
    } else {
        StartRoutine(ScrollToIndex(clothesGrid, clothesScrollView, index));
    }
}

void UIBrandZoneCollection::LoadServerWearSetData() {
    // The set states over the whole set table, as the collection's own entry builds them: a new
    // player's server knows no set yet, and each set still has its flags from the login.
    DataManager& data = DataManager::Instance();
    data.InitColletionBrandData();
    data.InitColletionData();
    // The page can get its data more than once, so both copies are emptied first; otherwise the
    // sets would be listed twice.
    serverWearSetDataList_All.clear();
    serverWearSetDataList_CurBrand.clear();
    const auto& sets = TableManager::Instance().wearSetDataDic;
    for (const auto& [id, state] : DataManager::Instance().serverCollectionSetDataDic) {
        serverWearSetDataList_All.push_back(state);
        // A set state does not name its brand, so the brand is taken from the set table. A state
        // without a table row stays in the full list but is not shown for the brand.
        const auto row = sets.find(state.setID);
        if (row != sets.end() && row->second.brand_id == _brandId) {
            serverWearSetDataList_CurBrand.push_back(state);
        }
    }
    // Higher set ids come first: 3, 1, 7 becomes 7, 3, 1. OnClickSetSlot passes the ids on in this
    // same order.
    std::sort(serverWearSetDataList_CurBrand.begin(), serverWearSetDataList_CurBrand.end(),
              [](const ServerWearSetData& a, const ServerWearSetData& b) { return a.setID > b.setID; });
}

void UIBrandZoneCollection::SetGrid() {
    if (UICommonGrid2* grid = collectionGrid.Get()) {
        grid->ClearAbsolutely();
        BindEveryCell(*grid);
        engine::Ref<UIBrandZoneCollection> self(this);
        for (const ServerWearSetData& set : serverWearSetDataList_CurBrand) {
            auto cell = std::make_shared<UIBrandZoneCollectionSetItemSlot::Data>();
            // Records start as NeedSet, so a cell first shows its preview and checks the set's
            // completion before it draws the figure.
            cell->state = UIBrandZoneCollectionSetItemSlot::eState::NeedSet;
            cell->setData = set;
            cell->scrollView = collectionScrollView;
            cell->onClickSetSlot = [self](int setId) {
                if (self) {
                    self->OnClickSetSlot(setId);
                }
            };
            grid->AddItem(cell, false);
        }
        grid->ResizeGrid();
        grid->UpdateAndApplyAllCells(false, false);
    }
    // Also fills the clothes grid with tab 0, although that view may be hidden; SetClothesView
    // relies on this and skips the refill when the tab is still 0.
    RefreshWearList(0);
}

void UIBrandZoneCollection::SetCollectionView() {
    _isCollectionView = true;
    UIRefs::SetShown(objCollectionView, true);
    UIRefs::SetShown(objClothesView, false);
    UIRefs::SetText(lbChangeViewBtn, Text("txt_bzcollection_wear"));
    // The first argument asks for the count over the brand's sets, in which case the tab number is
    // not used.
    SetCompletionUI(true, 0);
}

// _isCollectionView is changed first because RefreshWearList hands it to SetCompletionUI to decide
// what to count.
void UIBrandZoneCollection::SetClothesView() {
    _isCollectionView = false;
    UIRefs::SetShown(objCollectionView, false);
    UIRefs::SetShown(objClothesView, true);
    UIRefs::SetText(lbChangeViewBtn, Text("content_name_collection"));
    UIRefs::SetText(lbEmptyList, Text("txt_bzitem_empty"));
    // Entering the view starts at tab 0. The list is rebuilt only if another tab was open, since
    // SetGrid has already filled tab 0.
    if (_selectedTabIdx != 0) {
        _selectedTabIdx = 0;
        RefreshWearList(0);
    }
    SetCompletionUI(false, 0);
}

void UIBrandZoneCollection::ToggleCollectionOrClothes() {
    if (_isCollectionView) {
        SetClothesView();
    } else {
        SetCollectionView();
    }
}

void UIBrandZoneCollection::SelectTab(int tab) {
    // A click on the open tab does nothing, so the list keeps its scroll position.
    if (tab == _selectedTabIdx) {
        return;
    }
    _selectedTabIdx = tab;
    RefreshWearList(tab);
}

// Returns pointers into the wear table for the brand's wears in one tab, in table order. Wears
// without a tab never match, because an empty optional equals no number.
std::vector<const TableManager::WearData*> UIBrandZoneCollection::TabWears(int tabIdx) const {
    std::vector<const TableManager::WearData*> wears;
    for (const auto& [id, wear] : TableManager::Instance().wearDataDic) {
        if (wear.brand_id == _brandId && TabOf(wear.type_id) == tabIdx) {
            wears.push_back(&wear);
        }
    }
    return wears;
}

// Rebuilds the clothes grid for a tab, marks the tab button and recounts completion. It does not
// store the tab itself; SelectTab and SetClothesView set _selectedTabIdx before calling it.
void UIBrandZoneCollection::RefreshWearList(int tabIdx) {
    if (clothesScrollView) {
        clothesScrollView->ResetPosition();
    }
    for (size_t i = 0; i < wearTabList.size(); ++i) {
        if (wearTabList[i]) {
            wearTabList[i]->Active(static_cast<int>(i) == tabIdx);
        }
    }
    UICommonGrid2* grid = clothesGrid.Get();
    if (grid != nullptr) {
        grid->ClearAbsolutely();
        BindEveryCell(*grid);
        std::vector<const TableManager::WearData*> wears = TabWears(tabIdx);
        // Owned wears move to the front and table order is kept within both groups: A, B, C, D
        // with B and D owned becomes B, D, A, C. A plain partition would not promise that order.
        std::stable_partition(wears.begin(), wears.end(),
                              [](const TableManager::WearData* wear) { return OwnedCount(wear->id) > 0; });
        engine::Ref<UIBrandZoneCollection> self(this);
        for (const TableManager::WearData* wear : wears) {
            auto cell = std::make_shared<UIBrandZoneWearSlot::Data>();
            cell->wearData = wear;
            cell->scrollView = clothesScrollView;
            // The record can outlive the page, so the callback goes through a Ref and does nothing
            // once the page is gone.
            cell->onClickAction = [self](int wearId) {
                if (self) {
                    self->OnClickWearSlot(wearId);
                }
            };
            grid->AddItem(cell, false);
        }
        grid->ResizeGrid();
        grid->UpdateAndApplyAllCells(false, false);
    }
    // The empty notice also covers the case where there is no grid to fill.
    UIRefs::SetShown(objEmptyList, grid == nullptr || grid->dataList.empty());
    SetCompletionUI(_isCollectionView, tabIdx);
}

// Counts either complete sets of the brand or owned wears of a tab, and turns both into the same
// text, percentage and bar through CompletionOf. Three sets with one complete give done 1 and
// total 3.
void UIBrandZoneCollection::SetCompletionUI(bool ofAll, int tabIdx) {
    int done = 0;
    int total = 0;
    if (ofAll) {
        total = static_cast<int>(serverWearSetDataList_CurBrand.size());
        const auto& states = DataManager::Instance().serverCollectionSetDataDic;
        for (const ServerWearSetData& set : serverWearSetDataList_CurBrand) {
            // The page's list is a copy made at loading, and a set can be completed by a cell
            // while the page is open. The state in DataManager is therefore asked first; the copy
            // serves only if the set is no longer there.
            const auto live = states.find(set.setID);
            done += (live != states.end() ? live->second.isComplete : set.isComplete) ? 1 : 0;
        }
    } else {
        for (const TableManager::WearData* wear : TabWears(tabIdx)) {
            ++total;
            // A wear counts once however many copies are owned: counts of 3, 0 and 1 give 2 of 3.
            done += OwnedCount(wear->id) > 0 ? 1 : 0;
        }
        // A tab in which the brand has no wears hides the completion area, so no figure of 0 out
        // of 0 is shown.
        UIRefs::SetShown(objCompletion, total >= 1);
    }
    const BrandZoneRules::Completion figures = BrandZoneRules::CompletionOf(done, total);
    UIRefs::SetText(lbCompletionValue, figures.value);
    UIRefs::SetText(lbCompletionPercent, figures.percent);
    if (pgCompletion) {
        pgCompletion->SetValue(figures.fill);
    }
}

// Stores brand, clothes view and wear as the page's parameters before opening the popup. They are
// the three values SetData reads, so if the page is set up again it opens in the clothes view and
// looks for this wear.
void UIBrandZoneCollection::OnClickWearSlot(int wearId) {
    UIManager& ui = UIManager::Instance();
    ui.SetCurrentBasePageParam(Utils::ToParameter(_brandId, false, wearId));
    ui.AddPopup(eUIPopup::UIPopupCommonItemDetail, Utils::ToParameter(wearId, eRewardType::Wear, OwnedCount(wearId)));
}

// Replaces this page's entry with one that focuses on the clicked set, then puts the set's detail
// page on top; going back leads to the collection at that set. The detail page also gets the ids
// of the brand's other sets in display order.
void UIBrandZoneCollection::OnClickSetSlot(int setId) {
    std::vector<int> ids;
    for (const ServerWearSetData& set : serverWearSetDataList_CurBrand) {
        ids.push_back(set.setID);
    }
    // The brand id and the set ids are taken into locals before RemoveUIBaseInfo, so nothing after
    // the removal reads a member of the page.
    const int brandId = _brandId;
    UIManager& ui = UIManager::Instance();
    ui.RemoveUIBaseInfo();
    ui.AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIBrandZoneCollection), Utils::ToParameter(brandId, true, setId));
    ui.AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UICollectionSetDetail), Utils::ToParameter(setId, ids));
}

void UIBrandZoneCollection::OnClickBrandCloset() {
    // The dress room is told the page and brand it was opened from.
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIDressRoom),
                                        Utils::ToParameter(eUIPage::UIBrandZoneCollection, _brandId));
}

// Waits a frame before focusing, so the grids filled in SetData have had a frame to settle. The
// Refs are taken by value and live in the routine's own frame; they are tested after the wait
// because the widgets may be gone by then, and the body uses no member of the page.
engine::Routine UIBrandZoneCollection::ScrollToIndex(engine::Ref<UICommonGrid2> grid,
                                                     engine::Ref<UICommonScrollView> view, int index) {
    co_await engine::NextFrame{};
    if (grid && view && !grid->dataList.empty()) {
        grid->FocusCell(view.Get(), index, true, false);
    }
}

// ---- the set cell ----

std::unordered_map<std::uint64_t, int>& UIBrandZoneCollectionSetItemSlot::cellIdToDataIndexDic() {
    // One map for all set cells, from a cell's id to the index of the record it is waiting for. An
    // entry means that a completion request is open for that cell, and its absence tells a late
    // reply not to draw.
    static std::unordered_map<std::uint64_t, int> dic;
    return dic;
}

std::uint64_t UIBrandZoneCollectionSetItemSlot::CellId() const {
    // The address serves as the id, so it is unique only among cells that exist at the same time.
    return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(this));
}

// Takes over the record and then acts on its state: a finished set is drawn, a new one goes
// through preview and check, and a waiting one is left with its preview until the reply comes.
void UIBrandZoneCollectionSetItemSlot::UpdateCell(const UICommonGridCell2::Data& record) {
    const auto* typed = dynamic_cast<const Data*>(&record);
    if (typed == nullptr) {
        return;
    }
    if (_data.get() != typed) {
        UICommonGridCell2::UpdateCell(record);
        // From here on the state and flags are changed in this copy, which is also what the server
        // replies hold on to.
        _data = std::make_shared<Data>(*typed);
    }
    auto data = Bound();
    auto& loading = cellIdToDataIndexDic();
    // The cell was scrolled to another record while its request was open. If it asked for index 4
    // and now shows 9, the entry is removed and the set at 9 is handled as new; the reply for 4
    // then finds no entry and leaves the drawing alone.
    if (const auto entry = loading.find(CellId()); entry != loading.end() && entry->second != data->Index) {
        data->state = eState::NeedSet;
        loading.erase(entry);
    }
    switch (data->state) {
        case eState::Done:
            SetData();
            break;
        case eState::NeedSet:
            SetPreview();
            RepairCompleteState();
            break;
        case eState::WaitDataLoading:
            break;
    }
}

void UIBrandZoneCollectionSetItemSlot::SetPreview() { UIRefs::SetShown(objPreview, true); }

// Looks for a set that is marked neither complete nor rewarded although the player owns all its
// wears, and asks the server to complete it. In the other cases the set is drawn at once with the
// flags it has.
void UIBrandZoneCollectionSetItemSlot::RepairCompleteState() {
    auto data = Bound();
    const ServerWearSetData& set = data->setData;
    if (!set.isComplete && !set.isReward) {
        const auto& sets = TableManager::Instance().wearSetDataDic;
        const auto row = sets.find(set.setID);
        if (row != sets.end()) {
            const auto wears = row->second.GetWearSetDic();
            const auto owned = std::count_if(wears.begin(), wears.end(),
                                             [](const auto& wear) { return OwnedCount(wear.second) > 0; });
            // A set without wears must be excluded here, as 0 owned of 0 would otherwise count as
            // complete.
            if (!wears.empty() && static_cast<size_t>(owned) == wears.size()) {
                LoadAndSetData();
                return;
            }
        }
    }
    SetData();
    data->state = eState::Done;
}

void UIBrandZoneCollectionSetItemSlot::LoadAndSetData() {
    auto data = Bound();
    // State and map entry are written before the request goes out, because the reply handler
    // checks the entry to decide whether it may draw.
    data->state = eState::WaitDataLoading;
    cellIdToDataIndexDic()[CellId()] = data->Index;
    engine::Ref<UIBrandZoneCollectionSetItemSlot> self(this);
    // The weak pointer lets the record go when the cell takes another one. The reply then finds
    // neither record nor reason to draw and ends early.
    const std::weak_ptr<Data> asked = data;
    const int setId = data->setData.setID;
    NetworkManager::Instance().RequestCollectionSetComplete(setId, [self, asked, setId](const ParameterArray& result) {
        UIBrandZoneCollectionSetItemSlot* cell = self.Get();
        std::shared_ptr<Data> record = asked.lock();
        if (cell == nullptr || !record) {
            return;
        }
        const boost::json::value* answer = UIParam::Get<boost::json::value>(result, 0);
        // An accepted completion is written to DataManager, from which the completion bar counts,
        // and to the record, from which this cell draws. Both flags are set, so the set appears as
        // complete with its reward waiting.
        if (answer != nullptr && BrandZoneRules::SetCompleteAccepted(*answer)) {
            DataManager::Instance().UpdateServerCollectionData(setId);
            record->setData.isComplete = true;
            record->setData.isReward = true;
        }
        // A refused completion (any other code) is drawn as the set stands: not complete.
        record->state = eState::Done;
        auto& loading = cellIdToDataIndexDic();
        const auto entry = loading.find(cell->CellId());
        // Drawing needs two things: the cell still waits for this index, and it still holds this
        // very record. Otherwise the figure of one set would appear in the cell of another.
        if (entry != loading.end() && entry->second == record->Index) {
            loading.erase(entry);
            if (cell->_data == record) {
                cell->SetData();
            }
        }
    });
}

// Draws the cell from its record and takes the preview away. It may be called from a server reply,
// so it first checks that there is a record and an owning object.
void UIBrandZoneCollectionSetItemSlot::SetData() {
    auto data = Bound();
    if (!data || Owner() == nullptr) {
        return;
    }
    UIRefs::SetShown(objPreview, false);
    if (dragView) {
        dragView->scrollView = data->scrollView;
    }
    const int setId = data->setData.setID;
    if (UIMultiRoleCharacter* figure = chara.Get()) {
        // Dressed from the set alone: the dress room's working look is left as it is.
        figure->ClearPivots();
        figure->SetDefaultWear();
        // The skin is the one saved in the settings, with 0 when nothing has been saved.
        figure->SetSkinByPrefab(engine::Settings::GetInt(UIMultiRoleCharacter::kSkinSettingKey, 0), false);
        figure->SetWearBySet(setId, false, true, false);
    }
    UIRefs::SetText(lbName, Text("set_name_" + std::to_string(setId)));
    UIRefs::SetShown(objNotOwn, !data->setData.isComplete);
    UIRefs::SetText(lbNotOwn, Text("wardrobe_output_nothave"));
    const TableManager& tables = TableManager::Instance();
    const auto row = tables.wearSetDataDic.find(setId);
    // The special mark depends on the set's reward_id having an entry in the set reward table, not
    // on the player's progress.
    UIRefs::SetShown(objSpecialPos, row != tables.wearSetDataDic.end() && tables.setRewardDataDic.contains(row->second.reward_id));
    // isReward stands for a reward still to be collected: it is set on completion and cleared in
    // OnClickSetReward, and it drives both the reward button and the new mark.
    UIRefs::SetShown(objReward, data->setData.isReward);
    UIRefs::SetShown(newMark, data->setData.isReward);
}

void UIBrandZoneCollectionSetItemSlot::OnClickSetReward() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    auto data = Bound();
    if (!data) {
        return;
    }
    // The cell and the record are held separately and weakly, as either can be gone or replaced
    // when the reply arrives.
    engine::Ref<UIBrandZoneCollectionSetItemSlot> self(this);
    const std::weak_ptr<Data> asked = data;
    const int setId = data->setData.setID;
    NetworkManager::Instance().RequestGetCollectionReward(setId, [self, asked, setId](const ParameterArray& result) {
        const boost::json::value* answer = UIParam::Get<boost::json::value>(result, 0);
        if (answer == nullptr) {
            return;
        }
        // The reward and the mission progress belong to the player, so they are applied from the
        // answer even if the cell no longer exists. Only the flag and the two marks after them
        // depend on the record and the cell.
        RewardGet(setId, *answer);
        AchievementEventManager::Instance().MissionUpdate(*answer);
        if (auto record = asked.lock()) {
            record->setData.isReward = false;
        }
        if (UIBrandZoneCollectionSetItemSlot* cell = self.Get()) {
            UIRefs::SetShown(cell->objReward, false);
            UIRefs::SetShown(cell->newMark, false);
        }
    });
}

// Applies the answer to the player's data and shows the popup only if it brought rewards. The
// popup gets its own shared copy, since the list itself is returned to the caller.
std::vector<RewardInfo> UIBrandZoneCollectionSetItemSlot::RewardGet(int setId, const boost::json::value& answer) {
    std::vector<RewardInfo> rewards = ClosetReplies::ApplyCollectionReward(setId, answer);
    if (!rewards.empty()) {
        UIManager::Instance().SetCommonRewardPopup(std::make_shared<std::vector<RewardInfo>>(rewards), "", {}, 0, {},
                                                   true);
    }
    return rewards;
}

void UIBrandZoneCollectionSetItemSlot::OnClickSlot() {
    // The callback leads to the page's OnClickSetSlot, which removes the page's entry, so nothing
    // is done in the cell after it.
    if (auto data = Bound(); data && data->onClickSetSlot) {
        data->onClickSetSlot(data->setData.setID);
    }
}

// ---- the wear cell ----

void UIBrandZoneWearSlot::UpdateCell(const UICommonGridCell2::Data& record) {
    const auto* typed = dynamic_cast<const Data*>(&record);
    if (typed == nullptr || typed->wearData == nullptr) {
        return;
    }
    // As in the set cell, the record is copied only when it is a new one; replacing the held
    // record by itself would leave typed pointing at freed memory.
    if (_data.get() != typed) {
        UICommonGridCell2::UpdateCell(record);
        _data = std::make_shared<Data>(*typed);
    }
    const int wearId = typed->wearData->id;
    const int count = OwnedCount(wearId);
    if (UICommonWearSlot* slot = wearSlot.Get()) {
        slot->SetWearInfo(wearId);
        // Ownership and count are read from DataManager at each update and not from the record, so
        // a redraw shows wears gained since the grid was filled. The order of the cells changes
        // only when RefreshWearList runs again.
        slot->SetOwnState(true, DataManager::Instance().ServerWearDataDict.contains(wearId));
        slot->SetOwnCount(true, count);
    }
    if (dragView) {
        dragView->scrollView = typed->scrollView;
    }
}

void UIBrandZoneWearSlot::OnClickSlot() {
    auto data = std::dynamic_pointer_cast<Data>(_data);
    // The record, its callback and its wear are all checked, as a click can reach a cell that has
    // not been given a record yet.
    if (data && data->onClickAction && data->wearData != nullptr) {
        data->onClickAction(data->wearData->id);
    }
}
