#pragma once
// The toast: a short message under "UI Root/TOAST", at most one at a time. SetData shows the
// text and restarts every tween of the template from the beginning, playing forward; the
// template closes the toast when its fade has ended. Closing destroys it.
//
// Parameters: 0 the message text.

#include "engine/widgets/label.h"
#include "ui/UIPopup.h"

class UIPopupToastMsg : public UIPopup {
public:
    engine::Ref<engine::Label> lbMsg;

    void SetData(const ParameterArray& param) override;
    void OnClose() override;
};
