#pragma once
// The language popup (eUIPopup 59): the five game languages, the current one marked. Choosing
// another asks for a confirmation; the confirmed language is stored, the notice table is made to
// download again with every notice unseen, and the game logs out and restarts from the intro,
// which picks the stored language. It takes the settings popup's place and opens it again when
// it closes.
//
// Template: "UI/Popup/UIPopupLanguageSelect" (ConfigurationTemplates).

#include <array>
#include <string>

#include "core/eLanguageType.h"
#include "engine/object.h"
#include "engine/widgets/label.h"
#include "ui/UIPopup.h"

class UIPopupLanguageSelect : public UIPopup {
public:
    // One language button: its caption and its "Active" (selected) and "Inactive" looks.
    struct LanguageButton {
        engine::Ref<engine::Label> lbCaption;
        engine::Ref<engine::GameObject> objActive;
        engine::Ref<engine::GameObject> objInactive;
    };

    static constexpr const char* NOTICE_INIT_KEY = "NOTICEINIT";

    engine::Ref<engine::Label> titleLabel;
    // Button k stands for the language k + 1: EN, KR, JP, SC, TC.
    std::array<LanguageButton, 5> languageButtons;
    eLanguageType selectLangId = eLanguageType::None;

    void OnAwake() override;
    // Reopens the settings popup.
    void OnClose() override;
    // Stores the chosen language, re-arms the notices and logs out for the restart.
    void OnClickConfirm() override;

    // Marks the button of `language`.
    void SetLanguageButtons(eLanguageType language);
    // The button sound; another language than the current one asks for the confirmation.
    void OnClickLanguageButton(int language);
    void SelectLanguageButton(eLanguageType language);
};
