#pragma once
// The collection's entry page (page 11): the overall progress, eight country tabs and a grid of
// brand cells with each brand's set progress; a brand opens its set page, a keyword search over
// every set name opens the set page with the matches. In the wish-list mode it only shows a
// subtitle and hands the mode on. Parameters: [0] eType, [1] the country key to select (int,
// optional).

#include <array>
#include <map>
#include <string>

#include "player/state/closet/BrandInfo.h"
#include "closet/eCollectionBrandSelectType.h"
#include "core/IReuseCellData.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/sprite.h"
#include "ui/UIBase.h"
#include "ui/UIPage.h"
#include "ui/UIReuseGrid.h"
#include "ui/UIReuseScrollViewCell.h"

class UICollectionBrandSelect : public UIPage {
public:
    using eType = eCollectionBrandSelectType;
    static constexpr int kTabCount = 8;

    eType _type = eType::normal;
    int selectCountryId = 0;
    std::string searchKeyword;
    std::map<int, int> _buttonCountry;  // country key -> tab index

    engine::Ref<engine::Label> titleLabel;
    engine::Ref<engine::Label> completenessValueLabel;
    engine::Ref<engine::Label> completenessRatioLabel;
    engine::Ref<engine::Slider> completenessSlider;
    std::array<engine::Ref<engine::GameObject>, kTabCount> countryTabList;
    std::array<engine::Ref<engine::GameObject>, kTabCount> countryTabNewMarkList;
    engine::Ref<UIReuseGrid> reuseGrid;
    engine::Ref<engine::GameObject> objWishListTitle;
    engine::Ref<engine::Label> lbWishListTitle;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;

    void SetCountryTab(int countryKey);
    void SetCountryData(int countryKey);
    void PageChangeBrandSet(int brandId);
    void OnClickSearchBtn();
    void Search(const std::string& keyword);
    void UnShowSearchPopup();
    void ShowFollowPopup();
    void SetJangAdviceState();
    void OnClickedTab(int /*value*/) {}

private:
    void SetBrandList();
};

class CollectionBrandCellData : public ItemCellData {
public:
    BrandInfo brandInfo;
};

// A brand's cell: its logo, name, set count and share, and a red dot while a reward waits.
class UICollectionBrandSlot : public UIReuseScrollViewCell {
public:
    engine::Ref<engine::Sprite> BrandIcon;
    engine::Ref<engine::Label> BrandName;
    engine::Ref<engine::Label> setCountLabel;
    engine::Ref<engine::Label> setPercentLabel;
    engine::Ref<engine::Slider> progressSlider;
    engine::Ref<engine::GameObject> newMark;
    BrandInfo brandInfo;

    int Index() const override { return index_; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    void Init();
    void ShowInfo();
    void SetBrand();

private:
    int index_ = 0;
};

// A brand row of a follow list (nothing fills one yet).
class UIBrandFollowSlot : public UIBase {
public:
    engine::Ref<engine::Sprite> BrandIcon;
    engine::Ref<engine::Label> BrandName;
    engine::Ref<engine::Label> Complete;
    engine::Ref<engine::Slider> Slider;
    engine::Ref<engine::Label> InfoLabel;
    BrandInfo brandInfo;

    void SetInfo(const BrandInfo& info);
    void ShowInfoPopup();
};
