/*
 * Resolves a bound ranking or tier item to a reward bundle, then shows its number, picture and
 * count.
 */
#include "ui/UIRewardListSlot.h"

#include <string>

#include "core/TextFormat.h"
#include "tables/TableManager.h"
#include "tables/UtilsTables.h"

void UIRewardListSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    // A null item leaves a pooled cell showing its previous item.
    if (!cellData) {
        return;
    }
    data_ = cellData;
    const TableManager& tables = TableManager::Instance();
    int shownValue = 0;
    // Cleared first, since a reused cell whose lookup finds no row would otherwise keep the last
    // bundle.
    rewardId_ = 0;
    if (auto rank = std::dynamic_pointer_cast<RankRewardCellData>(cellData)) {
        shownValue = rank->value;
        if (rank->kind == 0) {
            const auto& rows = tables.fashionWeekRankRewardList;
            if (rank->value >= 0 && rank->value < static_cast<int>(rows.size())) {
                const auto& row = rows[static_cast<size_t>(rank->value)];
                // The row's ranking replaces the index: index 2 holding ranking 3 shows 3. An
                // index outside the table shows itself.
                shownValue = row.ranking;
                rewardId_ = row.reward_id;
            }
        } else {
            for (const auto& [key, row] : tables.fashionAcademyTierMapDataDic) {
                if (key == rank->value) {
                    rewardId_ = row.reward_id;
                }
            }
        }
    }
    if (lbValue) {
        lbValue->SetText(std::to_string(shownValue));
    }
    const RewardTextureCount reward = Utils::GetRewardTextureCount(rewardId_);
    if (texReward) {
        texReward->SetImage(reward.rewardTexture);
    }
    if (lbCount) {
        // A count below 1 blanks the label.
        lbCount->SetText(reward.count >= 1 ? TextFormat::ToString(reward.count, "N0") : "");
    }
}
