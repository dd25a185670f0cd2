#pragma once
// The common input popup: type a text of a bounded length. It lives in the common-popup slot
// under "UI Root/Popup"; opening it destroys the common popup the slot held.
//
// It replaces the popup base's start step (so it publishes no OpenPopup event) with a reset: an
// empty field submitting when it loses focus, the placeholder shown, the warning emptied, both
// confirm captions the text of "common_confirm", and the open animation.
//
// Typing: spaces and emoji are removed as they are typed; a text longer than the maximum goes
// back to the last accepted text and the field loses the focus (submitting that accepted text). The
// minimum is checked when the player confirms, not on every keystroke (with a minimum of 2 nothing
// could ever be typed otherwise): while the text is shorter, the inactive confirm button shows
// instead of the active one and confirming does nothing. Lengths count UTF-16 code units
// (TextInputController).
//
// Parameters: 0 title, 1 text, 2 confirm action taking the text (required), 3 maximum length
// (int), 4 minimum length (int).

#include <string>

#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "ui/UIPopup.h"

class UIPopupCommonInput : public UIPopup {
public:
    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbDesc;
    engine::Ref<engine::InputField> input;
    engine::Ref<engine::Label> lbPlaceholder;
    engine::Ref<engine::Label> lbWarning;
    engine::Ref<engine::GameObject> objConfirmActive;
    engine::Ref<engine::GameObject> objConfirmInactive;
    engine::Ref<engine::Label> lbConfirmActive;
    engine::Ref<engine::Label> lbConfirmInactive;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    // Passes the text to the callback and destroys the popup, when the text is long enough.
    void OnClickConfirm() override;
    // Destroys the popup and empties the slot when it holds it; the callback does not run.
    void OnClose() override;

    // The reset that replaces the start step.
    void ResetInput();
    const std::string& AcceptedText() const { return lastAccepted_; }

    void Start() override;

private:
    void OnTextChanged(const std::string& text);
    void RefreshConfirmButton();

    UITextAction callback_;
    int maxLength_ = 0;
    int minLength_ = 0;
    std::string lastAccepted_;
    bool changing_ = false;
};
