#pragma once
// The result of a roll of more than one die on the dice board (eUIPopup 126): a row per die with
// its value and the tile reward it landed on, the goal wear the roll reached and the lap rewards.
// Closing it shows the common reward popup with the tile and lap rewards (the goal wears come by
// mail and are not in it).
//
// Template: "UI/Popup/UIPopupEventRollplayResult" (events/DiceTemplates.h).

#include <array>
#include <vector>

#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "player/RewardInfo.h"
#include "ui/CommonCompactWearSlot.h"
#include "ui/UIBase.h"
#include "ui/UIPopup.h"
#include "ui/UIReuseGrid.h"

// One die's row.
class EventRollplayResultSlot : public UIBase {
public:
    static constexpr int kDieFaces = 6;

    engine::Ref<engine::Label> lbNum;
    engine::Ref<engine::Texture> texIcon;
    std::array<engine::Ref<engine::GameObject>, kDieFaces> objDice;
    engine::Ref<engine::Label> lbItemCount;
    engine::Ref<engine::Label> lbStart;

    void Set(int count, int diceNum, const RewardInfo& rewardInfo);
};

class UIPopupEventRollPlayResult : public UIPopup {
public:
    // As many rows as the all-dice roll of the sample's seasons throws.
    static constexpr int kSlots = 10;

    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbConfirm;
    engine::Ref<engine::Label> lbDesc;
    engine::Ref<engine::Label> lbRunDesc;
    engine::Ref<engine::Label> lbRunsCount;
    engine::Ref<engine::Label> lbCompleteDesc;
    engine::Ref<engine::Label> lbCompleteCount;
    engine::Ref<engine::Label> lbRunsDiableDesc;
    std::array<engine::Ref<EventRollplayResultSlot>, kSlots> slots;
    engine::Ref<UIReuseGrid> reuseComplete;
    engine::Ref<engine::GameObject> objRuns;
    engine::Ref<engine::GameObject> objRunsDiable;
    engine::Ref<CommonCompactWearSlot> runsWearSlot;

    std::vector<RewardInfo> _tileRewardsAll;
    std::vector<RewardInfo> _tileRewards;
    std::vector<RewardInfo> _runsRewards;
    std::vector<RewardInfo> _completeRewards;

    // [dice, per-die rewards, tile rewards, goal rewards, lap rewards, die values, goal laps].
    void SetData(const ParameterArray& param) override;
    void OnClose() override;
};
