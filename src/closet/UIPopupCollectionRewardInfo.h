#pragma once
// What a set's reward holds (popup 53): one row per reward with its icon, name and count, and a
// button to inspect a wear. Parameters: [0] the set's name (text), [1] the reward table id (int).

#include <memory>

#include "core/IReuseCellData.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "player/RewardInfo.h"
#include "ui/UIPopup.h"
#include "ui/UIReuseGrid.h"
#include "ui/UIReuseScrollViewCell.h"

class UIPopupCollectionRewardInfo : public UIPopup {
public:
    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbSetName;
    engine::Ref<engine::Label> lbConfirmBtn;
    engine::Ref<UIReuseGrid> reuseGrid;

    void SetData(const ParameterArray& param) override;
};

class UIPopupCollectionRewardInfoSlot : public UIReuseScrollViewCell {
public:
    class Cell : public ItemCellData {
    public:
        RewardInfo rewardInfo;
    };
    static constexpr float WEAR_POSITION_Y = -39.0f;
    static constexpr float ITEM_POSITION_Y = -62.55f;

    engine::Ref<engine::Texture> texIcon;
    engine::Ref<engine::Label> lbName;
    engine::Ref<engine::Label> lbCount;
    engine::Ref<engine::Label> lbShowBtn;
    engine::Ref<engine::GameObject> objShowBtn;
    std::shared_ptr<Cell> cell_;

    int Index() const override { return cell_ ? cell_->Index() : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    void OnClickedShow();
};
