/*
 * Runs the sign-in choice and the guest warning as two popups that hand the screen to each other.
 * A provider button starts a login whose answer arrives in a callback, and the three answers meet
 * in OnSignedIn, which either passes the player on to the login scene or offers a retry through
 * the scene's notice. The guest button swaps to the warning, whose cancel reopens the choice.
 * Neither popup holds the other: each looks up the current login scene at the moment it needs it.
 * Create builds each popup hidden, and OpenPopup shows it.
 */
#include "login/UIPopupSelectLogin.h"
#include "net/PlatformManager.h"

#include "core/GameManager.h"
#include "login/SceneLogin.h"
#include "tables/TableText.h"
#include "ui/UITemplateKit.h"

namespace {

// Null when there is no current scene or when it is of another type, because dynamic_cast gives
// null for both; every caller tests for it.
SceneLogin* LoginScene() {
    return dynamic_cast<SceneLogin*>(GameManager::Instance().GetCurScene());
}

// What the Apple page reports on a device whose system cannot show it.
constexpr const char* kNotSupportedVersion = "not supported version";

}  // namespace

// Each caption is set only if its label exists. The grid is laid out after the Google button has
// been switched on, so the button is already active when the rows are placed.
void UIPopupSelectLogin::OnAwake() {
    UIPopup::OnAwake();
    if (titleLabel) titleLabel->SetText(Text("txt_login_select"));
    if (googleLoginButtonLabel) googleLoginButtonLabel->SetText(Text("txt_login_google"));
    if (facebookLoginButtonLabel) facebookLoginButtonLabel->SetText(Text("txt_login_facebook"));
    if (guestLoginButtonLabel) guestLoginButtonLabel->SetText(Text("common_login_guest"));
    if (appleLoginButtonLabel) appleLoginButtonLabel->SetText(Text("txt_login_apple"));
    if (engine::GameObject* google = googleLoginObj.Get()) {
        google->SetActive(true);
    }
    if (grid) {
        grid->Reposition();
    }
}

void UIPopupSelectLogin::OnStart() {
    UIPopup::OnStart();
    PlayOpenAnimation();
}

void UIPopupSelectLogin::OpenPopup() {
    Owner()->SetActive(true);
    // Shown again without being rebuilt: the close button's guard of the first opening may have
    // been cut short when the popup was hidden.
    if (FindCloseBtn() != nullptr) {
        EnableCloseBtnCollider();
    }
    PlayOpenAnimation();
}

void UIPopupSelectLogin::Hide() {
    Owner()->SetActive(false);
}

// True only while the popup and all its parents are active; a popup left on inside a hidden parent
// counts as not shown.
bool UIPopupSelectLogin::IsShown() const {
    return Owner() != nullptr && Owner()->ActiveInHierarchy();
}

// The answer may come after this popup has been destroyed. The callback therefore holds a weak Ref
// instead of `this` and drops the answer when the Ref yields null. The Facebook and Apple buttons
// follow the same pattern and differ in the login they start and the platform they report.
void UIPopupSelectLogin::OnClickGoogleButton() {
    engine::Ref<UIPopupSelectLogin> weak(this);
    PlatformManager::Instance().LoginWithGoogle([weak](bool success, const std::string& id) {
        if (UIPopupSelectLogin* live = weak.Get()) {
            live->OnSignedIn(PlatformManager::EPlatform::Google, success, id);
        }
    });
}

void UIPopupSelectLogin::OnClickFaceBookButton() {
    engine::Ref<UIPopupSelectLogin> weak(this);
    PlatformManager::Instance().LoginWithFacebook([weak](bool success, const std::string& id) {
        if (UIPopupSelectLogin* live = weak.Get()) {
            live->OnSignedIn(PlatformManager::EPlatform::Facebook, success, id);
        }
    });
}

void UIPopupSelectLogin::OnClickAppleLoginButton() {
    engine::Ref<UIPopupSelectLogin> weak(this);
    PlatformManager::Instance().LoginWithApple([weak](bool success, const std::string& id) {
        if (UIPopupSelectLogin* live = weak.Get()) {
            live->OnSignedIn(PlatformManager::EPlatform::Apple, success, id);
        }
    });
}

// Common end of the three provider logins. On success `id` goes on to the scene; on failure it can
// carry a reason, which is looked at for Apple alone. Hide is called on success only, so after a
// failure the choice stays up and the player can pick another way to sign in.
void UIPopupSelectLogin::OnSignedIn(PlatformManager::EPlatform platform, bool success,
                                    const std::string& id) {
    SceneLogin* login = LoginScene();
    if (login == nullptr) {
        return;
    }
    if (success) {
        // Hidden before the scene is told, so the choice is already off the screen when the scene
        // acts on the sign-in.
        Hide();
        login->OnLoginedWithPlaform(platform, id);
        return;
    }
    UIPopupNotice* notice = login->uiPopupNotice.Get();
    if (notice == nullptr) {
        return;
    }
    // Trying again cannot help on a system that lacks the Apple page, so this notice gets a
    // confirm button with an empty action and no retry. Any other Apple failure falls through to
    // the retry notice below.
    if (platform == PlatformManager::EPlatform::Apple && id == kNotSupportedVersion) {
        notice->SetNoticePopupInfo(Text("common_noti"), Text("txt_app_os_version_error"),
                                   Text("common_confirm"), {});
        return;
    }
    // The last branch stands for Apple, as does the default case of the switch below. A new
    // provider needs its own entry in both, or its failure would show the Apple text and its retry
    // would start an Apple login.
    const char* key = platform == PlatformManager::EPlatform::Google     ? "txt_login_google_error"
                      : platform == PlatformManager::EPlatform::Facebook ? "txt_login_facebook_error"
                                                                         : "txt_login_apple_error";
    // Retry repeats the provider that failed: after a failed Facebook login the notice shows
    // txt_login_facebook_error, and its button calls OnClickFaceBookButton, whose answer comes
    // back to OnSignedIn. The Ref is tested again at the tap because the notice belongs to the
    // scene and may outlast this popup.
    engine::Ref<UIPopupSelectLogin> weak(this);
    notice->SetNoticePopupInfo(
        Text("common_noti"), Text(key), Text("txt_connect_retry"),
        [weak, platform] {
            UIPopupSelectLogin* live = weak.Get();
            if (live == nullptr) {
                return;
            }
            switch (platform) {
                case PlatformManager::EPlatform::Google:
                    live->OnClickGoogleButton();
                    break;
                case PlatformManager::EPlatform::Facebook:
                    live->OnClickFaceBookButton();
                    break;
                default:
                    live->OnClickAppleLoginButton();
                    break;
            }
        },
        Text("common_cancel"), {}, true, true);
}

// Nothing is signed in yet: the warning takes the place of the choice, and its confirm button does
// the guest login.
void UIPopupSelectLogin::OnClickGuestButton() {
    Hide();
    if (SceneLogin* login = LoginScene()) {
        if (UIPopupGuestConfirm* confirm = login->uiPopupGuestConfirm.Get()) {
            confirm->OpenPopup();
        }
    }
}

void UIPopupSelectLogin::OnClose() {
    Hide();
    if (SceneLogin* login = LoginScene()) {
        if (UIPageBeginTitle* title = login->uiPageBeginTitle.Get()) {
            title->OnStartedBeginTitle();
        }
    }
}

UIPopupSelectLogin* UIPopupSelectLogin::Create(engine::GameObject* parent) {
    namespace kit = UITemplateKit;
    engine::GameObject* root = kit::BeginRoot("UIPopupSelectLogin", parent);
    auto* popup = root->AddComponent<UIPopupSelectLogin>();
    engine::GameObject* window = kit::PopupWindow(root, {560.0f, 700.0f});
    popup->titleLabel = kit::PopupTitle(window, {560.0f, 700.0f});
    kit::CloseButton(window, {560.0f, 700.0f});
    engine::GameObject* buttons = kit::Object("grid", window, {0.0f, 40.0f});
    auto* grid = buttons->AddComponent<engine::Grid>();
    // One button per row: the layout keeps them from overlapping, so a tap finds the one meant.
    grid->SetArrangement(engine::Grid::Arrangement::Vertical);
    // A cell is 100 high and a button 80, which leaves 20 between neighbours. The y values in the
    // table below are 100 apart as well.
    grid->SetCellSize(440.0f, 100.0f);
    popup->grid = grid;
    // One entry per button. The member pointers let a single loop bind the handler and fill the
    // matching label field, so a new button needs a new entry and no new branch.
    struct Row {
        const char* name;
        float y;
        void (UIPopupSelectLogin::*click)();
        engine::Ref<engine::Label> UIPopupSelectLogin::*caption;
    };
    const Row rows[] = {
        {"btnGoogle", 150.0f, &UIPopupSelectLogin::OnClickGoogleButton,
         &UIPopupSelectLogin::googleLoginButtonLabel},
        {"btnFacebook", 50.0f, &UIPopupSelectLogin::OnClickFaceBookButton,
         &UIPopupSelectLogin::facebookLoginButtonLabel},
        {"btnApple", -50.0f, &UIPopupSelectLogin::OnClickAppleLoginButton,
         &UIPopupSelectLogin::appleLoginButtonLabel},
        {"btnGuest", -150.0f, &UIPopupSelectLogin::OnClickGuestButton,
         &UIPopupSelectLogin::guestLoginButtonLabel},
    };
    for (const Row& row : rows) {
        CustomButton* button = kit::Button(row.name, buttons, {0.0f, row.y}, {420.0f, 80.0f}, "lb");
        popup->*(row.caption) = kit::Caption(button, "lb");
        kit::Bind(button, popup, row.click);
        // Compared as a std::string because == on two const char* would compare addresses. The
        // Google object is kept since OnAwake switches it on.
        if (std::string(row.name) == "btnGoogle") {
            popup->googleLoginObj = button->Owner();
        }
    }
    kit::Finish(root);
    // Switched off last, once everything is wired, so the popup stays out of sight until
    // OpenPopup.
    root->SetActive(false);
    return popup;
}

void UIPopupGuestConfirm::OnStart() {
    UIPopup::OnStart();
    if (lbTitle) lbTitle->SetText(Text("common_noti"));
    if (lbConfirm) lbConfirm->SetText(Text("common_login_guest"));
    if (lbCancle) lbCancle->SetText(Text("common_cancel"));
    if (lbDesc) lbDesc->SetText(Text("txt_login_guest_msg"));
    if (lbSubDesc) lbSubDesc->SetText(Text("txt_vs_exit_msg"));
    PlayOpenAnimation();
}

void UIPopupGuestConfirm::OpenPopup() {
    Owner()->SetActive(true);
    PlayOpenAnimation();
}

bool UIPopupGuestConfirm::IsShown() const {
    return Owner() != nullptr && Owner()->ActiveInHierarchy();
}

void UIPopupGuestConfirm::OnClickedStart() {
    Owner()->SetActive(false);
    if (SceneLogin* login = LoginScene()) {
        // A guest has no provider account, so the id passed on is empty.
        login->OnLoginedWithPlaform(PlatformManager::EPlatform::Guest, "");
    }
}

void UIPopupGuestConfirm::OnClose() {
    Owner()->SetActive(false);
    if (SceneLogin* login = LoginScene()) {
        if (UIPopupSelectLogin* choice = login->uiPopupSelectLogin.Get()) {
            choice->OpenPopup();
        }
    }
}

UIPopupGuestConfirm* UIPopupGuestConfirm::Create(engine::GameObject* parent) {
    namespace kit = UITemplateKit;
    engine::GameObject* root = kit::BeginRoot("UIPopupGuestConfirm", parent);
    auto* popup = root->AddComponent<UIPopupGuestConfirm>();
    engine::GameObject* window = kit::PopupWindow(root, {560.0f, 520.0f});
    popup->lbTitle = kit::PopupTitle(window, {560.0f, 520.0f});
    popup->lbDesc = kit::Label("lbDesc", window, {0.0f, 80.0f}, {500.0f, 160.0f}, 24);
    popup->lbSubDesc = kit::Label("lbSubDesc", window, {0.0f, -40.0f}, {500.0f, 60.0f}, 20);
    const kit::ButtonRow row =
        kit::TwoButtonRow(window, {"btnConfirm", "lbConfirm"}, {"btnCancel", "lbCancle"},
                          {.y = -180.0f, .spacing = 260.0f, .buttonSize = {220.0f, 70.0f},
                           .inGrid = false});
    popup->lbConfirm = row.leftCaption;
    kit::Bind(row.left, popup, &UIPopupGuestConfirm::OnClickedStart);
    popup->lbCancle = row.rightCaption;
    // Bound through the base class; the call is virtual, so a tap on cancel still runs this
    // popup's own OnClose and returns to the choice.
    kit::Bind(row.right, static_cast<UIBase*>(popup), &UIBase::OnClose);
    kit::Finish(root);
    root->SetActive(false);
    return popup;
}
