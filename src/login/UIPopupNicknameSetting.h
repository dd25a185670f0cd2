#pragma once
// The nickname popup: the first setting of a new player (the login scene's own instance, part of
// its layout; the login waits until a nickname is saved) and the later change from the profile
// (a stack popup; the first change is free, every later one costs 30 sapphires).
//
// A nickname is valid when it is not empty, 3 to 10 UTF-16 code units long once its blanks and
// emoji are removed, and the profanity filter finds no bad word in it.
//
// Template: "UI/Popup/UIPopupNicknameSetting" (BuildTemplate), the stack popup's.

#include <string>

#include "engine/object.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "ui/TextInputController.h"
#include "ui/UIParam.h"
#include "ui/UIPopup.h"
#include "ui/UIPopupNotice.h"

class UIPopupNicknameSetting : public UIPopup {
public:
    enum class eOpenType { NEW_USER = 0, CHANGE_NICKNAME = 1 };
    static constexpr int paidSappireValue = 30;

    engine::Ref<engine::Label> titleLabel;
    engine::Ref<engine::Label> descriptionLabel;
    engine::Ref<engine::InputField> inputField;
    engine::Ref<engine::Label> exampleLabel;
    engine::Ref<engine::Label> warningLabel;
    engine::Ref<engine::GameObject> freeConfirmButton;
    engine::Ref<engine::Label> freeConfirmButtonLabel;
    engine::Ref<engine::Label> freeInactiveButtonLabel;
    engine::Ref<engine::GameObject> activeBtn;
    engine::Ref<engine::GameObject> inactiveBtn;
    engine::Ref<engine::GameObject> paidConfirmButton;
    engine::Ref<engine::Label> paidConfirmButtonLabel;
    engine::Ref<engine::Label> paidSappireValueLabel;
    engine::Ref<UIPopupNotice> uiPopupNotice;
    eOpenType openType = eOpenType::NEW_USER;
    TextInputController textInputController;
    std::string beforeStr;

    // [open type]: opens in that mode; nothing without parameters.
    void SetData(const ParameterArray& param) override;
    void OpenPopup(eOpenType type);
    void OnTypingText();
    void OnSubmitInput();
    void OnClickPaidConfirmButton();
    void OnClickConfirmButton();
    void RequestSetProfileCallBack();
    void ClosePopup();
    bool IsShown() const;

    // The login scene's instance, with its notice for messages.
    static UIPopupNicknameSetting* Create(engine::GameObject* parent);
    static engine::GameObject* BuildTemplate(engine::GameObject* parent);

private:
    static engine::GameObject* Build(engine::GameObject* parent, const std::string& name);
    void SetUsable(bool usable);
    void ShowMessage(const std::string& key);
    std::string FieldText() const;
    bool editing_ = false;  // the field is being rewritten by the popup itself
};
