#pragma once
// The data of the shared compact wear cell (CommonCompactWearSlot): one wear, item or other
// reward with its count, and what the slot is showing it for.

#include "player/eRewardType.h"
#include "ui/IReuseCellData.h"

// Why a compact slot shows its thing. Only the states the shared popups use are named so far.
enum class eCommonWearCompactSlotState {
    item = 4,
    reward = 10,
};

class CommonWearCompactCellData : public ItemCellData {
public:
    int id = 0;
    eRewardType rewardType = eRewardType::none;
    int count = 0;
    eCommonWearCompactSlotState slotState = eCommonWearCompactSlotState::reward;
};
