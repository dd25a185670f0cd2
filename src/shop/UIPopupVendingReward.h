#pragma once
// The vending machine's reward popup. Its parameters are packed by
// UIManager::SetVendingRewardPopup: false, the vending row, the pick count, one VendingRewardInfo
// per reward row, two empty sets of reward infos, an empty set of ints and the confirm action.
//
// So far only the reward-info record the packing needs; the popup's drawing comes with the shop.

#include "ui/UIPopup.h"

class UIPopupVendingReward : public UIPopup {
public:
    // One reward row of the machine (TableManager::vendingRewardDic), by its id.
    class VendingRewardInfo {
    public:
        explicit VendingRewardInfo(int rowId) : id(rowId) {}
        int id = 0;
        bool operator==(const VendingRewardInfo&) const = default;
    };
};
