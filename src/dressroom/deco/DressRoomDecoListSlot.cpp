/*
 * Fills one cell of the photo-deco list from the data bound to it and passes its clicks back to
 * that data's callbacks. UpdateData keeps the incoming cell and SetData redraws the widgets from
 * it: first the states shared by all kinds, then a switch that sets name and picture by slot kind
 * and may override those shared states. The click handlers read the same kept cell, so they act on
 * whatever was bound last.
 */
#include "dressroom/deco/DressRoomDecoListSlot.h"

#include <string>

#include "core/ResourceManager.h"
#include "core/Utils.h"
#include "dressroom/deco/UIDressRoomDeco.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/DecoFigures.h"
#include "ui/UIRefs.h"

namespace {

using UIRefs::SetShown;

void Picture(const engine::Ref<engine::Texture>& target, ResourceManager::TexturePtr picture) {
    if (engine::Texture* texture = target.Get()) {
        texture->SetImage(std::move(picture));
    }
}

// The pointer refers into the table's own map, so it is for immediate use; an id without a row
// gives null.
const TableManager::DressroomDecoData* DecoRow(int id) {
    const auto& decos = TableManager::Instance().dressroomDecoDataDic;
    const auto row = decos.find(id);
    return row != decos.end() ? &row->second : nullptr;
}

}  // namespace

void DressRoomDecoListSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    // Null data or data of another type fails the cast, and the slot then keeps its previous cell
    // and look.
    auto bound = std::dynamic_pointer_cast<Cell>(cellData);
    if (!bound) {
        return;
    }
    cell = std::move(bound);
    SetData();
}

void DressRoomDecoListSlot::SetData() {
    if (!cell) {
        return;
    }
    if (engine::Label* lock = lockLabel.Get()) {
        lock->SetText(Text("wardrobe_output_nothave"));
    }
    if (engine::Label* name = nameLabel.Get()) {
        // A name shows as typed, never read as markup.
        name->SetMarkup(false);
        name->Owner()->SetActive(true);
    }
    const eSlotState kind = cell->slotState;
    SetShown(characterObj, kind == eSlotState::Character);
    SetShown(selectedObj, cell->isSelect);
    SetShown(lockObj, !cell->isOpen);
    SetShown(contorollingObj, cell->isContolling);
    SetShown(emptyCharacterObj, kind == eSlotState::EmptyCharacter);
    if (itemTexture) {
        itemTexture->Owner()->SetActive(kind != eSlotState::Character);
    }
    // A starting value only: the switch hides it again for Frame and Card, and for a Character
    // without a delete action.
    SetShown(deleteObj, kind != eSlotState::BG);
    // Cleared first because only the Deco, Frame and Card cases set it again; otherwise a rebound
    // slot could keep the mark from its last cell.
    SetShown(inactiveObj, false);
    ResourceManager& resources = ResourceManager::Instance();
    const auto sayName = [this](const std::string& text) {
        if (engine::Label* name = nameLabel.Get()) {
            name->SetText(text);
        }
    };
    switch (kind) {
        case eSlotState::Character:
            DecoFigures::Dress(character.Get(), cell->wearDic);
            Utils::SetNicknameLabel(nameLabel.Get(), cell->nickName);
            SetShown(deleteObj, static_cast<bool>(cell->deleteAction));
            break;
        case eSlotState::Prop:
            Picture(itemTexture, resources.GetWearIcon(cell->id));
            sayName(Text("wear_name_" + std::to_string(cell->id)));
            break;
        case eSlotState::Deco:
        case eSlotState::Frame:
        case eSlotState::Card: {
            SetShown(inactiveObj, !UIDressRoomDeco::CanUseDeco(cell->id));
            if (kind != eSlotState::Deco) {
                SetShown(deleteObj, false);
            }
            const TableManager::DressroomDecoData* row = DecoRow(cell->id);
            // The row's name serves twice: as the text key and, with "_icon" added, as the picture
            // name, so "abc" would load "abc_icon".
            const std::string stem = row != nullptr ? row->deco_name : std::string();
            sayName(Text(stem));
            Picture(itemTexture, kind == eSlotState::Card
                                     ? resources.GetNamecardIcon(stem + "_icon")
                                     : resources.GetDecoFrameTexure(stem + "_icon"));
            break;
        }
        case eSlotState::BG:
            Picture(itemTexture, resources.GetItemIcon(cell->id, eIconSize::icon));
            sayName(Text("item_name_" + std::to_string(cell->id)));
            break;
        case eSlotState::EmptyCharacter:
            sayName(Text("friend_import"));
            break;
    }
}

void DressRoomDecoListSlot::OnClickSlot() {
    if (cell && cell->clickAction) {
        // The callback receives the cell's index, not its id.
        cell->clickAction(cell->m_Index);
    }
}

void DressRoomDecoListSlot::OnClickDeleteBtn() {
    if (cell && cell->deleteAction) {
        cell->deleteAction(cell->m_Index);
    }
}
