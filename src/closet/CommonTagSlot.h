#pragma once
// A tag chip of a recycling list: the tag's name on its background colour, in its text colour.

#include <memory>

#include "closet/TagCellData.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "ui/UIReuseScrollViewCell.h"

class CommonTagSlot : public UIReuseScrollViewCell {
public:
    engine::Ref<engine::Sprite> sprBg;
    engine::Ref<engine::Label> lbTag;

    int Index() const override { return data_ ? data_->Index() : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;

private:
    std::shared_ptr<TagCellData> data_;
};
