/*
 * Decides whether a design can be crafted and binds data to two reusable list cells. CanMakeItem
 * reads the recipe from the tables on each call and compares it with the counts in DataManager, so
 * the material fields kept in the record play no part in its answer. Each UpdateData casts the
 * generic cell data to its own type, and the colour cell's drawing and tap work from that stored
 * pointer.
 */
#include "craft/DesignMaterialCells.h"

#include "core/ResourceManager.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"

bool DesignMaterialCellData::CanMakeItem() const {
    const TableManager& tables = TableManager::Instance();
    if (tables.wearDataDic.find(selectedWearId) == tables.wearDataDic.end()) {
        return false;
    }
    // The recipe is matched by design_wear_id, not by the dictionary's key, so the rows are
    // scanned and the first match is used.
    const TableManager::WearCraftMaterialTableData* recipe = nullptr;
    for (const auto& [id, row] : tables.wearCraftMaterialDic) {
        if (row.design_wear_id == selectedWearId) {
            recipe = &row;
            break;
        }
    }
    if (recipe == nullptr) {
        return false;
    }
    const DataManager& data = DataManager::Instance();
    if (!data.IsHaveUserItem(eUserItemType::item, recipe->design_id)) {
        return false;
    }
    if (recipe->cloth_cnt >= 1 &&
        data.GetUserItemCount(eUserItemType::item, recipe->cloth_type) < recipe->cloth_cnt) {
        return false;
    }
    const std::pair<int, int> materials[] = {{recipe->material_wear_id_1, recipe->material_wear_cnt_1},
                                             {recipe->material_wear_id_2, recipe->material_wear_cnt_2},
                                             {recipe->material_wear_id_3, recipe->material_wear_cnt_3}};
    for (const auto& [wear, need] : materials) {
        // A need below 1 skips the slot. One copy must remain after crafting: with need 2, holding
        // 2 fails and holding 3 passes.
        if (need >= 1 && data.GetUserItemCount(eUserItemType::wear, wear) <= need) {
            return false;
        }
    }
    return true;
}

void UIDesignItemSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    // Data of another type casts to null, and Index then returns 0.
    materialCellData = std::dynamic_pointer_cast<DesignMaterialCellData>(cellData);
}

void UIReformColorSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    if (!cellData) {
        return;
    }
    slotData = std::dynamic_pointer_cast<ReformColorSlotData>(cellData);
    if (slotData) {
        SetColor();
    }
}

// Needs a non-null slotData, which UpdateData checks before calling. The selection mark is set
// even when no icon could be drawn.
void UIReformColorSlot::SetColor() {
    const auto& ui = TableManager::Instance().itemUIDataDic;
    const auto row = ui.find(slotData->itemID);
    if (engine::Texture* icon = reformItem.Get(); icon != nullptr && row != ui.end()) {
        icon->SetImage(ResourceManager::Instance().GetOtherIconTexture(row->second.icon_image, true));
    }
    SetSelectActive(slotData->isSelected);
}

void UIReformColorSlot::SetSelectActive(bool active) {
    if (engine::GameObject* mark = activeObj.Get()) {
        mark->SetActive(active);
    }
}

void UIReformColorSlot::OnClickSlot() {
    if (slotData && slotData->clickAction) {
        slotData->clickAction(slotData->listIndex);
    }
}
