#pragma once
// One tag chip of a list: the tag's id, the key of its name and its two colours (six hex digits),
// taken from its tag-type row.

#include <string>

#include "tables/TableManager.h"
#include "ui/IReuseCellData.h"

class TagCellData : public ItemCellData {
public:
    int tagId = 0;
    std::string languageKey;
    std::string backgroundColor;
    std::string textColor;

    TagCellData() = default;
    explicit TagCellData(const TableManager::TagTypeData& row)
        : tagId(row.id),
          languageKey(row.language_id),
          backgroundColor(row.colorcode_bg),
          textColor(row.colorcode_txt) {}
};
