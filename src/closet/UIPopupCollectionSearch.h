#pragma once
// The collection search popup (popup 52): a keyword box over the collection brand and set pages.
// It checks what is typed and hands the keyword to the page, which searches its sets by name and
// closes the popup when it finds some. No parameters.

#include <string>

#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "ui/TextInputController.h"
#include "ui/UIPopup.h"

class UIPopupCollectionSearch : public UIPopup {
public:
    engine::Ref<engine::Label> searchTitleLable;
    engine::Ref<engine::Label> inputFildLabel;
    engine::Ref<engine::Label> searchBtnLabel;
    engine::Ref<engine::InputField> input;
    std::string inputvalue;
    std::string beforeStr;
    TextInputController textInputController;

    void OnAwake() override;
    void SetData(const ParameterArray& _param) override;

    void OnTypingText();
    void OnInputFildSubmit();
    void OnSearchBtn();
    void OnCloseBtn();

private:
    void Restore();

    bool restoring_ = false;
};
