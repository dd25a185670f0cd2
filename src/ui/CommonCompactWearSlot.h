#pragma once
// The shared compact wear cell of recycling lists: the reward's icon, name and count. Shows a
// CommonWearCompactCellData; data of another kind is ignored. The count label shows the count
// in grouped digits, or is hidden for a count below 1.

#include <memory>

#include "dressroom/CommonWearCompactCellData.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "ui/UIReuseScrollViewCell.h"

class CommonCompactWearSlot : public UIReuseScrollViewCell {
public:
    engine::Ref<engine::Texture> texIcon;
    engine::Ref<engine::Label> lbName;
    engine::Ref<engine::Label> lbCount;

    int Index() const override { return data_ ? data_->Index() : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;

    const std::shared_ptr<CommonWearCompactCellData>& Data() const { return data_; }

private:
    std::shared_ptr<CommonWearCompactCellData> data_;
};
