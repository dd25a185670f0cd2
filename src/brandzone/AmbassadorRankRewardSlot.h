#pragma once
// A rank-reward row: the rewards of one place of a ranking in small reward icons, with the title
// the place grants. The ambassador ranking fills it with its rewards (`cellState` 0); the club
// ranking's reward list with a rank reward row of its table (`cellState` 1), captioned by the
// row's first rank.
//
// Template: "UI/Components/AmbassadorRankRewardSlot", laid out by the club's reward rows
// (club/ClubRewardTemplates.cpp), its one user so far.

#include <memory>
#include <optional>
#include <vector>

#include "engine/widgets/label.h"
#include "player/RewardInfo.h"
#include "tables/TableManager.h"
#include "ui/AppellactionSlotCmp.h"
#include "ui/IReuseCellData.h"
#include "ui/UIReuseGrid.h"
#include "ui/UIReuseScrollViewCell.h"

class AmbassadorRankRewardSlot : public UIReuseScrollViewCell {
public:
    class Cell : public ItemCellData {
    public:
        std::vector<RewardInfo> rewardData;  // cellState 0
        std::optional<TableManager::ClubRankReward> clubRankRewardData;  // cellState 1
        int cellState = 0;
    };

    engine::Ref<engine::Label> lbCaption;
    engine::Ref<UIReuseGrid> rewardGrid;
    engine::Ref<AppellactionSlotCmp> titleSlot;

    int Index() const override { return cell_ ? cell_->Index() : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;

private:
    void FillRewards(const std::vector<RewardInfo>& rewards);

    std::shared_ptr<Cell> cell_;
};
