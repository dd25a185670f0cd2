#pragma once
// What a lucky-shop product can give, and its chances.
//
// UIPopupGachaRewardList (eUIPopup 66): the product's wears by category, each category under its
// name row, four to a row; the products of types 2 and 3 can be narrowed to one country (a
// category is kept whole when any of its wears is of that country). A tapped wear opens its
// detail, and the list comes back as it was through the page's popup history.
//
// UIPopupGachaRewardInfo (eUIPopup 160): a limited (type 5) product's wears, each with its
// chance among the picks still in the pool; a wear that left the pool shows as already won.
//
// Templates: "UI/Popup/UIPopupGachaRewardList", "UI/Popup/UIPopupGachaRewardInfo" (ShopTemplates).

#include <optional>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "tables/TableManager.h"
#include "ui/CustomButton.h"
#include "ui/UIPopup.h"
#include "ui/UIReuseGrid.h"

class UIPopupGachaRewardList : public UIPopup {
public:
    static constexpr int kColumns = 4;
    static constexpr int kHeaderHeight = 90;
    static constexpr int kWearHeight = 220;
    // The countries the filter offers, in order.
    static constexpr int kFilterCountries[] = {20000, 30000, 40000, 50000, 60000, 70000, 980000};

    engine::Ref<engine::Label> titleLabel;
    engine::Ref<engine::Sprite> backgroundSprite;
    std::vector<int> wearIDList;
    // Wear category -> its wear ids, categories in first-seen order; filled once per popup.
    tsl::ordered_map<int, std::vector<int>> categoryList;
    engine::Ref<UIReuseGrid> reuseGridSik;
    engine::Ref<engine::GameObject> objDropDown;
    engine::Ref<engine::Label> lbDropDown;
    engine::Ref<engine::GameObject> objDropDownList;
    std::vector<engine::Ref<CustomButton>> dropDownButtons;
    std::optional<TableManager::LuckyShopData> luckyShopData;
    int _searchCountryId = 0;

    // [lucky-shop row, optional country id, optional scroll height].
    void SetData(const ParameterArray& param) override;
    void RefreshWearList();
    void OnClickedDropDown();
    void OnClickedDropDownList(int country);
    void OnClickSlot(int index);

    // The category's wears, all of them, when any is of `country` (0: every category).
    static bool KeepsCategory(const std::vector<int>& wears, int country);

private:
    void SetCaption();
    int WearAt(int index) const;
};

class UIPopupGachaRewardInfo : public UIPopup {
public:
    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbDesc;
    engine::Ref<UIReuseGrid> reuseGrid;

    // [lucky-shop row].
    void SetData(const ParameterArray& param) override;
};
