/*
 * Fills a reusable row: the cell's state picks the rewards, caption and title, and FillRewards
 * rebuilds the icon grid from the list. Caption and title are written even when blank, so nothing
 * stays from the row's previous cell.
 */
#include "brandzone/AmbassadorRankRewardSlot.h"

#include "ui/UIFashionWeekRewardSlotItem.h"

void AmbassadorRankRewardSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    auto row = std::dynamic_pointer_cast<Cell>(cellData);
    // Data of another type leaves the row, and the cell that Index() reads, as they were.
    if (!row) {
        return;
    }
    cell_ = row;
    int title = 0;
    std::string caption;
    // State 1 without its table row falls back to rewardData, with no caption or title.
    if (row->cellState == 1 && row->clubRankRewardData) {
        const TableManager::ClubRankReward& reward = *row->clubRankRewardData;
        caption = TableManager::Instance().GetString("club_ranking_reward_" +
                                                     std::to_string(reward.rank_start));
        title = reward.reward_entitle;
        FillRewards(RewardInfo::CreateRewardList(reward.reward_id));
    } else {
        FillRewards(row->rewardData);
    }
    if (lbCaption) {
        lbCaption->SetText(caption);
    }
    if (titleSlot) {
        titleSlot->Owner()->SetActive(title != 0);
        titleSlot->Set(title);
    }
}

void AmbassadorRankRewardSlot::FillRewards(const std::vector<RewardInfo>& rewards) {
    if (!rewardGrid) {
        return;
    }
    rewardGrid->ClearItem(false);
    for (const RewardInfo& reward : rewards) {
        auto icon = std::make_shared<UIFashionWeekRewardSlotItem::CellData>();
        // The icon owns a copy, since the list may be a temporary.
        icon->data = std::make_shared<RewardInfo>(reward);
        rewardGrid->AddItem(icon, false);
    }
    if (!rewardGrid->IsInit()) {
        rewardGrid->InitData();
    }
    rewardGrid->UpdateAllCellData(true);
}
