// The dress room's dressing: tapping wear cells and the equipped-wear slot, long presses for the
// item detail, the one-step undo and redo, reset, the background tap that steps the menu back, and
// the pose of a collection set.

#include <algorithm>
#include <string>
#include <vector>

#include "core/SoundManager.h"
#include "dressroom/DressRoomCells.h"
#include "dressroom/UIDressRoom.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/settings_store.h"
#include "player/DataManager.h"
#include "tables/TableText.h"
#include "ui/INewMarks.h"
#include "ui/UIManager.h"
#include "ui/UIRefs.h"

namespace {

using UIRefs::SetShown;

// Gives 0 for an id the wear table does not hold. Callers read 0 as "no such type": the set
// overload of UpdateUndoData, for example, skips a reward row whose type comes back 0.
int TypeOf(int wearId) {
    const auto& wears = TableManager::Instance().wearDataDic;
    const auto wear = wears.find(wearId);
    return wear != wears.end() ? wear->second.type_id : 0;
}

// Plain ints, so that they compare directly with what TypeOf returns and with the wearType
// argument of UpdateUndoData.
constexpr int kTop = static_cast<int>(eWearType::top);
constexpr int kBottom = static_cast<int>(eWearType::bottom);
constexpr int kOnePiece = static_cast<int>(eWearType::one_piece);

// An outfit record of the keys 0..29, all 0.
WearsByType EmptyRecord() {
    WearsByType record;
    for (int i = 0; i < static_cast<int>(eWearType::max); ++i) {
        record[static_cast<eWearType>(i)] = 0;
    }
    return record;
}

// Reads a slot without adding it: a missing key counts as 0, nothing worn. operator[] would insert
// the key and cannot be used on a const look.
int At(const WearsByType& look, eWearType type) {
    const auto it = look.find(type);
    return it != look.end() ? it->second : 0;
}

// True in the two steps where the equipped-wear slot is not kept up to date. The undo also treats
// their grid differently: it checks the cells against the whole look instead of one type.
bool InStep(DressRoomStep::eStep step) {
    return step == DressRoomStep::eStep::hint || step == DressRoomStep::eStep::need_wear;
}

// A wear the undo puts on, or takes off.
struct UndoMark {
    eWearType type;
    // For a wear put on this is the wanted id, for one taken off the id worn now, so the figure
    // call needs no further lookup.
    int wearId;
    bool putOn;
};

// What differs between the worn look and the target, the skin aside. A one-piece taken off for
// a top or bottom put on goes with them, so it is not taken off again.
std::vector<UndoMark> UndoMarks(const WearsByType& worn, const WearsByType& target) {
    // Each mark comes from comparing one worn entry with the target. Worn top 10 against target
    // top 11 gives "put on 11" and no separate removal of 10; worn top 10 against target 0 gives
    // "take off 10"; equal ids, 0 and 0 included, give nothing.
    std::vector<UndoMark> marks;
    for (const auto& [type, wearId] : worn) {
        // The skin is not undone as a wear; the set overload of UpdateUndoData likewise carries
        // the current skin over unchanged.
        if (type == eWearType::skin) {
            continue;
        }
        const int wanted = At(target, type);
        if (wanted == wearId) {
            continue;
        }
        marks.push_back(wanted != 0 ? UndoMark{type, wanted, true} : UndoMark{type, wearId, false});
    }
    const auto marked = [&marks](eWearType type, bool putOn) {
        for (const UndoMark& mark : marks) {
            if (mark.type == type && mark.putOn == putOn) {
                return true;
            }
        }
        return false;
    };
    // Example: one-piece 30 is worn and the target is top 11 with bottom 12. The loop marks put on
    // 11, put on 12 and take off 30, and this step drops the last. If the target has neither top
    // nor bottom, the removal of 30 stays, because nothing else would take it off.
    if (marked(eWearType::one_piece, false) &&
        (marked(eWearType::top, true) || marked(eWearType::bottom, true))) {
        std::erase_if(marks, [](const UndoMark& mark) {
            return mark.type == eWearType::one_piece && !mark.putOn;
        });
    }
    return marks;
}

}  // namespace

// Stops the two waiting routines. The elapsed time and the stop flag are left as they are; the
// release handlers reset those.
void UIDressRoom::StopLongPress() {
    StopRoutine(timerLoop_);
    StopRoutine(timeLoopEquipedSlot_);
}

// Redraws the cells after their data changed. Passing false is what leaves the list where the
// player scrolled it, so taps and undo go through here instead of rebuilding the grid.
void UIDressRoom::RefreshGridKeepingPosition() {
    if (UIReuseGrid* grid = reuseGrid.Get()) {
        grid->UpdateAllCellData(false);
    }
}

// Toggles the tapped wear. The undo step is recorded, then the cell and the figure are changed,
// then the worn marks of conflicting cells are cleared, and last the grid is redrawn and the
// need-wear check runs.
void UIDressRoom::OnClickSlot(int index) {
    selectDataIndex = index;
    // A tap ends the wait for a long press, so the detail popup does not open on top of the
    // change.
    StopLongPress();
    UIReuseGrid* grid = reuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    // The grid hands out a shared cell, so setting isPutOn or newMark here changes what the next
    // refresh draws.
    std::shared_ptr<CommonWearCompactCellData> cell = grid->GetCellData<CommonWearCompactCellData>(index);
    if (!cell) {
        return;
    }
    // While picking a part for the diary, a tap selects the wear for the mannequin and leaves the
    // outfit and the undo record untouched.
    if (isDiaryWearParts) {
        SetDiaryWearParts(cell->id);
        return;
    }
    UIMultiRoleCharacter* figure = Character();
    const int type = TypeOf(cell->id);
    if (cell->isPutOn) {
        // Recorded before the figure changes, because the "before" half is copied from
        // wearCurrentDic, which must still hold the look from before the tap. Id 0 stands for an
        // emptied slot.
        UpdateUndoData(type, 0);
        cell->isPutOn = false;
        if (figure != nullptr) {
            figure->RemoveWearByPrefab(cell->id, true);
        }
        if (!InStep(currStep)) {
            SetEquipedWearUI(0);
        }
    } else {
        UpdateUndoData(type, cell->id);
        cell->isPutOn = true;
        if (figure != nullptr) {
            figure->SetWearByPrefab(cell->id, true, true);
        }
        // The new mark is cleared twice on purpose: in the store behind INewMarks, and in the cell
        // already built, which would otherwise go on showing it.
        INewMarks::Get().SetWearNewMark(cell->id, false);
        cell->newMark = false;
        for (int i = 0; i < grid->MaxCellData(); ++i) {
            auto other = grid->GetCellData<CommonWearCompactCellData>(i);
            if (!other || other == cell) {
                continue;
            }
            const int otherType = TypeOf(other->id);
            // Marks that can no longer hold are removed: wears of the same type, a one-piece when
            // a top or bottom goes on, and tops and bottoms when a one-piece goes on. A top and a
            // bottom do not exclude each other. UpdateUndoData(wearType, id) applies the same rule
            // to the record, so the two must change together.
            if (otherType == type || ((type == kTop || type == kBottom) && otherType == kOnePiece) ||
                (type == kOnePiece && (otherType == kTop || otherType == kBottom))) {
                other->isPutOn = false;
            }
        }
        if (!InStep(currStep)) {
            SetEquipedWearUI(cell->id);
        }
    }
    RefreshGridKeepingPosition();
    CheckNeedWear();
}

// Takes off the wear shown in the equipped slot. That wear need not be in the open grid, so the
// grid is touched only when it lists the same type.
void UIDressRoom::OnClickedSlotEquipedWear(int id) {
    StopLongPress();
    if (UIReuseGrid* grid = reuseGrid.Get()) {
        auto first = grid->GetCellData<CommonWearCompactCellData>(0);
        // The first cell stands for the type of the whole grid, which spares a search through a
        // grid of another type.
        if (first && TypeOf(first->id) == TypeOf(id)) {
            for (int i = 0; i < grid->MaxCellData(); ++i) {
                auto cell = grid->GetCellData<CommonWearCompactCellData>(i);
                if (cell && cell->id == id) {
                    cell->isPutOn = false;
                    break;
                }
            }
            RefreshGridKeepingPosition();
        }
    }
    // As with a tap on a grid cell, the record has to be taken before the figure loses the wear.
    UpdateUndoData(TypeOf(id), 0);
    if (UIMultiRoleCharacter* figure = Character()) {
        figure->RemoveWearByPrefab(id, true);
    }
    SetEquipedWearUI(0);
    CheckNeedWear();
}

// Shows the worn wear in the single slot, or the empty slot when the id is 0. In the hint and
// need_wear steps an id of 0 hides both.
void UIDressRoom::SetEquipedWearUI(int equipedWearId) {
    if (equipedWearId == 0) {
        SetShown(objEquipedWear, false);
        SetShown(objNoneEquipedWearSlot, !InStep(currStep));
        return;
    }
    SetShown(objEquipedWear, true);
    SetShown(objNoneEquipedWearSlot, false);
    CommonCompactWearSlot* slot = slotEquipedWear.Get();
    if (slot == nullptr) {
        return;
    }
    auto cell = std::make_shared<CommonWearCompactCellData>();
    cell->slotState = eCommonWearCompactSlotState::dressroom;
    cell->id = equipedWearId;
    // Both the id and the index hold the wear id here. The callbacks below take a wear id, unlike
    // the grid's handlers, which take a cell index.
    cell->m_Index = equipedWearId;
    cell->isPutOn = true;
    cell->newMark = false;
    cell->rewardType = eRewardType::Wear;
    cell->count = 1;
    // The callbacks hold a Ref and look the page up at each call, so a callback that arrives after
    // the page is gone does nothing.
    engine::Ref<UIDressRoom> self(this);
    cell->slotClickAction = [self](int id) {
        if (UIDressRoom* live = self.Get()) {
            live->OnClickedSlotEquipedWear(id);
        }
    };
    cell->slotPressAction = [self](int id) {
        if (UIDressRoom* live = self.Get()) {
            live->OnPressEquipedSlot(id);
        }
    };
    cell->slotReleaseAction = [self](int id) {
        if (UIDressRoom* live = self.Get()) {
            live->OnReleaseEquipedSlot(id);
        }
    };
    slot->UpdateData(cell);
}

// ---- long press ----

void UIDressRoom::OnPressSlot(int index) {
    selectDataIndex = index;
    // An earlier wait is stopped first: two routines at once would both add to fAccumTimer and
    // reach the limit too early.
    StopRoutine(timerLoop_);
    timerLoop_ = StartRoutine(TimerLoop());
}

void UIDressRoom::OnPressEquipedSlot(int /*wearId*/) {
    StopRoutine(timeLoopEquipedSlot_);
    timeLoopEquipedSlot_ = StartRoutine(TimeLoopEquipedSlot());
}

// Adds up frame times until the press counts as long, then opens the detail of the selected cell
// and ends. OnReleaseSlot stops it when the finger lifts earlier.
engine::Routine UIDressRoom::TimerLoop() {
    while (true) {
        fAccumTimer += engine::Engine::Get().Time().deltaTime;
        // The limit follows the time scale: more than 0.5 at scale 1, more than 1.0 at scale 2.
        if (fAccumTimer > 0.5f * engine::Engine::Get().Time().timeScale) {
            // Tells the release handler that the press has been used up as a long press.
            stop = true;
            UIReuseGrid* grid = reuseGrid.Get();
            auto cell = grid != nullptr ? grid->GetCellData<CommonWearCompactCellData>(selectDataIndex)
                                        : nullptr;
            if (cell) {
                SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01, false, nullptr);
                UIManager::Instance().AddPopup(eUIPopup::UIPopupCommonItemDetail,
                                               Utils::ToParameter(cell->id, eRewardType::Wear, 0),
                                               false);
                co_return;
            }
        }
        co_await engine::NextFrame{};
    }
}

// The same wait for the equipped slot. It shares fAccumTimer and stop with the grid's routine, so
// both release handlers have to reset them.
engine::Routine UIDressRoom::TimeLoopEquipedSlot() {
    while (true) {
        fAccumTimer += engine::Engine::Get().Time().deltaTime;
        if (fAccumTimer > 0.5f * engine::Engine::Get().Time().timeScale) {
            break;
        }
        co_await engine::NextFrame{};
    }
    // Set before the slot is checked, so the release still drops the touch when the slot turns out
    // to be empty and no popup opens.
    stop = true;
    const CommonCompactWearSlot* slot = slotEquipedWear.Get();
    if (slot != nullptr && slot->Data() && slot->Data()->id != 0) {
        UIManager::Instance().AddPopup(eUIPopup::UIPopupCommonItemDetail,
                                       Utils::ToParameter(slot->Data()->id, eRewardType::Wear, 0),
                                       false);
    }
}

void UIDressRoom::OnReleaseSlot(int index) {
    selectDataIndex = index;
    // The next press adds to this value, so it must go back to 0 here, or a short tap could count
    // as a long one.
    fAccumTimer = 0.0f;
    StopRoutine(timerLoop_);
    if (stop) {
        // The finger that fired the detail must not also tap the wear on.
        engine::Input::ClearTouches();
        stop = false;
    }
}

void UIDressRoom::OnReleaseEquipedSlot(int /*wearId*/) {
    fAccumTimer = 0.0f;
    StopRoutine(timeLoopEquipedSlot_);
    if (stop) {
        engine::Input::ClearTouches();
        stop = false;
    }
}

void UIDressRoom::OnSlotDragStart(int /*index*/) {
    if (scrollBar) {
        scrollBar->OnDragStart();
    }
}

void UIDressRoom::OnSlotDragEnd(int /*index*/) {
    if (scrollBar) {
        scrollBar->OnDragEnd();
    }
}

// ---- undo ----

void UIDressRoom::InitUndoData() {
    _undoType = -1;
    if (_undoData.empty()) {
        _undoData = {EmptyRecord(), EmptyRecord()};
    }
    for (const auto& [type, wearId] : DataManager::Instance().wearCurrentDic) {
        _undoData[0][type] = wearId;
        _undoData[1][type] = wearId;
    }
}

// _undoType drives the button: -1 is disabled, 1 means the next tap undoes, 0 means it redoes. The
// label changes to redo for 0 and reads undo otherwise.
void UIDressRoom::RefreshUndo() {
    SetShown(objUndoDisable, _undoType == -1);
    SetShown(objUndoUndo, _undoType == 1);
    SetShown(objUndoRedo, _undoType == 0);
    const auto undo = static_cast<size_t>(eSubBtn::undo);
    if (undo < subButtonLabelArr.size() && subButtonLabelArr[undo]) {
        subButtonLabelArr[undo]->SetText(Text(_undoType == 0 ? "dressroom_redo" : "dressroom_undo"));
    }
}

// Records the change to a complete look, as loading a saved look or a reset does. _undoData[0] is
// the look before and _undoData[1] the look after, so this must run before wearCurrentDic is
// overwritten.
void UIDressRoom::UpdateUndoData(const WearsByType& wearData) {
    if (_undoData.size() < 2) {
        _undoData = {EmptyRecord(), EmptyRecord()};
    }
    for (const auto& [type, wearId] : DataManager::Instance().wearCurrentDic) {
        _undoData[0][type] = wearId;
    }
    for (int i = 0; i < static_cast<int>(eWearType::max); ++i) {
        const auto type = static_cast<eWearType>(i);
        // Types missing from the new look are written as 0, so nothing from an earlier record
        // stays in the "after" half.
        _undoData[1][type] = At(wearData, type);
    }
    _undoType = 1;
    RefreshUndo();
}

// Works out the look a collection set will leave, without putting it on. The set's own wears come
// first, then the reward wears of a special pose replace them, then the slots locked by the
// reward's one-piece are emptied.
void UIDressRoom::UpdateUndoData(int setId) {
    if (_undoData.size() < 2) {
        _undoData = {EmptyRecord(), EmptyRecord()};
    }
    const DataManager& data = DataManager::Instance();
    for (const auto& [type, wearId] : data.wearCurrentDic) {
        _undoData[0][type] = wearId;
    }
    const TableManager& tables = TableManager::Instance();
    const auto set = tables.wearSetDataDic.find(setId);
    // An unknown set id gives an empty look, so the slots below the skin are recorded as 0.
    const WearsByType own =
        set != tables.wearSetDataDic.end() ? set->second.GetWearSetDic() : WearsByType{};
    WearsByType& after = _undoData[1];
    for (int i = 0; i < static_cast<int>(eWearType::skin); ++i) {
        const auto type = static_cast<eWearType>(i);
        after[type] = At(own, type);
    }
    // A set does not change the skin, so the current one is carried into the "after" look.
    after[eWearType::skin] = At(data.wearCurrentDic, eWearType::skin);
    // HasSpecialPose also refills specialPoseWearDic, so this check is not a pure query.
    if (set != tables.wearSetDataDic.end() && HasSpecialPose(setId)) {
        int lockingOnePiece = 0;
        if (const auto rows = tables.setRewardDataDic.find(set->second.reward_id);
            rows != tables.setRewardDataDic.end()) {
            for (const auto& row : rows->second) {
                const int type = TypeOf(row.wear_id);
                if (type == 0) {
                    continue;
                }
                after[static_cast<eWearType>(type)] = row.wear_id;
                if (type == kOnePiece) {
                    lockingOnePiece = row.wear_id;
                }
            }
        }
        // The locks are applied after the rewards, so that they win. Say the set has top 11 and
        // bottom 12, and its reward is one-piece 30, which locks both parts: after becomes
        // one-piece 30, top 0, bottom 0.
        const auto& locks = tables.wearPartsLockDataDic();
        if (const auto rows = locks.find(lockingOnePiece); rows != locks.end()) {
            for (const auto& lock : rows->second) {
                after[static_cast<eWearType>(lock.lock_parts)] = 0;
            }
        }
    }
    _undoType = 1;
    RefreshUndo();
}

// Records a change to one slot. Both halves start from the worn look, then the "after" half gets
// the new id, with 0 for a wear taken off.
void UIDressRoom::UpdateUndoData(int wearType, int id) {
    if (_undoData.size() < 2) {
        _undoData = {EmptyRecord(), EmptyRecord()};
    }
    const WearsByType& current = DataManager::Instance().wearCurrentDic;
    for (const auto& [type, wearId] : current) {
        _undoData[0][type] = wearId;
        _undoData[1][type] = wearId;
    }
    WearsByType& after = _undoData[1];
    after[static_cast<eWearType>(wearType)] = id;
    // Putting a wear on also empties the slots it excludes. With one-piece 30 worn, putting on top
    // 11 records top 11 and one-piece 0. Taking a wear off empties no other slot.
    if (id != 0) {
        if (wearType == kTop || wearType == kBottom) {
            after[eWearType::one_piece] = 0;
        } else if (wearType == kOnePiece) {
            after[eWearType::top] = 0;
            after[eWearType::bottom] = 0;
        }
    }
    _undoType = 1;
    RefreshUndo();
}

// Switches between the two recorded looks. After top 11 replaced top 10, the first tap goes to
// _undoData[0] and top 10, the second to _undoData[1] and top 11, and so on until a new change is
// recorded.
void UIDressRoom::OnClickedUndo() {
    if (objUndoDisable && objUndoDisable->ActiveSelf()) {
        return;
    }
    if (_undoType == -1 || _undoData.size() < 2) {
        return;
    }
    // The undone look is put together wear by wear, so the set pose is dropped and its button, the
    // parent of the label, is hidden.
    poseState = eSetPoseState::Default;
    if (engine::Label* label = poseStateButtonLabel.Get()) {
        if (engine::GameObject* button = label->Owner()->Parent()) {
            button->SetActive(false);
        }
    }
    const bool toBefore = _undoType == 1;
    const WearsByType target = _undoData[toBefore ? 0 : 1];
    _undoType = toBefore ? 0 : 1;
    // Copied before the figure is touched. The list of changed slots further down is worked out
    // after the figure calls and needs the look from before them.
    const WearsByType worn = DataManager::Instance().wearCurrentDic;
    const std::vector<UndoMark> marks = UndoMarks(worn, target);
    if (UIMultiRoleCharacter* figure = Character()) {
        for (const UndoMark& mark : marks) {
            if (mark.putOn) {
                figure->SetWearByPrefab(mark.wearId, true, true);
            } else {
                figure->RemoveWearByPrefab(mark.wearId, true);
            }
        }
    }
    // Every slot the undo changes, the one-piece a top takes off included: its mark is dropped
    // only because the top removes it, and a grid of one-pieces must still lose its worn mark.
    std::vector<eWearType> changed;
    for (const auto& [type, wearId] : worn) {
        if (type != eWearType::skin && At(target, type) != wearId) {
            changed.push_back(type);
        }
    }
    RefreshGridAfterUndo(target, changed);
    CheckNeedWear();
    RefreshUndo();
}

// The open grid's worn marks follow the undone look; a set grid loses its selection.
void UIDressRoom::RefreshGridAfterUndo(const WearsByType& target,
                                       const std::vector<eWearType>& changed) {
    UIReuseGrid* grid = reuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    // The type of the first cell tells which kind of grid is open: wears, collection sets, or
    // something else, which is left alone.
    if (auto first = grid->GetCellData<CommonWearCompactCellData>(0)) {
        if (!InStep(currStep)) {
            const auto type = static_cast<eWearType>(TypeOf(first->id));
            // A grid whose type did not change needs no redraw, and its equipped slot still shows
            // the right wear.
            if (std::find(changed.begin(), changed.end(), type) != changed.end()) {
                const int wanted = At(target, type);
                for (int i = 0; i < grid->MaxCellData(); ++i) {
                    if (auto cell = grid->GetCellData<CommonWearCompactCellData>(i)) {
                        // The test for 0 keeps an emptied slot from marking a cell whose id is 0.
                        cell->isPutOn = cell->id == wanted && wanted != 0;
                    }
                }
                RefreshGridKeepingPosition();
                SetEquipedWearUI(wanted);
            }
        } else {
            // In the hint and need_wear steps a cell counts as worn if its id appears anywhere in
            // the target look, whatever its type.
            for (int i = 0; i < grid->MaxCellData(); ++i) {
                if (auto cell = grid->GetCellData<CommonWearCompactCellData>(i)) {
                    bool worn = false;
                    for (const auto& [type, wearId] : target) {
                        worn = worn || (wearId != 0 && wearId == cell->id);
                    }
                    cell->isPutOn = worn;
                }
            }
            RefreshGridKeepingPosition();
        }
    } else if (grid->GetCellData<DressRoomSetCellData>(0)) {
        for (int i = 0; i < grid->MaxCellData(); ++i) {
            if (auto cell = grid->GetCellData<DressRoomSetCellData>(i)) {
                cell->isSelected = false;
            }
        }
        RefreshGridKeepingPosition();
    }
}

// Clears the outfit and the filters and returns to the default menu. The removal is itself
// recorded, so the undo can bring the old look back.
void UIDressRoom::OnClickResetBtn() {
    isSearch = false;
    isFavorite = false;
    if (!subButtonLabelArr.empty() && subButtonLabelArr[0]) {
        subButtonLabelArr[0]->SetText(Text("dressroom_search"));
    }
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01, false, nullptr);
    SetHasWearTypeCategory(false);
    ActiveAllSubButton(false);
    currStep = DressRoomStep::eStep::none;
    // Has to run before ResetCharacterWear, while wearCurrentDic still holds the look to return
    // to. The type is spelled out because a bare {} would also fit the overload that takes a set
    // id.
    UpdateUndoData(WearsByType{});
    if (UIMultiRoleCharacter* figure = Character()) {
        figure->ResetCharacterWear();
    }
    // The skin comes from the saved setting, or is 1 when none is stored.
    SetDressRoomSkin(engine::Settings::GetInt(kSkinKey, 1));
    CheckNeedWear();
    // The menu is rebuilt in a callback, by which time the page may be gone; the Ref covers that
    // case.
    engine::Ref<UIDressRoom> self(this);
    CoMenuMove([self] {
        if (UIDressRoom* live = self.Get()) {
            live->SetDefaultMenu();
        }
    });
}

// Resets the filters and the menu as the reset button does, but keeps the outfit, records no undo
// step and plays no sound.
void UIDressRoom::SetDefaultState() {
    isSearch = false;
    isFavorite = false;
    if (!subButtonLabelArr.empty() && subButtonLabelArr[0]) {
        subButtonLabelArr[0]->SetText(Text("dressroom_search"));
    }
    SetHasWearTypeCategory(false);
    ActiveAllSubButton(false);
    currStep = DressRoomStep::eStep::none;
    engine::Ref<UIDressRoom> self(this);
    CoMenuMove([self] {
        if (UIDressRoom* live = self.Get()) {
            live->SetDefaultMenu();
        }
    });
}

// With no step open, the tap goes up one grid level and does nothing at the top. In search and
// favorites it goes up a level if it can, else back to the default menu. The other steps go
// straight to the default menu.
void UIDressRoom::OnClickDressroomBackGround() {
    using Step = DressRoomStep::eStep;
    if (IsMenuMoving()) {
        return;
    }
    if (currStep == Step::none) {
        DressroomStepUp();
        return;
    }
    if (currStep == Step::search || currStep == Step::sub_favorite) {
        if (!DressroomStepUp()) {
            SetDefaultState();
        }
        return;
    }
    SetDefaultState();
}

// Goes from a subcategory grid to its category, and from a category to its type. False means there
// was no level to go up to, which OnClickDressroomBackGround uses to fall back to the default
// menu.
bool UIDressRoom::DressroomStepUp() {
    const TableManager& tables = TableManager::Instance();
    switch (currGridStep) {
        case eWearGridStep::type:
            return false;
        case eWearGridStep::category: {
            const auto row = tables.categoryDataDic.find(currGridNum);
            if (row != tables.categoryDataDic.end()) {
                if (row->second.type_id == 9) {
                    return false;
                }
                SetDressroomType(row->second.type_id);
            }
            return true;
        }
        case eWearGridStep::subcategory: {
            const auto row = tables.subCategoryDataDic.find(currGridNum);
            if (row != tables.subCategoryDataDic.end()) {
                SetDressroomCategory(row->second.category_id);
            }
            return true;
        }
    }
    return false;
}

// ---- set poses ----

bool UIDressRoom::HasSpecialPose(int setId) {
    specialPoseWearDic.clear();
    const TableManager& tables = TableManager::Instance();
    const auto set = tables.wearSetDataDic.find(setId);
    if (set == tables.wearSetDataDic.end()) {
        return false;
    }
    const auto rows = tables.setRewardDataDic.find(set->second.reward_id);
    if (rows == tables.setRewardDataDic.end()) {
        return false;
    }
    const DataManager& data = DataManager::Instance();
    for (const auto& row : rows->second) {
        if (data.IsHaveUserItem(eUserItemType::wear, row.wear_id)) {
            specialPoseWearDic[static_cast<eWearType>(TypeOf(row.wear_id))] = row.wear_id;
        }
    }
    return !specialPoseWearDic.empty();
}

// With a set id above 0 on the set tab, this chooses the pose and puts the set on. Otherwise it
// just stores the id, goes back to the default pose and hides the button, and the outfit stays.
void UIDressRoom::SetPoseButtonState(int setId, bool isSetTab) {
    engine::GameObject* button =
        poseStateButtonLabel ? poseStateButtonLabel->Owner()->Parent() : nullptr;
    if (setId > 0 && isSetTab) {
        currentSetId = setId;
        const bool special = HasSpecialPose(setId);
        if (special) {
            poseState = eSetPoseState::Special;
            SetShown(specialPoseObj, true);
            SetShown(defaultPoseObj, false);
            if (poseStateButtonLabel) {
                poseStateButtonLabel->SetText(Text("common_condition_complete"));
            }
        } else {
            poseState = eSetPoseState::Default;
        }
        if (button != nullptr) {
            button->SetActive(special);
        }
        isShowPoseButton = special;
        // Reads currentSetId, so it has to come after that is stored.
        SetCharacterPoseState();
        return;
    }
    currentSetId = setId;
    poseState = eSetPoseState::Default;
    if (button != nullptr) {
        button->SetActive(false);
    }
}

// Empties the worn look before dressing the figure, so wears from the previous look do not mix
// with the set. An undo record must therefore be taken before this runs.
void UIDressRoom::SetCharacterPoseState() {
    DataManager::Instance().WearCurrentDicClear();
    if (UIMultiRoleCharacter* figure = Character()) {
        figure->SetWearBySet(currentSetId, true, false, true);
    }
}

// Flips the pose and updates the icons and label to match, then passes the pose to the figure.
void UIDressRoom::OnClickPoseChangeButton() {
    if (poseState == eSetPoseState::Default) {
        poseState = eSetPoseState::Special;
        SetShown(specialPoseObj, true);
        SetShown(defaultPoseObj, false);
        if (poseStateButtonLabel) {
            poseStateButtonLabel->SetText(Text("common_condition_complete"));
        }
    } else {
        poseState = eSetPoseState::Default;
        SetShown(defaultPoseObj, true);
        SetShown(specialPoseObj, false);
        if (poseStateButtonLabel) {
            poseStateButtonLabel->SetText(Text("common_condition_nomal"));
        }
    }
    if (poseStateButtonLabel) {
        if (engine::GameObject* button = poseStateButtonLabel->Owner()->Parent()) {
            button->SetActive(true);
        }
    }
    if (UIMultiRoleCharacter* figure = Character()) {
        // Special reaches the figure only if the set was found to have a special pose; otherwise
        // Default is sent, whatever poseState says.
        figure->ChangePose(currentSetId,
                           isShowPoseButton && poseState == eSetPoseState::Special
                               ? eSetPoseState::Special
                               : eSetPoseState::Default,
                           true, false);
    }
}

// Closes the share view first if it is open, then does what a tap on reset does, its undo record
// included.
void UIDressRoom::SetJangAdviceState() {
    if (IsShareOpen()) {
        InactiveShareUI();
    }
    OnClickResetBtn();
}

void UIDressRoom::SetDiaryWearParts(int wearId) {
    // Kept for OnClickDiaryButton, which builds the diary look from this one wear.
    selectedDiaryPartsID = wearId;
    if (MannequinBox* box = mannequin.Get()) {
        box->SetSelectItem(wearId);
    }
}
