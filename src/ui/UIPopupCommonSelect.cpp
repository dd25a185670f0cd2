/*
 * Fills a two-button popup from its parameters and keeps the two actions until a button or a close
 * runs them. Both ways out go through the base class's common-popup helpers, which receive the
 * stored action.
 */
#include "ui/UIPopupCommonSelect.h"

#include "tables/TableText.h"

void UIPopupCommonSelect::SetData(const ParameterArray& param) {
    const std::string title = UIParam::Text(param, 0);
    if (lbTitle) {
        lbTitle->SetText(title.empty() ? TableText::GetString("common_noti") : title);
    }
    if (lbDesc) {
        lbDesc->SetText(UIParam::Text(param, 1));
    }
    confirm_ = param.size() > 2 ? UIParam::GetOr<UIAction>(param, 2, {}) : UIAction{};
    cancel_ = param.size() > 3 ? UIParam::GetOr<UIAction>(param, 3, {}) : UIAction{};
    // Puts the default labels back on each SetData, so a caller with labels of its own must set
    // them after it.
    SetButtonLabelByKey("common_confirm", "common_cancel");
    // Must come before the count below, which centres the row by the buttons laid out.
    if (btnCancel && btnCancel->Owner() != nullptr) {
        btnCancel->Owner()->SetActive(static_cast<bool>(confirm_));
    }
    if (grid) {
        // The row stays centred with one button as with two.
        const float buttons = static_cast<float>(grid->LaidOutChildren().size());
        // Shifts the row left by half the distance between its first and last button: with a cell
        // width of 200, two buttons give -100 and one gives 0.
        grid->Owner()->GetTransform().localPosition.x =
            -(buttons - 1.0f) * grid->CellWidth() * 0.5f;
        grid->Reposition();
    }
}

void UIPopupCommonSelect::SetButtonLabelByKey(const std::string& confirmKey,
                                              const std::string& cancelKey) {
    SetButtonLabelByText(TableText::GetString(confirmKey), TableText::GetString(cancelKey));
}

void UIPopupCommonSelect::SetButtonLabelByText(const std::string& confirmText,
                                               const std::string& cancelText) {
    if (lbConfirm) {
        lbConfirm->SetText(confirmText);
    }
    if (lbCancel) {
        lbCancel->SetText(cancelText);
    }
}

void UIPopupCommonSelect::OnClickConfirm() {
    ConfirmCommonPopup(confirm_);
}

void UIPopupCommonSelect::OnClickCancel() {
    OnClose();
}

void UIPopupCommonSelect::OnClose() {
    CloseCommonPopup(cancel_);
}
