/*
 * Shows one inventory entry with its table data and lets the player switch its bookmark. SetData
 * unpacks the entry and the two callbacks, closes at once when there are no copies, and otherwise
 * fills the widgets from the prop's row and texts. SetLike is the one place where the two like
 * buttons, _liked and the stored bookmark change, so they stay in step.
 */
#include "room/UIPopupPropDetail.h"

#include <string>

#include "core/ResourceManager.h"
#include "core/Utils.h"
#include "tables/TableText.h"

namespace {

void Show(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (engine::Label* live = label.Get()) {
        live->SetText(text);
    }
}

void SetVisible(const engine::Ref<engine::GameObject>& object, bool visible) {
    if (engine::GameObject* live = object.Get()) {
        live->SetActive(visible);
    }
}

}  // namespace

void UIPopupPropDetail::SetData(const ParameterArray& param) {
    UIPopup::SetData(param);
    // Cleared before anything else, so that the early return below leaves no old text in the
    // labels.
    for (const auto* label : {&propCostLabel, &propCountLabel_String, &propCountLabelCurrent,
                              &propCountLabelMax, &propNameLabel, &propDescriptionLabel,
                              &getRouteBtnLabel_String}) {
        Show(*label, "");
    }
    const auto* entry = param.empty() ? nullptr : std::any_cast<MyspaceInventoryPropData>(&param[0]);
    const auto* count = param.size() > 1 ? std::any_cast<CountFunc>(&param[1]) : nullptr;
    const auto* refresh = param.size() > 2 ? std::any_cast<Refresh>(&param[2]) : nullptr;
    _invenPropData = entry != nullptr ? *entry : MyspaceInventoryPropData{};
    _sellableCountFunc = count != nullptr ? *count : CountFunc{};
    _refresh = refresh != nullptr ? *refresh : Refresh{};
    // This check has to follow the assignments above, because OnClose reads both the entry and the
    // refresh action.
    if (_invenPropData.count < 1) {
        OnClose();
        return;
    }
    const auto& props = TableManager::Instance().myspacePropDic;
    const auto row = props.find(_invenPropData.prop_id);
    // An id missing from the table gives a default row, so the rest of the method needs no
    // separate case.
    _propData = row != props.end() ? row->second : TableManager::MyspaceProp{};
    const bool bgProp = _propData.GetSpecialCategoryType() == eSpecialCategoryType::BG;
    ResourceManager& resources = ResourceManager::Instance();
    if (engine::Texture* picture = propImg.Get()) {
        picture->SetImage(resources.GetMyspacePropMiddle(_invenPropData.prop_id));
    }
    // The engine's panels clip to a rectangle; they have no texture masks to fade the edge.
    if (engine::Panel* panel = PropImagePanel.Get()) {
        panel->SetClipping(engine::Clipping::Clip);
    }
    SetVisible(propCostIcon_bgprop, bgProp);
    SetVisible(propCostIcon_normalprop, !bgProp);
    Show(propCostLabel, std::to_string(_propData.cost));
    Show(propCountLabel_String, TableText::GetString("txt_notplaced_by_total"));
    // Without a count function every owned copy counts as not placed. With 5 owned and a function
    // returning 3, the labels read 3 and 5.
    Show(propCountLabelCurrent,
         std::to_string(_sellableCountFunc ? _sellableCountFunc(_invenPropData) : _invenPropData.count));
    Show(propCountLabelMax, std::to_string(_invenPropData.count));
    const std::string id = std::to_string(_invenPropData.prop_id);
    Show(propNameLabel, TableText::GetString("prop_name_" + id));
    Show(propDescriptionLabel, TableText::GetString("prop_des_" + id));
    Show(getRouteBtnLabel_String, TableText::GetString("txt_btn_wheretoget"));
    // SetLike also stores the value, so opening the popup writes back the bookmark state it has
    // just read.
    SetLike(Utils::Myspace::IsPropBookmarked(_invenPropData.prop_id));
}

void UIPopupPropDetail::SetLike(bool set) {
    SetVisible(checkedLikeBtn, set);
    SetVisible(uncheckedLikeBtn, !set);
    _liked = set;
    Utils::Myspace::SetPropBookmark(_invenPropData.prop_id, set);
}

void UIPopupPropDetail::OnClickLikeBtn() {
    SetLike(!_liked);
}

void UIPopupPropDetail::OnClose() {
    // Both values are copied before the base class closes the popup, so the refresh does not
    // depend on the members afterwards. It also runs after the early close in SetData.
    const Refresh refresh = _refresh;
    const int propId = _invenPropData.prop_id;
    UIPopup::OnClose();
    if (refresh) {
        refresh(propId);
    }
}
