#pragma once
// A prop's detail: its picture, cost, name, description, the copies not placed of those owned,
// and its bookmark. Closing it runs the opener's refresh with the prop id.

#include <functional>

#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/texture.h"
#include "player/state/room/ServerMyspaceInventoryData.h"
#include "tables/TableManager.h"
#include "ui/UIPopup.h"

class UIPopupPropDetail : public UIPopup {
public:
    using CountFunc = std::function<int(const MyspaceInventoryPropData&)>;
    using Refresh = std::function<void(int propId)>;

    // [the entry, the not-placed count function, optionally the refresh action].
    void SetData(const ParameterArray& param) override;
    void SetLike(bool set);
    void OnClickLikeBtn();
    // The where-to-get button shows its label and has no action.
    void OnClickGetRouteBtn() {}
    void OnClose() override;

    engine::Ref<engine::Panel> PropImagePanel;
    engine::Ref<engine::Texture> propImg;
    engine::Ref<engine::GameObject> checkedLikeBtn;
    engine::Ref<engine::GameObject> uncheckedLikeBtn;
    engine::Ref<engine::Label> propCostLabel;
    engine::Ref<engine::Label> propCountLabel_String;
    engine::Ref<engine::Label> propCountLabelCurrent;
    engine::Ref<engine::Label> propCountLabelMax;
    engine::Ref<engine::Label> propNameLabel;
    engine::Ref<engine::Label> propDescriptionLabel;
    engine::Ref<engine::Label> getRouteBtnLabel_String;
    engine::Ref<engine::GameObject> propCostIcon_normalprop;
    engine::Ref<engine::GameObject> propCostIcon_bgprop;

    MyspaceInventoryPropData _invenPropData;
    TableManager::MyspaceProp _propData;
    Refresh _refresh;
    CountFunc _sellableCountFunc;
    bool _liked = false;
};
