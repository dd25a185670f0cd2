/*
 * Drives the wish list popup and, in a second mode, the craft event view, over the same wear grid,
 * model and material list. A tap runs from WishListSetSlot to OnSelectedSlot and RefreshWearFrame,
 * which sets _wearSetDic, dresses the model and fills the wear grid; the material list is worked
 * out last, from the cells marked isPutOn. Pins live in DataManager's serverWishList, keyed by
 * slot number, and are changed in the network callbacks. Handlers that lead on to other pages call
 * RecordState first, so the view can be rebuilt from its type, slot and put-on wears.
 */
#include "closet/UIPopupWishList.h"

#include "analytics/FirebaseLogManager.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <tuple>

#include "closet/UICollectionBrandSelect.h"
#include "core/DateTime.h"
#include "core/SoundManager.h"
#include "core/TextFormat.h"
#include "core/TimeManager.h"
#include "core/Utils.h"
#include "engine/log.h"
#include "engine/widgets/panel.h"
#include "net/NetworkManager.h"
#include "net/RecvCraftEvent.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "player/RewardInfo.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/CommonWearCompactCellData.h"
#include "ui/IGetRoutes.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UIRefs.h"

namespace {

constexpr std::string_view kTag = "UIPopupWishList";
using State = eCommonWearCompactSlotState;

using UIRefs::SetText;

using UIRefs::SetShown;

// Slot numbers start at 1 while the popup's slot indices start at 0, so callers pass the index
// plus one. Null means that the slot isn't open; an open slot without a set has a record whose
// saved_set_id is 0.
const ServerWishList* RecordOf(int slotNumber) {
    const auto& records = DataManager::Instance().serverWishList;
    const auto found = records.find(slotNumber);
    return found != records.end() ? &found->second : nullptr;
}

const TableManager::WearSetData* SetRow(int setId) {
    const auto& sets = TableManager::Instance().wearSetDataDic;
    const auto found = sets.find(setId);
    return found != sets.end() ? &found->second : nullptr;
}

const ServerWearSetData* CollectionOf(int setId) {
    const auto& records = DataManager::Instance().serverCollectionSetDataDic;
    const auto found = records.find(setId);
    return found != records.end() ? &found->second : nullptr;
}

int Owned(int wearId) { return DataManager::Instance().GetUserItemCount(eUserItemType::wear, wearId); }

bool IsMakingRoute(int type) { return type >= 13 && type <= 17; }

// The models only show the set: they leave the player's own outfit as it is.
constexpr bool kKeepOutfit = false;

void Dress(UIMultiRoleCharacter* model, const std::vector<int>& wears) {
    if (model == nullptr) {
        return;
    }
    // Back to the default outfit first, because the wears are added one by one and those of the
    // set shown before would otherwise stay on.
    model->SetDefaultWear();
    for (int wear : wears) {
        model->SetWearByPrefab(wear, kKeepOutfit, true);
    }
}

void ScaleAfterFirst(UIReuseGrid* grid) {
    if (grid == nullptr) {
        return;
    }
    engine::GameObject* owner = grid->Owner();
    for (size_t i = 1; i < owner->ChildCount(); ++i) {
        owner->Child(i)->GetTransform().localScale = {0.9f, 0.9f};
    }
}

ITopBar* Hud() { return UIManager::Instance().PeekTopBar(); }

void RefreshGauge() {
    if (ITopBar* hud = Hud()) {
        hud->UpdateHUDWishList();
    }
}

}  // namespace

// ---- WishListSetSlot ----

void WishListSetSlot::Init(int idx) {
    slotIdx = idx;
    _isSelected = false;
    // serverWishList has one record for each open slot, so its size is the number of open slots,
    // and they are taken to fill from the front. With 3 records indices 0 to 2 are active, 3 is
    // the next to open and 4 onward are locked.
    const int open = static_cast<int>(DataManager::Instance().serverWishList.size());
    _isActive = idx < open;
    _isNextInactiveSlot = idx == open;
    if (idx > 0) {
        const auto& rows = TableManager::Instance().wishListDataDic;
        // The table is keyed by slot number, so index 1 reads row 2. A missing row shows as Lv.0,
        // and index 0 gets no level text.
        const auto row = rows.find(idx + 1);
        SetText(lbInactice,
                TextFormat::Format("Lv.{0}", {row != rows.end() ? row->second.open_level : 0}));
    }
    Refresh();
}

void WishListSetSlot::Refresh() {
    // Hides the state objects first and then shows those of the one state that applies: locked,
    // open without a set, complete or in progress. That way a slot whose state changed leaves
    // nothing of the old one on screen.
    for (const auto& object : {objSlotInfo, objNormal, objComplete, objNonSelected, objInactice,
                               objInactivePlus}) {
        SetShown(object, false);
    }
    SetShown(objSelected, _isSelected);
    if (!_isActive) {
        SetShown(objInactice, true);
        SetShown(objInactivePlus, _isNextInactiveSlot);
        return;
    }
    const ServerWishList* record = RecordOf(slotIdx + 1);
    const TableManager::WearSetData* set = record != nullptr ? SetRow(record->saved_set_id) : nullptr;
    if (set == nullptr) {
        SetShown(objNonSelected, true);
        return;
    }
    SetShown(objSlotInfo, true);
    std::vector<int> wears;
    int owned = 0;
    for (const auto& [slot, wear] : set->GetWearSetDic()) {
        wears.push_back(wear);
        owned += Owned(wear) > 0 ? 1 : 0;
    }
    Dress(uiModel.Get(), wears);
    const ServerWearSetData* collection = CollectionOf(set->id);
    // The completion flag wins over the count: such a slot reads 100 whatever the inventory holds
    // now.
    if (collection != nullptr && collection->isComplete) {
        SetShown(objComplete, true);
        SetText(lbProgress, "100");
        return;
    }
    SetShown(objNormal, true);
    // Guards the division below; a set without wears reads 00.
    if (wears.empty()) {
        SetText(lbProgress, "00");
        return;
    }
    // Wears owned at least once over wears in the set: 2 of 3 is 66.67 and shows as 67. Several
    // copies of one wear count as one.
    const float share = std::min(100.0f, static_cast<float>(owned) / static_cast<float>(wears.size()) * 100.0f);
    SetText(lbProgress, TextFormat::ToString(std::round(share), "N0"));
}

void WishListSetSlot::SetNextSlot() {
    _isNextInactiveSlot = true;
    Refresh();
}

void WishListSetSlot::SetSelectState(bool selected) {
    _isSelected = selected;
    SetShown(objSelected, selected);
}

void WishListSetSlot::OnClickedSlot() {
    // _isActive decides what a tap means: an open slot is selected, the next one starts opening,
    // and a locked one beyond it ignores the tap. Selecting the selected slot again is skipped, so
    // the popup isn't redrawn for nothing.
    if (_isActive) {
        if (!_isSelected) {
            SetSelectState(true);
            if (auto* popup = UIManager::Instance().GetCurrentPopupInstance<UIPopupWishList>()) {
                popup->OnSelectedSlot(slotIdx, std::nullopt);
            }
        }
        return;
    }
    if (!_isNextInactiveSlot) {
        return;
    }
    const auto& rows = TableManager::Instance().wishListDataDic;
    const auto row = rows.find(slotIdx + 1);
    if (row == rows.end()) {
        engine::Log::Error(kTag, "can not found wish list data : " + std::to_string(slotIdx));
        return;
    }
    const int level = row->second.open_level;
    const int price = row->second.open_cost;
    const int slotNumber = slotIdx + 1;
    DataManager& data = DataManager::Instance();
    engine::Ref<WishListSetSlot> self(this);
    // Below the row's level the slot costs sapphires; at or above it opening is free after a
    // confirmation. With open_level 10, a player at level 8 pays open_cost and one at level 10
    // pays nothing.
    if (data.m_cMyInfo->level < level) {
        // Settled before the request, against the balance prior to the payment: 30 free sapphires
        // and a price of 50 give true.
        const bool inApp = data.m_cMyInfo->free_sapphire < price;
        UIManager::Instance().CheckSapphireUse(price, [self, level, slotNumber, price, inApp] {
            if (WishListSetSlot* live = self.Get()) {
                live->OpenSlot(level, slotNumber, false, price, inApp);
            }
        });
        return;
    }
    UIManager::Instance().SetCommonNoticePopup(
        Text("wishlist_expand_slot_title"),
        TextFormat::Format(Text("wishlist_expand_slot_msg_free"), {level, slotNumber}),
        Text("common_confirm"), [self, level, slotNumber] {
            if (WishListSetSlot* live = self.Get()) {
                live->OpenSlot(level, slotNumber, true, 0, false);
            }
        });
}

// Nothing is changed until the server answers. The cache, the log and the payment are then applied
// even if the slot or the popup has gone in the meantime, since they concern the player's data;
// just the redraw needs both alive.
void WishListSetSlot::OpenSlot(int level, int slotNumber, bool isFree, int price,
                               bool inAppSapphire) {
    engine::Ref<WishListSetSlot> self(this);
    NetworkManager::Instance().RequestPutWishList([self, level, slotNumber, isFree, price,
                                                   inAppSapphire](const ParameterArray&) {
        DataManager& data = DataManager::Instance();
        // A set id of 0 makes the slot open but empty. The record has to be in place before
        // OnOpenedSlot, whose refresh looks it up.
        data.serverWishList[slotNumber] = ServerWishList{0, slotNumber};
        // Logged before the price leaves the cache, so the balance after it reads right.
        FirebaseLogManager::Instance().OnWishlistOpenSlot(isFree, isFree ? 0 : price, level,
                                                          slotNumber, inAppSapphire);
        if (!isFree) {
            data.m_cMyInfo->UseSapphire(price);
        }
        WishListSetSlot* live = self.Get();
        auto* popup = UIManager::Instance().GetCurrentPopupInstance<UIPopupWishList>();
        if (live != nullptr && popup != nullptr) {
            popup->OnOpenedSlot(live->slotIdx);
        }
    });
}

// ---- the popup ----

void UIPopupWishList::OnAwake() {
    UIPopup::OnAwake();
    SetText(lbNoneMsg, Text("wishlist_none_select_msg"));
    SetText(lbSelectSetBtn, Text("wishlist_select_set"));
    SetText(lbRecommendSetBtn, Text("wishlist_recommend_set"));
    SetText(lbEnoughMaterial, Text("wishlist_enough_material"));
    SetText(lbLackMaterial, Text("wishlist_lack_material_title"));
    SetText(lbMissionReceiveBtn, Text("common_receive"));
    SetText(lbMissionFinishBtn, Text("txt_complete"));
    SetText(lbMissionProgressBtn, Text("common_proceeding"));
    SetText(lbMissionDesc, Text("event_craft_desc"));
}

void UIPopupWishList::SetData(const ParameterArray& param) {
    // The parameter order is type, slot index, put-on wears, the same that StateParam writes, so
    // the two must change together. Missing values give the wish list, slot 0 and no wears.
    _type = UIParam::GetOr<eType>(param, 0, eType::wishList);
    const int index = UIParam::GetOr<int>(param, 1, 0);
    const WearSet wears = UIParam::GetOr<WearSet>(param, 2, {});
    const bool wishList = _type == eType::wishList;
    SetShown(objWishListTop, wishList);
    SetShown(objSetName, wishList);
    SetShown(objHelpBtn, wishList);
    SetShown(objEventCraftTop, !wishList);
    SetShown(objMissionFrame, !wishList);
    SetText(lbTimer, "");
    SetText(lbMissionTitle, "");
    SetText(lbSetName, "");
    if (!wishList) {
        SetEventMode();
        // SetEventMode leaves 0 here when it finds no season to show, and has by then closed the
        // popup, so there is nothing left to draw.
        if (_eventSeason != 0) {
            RefreshEventView(wears);
        }
        return;
    }
    SetText(lbTitle, Text("content_name_wishlist"));
    for (size_t i = 0; i < setSlots.size(); ++i) {
        if (WishListSetSlot* slot = setSlots[i].Get()) {
            slot->Init(static_cast<int>(i));
            slot->SetSelectState(static_cast<int>(i) == index);
        }
    }
    OnSelectedSlot(index, wears);
}

int UIPopupWishList::SelectedIndex() const { return _selectedSlot ? _selectedSlot->slotIdx : 0; }

int UIPopupWishList::SelectedSetId() const {
    if (!_selectedSlot) {
        return 0;
    }
    const ServerWishList* record = RecordOf(_selectedSlot->slotIdx + 1);
    return record != nullptr ? record->saved_set_id : 0;
}

// The wears argument carries the put-on wears of a restored state; a tap passes none, which puts
// on the whole set. The slot already selected is ignored, and the previous one loses its mark
// before _selectedSlot moves on, so one slot at a time is marked.
void UIPopupWishList::OnSelectedSlot(int idx, const std::optional<WearSet>& wears) {
    if (idx < 0 || idx >= static_cast<int>(setSlots.size())) {
        return;
    }
    WishListSetSlot* slot = setSlots[static_cast<size_t>(idx)].Get();
    if (slot == nullptr || slot == _selectedSlot.Get()) {
        return;
    }
    if (WishListSetSlot* previous = _selectedSlot.Get()) {
        previous->SetSelectState(false);
    }
    _selectedSlot = slot;
    slot->SetSelectState(true);
    RefreshWearFrame(wears);
}

void UIPopupWishList::OnOpenedSlot(int idx) {
    if (idx + 1 < static_cast<int>(setSlots.size())) {
        if (WishListSetSlot* next = setSlots[static_cast<size_t>(idx + 1)].Get()) {
            next->SetNextSlot();
        }
    }
    if (idx >= 0 && idx < static_cast<int>(setSlots.size())) {
        if (WishListSetSlot* slot = setSlots[static_cast<size_t>(idx)].Get()) {
            // The flags change before the calls: Refresh draws from them, and OnClickedSlot
            // selects the slot only when _isActive is true. That last call is what brings the
            // newly opened slot into view.
            slot->_isActive = true;
            slot->_isNextInactiveSlot = false;
            slot->Refresh();
            slot->OnClickedSlot();
        }
    }
}

void UIPopupWishList::RefreshWearFrame(const std::optional<WearSet>& wears) {
    if (_type == eType::eventCraft) {
        RefreshEventView(wears);
        return;
    }
    const TableManager::WearSetData* set = SetRow(SelectedSetId());
    if (set == nullptr) {
        SetShown(objSetFrame, false);
        SetShown(objNoneFrame, true);
        return;
    }
    SetShown(objSetFrame, true);
    SetShown(objNoneFrame, false);
    SetShown(objRemoveSetBtn, true);
    SetShown(objChangeSetBtn, true);
    // Must be set before PutOnModel and FillWearGrid, which walk it to find the wears and their
    // order.
    _wearSetDic = set->GetWearSetDic();
    SetText(lbSetName, TableManager::Instance().GetStringSetNameBySetId(set->id));
    const ServerWearSetData* collection = CollectionOf(set->id);
    const bool complete = collection != nullptr && collection->isComplete;
    SetShown(objGoToCollection, complete);
    SetShown(uiNewNotice, collection != nullptr && collection->isReward);
    // The pinned set's quest is done once the redraw finds its collection complete.
    if (complete) {
        FirebaseLogManager::Instance().OnWishlistComplete(set->id);
    }
    // No wears given and an empty choice are treated alike: the whole set is put on.
    WearSet shown = wears.value_or(WearSet{});
    if (shown.empty()) {
        for (const auto& [slot, wear] : _wearSetDic) {
            shown.insert(wear);
        }
    }
    PutOnModel(shown);
    FillWearGrid(shown);
}

// Walks the set rather than the chosen ids, so the wears go on in the set's order, and ids that
// don't belong to the set, as in a state recorded for another one, are dropped.
void UIPopupWishList::PutOnModel(const WearSet& wears) {
    std::vector<int> ordered;
    for (const auto& [slot, wear] : _wearSetDic) {
        if (wears.count(wear) != 0) {
            ordered.push_back(wear);
        }
    }
    Dress(uiModel.Get(), ordered);
}

void UIPopupWishList::FillWearGrid(const WearSet& shown) {
    UIReuseGrid* grid = reuseWears.Get();
    if (grid != nullptr) {
        grid->ClearItem(false);
        engine::Ref<UIPopupWishList> self(this);
        for (const auto& [slot, wear] : _wearSetDic) {
            auto cell = std::make_shared<CommonWearCompactCellData>();
            cell->slotState = State::wishlist;
            cell->rewardType = eRewardType::Wear;
            cell->id = wear;
            cell->count = Owned(wear);
            cell->isPutOn = shown.count(wear) != 0;
            cell->isHold = cell->count < 1 && WishListMaterials::IsHold(wear);
            cell->slotClickAction = [self](int idx) {
                if (UIPopupWishList* live = self.Get()) {
                    live->OnClickedSetWearSlot(idx);
                }
            };
            cell->slotShortCutClickAction = [self](int idx) {
                if (UIPopupWishList* live = self.Get()) {
                    live->OnClickedSetWearSlotShortCut(idx);
                }
            };
            grid->AddItem(std::move(cell), false);
        }
        grid->UpdateAllCellData(true);
        ScaleAfterFirst(grid);
    }
    // Comes after the cells are in the grid, because the material list starts from their isPutOn
    // marks. It runs without a wear grid too, and then finds nothing selected, so the
    // enough-material frame shows.
    RefreshMaterialFrame();
}

// The grid's cells are the place that records which wears are put on; the material list and the
// saved state are derived from them. Without a grid or data the result is empty.
UIPopupWishList::WearSet UIPopupWishList::GetSelectedSlot() const {
    WearSet wears;
    const UIReuseGrid* grid = reuseWears.Get();
    if (grid == nullptr || !grid->DataList()) {
        return wears;
    }
    for (const auto& item : *grid->DataList()) {
        if (auto* cell = dynamic_cast<CommonWearCompactCellData*>(item.get()); cell != nullptr && cell->isPutOn) {
            wears.insert(cell->id);
        }
    }
    return wears;
}

ParameterArray UIPopupWishList::StateParam() const {
    return Utils::ToParameter(_type, SelectedIndex(), GetSelectedSlot());
}

// Saves type, slot index and put-on wears under this popup's key. Handlers call it before they
// lead the player away, while the grid still holds the choice, so that the popup can come back as
// it was.
void UIPopupWishList::RecordState() const {
    UIManager::Instance().AddPopupDic(eUIPopup::UIPopupWishlist, StateParam());
}

void UIPopupWishList::OnClickedSetWearSlot(int idx) {
    UIReuseGrid* grid = reuseWears.Get();
    auto cell = grid != nullptr ? grid->GetCellData<CommonWearCompactCellData>(idx) : nullptr;
    if (!cell) {
        return;
    }
    cell->isPutOn = !cell->isPutOn;
    grid->UpdateCellData(idx);
    if (UIMultiRoleCharacter* model = uiModel.Get()) {
        // The cell is flipped before the model is touched, so the tap is read from its new state:
        // true puts the wear on, false takes it off.
        if (cell->isPutOn) {
            model->SetWearByPrefab(cell->id, false, true);
        } else {
            model->RemoveWearByPrefab(cell->id, kKeepOutfit);
        }
    }
    // An owned wear needs no materials, so toggling it can't change the list and the recalculation
    // is skipped.
    if (Owned(cell->id) < 1) {
        RefreshMaterialFrame();
    }
}

void UIPopupWishList::OnClickedSetWearSlotShortCut(int idx) {
    UIReuseGrid* grid = reuseWears.Get();
    auto cell = grid != nullptr ? grid->GetCellData<CommonWearCompactCellData>(idx) : nullptr;
    if (!cell) {
        return;
    }
    RecordState();
    // A copy: following a route looks routes up again, which refills the manager's list.
    const std::vector<IGetRoutes::GetRouteData> routes =
        IGetRoutes::Get().GetCurrentRouteData(eUserItemType::wear, cell->id);
    for (const auto& route : routes) {
        if (IsMakingRoute(route.type)) {
            IGetRoutes::Get().CheckAbleContents(route.id, 1);
            return;
        }
    }
}

void UIPopupWishList::OnClickedSelectSet() {
    RecordState();
    DataManager::Instance().InitColletionBrandData();
    DataManager::Instance().InitColletionData();
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UICollectionBrandSelect),
                                        Utils::ToParameter(UICollectionBrandSelect::eType::wishList));
}

void UIPopupWishList::OnClickedRecommendSet() {
    // Sets already pinned in some slot are collected first, 0 meaning an empty slot, so that the
    // recommendation is a set the player hasn't pinned yet.
    std::vector<int> pinned;
    for (const auto& [slot, record] : DataManager::Instance().serverWishList) {
        if (record.saved_set_id != 0) {
            pinned.push_back(record.saved_set_id);
        }
    }
    std::vector<int> candidates;
    IGetRoutes& routes = IGetRoutes::Get();
    for (const auto& [id, set] : TableManager::Instance().wearSetDataDic) {
        const ServerWearSetData* collection = CollectionOf(id);
        if ((collection != nullptr && collection->isComplete) ||
            std::find(pinned.begin(), pinned.end(), id) != pinned.end()) {
            continue;
        }
        const auto wears = set.GetWearSetDic();
        // A set qualifies when each of its wears is owned or passes IsRecommendSetWear; one wear
        // that fails both rules it out. Ownership is tested first, so routes are asked just about
        // wears the player lacks.
        const bool obtainable = std::all_of(wears.begin(), wears.end(), [&](const auto& entry) {
            return Owned(entry.second) > 0 || routes.IsRecommendSetWear(entry.second);
        });
        if (obtainable) {
            candidates.push_back(id);
        }
    }
    if (candidates.empty()) {
        UIManager::Instance().SetToastPopup(Text("wishlist_not_found_recommend_set"));
        return;
    }
    static std::mt19937 random{std::random_device{}()};
    // Both bounds are inclusive, so 4 candidates give an index from 0 to 3. With none, size() - 1
    // would wrap, which the early return above prevents. The generator is static and so is seeded
    // once for the run.
    const int setId = candidates[std::uniform_int_distribution<size_t>(0, candidates.size() - 1)(random)];
    // Fixed before the request, so the answer is filed under the slot that was selected at the
    // tap, even if another is selected by then.
    const int slotNumber = SelectedIndex() + 1;
    engine::Ref<UIPopupWishList> self(this);
    NetworkManager::Instance().RequestPostWishList(
        [self, setId, slotNumber](const ParameterArray&) {
            DataManager::Instance().serverWishList[slotNumber] = ServerWishList{setId, slotNumber};
            FirebaseLogManager::Instance().OnWishlistSlotRegisterNew(setId);
            RefreshGauge();
            if (UIPopupWishList* live = self.Get()) {
                if (WishListSetSlot* slot = live->_selectedSlot.Get()) {
                    slot->Refresh();
                }
                live->RefreshWearFrame(std::nullopt);
            }
        },
        setId, slotNumber);
}

void UIPopupWishList::OnClickedSetRemove() {
    engine::Ref<UIPopupWishList> self(this);
    UIManager::Instance().SetCommonSelectPopup(
        Text("wishlist_set_remove_title"), Text("wishlist_set_remove_msg"), [self] {
            UIPopupWishList* live = self.Get();
            if (live == nullptr) {
                return;
            }
            // Read when the player confirms, and carried by value into the answer's handler, so
            // the request and the cache change concern the same slot.
            const int slotNumber = live->SelectedIndex() + 1;
            NetworkManager::Instance().RequestPostWishList(
                [self, slotNumber](const ParameterArray&) {
                    auto& records = DataManager::Instance().serverWishList;
                    if (auto found = records.find(slotNumber); found != records.end()) {
                        // The log needs the id of the set being removed, so it comes before the id
                        // is cleared. The record itself stays, with set id 0: erasing it would
                        // lower the record count, which Init takes as the number of open slots.
                        FirebaseLogManager::Instance().OnWishlistSlotUnregister(
                            found->second.saved_set_id);
                        found.value().saved_set_id = 0;
                    }
                    RefreshGauge();
                    if (UIPopupWishList* popup = self.Get()) {
                        if (WishListSetSlot* slot = popup->_selectedSlot.Get()) {
                            slot->Refresh();
                        }
                        SetShown(popup->objSetFrame, false);
                        SetShown(popup->objNoneFrame, true);
                    }
                },
                0, slotNumber);
        });
}

void UIPopupWishList::OnClickedGoToCollection() {
    const int setId = SelectedSetId();
    if (SetRow(setId) == nullptr) {
        return;
    }
    DataManager::Instance().InitColletionBrandData();
    DataManager::Instance().InitColletionData();
    RecordState();
    // The detail page walks its neighbours through this list of set ids: the set alone.
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UICollectionSetDetail),
                                        Utils::ToParameter(setId, std::vector<int>{setId}));
}

// ---- materials ----

void UIPopupWishList::RefreshMaterialFrame() {
    UIReuseGrid* grid = reuseMaterial.Get();
    if (grid != nullptr) {
        grid->ClearItem(false);
    }
    // The wears in the set's order, not the put-on set's, so the needs come out the same on every
    // run; one pair of maps for all, so shared materials and owned copies are counted once.
    MaterialMap needs;
    MaterialMap used;
    const WearSet selected = GetSelectedSlot();
    for (const auto& [slot, wear] : _wearSetDic) {
        if (selected.count(wear) != 0 && Owned(wear) < 1) {
            WishListMaterials::FindMaterials(wear, 1, needs, used);
        }
    }
    SetShown(objEnoughMaterialFrame, needs.empty());
    SetShown(objLackMaterialFrame, !needs.empty());
    if (needs.empty() || grid == nullptr) {
        return;
    }
    std::vector<std::shared_ptr<CommonWearCompactCellData>> cells;
    engine::Ref<UIPopupWishList> self(this);
    for (const auto& [key, amount] : needs) {
        if (WishListMaterials::IsCovered(key, amount)) {
            continue;
        }
        auto cell = std::make_shared<CommonWearCompactCellData>();
        cell->slotState = State::wishlistMaterial;
        cell->id = key.id;
        cell->count = amount;
        cell->m_value = static_cast<int>(cells.size());
        const auto tap = [self](int idx) {
            if (UIPopupWishList* live = self.Get()) {
                live->OnClickedMaterialSlot(idx);
            }
        };
        switch (key.wealthType) {
            case eWealthType::none:
                cell->rewardType = key.itemType == eUserItemType::wear ? eRewardType::Wear : eRewardType::Item;
                // Wears and items alone get a tap action, since OnClickedMaterialSlot opens the
                // path popup for those two kinds and rejects the rest. Currency cells are shown
                // without one.
                cell->slotClickAction = tap;
                break;
            case eWealthType::inapp_sapphire:
                cell->rewardType = eRewardType::InappSapphire;
                break;
            case eWealthType::free_sapphire:
            case eWealthType::total_sapphire:
                cell->rewardType = eRewardType::FreeSapphire;
                break;
            case eWealthType::coin:
                cell->rewardType = eRewardType::Coin;
                break;
            case eWealthType::upcycle_coin:
                cell->rewardType = eRewardType::UpcycleCoin;
                break;
            default:
                cell->rewardType = eRewardType::none;
                break;
        }
        cells.push_back(std::move(cell));
    }
    // By id, then the currencies (id 0) as other, Coin, InappSapphire, FreeSapphire, UpcycleCoin;
    // equal keys keep the needs' order.
    const auto key = [](const CommonWearCompactCellData& cell) {
        // A match is 1 and sorts after 0, and the leftmost field weighs most. With id 0, Coin is
        // (0,0,0,0,1) and UpcycleCoin is (0,1,0,0,0), so Coin comes first; another kind, with
        // zeros throughout, comes before both.
        const auto is = [&cell](eRewardType kind) { return cell.rewardType == kind ? 1 : 0; };
        return std::tuple{cell.id, is(eRewardType::UpcycleCoin), is(eRewardType::FreeSapphire),
                          is(eRewardType::InappSapphire), is(eRewardType::Coin)};
    };
    std::stable_sort(cells.begin(), cells.end(),
                     [&key](const auto& a, const auto& b) { return key(*a) < key(*b); });
    for (auto& cell : cells) {
        grid->AddItem(std::move(cell), false);
    }
    grid->UpdateAllCellData(true);
    ScaleAfterFirst(grid);
}

void UIPopupWishList::OnClickedMaterialSlot(int idx) {
    UIReuseGrid* grid = reuseMaterial.Get();
    auto cell = grid != nullptr ? grid->GetCellData<CommonWearCompactCellData>(idx) : nullptr;
    if (!cell) {
        return;
    }
    if (cell->rewardType != eRewardType::Wear && cell->rewardType != eRewardType::Item) {
        engine::Log::Error(kTag, "wrong reward type : " + std::to_string(static_cast<int>(cell->rewardType)));
        return;
    }
    const eUserItemType kind = cell->rewardType == eRewardType::Item ? eUserItemType::item : eUserItemType::wear;
    // The cell holds the total needed, while the path popup is given what is still missing: 5
    // needed with 2 owned asks for 3. A result below 1 is logged and raised to 1, so the popup
    // isn't asked for zero or less.
    int missing = cell->count - DataManager::Instance().GetUserItemCount(kind, cell->id);
    if (missing < 1) {
        missing = 1;
        engine::Log::Error(kTag, "count error");
    }
    RecordState();
    UIManager::Instance().AddPopup(eUIPopup::UIPopupGetPath, Utils::ToParameter(cell->id, kind, missing), false);
}

// ---- the craft event ----

void UIPopupWishList::SetEventMode() {
    SetText(lbTitle, Text("content_name_eventcraft"));
    if (engine::GameObject* parent = trReuseWearParent.Get()) {
        auto& position = parent->GetTransform().localPosition;
        position = {position.x, 7.0f};
    }
    if (UIReuseGrid* grid = reuseWears.Get()) {
        if (engine::Panel* panel = grid->Owner()->Parent()->GetComponent<engine::Panel>()) {
            panel->SetClipRegion(panel->ClipCenter(), {panel->ClipSize().x, 600.0f});
        }
    }
    _eventSeason = 0;
    const DateTime now = TimeManager::Instance().presentServerTime();
    const TableManager& tables = TableManager::Instance();
    for (const auto& [season, rows] : tables.eventCraftSeasonDic) {
        // front() needs at least one row; a season without rows is logged and passed over, and the
        // search goes on.
        if (rows.empty()) {
            engine::Log::Error(kTag, "can not found season data : " + std::to_string(season));
            continue;
        }
        // Both ends count as running: a season is skipped for its dates only before its start or
        // after its end. The first match in table order wins, and key 0 is passed over because 0
        // means no season.
        if (season == 0 || now < rows.front().GetStartTime() || rows.front().GetEndTime() < now) {
            continue;
        }
        _eventSeason = season;
        break;
    }
    const auto wears = tables.eventCraftWearDic.find(_eventSeason);
    if (_eventSeason == 0 || wears == tables.eventCraftWearDic.end() || wears->second.empty()) {
        _eventSeason = 0;
        UIManager::Instance().SetToastPopup(Text("event_exchange_expired"));
        OnClose();
    }
}

void UIPopupWishList::RefreshEventView(const std::optional<WearSet>& wears) {
    SetShown(objSetFrame, true);
    SetShown(objNoneFrame, false);
    SetShown(objRemoveSetBtn, false);
    SetShown(objChangeSetBtn, false);
    SetShown(objGoToCollection, false);
    _wearSetDic.clear();
    const TableManager& tables = TableManager::Instance();
    const auto rows = tables.eventCraftWearDic.find(_eventSeason);
    if (rows != tables.eventCraftWearDic.end()) {
        for (const auto& row : rows->second) {
            const auto wear = tables.wearDataDic.find(row.target_wear_id);
            if (wear == tables.wearDataDic.end()) {
                engine::Log::Error(kTag, "can not found wear id : " + std::to_string(row.target_wear_id));
                continue;
            }
            // try_emplace keeps the first wear of a type; a second one is logged and left out, so
            // the set holds one wear for each type. The totals in RefreshMissionFrame count the
            // wears kept here, not the table's rows.
            if (!_wearSetDic.try_emplace(static_cast<eWearType>(wear->second.type_id), row.target_wear_id).second) {
                engine::Log::Debug(kTag, "duplicated wear id : " + std::to_string(row.target_wear_id));
            }
        }
    }
    // A redraw starts a new countdown, so the running one is stopped first; otherwise two routines
    // would write the same label each frame.
    if (_updateMissionTime) {
        StopRoutine(_updateMissionTime);
        _updateMissionTime = {};
    }
    _updateMissionTime = StartRoutine(UpdateMissionTime());
    RefreshMissionFrame();
    WearSet shown = wears.value_or(WearSet{});
    if (shown.empty()) {
        for (const auto& [slot, wear] : _wearSetDic) {
            shown.insert(wear);
        }
    }
    PutOnModel(shown);
    FillWearGrid(shown);
}

engine::Routine UIPopupWishList::UpdateMissionTime() {
    const auto& seasons = TableManager::Instance().eventCraftSeasonDic;
    const auto season = seasons.find(_eventSeason);
    if (season == seasons.end() || season->second.empty()) {
        co_return;
    }
    const DateTime end = season->second.front().GetEndTime();
    while (true) {
        const std::string left = Utils::ConvertRemainTimeToString(end);
        SetText(lbTimer, left);
        // An empty text ends the countdown. The handle is cleared on the way out so that
        // RefreshEventView doesn't stop a routine that is over.
        if (left.empty()) {
            _updateMissionTime = {};
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

void UIPopupWishList::RefreshMissionFrame() {
    SetText(lbMissionTitle, Text("event_craft_" + std::to_string(_eventSeason)));
    const int total = static_cast<int>(_wearSetDic.size());
    int owned = 0;
    for (const auto& [slot, wear] : _wearSetDic) {
        owned += Owned(wear) > 0 ? 1 : 0;
    }
    SetText(lbMissionProgress, TextFormat::Format("{0}/{1}", {owned, total}));
    if (engine::Slider* bar = slMissionProgress.Get()) {
        // Equality is tested before dividing, so 0 of 0 never reaches the division. Otherwise 2 of
        // 5, for example, sets the bar to 0.4.
        bar->SetValue(owned == total ? 1.0f : static_cast<float>(owned) / static_cast<float>(total));
    }
    SetShown(objMissionProgressBtn, false);
    SetShown(objMissionReceiveBtn, false);
    SetShown(objMissionFinishBtn, false);
    if (engine::Sprite* icon = sprRewardIcon.Get()) {
        icon->SetSpriteName("popup_button_clubreward_2");
    }
    if (owned == total) {
        // Once the wears are complete, the season's presence in the history set chooses between
        // the finished and the receive button. OnClickedReceiveMissionReward adds the season and
        // refreshes, which is how the button changes after a claim.
        const bool received = DataManager::Instance().serverEventCraftHistorySet.count(_eventSeason) != 0;
        SetShown(received ? objMissionFinishBtn : objMissionReceiveBtn, true);
    } else {
        SetShown(objMissionProgressBtn, true);
    }
}

void UIPopupWishList::OnClickedShowMissionReward() {
    auto entries = std::make_shared<std::vector<RewardInfo>>();
    const auto& seasons = TableManager::Instance().eventCraftSeasonDic;
    if (const auto season = seasons.find(_eventSeason); season != seasons.end()) {
        // A season may have several rows; the rewards of each are expanded and put into one list,
        // row by row.
        for (const auto& row : season->second) {
            for (RewardInfo& entry : RewardInfo::CreateRewardList(row.reward_id)) {
                entries->push_back(std::move(entry));
            }
        }
    }
    UIManager::Instance().AddPopup(eUIPopup::UIPopupCompactRewardList, Utils::ToParameter(RewardInfoList(entries)), false);
}

void UIPopupWishList::OnClickedReceiveMissionReward() {
    engine::Ref<UIPopupWishList> self(this);
    NetworkManager::Instance().RequestPostCraftEvent([self](const ParameterArray& results) {
        const RecvCraftEvent* answer = UIParam::Get<RecvCraftEvent>(results, 0);
        UIPopupWishList* live = self.Get();
        if (answer == nullptr || live == nullptr) {
            return;
        }
        auto list = std::make_shared<std::vector<RewardInfo>>(RewardInfo::CreateRewardList2(answer->reward_data));
        // The order matters from here on: the gain is applied first, so that ownership is current,
        // then the season goes into the history, and only then is the frame redrawn, which reads
        // both.
        DataManager::Instance().OnGainedReward(list.get(), true, false);
        FirebaseLogManager::Instance().OnEventCraft(*list);
        DataManager::Instance().serverEventCraftHistorySet.insert(live->_eventSeason);
        live->RefreshMissionFrame();
        UIManager::Instance().AddPopupDic(eUIPopup::UIPopupWishlist,
                                          Utils::ToParameter(eType::eventCraft, 0, live->GetSelectedSlot()));
        // Replaces this popup; closing it reopens this one from the record just made.
        UIManager::Instance().SetCommonRewardPopup(list, "", {}, 0, {}, true);
    });
}
