/*
 * Lists the dress room's UI templates, each tied to the function that builds it. Components are
 * keyed by a path string, while pages and popups go through the UITemplateRow helpers with their
 * enum value. The builders are passed on by name and none is run here, so making the list creates
 * no UI.
 */
#include "dressroom/DressRoomRows.h"

#include <string>

#include "dressroom/DressRoomTemplates.h"
#include "dressroom/deco/DecoTemplates.h"

namespace DressRoomRows {

namespace {

// Makes the full key from a short name: "UIDecoCard" becomes "UI/Components/UIDecoCard". The
// prefix is turned into a std::string first because two C strings cannot be joined with +.
std::string Component(const char* name) {
    return std::string("UI/Components/") + name;
}

}  // namespace

// Returns a new list by value on each call, so a caller may change its copy freely. A new template
// needs its own row here, with the key spelled exactly as it will be requested, since the
// component names are plain strings that the compiler cannot check against their users.
std::vector<UITemplateRow> Rows() {
    return {
        {Component("UIMultiRoleCharacter"), DressRoomTemplates::BuildCharacter},
        {Component("DressRoomWearSlot"), DressRoomTemplates::BuildWearCell},
        {Component("UIDressRoomBaseSlot"), DressRoomTemplates::BuildBaseCell},
        {Component("UIDressRoomSkinSlot"), DressRoomTemplates::BuildSkinCell},
        {Component("UIDressRoomBgSlot"), DressRoomTemplates::BuildBackgroundCell},
        {Component("UIDressRoomSetSlot"), DressRoomTemplates::BuildSetCell},
        {Component("UIDressRoomUserSetSlot"), DressRoomTemplates::BuildUserSetCell},
        {Component("CommonWearSlot"), DressRoomTemplates::BuildPricedCell},
        {Component("CommonMiniWearSlot"), DressRoomTemplates::BuildMiniCell},
        UITemplateRow::Page(eUIPage::UIDressRoom, DressRoomTemplates::BuildPage),
        UITemplateRow::Popup(eUIPopup::UIPopupSetSave, DressRoomTemplates::BuildSetSave),
        UITemplateRow::Popup(eUIPopup::UIPopupSetSaveConfirm,
                             DressRoomTemplates::BuildSetSaveConfirm),
        UITemplateRow::Popup(eUIPopup::UIPopupWearNeed, DressRoomTemplates::BuildWearNeed),
        {Component("DressRoomDecoController"), DecoTemplates::BuildController},
        {Component("DressRoomDecoListSlot"), DecoTemplates::BuildListSlot},
        {Component("UIDecoCard"), DecoTemplates::BuildCard},
        UITemplateRow::Page(eUIPage::UIDressRoomDeco, DecoTemplates::BuildComposer),
        UITemplateRow::Popup(eUIPopup::UIPopupDecorationPurchase,
                             DecoTemplates::BuildDecorationPurchase),
        {Component("DecoFriendLoadSlot"), DecoTemplates::BuildFriendLoadSlot},
        UITemplateRow::Popup(eUIPopup::UIPopupDecoFriendLoad, DecoTemplates::BuildFriendLoad),
        {Component("DecoFriendWearInfoSlot"), DecoTemplates::BuildWearInfoSlot},
        UITemplateRow::Popup(eUIPopup::UIPopupDecoWearInfo, DecoTemplates::BuildWearInfo),
        {Component("DecoSearchIntroduceSlot"), DecoTemplates::BuildSearchIntroduceSlot},
        UITemplateRow::Popup(eUIPopup::UIPopupDecoSearch, DecoTemplates::BuildSearch),
        {Component("DecoTogetherSlot"), DecoTemplates::BuildTogetherSlot},
        UITemplateRow::Popup(eUIPopup::UIPopupDecoTogetherList, DecoTemplates::BuildTogetherList),
        UITemplateRow::Popup(eUIPopup::UIPopupDecoPermissionSetting,
                             DecoTemplates::BuildPermissionSetting),
    };
}

}  // namespace DressRoomRows
