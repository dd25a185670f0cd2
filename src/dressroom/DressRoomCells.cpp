/*
 * Fills the dress room's list cells from their data and passes taps on to the current page. In
 * each widget UpdateData stores the cast data and runs Init, which looks the id up in the tables
 * or DataManager and writes labels, icons and marks; the set cell runs Init only when its set
 * changes. Init reads the data pointer without a test, so data must have been accepted first. Most
 * taps end in one call on the page, while the wear cell changes the page's figure itself, corrects
 * its neighbours' marks and runs a press timer that opens a detail popup.
 */
#include "dressroom/DressRoomCells.h"

#include <cctype>

#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/Utils.h"
#include "dressroom/UIDressRoom.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "engine/widgets/grid.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/UIManager.h"
#include "ui/UIPopupCommonItemDetail.h"
#include "ui/UIRefs.h"

namespace {

constexpr const char* kTag = "DressRoomCells";

// Looked up afresh on each call and can be null, so callers test the result before using it and no
// cell stores the pointer.
UIDressRoom* Page() { return UIManager::Instance().GetCurrentPageInstance<UIDressRoom>(); }

void Touch() { SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01, false, nullptr); }

using UIRefs::SetShown;

// An icon of the other-icon folder at its own size, or the error line.
void SetIcon(const engine::Ref<engine::Texture>& icon, const std::string& name) {
    engine::Texture* texture = icon.Get();
    if (texture == nullptr) {
        return;
    }
    auto image = ResourceManager::Instance().GetOtherIconTexture(name, true);
    // Set before the null test, so a missing picture reaches the texture as null instead of the
    // earlier image simply being left in place. The resize below runs only with a real image.
    texture->SetImage(image);
    if (image == nullptr) {
        engine::Log::Error(kTag, name + " is missing.");
        return;
    }
    texture->MakePixelPerfect();
}

}  // namespace

// The figure is reset to its default wear before any piece goes on; a reset after the loop would
// undo the look. Pieces then go on in the map's insertion order, with the skin sent to its own
// setter.
void DressSmallCharacter(UIMultiRoleCharacter& character, const tsl::ordered_map<eWearType, int>& look) {
    character.ClearPivots();
    character.SetDefaultWear();
    // The loop walks a private copy, so a change to the caller's map while the pieces are put on
    // cannot invalidate the iteration.
    const tsl::ordered_map<eWearType, int> copy(look);
    for (const auto& [type, wearId] : copy) {
        if (type == eWearType::skin) {
            character.SetSkinByPrefab(wearId, false);
        } else {
            character.SetWearByPrefab(wearId, false, true);
        }
    }
}

// ---- category tabs ----

void UIDressRoomBaseSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    itemCellData = std::dynamic_pointer_cast<DressRoomBaseCellData>(cellData);
    if (itemCellData) {
        Init();
    }
}

// The slot state picks the table and data_id is the key in it. A Type slot or an id without a row
// gives an empty key, which Init turns into an empty label. Needs itemCellData to be set.
std::string UIDressRoomBaseSlot::GetDepthTxtName() const {
    const TableManager& tables = TableManager::Instance();
    if (itemCellData->slotState == SlotState::Category) {
        const auto row = tables.categoryDataDic.find(itemCellData->data_id);
        return row != tables.categoryDataDic.end() ? row->second.language_id : "";
    }
    if (itemCellData->slotState == SlotState::SubCategory) {
        const auto row = tables.subCategoryDataDic.find(itemCellData->data_id);
        return row != tables.subCategoryDataDic.end() ? row->second.language_id : "";
    }
    return "";
}

// Follows the same branches as GetDepthTxtName but returns the icon name, so a new slot state has
// to be added to both.
std::string UIDressRoomBaseSlot::GetDepthImgName() const {
    const TableManager& tables = TableManager::Instance();
    if (itemCellData->slotState == SlotState::Category) {
        const auto row = tables.categoryDataDic.find(itemCellData->data_id);
        return row != tables.categoryDataDic.end() ? row->second.icon_image : "";
    }
    if (itemCellData->slotState == SlotState::SubCategory) {
        const auto row = tables.subCategoryDataDic.find(itemCellData->data_id);
        return row != tables.subCategoryDataDic.end() ? row->second.icon_image : "";
    }
    return "";
}

void UIDressRoomBaseSlot::Init() {
    const std::string key = GetDepthTxtName();
    if (nameLbl) {
        // An empty key skips the text lookup, so a tab without a table row gets a blank label.
        nameLbl->SetText(key.empty() ? "" : Text(key));
    }
    if (objectIcon) {
        objectIcon->SetSpriteName(GetDepthImgName());
    }
    SetShown(inactiveObj, !itemCellData->isActive);
    SetShown(fxPivot, itemCellData->fxOn);
}

void UIDressRoomBaseSlot::OnClickBaseSlot() {
    // The sound comes before the checks, so an inactive tab still clicks audibly although it does
    // not change the page.
    Touch();
    if (!itemCellData || !itemCellData->isActive) {
        return;
    }
    UIDressRoom* page = Page();
    if (page == nullptr) {
        return;
    }
    // Category and sub-category ids come from separate tables, so the state decides which setter
    // gets the id. A Type slot calls neither.
    if (itemCellData->slotState == SlotState::Category) {
        page->SetDressroomCategory(itemCellData->data_id);
    } else if (itemCellData->slotState == SlotState::SubCategory) {
        page->SetDressroomSubCategory(itemCellData->data_id);
    }
}

// ---- backgrounds ----

void UIDressRoomBgSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    itemCellData = std::dynamic_pointer_cast<DressRoomBgCellData>(cellData);
    if (itemCellData) {
        Init();
    }
}

void UIDressRoomBgSlot::Init() {
    if (nameLbl) {
        nameLbl->SetText(Text("item_name_" + std::to_string(itemCellData->bg_item_id)));
    }
    const auto& rows = TableManager::Instance().itemUIDataDic;
    const auto row = rows.find(itemCellData->bg_item_id);
    // An id without a row passes an empty name on to SetIcon, so the label is still set and the
    // icon goes through the usual missing-picture path.
    SetIcon(objectIcon, row != rows.end() ? row->second.icon_image : "");
    std::string shown;
    // The mark is worked out from the picture the page shows at this moment, not from a stored id.
    // With no page, texture or image, the name stays empty and RefreshActive hides the mark.
    if (const UIDressRoom* page = Page(); page != nullptr && page->bgTexture &&
                                          page->bgTexture->Image() != nullptr) {
        shown = page->bgTexture->Image()->Name();
    }
    RefreshActive(shown);
}

// Can be called without new cell data, to move the mark after the page's background changes; a
// cell without data ignores the call.
void UIDressRoomBgSlot::RefreshActive(const std::string& middleImage) {
    if (!itemCellData) {
        return;
    }
    const auto& rows = TableManager::Instance().itemUIDataDic;
    const auto row = rows.find(itemCellData->bg_item_id);
    // The image name may be the bare table name or a path ending in it. For a row with "room",
    // both "room" and "bg/room" match, while "bg/bedroom" does not, because the slash is part of
    // the compared ending.
    const bool inUse = row != rows.end() && !middleImage.empty() &&
                       (middleImage == row->second.middle_image ||
                        middleImage.ends_with("/" + row->second.middle_image));
    SetShown(activeIcon, inUse);
}

void UIDressRoomBgSlot::OnClickBaseSlot() {
    if (UIDressRoom* page = Page(); page != nullptr && itemCellData) {
        page->SetDressRoomBG(itemCellData->bg_item_id);
    }
}

void UIDressRoomBgSlot::OnSlotDragStart() {
    if (itemCellData && itemCellData->dragStartAction) {
        itemCellData->dragStartAction();
    }
}

void UIDressRoomBgSlot::OnSlotDragEnd() {
    if (itemCellData && itemCellData->dragEndAction) {
        itemCellData->dragEndAction();
    }
}

// ---- collection sets ----

void UIDressRoomSetSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    itemCellData = std::dynamic_pointer_cast<DressRoomSetCellData>(cellData);
    if (!itemCellData) {
        return;
    }
    // Dressing the small character is the costly step, so it is skipped when the cell gets the
    // same set again, for example when only isSelected changed. The selection mark is refreshed
    // either way.
    if (itemCellData->set_id != set_id) {
        set_id = itemCellData->set_id;
        Init();
    }
    RefreshActive();
}

void UIDressRoomSetSlot::Init() {
    if (nameLbl) {
        nameLbl->SetText(Text("set_name_" + std::to_string(set_id)));
    }
    UIMultiRoleCharacter* small = character.Get();
    if (small == nullptr) {
        return;
    }
    // Counted after the null test, so a cell without a character does not add to the count.
    ++builds_;
    // Default wear and skin go on before the set's pieces, which then replace what they cover. An
    // unknown set id stops after this step and leaves the figure in default wear.
    small->SetDefaultWear();
    // Showing a set in a cell never changes the player's working look, the skin included.
    small->SetSkinByPrefab(engine::Settings::GetInt(UIDressRoom::kSkinKey, 0), false);
    const auto& sets = TableManager::Instance().wearSetDataDic;
    const auto set = sets.find(set_id);
    if (set == sets.end()) {
        return;
    }
    const DataManager& data = DataManager::Instance();
    for (const auto& [type, wearId] : set->second.GetWearSetDic()) {
        // A skin entry in the set is passed over so that the skin taken from the settings stays on
        // the figure.
        if (type == eWearType::skin) {
            continue;
        }
        // The last argument tells the figure whether the player has this piece; the loop dresses
        // owned and unowned pieces alike.
        small->SetWearByPrefab(wearId, false, data.IsHaveUserItem(eUserItemType::wear, wearId));
    }
}

void UIDressRoomSetSlot::RefreshActive() {
    SetShown(objActive, itemCellData && itemCellData->isSelected);
}

void UIDressRoomSetSlot::OnClickBaseSlot() {
    if (UIDressRoom* page = Page(); page != nullptr && itemCellData) {
        page->OnClickedSetSlot(itemCellData->set_id);
    }
}

void UIDressRoomSetSlot::OnSlotDragStart() {
    if (itemCellData && itemCellData->dragStartAction) {
        itemCellData->dragStartAction();
    }
}

void UIDressRoomSetSlot::OnSlotDragEnd() {
    if (itemCellData && itemCellData->dragEndAction) {
        itemCellData->dragEndAction();
    }
}

// ---- skins ----

void UIDressRoomSkinSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    itemCellData = std::dynamic_pointer_cast<DressRoomSkinCellData>(cellData);
    if (itemCellData) {
        Init();
    }
}

void UIDressRoomSkinSlot::Init() {
    const auto& rows = TableManager::Instance().skinListDataDic;
    const auto row = rows.find(itemCellData->skin_id);
    if (row == rows.end()) {
        return;
    }
    if (nameLbl) {
        nameLbl->SetText(Text(row->second.skin_language));
    }
    SetIcon(objectIcon, row->second.skin_icon);
    const UIDressRoom* page = Page();
    // Without a page or figure the current skin counts as 0, so the row with id 0 gets the mark.
    const int current = page != nullptr && page->Character() != nullptr
                            ? page->Character()->GetSkinIndex()
                            : 0;
    SetShown(activeIcon, row->second.id == current);
}

void UIDressRoomSkinSlot::OnClickBaseSlot() {
    if (UIDressRoom* page = Page(); page != nullptr && itemCellData) {
        page->SetDressRoomSkin(itemCellData->skin_id);
    }
}

// ---- saved looks ----

void UIDressRoomUserSetSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    itemCellData = std::dynamic_pointer_cast<DressRoomUserSetCellData>(cellData);
    if (itemCellData) {
        Init();
    }
}

// Shows a saved look by its position in userSetDataList. The cell is switched on before the
// checks, so it is active even when the position holds no look.
void UIDressRoomUserSetSlot::Init() {
    Owner()->SetActive(true);
    const auto& looks = DataManager::Instance().userSetDataList;
    // A negative index becomes a huge size_t in this cast, so the one bounds test below rejects it
    // along with indexes past the end. An empty entry in the list is rejected too.
    const auto index = static_cast<size_t>(itemCellData->user_set_index);
    if (index >= looks.size() || !looks[index]) {
        return;
    }
    if (nameLbl) {
        nameLbl->SetText(looks[index]->SetName);
    }
    if (UIMultiRoleCharacter* small = character.Get()) {
        DressSmallCharacter(*small, looks[index]->userSetDic);
    }
}

void UIDressRoomUserSetSlot::OnClickBaseSlot() {
    if (UIDressRoom* page = Page(); page != nullptr && itemCellData) {
        page->OnClickedUserSetSlot(itemCellData->user_set_index);
    }
}

// ---- the plain wear cell ----

void UIDressRoomItemSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    itemCellData = std::dynamic_pointer_cast<DressRoomItemCellData>(cellData);
    if (itemCellData) {
        Init();
    }
}

// Needs both the wear row and its UI row; if either is missing, nothing in the cell is touched.
void UIDressRoomItemSlot::Init() {
    const TableManager& tables = TableManager::Instance();
    const int id = itemCellData->wear_id;
    const auto wear = tables.wearDataDic.find(id);
    const auto ui = tables.wearUIDataDic.find(id);
    if (wear == tables.wearDataDic.end() || ui == tables.wearUIDataDic.end()) {
        return;
    }
    const auto& look = DataManager::Instance().wearCurrentDic;
    // The working look holds one wear id per type, so the piece counts as worn only if the entry
    // for its own type has this very id.
    const auto worn = look.find(static_cast<eWearType>(wear->second.type_id));
    SetShown(putOn, worn != look.end() && worn->second == id);
    if (nameLbl) {
        nameLbl->SetText(Text("wear_name_" + std::to_string(ui->second.id)));
    }
    if (objectIcon) {
        auto image = ResourceManager::Instance().GetWearIconTexture(ui->second.wear_icon);
        objectIcon->SetImage(image);
        if (image == nullptr) {
            engine::Log::Error(kTag, ui->second.wear_icon + " is missing.");
        }
    }
    SetShown(newIcon, itemCellData->new_mark);
    if (engine::GameObject* stars = grade.Get()) {
        for (size_t i = 0; i < stars->ChildCount(); ++i) {
            // Child i is lit while i is below the rank: rank 3 lights children 0, 1 and 2 and
            // switches the rest off. The grid is then marked dirty because the number of visible
            // stars may have changed.
            stars->Child(i)->SetActive(static_cast<int>(i) < wear->second.rank);
        }
        if (auto* layout = stars->GetComponent<engine::Grid>()) {
            layout->MarkDirty();
        }
    }
    if (types.size() >= 2) {
        const std::vector<engine::Color>& colors = DataManager::Instance().eTypeColor;
        const int attributes[] = {wear->second.attribute_1, wear->second.attribute_2};
        for (size_t i = 0; i < 2; ++i) {
            engine::GameObject* badge = types[i].Get();
            if (badge == nullptr) {
                continue;
            }
            badge->SetActive(true);
            const int attribute = attributes[i];
            if (auto* sprite = badge->GetComponent<engine::Sprite>();
                sprite != nullptr && attribute >= 1 && attribute <= static_cast<int>(colors.size())) {
                sprite->SetColor(colors[static_cast<size_t>(attribute - 1)]);
            }
            if (auto* label = badge->GetComponentInChildren<engine::Label>(true)) {
                std::string name = Text(Utils::GetAttributeName(attribute));
                // The badge shows only the first character in upper case, so "fire" gives "F". The
                // cast to unsigned char is needed because toupper is undefined for negative char
                // values.
                label->SetText(name.empty() ? "" : std::string(1, static_cast<char>(std::toupper(
                                                                      static_cast<unsigned char>(name[0])))));
            }
        }
    }
}

// Toggles the piece on the page's figure, using the visible putOn mark as the state: mark off puts
// the piece on, mark on takes it off. The pending press timer is stopped first, so a tap does not
// open the detail popup afterwards.
void UIDressRoomItemSlot::OnClickBaseSlot() {
    StopRoutine(timer_);
    SetShown(newIcon, false);
    UIDressRoom* page = Page();
    if (page == nullptr || !itemCellData) {
        return;
    }
    const int id = itemCellData->wear_id;
    // In this mode the tap only hands the id to the page and returns, so neither the figure nor
    // the marks change here.
    if (page->isDiaryWearParts) {
        page->SetDiaryWearParts(id);
        return;
    }
    UIMultiRoleCharacter* figure = page->Character();
    const bool wasOn = putOn && putOn->ActiveSelf();
    if (figure != nullptr && !wasOn) {
        figure->SetWearByPrefab(id, true, true);
        SetShown(putOn, true);
        const auto& wears = TableManager::Instance().wearDataDic;
        const int type = wears.count(id) != 0 ? wears.at(id).type_id : 0;
        // Only marks on sibling cells are corrected here. Inactive cells and cells without data
        // are passed over; a cell filled later works out its own mark from the working look in
        // Init.
        if (engine::GameObject* list = Owner()->Parent()) {
            for (size_t i = 0; i < list->ChildCount(); ++i) {
                auto* other = list->Child(i)->GetComponent<UIDressRoomItemSlot>();
                if (other == nullptr || other == this || !other->itemCellData ||
                    !other->Owner()->ActiveSelf()) {
                    continue;
                }
                const auto row = wears.find(other->itemCellData->wear_id);
                const int otherType = row != wears.end() ? row->second.type_id : 0;
                // Type 4 excludes types 2 and 3, and each type excludes itself. Putting on a type
                // 4 piece clears the marks of types 2, 3 and 4; putting on type 2 clears 2 and 4
                // but leaves 3.
                const bool clash = otherType == type ||
                                   ((type == 2 || type == 3) && otherType == 4) ||
                                   (type == 4 && (otherType == 2 || otherType == 3));
                if (clash) {
                    SetShown(other->putOn, false);
                }
            }
        }
    } else if (figure != nullptr) {
        figure->RemoveWearByPrefab(id, true);
        SetShown(putOn, false);
    }
    // Runs after putting on and after taking off, since either can change what the figure still
    // lacks.
    page->CheckNeedWear();
}

void UIDressRoomItemSlot::OnPressed() {
    // Stopping the old routine first keeps at most one timer running per cell.
    StopRoutine(timer_);
    timer_ = StartRoutine(TimerLoop());
}

void UIDressRoomItemSlot::OnRelease() {
    fAccumTimer = 0.0f;
    StopRoutine(timer_);
    // RemovePopup is not told which popup to remove, so the current one must be the detail popup
    // before it is called; otherwise a release could close something else.
    if (UIManager::Instance().GetCurrentPopupInstance<UIPopupCommonItemDetail>() != nullptr) {
        UIManager::Instance().RemovePopup();
    }
}

engine::Routine UIDressRoomItemSlot::TimerLoop() {
    while (true) {
        fAccumTimer += engine::Engine::Get().Time().deltaTime;
        // The limit scales with the game's time scale: at 1 the sum must pass 0.5, at 2 it must
        // pass 1.0. Until then the loop gives way once per frame.
        if (fAccumTimer > 0.5f * engine::Engine::Get().Time().timeScale) {
            break;
        }
        co_await engine::NextFrame{};
    }
    Touch();
    if (itemCellData) {
        UIManager::Instance().AddPopup(
            eUIPopup::UIPopupCommonItemDetail,
            Utils::ToParameter(itemCellData->wear_id, eRewardType::Wear, 0), false);
    }
}
