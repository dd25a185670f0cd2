#pragma once
// The small reward cell: a reward's icon, a count and a "got" mark, or a title badge, or an
// empty cover. Refilled with data equal to what it shows, it leaves its pieces alone.
// CommonAttribute (ui/CommonAttribute.h) is its stand-alone attribute badge sibling.

#include <functional>
#include <memory>

#include "core/IReuseCellData.h"
#include "core/eRewardType.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "ui/UIReuseScrollViewCell.h"

class CommonMiniWearSlot : public UIReuseScrollViewCell {
public:
    enum class eSlotState { empty = 0, Reward = 1, Entitle = 2 };

    class Cell : public ItemCellData {
    public:
        eSlotState state = eSlotState::empty;
        eRewardType rewardType = eRewardType::none;
        int id = 0;
        int count = 0;  // -1 hides it
        bool hasItem = false;
        std::function<void(int)> clickAction;
        std::function<void(int)> infoClickAction;

        // Equal when both are cells of the same state, id, count and reward type.
        bool Equals(const IReuseCellData* other) const;
    };

    engine::Ref<engine::Texture> texIcon;
    engine::Ref<engine::GameObject> objIconPlace;
    engine::Ref<engine::Label> lbCount;
    engine::Ref<engine::GameObject> objGot;
    engine::Ref<engine::GameObject> objInactive;
    engine::Ref<engine::GameObject> objInfo;

    int Index() const override { return data_ ? data_->Index() : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    void OnClick();
    void OnClickInfo() {}
    void SetRewardData() {}

    const std::shared_ptr<Cell>& Data() const { return data_; }

private:
    std::shared_ptr<Cell> data_;
};
