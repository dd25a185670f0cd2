/*
 * Turns a list of rewards into cell data for a recycling grid, then refreshes the grid once. It
 * picks no cell template, so the grid must already carry one.
 */
#include "ui/UIPopupCompactRewardList.h"

#include <memory>

#include "tables/TableText.h"
#include "ui/CommonWearCompactCellData.h"
#include "ui/UIParam.h"

void UIPopupCompactRewardList::OnAwake() {
    UIPopup::OnAwake();
    if (lbTitle) {
        lbTitle->SetText(TableText::GetString("common_rewardlist"));
    }
}

void UIPopupCompactRewardList::SetData(const ParameterArray& param) {
    if (!grid) {
        return;
    }
    grid->ClearItem(false);
    const RewardInfoList rewards = UIParam::GetOr<RewardInfoList>(param, 0, nullptr);
    // A missing parameter reads as a null list and shows an empty grid, like a list without
    // rewards.
    if (rewards) {
        for (size_t n = 0; n < rewards->size(); ++n) {
            const RewardInfo& reward = (*rewards)[n];
            // A new object for each reward, so equal rewards still get separate cells, and the
            // popup keeps no link to the caller's list.
            auto cell = std::make_shared<CommonWearCompactCellData>();
            cell->m_Index = static_cast<int>(n);
            cell->id = reward.Id;
            cell->rewardType = reward.rewardType;
            cell->count = reward.Count;
            cell->slotState = eCommonWearCompactSlotState::reward;
            grid->AddItem(cell, false);
        }
    }
    // An empty list still gets its pool, so the refresh lays out an empty grid.
    if (!grid->IsInit()) {
        grid->InitData();
    }
    grid->UpdateAllCellData(true);
}
