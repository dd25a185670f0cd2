#pragma once
// The templates of the settings popup and the popups it leads to: "UI/Popup/UIPopupConfiguration",
// "UI/Popup/UIPopupFAQ" with its slot "UI/Components/FAQAnswerSlot", and
// "UI/Popup/UIPopupLanguageSelect".

namespace ConfigurationTemplates {

void Register();

}  // namespace ConfigurationTemplates
