/*
 * Runs the nickname entry, from typing through checking to saving, in two modes that share one
 * widget tree. OpenPopup picks the mode and the confirm button; OnTypingText then cleans the text
 * and limits its length at each change. For a new user OnSubmitInput must accept the text before
 * the confirm button becomes usable, while a later change is checked at the confirm alone. A
 * successful save ends in RequestSetProfileCallBack, which either settles the price and closes or
 * lets the login go on. The editing_ flag separates the popup's own writes to the field from the
 * player's typing.
 */
#include "login/UIPopupNicknameSetting.h"

#include "analytics/AnalyticsTool.h"
#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "login/SceneLogin.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "tables/TableText.h"
#include "ui/UIManager.h"
#include "ui/UIRefs.h"
#include "ui/UITemplateKit.h"

using UIRefs::SetShown;

void UIPopupNicknameSetting::SetData(const ParameterArray& param) {
    if (param.empty()) {
        return;
    }
    OpenPopup(static_cast<eOpenType>(UIParam::GetOr<int>(param, 0, 0)));
}

// Prepares one mode completely before showing the popup. A change starts from the current
// nickname, a new user from an empty field with an unusable button.
void UIPopupNicknameSetting::OpenPopup(eOpenType type) {
    openType = type;
    engine::InputField* field = inputField.Get();
    if (titleLabel) titleLabel->SetText(Text("profile_nickname_title"));
    if (descriptionLabel) descriptionLabel->SetText(Text("profile_nickname_des"));
    if (type == eOpenType::CHANGE_NICKNAME) {
        if (field != nullptr) {
            // Raised around the popup's own SetText so that OnTypingText, the field's change
            // listener, does not take the text for typing.
            editing_ = true;
            field->SetText(DataManager::Instance().m_cMyInfo->nickname);
            editing_ = false;
        }
        // 'Y' means the free change has been used: the paid button with its price of 30 is shown.
        // Otherwise the free button is shown.
        const bool paid = Utils::ConvertYN(DataManager::Instance().m_cMyInfo->initial_nick_set_yn);
        SetShown(paidConfirmButton, paid);
        SetShown(freeConfirmButton, !paid);
        if (freeConfirmButtonLabel) freeConfirmButtonLabel->SetText(Text("common_confirm"));
        if (paidConfirmButtonLabel) paidConfirmButtonLabel->SetText(Text("common_confirm"));
        if (paidSappireValueLabel) paidSappireValueLabel->SetText(std::to_string(paidSappireValue));
    } else {
        SetUsable(false);
        if (warningLabel) warningLabel->SetText("");
        if (exampleLabel) {
            exampleLabel->SetText(Text("txt_intro_nickname_edit_msg"));
            exampleLabel->Owner()->SetActive(true);
        }
        if (field != nullptr) {
            // The check that unlocks the button runs on submit, so leaving the field has to count
            // as a submit as well.
            field->SetSubmitOnFocusLoss(true);
            editing_ = true;
            field->SetText("");
            editing_ = false;
        }
        SetShown(freeConfirmButton, true);
        SetShown(paidConfirmButton, false);
        if (freeConfirmButtonLabel) freeConfirmButtonLabel->SetText(Text("common_confirm"));
        if (freeInactiveButtonLabel) {
            freeInactiveButtonLabel->SetText(Text("profile_nickname_title"));
        }
        // In any other scene the cast gives null and uiPopupNotice keeps its value; with no notice
        // set, ShowMessage has nowhere to show a new user's messages.
        if (SceneLogin* login = dynamic_cast<SceneLogin*>(GameManager::Instance().GetCurScene())) {
            uiPopupNotice = login->uiPopupNotice;
        }
    }
    Owner()->SetActive(true);
    PlayOpenAnimation();
}

// A missing field reads as an empty string, so callers need no null check of their own.
std::string UIPopupNicknameSetting::FieldText() const {
    const engine::InputField* field = inputField.Get();
    return field != nullptr ? field->Text() : std::string();
}

// Handles each change made by the player: withdraws the last verdict, removes blanks and emoji,
// and puts the previous text back when the new one is too long.
void UIPopupNicknameSetting::OnTypingText() {
    if (editing_) {
        return;
    }
    engine::InputField* field = inputField.Get();
    if (field == nullptr) {
        return;
    }
    // The verdict belonged to the text before this change, so the button locks again until the
    // next submit.
    if (openType == eOpenType::NEW_USER) {
        if (warningLabel) warningLabel->SetText("");
        SetUsable(false);
        if (exampleLabel) exampleLabel->Owner()->SetActive(false);
    }
    const std::string typed = field->Text();
    const std::string cleaned = TextInputController::ReplaceEmojiText(
        TextInputController::ReplaceSpaceText(typed));
    // Covers both SetText calls below; without it they could lead back into this method.
    editing_ = true;
    if (cleaned != typed) {
        field->SetText(cleaned);
    }
    // IsOutOfRangeNickname covers both ends of the range, and a nickname being typed starts out
    // too short. Two units are out of range but not above 3, so they are kept without a message;
    // 11 units pass both tests and are refused.
    if (TextInputController::Utf16Length(cleaned) > 3 &&
        TextInputController::IsOutOfRangeNickname(cleaned)) {
        ShowMessage("toast_nickname_maximum");
        field->Unfocus();
        // Returns to the last accepted text as a whole; a long paste is undone, not cut to fit.
        field->SetText(beforeStr);
    } else {
        beforeStr = cleaned;
    }
    editing_ = false;
}

// Gives a new user's text its verdict. A nickname change has no locked state, so it leaves the
// checks to OnClickConfirmButton.
void UIPopupNicknameSetting::OnSubmitInput() {
    if (openType != eOpenType::NEW_USER) {
        return;
    }
    const std::string text = FieldText();
    if (text.empty() && exampleLabel) {
        exampleLabel->Owner()->SetActive(true);
    }
    const bool empty = textInputController.CheckEmptyText(text);
    const bool bad = textInputController.CheckIllegalityText(text);
    const bool outOfRange = TextInputController::IsOutOfRangeNickname(text);
    if (empty || bad || outOfRange) {
        SetUsable(false);
        if (warningLabel) {
            // Emptiness and length come before the word filter: a text that is both too long and
            // banned gets the first message.
            warningLabel->SetText(Text(empty || outOfRange ? "txt_nickname_error1"
                                                           : "txt_nickname_error2"));
        }
        return;
    }
    SetUsable(true);
}

// Checks the sapphires first, then takes the same path as the free button. Nothing is deducted
// here; that waits for the saved reply.
void UIPopupNicknameSetting::OnClickPaidConfirmButton() {
    engine::Ref<UIPopupNicknameSetting> weak(this);
    UIManager::Instance().CheckSapphireUse(paidSappireValue, [weak] {
        if (UIPopupNicknameSetting* live = weak.Get()) {
            live->OnClickConfirmButton();
        }
    });
}

// Sends the nickname once nothing blocks it: no notice is open, the button is in its usable look,
// and the text passes all three checks.
void UIPopupNicknameSetting::OnClickConfirmButton() {
    if (uiPopupNotice && uiPopupNotice->IsShown()) {
        return;
    }
    // For a new user this holds the confirm back until a submit was accepted. A missing activeBtn
    // does not block.
    if (const engine::GameObject* usable = activeBtn.Get(); usable != nullptr && !usable->ActiveSelf()) {
        return;
    }
    const std::string text = FieldText();
    // Checked again because a nickname change reaches this point without a verdict from
    // OnSubmitInput.
    const bool empty = textInputController.CheckEmptyText(text);
    const bool bad = textInputController.CheckIllegalityText(text);
    const bool outOfRange = TextInputController::IsOutOfRangeNickname(text);
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    if (!empty && !bad && !outOfRange) {
        engine::Ref<UIPopupNicknameSetting> weak(this);
        NetworkManager::Instance().RequestSetProfile(true, text, [weak] {
            if (UIPopupNicknameSetting* live = weak.Get()) {
                live->RequestSetProfileCallBack();
            }
        });
        return;
    }
    // The order differs from OnSubmitInput: a banned word is reported first, then the length. A
    // text that is both too long and banned gets the ban message here.
    ShowMessage(bad ? "toast_nickname_ban" : outOfRange ? "txt_nickname_error1" : "profile_nickname_des");
}

// Runs after the save. With the flag not yet set, a change costs nothing and sets it to 'Y'; the
// next change finds 'Y' and takes 30 sapphires off the local account. A new user's save moves the
// login on instead.
void UIPopupNicknameSetting::RequestSetProfileCallBack() {
    if (openType == eOpenType::CHANGE_NICKNAME) {
        PlayerData& account = *DataManager::Instance().m_cMyInfo;
        if (Utils::ConvertYN(account.initial_nick_set_yn)) {
            account.UseSapphire(paidSappireValue);
        } else {
            account.initial_nick_set_yn = 'Y';
        }
        UIPopup::OnClose();
        return;
    }
    if (SceneLogin* login = dynamic_cast<SceneLogin*>(GameManager::Instance().GetCurScene())) {
        login->OnFinishedCheckNickName();
    }
    AnalyticsTool::LoginFlow(3);
}

// Hides the object without going through UIPopup::OnClose, so the same instance can be shown again
// by OpenPopup.
void UIPopupNicknameSetting::ClosePopup() {
    Owner()->SetActive(false);
}

bool UIPopupNicknameSetting::IsShown() const {
    return Owner() != nullptr && Owner()->ActiveInHierarchy();
}

// activeBtn is more than a look: OnClickConfirmButton reads its state, so this call locks or
// unlocks the confirm.
void UIPopupNicknameSetting::SetUsable(bool usable) {
    SetShown(activeBtn, usable);
    SetShown(inactiveBtn, !usable);
}

// A change reports through a toast, a new user through the login's notice. Without a notice the
// message is dropped.
void UIPopupNicknameSetting::ShowMessage(const std::string& key) {
    if (openType == eOpenType::CHANGE_NICKNAME) {
        UIManager::Instance().SetToastPopup(Text(key));
        return;
    }
    if (UIPopupNotice* notice = uiPopupNotice.Get()) {
        notice->SetNoticePopupInfo(Text("common_noti"), Text(key), Text("common_confirm"), {});
    }
}

// Builds the tree for both creators and leaves Finish to them, because BuildTemplate still has a
// close button to add.
engine::GameObject* UIPopupNicknameSetting::Build(engine::GameObject* parent,
                                                  const std::string& name) {
    namespace kit = UITemplateKit;
    const engine::Vec2 size{580.0f, 620.0f};
    engine::GameObject* root = kit::BeginRoot(name, parent);
    auto* popup = root->AddComponent<UIPopupNicknameSetting>();
    engine::GameObject* window = kit::PopupWindow(root, size);
    popup->titleLabel = kit::PopupTitle(window, size);
    popup->descriptionLabel =
        kit::Label("descriptionLabel", window, {0.0f, 170.0f}, {520.0f, 60.0f}, 22);
    engine::GameObject* fieldObject =
        kit::Sprite("inputField", window, {0.0f, 60.0f}, {440.0f, 70.0f},
                    engine::Color{1, 1, 1, 1})
            ->Owner();
    auto* field = fieldObject->AddComponent<engine::InputField>();
    field->SetLabel(kit::Label("lbInput", fieldObject, {}, {420.0f, 60.0f}, 26));
    popup->inputField = field;
    popup->exampleLabel = kit::Label("exampleLabel", fieldObject, {}, {420.0f, 60.0f}, 22);
    popup->warningLabel = kit::Label("warningLabel", window, {0.0f, -20.0f}, {520.0f, 40.0f}, 20);
    engine::Ref<UIPopupNicknameSetting> weak(popup);
    field->AddChangeListener([weak](const std::string&) {
        if (UIPopupNicknameSetting* live = weak.Get()) {
            live->OnTypingText();
        }
    });
    field->AddSubmitListener([weak](const std::string&) {
        if (UIPopupNicknameSetting* live = weak.Get()) {
            live->OnSubmitInput();
        }
    });
    CustomButton* free =
        kit::Button("freeConfirmButton", window, {0.0f, -160.0f}, {300.0f, 80.0f});
    popup->freeConfirmButton = free->Owner();
    kit::Bind(free, popup, &UIPopupNicknameSetting::OnClickConfirmButton);
    // Both looks are children of the one free button, so a tap in either look reaches
    // OnClickConfirmButton, which decides by activeBtn.
    engine::GameObject* active = kit::Object("activeBtn", free->Owner());
    popup->activeBtn = active;
    popup->freeConfirmButtonLabel =
        kit::Label("freeConfirmButtonLabel", active, {}, {280.0f, 60.0f}, 26);
    engine::GameObject* inactive =
        kit::Sprite("inactiveBtn", free->Owner(), {}, {300.0f, 80.0f},
                    engine::Color{0.7f, 0.7f, 0.7f, 1.0f})
            ->Owner();
    popup->inactiveBtn = inactive;
    popup->freeInactiveButtonLabel =
        kit::Label("freeInactiveButtonLabel", inactive, {}, {280.0f, 60.0f}, 26);
    // Sits exactly on the free button; OpenPopup shows one of the two, and this one starts hidden.
    CustomButton* paid =
        kit::Button("paidConfirmButton", window, {0.0f, -160.0f}, {300.0f, 80.0f});
    popup->paidConfirmButton = paid->Owner();
    kit::Bind(paid, popup, &UIPopupNicknameSetting::OnClickPaidConfirmButton);
    popup->paidConfirmButtonLabel =
        kit::Label("paidConfirmButtonLabel", paid->Owner(), {-40.0f, 0.0f}, {180.0f, 60.0f}, 26);
    popup->paidSappireValueLabel =
        kit::Label("paidSappireValueLabel", paid->Owner(), {90.0f, 0.0f}, {80.0f, 60.0f}, 26);
    paid->Owner()->SetActive(false);
    return root;
}

// Made hidden and without a close button; OpenPopup has to be called to show it.
UIPopupNicknameSetting* UIPopupNicknameSetting::Create(engine::GameObject* parent) {
    engine::GameObject* root = Build(parent, "UIPopupNicknameSetting");
    UITemplateKit::Finish(root);
    root->SetActive(false);
    return root->GetComponent<UIPopupNicknameSetting>();
}

engine::GameObject* UIPopupNicknameSetting::BuildTemplate(engine::GameObject* parent) {
    engine::GameObject* root = Build(parent, "UIPopupNicknameSetting");
    // Build returns just the root, so the window is found again by its name. The size repeats the
    // one in Build and has to change with it.
    UITemplateKit::CloseButton(root->FindChild("UIPopupNormal"), {580.0f, 620.0f});
    return UITemplateKit::Finish(root);
}
