#pragma once
// The lucky shop's animation popup (template "UI/Popup/UIPopupLuckyShopNormal", no popup id):
// it plays its clip, closes when the clip ends and then runs the opener's action. No flow of the
// shop opens it.

#include "ui/AnimatorEventListener.h"
#include "ui/UIParam.h"
#include "ui/UIPopup.h"

class UIPopupLuckyShopNormal : public UIPopup {
public:
    engine::Ref<AnimatorEventListener> aniListener;
    UIAction onFinished;

    void OnAwake() override;
    // [action]; a missing action is allowed.
    void SetData(const ParameterArray& param) override;
    void OnFinishedAnimation();
};
