#pragma once
// Saving looks: the save popup with its five slots (position 1 is the profile look), the popup
// that names a look and sends it (POST /v1/custom_set), and making a saved look the profile look
// (PUT /v1/custom_set). Every saved look kept is a copy of the working look, never the same map.

#include <array>
#include <string>

#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "ui/UIBase.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UIPopup.h"

class UIDressRoomSetSaveSlot : public UIBase {
public:
    engine::Ref<engine::Label> profileLabel;
    engine::Ref<UIMultiRoleCharacter> character;
    engine::Ref<engine::Label> setNameLabel;
    engine::Ref<engine::Label> emptyLabel;
    engine::Ref<engine::Label> setupProfileLabel;
    engine::Ref<engine::GameObject> setInfo;
    engine::Ref<engine::GameObject> setupProfileBtnObj;
    int slotIndex = 0;

    void SetData(const ParameterArray& param) override;
    void OnClickSlot();
    void OnClickSetupProfile();
};

class UIPopupSetSave : public UIPopup {
public:
    static constexpr int kSlots = 5;

    engine::Ref<engine::Label> titleText;
    std::array<engine::Ref<UIDressRoomSetSaveSlot>, kSlots> slotList;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
};

class UIPopupSetSaveConfirm : public UIPopup {
public:
    static constexpr size_t kNameLimit = 18;

    engine::Ref<engine::Label> titleLabel;
    engine::Ref<engine::Label> descriptionLabel;
    engine::Ref<engine::InputField> setNameInput;
    engine::Ref<engine::Label> confirmButtonLabel;
    engine::Ref<engine::Label> cancelButtonLabel;
    int setIndex = 0;
    std::string beforeStr;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    void OnClickConfirm() override;
    void OnTypingText();

private:
    void OnSaved(const std::string& name);
    bool restoring_ = false;
};
