/*
 * Collects the player's consents and stores them in the login scene. The check marks themselves
 * are the state: handlers switch them on and off, and closing reads them back. Ticking a push box
 * first needs push messaging to be enabled, which answers through a callback while the scene's
 * input block is up. Both start buttons end in ClosePopup, which asks for the system's
 * notification permission if push is ticked. ApplyPushSettingsAndClose then saves the result,
 * hides the popup and gives control back to the login scene.
 */
#include "login/UIPopupTerms.h"

#include <chrono>
#include <ctime>

#include "core/GameManager.h"
#include "core/Utils.h"
#include "engine/assets.h"
#include "engine/device_clock.h"
#include "login/SceneLogin.h"
#include "net/NetworkManager.h"
#include "net/PlatformManager.h"
#include "tables/TableText.h"
#include "ui/UITemplateKit.h"

namespace {

// The scene type is checked before the cast, so a missing scene or one of another kind gives null
// and the callers do nothing.
SceneLogin* LoginScene() {
    SceneBase* scene = GameManager::Instance().GetCurScene();
    if (scene == nullptr || scene->GetCurSceneType() != eSceneType::Login) {
        return nullptr;
    }
    return dynamic_cast<SceneLogin*>(scene);
}

}  // namespace

void UIPopupTerms::OnAwake() {
    UIPopup::OnAwake();
    if (titleText) titleText->SetText(Text("txt_terms"));
    if (termsButtonText) termsButtonText->SetText(Text("txt_terms"));
    if (privatePolicyButtonText) privatePolicyButtonText->SetText(Text("txt_rule"));
    if (pushButtonText) pushButtonText->SetText(Text("txt_intro_push_agree"));
    if (pushAtNightButtonText) pushAtNightButtonText->SetText(Text("txt_intro_push_night_agree"));
    if (allAgreeButtonText) allAgreeButtonText->SetText(Text("txt_intro_push_allagree"));
    if (startButtonText) startButtonText->SetText(Text("txt_intro_start_button"));
    if (companyLabel) companyLabel->SetText(Text("company_name_tarvosk"));
    if (transferButtonLabel) transferButtonLabel->SetText(Text("data_transfer_agree"));
    // The two required consents start unticked whatever the layout holds; the push marks keep the
    // state Create gave them.
    Mark(termsButtonCheckImage, false);
    Mark(privatePolicyButtonCheckImage, false);
}

// Starts from a clean loading state. If the popup was hidden while a document was loading,
// loading_ could still be true, and both document buttons would then ignore every tap.
void UIPopupTerms::OpenPopup() {
    if (coLoadingTerm.IsRunning()) {
        StopRoutine(coLoadingTerm);
    }
    coLoadingTerm = {};
    loading_ = false;
    Owner()->SetActive(true);
    PlayOpenAnimation();
}

bool UIPopupTerms::IsShown() const {
    return Owner() != nullptr && Owner()->ActiveInHierarchy();
}

// Korean has its own document; every other language shares the global one. PrivacyResource chooses
// the same way.
std::string UIPopupTerms::TermsResource() {
    return GameManager::Instance().language == eLanguageType::KR ? "Data/Terms"
                                                                 : "Data/Terms_GLOBAL";
}

std::string UIPopupTerms::PrivacyResource() {
    return GameManager::Instance().language == eLanguageType::KR ? "Data/PrivacyPolicy"
                                                                 : "Data/PrivacyPolicy_GLOBAL";
}

void UIPopupTerms::OnClickTermsButton() {
    if (loading_) {
        return;
    }
    // Set before the routine starts, so a second tap on either document button is ignored until
    // CoLoadText clears it.
    loading_ = true;
    coLoadingTerm = StartRoutine(CoLoadText(Text("txt_terms"), TermsResource(), true));
}

void UIPopupTerms::OnClickPrivatePolicyButton() {
    if (loading_) {
        return;
    }
    loading_ = true;
    coLoadingTerm = StartRoutine(CoLoadText(Text("txt_rule"), PrivacyResource(), false));
}

// Loads one document and opens the viewer with it. A resource that is not found gives an empty
// text, and the viewer opens all the same. `isTerms` decides which mark the viewer's action ticks;
// that action can only tick, never untick, and does nothing if this popup is gone.
engine::Routine UIPopupTerms::CoLoadText(std::string title, std::string resource, bool isTerms) {
    const auto asset = engine::Assets::LoadText(resource);
    const std::string text = asset ? asset->text : std::string();
    if (UIPopupTermsInfo* info = uiPopupTermsInfo.Get()) {
        engine::Ref<UIPopupTerms> weak(this);
        UIAction check = [weak, isTerms] {
            if (UIPopupTerms* live = weak.Get()) {
                Mark(isTerms ? live->termsButtonCheckImage : live->privatePolicyButtonCheckImage,
                     true);
            }
        };
        info->SetData(Utils::ToParameter(eTermsInfoOpentype::NEW_USER, title, text, check));
        info->OpenPopup();
    }
    // Keeps loading_ set until the next frame, so two taps within one frame open the viewer once.
    co_await engine::NextFrame{};
    loading_ = false;
    coLoadingTerm = {};
}

void UIPopupTerms::OnClickTermsCheckBox() {
    Mark(termsButtonCheckImage, !Marked(termsButtonCheckImage));
}

void UIPopupTerms::OnClickPrivatePolicyCheckBox() {
    Mark(privatePolicyButtonCheckImage, !Marked(privatePolicyButtonCheckImage));
}

// The transfer mark is optional: where there is none, this does nothing and OnClickedStart does
// not ask for it.
void UIPopupTerms::OnClickDataTransferCheckBox() {
    if (transferButtonCheckImage) {
        Mark(transferButtonCheckImage, !Marked(transferButtonCheckImage));
    }
}

// Unticking takes effect at once and takes night push along, since night push is not kept without
// push. Ticking waits for messaging to be enabled, so the mark appears only after a good answer.
void UIPopupTerms::OnClickedCheckBoxAboutPush() {
    if (Marked(pushButtonCheckImage)) {
        Mark(pushButtonCheckImage, false);
        PlatformManager::Instance().DisableFCM();
        // SubscribeAboutPushAtNight is a toggle, so it is called only while the night mark is on;
        // otherwise this would tick it.
        if (Marked(pushAtNightButtonCheckImage)) {
            SubscribeAboutPushAtNight();
        }
        return;
    }
    SceneLogin::SetActiveBlock(true);
    engine::Ref<UIPopupTerms> weak(this);
    PlatformManager::Instance().EnableFCM([weak](bool enabled) {
        // Lifted before the popup is looked up: if the popup has gone, the early return below must
        // not leave the scene blocked.
        SceneLogin::SetActiveBlock(false);
        UIPopupTerms* live = weak.Get();
        if (live == nullptr) {
            return;
        }
        // An enabled answer alone is not enough: with an empty or blank token the box stays
        // unticked and the error toast is shown.
        if (enabled && HasUsableToken()) {
            Mark(live->pushButtonCheckImage, true);
            live->ShowDatedToast("txt_push_ad_complete");
        } else {
            live->ShowToast(Text("client_error_0001"));
        }
    });
}

void UIPopupTerms::SubscribeAboutPushAtNight() {
    if (Marked(pushAtNightButtonCheckImage)) {
        Mark(pushAtNightButtonCheckImage, false);
        return;
    }
    Mark(pushAtNightButtonCheckImage, true);
    ShowDatedToast("txt_push_night_complete");
}

// With either mark on, this is a plain toggle. With both off, messaging has to be enabled first; a
// good answer ticks push and then night, so one tap here ends with both on and only the night
// toast shown.
void UIPopupTerms::OnClickedCheckBoxAboutPushAtNight() {
    if (Marked(pushButtonCheckImage) || Marked(pushAtNightButtonCheckImage)) {
        SubscribeAboutPushAtNight();
        return;
    }
    SceneLogin::SetActiveBlock(true);
    engine::Ref<UIPopupTerms> weak(this);
    PlatformManager::Instance().EnableFCM([weak](bool enabled) {
        SceneLogin::SetActiveBlock(false);
        UIPopupTerms* live = weak.Get();
        if (live == nullptr) {
            return;
        }
        if (enabled && HasUsableToken()) {
            Mark(live->pushButtonCheckImage, true);
            live->SubscribeAboutPushAtNight();
        } else {
            live->ShowToast(Text("client_error_0001"));
        }
    });
}

// Ticks all four boxes and closes once the messaging call has answered. The answer itself is not
// used: what is stored for push depends on the permission that CoClose asks for.
void UIPopupTerms::OnClickedAllAgreeAndStart() {
    Mark(termsButtonCheckImage, true);
    Mark(privatePolicyButtonCheckImage, true);
    Mark(pushButtonCheckImage, true);
    Mark(pushAtNightButtonCheckImage, true);
    SceneLogin::SetActiveBlock(true);
    engine::Ref<UIPopupTerms> weak(this);
    PlatformManager::Instance().EnableFCM([weak](bool) {
        SceneLogin::SetActiveBlock(false);
        if (UIPopupTerms* live = weak.Get()) {
            live->ClosePopup();
        }
    });
}

void UIPopupTerms::OnClickedStart() {
    // A layout without the transfer mark counts as agreed; where the mark exists it is as binding
    // as the terms and the privacy policy. The push boxes are never required.
    const bool transferOk = !transferButtonCheckImage || Marked(transferButtonCheckImage);
    if (Marked(termsButtonCheckImage) && Marked(privatePolicyButtonCheckImage) && transferOk) {
        ClosePopup();
        return;
    }
    ShowToast(Text("txt_terms_error1"));
}

// The marks are read here, before anything is hidden. Without push there is no reason to ask for
// the permission, so the popup closes straight away.
void UIPopupTerms::ClosePopup() {
    const bool push = Marked(pushButtonCheckImage);
    const bool night = Marked(pushAtNightButtonCheckImage);
    if (!push) {
        ApplyPushSettingsAndClose(false, night);
        return;
    }
    StartRoutine(CoClose(push, night));
}

// Waits for the player's answer to the permission request with the network block up. The grant is
// read only after the wait, and it limits both settings: with push and night ticked, a refusal
// stores false and false, a grant true and true.
engine::Routine UIPopupTerms::CoClose(bool push, bool night) {
    NetworkManager::Instance().SetNetworkBlock(true);
    co_await PlatformManager::Instance().RequestNotificationPermission();
    NetworkManager::Instance().SetNetworkBlock(false);
    const bool granted = PlatformManager::Instance().IsLocalPushGranted;
    ApplyPushSettingsAndClose(push && granted, granted && night);
}

// Stores the terms as agreed without looking at the marks, so a caller must have made sure of them
// first. The values are saved before CheckCountryAndTerm is called, so the login goes on with the
// new consents in place.
void UIPopupTerms::ApplyPushSettingsAndClose(bool push, bool night) {
    SceneLogin::SetIsAgreedTerms(true);
    SceneLogin::SetIsAgreePush(push);
    SceneLogin::SetIsAgreeNightPush(night);
    Owner()->SetActive(false);
    if (SceneLogin* login = LoginScene()) {
        login->CheckCountryAndTerm();
    }
}

void UIPopupTerms::ShowDatedToast(const std::string& key) {
    const std::time_t now = std::chrono::system_clock::to_time_t(engine::DeviceClock::NowLocal());
    std::tm parts{};
    gmtime_r(&now, &parts);  // NowLocal is already shifted to the device's zone
    // The pattern gives ten characters, as in 2031.05.09, plus the terminator, so 16 bytes are
    // enough.
    char date[16];
    std::strftime(date, sizeof date, "%Y.%m.%d", &parts);
    ShowToast(Utils::CreateStringBuilderStrFormat("Corvena {0}\n{1}",
                                                  {std::string(date), TableText::GetString(key)}));
}

void UIPopupTerms::ShowToast(const std::string& text) {
    if (SceneLogin* login = LoginScene()) {
        login->PlayToastMsg(text);
    }
}

// Reads the mark's own switch and not its visibility on screen, so a tick still counts while the
// popup is hidden. A missing mark reads as unticked.
bool UIPopupTerms::Marked(const engine::Ref<engine::GameObject>& mark) {
    const engine::GameObject* live = mark.Get();
    return live != nullptr && live->ActiveSelf();
}

void UIPopupTerms::Mark(const engine::Ref<engine::GameObject>& mark, bool on) {
    if (engine::GameObject* live = mark.Get()) {
        live->SetActive(on);
    }
}

// A token made only of spaces, tabs or line breaks finds no other character and gives false, as
// does an empty one.
bool UIPopupTerms::HasUsableToken() {
    const std::string token = PlatformManager::Instance().fcmRegistrationToken();
    return token.find_first_not_of(" \t\r\n") != std::string::npos;
}

UIPopupTerms* UIPopupTerms::Create(engine::GameObject* parent) {
    namespace kit = UITemplateKit;
    const engine::Vec2 size{620.0f, 900.0f};
    engine::GameObject* root = kit::BeginRoot("UIPopupTerms", parent);
    auto* popup = root->AddComponent<UIPopupTerms>();
    engine::GameObject* window = kit::PopupWindow(root, size);
    popup->titleText = kit::PopupTitle(window, size);
    // One entry per consent: a wide button that opens the document, a small box that toggles the
    // mark, and the popup fields that receive the caption and the mark.
    struct Row {
        const char* button;
        const char* box;
        float y;
        void (UIPopupTerms::*open)();
        void (UIPopupTerms::*check)();
        engine::Ref<engine::Label> UIPopupTerms::*caption;
        engine::Ref<engine::GameObject> UIPopupTerms::*mark;
        bool marked;
    };
    // The push and night boxes start unticked: agreeing is the player's act.
    const Row rows[] = {
        {"btnTerms", "checkTerms", 260.0f, &UIPopupTerms::OnClickTermsButton,
         &UIPopupTerms::OnClickTermsCheckBox, &UIPopupTerms::termsButtonText,
         &UIPopupTerms::termsButtonCheckImage, false},
        {"btnPrivacy", "checkPrivacy", 160.0f, &UIPopupTerms::OnClickPrivatePolicyButton,
         &UIPopupTerms::OnClickPrivatePolicyCheckBox, &UIPopupTerms::privatePolicyButtonText,
         &UIPopupTerms::privatePolicyButtonCheckImage, false},
        {"btnPush", "checkPush", 60.0f, &UIPopupTerms::OnClickedPushBtn,
         &UIPopupTerms::OnClickedCheckBoxAboutPush, &UIPopupTerms::pushButtonText,
         &UIPopupTerms::pushButtonCheckImage, false},
        {"btnPushNight", "checkPushNight", -40.0f, &UIPopupTerms::OnClickedPushAtNightBtn,
         &UIPopupTerms::OnClickedCheckBoxAboutPushAtNight, &UIPopupTerms::pushAtNightButtonText,
         &UIPopupTerms::pushAtNightButtonCheckImage, false},
    };
    for (const Row& row : rows) {
        CustomButton* open = kit::Button(row.button, window, {40.0f, row.y}, {440.0f, 70.0f}, "lb");
        popup->*(row.caption) = kit::Caption(open, "lb");
        kit::Bind(open, popup, row.open);
        CustomButton* box = kit::Button(row.box, window, {-240.0f, row.y}, {70.0f, 70.0f});
        kit::Bind(box, popup, row.check);
        // The mark is a child of the box, and its active state is what Marked and Mark work on.
        engine::GameObject* mark =
            kit::Sprite("mark", box->Owner(), {}, {50.0f, 50.0f},
                        engine::Color{0.3f, 0.6f, 0.3f, 1.0f})
                ->Owner();
        mark->SetActive(row.marked);
        popup->*(row.mark) = mark;
    }
    CustomButton* all =
        kit::Button("btnAllAgree", window, {0.0f, -200.0f}, {480.0f, 80.0f}, "lbAll");
    popup->allAgreeButtonText = kit::Caption(all, "lbAll");
    kit::Bind(all, popup, &UIPopupTerms::OnClickedAllAgreeAndStart);
    CustomButton* start = kit::Button("btnStart", window, {0.0f, -320.0f}, {480.0f, 80.0f}, "lbStart");
    popup->startButtonText = kit::Caption(start, "lbStart");
    kit::Bind(start, popup, &UIPopupTerms::OnClickedStart);
    kit::Finish(root);
    root->SetActive(false);
    return popup;
}
