#pragma once
// The common notice: a title, a text and one button. It lives in the common-popup slot under
// "UI Root/Popup" and switches the back key off while it is open, so only its button closes it.
//
// Parameters: 0 title (empty: the text of "common_noti"), 1 text, 2 button text (empty: the
// text of "common_confirm"), 3 confirm action (optional).

#include "engine/widgets/label.h"
#include "ui/UIPopup.h"

class UIPopupCommonNotice : public UIPopup {
public:
    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbDesc;
    engine::Ref<engine::Label> lbButton;

    void SetData(const ParameterArray& param) override;
    // Runs the confirm action when one is set, then closes.
    void OnClickConfirm() override;
    // Switches the back key on again, destroys the popup and empties the slot when it holds it.
    void OnClose() override;

private:
    UIAction confirm_;
};
