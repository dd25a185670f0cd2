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
    confirm_ = UIParam::GetOr<UIAction>(param, 3, {});
    UIManager::Instance().isEnableAndroidBackButton = false;
}

void UIPopupCommonNotice::OnClickConfirm() {
    if (closed_) {
        return;
    }
    // The action may open another popup or page; the notice closes after it either way.
    if (UIAction confirm = confirm_) {
        confirm();
    }
    OnClose();
}

void UIPopupCommonNotice::OnClose() {
    if (closed_) {
        return;
    }
    closed_ = true;
    UIManager& ui = UIManager::Instance();
    ui.isEnableAndroidBackButton = true;
    ui.ReleaseCommonPopup(this);
    if (Owner() != nullptr) {
        engine::Destroy(Owner());
    }
}
