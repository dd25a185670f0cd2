/*
 * Draws a tag chip from its table row, reached either through a recycled list's data or directly
 * by tag id.
 */
#include "ui/CommonTagSlot.h"

#include "core/Utils.h"
#include "tables/TableManager.h"

void CommonTagSlot::UpdateData(const std::shared_ptr<IReuseCellData>& data) {
    // Data of another class leaves cellData null, so Index answers 0 until tag data arrives again.
    cellData = std::dynamic_pointer_cast<TagCellData>(data);
    if (cellData) {
        Init(cellData->tagID);
    }
}

void CommonTagSlot::Init(int tagID) {
    const TableManager& tables = TableManager::Instance();
    const auto row = tables.tagTypeDataDic.find(tagID);
    if (row == tables.tagTypeDataDic.end()) {
        return;
    }
    if (engine::Label* label = tagLabel.Get()) {
        label->SetText(tables.GetString(row->second.language_id));
        label->SetColor(Utils::HexToColor(row->second.colorcode_txt));
    }
    if (engine::Sprite* bg = tagSprite.Get()) {
        bg->SetColor(Utils::HexToColor(row->second.colorcode_bg));
    }
}
