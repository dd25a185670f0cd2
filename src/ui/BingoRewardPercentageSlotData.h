#pragma once
// The data of the reward-chance cell (events/BingoRewardPercentageSlot.h): a bingo reward or a
// lucky-draw wear with its chance. The bingo and the lucky shop's draw lists fill it.

#include "core/IReuseCellData.h"

class BingoRewardPercentageSlotData : public ItemCellData {
public:
    enum class eType { bingo = 0, luckyShop = 1 };
    // The bingo kind's chance below which the low-rate mark shows.
    static constexpr int kLowRateBelow = 1100;

    eType type = eType::bingo;
    int rewardID = 0;  // a reward-table id (bingo), a wear id (lucky draw)
    int prob = 0;      // hundredths of a percent; 0 for a lucky-draw wear already won
};
