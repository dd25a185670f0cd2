#pragma once
// The join popup (eUIPopup 149), from a brand's join button in the ambassador brand list: the
// first-place rewards of that brand in the season, and the join button that sends the player to
// the dress room to style the first post for the brand.
//
// Template: "UI/Popup/UIPopupAmbassadorJoin" (brandzone/ambassador/AmbassadorTemplates.cpp), with
// the reward cell "UI/Components/AmbassadorRewardInfoSlot".

#include <memory>

#include "core/IReuseCellData.h"
#include "core/eRewardType.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "ui/CommonButtonCtrl.h"
#include "ui/UIPopup.h"
#include "ui/UIReuseGrid.h"
#include "ui/UIReuseScrollViewCell.h"

enum class eAmbassadorRewardType { Wear = 0, Item = 1, Sapphire = 2, Entitle = 3 };

class AmbassadorRewardInfoSlot : public UIReuseScrollViewCell {
public:
    class Cell : public ItemCellData {
    public:
        int rewardId = 0;
        eAmbassadorRewardType rewardType = eAmbassadorRewardType::Wear;
    };

    engine::Ref<engine::Label> rewardName;
    engine::Ref<engine::Texture> rewardTexture;
    engine::Ref<engine::GameObject> createPos;
    std::shared_ptr<Cell> cell;

    int Index() const override { return cell ? cell->Index() : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
};

class UIPopupAmbassadorJoin : public UIPopup {
public:
    engine::Ref<engine::Label> titleLabel;
    engine::Ref<engine::Label> rewardListLabel;
    engine::Ref<engine::Label> rewardDescLabel;
    engine::Ref<CommonButtonCtrl> confirmButton;
    engine::Ref<UIReuseGrid> rewardReuseGrid;
    int brandId = 0;

    // [brand id, season]
    void SetData(const ParameterArray& param) override;
    static eAmbassadorRewardType GetAmbassadorRewardType(eRewardType type);
    void OnClickJoin(int buttonId);
};
