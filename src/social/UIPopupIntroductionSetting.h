#pragma once
// The self-introduction popup: one line of at most 149 characters, no emoji, no bad words, sent
// as the profile's introduction.

#include <string>

#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "ui/TextInputController.h"
#include "ui/UIPopup.h"

class UIPopupIntroductionSetting : public UIPopup {
public:
    static constexpr size_t kMaxLength = 149;

    engine::Ref<engine::Label> titleLabel;
    engine::Ref<engine::Label> descriptionLabel;
    engine::Ref<engine::Label> confirmButtonLabel;
    engine::Ref<engine::InputField> inputField;
    TextInputController textInputController;
    std::string beforeStr;

    void SetData(const ParameterArray& param) override;
    void OpenPopup();
    void ClosePopup();
    void OnClickConfirmButton();
    void OnTypingText();
    void RequestSetProfile();
    void RequestSetProfileCallBack();
};
