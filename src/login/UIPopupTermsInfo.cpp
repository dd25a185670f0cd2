/*
 * Fills a text popup from a parameter array, shows it, and on closing runs the caller's action
 * before hiding it or moving on to the settings popup. SetData stores the open type, the text and
 * the action in fields that OnClose and OnClickCS read later, so it has to run before a button is
 * pressed. Both templates come from one builder and differ only in whether the root starts
 * inactive.
 */
#include "login/UIPopupTermsInfo.h"

#include "core/GameManager.h"
#include "tables/TableText.h"
#include "ui/UIManager.h"
#include "ui/UITemplateKit.h"

namespace {

// The settings popup's tab list: the service tab.
constexpr int kConfigurationServiceTab = 2;

}  // namespace

void UIPopupTermsInfo::SetData(const ParameterArray& param) {
    opentype = static_cast<eTermsInfoOpentype>(
        UIParam::GetOr<int>(param, 0, static_cast<int>(eTermsInfoOpentype::NEW_USER)));
    // The open type is accepted as an int or as the enum itself. The int read above falls back to
    // NEW_USER, and a value found under the enum type then replaces it.
    if (const auto* type = UIParam::Get<eTermsInfoOpentype>(param, 0)) {
        opentype = *type;
    }
    titleStr = UIParam::Text(param, 1);
    descriptionStr = UIParam::Text(param, 2);
    buttonAction = UIParam::GetOr<UIAction>(param, 3, UIAction{});

    if (titleText) {
        titleText->SetText(titleStr);
    }
    if (textList) {
        textList->SetText(descriptionStr);
    }
    if (confirmButtonText) {
        confirmButtonText->SetText(TableText::GetString("common_confirm"));
    }
    const bool mail = opentype == eTermsInfoOpentype::NETWORK_ERROR;
    if (sendMailButtonObj) {
        sendMailButtonObj->SetActive(mail);
    }
    if (mail && sendMailButtonText) {
        sendMailButtonText->SetText(TableText::GetString("setting_cs_title"));
    }
    // Runs after the mail button has been switched on or off, so the row is laid out for the
    // buttons' final state.
    if (buttonGrid) {
        buttonGrid->Reposition();
    }
}

void UIPopupTermsInfo::OpenPopup() {
    if (Owner() != nullptr) {
        Owner()->SetActive(true);
    }
    PlayOpenAnimation();
}

void UIPopupTermsInfo::OnClose() {
    // The callable is copied before it runs, so it stays alive even if the action assigns a new
    // buttonAction. An empty action is skipped.
    if (UIAction action = buttonAction) {
        action();
    }
    if (opentype == eTermsInfoOpentype::CONFIG) {
        UIManager::Instance().AddPopup(eUIPopup::UIPopupConfiguration,
                                       Utils::ToParameter(kConfigurationServiceTab));
        return;
    }
    buttonAction = {};
    if (Owner() != nullptr) {
        Owner()->SetActive(false);
    }
}

void UIPopupTermsInfo::OnClickCS() {
    GameManager::Instance().OpenQuestionMailApp(descriptionStr);
}

bool UIPopupTermsInfo::IsShown() const {
    return Owner() != nullptr && Owner()->ActiveInHierarchy();
}

engine::GameObject* UIPopupTermsInfo::BuildTemplate(engine::GameObject* parent) {
    engine::GameObject* root = BuildStackTemplate(parent);
    root->SetActive(false);
    return root;
}

// The stack popup the settings' text pages open.
engine::GameObject* UIPopupTermsInfo::BuildStackTemplate(engine::GameObject* parent) {
    namespace kit = UITemplateKit;
    engine::GameObject* root = kit::BeginRoot("UIPopupTermsInfo", parent);
    auto* viewer = root->AddComponent<UIPopupTermsInfo>();
    kit::Backdrop(root);
    viewer->titleText = kit::Label("titleText", root, {0.0f, 420.0f}, {560.0f, 50.0f}, 30);
    viewer->textList = kit::Label("textList", root, {0.0f, 40.0f}, {600.0f, 640.0f}, 22);
    engine::GameObject* row = kit::Object("buttonGrid", root, {0.0f, -440.0f});
    viewer->buttonGrid = row->AddComponent<engine::Grid>();
    CustomButton* confirm =
        kit::Button("btnConfirm", row, {-130.0f, 0.0f}, {220.0f, 70.0f}, "confirmButtonText");
    viewer->confirmButtonText = kit::Caption(confirm, "confirmButtonText");
    // The cast matches the class named in the member pointer; OnClose is virtual, so a click still
    // reaches the override above.
    kit::Bind(confirm, static_cast<UIBase*>(viewer), &UIBase::OnClose);
    CustomButton* mail =
        kit::Button("btnSendMail", row, {130.0f, 0.0f}, {220.0f, 70.0f}, "sendMailButtonText");
    viewer->sendMailButtonObj = mail->Owner();
    viewer->sendMailButtonText = kit::Caption(mail, "sendMailButtonText");
    kit::Bind(mail, viewer, &UIPopupTermsInfo::OnClickCS);
    // Hidden until SetData sees NETWORK_ERROR.
    viewer->sendMailButtonObj->SetActive(false);
    return kit::Finish(root);
}
