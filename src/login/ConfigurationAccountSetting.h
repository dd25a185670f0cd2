#pragma once
// The settings popup's account tab: the game account (user id, linked sign-in platforms,
// sapphire balances, language, app version) and its operations: linking Google, Apple or
// Facebook, the language popup, copying the user id, spending an account transfer code and the
// membership withdrawal.
//
// The tab keeps no state: the texts, the user id and the balances are written when the tab is
// created (so they show the values of that moment); the linked platforms and the language each
// time the tab is selected or a link succeeds.
//
// Account switches wipe the settings store in two ways:
// - a spent transfer code keeps nothing but the new "userID" (consents, country, push token and
//   language go too), then the game resets;
// - a withdrawal keeps only the push token (GameManager::MembershipWithdrawal).

#include <string>

#include "engine/object.h"
#include "engine/widgets/label.h"
#include "net/PlatformManager.h"
#include "ui/UIBase.h"
#include "ui/UIParam.h"

class ConfigurationAccountSetting : public UIBase {
public:
    // One sign-in platform's row: linked and not-linked looks with their labels.
    struct PlatformRow {
        engine::Ref<engine::GameObject> objActive;
        engine::Ref<engine::Label> lbActive;
        engine::Ref<engine::GameObject> objInactive;
        engine::Ref<engine::Label> lbInactive;
    };

    engine::Ref<engine::Label> lbAccountTitle;
    PlatformRow google;
    PlatformRow apple;
    PlatformRow facebook;
    engine::Ref<engine::Label> lbUserIdTitle;
    engine::Ref<engine::Label> lbUserId;
    engine::Ref<engine::Label> lbSapphireTitle;
    engine::Ref<engine::Label> lbPaidSapphireTitle;
    engine::Ref<engine::Label> lbPaidSapphire;
    engine::Ref<engine::Label> lbFreeSapphireTitle;
    engine::Ref<engine::Label> lbFreeSapphire;
    engine::Ref<engine::Label> lbLanguageTitle;
    engine::Ref<engine::Label> lbCurrentLanguage;
    engine::Ref<engine::Label> lbChangeLanguage;
    engine::Ref<engine::Label> lbTransferTitle;
    engine::Ref<engine::GameObject> objTransferActive;
    engine::Ref<engine::Label> lbTransferActive;
    engine::Ref<engine::GameObject> objTransferInactive;
    engine::Ref<engine::Label> lbTransferInactive;
    engine::Ref<engine::Label> lbEtcTitle;
    engine::Ref<engine::Label> lbWithdrawal;
    engine::Ref<engine::Label> lbAppVersion;

    // The longest transfer code the input takes.
    static constexpr int kTransferCodeMaxLength = 20;

    void OnAwake() override;

    // Each time the tab is selected: SetAccountState, then SetLanguage.
    void SetAccountSettingInfo();
    // Each platform linked or not by its sync flag ("Y"); the transfer-code button's active look
    // when at least one platform is linked (both looks work the same).
    void SetAccountState();
    void SetLanguage();

    // A link with that platform when it is not linked yet; nothing when it is.
    void OnClickGoogleButton();
    void OnClickAppleButton();
    void OnClickFacebookButton();
    // The language popup in the settings popup's place.
    void OnClickChangeLanguageButton();
    void OnClickUserIdCopy();
    // The transfer code: the check, the input, a confirmation, the spend, and on success the
    // wipe and the reset. The typed code is trimmed; an empty one is refused like a wrong code,
    // without asking the server.
    void OnClickUseRestoreCode();
    // The confirmation, then the withdrawal request; on success the withdrawal wipe and the
    // reset, on an error the common error popup and nothing erased.
    void OnClickMembershipWithdrawalButton();

    // The caption key of a language's name; empty for a value that is no language.
    static std::string LanguageNameKey(int language);
    // The text without the white space around it.
    static std::string TrimmedCode(const std::string& typed);

private:
    void LinkPlatform(PlatformManager::EPlatform platform, const std::string& syncFlag);
    void UseRestoreCode(const std::string& code);
    static void ShowTransferNotice(const char* textKey, UIAction confirm = {});
};
