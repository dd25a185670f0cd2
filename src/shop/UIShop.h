#pragma once
// The in-game shop (eUIPage 4): one page for six shops, chosen by the state it is opened with.
// It lists the shop table's rows of that state by wear category, owned goods after the others,
// shows the chosen row on a mannequin (or the item's picture) with its details in the side panel,
// and buys through the shop purchase popup, whose answer it applies here. The brand exhibition
// shop only shows real-world prices and opens the brand's catalogue page.
//
// The shop hub popup (eUIPopup 99) leads to the normal and exhibition shops, or in its other
// mode to the diary and the magazine.
//
// Templates: "UI/Page/UIShop" with its "UIShopWearItemInfo" side panel, "UI/Popup/UIPopupShop"
// (CurrencyTemplates).

#include <array>
#include <optional>
#include <vector>

#include <boost/json/value.hpp>
#include <tsl/ordered_map.h>

#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/texture.h"
#include "player/state/shop/eShopState.h"
#include "tables/TableManager.h"
#include "ui/CustomButton.h"
#include "ui/UIBase.h"
#include "ui/UIPage.h"
#include "ui/UIPopup.h"
#include "ui/WearSearchTarget.h"

class CategoryScrollView;
class MannequinBox;
class UIReuseGrid;
class UIShop;
class StarGridCtrl;

class UIShopWearItemInfo : public UIBase {
public:
    engine::Ref<engine::Label> lbName;
    engine::Ref<engine::Label> lbAttribute1;
    engine::Ref<engine::Label> lbAttribute2;
    engine::Ref<engine::Sprite> sprAttribute1;
    engine::Ref<engine::Sprite> sprAttribute2;
    engine::Ref<engine::Label> lbDesc;
    engine::Ref<engine::Label> lbSetName;
    engine::Ref<engine::Label> lbBrandName;
    engine::Ref<engine::Sprite> sprBrandFlag;  // shown by its NationalFlagSprite
    engine::Ref<StarGridCtrl> starGrid;
    engine::Ref<CustomButton> btnBuy;
    engine::Ref<engine::Label> lbBuy;
    engine::Ref<engine::Label> lbPrice;
    engine::Ref<engine::Texture> texPriceIcon;
    engine::Ref<engine::GameObject> objHold;
    engine::Ref<engine::Label> lbHoldCaption;
    engine::Ref<engine::Label> lbHoldValue;
    engine::Ref<engine::GameObject> objPrice;
    engine::Ref<engine::GameObject> objRealPrice;
    engine::Ref<engine::Label> lbDollar;
    std::vector<engine::Ref<engine::GameObject>> wearInfoObjList;

    std::optional<TableManager::ShopData> data;
    engine::Ref<UIShop> uiShop;

    void OnAwake() override;
    using UIBase::SetData;
    void SetData(UIShop* shop, const TableManager::ShopData& row);
    void RefrashHoldCountLabel();
    void OnBuyShopItem();
    void SetWearInfo(int wearId);
    void SetItemInfo(int itemId);
    void SetDesingPaperInfo(int designId);

private:
    void ShowWearDetails(bool shown);
};

class UIShop : public UIPage, public WearSearchTarget {
public:
    // The value equals the shop table's exhibit_type of the rows the state sells; mileage is
    // followed by the mileage shop's pay item, potato by the potato-chip shop's.
    using eState = eShopState;
    static constexpr int kCategoryCount = 11;
    static constexpr int kFirstState = 1;
    static constexpr int kLastState = 6;

    eState state = eState::normal;
    int payItemId = 0;
    tsl::ordered_map<int, TableManager::ShopData> shopData;
    std::optional<TableManager::ShopData> curShopData;
    int curCategory = 0;
    bool isInitCategory = false;

    engine::Ref<engine::Label> lbTitle;
    std::vector<engine::Ref<engine::Label>> uiPurchaseLabels;
    engine::Ref<UIShopWearItemInfo> uiClickWearInfo;
    engine::Ref<engine::Label> lbHasPay;
    engine::Ref<engine::Texture> texHasPay;
    // By state - 1; states 1 and 2 share the first mannequin and picture.
    std::array<engine::Ref<MannequinBox>, 5> mannequins;
    std::array<engine::Ref<engine::Texture>, 5> itemImages;
    std::array<engine::Ref<engine::GameObject>, 5> backgrounds;
    engine::Ref<MannequinBox> targetMannequin;
    engine::Ref<engine::Texture> targetItemImage;
    engine::Ref<UIReuseGrid> reuseGrid;
    engine::Ref<CategoryScrollView> categoryView;
    engine::Ref<engine::GameObject> btnSearch;
    engine::Ref<engine::GameObject> btnUndoSearch;
    engine::Ref<engine::GameObject> btnHelp;
    engine::Ref<engine::Label> lbBrandShopDesc;
    engine::Ref<engine::Label> uiFriendBonus;
    engine::Ref<engine::GameObject> scrollBar;
    engine::Ref<engine::GameObject> purchaseFxHolder;

    void OnAwake() override;
    // [eState, and for states 2 and 3 the pay item id].
    void SetData(const ParameterArray& param) override;
    void SetShopItem(int targetId, bool isWear, int count);
    void InitByGetRouteManager(int key, int count);
    bool SetSearchItem(const std::vector<TableManager::WearData>& wears) override;
    void UndoSearchItem();
    void OnClickSearchCancel();
    void OnClickSearch();
    void ClickCategorySlot(int value);
    void SetSelectedItem(int index);
    void SetSelectedItem(const TableManager::ShopData& row);
    void ShowBuyPopup(int count);
    void CompleteShopBuyItem(int BuyitemShoptableId, int ShopBuyitemCount,
                             const boost::json::value& reply);
    void OnClosedCollectionEventPopup();
    void RefreshHasPayType();

    // The rows of the state from the shop table, then the first category and its first row.
    void SetShopDataFromDataManager();
    int FindFirstCategory() const;
    void SetCategoryScroll();
    void SetCategoryData(int value);
    // Rebuilds the list of the current category; owned goods sink to the end.
    void SetListCategoryList(bool setReposition);

    // The category a row is listed under: a wear's type, a design paper's made wear's type;
    // none for other items and unknown wears.
    static std::optional<int> CategoryOf(const TableManager::ShopData& row);
    static const char* StateName(eState state);

private:
    void ResetSearchButtons(bool searching);
};

// The shop hub (eUIPopup 99).
class UIPopupShop : public UIPopup {
public:
    engine::Ref<engine::Label> lbNormalShop;
    engine::Ref<engine::Label> lbExhibitionShop;
    engine::Ref<engine::Label> lbDiary;
    engine::Ref<engine::Label> lbMagazine;
    engine::Ref<engine::GameObject> objShopGroup;
    engine::Ref<engine::GameObject> objDiaryGroup;
    engine::Ref<engine::GameObject> newExhibition;
    engine::Ref<engine::GameObject> newDiary;
    engine::Ref<engine::GameObject> newMagazine;

    void OnAwake() override;
    void OnStart() override;
    // [true: the shops, false: the diary and the magazine].
    void SetData(const ParameterArray& param) override;
    void OnClickedNormalShop();
    void OnClickedExhibitionShop();
    void OnClickDiary();
    void OnClickMagazine();
};
