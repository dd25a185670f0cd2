/*
 * Fills a brand cell from its list data and passes taps back to the list's owner. The data object
 * is shared, so a tap hands back the same object and changes nothing in it here; a new look
 * appears only when the cell is filled again.
 */
#include "ui/UIBrandSearchSlot.h"

#include <string>

#include "engine/log.h"
#include "tables/TableManager.h"

void UIBrandSearchSlot::UpdateData(const std::shared_ptr<IReuseCellData>& CellData) {
    // Data of another type leaves the cell without data: the widgets keep their last look and taps
    // are ignored.
    itemCellData = std::dynamic_pointer_cast<BrandSearchCellData>(CellData);
    if (itemCellData) {
        Init();
    }
}

void UIBrandSearchSlot::Init() {
    if (!itemCellData) {
        return;
    }
    const TableManager& tables = TableManager::Instance();
    if (engine::Sprite* icon = objectIcon.Get()) {
        const auto brand = tables.clientBrandDataDic.find(itemCellData->brand_id);
        icon->SetSpriteName(brand != tables.clientBrandDataDic.end() ? brand->second.logo_prefab : "");
    }
    if (engine::Label* label = brandNameLabel.Get()) {
        label->SetText(tables.GetString("brand_name_" + std::to_string(itemCellData->brand_id)));
    }
    if (engine::GameObject* mark = selectedObj.Get()) {
        mark->SetActive(itemCellData->isSelected);
    }
    if (engine::GameObject* fx = fxPivot.Get()) {
        fx->SetActive(itemCellData->fxOn);
    }
}

void UIBrandSearchSlot::OnClickBaseSlot() {
    if (!itemCellData) {
        return;
    }
    engine::Log::Debug("UIBrandSearchSlot",
                       std::string("OnClickBaseSlot = ") + (itemCellData->isSelected ? "False" : "True"));
    if (itemCellData->OnClicked) {
        itemCellData->OnClicked(itemCellData);
    }
}
