#pragma once
// The settings popup (eUIPopup 33): three tabs, the account tab (ConfigurationAccountSetting),
// the game tab (ConfigurationGameSetting) and the service tab (ConfigurationService, below).
//
// It is rebuilt from its template each time it opens and every tab reads its data afresh when
// selected. The language, FAQ and text popups it leads to take its place and open it again when
// they close: the language popup on the account tab, the FAQ and the text pages on the service
// tab.
//
// Parameters of SetData: 0 the tab to show (eConfigurationTab, or its number); the account tab
// without one.
//
// Template: "UI/Popup/UIPopupConfiguration" (ConfigurationTemplates).

#include <array>
#include <string>

#include "engine/object.h"
#include "engine/widgets/label.h"
#include "login/ConfigurationAccountSetting.h"
#include "login/ConfigurationGameSetting.h"
#include "ui/UIBase.h"
#include "ui/UIParam.h"
#include "ui/UIPopup.h"

enum class eConfigurationTab { Account = 0, Game = 1, Service = 2 };

// The service tab: the notice and community pages in the browser, the support mail, the FAQ
// popup and the two built-in text pages. It has nothing to refresh when selected.
class ConfigurationService : public UIBase {
public:
    engine::Ref<engine::Label> lbCommunityTitle;
    engine::Ref<engine::Label> lbNotice;
    engine::Ref<engine::Label> lbOfficialCafe;
    engine::Ref<engine::Label> lbSupportTitle;
    engine::Ref<engine::Label> lbQuestion;
    engine::Ref<engine::Label> lbFAQ;
    engine::Ref<engine::Label> lbPrivacyPolicy;
    engine::Ref<engine::Label> lbTerms;

    void OnAwake() override;

    // The address held by the text "setting_notice_url", in the browser.
    void OnClickNoticeButton();
    // The address held by the text "setting_community_url", in the browser.
    void OnClickOfficialCafeButton();
    void OnClickQuestionButton();
    // The FAQ popup in the settings popup's place.
    void OnClickFAQButton();
    // The text pages: "Data/PrivacyPolicy" and "Data/Terms" in Korean, the "_GLOBAL" resources
    // in every other language, in the text popup (UIPopupTermsInfo as CONFIG).
    void OnClickPrivatePolicyButton();
    void OnClickTermsButton();

    // The resource names the two pages show in the current game language.
    static std::string PrivacyPolicyResource();
    static std::string TermsResource();

private:
    static void OpenTextPage(const std::string& titleKey, const std::string& resource);
};

class UIPopupConfiguration : public UIPopup {
public:
    // One tab button: its selected and unselected looks and its title.
    struct TabButton {
        engine::Ref<engine::GameObject> objActive;
        engine::Ref<engine::GameObject> objInactive;
        engine::Ref<engine::Label> lbTitle;
    };

    engine::Ref<ConfigurationAccountSetting> accountSetting;
    engine::Ref<ConfigurationGameSetting> gameSetting;
    engine::Ref<ConfigurationService> service;
    // In eConfigurationTab order.
    std::array<TabButton, 3> tabButtons;
    engine::Ref<engine::Label> lbTitle;
    // The account tab's link buttons: Google, Apple, Facebook.
    engine::Ref<engine::Label> lbGoogleLink;
    engine::Ref<engine::Label> lbAppleLink;
    engine::Ref<engine::Label> lbFacebookLink;
    eConfigurationTab currentTab = eConfigurationTab::Account;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    // Selects the tab when it is not the current one.
    void OnClickTabButton(int tab);
    void SelectTab(eConfigurationTab tab);

    // The open settings popup, if it is the live popup.
    static UIPopupConfiguration* Current();
};
