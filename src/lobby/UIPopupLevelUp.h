#pragma once
// The level-up popup (eUIPopup 78): the new level, the old and new heart maximum, and the
// rewards of every level gained, which it credits to the cached account once, when it fills
// itself. Opened after a stage result with [the action to run after it closes, the level before
// the gain]; the new level is already in the account record. Closing by any means (confirm,
// close, back key) runs that action exactly once.
//
// Template: "UI/Popup/UIPopupLevelUp" (LobbyTemplates).

#include <vector>

#include "engine/object.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/label.h"
#include "player/RewardInfo.h"
#include "ui/CommonCompactWearSlot.h"
#include "ui/UIParam.h"
#include "ui/UIPopup.h"

class UIPopupLevelUp : public UIPopup {
public:
    engine::Ref<engine::Label> levelLabel;
    engine::Ref<engine::Label> heartMaxDescLabel;
    engine::Ref<engine::Label> beforeHeartMaxCntLabel;
    engine::Ref<engine::Label> nowHeartMaxCntLabel;
    engine::Ref<engine::Label> rewardLabel;
    engine::Ref<engine::Label> btnConfirmLabel;
    // Each slot sits in a holder, its parent, shown or hidden with it.
    std::vector<engine::Ref<CommonCompactWearSlot>> wearSlotList;
    engine::Ref<engine::Grid> slotGrid;
    UIAction confirmAction;
    int beforeLevel = 0;

    // The level-up sound, and no popup-opened event.
    void OnStart() override;
    void SetData(const ParameterArray& param) override;
    void OnClose() override;
    void OnClickConfirm() override;

    // The rewards of the levels after `beforeLevel` up to `nowLevel`, merged.
    static std::vector<RewardInfo> GainedRewards(int beforeLevel, int nowLevel);

private:
    void SetHeartUI();
    void SetRewardUI();
    bool closed_ = false;
};
