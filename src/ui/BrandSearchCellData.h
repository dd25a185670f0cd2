#pragma once
// The data of the brand cell of brand lists (ui/UIBrandSearchSlot.h): a brand, whether it is
// the selected one, whether it is highlighted, and what a tap on it runs. The list's owner fills
// it and decides what is selected.

#include <functional>
#include <memory>

#include "core/IReuseCellData.h"

class BrandSearchCellData : public ItemCellData {
public:
    int brand_id = 0;
    bool isSelected = false;
    bool fxOn = false;
    std::function<void(const std::shared_ptr<BrandSearchCellData>&)> OnClicked;
};
