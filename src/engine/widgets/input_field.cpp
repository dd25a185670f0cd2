/*
 * Edits a code point string at a caret, shows it on an optional label and tells listeners about
 * changes and submits. Typing and deleting go through Insert and HandleKey, and edits end in
 * Changed, which updates the label before the change listeners run. A single static reference
 * holds the focused field, so focusing one field first unfocuses the previous one. Listeners run
 * in the middle of these calls and may call back into the field, so state is settled before they
 * are invoked.
 */
#include "engine/widgets/input_field.h"

#include <algorithm>

#include "engine/widgets/label.h"
#include "engine/widgets/text_metrics.h"

namespace engine {
namespace {

Ref<InputField>& FocusedRef() {
    static Ref<InputField> focused;
    return focused;
}

}  // namespace

std::string InputField::Text() const {
    return TextMetrics::Encode(text_);
}

void InputField::SetText(std::string_view text) {
    std::u32string next = TextMetrics::Decode(text);
    if (limit_ > 0 && next.size() > limit_) {
        next.resize(limit_);
    }
    // The caret moves to the end even when the text is the same; only the label update and the
    // change listeners are skipped.
    caret_ = next.size();
    if (next == text_) {
        return;
    }
    text_ = std::move(next);
    Changed();
}

void InputField::SetCaret(size_t position) {
    caret_ = std::min(position, text_.size());
}

void InputField::SetCharacterLimit(size_t limit) {
    limit_ = limit;
    if (limit_ > 0 && text_.size() > limit_) {
        text_.resize(limit_);
        // The caret must be back inside the shortened text before Changed lets listeners see it.
        caret_ = std::min(caret_, text_.size());
        Changed();
    }
}

void InputField::SetInputType(InputType type) {
    inputType_ = type;
    ApplyLabel();
}

void InputField::SetPlaceholder(std::string text) {
    placeholder_ = std::move(text);
    ApplyLabel();
}

Label* InputField::GetLabel() const {
    return label_.Get();
}

void InputField::SetLabel(Label* label) {
    label_ = label;
    ApplyLabel();
}

void InputField::ApplyLabel() {
    Label* label = label_.Get();
    if (label == nullptr) {
        return;
    }
    // Tested before the password case, so a placeholder is shown unmasked.
    if (text_.empty()) {
        label->SetText(placeholder_);
    } else if (inputType_ == InputType::Password) {
        // One star per code point, not per UTF-8 byte, so the mask is as long as Length().
        label->SetText(std::string(text_.size(), '*'));
    } else {
        label->SetText(Text());
    }
}

void InputField::Changed() {
    ApplyLabel();
    onChange_.Invoke(Name(), Text());
}

bool InputField::IsFocused() const {
    return FocusedRef().Get() == this;
}

InputField* InputField::Focused() {
    return FocusedRef().Get();
}

void InputField::Focus() {
    if (!IsActiveAndEnabled()) {
        return;
    }
    if (IsFocused()) {
        // Focusing the focused field again only moves the caret to the end; it does not unfocus,
        // so nothing is submitted.
        caret_ = text_.size();
        return;
    }
    if (InputField* previous = Focused()) {
        previous->Unfocus();
    }
    // The previous field's submit listeners may have moved the focus or switched this field off.
    if (!IsActiveAndEnabled() || Focused() != nullptr) {
        return;
    }
    FocusedRef() = this;
    caret_ = text_.size();
}

void InputField::Unfocus() {
    if (!IsFocused()) {
        return;
    }
    // Cleared before Submit so that a listener calling Unfocus or ClearFocus finds this field
    // unfocused and cannot make it submit again.
    FocusedRef().Reset();
    if (submitOnFocusLoss_ && !GoingAway()) {
        Submit();
    }
}

void InputField::ResetFocus() {
    FocusedRef().Reset();
}

void InputField::ClearFocus() {
    if (InputField* focused = Focused()) {
        focused->Unfocus();
    }
}

bool InputField::GoingAway() const {
    if (IsDestroying()) {
        return true;
    }
    // An ancestor being destroyed takes this field with it, so the whole parent chain is checked,
    // not just the component.
    for (const GameObject* o = Owner(); o != nullptr; o = o->Parent()) {
        if (o->IsDestroying()) {
            return true;
        }
    }
    return false;
}

bool InputField::Insert(std::string_view utf8) {
    std::u32string typed = TextMetrics::Decode(utf8);
    // The filters run before the limit, so rejected characters use up no room: with limit 5, three
    // characters held and a validator that takes only letters, typing "a1b2" inserts both "a" and
    // "b".
    if (!multiLine_) {
        std::erase_if(typed, [](char32_t cp) { return cp == U'\n' || cp == U'\r'; });
    }
    if (validator_) {
        std::erase_if(typed, [this](char32_t cp) { return !validator_(cp); });
    }
    if (limit_ > 0) {
        // The sizes are unsigned, so subtracting without the comparison would wrap to a huge room
        // if the text were longer than the limit.
        const size_t room = limit_ > text_.size() ? limit_ - text_.size() : 0;
        if (typed.size() > room) {
            typed.resize(room);
        }
    }
    if (typed.empty()) {
        return false;
    }
    caret_ = std::min(caret_, text_.size());
    text_.insert(caret_, typed);
    // Moved past the inserted text before Changed, so a listener that sets the text or the caret
    // has the last word.
    caret_ += typed.size();
    Changed();
    return true;
}

bool InputField::HandleKey(Key key) {
    caret_ = std::min(caret_, text_.size());
    switch (key) {
        case Key::Backspace:
            if (caret_ == 0) {
                return false;
            }
            // Steps back first, then erases: with "abc" and the caret at 2, "b" goes and the caret
            // ends at 1.
            text_.erase(--caret_, 1);
            Changed();
            return true;
        case Key::Delete:
            if (caret_ >= text_.size()) {
                return false;
            }
            text_.erase(caret_, 1);
            Changed();
            return true;
        case Key::LeftArrow:
            caret_ = caret_ > 0 ? caret_ - 1 : 0;
            return false;
        case Key::RightArrow:
            caret_ = std::min(caret_ + 1, text_.size());
            return false;
        case Key::Home:
            caret_ = 0;
            return false;
        case Key::End:
            caret_ = text_.size();
            return false;
        case Key::Return:
            if (multiLine_) {
                // Goes through Insert so the validator and the limit apply to a line break too; a
                // refused one returns false.
                return Insert("\n");
            }
            Submit();
            // Submitting leaves the text and the focus as they are, so it does not count as a
            // change.
            return false;
        case Key::Escape:
        case Key::Tab:
            return false;
    }
    return false;
}

void InputField::Submit() {
    onSubmit_.Invoke(Name(), Text());
}

void InputField::ClearListeners() {
    onChange_.Clear();
    onSubmit_.Clear();
}

void InputField::OnTouchClick(const TouchEvent& /*touch*/) {
    Focus();
}

void InputField::OnDisable() {
    Unfocus();
}

void InputField::OnDestroy() {
    if (IsFocused()) {
        // Resets the reference directly instead of calling Unfocus, which could submit.
        FocusedRef().Reset();
    }
}

}  // namespace engine
