/*
 * Lets the player pick a game language and applies it only after a confirmation. A click on
 * another language reaches SelectLanguageButton, which keeps the choice in selectLangId and opens
 * the common select popup; that popup's callback runs OnClickConfirm, which saves the choice and
 * logs out. selectLangId carries the choice between the two steps, so it must be set before the
 * confirmation.
 */
#include "login/UIPopupLanguageSelect.h"

#include <filesystem>
#include <system_error>

#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "core/Utils.h"
#include "engine/settings_store.h"
#include "login/ConfigurationAccountSetting.h"
#include "tables/TableText.h"
#include "ui/UIManager.h"
#include "ui/UIPopupCommonSelect.h"

namespace {

// The caption of a language; empty for a value that is no language.
std::string LanguageName(int language) {
    const std::string key = ConfigurationAccountSetting::LanguageNameKey(language);
    return key.empty() ? std::string() : Text(key);
}

}  // namespace

void UIPopupLanguageSelect::OnAwake() {
    UIPopup::OnAwake();
    if (engine::Label* title = titleLabel.Get()) {
        title->SetText(Text("txt_setting_change_langauge"));
    }
    for (size_t i = 0; i < languageButtons.size(); ++i) {
        if (engine::Label* caption = languageButtons[i].lbCaption.Get()) {
            caption->SetText(LanguageName(static_cast<int>(i) + 1));
        }
    }
    SetLanguageButtons(GameManager::Instance().language);
}

// A language without a button leaves all five buttons in their inactive look.
void UIPopupLanguageSelect::SetLanguageButtons(eLanguageType language) {
    for (size_t i = 0; i < languageButtons.size(); ++i) {
        const bool selected = static_cast<int>(i) + 1 == static_cast<int>(language);
        if (engine::GameObject* active = languageButtons[i].objActive.Get()) {
            active->SetActive(selected);
        }
        if (engine::GameObject* inactive = languageButtons[i].objInactive.Get()) {
            inactive->SetActive(!selected);
        }
    }
    selectLangId = language;
}

void UIPopupLanguageSelect::OnClickLanguageButton(int language) {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    // Compared with the running language, not with selectLangId, which still holds the last choice
    // after a cancelled confirmation. Clicking that button again must ask again.
    if (language == static_cast<int>(GameManager::Instance().language)) {
        return;
    }
    SelectLanguageButton(static_cast<eLanguageType>(language));
}

void UIPopupLanguageSelect::SelectLanguageButton(eLanguageType language) {
    selectLangId = language;
    // The callback runs later, when this popup may already be gone; the weak reference then makes
    // it do nothing.
    engine::Ref<UIPopupLanguageSelect> weak(this);
    UIPopup* popup = UIManager::Instance().SetCommonSelectPopup(
        Text("common_noti"),
        Utils::CreateStringBuilderStrFormat(Text("txt_setting_change_langauge_popup"),
                                            {LanguageName(static_cast<int>(language))}),
        [weak] {
            if (UIPopupLanguageSelect* live = weak.Get()) {
                live->OnClickConfirm();
            }
        });
    // The cast gives null for a null popup or one of another type, and the captions are then left
    // alone.
    if (auto* select = dynamic_cast<UIPopupCommonSelect*>(popup)) {
        select->SetButtonLabelByText(Text("txt_setting_change_langauge"), Text("common_cancel"));
    }
}

void UIPopupLanguageSelect::OnClickConfirm() {
    engine::Settings::SetInt(GameManager::LANGUAGE_KEY, static_cast<int>(selectLangId));
    engine::Settings::SetInt(NOTICE_INIT_KEY, 1);
    // The language must survive a crash before the restart reads it.
    engine::Settings::Save();
    // With an error code this overload reports a failure instead of throwing, so the log-out below
    // runs either way. A file that is already absent counts as no error.
    std::error_code ignored;
    std::filesystem::remove(Utils::PathForDocumentsFile(GameManager::NOTICE_VERSION_FILE), ignored);
    GameManager::Instance().ChangeLanguageLogOut();
}

void UIPopupLanguageSelect::OnClose() {
    UIManager::Instance().AddPopup(eUIPopup::UIPopupConfiguration, {});
}
