/*
 * Shows one tag on a recycled cell, looking its name up by language key and parsing its two
 * colours from hex strings.
 */
#include "closet/CommonTagSlot.h"

#include "core/Utils.h"
#include "tables/TableManager.h"

void CommonTagSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    data_ = std::dynamic_pointer_cast<TagCellData>(cellData);
    // Null data, or data of another type, leaves the previous tag's look in place while Index()
    // gives 0.
    if (!data_) {
        return;
    }
    if (engine::Label* label = lbTag.Get()) {
        label->SetText(TableManager::Instance().GetString(data_->languageKey));
        label->SetColor(Utils::HexToColor(data_->textColor));
    }
    if (engine::Sprite* bg = sprBg.Get()) {
        bg->SetColor(Utils::HexToColor(data_->backgroundColor));
    }
}
