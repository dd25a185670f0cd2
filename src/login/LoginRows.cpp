/*
 * Pairs the login's template keys with the functions that build them; a key is either a template
 * path or an eUIPopup value wrapped by UITemplateRow::Popup. The builders are only named here, not
 * called, so asking for the rows creates no game objects.
 */
#include "login/LoginRows.h"

#include "login/ConfigurationTemplates.h"
#include "login/FAQAnswerSlot.h"
#include "login/UIGameInspectionNotice.h"
#include "login/UIPopupAccountSelect.h"
#include "login/UIPopupNationSelectList.h"
#include "login/UIPopupNicknameSetting.h"
#include "login/UIPopupTermsInfo.h"
#include "ui/WebViewController.h"

namespace LoginRows {

// UIPopupTermsInfo has two rows with different builders. The path row is the one BuildLogin
// instantiates for the terms popup, so its text must stay equal to the path written there; the
// eUIPopup row uses BuildStackTemplate instead.
std::vector<UITemplateRow> Rows() {
    return {
        {"UI/Prefabs/UIPopupTermsInfo", UIPopupTermsInfo::BuildTemplate},
        UITemplateRow::Popup(eUIPopup::UIPopupTermsInfo, UIPopupTermsInfo::BuildStackTemplate),
        {"UI/Components/UIGameInspectionNotice", UIGameInspectionNotice::BuildTemplate},
        UITemplateRow::Popup(eUIPopup::UIPopupNicknameSetting,
                             UIPopupNicknameSetting::BuildTemplate),
        {WebViewController::kTemplate, WebViewController::BuildTemplate},
        UITemplateRow::Popup(eUIPopup::UIPopupAccountSelect, UIPopupAccountSelect::BuildTemplate),
        {UIPopupNationSelectList::kSlotTemplate, UIPopupNationSelectList::BuildSlotTemplate},
        UITemplateRow::Popup(eUIPopup::UIPopupNationSelectList,
                             UIPopupNationSelectList::BuildTemplate),
        UITemplateRow::Popup(eUIPopup::UIPopupConfiguration,
                             ConfigurationTemplates::BuildConfiguration),
        UITemplateRow::Popup(eUIPopup::UIPopupFAQ, ConfigurationTemplates::BuildFAQ),
        {FAQAnswerSlot::kTemplate, ConfigurationTemplates::BuildFAQSlot},
        UITemplateRow::Popup(eUIPopup::UIPopupLanguageSelect,
                             ConfigurationTemplates::BuildLanguageSelect),
    };
}

}  // namespace LoginRows
