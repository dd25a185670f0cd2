#pragma once
// The common count popup: choose a quantity from 0 up to the owned count. It lives in the
// common-popup slot under "UI Root/Popup". Confirming a count of 0 only shows the toast of
// "txt_item_error3" and keeps the popup; closing runs no action.
//
// Parameters: 0 title, 1 text, 2 owned count (int), 3 confirm action taking the chosen count.

#include "engine/widgets/label.h"
#include "ui/UICountController.h"
#include "ui/UIPopup.h"

class UIPopupCommonCount : public UIPopup {
public:
    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbDesc;
    engine::Ref<engine::Label> lbOwned;
    engine::Ref<engine::Label> lbConfirm;
    engine::Ref<UICountController> countController;

    // The button caption becomes the text of "common_confirm".
    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    void OnClickConfirm() override;
    void OnClose() override;

private:
    UIIntAction confirm_;
};
