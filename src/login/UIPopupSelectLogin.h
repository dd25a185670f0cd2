#pragma once
// The sign-in choice of a new player (Google, Facebook, Apple or guest) and the warning shown
// before a guest start. Both are parts of the login scene's layout, shown and hidden directly.

#include <string>

#include "engine/object.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/label.h"
#include "net/PlatformManager.h"
#include "ui/UIPopup.h"

class UIPopupSelectLogin : public UIPopup {
public:
    engine::Ref<engine::Label> titleLabel;
    engine::Ref<engine::Grid> grid;
    engine::Ref<engine::GameObject> googleLoginObj;
    engine::Ref<engine::Label> googleLoginButtonLabel;
    engine::Ref<engine::Label> facebookLoginButtonLabel;
    engine::Ref<engine::Label> guestLoginButtonLabel;
    engine::Ref<engine::Label> appleLoginButtonLabel;

    void OnAwake() override;
    void OnStart() override;
    // Shows the choice again (from the login scene and the guest cancel).
    void OpenPopup();
    void Hide();
    bool IsShown() const;

    void OnClickGoogleButton();
    void OnClickFaceBookButton();
    void OnClickAppleLoginButton();
    void OnClickGuestButton();
    // Hides the choice and brings the title page's start button back.
    void OnClose() override;

    static UIPopupSelectLogin* Create(engine::GameObject* parent);

private:
    void OnSignedIn(PlatformManager::EPlatform platform, bool success, const std::string& id);
};

class UIPopupGuestConfirm : public UIPopup {
public:
    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbConfirm;
    engine::Ref<engine::Label> lbCancle;
    engine::Ref<engine::Label> lbDesc;
    engine::Ref<engine::Label> lbSubDesc;

    void OnStart() override;
    void OpenPopup();
    bool IsShown() const;
    // Confirm: a guest start.
    void OnClickedStart();
    // Cancel: back to the sign-in choice.
    void OnClose() override;

    static UIPopupGuestConfirm* Create(engine::GameObject* parent);
};
