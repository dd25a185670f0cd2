#pragma once
// One won reward of a vending pick: a row of the vending reward table, by its id. The page stack
// builds the list of them that the vending reward popup shows (UIManager::SetVendingRewardPopup),
// so the record stands on the stack's floor; the popup knows it as
// UIPopupVendingReward::VendingRewardInfo.

#include <vector>

#include "player/RewardInfo.h"
#include "tables/TableManager.h"

class VendingRewardInfo {
public:
    // The row's contents as reward entries, and whether it carries a wear the player does
    // not own now (before the pick's rewards are granted).
    explicit VendingRewardInfo(int rowId);

    int vendingRewardId = 0;
    std::vector<RewardInfo> rewardInfos;
    bool isNew = false;

    int VendingRewardId() const { return vendingRewardId; }
    const TableManager::VendingReward* VendingReward() const;
    const std::vector<RewardInfo>& RewardInfos() const { return rewardInfos; }
    // The first wear entry, or null.
    const RewardInfo* WearInfo() const;
    bool IsNew() const { return isNew; }
};
