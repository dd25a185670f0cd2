#pragma once
// The compact reward list: a grid of shared compact wear cells, one per reward, in list order.
// Opened with AddPopup and one positional parameter, the rewards (RewardInfoList).

#include "engine/widgets/label.h"
#include "player/RewardInfo.h"
#include "ui/UIPopup.h"
#include "ui/UIReuseGrid.h"

class UIPopupCompactRewardList : public UIPopup {
public:
    static constexpr const char* kCell = "CommonCompactWearSlot";

    engine::Ref<engine::Label> lbTitle;
    engine::Ref<UIReuseGrid> grid;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    void OnClickConfirm() override { OnClose(); }
};
