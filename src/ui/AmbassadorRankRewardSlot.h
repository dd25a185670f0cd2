#pragma once
// A rank-reward row: the rewards of one place of a ranking in small reward icons. The ambassador
// reward information fills it with rows of its reward table (cellState ambassadorRewardCell),
// captioned by the place, its rewards in the mini slots; the club ranking's reward list with a
// rank reward row of its table (clubRankRewardCell), captioned by the row's first rank, with the
// title the place grants.
//
// Templates: "UI/Components/AmbassadorRankRewardSlot", laid out by the club's reward rows
// (club/ClubRewardTemplates.cpp), and "UI/Components/AmbassadorRankRewardCell", the ambassador's
// row of mini slots (brandzone/ambassador/AmbassadorTemplates.cpp).

#include <memory>
#include <optional>
#include <vector>

#include "core/IReuseCellData.h"
#include "engine/widgets/label.h"
#include "player/RewardInfo.h"
#include "tables/TableManager.h"
#include "ui/AppellactionSlotCmp.h"
#include "ui/CommonMiniWearSlot.h"
#include "ui/UIReuseGrid.h"
#include "ui/UIReuseScrollViewCell.h"

class AmbassadorRankRewardSlot : public UIReuseScrollViewCell {
public:
    class Cell : public ItemCellData {
    public:
        enum class eCellState { ambassadorRewardCell = 0, clubRankRewardCell = 1 };

        std::optional<TableManager::AmbassadorReward> rewardData;
        std::optional<TableManager::ClubRankReward> clubRankRewardData;
        eCellState cellState = eCellState::ambassadorRewardCell;
    };

    engine::Ref<engine::Label> rankLabel;
    std::vector<engine::Ref<CommonMiniWearSlot>> wearSlotArr;
    // The club's layout: its caption, its icon row and the title of the place.
    engine::Ref<engine::Label> lbCaption;
    engine::Ref<UIReuseGrid> rewardGrid;
    engine::Ref<AppellactionSlotCmp> titleSlot;

    int Index() const override { return cell_ ? cell_->Index() : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    void AmbassdorRewardSet(const Cell& cell);
    void ClubRankRewardSet(const Cell& cell);
    // The reward of mini slot `index` in its detail popup.
    void OnClickSlot(int index);

private:
    void FillRewards(const std::vector<RewardInfo>& rewards);
    // Fills the mini slots from 0 on with `cells`, their click action and position; the rest get
    // an empty cell, or are hidden when `hideEmpty`.
    void FillMiniSlots(std::vector<std::shared_ptr<CommonMiniWearSlot::Cell>> cells, bool hideEmpty);

    std::shared_ptr<Cell> cell_;
};
