/*
 * Shows a price with its currency icon and keeps the confirm and cancel actions for the buttons.
 * Absent parameters fall back to no currency, a price of 0 and empty actions.
 */
#include "ui/UIPopupCommonSpend.h"

#include "core/ResourceManager.h"
#include "core/TextFormat.h"
#include "tables/TableText.h"

void UIPopupCommonSpend::SetData(const ParameterArray& param) {
    if (lbTitle) {
        lbTitle->SetText(UIParam::Text(param, 0));
    }
    if (lbDesc) {
        lbDesc->SetText(UIParam::Text(param, 1));
    }
    // Icon and price are set apart, each only when its widget exists, so a template may leave
    // either out.
    const eWealthType type = UIParam::GetOr<eWealthType>(param, 2, eWealthType::none);
    if (texWealth) {
        texWealth->SetImage(ResourceManager::Instance().GetWealthIcon(type, eIconSize::small));
    }
    if (lbPrice) {
        lbPrice->SetText(TextFormat::ToString(UIParam::GetOr<int>(param, 3, 0), "N0"));
    }
    if (lbCancel) {
        lbCancel->SetText(TableText::GetString("common_cancel"));
    }
    if (lbConfirm) {
        lbConfirm->SetText(TableText::GetString("common_confirm"));
    }
    confirm_ = UIParam::GetOr<UIAction>(param, 4, {});
    cancel_ = UIParam::GetOr<UIAction>(param, 5, {});
}

void UIPopupCommonSpend::OnClickConfirm() {
    ConfirmCommonPopup(confirm_);
}

// Goes through OnClose, so the button ends the popup the same way as any other close.
void UIPopupCommonSpend::OnClickCancel() {
    OnClose();
}

void UIPopupCommonSpend::OnClose() {
    CloseCommonPopup(cancel_);
}
