/*
 * Collects a text, correcting it on each change, and delivers it once on confirmation. Changes in
 * the field reach OnTextChanged, which cleans and limits them, keeps the result in lastAccepted_
 * and updates the confirm button. The popup also writes to the field itself, so changing_ is
 * raised around those writes to keep the listener from handling them as typing. Confirming and
 * closing both end in CloseCommonPopup, but only confirming hands it the callback.
 */
#include "ui/UIPopupCommonInput.h"

#include "engine/log.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "tables/TableText.h"
#include "ui/TextInputController.h"

void UIPopupCommonInput::OnAwake() {
    UIPopup::OnAwake();
    if (input) {
        // The listener holds a checked reference, not a bare pointer, so a change reported after
        // the popup is gone is ignored.
        engine::Ref<UIPopupCommonInput> self(this);
        input->AddChangeListener([self](const std::string& text) {
            if (self) {
                self->OnTextChanged(text);
            }
        });
    }
}

void UIPopupCommonInput::Start() {
    ResetInput();
}

void UIPopupCommonInput::SetData(const ParameterArray& param) {
    if (lbTitle) {
        lbTitle->SetText(UIParam::Text(param, 0));
    }
    if (lbDesc) {
        lbDesc->SetText(UIParam::Text(param, 1));
    }
    callback_ = UIParam::GetOr<UITextAction>(param, 2, {});
    // A maximum of 0, the default, means no limit, because OnTextChanged applies the limit just
    // for positive values.
    maxLength_ = UIParam::GetOr<int>(param, 3, 0);
    minLength_ = UIParam::GetOr<int>(param, 4, 0);
    if (!callback_) {
        engine::Log::Error("UIPopupCommonInput", "no confirm callback");
    }
}

void UIPopupCommonInput::ResetInput() {
    // Typed text is shown as it is: the label reads no colour codes, and the field keeps
    // whatever was typed literally.
    if (input && input->GetLabel() != nullptr) {
        input->GetLabel()->SetMarkup(false);
    }
    if (objConfirmActive) {
        objConfirmActive->SetActive(true);
    }
    if (objConfirmInactive) {
        objConfirmInactive->SetActive(false);
    }
    if (lbWarning) {
        lbWarning->SetText("");
    }
    if (lbPlaceholder) {
        lbPlaceholder->Owner()->SetActive(true);
        lbPlaceholder->SetText("");
    }
    if (input) {
        input->SetSubmitOnFocusLoss(true);
        // The listener is muted while the field is emptied, which is why lastAccepted_ is cleared
        // by hand below.
        changing_ = true;
        input->SetText("");
        changing_ = false;
        input->Unfocus();
    }
    lastAccepted_.clear();
    const std::string confirm = TableText::GetString("common_confirm");
    if (lbConfirmActive) {
        lbConfirmActive->SetText(confirm);
    }
    if (lbConfirmInactive) {
        lbConfirmInactive->SetText(confirm);
    }
    // Settles the button state set provisionally above: with a minimum of 2 the empty field
    // switches to the inactive button, with 0 the active one stays.
    RefreshConfirmButton();
    PlayOpenAnimation();
}

void UIPopupCommonInput::OnTextChanged(const std::string& text) {
    if (changing_ || !input) {
        return;
    }
    if (lbPlaceholder) {
        lbPlaceholder->Owner()->SetActive(text.empty());
    }
    std::string cleaned =
        TextInputController::ReplaceEmojiText(TextInputController::ReplaceSpaceText(text));
    // Measured after cleaning, so removed characters do not use up the limit. With a maximum of 5
    // and "abcde" accepted, typing "f" gives 6 and the field returns to "abcde".
    const size_t length = TextInputController::Utf16Length(cleaned);
    changing_ = true;
    if (maxLength_ > 0 && length > static_cast<size_t>(maxLength_)) {
        // The text goes back before the focus goes, so the submit that losing the focus makes
        // carries the accepted text, never the refused one.
        input->SetText(lastAccepted_);
        input->Unfocus();
    } else {
        lastAccepted_ = cleaned;
        // Writes back only when cleaning changed something, leaving ordinary typing undisturbed.
        if (cleaned != text) {
            input->SetText(cleaned);
        }
    }
    changing_ = false;
    if (lbPlaceholder) {
        // Repeated because the final text can differ from the typed one: a lone space hides the
        // placeholder above, is then removed, and the empty field needs it back.
        lbPlaceholder->Owner()->SetActive(input->Text().empty());
    }
    RefreshConfirmButton();
}

void UIPopupCommonInput::RefreshConfirmButton() {
    // The minimum must not be negative, since the cast to size_t would make it a length no text
    // reaches.
    const bool longEnough =
        TextInputController::Utf16Length(lastAccepted_) >= static_cast<size_t>(minLength_);
    if (objConfirmActive) {
        objConfirmActive->SetActive(longEnough);
    }
    if (objConfirmInactive) {
        objConfirmInactive->SetActive(!longEnough);
    }
}

void UIPopupCommonInput::OnClickConfirm() {
    if (IsCommonPopupClosed()) {
        return;
    }
    const std::string text = input ? input->Text() : lastAccepted_;
    // Checked here too, because the method can be called without going through the active button.
    if (TextInputController::Utf16Length(text) < static_cast<size_t>(minLength_)) {
        return;
    }
    // Closed before the callback runs: a callback that closes the popup itself changes nothing.
    CloseCommonPopup([callback = callback_, text] {
        if (callback) {
            callback(text);
        }
    });
}

void UIPopupCommonInput::OnClose() {
    CloseCommonPopup();
}
