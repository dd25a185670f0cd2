#pragma once
// A reward cell of a recycling list: the reward's icon at its own pixel size, its name, and its
// count, or a count range ("1-5") for ranking rewards.

#include <memory>

#include "core/IReuseCellData.h"
#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "player/RewardInfo.h"
#include "ui/UIReuseScrollViewCell.h"

class UIFashionWeekRewardSlotItem : public UIReuseScrollViewCell {
public:
    class CellData : public ItemCellData {
    public:
        std::shared_ptr<RewardInfo> data;
        // The top of the count range; 0: no range.
        int maxValue = 0;
    };

    engine::Ref<engine::Label> nameLbl;
    engine::Ref<engine::Label> costLbl;
    engine::Ref<engine::Texture> objectIcon;

    int Index() const override { return data_ ? data_->Index() : 0; }
    // Shows a CellData; data of another kind is ignored.
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;

private:
    std::shared_ptr<CellData> data_;
};
