#pragma once
// The common confirm popup: an ordinary stack popup of the current page (opened through
// UIManager::AddPopup). Confirm runs the confirm action, the cancel button the cancel action,
// each then closes through the stack; closing any other way (the back key, a page change) runs
// no action.
//
// Parameters (all four items are required): 0 title, 1 text (each shown when it is a text, else
// empty), 2 confirm action (required), 3 cancel action (optional).

#include "engine/widgets/label.h"
#include "ui/UIPopup.h"

class UIPopupCommonConfirm : public UIPopup {
public:
    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbDesc;
    engine::Ref<engine::Label> lbConfirm;
    engine::Ref<engine::Label> lbCancel;

    void SetData(const ParameterArray& param) override;
    void OnClickConfirm() override;
    void OnClickCancel();

private:
    void CloseThroughStack();

    UIAction confirm_;
    UIAction cancel_;
};
