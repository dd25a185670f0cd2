#pragma once
// The QA user-id popup of test builds: a tester types the user id to sign in as (0 for a new
// account) and the action registered with SetCallback receives it. Part of the login scene's
// layout, hidden; nothing in the login opens it. An id is at most 13 characters (UTF-16 units):
// typing past that brings up the login scene's notice and puts the last accepted text back.

#ifdef RUNWAY_QA_TOOLS

#include <functional>
#include <string>

#include "engine/object.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "ui/TextInputController.h"
#include "ui/UIPopup.h"

class UIPopupNotice;

class UIPopupQaUserIdSetting : public UIPopup {
public:
    static constexpr size_t kMaxLength = 13;

    engine::Ref<engine::Label> titleLabel;
    engine::Ref<engine::Label> descriptionLabel;
    engine::Ref<engine::Label> warningLabel;
    engine::Ref<engine::Label> exampleLabel;
    engine::Ref<engine::Label> confirmButtonLabel;
    engine::Ref<engine::Label> inactiveBtnLabel;
    engine::Ref<engine::InputField> inputField;
    engine::Ref<engine::GameObject> confirmButton;
    engine::Ref<engine::GameObject> activeBtn;
    engine::Ref<engine::GameObject> inactiveBtn;
    engine::Ref<UIPopupNotice> uiPopupNotice;
    std::function<void(const std::string&)> _callback;
    TextInputController textInputController;
    std::string beforeStr;

    void OnStart() override;
    void OpenPopup();
    void SetCallback(std::function<void(const std::string&)> callback);
    void EnableBtn(bool enable);
    void OnTypingText();
    void OnClickConfirm() override;
    void InputConfirmCallback();
    void CloseNoticePopup();
    bool IsShown() const;

    static UIPopupQaUserIdSetting* Create(engine::GameObject* parent);

private:
    std::string FieldText() const;
    bool editing_ = false;
};

#endif  // RUNWAY_QA_TOOLS
