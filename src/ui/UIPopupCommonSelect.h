#pragma once
// The common select popup: a title, a text, confirm and cancel. It lives in the common-popup slot
// under "UI Root/Popup".
//
// The cancel action runs on every close: after the confirm action when confirm was pressed, on the
// cancel button and on the back key, so callers put there the tidy-up that must happen whichever
// way the popup ends. Without a confirm action only the (confirm) button shows.
//
// Parameters: 0 title (empty: the text of "common_noti"), 1 text, 2 confirm action (read only when
// the array has more than two items), 3 cancel action (more than three).

#include <string>

#include "engine/widgets/grid.h"
#include "engine/widgets/label.h"
#include "ui/CustomButton.h"
#include "ui/UIPopup.h"

class UIPopupCommonSelect : public UIPopup {
public:
    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbDesc;
    engine::Ref<CustomButton> btnConfirm;
    engine::Ref<engine::Label> lbConfirm;
    engine::Ref<CustomButton> btnCancel;
    engine::Ref<engine::Label> lbCancel;
    // The button row.
    engine::Ref<engine::Grid> grid;

    void SetData(const ParameterArray& param) override;
    void OnClickConfirm() override;
    void OnClickCancel();
    // Runs the cancel action when set, destroys the popup and empties the slot when it holds it.
    void OnClose() override;

    // Relabel the two buttons afterwards, by text key or by finished text.
    void SetButtonLabelByKey(const std::string& confirmKey, const std::string& cancelKey);
    void SetButtonLabelByText(const std::string& confirmText, const std::string& cancelText);

private:
    UIAction confirm_;
    UIAction cancel_;
};
