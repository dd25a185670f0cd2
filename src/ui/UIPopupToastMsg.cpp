/*
 * Shows a message and replays the template's tweens, so that a toast given a new message starts
 * its animation over.
 */
#include "ui/UIPopupToastMsg.h"

#include <vector>

#include "engine/tween.h"

void UIPopupToastMsg::SetData(const ParameterArray& param) {
    if (lbMsg) {
        lbMsg->SetText(UIParam::Text(param, 0));
    }
    std::vector<engine::Tween*> tweens;
    if (Owner() != nullptr) {
        Owner()->GetComponentsInChildren<engine::Tween>(tweens, true);
    }
    for (engine::Tween* tween : tweens) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

// Destroys the whole toast object, not just this component.
void UIPopupToastMsg::OnClose() {
    if (Owner() != nullptr) {
        engine::Destroy(Owner());
    }
}
