#pragma once
// The room level popup: what the next level adds to the room's capacity and what it costs, and
// the upgrade button, which hands the upgrade to the opener once the player can pay. It closes
// after every tap on the button.

#include "engine/widgets/label.h"
#include "ui/UIParam.h"
#include "ui/UIPopup.h"

class UIPopupMyspaceUpgradeCapacity : public UIPopup {
public:
    // [the room's level (int), the upgrade action].
    void SetData(const ParameterArray& param) override;
    void OnClickUpgradeBtn();

    int _spaceLv = -1;
    UIAction _onUpgrade;

    engine::Ref<engine::Label> currentCurrencyInfoLabel_lb;
    engine::Ref<engine::Label> currentSapphireAmountLabel;
    engine::Ref<engine::Label> currentCoinAmountLabel;
    engine::Ref<engine::Label> popupTitleLabel_lb;
    engine::Ref<engine::Label> costLabel_lb;
    engine::Ref<engine::Label> previewUpgradeLabel_lb;
    engine::Ref<engine::Label> upgradeBtnLabel_lb;
    engine::Ref<engine::Label> addedCapacityLabel;
    engine::Ref<engine::Label> currentCapacityLabel;
    engine::Ref<engine::Label> nextCapacityLabel;
    engine::Ref<engine::Label> costSapphireAmountLabel;
    engine::Ref<engine::Label> costCoinAmountLabel;
};
