/*
 * Fills the settings popup's captions, shows one tab at a time and handles the buttons of the
 * service tab. SetData and the tab buttons both end in SelectTab, which marks the chosen button,
 * hides the tab panels, refreshes the account or game tab and then shows the chosen panel. The
 * service buttons open a browser page, start the support mail or ask UIManager for another popup.
 * The tab clicks are compared with currentTab, so every change of tab has to go through SelectTab.
 */
#include "core/WebAddress.h"
#include "login/UIPopupConfiguration.h"

#include "core/GameManager.h"
#include "core/eLanguageType.h"
#include "engine/assets.h"
#include "engine/log.h"
#include "engine/platform/platform.h"
#include "login/UIPopupTermsInfo.h"
#include "tables/TableText.h"
#include "ui/UIManager.h"
#include "ui/UIRefs.h"

using UIRefs::SetShown;
using UIRefs::SetText;

namespace {

constexpr const char* kTag = "UIPopupConfiguration";

// A template because the three tabs are of different types. A reference that yields null is
// skipped, so a layout that lacks a tab still works with the others.
template <class Tab>
void ShowTab(const engine::Ref<Tab>& tab, bool shown) {
    if (Tab* live = tab.Get()) {
        live->Owner()->SetActive(shown);
    }
}

// Takes the key of a text, not an address. When the browser does not open, a warning with that key
// is logged and nothing is shown to the player from here.
void OpenInBrowser(const char* addressKey) {
    const std::string address = Text(addressKey);
    if (!WebAddress::OpenInBrowser(address)) {
        engine::Log::Warning(kTag, std::string("the browser did not open ") + addressKey);
    }
}

}  // namespace

// ---- service tab ----

void ConfigurationService::OnAwake() {
    SetText(lbCommunityTitle, Text("setting_community_title"));
    SetText(lbNotice, Text("content_name_notice"));
    SetText(lbOfficialCafe, Text("txt_setting_cafe"));
    SetText(lbSupportTitle, Text("txt_setting_cs"));
    SetText(lbQuestion, Text("setting_cs_title"));
    SetText(lbFAQ, "FAQ");
    SetText(lbPrivacyPolicy, Text("common_privacy_statement"));
    SetText(lbTerms, Text("common_terms_service"));
}

void ConfigurationService::OnClickNoticeButton() {
    OpenInBrowser("setting_notice_url");
}

void ConfigurationService::OnClickOfficialCafeButton() {
    OpenInBrowser("setting_community_url");
}

void ConfigurationService::OnClickQuestionButton() {
    GameManager::Instance().OpenQuestionMailApp();
}

void ConfigurationService::OnClickFAQButton() {
    UIManager::Instance().AddPopup(eUIPopup::UIPopupFAQ, {});
}

std::string ConfigurationService::PrivacyPolicyResource() {
    return GameManager::Instance().language == eLanguageType::KR ? "Data/PrivacyPolicy"
                                                                 : "Data/PrivacyPolicy_GLOBAL";
}

std::string ConfigurationService::TermsResource() {
    return GameManager::Instance().language == eLanguageType::KR ? "Data/Terms"
                                                                 : "Data/Terms_GLOBAL";
}

void ConfigurationService::OnClickPrivatePolicyButton() {
    OpenTextPage("setting_Privacy_title", PrivacyPolicyResource());
}

void ConfigurationService::OnClickTermsButton() {
    OpenTextPage("setting_terms_title", TermsResource());
}

void ConfigurationService::OpenTextPage(const std::string& titleKey, const std::string& resource) {
    const auto asset = engine::Assets::LoadText(resource);
    if (!asset) {
        engine::Log::Error(kTag, "no text resource " + resource);
    }
    // The popup opens even when the resource was not found, with its title and an empty body. The
    // parameters go by position: open type, title, text.
    UIManager::Instance().AddPopup(
        eUIPopup::UIPopupTermsInfo,
        Utils::ToParameter(eTermsInfoOpentype::CONFIG, Text(titleKey),
                           asset ? asset->text : std::string()));
}

// ---- the popup ----

void UIPopupConfiguration::OnAwake() {
    UIPopup::OnAwake();
    SetText(lbTitle, Text("content_name_setting"));
    // One key per entry of tabButtons, in the same order. The loop below indexes this list by
    // button, so a fourth button needs a fourth key here.
    const char* titles[] = {"setting_tap_account", "setting_tap_set", "setting_tap_info"};
    for (size_t i = 0; i < tabButtons.size(); ++i) {
        SetText(tabButtons[i].lbTitle, Text(titles[i]));
    }
    SetText(lbGoogleLink, Text("txt_login_google"));
    SetText(lbAppleLink, Text("txt_login_apple"));
    SetText(lbFacebookLink, Text("txt_login_facebook"));
}

void UIPopupConfiguration::SetData(const ParameterArray& param) {
    eConfigurationTab tab = eConfigurationTab::Account;
    // The tab may arrive as the enum or as a plain int. An int 2 fails the first read, and the
    // second turns it into Service. With an empty list, as the language popup passes, Account
    // stays.
    if (const auto* given = UIParam::Get<eConfigurationTab>(param, 0)) {
        tab = *given;
    } else if (const auto* number = UIParam::Get<int>(param, 0)) {
        tab = static_cast<eConfigurationTab>(*number);
    }
    SelectTab(tab);
}

void UIPopupConfiguration::OnClickTabButton(int tab) {
    // A click on the current tab does not read its data again. SetData goes round this check:
    // currentTab starts as Account, so opening on that tab would otherwise select nothing.
    if (static_cast<eConfigurationTab>(tab) == currentTab) {
        return;
    }
    SelectTab(static_cast<eConfigurationTab>(tab));
}

void UIPopupConfiguration::SelectTab(eConfigurationTab tab) {
    currentTab = tab;
    const int index = static_cast<int>(tab);
    // The tab can come from a plain int. A number outside 0 to 2 leaves the button looks and the
    // panels as they are.
    if (index < 0 || index >= static_cast<int>(tabButtons.size())) {
        return;
    }
    for (size_t i = 0; i < tabButtons.size(); ++i) {
        const bool selected = static_cast<int>(i) == index;
        SetShown(tabButtons[i].objActive, selected);
        SetShown(tabButtons[i].objInactive, !selected);
    }
    ShowTab(accountSetting, false);
    ShowTab(gameSetting, false);
    ShowTab(service, false);
    switch (tab) {
        case eConfigurationTab::Account:
            // The data is filled in before the panel is shown, so the tab does not appear with old
            // values first.
            if (ConfigurationAccountSetting* account = accountSetting.Get()) {
                account->SetAccountSettingInfo();
            }
            ShowTab(accountSetting, true);
            break;
        case eConfigurationTab::Game:
            if (ConfigurationGameSetting* game = gameSetting.Get()) {
                game->SetGameSettingInfo();
            }
            ShowTab(gameSetting, true);
            break;
        case eConfigurationTab::Service:
            ShowTab(service, true);
            break;
    }
}

UIPopupConfiguration* UIPopupConfiguration::Current() {
    return UIManager::Instance().GetCurrentPopupInstance<UIPopupConfiguration>();
}
