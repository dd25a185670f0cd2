#pragma once
// The search of the in-app shop's wear tab (eUIPopup 112): one brand, one country or one price
// grade, chosen on three tabs; only one of the three is ever chosen. In its second state it is the
// country filter of the brand ambassador page: it opens on the country tab without the tab row
// and without the game's own brand country. Confirming hands the choice to the live page that
// asked for it, through the interface below it implements, and closes.
//
// Parameters: none for the in-app shop, or [eState].
//
// Template: "UI/Popup/UIPopupInappWearSearch" (InappPopupTemplates).

#include <memory>

#include "engine/object.h"
#include "engine/widgets/label.h"
#include "shop/inapp/UICountrySearchSlot.h"
#include "ui/UIPopup.h"

class BrandSearchCellData;
class UIReuseGrid;

// The in-app shop page's side of the search: each choice may be unset (a null cell, grade 0).
class IInappWearSearchTarget {
public:
    virtual ~IInappWearSearchTarget() = default;
    virtual void OnConfirmedSearch(std::shared_ptr<BrandSearchCellData> brand,
                                   std::shared_ptr<UICountrySearchSlot::Cell> country,
                                   int price) = 0;
};

// The brand ambassador page's side: the brand list filtered to one country.
class IBrandCountrySearchTarget {
public:
    virtual ~IBrandCountrySearchTarget() = default;
    virtual void BrandCountrySearch(int country) = 0;
};

class UIPopupInappWearSearch : public UIPopup {
public:
    enum class eState { Inapp = 0, BrandCountry = 1 };
    enum Tap { kBrand = 0, kCountry = 1, kPrice = 2 };
    static constexpr int kPriceGrades = 3;

    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbSearchBtn;
    engine::Ref<engine::Label> lbTapBrand;
    engine::Ref<engine::Label> lbTapCountry;
    engine::Ref<engine::Label> lbTapPrice;
    engine::Ref<engine::Label> lbPrice1;
    engine::Ref<engine::Label> lbPrice2;
    engine::Ref<engine::Label> lbPrice3;
    engine::Ref<engine::GameObject> objTapBrandInactive;
    engine::Ref<engine::GameObject> objTapCountryInactive;
    engine::Ref<engine::GameObject> objTapPriceInactive;
    engine::Ref<engine::GameObject> objBrand;
    engine::Ref<engine::GameObject> objCountry;
    engine::Ref<engine::GameObject> objPrice;
    engine::Ref<engine::GameObject> objTopButton;
    engine::Ref<UIReuseGrid> reuseBrand;
    engine::Ref<UIReuseGrid> reuseCounty;
    engine::Ref<engine::GameObject> objPriceActive1;
    engine::Ref<engine::GameObject> objPriceActive2;
    engine::Ref<engine::GameObject> objPriceActive3;

    int _currTap = kBrand;
    std::shared_ptr<BrandSearchCellData> _selectedBrandCell;
    std::shared_ptr<UICountrySearchSlot::Cell> _selectedCountryCell;
    int _selectedPrice = 0;
    eState popupState = eState::Inapp;
    bool ignoreCVBrand = false;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    void OnClickConfirm() override;

    void OnClickedTap(int tap);
    void OnClickedPriceSlot(int grade);
    void OnClickedBrandSlot(const std::shared_ptr<BrandSearchCellData>& cell);
    void OnClickedCountrySlot(const std::shared_ptr<UICountrySearchSlot::Cell>& cell);

private:
    void ClearSelections();
    void RefreshTap();
    void RefreshPage();
    void FillCountries();
    void FillBrands();
};
