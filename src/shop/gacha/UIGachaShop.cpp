/*
 * Runs the lucky-shop page: product tabs, an image carousel, two buy buttons and the countdowns.
 * SetData picks the product and ends in OnClickGachaNation, which stores it in
 * GachaCtrl::selectedProductId and calls ShowGachaCategory; that copies the product's two rows
 * into GachaCtrl and refills the page from them. From then on TimeTick asks GachaCtrl for each
 * button's state and pushes it down, and a tap on a buy button goes back to GachaCtrl as a row id.
 * The selected id and rows are static state shared with GachaCtrl, so they must be set before the
 * Set methods that read them run.
 */
#include "shop/gacha/UIGachaShop.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/TextFormat.h"
#include "core/TimeManager.h"
#include "core/TutorialGate.h"
#include "core/eWealthType.h"
#include "engine/log.h"
#include "engine/platform/external_apps.h"
#include "engine/platform/platform.h"
#include "engine/widgets/grid.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "shop/ShopLinks.h"
#include "tables/TableText.h"
#include "tables/eUIPopup.h"
#include "tables/eUserItemType.h"
#include "ui/CustomButton.h"
#include "ui/IContentsMove.h"
#include "ui/INewMarks.h"
#include "ui/ITopBar.h"
#include "ui/UICommonDragView.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"

namespace {

constexpr const char* kTag = "UIGachaShop";
constexpr int kLuckyShopTutorial = 4;
constexpr int kTutorialProducts[] = {100, 200};

using UIRefs::SetText;

using UIRefs::SetShown;

// Both conditions matter: another tutorial may be playing, and it must not switch the page to the
// tutorial tabs.
bool InLuckyShopTutorial() {
    const TutorialGate& tutorial = TutorialGate::Get();
    return tutorial.IsTutorialPlaying() && tutorial.CurrentTutorialId() == kLuckyShopTutorial;
}

// The lucky-day discount on the lucky shop today, or none.
std::optional<float> LuckShopDiscount() {
    const auto& today = TableManager::Instance().luckydayToday;
    const auto found = today.find(TableManager::Luckyday::eBuffType::luckshopDiscount);
    if (found == today.end()) {
        return std::nullopt;
    }
    return found->second.buff_rate;
}

// (1 - rate) x 100 to the nearest whole number, halves to even.
int DiscountPercent(float rate) {
    // The rate is the share of the price that is still paid: 0.8 gives 20. In float that product
    // falls just below 20, so a plain cast would show 19.
    return static_cast<int>(std::nearbyint((1.0f - rate) * 100.0f));
}

// The pointer leads into the table itself, and null means there is no such row.
const TableManager::LuckyShopData* LuckyRow(int id) {
    const auto& rows = TableManager::Instance().luckyShopDic;
    const auto found = rows.find(id);
    return found != rows.end() ? &found->second : nullptr;
}

// Copies the row, so the selected data in GachaCtrl does not depend on a pointer into the table.
std::optional<TableManager::LuckyShopData> RowCopy(int id) {
    const TableManager::LuckyShopData* row = LuckyRow(id);
    return row != nullptr ? std::optional(*row) : std::nullopt;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// A buy button

void GachaShopBuyButton::OnAwake() {
    SetText(gachalabel, Text("luckyshop_cnt_01"));
    isNewCheck = false;
}

// Binds the button to a row, or hides it when the product has no such draw. It leaves price, icon
// and timer to the next TimeTick, so a caller has to follow it with one, as SetBuyButtons does.
void GachaShopBuyButton::InitData(const std::optional<TableManager::LuckyShopData>& row) {
    luckyShopData = row;
    if (!row) {
        Owner()->SetActive(false);
        return;
    }
    Owner()->SetActive(true);
    // SetButtonState ignores a state equal to the last one. Without this reset, a new product in
    // the same state as the old one would keep the old price and icon.
    nowBtnState = GachaCtrl::ePurchaseButtonState::None;
    timerText_ = RemainTimeText();
    SetText(gachalabel, Text("luckyshop_cnt_01"));
    SetText(discountLabel, TextFormat::Format("{0}%", {row->dc_rate}));
    SetShown(holdPickObject, row->hold_pick_yn == "Y");
    if (row->type == 1 && row->cnt == 1) {
        isNewCheck = true;
    }
}

// The lucky-day discount touches type 2 rows alone. In that case the button shows two prices,
// GetCost(true) as the one to pay and GetCost(false) beside it; otherwise the second label is
// hidden and GetCost(false) is the price.
void GachaShopBuyButton::SetPrice() {
    if (!luckyShopData) {
        return;
    }
    const std::optional<float> discount = LuckShopDiscount();
    if (luckyShopData->type == 2 && discount) {
        SetText(discountLabel, TextFormat::ToString(DiscountPercent(*discount), "N0"));
        SetText(gachaiprice, TextFormat::ToString(luckyShopData->GetCost(true), "N0"));
        SetText(lbFixedPrice, TextFormat::ToString(luckyShopData->GetCost(false), "N0"));
        SetShown(engine::Ref<engine::GameObject>(lbFixedPrice ? lbFixedPrice->Owner() : nullptr),
                 true);
        return;
    }
    if (lbFixedPrice) {
        lbFixedPrice->Owner()->SetActive(false);
    }
    SetText(gachaiprice, TextFormat::ToString(luckyShopData->GetCost(false), "N0"));
}

// A draw paid by ticket shows the picture of the row's own ticket item, while a paid or free draw
// shows the small icon of the row's currency.
void GachaShopBuyButton::SetCostIcon(bool ticket) {
    if (!costIconTexture || !luckyShopData) {
        return;
    }
    ResourceManager& resources = ResourceManager::Instance();
    if (ticket) {
        const auto& ui = TableManager::Instance().itemUIDataDic;
        const auto found = ui.find(luckyShopData->free_pick_item_id);
        costIconTexture->SetImage(resources.GetOtherIconTexture(
            found != ui.end() ? found->second.large_image : std::string(), true));
        return;
    }
    costIconTexture->SetImage(resources.GetOtherIconTexture(
        luckyShopData->GetWealthType() == eWealthType::coin ? "common_hud_coin_small"
                                                              : "common_hud_sapphire_small",
        true));
}

// Redraws the button on a change of state only, since TimeTick calls it on every tick. Price,
// caption, icon and mark are therefore written once per state and hold until the state changes or
// InitData resets it.
void GachaShopBuyButton::SetButtonState(GachaCtrl::ePurchaseButtonState state) {
    using S = GachaCtrl::ePurchaseButtonState;
    if (state == nowBtnState || !luckyShopData) {
        return;
    }
    nowBtnState = state;
    const std::string tickets = TextFormat::ToString(luckyShopData->free_pick_item_cnt, "N0");
    // FreePickWaiting also runs SetPrice, but the discount label stays hidden there, because that
    // state shows the free-pick timer.
    const bool discountShown = state == S::Normal && LuckShopDiscount().has_value() &&
                               luckyShopData->type == 2;
    if (discountLabel) {
        discountLabel->Owner()->SetActive(discountShown);
    }
    if (freePickTimerLabel) {
        freePickTimerLabel->Owner()->SetActive(state == S::FreePickWaiting ||
                                               state == S::FreePickWaitingAndTicketPick);
    }
    switch (state) {
        case S::Normal:
        case S::FreePickWaiting:
            SetPrice();
            SetText(gachalabel, Text("luckyshop_cnt_01"));
            SetCostIcon(false);
            SetShown(newMark, false);
            break;
        case S::TicketPickNormal:
        case S::TicketPick:
        case S::FreePickWaitingAndTicketPick:
            SetText(gachaiprice, tickets);
            SetText(gachalabel, Text("luckyshop_cnt_01"));
            SetCostIcon(true);
            if (state != S::TicketPickNormal) {
                SetShown(newMark, false);
            }
            break;
        case S::FreePick:
            SetText(gachaiprice, "0");
            SetText(gachalabel, Text("luckyshop_free"));
            SetCostIcon(false);
            SetShown(newMark, true);
            break;
        case S::None:
            break;
    }
    // SetPrice decides about the fixed price, and just the two excluded states call it. In the
    // others a fixed price left from a discounted state would stand beside the ticket count or the
    // zero.
    if (state != S::Normal && state != S::FreePickWaiting && lbFixedPrice) {
        lbFixedPrice->Owner()->SetActive(false);
    }
}

// Applies the state first, because that is what shows or hides the timer label, then updates the
// countdown if the button is waiting for its next free pick.
void GachaShopBuyButton::TimeTick(GachaCtrl::ePurchaseButtonState state) {
    using S = GachaCtrl::ePurchaseButtonState;
    SetButtonState(state);
    if (!luckyShopData || !Utils::ConvertYN(luckyShopData->free_pick_yn) ||
        (state != S::FreePickWaiting && state != S::FreePickWaitingAndTicketPick)) {
        return;
    }
    const auto& picks = DataManager::Instance().freePickDataDic;
    // Free picks are recorded per row id, not per product. Without a record there is no start time
    // to count from, so the label is left alone.
    const auto pick = picks.find(luckyShopData->id);
    if (pick == picks.end() || !freePickTimerLabel) {
        return;
    }
    // The next free pick is due free_pick_delay seconds after the last one: a delay of 7200 after
    // a pick at 10:00 counts down to 12:00.
    const DateTime due = pick->second.lastPickTime.AddSeconds(luckyShopData->free_pick_delay);
    // The label keeps its text when a second passes without a change of the shown value.
    if (timerText_.Update(due)) {
        freePickTimerLabel->SetText(timerText_.Text());
    }
}

// ---------------------------------------------------------------------------------------------
// A product tab

void UIButtonNations::OnAwake() {
    SetNormalStatus();
}

// Binds the tab to a product and switches it on. It leaves the selected look and the new mark as
// they are; OnClickGachaNation sets the first and SetGachaNationButtons the second.
void UIButtonNations::Set(const TableManager::LuckyShopProductData& product,
                          const TableManager::LuckyShopListOrder& order) {
    _productData = product;
    _orderData = order;
    Owner()->SetActive(true);
    SetText(nationlabel_normal, Text(order.lucky_shop_name));
    SetText(nationlabel_selection, Text(order.lucky_shop_name));
}

// The page is looked up at the time of the tap, so the tab keeps no reference to it, and a tap
// while another page is current does nothing.
void UIButtonNations::OnClick() {
    if (UIGachaShop* page = UIManager::Instance().GetCurrentPageInstance<UIGachaShop>()) {
        page->OnClickGachaNation(ProductId());
    }
}

void UIButtonNations::SetActiveNewMark(bool shown) {
    SetShown(newMark, shown);
}

// The three status methods each write all three objects, so they can be called from any earlier
// status and leave exactly one look requested.
void UIButtonNations::SetNormalStatus() {
    SetShown(normalstatus, true);
    SetShown(selectedstatus, false);
    SetShown(lockimgGO, false);
    Buttonstatus = eBUTTONSTATUS::NORMAL;
}

void UIButtonNations::SetSelectedStatus() {
    SetShown(normalstatus, false);
    SetShown(selectedstatus, true);
    SetShown(lockimgGO, false);
    Buttonstatus = eBUTTONSTATUS::SELECT;
}

void UIButtonNations::SetLockStatus() {
    SetShown(normalstatus, false);
    SetShown(selectedstatus, false);
    SetShown(lockimgGO, true);
    Buttonstatus = eBUTTONSTATUS::LOCK;
}

// An unbound tab logs an error and yields -1. The page's loops check _productData first, so spare
// tabs do not fill the log.
int UIButtonNations::ProductId() const {
    if (!_productData) {
        engine::Log::Error("UIButtonNations", "product data is null");
        return -1;
    }
    return _productData->product_id;
}

// ---------------------------------------------------------------------------------------------
// The page

std::vector<TableManager::LuckyShopListOrder> UIGachaShop::OpenProducts() {
    const TableManager& tables = TableManager::Instance();
    const DateTime now = TimeManager::Instance().presentServerTime();
    std::vector<TableManager::LuckyShopListOrder> open;
    for (const auto& [order, row] : tables.luckyShopListOrderDic) {
        // alltime_shop of 1 marks a row with a sales period, and both its start and its end still
        // count as open. Rows with another value skip the time check.
        if (row.alltime_shop == 1 && (now < row.GetStartTime() || now > row.GetEndTime())) {
            continue;
        }
        // A row gets into the result only if its shop row and product row exist. SetData relies on
        // that when it dereferences LuckyRow without a null check.
        const TableManager::LuckyShopData* shop = LuckyRow(row.lucky_shop_id);
        if (shop == nullptr || !tables.luckyShopProductDic.contains(shop->product_id)) {
            engine::Log::Error(kTag, "can not found lucky shop id : " +
                                         std::to_string(shop == nullptr ? row.lucky_shop_id
                                                                        : shop->product_id));
            continue;
        }
        open.push_back(row);
    }
    return open;
}

// Chooses the product to open with: the first open one by default, or the one asked for in
// parameter 0 if it is open. With nothing open and nothing accepted from the parameter, the id is
// 0.
void UIGachaShop::SetData(const ParameterArray& param) {
    std::vector<int> products;
    for (const auto& row : OpenProducts()) {
        const int product = LuckyRow(row.lucky_shop_id)->product_id;
        // Several order rows can lead to one product. The list serves as a set of valid choices,
        // so a repeat is logged and dropped.
        if (std::find(products.begin(), products.end(), product) != products.end()) {
            engine::Log::Warning(kTag, "duplicated product id : " + std::to_string(product));
            continue;
        }
        products.push_back(product);
    }
    const int first = products.empty() ? 0 : products.front();
    engine::Log::Info(kTag, TextFormat::Format("gacha first product id : {0}", {first}));
    GachaCtrl::selectedProductId = first;
    if (const int* asked = UIParam::Get<int>(param, 0)) {
        engine::Log::Info(kTag, TextFormat::Format("gacha parameter product id : {0}", {*asked}));
        // The tutorial may ask for a product that is not on sale now, because its tabs are bound
        // without the period check as well.
        if (std::find(products.begin(), products.end(), *asked) != products.end() ||
            InLuckyShopTutorial()) {
            GachaCtrl::selectedProductId = *asked;
        } else {
            engine::Log::Warning(kTag, "not opened gacha : " + std::to_string(*asked));
        }
    }
    if (ITopBar* hud = UIManager::Instance().TopBar()) {
        hud->SetHUDState(eHUDState::BACK_BUTTON_WITH_WEALTH);
    }
    SetText(titlelabel, Text("content_name_luckyshop"));
    SetText(mileageShopBtnLabel, Text("content_name_mileageshop_name"));
    SetText(rewardListBtnLabel, Text("txt_luckyshop_getwearlist"));
    SetText(probListBtnLabel, Text("txt_luckyshop_prob_check"));
    // The tabs have to be bound before the selection, since OnClickGachaNation highlights active,
    // bound tabs only. Going through the tap handler also plays the touch sound when the page
    // opens.
    SetGachaNationButtons();
    OnClickGachaNation(GachaCtrl::selectedProductId);
    TimeTick();
    // TimeManager keeps this callback apart from the page, so it holds a Ref and tests it before
    // use. OnDestroying removes the callback under the same kTick key.
    engine::Ref<UIGachaShop> self(this);
    TimeManager::Instance().AddTickEvent(kTick, [self] {
        if (self) {
            self->TimeTick();
        }
    });
}

void UIGachaShop::OnDestroying() {
    TimeManager::Instance().RemoveTickEvent(kTick);
}

// Reads again what a draw or a new server answer can change: owned wears, ticket count, tab marks,
// gold tickets and button states. The selected product and the carousel stay as they are.
void UIGachaShop::Refresh() {
    InitLimitWearList();
    SetTicketData();
    SetGachaNationButtons();
    RefreshRealPrizeCount();
    TimeTick();
}

// Switches all tabs off, then hands them out from the front of the list. Tabs not reached stay
// hidden but keep the product of an earlier binding.
void UIGachaShop::SetGachaNationButtons() {
    for (const auto& button : countrybuttonlist) {
        if (button) {
            button->Owner()->SetActive(false);
        }
    }
    const TableManager& tables = TableManager::Instance();
    size_t next = 0;
    // The counter moves on only after both lookups succeed, so a row without shop or product data
    // leaves no gap between tabs. Once the tab list is used up, further rows get no tab.
    auto bind = [&](const TableManager::LuckyShopListOrder& order, bool marks) {
        if (next >= countrybuttonlist.size() || !countrybuttonlist[next]) {
            return;
        }
        const TableManager::LuckyShopData* shop = LuckyRow(order.lucky_shop_id);
        if (shop == nullptr) {
            return;
        }
        const auto product = tables.luckyShopProductDic.find(shop->product_id);
        if (product == tables.luckyShopProductDic.end()) {
            return;
        }
        UIButtonNations& button = *countrybuttonlist[next++];
        button.Set(product->second, order);
        bool mark = false;
        if (marks) {
            const INewMarks& news = INewMarks::Get();
            // A product with a free pick is marked by its free-pick state. Of the rest, types 1
            // and 2 never get a mark, and the other types get the event mark.
            if (Utils::ConvertYN(shop->free_pick_yn)) {
                mark = news.CheckFreeGachaNewMarkButton(shop->product_id);
            } else if (shop->type != 1 && shop->type != 2) {
                mark = news.CheckLuckyShopEventNewMarkButton(shop->product_id);
            }
        }
        button.SetActiveNewMark(mark);
    };
    if (InLuckyShopTutorial()) {
        // The outer loop runs over the wanted products, so the tabs come out in the order of
        // kTutorialProducts, whatever the table's order. The period check and the new marks are
        // both left out here.
        for (int wanted : kTutorialProducts) {
            for (const auto& [order, row] : tables.luckyShopListOrderDic) {
                if (row.lucky_shop_id == wanted) {
                    bind(row, false);
                    break;
                }
            }
        }
    } else {
        for (const auto& row : OpenProducts()) {
            bind(row, true);
        }
    }
    if (engine::GameObject* tabs = gridCountryBtn.Get()) {
        if (auto* grid = tabs->GetComponent<engine::Grid>()) {
            grid->Reposition();
        }
    }
    // Dragging is pointless while all tabs fit: with exactly kVisibleTabs bound it is off, with
    // one more it is on.
    const bool draggable = next > kVisibleTabs;
    for (const auto& button : countrybuttonlist) {
        if (button && button->Owner()->ActiveSelf()) {
            if (auto* drag = button->Owner()->GetComponent<UICommonDragView>()) {
                drag->SetEnabled(draggable);
            }
        }
    }
}

void UIGachaShop::OnClickGachaNation(int productId) {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    for (const auto& button : countrybuttonlist) {
        // Checking the product alone would not do, because hidden tabs may still carry one from an
        // earlier binding.
        if (!button || !button->Owner()->ActiveSelf() || !button->_productData) {
            continue;
        }
        if (button->ProductId() == productId) {
            button->SetSelectedStatus();
        } else {
            button->SetNormalStatus();
        }
    }
    // ShowGachaCategory takes the product from this shared id, not from a parameter, so the id has
    // to be stored first.
    GachaCtrl::selectedProductId = productId;
    ShowGachaCategory();
}

// Rebuilds everything on the page that depends on the product. The carousel is reset first, so
// that no timer or slide of the former product runs on over the new image list.
void UIGachaShop::ShowGachaCategory() {
    ResetCarousel();
    const int product = GachaCtrl::selectedProductId;
    // Product 100 takes row 100 for the single draw and row 101 for the ten-draw. A missing row
    // becomes an empty optional, which later hides its button.
    GachaCtrl::selectedOneGachaData = RowCopy(product);
    GachaCtrl::selectedTenGachaData = RowCopy(product + 1);
    const auto& one = GachaCtrl::selectedOneGachaData;
    const TableManager& tables = TableManager::Instance();

    const bool realPrize = one && one->type == 7;
    SetShown(objRealPrize, realPrize);
    if (realPrize) {
        SetText(lbRealPrizeName, tables.GetStringName(eUserItemType::item, GachaCtrl::GOLD_TICKET_ID));
        RefreshRealPrizeCount();
    }
    // Looking at an event product counts as having seen it, so its event mark is cleared. The tab
    // is then marked again only if a free pick is waiting, since that reason does not go away by
    // looking.
    if (one && one->type != 1 && one->type != 2) {
        INewMarks& news = INewMarks::Get();
        news.UnMarkNewEventLuckyShop(one->product_id);
        for (const auto& button : countrybuttonlist) {
            if (button && button->_productData && button->ProductId() == product) {
                button->SetActiveNewMark(Utils::ConvertYN(one->free_pick_yn) &&
                                         news.CheckFreeGachaNewMarkButton(one->product_id));
            }
        }
    }
    const auto productRow = tables.luckyShopProductDic.find(product);
    if (productRow != tables.luckyShopProductDic.end()) {
        SetText(productDescLabel, Text(productRow->second.lucky_hold_language_id));
        SetText(productNameLabel, Text(productRow->second.lucky_product_language_id));
    }
    if (ITopBar* hud = UIManager::Instance().TopBar()) {
        hud->SetWealthBox(1, eWealthType::heart);
        hud->SetWealthBox(2, eWealthType::inapp_sapphire);
        hud->SetWealthBox(3, one && one->type == 1 ? eWealthType::coin : eWealthType::free_sapphire);
    }

    _imageList.clear();
    for (const auto& image : tables.luckyShopEventImgList) {
        if (image.lucky_shop_id == product) {
            _imageList.push_back(image);
        }
    }
    // The stable sort keeps images with equal img_order in table order, so the carousel does not
    // change its sequence between visits.
    std::stable_sort(_imageList.begin(), _imageList.end(),
                     [](const auto& a, const auto& b) { return a.img_order < b.img_order; });
    // One image needs no indicators, arrows or timer; all three appear from two images on.
    for (size_t i = 0; i < indicators.size(); ++i) {
        SetShown(indicators[i], i < _imageList.size() && _imageList.size() > 1);
    }
    SetShown(objArrow, _imageList.size() > 1);
    // Needs the sorted list and the index 0 left by ResetCarousel.
    RefreshImageSlots();
    if (_imageList.size() > 1) {
        StartAutoMove();
    }

    // Must come before SetBuyButtons, whose TimeTick fills in the period countdown prepared here.
    // In the other order the label would stay empty until the next tick.
    SetUpdateRemainTimer();
    SetBuyButtons();
    InitLimitWearList();
    SetMileageShopBtn();
    SetTicketData();
    SetLuckydayIcon();
    SetCountryLabel();
}

// Fills the left, centre and right slots with the previous, current and next image, and brightens
// the current indicator.
void UIGachaShop::RefreshImageSlots() {
    const int count = static_cast<int>(_imageList.size());
    for (int slot = 0; slot < 3; ++slot) {
        EventGachaShopImageSlot* cell = imagesSlots[static_cast<size_t>(slot)].Get();
        if (cell == nullptr) {
            continue;
        }
        // Clears the pictures of the former product and keeps the modulo below from dividing by
        // zero.
        if (count == 0) {
            if (cell->imageTexture) {
                cell->imageTexture->SetImage(nullptr);
            }
            continue;
        }
        // The remainder of a negative number is negative in C++, hence the added count. With 3
        // images and index 0, the left slot gives (-1 + 3) % 3 = 2, the centre 0 and the right 1.
        // A single image fills all three slots.
        const int image = ((_imageIdx + slot - 1) % count + count) % count;
        cell->Set(_imageList[static_cast<size_t>(image)].img_name);
    }
    for (size_t i = 0; i < indicators.size(); ++i) {
        if (indicators[i]) {
            if (auto* sprite = indicators[i]->GetComponent<engine::Widget>()) {
                sprite->SetAlpha(static_cast<int>(i) == _imageIdx ? 1.0f : 0.4f);
            }
        }
    }
}

// Brings the carousel back to its first image at rest. MoveImage rotates the slot array, so
// positions go by a slot's present place in the array, not by which object it once was.
void UIGachaShop::ResetCarousel() {
    _imageIdx = 0;
    const float xs[3] = {-kSlotX, 0.0f, kSlotX};
    for (size_t i = 0; i < imagesSlots.size(); ++i) {
        if (EventGachaShopImageSlot* cell = imagesSlots[i].Get()) {
            engine::Vec2& at = cell->Owner()->GetTransform().localPosition;
            at.x = xs[i];
        }
    }
    _isMoving = false;
    for (const auto& tween : _tweenList) {
        if (engine::TweenPosition* live = tween.Get()) {
            // The callback goes before the stop, so an interrupted slide cannot reach
            // OnFinishedMoveImage and start the timer again.
            live->ClearOnFinished();
            live->Stop();
        }
    }
    _tweenList.clear();
    StopAutoMove();
}

// Stops a running timer first, so there is at most one and the wait starts from zero.
void UIGachaShop::StartAutoMove() {
    StopAutoMove();
    _autoMoveTimer = StartRoutine(AutoMoveTimer());
}

void UIGachaShop::StopAutoMove() {
    StopRoutine(_autoMoveTimer);
}

// Waits and moves once, without a loop. The next wait is started by OnFinishedMoveImage, so the
// pause is counted from the end of a slide, not from its start.
engine::Routine UIGachaShop::AutoMoveTimer() {
    co_await engine::WaitForSeconds{kAutoMoveSeconds};
    MoveImage(true);
}

void UIGachaShop::OnClickArrow(int isRight) {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    // A second move during a slide would rotate slots that are still under way, so taps are
    // dropped until the slide has ended.
    if (_isMoving || _imageList.size() < 2) {
        return;
    }
    // Keeps the timer from firing in the middle of the player's slide; the end of that slide
    // starts it again.
    StopAutoMove();
    MoveImage(isRight == 1);
}

// Slides the carousel by one image. The pictures are not changed here: the arriving slot already
// shows the new current image, because RefreshImageSlots fills both neighbours ahead.
void UIGachaShop::MoveImage(bool forward) {
    const int count = static_cast<int>(_imageList.size());
    if (count < 1 || !imagesSlots[0] || !imagesSlots[1] || !imagesSlots[2]) {
        return;
    }
    // Wraps at both ends: with 3 images, forward from 2 gives 0 and back from 0 gives 2.
    _imageIdx = ((_imageIdx + (forward ? 1 : -1)) % count + count) % count;
    _isMoving = true;
    auto [left, centre, right] = imagesSlots;
    // The slot that leaves one side jumps to the other; the two others slide.
    const auto jump = [](const engine::Ref<EventGachaShopImageSlot>& cell, float x) {
        cell->Owner()->GetTransform().localPosition.x = x;
    };
    const auto slide = [this](const engine::Ref<EventGachaShopImageSlot>& cell, float x) {
        engine::GameObject& object = *cell->Owner();
        engine::TweenPosition* tween =
            engine::TweenPosition::Begin(object, kSlideSeconds, {x, object.GetTransform().localPosition.y});
        // Drops any callback the tween still carries from an earlier slide. The new one is added
        // further down, after this.
        tween->ClearOnFinished();
        _tweenList.emplace_back(tween);
        return tween;
    };
    engine::TweenPosition* arriving = nullptr;
    if (forward) {
        jump(left, kSlotX);
        slide(centre, -kSlotX);
        arriving = slide(right, 0.0f);
        // The array is put back into left, centre, right order to match the new positions, which
        // the next move and ResetCarousel rely on.
        imagesSlots = {centre, right, left};
    } else {
        jump(right, -kSlotX);
        slide(centre, kSlotX);
        arriving = slide(left, 0.0f);
        imagesSlots = {right, left, centre};
    }
    engine::Ref<UIGachaShop> self(this);
    // Only the arriving slot reports the end, so OnFinishedMoveImage runs once per move although
    // two slots slide.
    arriving->AddOnFinished(
        [self] {
            if (UIGachaShop* live = self.Get()) {
                live->OnFinishedMoveImage();
            }
        },
        true);
}

// The slot that jumped across still shows an old neighbour; the refresh gives it the right image
// while it stands at the side. Then the next wait begins.
void UIGachaShop::OnFinishedMoveImage() {
    _isMoving = false;
    _tweenList.clear();
    RefreshImageSlots();
    StartAutoMove();
}

// Decides whether the product has a sales period to show, and sets periodRow_ only while that
// period runs. TimeTick counts down just when periodRow_ is set.
void UIGachaShop::SetUpdateRemainTimer() {
    periodRow_.reset();
    // A new product's countdown starts from an empty text.
    periodText_ = RemainTimeText();
    const int product = GachaCtrl::selectedProductId;
    if (product == 1) {
        SetShown(objPeriod, false);
        return;
    }
    const TableManager& tables = TableManager::Instance();
    for (const auto& [order, row] : tables.luckyShopListOrderDic) {
        if (row.lucky_shop_id != product) {
            continue;
        }
        if (row.alltime_shop == 0) {
            SetShown(objPeriod, false);
            return;
        }
        SetShown(objPeriod, true);
        const auto productRow = tables.luckyShopProductDic.find(product);
        SetText(lbPeriodTitle, productRow != tables.luckyShopProductDic.end()
                                   ? Text(productRow->second.lucky_shop_phrase)
                                   : std::string());
        // A fresh RemainTimeText already stands for nothing left, so an update that finds no time
        // reports no change and would not clear the former product's text.
        SetText(lbPeriodRemain, "");
        const DateTime now = TimeManager::Instance().presentServerTime();
        if (now >= row.GetStartTime() && now <= row.GetEndTime()) {
            periodRow_ = row;
        }
        return;
    }
}

void UIGachaShop::SetBuyButtons() {
    if (Buy1Buttoncomponent) {
        Buy1Buttoncomponent->InitData(GachaCtrl::selectedOneGachaData);
    }
    if (Buy10Buttoncomponent) {
        Buy10Buttoncomponent->InitData(GachaCtrl::selectedTenGachaData);
    }
    // InitData left both buttons without a state, so the tick is run at once instead of waiting
    // for the next one.
    TimeTick();
}

// Asks for the state of both buttons anew each time, so a free pick that becomes due while the
// page is open shows up without a refresh. A missing row is skipped, its button being hidden
// already.
void UIGachaShop::TimeTick() {
    if (Buy1Buttoncomponent && GachaCtrl::selectedOneGachaData) {
        Buy1Buttoncomponent->TimeTick(
            GachaCtrl::GetPurchaseBtnState(&*GachaCtrl::selectedOneGachaData));
    }
    if (Buy10Buttoncomponent && GachaCtrl::selectedTenGachaData) {
        Buy10Buttoncomponent->TimeTick(
            GachaCtrl::GetPurchaseBtnState(&*GachaCtrl::selectedTenGachaData));
    }
    if (periodRow_) {
        if (periodText_.Update(periodRow_->GetEndTime())) {
            SetText(lbPeriodRemain, periodText_.Text());
        }
        // The empty text has reached the label by now. Dropping the row ends the countdown, and
        // later ticks skip this part.
        if (periodText_.Text().empty()) {
            periodRow_.reset();
        }
    }
}

// Counts the product's limited wears and how many the player owns, shown as 3/10 for instance. The
// label's parent is hidden when the product lists none.
void UIGachaShop::InitLimitWearList() {
    int listed = 0;
    int owned = 0;
    const DataManager& data = DataManager::Instance();
    for (const auto& wear : TableManager::Instance().luckyShopLimitedWearDataList) {
        if (wear.lucky_shop_id != GachaCtrl::selectedProductId) {
            continue;
        }
        ++listed;
        owned += data.IsHaveUserItem(eUserItemType::wear, wear.wear_id) ? 1 : 0;
    }
    if (limitWaerCollectCountLabel) {
        limitWaerCollectCountLabel->Owner()->Parent()->SetActive(listed > 0);
        limitWaerCollectCountLabel->SetText(TextFormat::Format("{0}/{1}", {owned, listed}));
    }
}

void UIGachaShop::SetMileageShopBtn() {
    const auto& one = GachaCtrl::selectedOneGachaData;
    // A mileage_id of 0 means that the product has no mileage shop, so the button is hidden.
    const bool shown = one && one->mileage_id != 0;
    SetShown(mileageShopBtnObj, shown);
    if (shown && mileageShopTexture) {
        mileageShopTexture->SetImage(
            ResourceManager::Instance().GetItemIcon(one->mileage_id, eIconSize::small));
    }
}

// A free_pick_item_id of 0 means that the product takes no tickets. It reads the held count anew,
// which is why Refresh calls it too.
void UIGachaShop::SetTicketData() {
    const auto& one = GachaCtrl::selectedOneGachaData;
    const bool ticket = one && one->free_pick_item_id != 0;
    SetShown(objTicketBtn, ticket);
    auto place = [](const engine::Ref<GachaShopBuyButton>& button, float x) {
        if (button) {
            button->Owner()->GetTransform().localPosition.x = x;
        }
    };
    // Both buttons move right to make room for the ticket button. The positions are written in
    // either case, so a product without tickets gets the plain layout back.
    place(Buy1Buttoncomponent, ticket ? -30.0f : -120.0f);
    place(Buy10Buttoncomponent, ticket ? 235.0f : 150.0f);
    if (!ticket) {
        return;
    }
    const auto& ui = TableManager::Instance().itemUIDataDic;
    const auto found = ui.find(one->free_pick_item_id);
    if (found != ui.end() && ticketTexture) {
        ticketTexture->SetImage(
            ResourceManager::Instance().GetOtherIconTexture(found->second.large_image, true));
    }
    SetText(gachaTicketCntLabel,
            TextFormat::ToString(DataManager::Instance().GetHaveItemCount(one->free_pick_item_id),
                                 "N0"));
}

void UIGachaShop::SetLuckydayIcon() {
    const auto& one = GachaCtrl::selectedOneGachaData;
    const std::optional<float> discount = LuckShopDiscount();
    // The same condition as in SetPrice, so the badge and the discounted price appear together.
    const bool shown = one && one->type == 2 && discount.has_value();
    SetShown(discountObj, shown);
    if (!shown) {
        return;
    }
    SetText(discountValueLabel,
            TextFormat::Format("{0}%", {TextFormat::ToString(DiscountPercent(*discount), "N0")}));
    SetText(discountDateLabel, "");
    SetText(lbLuckyday, Text("luckyday_luckyshop"));
}

void UIGachaShop::SetCountryLabel() {
    const auto& one = GachaCtrl::selectedOneGachaData;
    if (one) {
        // The text key is built from the mileage id: 3 leads to country_name_300.
        SetText(lbCountry, Text("country_name_" + std::to_string(one->mileage_id * 100)));
    }
}

// Shows the count held in DataManager and sends nothing; OnClickedRefreshRealPrize is the way to
// ask the server.
void UIGachaShop::RefreshRealPrizeCount() {
    SetText(lbRealPrizeCount, std::to_string(DataManager::Instance().leftGoldTicketCount));
}

void UIGachaShop::OnClickBuy1Product() {
    if (InLuckyShopTutorial()) {
        // The tutorial draws row 1 whichever tab is selected. The shared id itself is changed, so
        // code that reads it afterwards sees 1 as well.
        GachaCtrl::selectedProductId = GachaCtrl::TUTORIAL_ROW;
    }
    GachaCtrl::BuyLuckyShop(GachaCtrl::selectedProductId);
}

// BuyLuckyShop takes a row id, so the ten-draw of product 100 is bought as 101. The row is not
// checked here, but InitData hides this button when there is none.
void UIGachaShop::OnClickBuy10Product() {
    GachaCtrl::BuyLuckyShop(GachaCtrl::selectedProductId + 1);
}

void UIGachaShop::OnClickShowRewardList() {
    if (GachaCtrl::selectedOneGachaData) {
        UIManager::Instance().AddPopup(eUIPopup::UIPopupGachaRewardList,
                                       Utils::ToParameter(*GachaCtrl::selectedOneGachaData));
    }
}

void UIGachaShop::OnClickShowProbList() { ShowSelectedProbability(); }

void UIGachaShop::ShowSelectedProbability() {
    const auto& one = GachaCtrl::selectedOneGachaData;
    // Type 5 shows its odds in a popup of the game, while the other types open the page whose
    // address comes from the text table.
    if (one && one->type == 5) {
        UIManager::Instance().AddPopup(eUIPopup::UIPopupGachaRewardInfo, Utils::ToParameter(*one));
        return;
    }
    const TableManager& tables = TableManager::Instance();
    const auto product = tables.luckyShopProductDic.find(GachaCtrl::selectedProductId);
    if (product == tables.luckyShopProductDic.end()) {
        return;
    }
    // Only web addresses leave the game for the browser.
    OpenWebAddress(Text(product->second.url_prob_language_id));
}

void UIGachaShop::OnClickMileageShop() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    const auto& one = GachaCtrl::selectedOneGachaData;
    if (!one) {
        return;
    }
    // Stored before the move, while this page is still the current one. The product sits at index
    // 0, where SetData looks for the product to open.
    UIManager::Instance().SetCurrentBasePageParam(Utils::ToParameter(GachaCtrl::selectedProductId));
    IContentsMove::Get().MoveContents(eMoveContents::MileageShop,
                                                 Utils::ToParameter(one->mileage_id));
}

void UIGachaShop::OnClickedRefreshRealPrize() {
    engine::Log::Info(kTag, "OnClickedRefreshRealPrize");
    engine::Ref<UIGachaShop> self(this);
    // The answer may come after the page is gone, so the callback holds a Ref and tests it before
    // touching the label.
    NetworkManager::Instance().RequestGetLuckshopEvent([self](const ParameterArray&) {
        if (self) {
            self->RefreshRealPrizeCount();
        }
    });
}
