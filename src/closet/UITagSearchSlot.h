#pragma once
// The selectable tag cell of the wear search popup: the tag's name in its colours, a selection
// mark and the stage's recommendation effect. The cell only reports taps; the popup decides what
// is selected and refreshes the list.

#include <functional>
#include <memory>

#include "core/IReuseCellData.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "ui/UIReuseScrollViewCell.h"

class TagSearchCellData : public ItemCellData {
public:
    int tag_type_data_id = 0;
    int orderNum = 0;
    bool isRecommendTag = false;
    bool isSelected = false;
    std::function<void(int)> onClicked;
};

class UITagSearchSlot : public UIReuseScrollViewCell {
public:
    engine::Ref<engine::Label> descLbl;
    engine::Ref<engine::Sprite> tagBG;
    engine::Ref<engine::GameObject> selectedObj;
    engine::Ref<engine::GameObject> recommendFx;
    std::shared_ptr<TagSearchCellData> itemCellData;

    const engine::Ref<engine::GameObject>& Selected() const { return selectedObj; }

    int Index() const override { return itemCellData ? itemCellData->Index() : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& CellData) override;
    void Init();
    void OnClickBaseSlot();
};
