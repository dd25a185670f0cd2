/*
 * Filters the introduction while it is typed and sends it as the profile text once it passes the
 * checks on confirm. OnTypingText and OpenPopup share beforeStr, the last accepted text, to which
 * a rejected edit falls back. A successful pass through OnClickConfirmButton starts the request,
 * and its reply closes the popup.
 */
#include "social/UIPopupIntroductionSetting.h"

#include "core/TextFormat.h"
#include "net/NetworkManager.h"
#include "tables/TableText.h"
#include "ui/UIManager.h"

void UIPopupIntroductionSetting::SetData(const ParameterArray&) {
    OpenPopup();
}

void UIPopupIntroductionSetting::OpenPopup() {
    if (titleLabel) titleLabel->SetText(TableText::GetString("profile_introduce_title"));
    if (descriptionLabel) descriptionLabel->SetText(TableText::GetString("profile_introduce_default"));
    if (confirmButtonLabel) confirmButtonLabel->SetText(TableText::GetString("common_confirm"));
    // Cleared together with the field, so a rejected first edit cannot bring back text from an
    // earlier opening.
    beforeStr.clear();
    if (inputField) {
        inputField->SetText("");
    }
    Owner()->SetActive(true);
}

void UIPopupIntroductionSetting::ClosePopup() {
    UIPopup::OnClose();
}

void UIPopupIntroductionSetting::OnTypingText() {
    if (!inputField) {
        return;
    }
    const std::string typed = TextInputController::ReplaceEmojiText(inputField->Text());
    // The limit itself is allowed: a length of 149 passes, while 150 shows the toast and restores
    // beforeStr.
    if (TextInputController::Utf16Length(typed) > kMaxLength) {
        UIManager::Instance().SetToastPopup(TextFormat::Format(
            TableText::GetString("toast_club_board_maximum"), {static_cast<int>(kMaxLength)}));
        inputField->SetText(beforeStr);
        return;
    }
    if (TextInputController::CalculateEnterText(typed) > 0) {
        UIManager::Instance().SetToastPopup(TableText::GetString("txt_edit_enter_error"));
        inputField->SetText(beforeStr);
        return;
    }
    // Stored before the field is rewritten, so beforeStr already matches if SetText reports a
    // change.
    beforeStr = typed;
    if (typed != inputField->Text()) {
        inputField->SetText(typed);
    }
}

void UIPopupIntroductionSetting::OnClickConfirmButton() {
    // A missing field counts as empty text and goes through the same checks.
    const std::string text = inputField ? inputField->Text() : std::string();
    if (textInputController.CheckIllegalityText(text)) {
        UIManager::Instance().SetToastPopup(TableText::GetString("toast_introduce_ban"));
        return;
    }
    if (textInputController.CheckEmptyText(text)) {
        UIManager::Instance().SetToastPopup(TableText::GetString("profile_introduce_default"));
        return;
    }
    RequestSetProfile();
}

void UIPopupIntroductionSetting::RequestSetProfile() {
    // The reply asks this Ref again, so a popup gone by then is skipped.
    engine::Ref<UIPopupIntroductionSetting> self(this);
    NetworkManager::Instance().RequestSetProfile(false, inputField ? inputField->Text() : "",
                                                 [self] {
                                                     if (auto* popup = self.Get()) {
                                                         popup->RequestSetProfileCallBack();
                                                     }
                                                 });
}

void UIPopupIntroductionSetting::RequestSetProfileCallBack() {
    ClosePopup();
}
