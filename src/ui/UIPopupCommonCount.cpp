/*
 * Lets the player pick a quantity and passes it to the caller's action. SetData gives the owned
 * count to the label and the counter, and confirming reads the counter back. Closing goes through
 * the common-popup slot, not the page stack.
 */
#include "ui/UIPopupCommonCount.h"

#include "core/TextFormat.h"
#include "tables/TableText.h"
#include "ui/UIManager.h"

void UIPopupCommonCount::OnAwake() {
    // The base call starts the close-button guard.
    UIPopup::OnAwake();
    if (lbConfirm) {
        lbConfirm->SetText(TableText::GetString("common_confirm"));
    }
}

void UIPopupCommonCount::SetData(const ParameterArray& param) {
    if (lbTitle) {
        lbTitle->SetText(UIParam::Text(param, 0));
    }
    if (lbDesc) {
        lbDesc->SetText(UIParam::Text(param, 1));
    }
    const int owned = UIParam::GetOr<int>(param, 2, 0);
    if (lbOwned) {
        lbOwned->SetText(
            TextFormat::Format(TableText::GetString("txt_event_stage_item_count"), {owned}));
    }
    confirm_ = UIParam::GetOr<UIIntAction>(param, 3, {});
    if (countController) {
        countController->Init(true, {}, 0, 0, owned);
    }
}

void UIPopupCommonCount::OnClickConfirm() {
    // Without this check a second tap after closing would run the action again.
    if (IsCommonPopupClosed()) {
        return;
    }
    // A missing counter counts as 0, so it ends in the toast as well.
    const int count = countController ? countController->count : 0;
    if (count == 0) {
        UIManager::Instance().SetToastPopup(TableText::GetString("txt_item_error3"));
        return;
    }
    if (UIIntAction confirm = confirm_) {
        confirm(count);
    }
    OnClose();
}

void UIPopupCommonCount::OnClose() {
    CloseCommonPopup();
}
