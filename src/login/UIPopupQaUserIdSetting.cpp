/*
 * Asks for a user id at the login and hands the text to a callback; it is compiled only with
 * RUNWAY_QA_TOOLS. OpenPopup resets the field and shows the popup, OnTypingText removes blanks and
 * emoji and undoes a change that is too long, and OnClickConfirm checks the length again before
 * passing the text on. SetCallback has to come before the confirm, or the entry is dropped and the
 * popup just closes. Messages about the length go through the login scene's notice, which this
 * popup borrows.
 */
#include "login/UIPopupQaUserIdSetting.h"

#ifdef RUNWAY_QA_TOOLS

#include "core/GameManager.h"
#include "engine/log.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "login/SceneLogin.h"
#include "tables/TableText.h"
#include "ui/UIPopupNotice.h"
#include "ui/UITemplateKit.h"

namespace {

constexpr const char* kTag = "UIPopupQaUserIdSetting";

// Counts UTF-16 code units, so a character outside the basic plane counts as two. A text of
// exactly kMaxLength passes. The messages in this file spell the limit out as 13 and have to
// change along with the constant.
bool TooLong(const std::string& text) {
    return TextInputController::Utf16Length(text) > UIPopupQaUserIdSetting::kMaxLength;
}

}  // namespace

// Opens by itself when the engine starts the component; a later OpenPopup call resets everything
// again.
void UIPopupQaUserIdSetting::OnStart() {
    UIPopup::OnStart();
    OpenPopup();
}

void UIPopupQaUserIdSetting::OpenPopup() {
    engine::InputField* field = inputField.Get();
    // What is typed shows as typed: an id never reads as markup.
    if (field != nullptr && field->GetLabel() != nullptr) {
        field->GetLabel()->SetMarkup(false);
    }
    // Usable from the start, unlike the button for a new nickname, because an empty field is a
    // valid answer here.
    EnableBtn(true);
    if (warningLabel) warningLabel->SetText("");
    if (exampleLabel) exampleLabel->Owner()->SetActive(true);
    if (field != nullptr) {
        field->SetSubmitOnFocusLoss(true);
    }
    if (titleLabel) titleLabel->SetText("User ID");
    if (descriptionLabel) descriptionLabel->SetText("새 계정을 생성하려면 0을 입력하세요.");
    if (exampleLabel) exampleLabel->SetText("User ID를 지정하지 않음");
    if (field != nullptr) {
        // Keeps OnTypingText from handling this reset as typing.
        editing_ = true;
        field->SetText("");
        editing_ = false;
    }
    // Cleared together with the field; otherwise an entry that is too long could bring back text
    // from an earlier opening.
    beforeStr.clear();
    if (confirmButton) confirmButton->SetActive(true);
    const std::string confirm = TableText::GetString("common_confirm");
    if (confirmButtonLabel) confirmButtonLabel->SetText(confirm);
    if (inactiveBtnLabel) inactiveBtnLabel->SetText(confirm);
    // Outside the login scene the cast gives null, and uiPopupNotice stays as it was.
    if (auto* login = dynamic_cast<SceneLogin*>(GameManager::Instance().GetCurScene())) {
        uiPopupNotice = login->uiPopupNotice;
    }
    Owner()->SetActive(true);
    PlayOpenAnimation();
}

void UIPopupQaUserIdSetting::SetCallback(std::function<void(const std::string&)> callback) {
    _callback = std::move(callback);
}

// Swaps the two looks as a pair. Without activeBtn nothing changes, so the inactive look cannot
// end up shown with no counterpart.
void UIPopupQaUserIdSetting::EnableBtn(bool enable) {
    if (!activeBtn) {
        return;
    }
    activeBtn->SetActive(enable);
    if (inactiveBtn) inactiveBtn->SetActive(!enable);
}

std::string UIPopupQaUserIdSetting::FieldText() const {
    const engine::InputField* field = inputField.Get();
    return field != nullptr ? field->Text() : std::string();
}

// Cleans and limits the text at each change by the player, and shows the example label just while
// the field is empty.
void UIPopupQaUserIdSetting::OnTypingText() {
    engine::InputField* field = inputField.Get();
    if (editing_ || field == nullptr) {
        return;
    }
    const std::string typed = field->Text();
    if (exampleLabel) exampleLabel->Owner()->SetActive(typed.empty());
    const std::string cleaned =
        TextInputController::ReplaceEmojiText(TextInputController::ReplaceSpaceText(typed));
    // Stays raised until the end of the method, so neither the cleaned text nor the restored one
    // is handled as typing.
    editing_ = true;
    if (cleaned != typed) {
        field->SetText(cleaned);
    }
    // With the limit of 13, a 13-letter id is stored in beforeStr; a fourteenth letter opens the
    // notice and the 13 letters return. A long paste is undone as a whole, not shortened.
    if (TooLong(cleaned)) {
        if (UIPopupNotice* notice = uiPopupNotice.Get()) {
            engine::Ref<UIPopupQaUserIdSetting> weak(this);
            // The notice shows itself; its one button takes this popup's close with it.
            notice->SetNoticePopupInfo("길이 제한 초과", "user id는 최대 13글자입니다.",
                                       TableText::GetString("common_confirm"), [weak] {
                                           if (UIPopupQaUserIdSetting* live = weak.Get()) {
                                               live->CloseNoticePopup();
                                           }
                                       });
        }
        field->Unfocus();
        field->SetText(beforeStr);
    } else {
        beforeStr = cleaned;
    }
    editing_ = false;
}

// Checks nothing but the length, so an empty id goes through to the callback. A text that is too
// long leaves the popup open with a warning.
void UIPopupQaUserIdSetting::OnClickConfirm() {
    const std::string text = FieldText();
    const bool outOfRange = TooLong(text);
    engine::Log::Debug(kTag, "inputField.value : " + text);
    engine::Log::Debug(kTag, std::string("isOutOfRange : ") + (outOfRange ? "True" : "False"));
    if (outOfRange) {
        if (warningLabel) warningLabel->SetText("길이가 13자를 초과했습니다.");
        return;
    }
    InputConfirmCallback();
}

// The callback gets the text before the popup hides. With no callback set, the popup just hides.
void UIPopupQaUserIdSetting::InputConfirmCallback() {
    if (_callback) {
        _callback(FieldText());
    }
    Owner()->SetActive(false);
}

// Closes the notice on behalf of its button. The notice is shared with the login scene, so the
// action is cleared first and does not stay behind for its next use.
void UIPopupQaUserIdSetting::CloseNoticePopup() {
    UIPopupNotice* notice = uiPopupNotice.Get();
    if (notice == nullptr) {
        return;
    }
    notice->leftBtnFunc = {};
    notice->Back();
}

// A hidden parent counts as hidden too, since the whole hierarchy is asked.
bool UIPopupQaUserIdSetting::IsShown() const {
    return Owner() != nullptr && Owner()->ActiveInHierarchy();
}

// Builds the popup under the given parent and returns it hidden, with its widgets already bound.
UIPopupQaUserIdSetting* UIPopupQaUserIdSetting::Create(engine::GameObject* parent) {
    namespace kit = UITemplateKit;
    const engine::Vec2 size{580.0f, 560.0f};
    engine::GameObject* root = kit::BeginRoot("UIPopupQaUserIdSetting", parent);
    auto* popup = root->AddComponent<UIPopupQaUserIdSetting>();
    engine::GameObject* window = kit::PopupWindow(root, size);
    popup->titleLabel = kit::PopupTitle(window, size);
    popup->descriptionLabel =
        kit::Label("descriptionLabel", window, {0.0f, 150.0f}, {520.0f, 60.0f}, 22);
    engine::GameObject* fieldObject =
        kit::Sprite("inputField", window, {0.0f, 50.0f}, {440.0f, 70.0f},
                    engine::Color{1, 1, 1, 1})
            ->Owner();
    auto* field = fieldObject->AddComponent<engine::InputField>();
    field->SetLabel(kit::Label("lbInput", fieldObject, {}, {420.0f, 60.0f}, 26));
    popup->inputField = field;
    popup->exampleLabel = kit::Label("exampleLabel", fieldObject, {}, {420.0f, 60.0f}, 22);
    popup->warningLabel = kit::Label("warningLabel", window, {0.0f, -40.0f}, {520.0f, 40.0f}, 20);
    // The listener holds a weak reference, so a change reported after the popup is gone does
    // nothing.
    engine::Ref<UIPopupQaUserIdSetting> weak(popup);
    field->AddChangeListener([weak](const std::string&) {
        if (UIPopupQaUserIdSetting* live = weak.Get()) {
            live->OnTypingText();
        }
    });
    CustomButton* confirm =
        kit::Button("confirmButton", window, {0.0f, -160.0f}, {300.0f, 80.0f});
    popup->confirmButton = confirm->Owner();
    kit::Bind(confirm, popup, &UIPopupQaUserIdSetting::OnClickConfirm);
    // Both looks belong to the one confirm button, so EnableBtn changes the look while the tap
    // stays bound to OnClickConfirm.
    engine::GameObject* active = kit::Object("activeBtn", confirm->Owner());
    popup->activeBtn = active;
    popup->confirmButtonLabel = kit::Label("confirmButtonLabel", active, {}, {280.0f, 60.0f}, 26);
    engine::GameObject* inactive =
        kit::Sprite("inactiveBtn", confirm->Owner(), {}, {300.0f, 80.0f},
                    engine::Color{0.7f, 0.7f, 0.7f, 1.0f})
            ->Owner();
    popup->inactiveBtn = inactive;
    popup->inactiveBtnLabel = kit::Label("inactiveBtnLabel", inactive, {}, {280.0f, 60.0f}, 26);
    kit::Finish(root);
    root->SetActive(false);
    return popup;
}

#endif  // RUNWAY_QA_TOOLS
