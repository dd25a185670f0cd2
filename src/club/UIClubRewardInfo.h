#pragma once
// The mascot's mood-level rewards: a row of the common reward list (UIClubRewardSlot, one
// attendance reward of the club's level), the odds of a random item ticket (UIPopupClubRewardInfo,
// eUIPopup 121) and its rows (ClubRewardPercentageSlot, one outcome of the ticket).
//
// Templates: "UI/Components/UIClubRewardSlot", "UI/Components/ClubRewardPercentageSlot",
// "UI/Popup/UIPopupClubRewardInfo" (club/ClubTemplates.h).

#include <memory>
#include <string>

#include "core/IReuseCellData.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "ui/UIPopup.h"
#include "ui/UIReuseGrid.h"
#include "ui/UIReuseScrollViewCell.h"
#include "ui/UIRewardListSlot.h"

class UIClubRewardSlot : public UIReuseScrollViewCell {
public:
    // The common reward list fills its club rows with this record (it sits on the ui floor).
    using CellData = ClubRewardCellData;

    engine::Ref<engine::Label> lbMood;
    engine::Ref<engine::Label> lbLevel;
    engine::Ref<engine::Label> lbMore;
    engine::Ref<engine::GameObject> objMore;
    engine::Ref<UIReuseGrid> grid;

    int Index() const override { return cell_ ? cell_->Index() : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    void SetReward();
    void OnClickedMore();

    int RewardId() const { return _rewardId; }
    int ItemTicketId() const { return _itemTicketId; }

private:
    std::shared_ptr<CellData> cell_;
    int _rewardId = 0;
    int _itemTicketId = 0;  // 0: the reward holds no item ticket
};

class ClubRewardPercentageSlot : public UIReuseScrollViewCell {
public:
    class Cell : public ItemCellData {
    public:
        int itemId = 0;
        int prob = 0;  // in millionths: 1,000,000 is 100 %
        int count = 0;
    };

    engine::Ref<engine::Label> rewardCntLabel;
    engine::Ref<engine::Label> nameLabel;
    engine::Ref<engine::Label> probLabel;
    engine::Ref<engine::Texture> rewardIconTexture;
    engine::Ref<engine::GameObject> lowRateObj;
    engine::Ref<engine::GameObject> normalRateObj;

    int Index() const override { return cell_ ? cell_->Index() : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;

    // The chance of a `prob` in percent, with at most two decimals ("12.5", "0.05").
    static std::string PercentText(int prob);

private:
    std::shared_ptr<Cell> cell_;
};

class UIPopupClubRewardInfo : public UIPopup {
public:
    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbDesc;
    engine::Ref<engine::Label> lbRandom;
    engine::Ref<UIReuseGrid> grid;

    int itemTicketId = 0;

    // [item ticket id (int)]
    void SetData(const ParameterArray& param) override;
    void OnClose() override { UIPopup::OnClose(); }
};
