#pragma once
// The login scene's title page: the version line, the start button, data recovery, the support
// inquiry and the icon of the account kind that last signed in. Part of the scene's layout; it
// forwards its buttons to the scene and holds no flow of its own.

#include "engine/object.h"
#include "engine/widgets/label.h"
#include "net/PlatformManager.h"
#include "net/eServer.h"
#include "ui/UIBase.h"

class UIPageBeginTitle : public UIBase {
public:
    engine::Ref<engine::GameObject> objStartBtn;
    engine::Ref<engine::GameObject> objStartBtnArea;
    engine::Ref<engine::Label> labelStartGame;
    engine::Ref<engine::Label> labelAppVersion;
    // Its children are the account-kind icons, each named after an EPlatform value.
    engine::Ref<engine::GameObject> trLoginedPlatform;
    engine::Ref<engine::GameObject> objDeleteBtn;
    engine::Ref<engine::Label> lbDeleteBtn;
    engine::Ref<engine::GameObject> objInquiryBtn;
    engine::Ref<engine::Label> lbInquiryBtn;

    // "Version {0}" with the app's version; every button hidden.
    void OnAwake() override;
    // Appends " {0} " with the server's name for a server other than GS and LIVE.
    void AddServerType(eServer server);
    void AddQaBuildConnectGS();
    void AddQaBuildConnectLIVE();
    // Shows the start button, its area and data recovery, and the inquiry button when a user id
    // other than the default is stored.
    void OnStartedBeginTitle();
    void OnclickGameStart();
    // Shows only the icon named after the platform.
    void SetLoginedPlatform(PlatformManager::EPlatform platform);
    void ClearLoginedPlatform();
    void OnClickedDeleteBtn();
    void OnClickInquiryBtn();

private:
    void ShowButtons(bool show, bool inquiry);
};
