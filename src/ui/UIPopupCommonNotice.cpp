/*
 * Fills the notice from positional parameters and keeps the back key off from SetData until the
 * callback given in OnClose runs.
 */
#include "ui/UIPopupCommonNotice.h"

#include "tables/TableText.h"
#include "ui/UIManager.h"

void UIPopupCommonNotice::SetData(const ParameterArray& param) {
    const std::string title = UIParam::Text(param, 0);
    const std::string button = UIParam::Text(param, 2);
    if (lbTitle) {
        lbTitle->SetText(title.empty() ? TableText::GetString("common_noti") : title);
    }
    if (lbDesc) {
        lbDesc->SetText(UIParam::Text(param, 1));
    }
    if (lbButton) {
        lbButton->SetText(button.empty() ? TableText::GetString("common_confirm") : button);
    }
    // Kept for the later button press; without a fourth parameter it is empty and there is nothing
    // to run.
    confirm_ = UIParam::GetOr<UIAction>(param, 3, {});
    UIManager::Instance().isEnableAndroidBackButton = false;
}

void UIPopupCommonNotice::OnClickConfirm() {
    // The action may open another popup or page; the notice closes after it either way.
    ConfirmCommonPopup(confirm_);
}

void UIPopupCommonNotice::OnClose() {
    // The only place here that undoes the switch made in SetData.
    CloseCommonPopup([] { UIManager::Instance().isEnableAndroidBackButton = true; });
}
