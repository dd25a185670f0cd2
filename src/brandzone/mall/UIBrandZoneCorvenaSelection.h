#pragma once
// A brand's selection shop (page 77): the brand's products of the shop catalogue in two tabs, the
// seasonal ones as icons with the selected one shown large (a set on a figure, an item icon or a
// wear on a mannequin, with its limit and, for some, the time left), the ordinary ones as cards.
// A free daily, weekly or monthly package is taken with the free-package request, which grants
// the package's rewards. Parameters: [brand id].

#include <functional>
#include <vector>

#include "engine/routine.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/texture.h"
#include "tables/TableManager.h"
#include "ui/CommonToggleGroup.h"
#include "ui/MannequinBox.h"
#include "ui/UICommonDragView.h"
#include "ui/UICommonGrid2.h"
#include "ui/UICommonGridCell2.h"
#include "ui/UICommonScrollView.h"
#include "ui/UIPage.h"

class UIMultiRoleCharacter;

class UIBrandZoneCorvenaSelection : public UIPage, public ICommonToggleListener {
public:
    using ShopRow = TableManager::BrandPageShop;

    int _brandId = -1;
    int _selectedTab = 0;
    int _selectedSeasonalItem = -1;
    std::vector<ShopRow> seasonalShopDataList, ordinaryShopDataList;
    engine::RoutineHandle _updatePurchasableDuration;
    engine::Ref<CommonToggleGroup> toggleGroup;
    engine::Ref<engine::GameObject> objSeasonal, objOrdinary;
    engine::Ref<UICommonGrid2> seasonalGrid;
    engine::Ref<UICommonScrollView> seasonalScrollView;
    engine::Ref<UICommonGrid2> ordinaryGrid;
    engine::Ref<UICommonScrollView> ordinaryScrollView;
    engine::Ref<engine::GameObject> objSeasonalSelectedItemView;
    engine::Ref<engine::GameObject> objEmpty;
    engine::Ref<engine::Label> lbEmpty;
    engine::Ref<engine::Label> lbTabSeasonal_selected, lbTabSeasonal_normal, lbTabOrdinary_selected,
        lbTabOrdinary_normal;
    engine::Ref<engine::GameObject> objView, objInfo;
    engine::Ref<engine::GameObject> objSet;
    engine::Ref<UIMultiRoleCharacter> chara;
    engine::Ref<engine::GameObject> objItem;
    engine::Ref<engine::Texture> texIcon;
    engine::Ref<engine::GameObject> objWear;
    engine::Ref<MannequinBox> mannequin;
    engine::Ref<engine::Label> lbRemainTime;
    engine::Ref<engine::Sprite> brandLogo;
    engine::Ref<engine::Label> lbItemName, lbItemDesc, lbRemainBuyCount;
    engine::Ref<engine::GameObject> objPurchaseDone;

    void SetData(const ParameterArray& param) override;
    void SetUI();
    void SelectTab(int idx);
    void ClearSeasonalUI();
    void SelectItem(int idx);
    void Refresh() override;
    int CommonToggle_GetCurrentIdx(int group) override;
    void CommonToggle_OnClick(int group, int idx) override;
    void OnClickSeasonalItemSlot(int idx);
    void OnClickSeasonalItemInfo();
    void OnClickPurchase_SelectedSeasonalItem();
    void OnClickPurchase_OrdinaryItem(int idx);
    static bool CanPurchase(const ShopRow& row);
    static void GetPurchaseLimitCount(const ShopRow& row, int& bought, int& limit);
    void PurchaseProduct(const ShopRow& row);
    void CheckUpdatePurchasableDuration();
    engine::Routine UpdatePurchasableDuration();

private:
    // The rewards of the free package, applied, shown and logged.
    static void GainPackage(const ShopRow& row);
};

class UIBrandZoneCorvenaSelectionSeasonalItemSlot : public UICommonGridCell2 {
public:
    class Data : public UICommonGridCell2::Data {
    public:
        int brandZoneShopId = 0;
        bool dirty = true;
        engine::Ref<UICommonScrollView> scrollView;
        std::function<void(int)> onClickFunc;
    };

    engine::Ref<engine::Texture> texIcon;
    engine::Ref<engine::Label> lbItemName;
    engine::Ref<UICommonDragView> dragView;

    void UpdateCell(const UICommonGridCell2::Data& record) override;
    void OnClickSlot();
};

class UIBrandZoneCorvenaSelectionOrdinaryItemSlot : public UICommonGridCell2 {
public:
    class Data : public UICommonGridCell2::Data {
    public:
        bool dirty = true;
        engine::Ref<UICommonScrollView> scrollView;
        int brandZoneShopId = 0;
        std::function<void(int)> onClickPurchaseFunc;
    };

    engine::Ref<engine::Texture> texProductImg;
    engine::Ref<engine::GameObject> objPurchaseDone;
    engine::Ref<UICommonDragView> dragView;
    engine::Ref<engine::Label> lbPurchaseBtnRemainBuyCount;
    engine::Ref<engine::Sprite> spBrandLogo;
    engine::Ref<engine::Label> lbBrandName;

    void UpdateCell(const UICommonGridCell2::Data& record) override;
    void SetProduct(const TableManager::CashShopClientData& catalogue);
    void SetBrandInfo(const TableManager::BrandPageShop& row);
    void SetPurchaseButton(const TableManager::ProductMapData& product);
    void OnClickInfoButton();
    void OnClickPurchaseBtn();
};
