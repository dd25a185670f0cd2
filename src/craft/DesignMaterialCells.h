#pragma once
// Two small list cells of the crafting screens. The design material cell keeps its record and
// answers whether its design's materials are held (the paper once, the cloths, each material
// wear with one copy kept; the price does not count); it draws nothing. The reform colour cell
// shows a dye's swatch and whether it is selected, and reports its list index when tapped.

#include <functional>
#include <memory>

#include "core/IReuseCellData.h"
#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "ui/UIReuseScrollViewCell.h"

class DesignMaterialCellData : public ItemCellData {
public:
    int selectedWearId = 0;
    int bHaveMakesWearitem = 0;
    bool bCheckNew = false;
    int mat1wearid = 0;
    int mat1wearcnt = 0;
    int mat2wearid = 0;
    int mat2wearcnt = 0;
    int mat3wearid = 0;
    int mat3wearcnt = 0;
    int MatClothType = 0;
    int MatClothcnt = 0;
    bool designHave = false;

    bool CanMakeItem() const;
};

class UIDesignItemSlot : public UIReuseScrollViewCell {
public:
    engine::Ref<engine::Label> nameLbl;
    engine::Ref<engine::GameObject> bHaveItemIcon;
    engine::Ref<engine::Texture> textuericon;
    engine::Ref<engine::GameObject> CanMakeEff;
    int nGrade = 0;
    std::shared_ptr<DesignMaterialCellData> materialCellData;

    int Index() const override { return materialCellData ? materialCellData->Index() : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    void Init() {}
    void onClickItem() {}
};

class ReformColorSlotData : public ItemCellData {
public:
    int wearID = 0;
    int listIndex = 0;
    bool isSelected = false;
    int itemID = 0;
    std::function<void(int)> clickAction;
};

class UIReformColorSlot : public UIReuseScrollViewCell {
public:
    engine::Ref<engine::GameObject> activeObj;
    engine::Ref<engine::Texture> reformItem;
    std::shared_ptr<ReformColorSlotData> slotData;

    int Index() const override { return slotData ? slotData->Index() : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    void SetColor();
    void SetSelectActive(bool active);
    void OnClickSlot();
};
