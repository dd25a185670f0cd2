#pragma once
// The login scene's component: version and table steps, sign-in and the way into the lobby.

#include <cstdint>
#include <string>

#include "core/SceneBase.h"
#include "engine/object.h"
#include "login/UILoginProcess.h"
#include "login/UIPopupTermsInfo.h"
#include "ui/UIPopupNotice.h"

class SceneLogin : public SceneBase {
public:
    // Marks the login scene as the live one.
    void Initialize() override;

    // Adds downloaded bytes to the running total that the progress shows against the table
    // manager's downloadFileSize.
    void SetDownloadFileSize(std::uint64_t bytes);
    std::uint64_t DownloadedFileSize() const { return downloadedFileSize; }

    // The scene's progress display, when its template has one.
    engine::Ref<UILoginProcess> uiLoginProcess;
    // The scene's own notice and its consent popup (with the text viewer the server-error notice
    // opens for its details), when its layout has them.
    engine::Ref<UIPopupNotice> uiPopupNotice;
    engine::Ref<UIPopupTerms> uiPopupTerms;

    // The push consents, over the settings "AgreePush" and "AgreeNightPush" (int, non-zero:
    // agreed); the session requests send them and the push answers write them.
    static bool isAgreePush();
    static void SetIsAgreePush(bool agreed);
    static bool isAgreeNightPush();
    static void SetIsAgreeNightPush(bool agreed);
    // The country chosen at the first login, over the setting "userCountryCode"; empty when unset.
    static std::string countryCode();
    static void SetCountryCode(const std::string& code);

    // The back key in this scene: closes an open web view; ignored while the network block is
    // up; closes the terms text viewer when it is shown; ignored while the scene notice is shown;
    // otherwise asks with the scene notice whether to quit.
    void OnCalledBackButtonAction();

private:
    std::uint64_t downloadedFileSize = 0;
};
