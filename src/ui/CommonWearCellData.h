#pragma once
// The data of the shared priced wear cell (CommonWearSlot): which table row the cell reads (its
// state), the held count, up to three costs, and the callbacks the owning list binds.

#include <functional>
#include <string>

#include "core/IReuseCellData.h"
#include "core/eRewardType.h"

enum class eCommonWearSlotState {
    shop = 0,
    design = 1,
    soul = 2,
    eventExchange = 3,
    reform = 4,
    upcycle = 5,
    jangWorkshop = 6,
    exhibition = 7,
    clubExchange = 8,
    clubCraft = 9,
    theatreSewing = 10,
};

class CommonWearCellData : public ItemCellData {
public:
    using IndexAction = std::function<void(int)>;

    eCommonWearSlotState slotState = eCommonWearSlotState::shop;
    int id = 0;
    int dataID = 0;
    int count = 0;
    int cost1 = 0;
    int cost1Type = 0;
    int cost2 = 0;
    int cost2Type = 0;
    int cost3 = 0;
    int cost3Type = 0;
    bool nowSale = false;
    bool canMake = false;
    bool canBuy = false;
    std::string clubInactiveDesc;
    eRewardType rewardType = eRewardType::none;
    IndexAction slotClickAction;
    IndexAction slotPressAction;
    IndexAction slotReleaseAction;
    IndexAction slotDragStartAction;
    IndexAction slotDragEndAction;
};
