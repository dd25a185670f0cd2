/*
 * Pairs the name of each lobby template with the function that builds it. Nothing is built here:
 * the rows only carry function pointers, and the builders run when a template is asked for by its
 * path or by its page or popup id.
 */
#include "lobby/LobbyRows.h"

#include "lobby/LobbyTemplates.h"
#include "lobby/NavPopupTemplates.h"
#include "lobby/UIHUD.h"
#include "lobby/UIHUDSideMenu.h"
#include "lobby/UIHomeContentsMenu.h"
#include "lobby/UIPopupGetPath.h"

namespace LobbyRows {

// Cells and slots need rows of their own because other builders name them by path.
// BuildNoticeList, for example, hands "UI/Components/UIPopupNoticeListSlot" to its recycling grid,
// so that string has to stay the same in both places. BuildMainLobby likewise asks for the bottom
// menu by a literal path, which has to agree with the menu's kTemplate row.
std::vector<UITemplateRow> Rows() {
    return {
        // The top bar, the bottom menu and the side menu, which the page stack lays out over
        // every page.
        {"UI/Components/UIHUD", UIHUD::BuildTemplate},
        {UIHomeContentsMenu::kListCellTemplate, UIHomeContentsMenu::BuildListCellTemplate},
        {UIHomeContentsMenu::kDialCellTemplate, UIHomeContentsMenu::BuildDialCellTemplate},
        {UIHomeContentsMenu::kTemplate, UIHomeContentsMenu::BuildTemplate},
        {UIHUDSideMenu::kSlotTemplate, UIHUDSideMenu::BuildSlotTemplate},
        {UIHUDSideMenu::kTemplate, UIHUDSideMenu::BuildTemplate},
        {UIHUDSideMenuButtton::kTemplate, UIHUDSideMenuButtton::BuildTemplate},
        // The lobby's page and popups, and the navigation popups.
        UITemplateRow::Page(eUIPage::UIMainLobby, LobbyTemplates::BuildMainLobby),
        UITemplateRow::Popup(eUIPopup::UIPopupNoticeContents, LobbyTemplates::BuildNoticeContents),
        {"UI/Components/UIPopupNoticeListSlot", LobbyTemplates::BuildNoticeListSlot},
        UITemplateRow::Popup(eUIPopup::UIPopupNoticeList, LobbyTemplates::BuildNoticeList),
        UITemplateRow::Popup(eUIPopup::UIPopupWebView, LobbyTemplates::BuildWebView),
        UITemplateRow::Popup(eUIPopup::UIPopupLevelUp, LobbyTemplates::BuildLevelUp),
        {UIPopupGetPath::kCellTemplate, UIPopupGetPath::BuildCellTemplate},
        UITemplateRow::Popup(eUIPopup::UIPopupGetPath, UIPopupGetPath::BuildTemplate),
        UITemplateRow::Popup(eUIPopup::UIPopupContentUnlock, NavPopupTemplates::BuildContentUnlock),
        UITemplateRow::Popup(eUIPopup::UIPopupSubContents, NavPopupTemplates::BuildSubContents),
        UITemplateRow::Popup(eUIPopup::UIPopupGameGuide, NavPopupTemplates::BuildGameGuide),
        {"UI/Components/PageMoveSlot", NavPopupTemplates::BuildPageMoveSlot},
        UITemplateRow::Popup(eUIPopup::UIPopupPageMoveSelect,
                             NavPopupTemplates::BuildPageMoveSelect),
    };
}

}  // namespace LobbyRows
