/*
 * Fills a recycled list cell from the tag data it is handed and passes taps back through that
 * data's callback. UpdateData stores the data before calling Init, which draws from it;
 * OnClickBaseSlot reads the same pointer.
 */
#include "closet/UITagSearchSlot.h"

#include "core/Utils.h"
#include "tables/TableManager.h"

void UITagSearchSlot::UpdateData(const std::shared_ptr<IReuseCellData>& CellData) {
    // Data of another type casts to null: the widgets keep their last look, but taps then do
    // nothing.
    itemCellData = std::dynamic_pointer_cast<TagSearchCellData>(CellData);
    if (itemCellData) {
        Init();
    }
}

void UITagSearchSlot::Init() {
    if (!itemCellData) {
        return;
    }
    if (engine::GameObject* fx = recommendFx.Get()) {
        fx->SetActive(itemCellData->isRecommendTag);
    }
    if (engine::GameObject* mark = selectedObj.Get()) {
        mark->SetActive(itemCellData->isSelected);
    }
    const TableManager& tables = TableManager::Instance();
    const auto row = tables.tagTypeDataDic.find(itemCellData->tag_type_data_id);
    if (row == tables.tagTypeDataDic.end()) {
        return;
    }
    if (engine::Label* label = descLbl.Get()) {
        label->SetText(tables.GetString(row->second.language_id));
        label->SetColor(Utils::HexToColor(row->second.colorcode_txt));
    }
    if (engine::Sprite* bg = tagBG.Get()) {
        bg->SetColor(Utils::HexToColor(row->second.colorcode_bg));
    }
}

void UITagSearchSlot::OnClickBaseSlot() {
    if (itemCellData && itemCellData->onClicked) {
        itemCellData->onClicked(itemCellData->tag_type_data_id);
    }
}
