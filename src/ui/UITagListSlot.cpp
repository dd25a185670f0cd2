/*
 * Fills a tag condition row from table data and, on a tap, turns the same condition into a wear
 * search. SetSlot has to come first, because OnClickSlot searches with the slotData stored there.
 * SetState changes the two marks alone and can be called again without redrawing the text.
 */
#include "ui/UITagListSlot.h"

#include <string>

#include "core/Utils.h"
#include "player/OwnedWearFilters.h"
#include "ui/IDressRoomPage.h"
#include "ui/UIManager.h"
#include "ui/UIPopup.h"
#include "ui/UIRefs.h"

namespace {

constexpr int kTypeOfWearType = 2;
constexpr int kTypeOfCount = 3;

using UIRefs::SetShown;

}  // namespace

void UITagListSlot::SetSlot(const TableManager::TagData& tagData) {
    slotData = tagData;
    Owner()->SetActive(true);
    // A type other than these two hides both objects, yet still gets the count text from the else
    // branch below.
    SetShown(categoryObj, tagData.type == kTypeOfWearType);
    SetShown(allObj, tagData.type == kTypeOfCount);
    const TableManager& tables = TableManager::Instance();
    const auto tagType = tables.tagTypeDataDic.find(tagData.tag_id);
    // An unknown tag gives an empty name, and the sentence is still built around it.
    const std::string name =
        tagType != tables.tagTypeDataDic.end() ? tables.GetString(tagType->second.language_id) : "";
    std::string text;
    if (tagData.type == kTypeOfWearType) {
        if (categorySprite) {
            categorySprite->SetSpriteName(tables.GetStringWearTypeSpriteName(tagData.target_value));
        }
        text = Utils::CreateStringBuilderStrFormat(
            tables.GetString("tag_type_2_desc"),
            {name, tables.GetStringWearTypeName(tagData.target_value)});
    } else {
        text = Utils::CreateStringBuilderStrFormat(tables.GetString("tag_type_3_desc"),
                                                   {name, std::to_string(tagData.target_value)});
    }
    if (tagDescLabel) {
        tagDescLabel->SetText(text);
    }
}

void UITagListSlot::SetState(bool isMatch) {
    SetShown(matchObj, isMatch);
    SetShown(unMatchObj, !isMatch);
}

void UITagListSlot::OnClickSlot() {
    UIManager& ui = UIManager::Instance();
    IDressRoomPage* room = ui.GetCurrentPageInstance<IDressRoomPage>();
    if (room == nullptr) {
        return;
    }
    const OwnedWearFilters::WearList wears = OwnedWearFilters::SearchWearByTag(slotData);
    // Stops before SetSearchItem, so an empty result leaves the room's list and the popup as they
    // were.
    if (wears.empty()) {
        ui.SetToastPopup(TableManager::Instance().GetString("txt_cloth_error"));
        return;
    }
    room->SetSearchItem(wears);
    if (UIPopup* popup = ui.GetCurrentPopupInstance<UIPopup>()) {
        popup->OnClose();
    }
}
