#pragma once
// A text entry. The text is UTF-8; the caret and the character limit count code points, so a
// limit of 10 takes ten Hangul syllables or kana as it takes ten Latin letters.
//
// Focus: a tap on the field focuses it (one field at a time); a press anywhere else, disabling the
// field or destroying it takes the focus away. Text typed through `Input::TypeText` and the keys
// Backspace, Delete, Left, Right, Home, End and Return go to the focused field during the input
// stage. Typing inserts at the caret and stops at the limit (the part that does not fit is
// dropped); Return submits (or starts a new line in a multi-line field).
//
// Listeners run on the main thread: change listeners with the new text whenever it actually
// changes (typing, deleting or SetText), submit listeners with the text on submit.
//
// Submitting on focus loss (off by default): the field submits, as Return does, each time it loses
// the focus: Unfocus or ClearFocus, a press elsewhere, another field taking the focus, or the field
// disabled or its object hidden. The focus is gone before the submit listeners run. A field being
// destroyed (or under an object being destroyed, a scene load included) loses its focus without
// submitting: its owner is going away and would take a text it can no longer show.
//
// An optional label shows the text, masked with "*" for passwords, or the placeholder while the
// field is empty.

#include <functional>
#include <string>

#include "engine/input.h"
#include "engine/object.h"
#include "engine/widgets/listeners.h"
#include "engine/widgets/touch_handler.h"

namespace engine {

class Label;

class InputField : public Component, public TouchHandler {
public:
    enum class InputType { Standard, Password };

    InputField() = default;

    std::string Text() const;
    // Cut to the limit; the caret goes to the end.
    void SetText(std::string_view text);
    size_t Length() const { return text_.size(); }

    size_t Caret() const { return caret_; }
    void SetCaret(size_t position);

    // 0: no limit.
    size_t CharacterLimit() const { return limit_; }
    // Cuts a longer text at once.
    void SetCharacterLimit(size_t limit);

    bool MultiLine() const { return multiLine_; }
    void SetMultiLine(bool multiLine) { multiLine_ = multiLine; }
    InputType GetInputType() const { return inputType_; }
    void SetInputType(InputType type);
    const std::string& Placeholder() const { return placeholder_; }
    void SetPlaceholder(std::string text);
    // Rejects a typed code point when it answers false; SetText is not filtered.
    void SetValidator(std::function<bool(char32_t)> validator) {
        validator_ = std::move(validator);
    }
    void SetLabel(Label* label);
    Label* GetLabel() const;

    bool SubmitOnFocusLoss() const { return submitOnFocusLoss_; }
    void SetSubmitOnFocusLoss(bool submit) { submitOnFocusLoss_ = submit; }

    bool IsFocused() const;
    void Focus();
    void Unfocus();
    // The focused field, or null.
    static InputField* Focused();
    // Takes the focus from whichever field has it.
    static void ClearFocus();
    // Forgets the focused field without telling it; only for a new engine, whose tree is empty.
    static void ResetFocus();

    // Editing at the caret, as typing does; they return whether the text changed.
    bool Insert(std::string_view utf8);
    bool HandleKey(Key key);
    void Submit();

    int AddChangeListener(std::function<void(const std::string&)> listener) {
        return onChange_.Add(std::move(listener));
    }
    bool RemoveChangeListener(int id) { return onChange_.Remove(id); }
    int AddSubmitListener(std::function<void(const std::string&)> listener) {
        return onSubmit_.Add(std::move(listener));
    }
    bool RemoveSubmitListener(int id) { return onSubmit_.Remove(id); }
    void ClearListeners();

    void OnTouchClick(const TouchEvent& touch) override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Changed();
    void ApplyLabel();
    bool GoingAway() const;

    std::u32string text_;
    size_t caret_ = 0;
    size_t limit_ = 0;
    bool multiLine_ = false;
    bool submitOnFocusLoss_ = false;
    InputType inputType_ = InputType::Standard;
    std::string placeholder_;
    std::function<bool(char32_t)> validator_;
    Ref<Label> label_;
    Listeners<const std::string&> onChange_;
    Listeners<const std::string&> onSubmit_;
};

}  // namespace engine
