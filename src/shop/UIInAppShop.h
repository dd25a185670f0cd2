#pragma once
// The shop of real-money and free products (eUIPage 32): six category tabs (event, monthly,
// sapphires, packages with their daily, weekly and monthly sub-tabs, outfits, room), red dots
// per tab, the VIP panel, and in the outfit tab a search by brand, country or price grade. The
// catalogue is the tables': which products show, in which order and with which contents is
// decided here, and each product is drawn by a cell of shop/inapp/InAppProductSlots.h.
//
// Parameters: [category number] (eCategory; 3 opens the sapphires).
// Template: "UI/Page/UIInAppShop" (shop/inapp/InAppTemplates.h).

#include <array>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/texture.h"
#include "engine/templates.h"
#include "tables/eInAppShopCategory.h"
#include "shop/inapp/UIPopupInappWearSearch.h"
#include "tables/TableManager.h"
#include "ui/TabButtonCmp.h"
#include "ui/UIPage.h"
#include "ui/UIReuseGrid.h"

class InAppCommonItemCellData;
class BrandSearchCellData;

class UIInAppShop : public UIPage, public IInappWearSearchTarget {
public:
    using eCategory = eInAppShopCategory;
    enum class ePackageType { Daily = 0, Weekly = 1, Monthly = 2 };

    eCategory _currCategory = eCategory::Event;
    ePackageType _currPackageTab = ePackageType::Daily;
    engine::Ref<UIReuseGrid> _currGrid;

    engine::Ref<engine::Label> titleLabel;
    engine::Ref<TabButtonCmp> tabEvent;
    engine::Ref<TabButtonCmp> tabMonthly;
    engine::Ref<TabButtonCmp> tabSapphire;
    engine::Ref<TabButtonCmp> tabPackage;
    engine::Ref<TabButtonCmp> tabDress;
    engine::Ref<TabButtonCmp> tabProp;
    engine::Ref<TabButtonCmp> tabPackageDaily;
    engine::Ref<TabButtonCmp> tabPackageWeekly;
    engine::Ref<TabButtonCmp> tabPackageMonthly;
    engine::Ref<engine::Label> shopDescLabel;
    engine::Ref<engine::Texture> vipTexture;
    engine::Ref<engine::Slider> vipExpProgress;
    engine::Ref<UIReuseGrid> reuseGrid;
    engine::Ref<engine::GameObject> objViewDefault;
    engine::Ref<UIReuseGrid> reuseGridPackage;
    engine::Ref<engine::GameObject> objViewPackage;
    engine::Template commonItemPrefab;
    engine::Template sapphirePrefab;
    engine::Vec2 commonItemPrefabSize;
    engine::Vec2 sapphirePrefabSize;
    // Event, Monthly, Sapphire, Package, Dress, Prop.
    std::array<engine::Ref<engine::GameObject>, 6> objMainCatNewMarkArr;
    // Daily, Weekly, Monthly.
    std::array<engine::Ref<engine::GameObject>, 3> objSubCatNewMarkArr;
    engine::Ref<engine::GameObject> objSearchBtn;
    engine::Ref<engine::GameObject> objSearchActive;
    engine::Ref<engine::GameObject> objSearchInactive;

    void OnAwake() override;
    void OnStart() override;
    // [category number].
    void SetData(const ParameterArray& param) override;
    // The VIP panel, the red dots and every cell in view, the list left where it is.
    void Refresh() override;

    // Rebuilds the list of the current category and sub-tab; a search ends with it.
    void SetInAppShopData();
    // The search popup's choice: the brand cell, the chosen country cell and the price grade;
    // null, null and 0 mean that nothing was chosen. Keeps the outfits of the current list that
    // match; with none, a toast says so and the list stays as it was.
    void OnConfirmedSearch(std::shared_ptr<BrandSearchCellData> brand,
                           std::shared_ptr<UICountrySearchSlot::Cell> country,
                           int priceGrade) override;

    void OnClickProductTab(int id);
    void OnClickPropTab(int id);
    void OnClickedPackageTab(int id);
    void OnClickVIP();
    void OnClickedSearch();

    // Outside its display window at the present server time.
    static bool IsOutOfDuration(const TableManager::ProductMapData& product);
    // The purchase history holds the product-map id.
    static bool IsPurchasedWear(int productMapId);
    // The order of outfit products: free ones first, then not yet bought before bought.
    static bool CompareByPurchased(const std::shared_ptr<InAppCommonItemCellData>& a,
                                   const std::shared_ptr<InAppCommonItemCellData>& b);

    // The cells of a category (and, for packages, a sub-tab) as the list shows them, before the
    // empty fill of the event tab; what SetInAppShopData lays out. `random` shuffles outfits.
    static std::vector<std::shared_ptr<InAppCommonItemCellData>> BuildCells(
        eCategory category, ePackageType packageTab, std::mt19937& random);

    bool IsSearchApplied() const { return _searchApplied; }
    UIReuseGrid* CurrentGrid() const { return _currGrid.Get(); }

private:
    void ChangeCategory(int id);
    void SetNewMark();
    void SetVipUI();
    void SetButtonActive();
    void SetPackageSubTap();
    void SetSearchLook(bool applied);
    std::vector<TabButtonCmp*> CategoryTabs() const;

    bool _searchApplied = false;
    std::mt19937 _random{std::random_device{}()};
};
