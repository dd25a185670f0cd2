#pragma once
// A brand's exhibition (page 75): the brand's wears that are also sold as real products, as
// cards grouped in up to ten wear tabs, owned wears first. Nothing is bought: a card opens the
// wear's detail or the product's catalogue page, which counts towards a daily mission. The
// catalogue opens in the in-app web view, its address carrying no session. Parameters: [brand id].
//
// Also here: the wear detail popup of the exhibition (188), which no page opens.

#include <unordered_map>
#include <vector>

#include "brandzone/mall/UIBrandZoneCollection.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/texture.h"
#include "tables/TableManager.h"
#include "ui/MannequinBox.h"
#include "ui/UICommonDragView.h"
#include "ui/UICommonGrid2.h"
#include "ui/UICommonGridCell2.h"
#include "ui/UICommonScrollView.h"
#include "ui/UIPage.h"
#include "ui/UIPopup.h"

class UIBrandZoneBrandExhibition : public UIPage {
public:
    using eWearTypeId = UIBrandZoneCollection::eWearTypeId;

    int _brandId = -1;
    std::vector<TableManager::ShopData> curBrandShopItemList;
    engine::Ref<UICommonGrid2> wearTabGrid;
    engine::Ref<UICommonGrid2> clothesGrid;
    engine::Ref<UICommonScrollView> clothesScrollView;
    engine::Ref<engine::Label> lbEmptyResult;
    engine::Ref<engine::Sprite> brandLogo;
    engine::Ref<engine::Label> lbText;
    int _selectedTabId = -1;
    std::unordered_map<int, std::string> wearTabIdToSpriteName;
    std::unordered_map<eWearTypeId, int> wearTypeToWearTabIdDict;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    void LoadShopData();
    void RefreshWearList(int tabIdx);
    void OnClickWearTab(int tabId);
    static const TableManager::WearData* GetWearData(int id);
    // The first shop row, in table order, selling the wear; null when none does.
    static const TableManager::ShopData* FindExhibitionShopData(int wearId);
    // Logs the purchase event and the mission step, then opens the wear's catalogue page.
    static void OpenRealProduct(int wearId);

private:
    std::optional<int> TabOf(int wearId) const;
};

class UIBrandZoneWearTabSlot : public UICommonGridCell2 {
public:
    class Data : public UICommonGridCell2::Data {
    public:
        bool active = false;
        std::string spriteName;
        int tabIdx = 0;
        std::function<void()> onClickAction;
    };

    engine::Ref<UICommonWearTab> wearTab;

    void UpdateCell(const UICommonGridCell2::Data& record) override;
    void OnClickSlot();
};

class UIBrandZoneBrandExhibitionSlot : public UICommonGridCell2 {
public:
    class Data : public UICommonGridCell2::Data {
    public:
        const TableManager::WearData* wearData = nullptr;
        engine::Ref<UICommonScrollView> scrollView;
    };

    std::vector<engine::Ref<UICommonDragView>> dragViewList;
    engine::Ref<engine::Texture> texRealProduct, texItem;
    engine::Ref<engine::Label> lbItemName, lbSeeDetail, lbRealPrice, lbSeeRealProduct;
    TableManager::ShopData exhibitionShopData;

    void UpdateCell(const UICommonGridCell2::Data& record) override;
    void SetWearInfo(int wearId);
    void OnClickDetail();
    void OnClickRealProduct();
};

class UIPopupBrandZoneBrandExhibitionWearDetail : public UIPopup {
public:
    enum class ePopupType { CommonWearItem = 0, BrandExhibition = 1 };

    engine::Ref<StarGridCtrl> starGrid;
    engine::Ref<engine::GameObject> objOwnState;
    engine::Ref<engine::Label> lbOwnState, lbOwnCount;
    engine::Ref<engine::GameObject> objCommonWearInfo, objBrandExhibition;
    engine::Ref<engine::Sprite> brandLogo;
    engine::Ref<engine::Label> lbWearName, lbRealPrice_H, lbRealPrice, lbSeeMore_H;
    engine::Ref<MannequinBox> mannequinBox;
    ePopupType _popupType = ePopupType::CommonWearItem;
    int _wearId = 0;
    TableManager::ShopData exhibitionShopData;

    // [popup type, wear id]
    void SetData(const ParameterArray& param) override;
    void SetUI();
    void SetWearPanel(int wearId);
    void OnClickDetailBtn();
};
