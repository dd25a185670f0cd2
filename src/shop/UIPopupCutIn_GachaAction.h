#pragma once
// The short draw cut-in that other features play before a result (UIManager::SetGachaCutScene and
// SetEventGachaCutScene build it under "UI Root/CutScene"). The back key is held while it plays;
// its clip's end, or the skip button where the caller offers one, ends it: the cut-in goes and the
// caller's action runs.

#include "engine/object.h"
#include "ui/UIParam.h"
#include "ui/UIPopup.h"

class UIPopupCutIn_GachaAction : public UIPopup {
public:
    UIAction finishedAction;
    bool showSkip = false;
    engine::Ref<engine::GameObject> skipButtonObj;  // may be absent

    void OnAwake() override;
    // [finished action, show-skip flag].
    void SetData(const ParameterArray& param) override;
    void OnClickCutSceneSkip();
    void GachaCutInEnd();

private:
    bool ended_ = false;
};
