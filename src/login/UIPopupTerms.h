#pragma once
// The login scene's consent popup: the terms of service and the privacy policy must be agreed,
// push and night-time push may be allowed. Shown once per install, after a country is stored and
// before the sign-in choice. It owns the text viewer that shows the two documents.

#include <string>

#include "engine/object.h"
#include "engine/routine.h"
#include "engine/widgets/label.h"
#include "login/UIPopupTermsInfo.h"
#include "ui/UIPopup.h"

class UIPopupTerms : public UIPopup {
public:
    engine::Ref<engine::Label> titleText;
    engine::Ref<engine::Label> termsButtonText;
    engine::Ref<engine::Label> privatePolicyButtonText;
    engine::Ref<engine::Label> pushButtonText;
    engine::Ref<engine::Label> pushAtNightButtonText;
    engine::Ref<engine::Label> allAgreeButtonText;
    engine::Ref<engine::Label> startButtonText;
    engine::Ref<engine::Label> companyLabel;
    engine::Ref<engine::Label> transferButtonLabel;
    // Check marks: their visibility is the consent.
    engine::Ref<engine::GameObject> termsButtonCheckImage;
    engine::Ref<engine::GameObject> privatePolicyButtonCheckImage;
    engine::Ref<engine::GameObject> pushButtonCheckImage;
    engine::Ref<engine::GameObject> pushAtNightButtonCheckImage;
    engine::Ref<engine::GameObject> transferButtonCheckImage;
    engine::Ref<UIPopupTermsInfo> uiPopupTermsInfo;
    engine::RoutineHandle coLoadingTerm;

    void OnAwake() override;
    void OpenPopup();
    bool IsShown() const;

    void OnClickTermsButton();
    void OnClickPrivatePolicyButton();
    engine::Routine CoLoadText(std::string title, std::string resource, bool isTerms);
    void OnClickTermsCheckBox();
    void OnClickPrivatePolicyCheckBox();
    void OnClickDataTransferCheckBox();
    void OnClickedPushBtn() {}
    void OnClickedPushAtNightBtn() {}
    void OnClickDataTransferButton() {}

    void OnClickedCheckBoxAboutPush();
    void OnClickedCheckBoxAboutPushAtNight();
    void OnClickedAllAgreeAndStart();
    void OnClickedStart();
    void ClosePopup();
    void OnFinishedProcessAgree() { ClosePopup(); }

    // The document resources for the game language.
    static std::string TermsResource();
    static std::string PrivacyResource();

    static UIPopupTerms* Create(engine::GameObject* parent);

private:
    void SubscribeAboutPushAtNight();
    engine::Routine CoClose(bool push, bool night);
    void ApplyPushSettingsAndClose(bool push, bool night);
    // "Corvena {0}\n{1}" with the device's date and the text of `key`.
    void ShowDatedToast(const std::string& key);
    void ShowToast(const std::string& text);
    static bool Marked(const engine::Ref<engine::GameObject>& mark);
    static void Mark(const engine::Ref<engine::GameObject>& mark, bool on);
    // Whether the platform holds a token that is neither empty nor blank.
    static bool HasUsableToken();
    bool loading_ = false;
};
