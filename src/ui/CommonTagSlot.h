#pragma once
// A tag chip of a recycling list: the tag's name on its background colour, in its text colour.
// Other features draw a chip of a tag type directly with Init.

#include <memory>

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "ui/TagCellData.h"
#include "ui/UIReuseScrollViewCell.h"

class CommonTagSlot : public UIReuseScrollViewCell {
public:
    engine::Ref<engine::Sprite> tagSprite;
    engine::Ref<engine::Label> tagLabel;
    std::shared_ptr<TagCellData> cellData;

    int Index() const override { return cellData ? cellData->Index() : 0; }
    // A tag chip's data draws its tag; anything else is dropped and the drawing kept.
    void UpdateData(const std::shared_ptr<IReuseCellData>& data) override;
    // Draws the chip of a tag type id from its row; an id without a row draws nothing.
    void Init(int tagID);
};
