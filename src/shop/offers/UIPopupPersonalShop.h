#pragma once
// The personal-offer popup (eUIPopup UIPopupPersonalShop) of one kind, newcomer or common: the
// kind's live offers (DataManager::myPersonalShopItems, as the top bar's check left them) in
// pages ordered by offer id. A banner-row offer gets a page of its own; the list offers fill
// pages of three, each joining the first list page with room. The previous and next buttons
// slide between pages without wrapping, and the page shown is kept in the page's popup history,
// so the popup comes back where it was.
//
// Its two cells, the banner and the list slot, draw an offer alike: name, text and picture of
// its cash-shop row, the discount or the free label, whether it can still be bought (a product
// bought once is bought, whatever its limit) and the limit line. Their info button opens the
// package contents; their buy button buys a paid offer not yet bought and refreshes the popup
// once the purchase is granted. An offer whose cash-shop or product row is missing is logged and
// leaves its cell as it was.
//
// Parameters: [0] the kind (ePersonalShopType, or its number), [1] the page to show (int,
// optional, 0 by default).
//
// Template: "UI/Popup/UIPopupPersonalShop" (ShopTemplates).

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "engine/animator.h"
#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "engine/widgets/touch_listener.h"
#include "tables/ShopTables.h"
#include "tables/ePersonalShopPageType.h"
#include "tables/ePersonalShopType.h"
#include "ui/UICommonGridCell.h"
#include "ui/UIPopup.h"

// One page of the popup: a banner page with one offer, or a list page with one to three.
class PersonalShopPage {
public:
    static constexpr size_t kListCapacity = 3;

    ePersonalShopPageType shopPageType = ePersonalShopPageType::Newbie;
    std::vector<ShopTables::PersonalShopClient> itemList;

    bool IsBanner() const { return shopPageType == ePersonalShopPageType::NewbieBanner; }
};

// What the banner and the list slot share: the fields an offer is drawn on, and the drawing.
class PersonalShopOfferCell {
public:
    virtual ~PersonalShopOfferCell() = default;

    engine::Ref<engine::Label> titleLabel;
    engine::Ref<engine::Label> descLabel;
    engine::Ref<engine::Label> vipPointLabel;
    engine::Ref<engine::Label> priceLabel;
    engine::Ref<engine::Label> buyLimitLabel;
    engine::Ref<engine::Texture> tex;
    engine::Ref<engine::GameObject> vipPointRoot;
    engine::Ref<engine::Label> discountedPriceLabel;
    engine::Ref<engine::Label> discountRateLabel;
    engine::Ref<engine::GameObject> purchaseBtn_activeRoot;
    engine::Ref<engine::GameObject> purchaseBtn_inactiveRoot;
    engine::Ref<engine::GameObject> purchaseBtn_purchasedRoot;
    int id = 0;
    std::optional<ShopTables::PersonalShopClient> _itemData;
    DateTime expiredAt;

    // The cash-shop row of the offer, or null.
    const ShopTables::CashShopClientData* slotData_Cashshop() const;
    // The product-map row of that cash-shop row's product, or null.
    const ShopTables::ProductMapData* slotData_ProductMap() const;

    void Init(int offerId, const ShopTables::PersonalShopClient& row);
    void OnClickInfoBtn();
    void OnClickPurchase();

    // Whether the offer's product has been bought fewer than once.
    bool CanPurchase() const;
    // "{0:#}%" of the discount in whole percents, from tenths: 150 reads "15%", 0 only "%".
    static std::string DiscountText(int rate);
};

class UIPersonalShopBanner : public engine::Component, public PersonalShopOfferCell {};

class UIPersonalShopSlot : public UICommonGridCell, public PersonalShopOfferCell {
public:
    engine::Ref<engine::GameObject> freeRoot;
};

class UIPopupPersonalShop : public UIPopup {
public:
    static constexpr const char* kClipBannerFromLeft = "UIPopupPersonalShop_Banner_FromLeft";
    static constexpr const char* kClipListedFromLeft = "UIPopupPersonalShop_Listed_FromLeft";
    static constexpr const char* kClipBannerFromRight = "UIPopupPersonalShop_Banner_FromRight";
    static constexpr const char* kClipListedFromRight = "UIPopupPersonalShop_Listed_FromRight";

    engine::Ref<engine::Label> limitNotiLabel;
    engine::Ref<engine::GameObject> bannerPageRoot;
    engine::Ref<engine::GameObject> listPageRoot;
    engine::Ref<UIPersonalShopBanner> banner;
    std::array<engine::Ref<UIPersonalShopSlot>, PersonalShopPage::kListCapacity> itemSlotArr;
    engine::Ref<engine::GameObject> prevPageBtnRoot;
    engine::Ref<engine::GameObject> nextPageBtnRoot;
    engine::Ref<engine::TouchListener> prevBtnEventListener;
    engine::Ref<engine::TouchListener> nextBtnEventListener;
    engine::Ref<engine::GameObject> prevBtn_normal;
    engine::Ref<engine::GameObject> nextBtn_normal;
    engine::Ref<engine::GameObject> prevBtn_pressed;
    engine::Ref<engine::GameObject> nextBtn_pressed;

    ePersonalShopType shopType = ePersonalShopType::Newbie;
    std::vector<PersonalShopPage> shopPageList;
    std::vector<ShopTables::PersonalShopClient> shopItemsArr;
    int _curPage = 0;

    void SetData(const ParameterArray& param) override;
    void OnClose() override;
    // After a purchase while the popup is shown: the notice that everything is bought when no
    // page's kind has an offer left to buy, else the current page drawn again.
    void Refresh() override;

    void SetPage(int page);
    void OnClickPrevPage();
    void OnClickNextPage();

    // The pages of offers ordered by id: a banner page per banner row, list rows filling the
    // first list page with room; rows of another type are left out.
    static std::vector<PersonalShopPage> BuildPages(
        const std::vector<ShopTables::PersonalShopClient>& offers);
    // The index of the first banner page, or none.
    std::optional<int> FirstBannerPage() const;
    // Buys the product of a product-map row through the store; once the server has granted it,
    // the live offer popup, if any, is refreshed.
    static void Purchase(int productMapId);

private:
    void BindPageButton(const engine::Ref<engine::TouchListener>& listener,
                        const engine::Ref<engine::GameObject>& normal,
                        const engine::Ref<engine::GameObject>& pressed);
    void PlaySlide(bool fromLeft);
};
