#pragma once
// The count-and-confirm popup of four purchases paid in in-game goods (eUIPopup 46): a row of the
// currency shop, a dispatch vehicle or teammate sold for sapphires, the wear or item a selection
// ticket is exchanged for, and a club craft development donation. It shows the product, a count
// stepper and the total, checks the price against what the player holds (a sapphire price is
// paid whole from one pool, after its confirmation), sends the request and applies or hands on
// the answer. The count sent is always the stepper's count held inside its range; a count below
// 1 is never sent.
//
// Template: "UI/Popup/UIPopupShopPurchase" (CurrencyTemplates).

#include <memory>
#include <optional>

#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "engine/assets.h"
#include "core/eDispatchItem.h"
#include "tables/TableManager.h"
#include "ui/UICountController.h"
#include "ui/UIPopup.h"

class UIPopupShopPurchase : public UIPopup {
public:
    enum class eType { shop = 0, dispatch = 1, itemSelect = 2, clubCraftDev = 3 };
    static constexpr int kMaxShopCount = 99;
    static constexpr float kPriceIconSize = 64.0f;

    engine::Ref<engine::Label> Title;
    engine::Ref<engine::Label> ItemName;
    engine::Ref<engine::Label> Price;
    engine::Ref<engine::Label> BuyCount;
    engine::Ref<engine::Label> itemSelectDescLabel;
    engine::Ref<engine::Texture> wealthIcon;
    engine::Ref<engine::Label> BuyButtonTag;
    engine::Ref<engine::Texture> ItemImg;
    engine::Ref<UICountController> uiCount;
    engine::Ref<engine::GameObject> designPaperObj;

    eType type = eType::shop;
    std::optional<TableManager::ShopData> data;
    std::optional<TableManager::DispatchItem> dispatchData;
    // Kept apart: dispatchData is held as the base record, which cannot tell the kinds apart.
    eDispatchItem dispatchKind = eDispatchItem::vehicle;
    std::optional<TableManager::ClubCraftDevMatData> clubMatData;
    int itemSelectTableId = 0;

    void OnAwake() override;
    // [kind, then by kind: the shop row and the starting count; the dispatch item; the
    // selection-ticket table id and the starting count; the club craft material row]. The dispatch
    // item comes as its vehicle or teammate record.
    void SetData(const ParameterArray& param) override;
    void ShopBuyItem();
    void OnClickClose();
    void OnChangedCount(int value);
    void OnChangedItemSelectCount(int value);
    void OnChangedClubCraftDevCount(int value);
    void OnOutOfRangeCount();
    void RequestShopBuyitemCallBack(const ParameterArray& param);
    void ItemSelectCallBack(const ParameterArray& param);
    void DispatchItemBuy();
    void UseItemSelectTicket();
    void ClubCraftDevItemGive();

    // The count a purchase sends: the stepper's count held in [min, max]; none below 1.
    std::optional<int> CountToSend() const;
    // How many units of a club craft material the player may still give and can pay.
    static int ClubCraftDevMaxCount(const TableManager::ClubCraftDevMatData& material);

private:
    void SetShop(const TableManager::ShopData& row, int start);
    void SetDispatch(const TableManager::DispatchItem& item, eDispatchItem kind);
    void SetItemSelect(int tableId, int start);
    void SetClubCraftDev(const TableManager::ClubCraftDevMatData& material);
    void SetPriceIcon(std::shared_ptr<const engine::TextureAsset> picture);
    void SetPicture(std::shared_ptr<const engine::TextureAsset> picture);
};
