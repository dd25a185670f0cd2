#pragma once
// The short draw cut-in that other features play before a result (UIManager::SetGachaCutScene and
// SetEventGachaCutScene build it under "UI Root/CutScene"). So far it keeps its finished action
// and skip flag; its animation and skip button come with the shop's own work.

#include "ui/UIParam.h"
#include "ui/UIPopup.h"

class UIPopupCutIn_GachaAction : public UIPopup {
public:
    UIAction finishedAction;
    bool showSkip = false;

    // [finished action, show-skip flag].
    void SetData(const ParameterArray& param) override;
};
