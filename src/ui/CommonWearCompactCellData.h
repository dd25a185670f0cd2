#pragma once
// The data of the shared compact wear cell (CommonCompactWearSlot): one wear, item, currency,
// title or dispatch item, how the cell shows it (its state), and the callbacks the owning list
// binds (each may be unbound).

#include <functional>
#include <string>

#include "core/IReuseCellData.h"
#include "core/eRewardType.h"

enum class eCommonWearCompactSlotState {
    stage = 0,
    dressroom = 1,
    other = 2,
    dispose = 3,
    item = 4,
    wear = 5,
    hasroute = 6,
    wishlist = 7,
    itemselect = 8,
    wishlistMaterial = 9,
    reward = 10,
    hasitem = 11,
    diceWear = 12,
    dispatch = 13,
    name = 14,
    empty = 15,
    gachaList = 16,
};

// What the cell shows, apart from the actions bound to it.
struct CommonWearCompactShown {
    eCommonWearCompactSlotState slotState = eCommonWearCompactSlotState::reward;
    int id = 0;
    int sub_id = 0;
    int count = 0;
    bool newMark = false;
    bool isTripleCrown = false;
    bool isFirstTripleCrown = false;
    bool isHold = false;
    eRewardType rewardType = eRewardType::none;
    bool isPutOn = false;
    std::string name;
};

class CommonWearCompactCellData : public ItemCellData, public CommonWearCompactShown {
public:
    using IndexAction = std::function<void(int)>;

    IndexAction slotClickAction;
    IndexAction slotPressAction;
    IndexAction slotReleaseAction;
    IndexAction slotDragStartAction;
    IndexAction slotDragEndAction;
    IndexAction slotShortCutClickAction;
    std::function<void(int, int)> changeCountAction;

    // Back to a new cell's state but for its actions: a list that makes its cells again from a
    // CellStock binds the same actions to every cell each time, and binding them is most of the
    // cost of a cell.
    void ResetKeepingActions() {
        static_cast<ItemCellData&>(*this) = ItemCellData{};
        static_cast<CommonWearCompactShown&>(*this) = CommonWearCompactShown{};
    }
};
