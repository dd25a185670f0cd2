/*
 * Shows the player's personal offers of one kind as pages, either a single banner or a list of
 * cells, and starts their purchase. SetData filters and sorts the offers, BuildPages packs them
 * into shopPageList, and SetPage draws one page by calling Init on its cells. A cell keeps its
 * offer row and looks up the shop and product rows in the tables whenever it needs them. Whether
 * an offer can still be bought comes from the purchase history in DataManager, so Refresh only has
 * to draw the page again after a purchase.
 */
#include "shop/offers/UIPopupPersonalShop.h"

#include <algorithm>
#include <string>

#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/TextFormat.h"
#include "core/Utils.h"
#include "engine/log.h"
#include "engine/platform/platform.h"
#include "player/DataManager.h"
#include "shop/UIPopupInappPackageInfo.h"
#include "tables/TableText.h"
#include "ui/IMainLobbyPage.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"

using UIRefs::SetShown;
using UIRefs::SetText;

namespace {

constexpr const char* kTag = "UIPopupPersonalShop";
using OfferRow = ShopTables::PersonalShopClient;

// The history is keyed by product map id and holds a count; a product without an entry counts as
// bought zero times.
int PurchaseCount(int productMapId) {
    const auto& history = DataManager::Instance().serverPurchaseHistoryDic;
    const auto found = history.find(productMapId);
    return found != history.end() ? found->second : 0;
}

// The kind a page's offers are checked under: common pages as common, the others as newcomer.
ePersonalShopType KindOfPage(const PersonalShopPage& page) {
    return page.shopPageType == ePersonalShopPageType::Common ? ePersonalShopType::Common
                                                              : ePersonalShopType::Newbie;
}

// The price before the discount of `rate` tenths of a percent; the price itself at a rate that
// leaves nothing to pay.
double UndiscountedPrice(double price, int rate) {
    // The rate is in thousandths: 300 gives a share of 0.7, so a selling price of 7.00 comes out
    // as 10.00 before the discount. At 1000 the share is 0 and the price is returned as it is,
    // which avoids a division by zero.
    const double share = 1.0 - static_cast<double>(rate) / 1000.0;
    return share > 0.0 ? price / share : price;
}

}  // namespace

// ---- the offer cell ----

const ShopTables::CashShopClientData* PersonalShopOfferCell::slotData_Cashshop() const {
    // _itemData is empty until Init has run, so a cell that was never filled has no shop row. The
    // returned pointer refers into the table and is not owned by the cell.
    if (!_itemData) {
        return nullptr;
    }
    const auto& rows = TableManager::Instance().cashshopClientDataDic;
    const auto found = rows.find(_itemData->cash_shop_id);
    return found != rows.end() ? &found->second : nullptr;
}

const ShopTables::ProductMapData* PersonalShopOfferCell::slotData_ProductMap() const {
    const ShopTables::CashShopClientData* shop = slotData_Cashshop();
    if (shop == nullptr) {
        return nullptr;
    }
    // Second step of the lookup: the offer's cash_shop_id leads to the shop row, and that row's
    // product_id is the key here. A null from either step means the cell has nothing to sell.
    const auto& rows = TableManager::Instance().productMapDataDic;
    const auto found = rows.find(shop->product_id);
    return found != rows.end() ? &found->second : nullptr;
}

// One recorded purchase closes the offer. The product's product_limit_cnt is not consulted here;
// it only feeds the limit label in Init.
bool PersonalShopOfferCell::CanPurchase() const {
    const ShopTables::CashShopClientData* shop = slotData_Cashshop();
    return shop != nullptr && PurchaseCount(shop->product_id) < 1;
}

// Integer division does the cut: a rate of 255 becomes 25.
std::string PersonalShopOfferCell::DiscountText(int rate) {
    // Whole percents: the tenths are dropped.
    return TextFormat::Format("{0:#}%", {rate / 10});
}

void PersonalShopOfferCell::Init(int offerId, const OfferRow& row) {
    // Both fields are set before the lookups below, because slotData_Cashshop and
    // slotData_ProductMap start from _itemData.
    id = offerId;
    _itemData = row;
    const ShopTables::CashShopClientData* shop = slotData_Cashshop();
    if (shop == nullptr) {
        engine::Log::Error(kTag, TextFormat::Format("custom offer cashshop data not found! "
                                                    "cashshop_id:{0}",
                                                    {row.cash_shop_id}));
        return;
    }
    const ShopTables::ProductMapData* product = slotData_ProductMap();
    if (product == nullptr) {
        engine::Log::Error(kTag, TextFormat::Format("custom offer product data not found! "
                                                    "product_map_id:{0}",
                                                    {shop->product_id}));
        return;
    }
    SetText(titleLabel, TableText::GetString(shop->name_language_id));
    SetText(descLabel, TableText::GetString(shop->txt_language_id));
    if (tex) {
        tex->SetImage(ResourceManager::Instance().GetOtherIconTexture(shop->icon_image, true));
    }
    // The price label has two uses. A free product shows its free text there and leaves the other
    // two labels empty; for a paid one it takes the price before the discount, while the
    // discounted label takes what the store charges.
    if (product->IsFree()) {
        SetText(priceLabel, TableText::GetString("txt_free"));
        SetText(discountedPriceLabel, {});
        SetText(discountRateLabel, {});
    } else {
        SetText(discountRateLabel, DiscountText(row.rate));
        SetText(priceLabel, {});
        SetText(discountedPriceLabel, {});
        // The store names the price; until it answers the labels stay empty.
        engine::Ref<engine::Label> before = priceLabel;
        // The callback gets its own copies of the label references and the rate, so it needs
        // neither the cell nor the row when the answer comes.
        engine::Ref<engine::Label> after = discountedPriceLabel;
        const int rate = row.rate;
        engine::Platform::Purchases().QueryProducts(
            {product->google_product_id},
            [before, after, rate](const engine::ServiceAnswer<std::vector<engine::StoreProduct>>& answer) {
                // A failed or empty answer leaves both price labels blank; the discount rate,
                // which comes from the offer row, is still shown.
                if (!answer.Succeeded() || answer.value.empty()) {
                    return;
                }
                const engine::StoreProduct& sold = answer.value.front();
                // The store's price is already the discounted one and is shown in the store's own
                // wording. Only the price before the discount is computed here.
                SetText(after, sold.priceText);
                NumberLocale locale;
                // The computed price needs a locale for its currency format. If none is found for
                // the store's currency, that label stays empty rather than showing a bare number.
                if (Utils::CurrencyTools::TryGetISOLanguageCode(sold.currency, locale)) {
                    // The store gives the price in millionths of the currency unit: 6,990,000 is
                    // 6.99. At a rate of 300 the label then shows about 9.99.
                    const double price = static_cast<double>(sold.priceMicros) / 1'000'000.0;
                    SetText(before, TextFormat::Format("{0:C}", {UndiscountedPrice(price, rate)},
                                                       locale));
                }
            });
    }
    // Both the inactive and the purchased objects appear once the offer is used up, and the active
    // one goes away.
    const bool buyable = CanPurchase();
    SetShown(purchaseBtn_activeRoot, buyable);
    SetShown(purchaseBtn_inactiveRoot, !buyable);
    SetShown(purchaseBtn_purchasedRoot, !buyable);
    // A limit of 0 means no limit text. Otherwise the count follows the caption directly, for
    // example 0/1 before the purchase and 1/1 after it.
    SetText(buyLimitLabel,
            product->product_limit_cnt != 0
                ? TextFormat::Format("{0}{1}/{2}", {TableText::GetString("txt_product_limit"),
                                                    PurchaseCount(shop->product_id),
                                                    product->product_limit_cnt})
                : std::string());
}

void PersonalShopOfferCell::OnClickInfoBtn() {
    const ShopTables::CashShopClientData* shop = slotData_Cashshop();
    if (shop == nullptr) {
        return;
    }
    // Opens the package popup for the first shop row found with the same product. Several rows can
    // share a product, so the id passed on may differ from the offer's own cash_shop_id. The
    // offer's own row is in this table too, so the search does find one.
    for (const auto& [rowId, row] : TableManager::Instance().cashshopClientDataDic) {
        if (row.product_id == shop->product_id) {
            UIManager::Instance().AddPopup(
                eUIPopup::UIPopupInappPackageInfo,
                Utils::ToParameter(UIPopupInappPackageInfo::eType::package, row.id), true);
            return;
        }
    }
}

// The conditions are checked again at the click, since the purchase history may have changed after
// Init drew the button.
void PersonalShopOfferCell::OnClickPurchase() {
    const ShopTables::ProductMapData* product = slotData_ProductMap();
    if (product == nullptr || !CanPurchase() || product->IsFree()) {
        return;
    }
    // The purchase runs through the popup class and not through the cell; its callback looks up
    // the current popup again before refreshing it.
    UIPopupPersonalShop::Purchase(product->id);
}

// ---- the popup ----

std::vector<PersonalShopPage> UIPopupPersonalShop::BuildPages(const std::vector<OfferRow>& offers) {
    // Packs the offers in the order given. A banner offer gets a page of its own; a list offer
    // goes to the first list page with room, even if a banner page was added since. With room for
    // three, the offers list, list, banner, list, list give a page of three, the banner, then a
    // page of one. Offers of other page types are skipped.
    std::vector<PersonalShopPage> pages;
    for (const OfferRow& offer : offers) {
        const auto type = offer.GetShopPageType();
        if (type == ePersonalShopPageType::NewbieBanner) {
            pages.push_back({ePersonalShopPageType::NewbieBanner, {offer}});
            continue;
        }
        if (type != ePersonalShopPageType::Newbie && type != ePersonalShopPageType::Common) {
            continue;
        }
        // The search looks at room only, not at the page type, so newcomer and common offers could
        // share a page. The page keeps the type of the offer that opened it, and KindOfPage goes
        // by that type.
        const auto room = std::find_if(pages.begin(), pages.end(), [](const PersonalShopPage& p) {
            return !p.IsBanner() && p.itemList.size() < PersonalShopPage::kListCapacity;
        });
        if (room != pages.end()) {
            room->itemList.push_back(offer);
        } else {
            // A page is created together with its first offer, so no page is ever empty; SetPage
            // relies on this when it takes the front offer of a banner page.
            pages.push_back({type, {offer}});
        }
    }
    return pages;
}

// Gives an index into the pages, not into the offers, so the result can be passed to SetPage; none
// if there is no banner page.
std::optional<int> UIPopupPersonalShop::FirstBannerPage() const {
    for (size_t i = 0; i < shopPageList.size(); ++i) {
        if (shopPageList[i].IsBanner()) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

void UIPopupPersonalShop::SetData(const ParameterArray& param) {
    UIPopup::SetData(param);
    // Both layouts start hidden and SetPage shows one of them. Without parameters, or with a page
    // out of range, neither appears.
    SetShown(bannerPageRoot, false);
    SetShown(listPageRoot, false);
    SetShown(prevBtn_normal, true);
    SetShown(nextBtn_normal, true);
    SetShown(prevBtn_pressed, false);
    SetShown(nextBtn_pressed, false);
    if (param.empty()) {
        return;
    }
    // The kind may arrive as the enum or as a plain int; if it is neither, 0 is used.
    if (const auto* kind = UIParam::Get<ePersonalShopType>(param, 0)) {
        shopType = *kind;
    } else {
        shopType = static_cast<ePersonalShopType>(UIParam::GetOr<int>(param, 0, 0));
    }
    shopItemsArr.clear();
    for (const OfferRow& row : DataManager::Instance().myPersonalShopItems) {
        if (row.GetShopType() == shopType) {
            shopItemsArr.push_back(row);
        }
    }
    // The order decides which offers share a page, so it has to be settled before BuildPages runs.
    // Offers with equal ids keep the order they have in DataManager.
    std::stable_sort(shopItemsArr.begin(), shopItemsArr.end(),
                     [](const OfferRow& a, const OfferRow& b) { return a.id < b.id; });
    BindPageButton(prevBtnEventListener, prevBtn_normal, prevBtn_pressed);
    BindPageButton(nextBtnEventListener, nextBtn_normal, nextBtn_pressed);
    shopPageList = BuildPages(shopItemsArr);
    // The optional second parameter is the page to open, counted from 0. SetPage stores the same
    // pair of kind and page, so a popup reopened from it returns to the page last shown.
    _curPage = UIParam::GetOr<int>(param, 1, 0);
    SetText(limitNotiLabel, TableText::GetString("txt_customoffer_buy_limited"));
    SetPage(_curPage);
}

void UIPopupPersonalShop::BindPageButton(const engine::Ref<engine::TouchListener>& listener,
                                         const engine::Ref<engine::GameObject>& normal,
                                         const engine::Ref<engine::GameObject>& pressed) {
    if (!listener) {
        return;
    }
    // The handler keeps copies of the two object references, not of the parameters' addresses. It
    // is assigned, not added, so calling SetData again does not play the touch sound twice. Only
    // the look and the sound are handled here; turning the page is left to OnClickPrevPage and
    // OnClickNextPage.
    listener->onPress = [normal, pressed](bool down, const engine::TouchEvent&) {
        SetShown(pressed, down);
        SetShown(normal, !down);
        if (down) {
            SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_02);
        }
    };
}

// Draws the page and makes it the current one. An index outside the list, which includes any index
// when there are no offers, is logged and leaves the display and _curPage as they were.
void UIPopupPersonalShop::SetPage(int page) {
    if (page < 0 || page >= static_cast<int>(shopPageList.size())) {
        engine::Log::Warning(kTag, "wrong page");
        return;
    }
    const PersonalShopPage& shown = shopPageList[static_cast<size_t>(page)];
    SetShown(bannerPageRoot, shown.IsBanner());
    SetShown(listPageRoot, !shown.IsBanner());
    if (shown.IsBanner()) {
        if (UIPersonalShopBanner* cell = banner.Get()) {
            cell->Init(shown.itemList.front().id, shown.itemList.front());
        }
    } else {
        // Runs over the cells and not the offers, so that unused cells are visited and hidden. A
        // missing cell is reported only if an offer was meant for it.
        for (size_t i = 0; i < itemSlotArr.size(); ++i) {
            UIPersonalShopSlot* slot = itemSlotArr[i].Get();
            if (slot == nullptr) {
                if (i < shown.itemList.size()) {
                    engine::Log::Error(kTag, "no cell for offer " +
                                                 std::to_string(shown.itemList[i].id));
                }
                continue;
            }
            // A page with fewer than three offers hides the cells it does not fill.
            slot->Owner()->SetActive(i < shown.itemList.size());
            if (i < shown.itemList.size()) {
                slot->Init(shown.itemList[i].id, shown.itemList[i]);
            }
        }
    }
    _curPage = page;
    // The first page has no way back and the last none forward; with a single page both buttons
    // are hidden.
    SetShown(prevPageBtnRoot, page > 0);
    SetShown(nextPageBtnRoot, page < static_cast<int>(shopPageList.size()) - 1);
    // Stored on every page change with the parameters in the order SetData reads them: the kind
    // first, then the page.
    UIManager::Instance().AddPopupDic(eUIPopup::UIPopupPersonalShop,
                                      Utils::ToParameter(shopType, _curPage));
}

void UIPopupPersonalShop::OnClickPrevPage() {
    if (_curPage <= 0) {
        return;
    }
    // The page is changed before the slide, because PlaySlide picks its layout and clip from the
    // new _curPage.
    SetPage(_curPage - 1);
    PlaySlide(true);
}

void UIPopupPersonalShop::OnClickNextPage() {
    // The size is cast to int before 1 is subtracted. An empty list then gives -1 and the method
    // returns; in unsigned arithmetic it would wrap to a huge number.
    if (_curPage >= static_cast<int>(shopPageList.size()) - 1) {
        return;
    }
    SetPage(_curPage + 1);
    PlaySlide(false);
}

void UIPopupPersonalShop::PlaySlide(bool fromLeft) {
    // _curPage is used as an index without a check, so it must name an existing page here.
    const bool onBanner = shopPageList[static_cast<size_t>(_curPage)].IsBanner();
    engine::GameObject* layout = (onBanner ? bannerPageRoot : listPageRoot).Get();
    engine::Animator* clips = layout != nullptr ? layout->GetComponent<engine::Animator>() : nullptr;
    if (clips == nullptr) {
        return;
    }
    // The clip depends on the kind of page arrived at, not the one left. Going back slides in from
    // the left, going forward from the right.
    const char* clip = onBanner ? (fromLeft ? kClipBannerFromLeft : kClipBannerFromRight)
                                : (fromLeft ? kClipListedFromLeft : kClipListedFromRight);
    clips->Play(clip);
}

// Called after a granted purchase. The top bar is asked about the kind of each page until one
// still has something to buy.
void UIPopupPersonalShop::Refresh() {
    ITopBar* hud = UIManager::Instance().TopBar();
    bool anyLeft = false;
    for (const PersonalShopPage& page : shopPageList) {
        if (hud != nullptr && hud->CheckPersonalShop(KindOfPage(page))) {
            anyLeft = true;
            break;
        }
    }
    if (!anyLeft) {
        if (hud != nullptr) {
            hud->RefreshPersonalShop();
        }
        UIManager::Instance().SetCommonNoticePopup({}, TableText::GetString("msg_youpurchasedallitems"),
                                                   TableText::GetString("common_confirm"), {});
        return;
    }
    // The pages are not built again, so a bought offer keeps its place. Drawing the page runs Init
    // on its cells, which reads the new purchase count and switches the button to purchased.
    SetPage(_curPage);
}

void UIPopupPersonalShop::OnClose() {
    // The base close runs first, so the lobby's next step begins only after it. On any page other
    // than the main lobby nothing more happens.
    UIPopup::OnClose();
    const auto current = UIManager::Instance().GetCurrentUIBaseInfo();
    if (current && current->pageEnum == eUIPage::UIMainLobby) {
        if (IMainLobbyPage* lobby = UIManager::Instance().GetCurrentPageInstance<IMainLobbyPage>()) {
            lobby->MainLobbyFlowNext();
        }
    }
}
