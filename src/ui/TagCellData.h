#pragma once
// One tag chip of a list: the tag's id, the key of its name and its two colours (six hex digits),
// taken from its tag-type row.

#include <string>

#include "core/IReuseCellData.h"
#include "tables/TableManager.h"

class TagCellData : public ItemCellData {
public:
    int tagID = 0;
    std::string languageID;
    std::string colorCodeBG;
    std::string colorCodeTxt;

    TagCellData() = default;
    explicit TagCellData(const TableManager::TagTypeData& row)
        : tagID(row.id),
          languageID(row.language_id),
          colorCodeBG(row.colorcode_bg),
          colorCodeTxt(row.colorcode_txt) {}
};
