/*
 * Shows a question with two answers, each running its own stored action before the popup closes.
 * Both handlers share CloseThroughStack, which first checks that this popup is still the current
 * one, so an action is free to open another popup.
 */
#include "ui/UIPopupCommonConfirm.h"

#include "engine/log.h"
#include "tables/TableText.h"
#include "ui/UIManager.h"

void UIPopupCommonConfirm::SetData(const ParameterArray& param) {
    if (param.size() < 4) {
        // The error is logged but filling goes on: missing texts become empty and missing actions
        // stay unset, which the handlers accept.
        engine::Log::Error("UIPopupCommonConfirm", "needs title, text, confirm and cancel");
    }
    if (lbTitle) {
        lbTitle->SetText(UIParam::Text(param, 0));
    }
    if (lbDesc) {
        lbDesc->SetText(UIParam::Text(param, 1));
    }
    confirm_ = UIParam::GetOr<UIAction>(param, 2, {});
    cancel_ = UIParam::GetOr<UIAction>(param, 3, {});
    if (!confirm_) {
        engine::Log::Error("UIPopupCommonConfirm", "no confirm action");
    }
    if (lbConfirm) {
        lbConfirm->SetText(TableText::GetString("common_confirm"));
    }
    if (lbCancel) {
        lbCancel->SetText(TableText::GetString("common_cancel"));
    }
}

// An action that opens another popup has already replaced this one; closing through the stack
// then would close the popup the action just opened.
void UIPopupCommonConfirm::CloseThroughStack() {
    UIManager& ui = UIManager::Instance();
    if (ui.GetCurrentPopupInstance<UIPopup>() == this) {
        ui.RemovePopup();
    }
}

void UIPopupCommonConfirm::OnClickConfirm() {
    // The local copy keeps the callable alive even if the action causes this popup's members to
    // change.
    if (UIAction confirm = confirm_) {
        confirm();
    }
    CloseThroughStack();
}

void UIPopupCommonConfirm::OnClickCancel() {
    if (UIAction cancel = cancel_) {
        cancel();
    }
    CloseThroughStack();
}
