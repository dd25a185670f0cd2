#pragma once
// Three small popups of the ambassador contest, none of which sends a request:
// - the hint (eUIPopup 150), from the dress room when an ambassador look lacks a wear type the
//   brand requires: the brand's required wear types;
// - the reward information (eUIPopup 151), from the ambassador page: the contest's advantages in
//   short texts, or the rewards of each place of the player's brand in the season;
// - the score (eUIPopup 152), from the lobby's ambassador-result step: the player's place, then
//   after three seconds the season-reward popup in its place.
//
// Templates: "UI/Popup/UIPopupAmbassadorHint", "UI/Popup/UIPopupAmbassadorRewardInfo" (cells
// "UI/Components/AmbassadorAdvantageSlot" and "UI/Components/AmbassadorRankRewardCell") and
// "UI/Popup/UIPopupAmbassadorScore" (brandzone/ambassador/AmbassadorTemplates.cpp).

#include <memory>
#include <string>

#include "core/IReuseCellData.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "ui/CommonButtonCtrl.h"
#include "ui/UIPopup.h"
#include "ui/UIReuseGrid.h"
#include "ui/UIReuseScrollViewCell.h"

class UIPopupAmbassadorHint : public UIPopup {
public:
    engine::Ref<engine::Label> titleLabel, descLabel;
    engine::Ref<engine::Sprite> brandLogoSprite;
    engine::Ref<CommonButtonCtrl> confirmBtn;
    // The fixed entries of the list are the children of gridParent, laid out by `grid`.
    engine::Ref<engine::GameObject> grid;
    engine::Ref<engine::GameObject> gridParent;

    // [brand id]
    void SetData(const ParameterArray& param) override;
};

class AmbassadorAdvantageSlot : public UIReuseScrollViewCell {
public:
    class Cell : public ItemCellData {
    public:
        explicit Cell(std::string text) : desc(std::move(text)) {}
        std::string desc;
    };

    engine::Ref<engine::Label> descLabel;
    std::shared_ptr<Cell> cell;

    int Index() const override { return cell ? cell->Index() : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
};

class UIPopupAmbassadorRewardInfo : public UIPopup {
public:
    enum class ePopupState { TotalReward = 0, BrandReward = 1 };

    engine::Ref<engine::Label> titleLabel, descLabel;
    engine::Ref<UIReuseGrid> approxiRewardGrid;
    engine::Ref<UIReuseGrid> detailRewardGrid;
    engine::Ref<engine::GameObject> approxiRewardObj, detailRewardObj;
    engine::Ref<CommonButtonCtrl> button;

    // [ePopupState]
    void SetData(const ParameterArray& param) override;
    void SetTotlaReward();
    void SetBrandReward();
};

class UIPopupAmbassadorScore : public UIPopup {
public:
    static constexpr float kWaitSeconds = 3.0f;

    engine::Ref<engine::Label> rankLabel, lowRankLabel;
    engine::Ref<engine::GameObject> highRankObj, lowRankObj, firstRankObj, secondRankObj, thirdRankObj;
    int rank = 0;
    int season = 0;
    int brandId = 0;

    // [rank, season, brand id]
    void SetData(const ParameterArray& param) override;
    engine::Routine CoWait();
};
