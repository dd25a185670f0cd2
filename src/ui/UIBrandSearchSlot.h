#pragma once
// The brand cell of brand lists (the wear search's brand tab and the other brand pickers): the
// brand's logo and name, a selection mark and an optional highlight effect. The cell only reports
// taps; the list's owner decides what is selected.

#include <memory>

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "ui/BrandSearchCellData.h"
#include "ui/UIReuseScrollViewCell.h"

class UIBrandSearchSlot : public UIReuseScrollViewCell {
public:
    engine::Ref<engine::Sprite> objectIcon;
    engine::Ref<engine::Label> brandNameLabel;
    engine::Ref<engine::GameObject> fxPivot;  // may be absent
    engine::Ref<engine::GameObject> selectedObj;
    std::shared_ptr<BrandSearchCellData> itemCellData;

    const engine::Ref<engine::GameObject>& Selected() const { return selectedObj; }

    int Index() const override { return itemCellData ? itemCellData->Index() : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& CellData) override;
    void Init();
    void OnClickBaseSlot();
};
