/*
 * Runs the shop page that shows lucky-shop products and vending machines as tabs over one shared
 * set of widgets. Set builds the tabs and selects one; OnSelectTab records the choice and calls
 * RefreshPage, which resets the two pick buttons, refills texts, counters and banner, and ends
 * with a TimeTick that gives the buttons their state. The same tick repeats while the page lives,
 * so button states and countdowns follow the clock. Lucky-shop choices live in GachaCtrl's static
 * fields, which must be set before the refresh reads them. A vending pick runs through a static
 * function and returns to the page instance then current.
 */
#include "shop/vending/UIVendingShop.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

#include "analytics/FirebaseLogManager.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/TextFormat.h"
#include "core/TimeManager.h"
#include "core/TutorialGate.h"
#include "core/eWealthType.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/platform/external_apps.h"
#include "engine/platform/platform.h"
#include "engine/tween.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/text_effect.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "shop/gacha/UIGachaShop.h"
#include "tables/TableText.h"
#include "tables/eUIPopup.h"
#include "tables/eUserItemType.h"
#include "ui/GachaPageIndicator.h"
#include "ui/IContentsMove.h"
#include "ui/INewMarks.h"
#include "ui/ITopBar.h"
#include "ui/LoadingManager.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"

namespace {

constexpr const char* kTag = "UIVendingShop";
// The tutorial after the lucky-shop one: until it is done the page shows the two tutorial
// products only.
constexpr int kJourneyTutorial = 5;
constexpr int kTutorialRows[] = {100, 200};
// The lucky-shop type whose page shows the real-prize box with the number of gold tickets left.
constexpr int kGoldTicketType = 7;
// The reward_type that RefreshVending counts in its owned/listed figure; limited rewards of other
// types are left out.
constexpr int kLimitedWear = 1;

using UIRefs::SetText;

using UIRefs::SetShown;

bool InTutorialMode() {
    return !TutorialGate::Get().IsCompleted(kJourneyTutorial);
}

// Returns null for an unknown id. The pointer refers to the table's own row, so code that keeps
// the data stores a copy.
const TableManager::LuckyShopData* LuckyRow(int id) {
    const auto& rows = TableManager::Instance().luckyShopDic;
    const auto found = rows.find(id);
    return found != rows.end() ? &found->second : nullptr;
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

// An item without a row gives an empty name, and the callers then leave their icon as it is.
std::string ItemLargeImage(int itemId) {
    const auto& rows = TableManager::Instance().itemUIDataDic;
    const auto found = rows.find(itemId);
    return found != rows.end() ? found->second.large_image : std::string();
}

// "hh:mm:ss" from one hour up, else "mm:ss"; nothing below zero.
std::string Countdown(long long seconds) {
    // Clamping first keeps a due time that has passed at "00:00". Otherwise 3725 gives "01:02:05"
    // and 125 gives "02:05".
    seconds = std::max(0LL, seconds);
    const long long hours = seconds / 3600;
    const long long minutes = seconds % 3600 / 60;
    const long long rest = seconds % 60;
    return hours > 0 ? TextFormat::Format("{0:D2}:{1:D2}:{2:D2}", {hours, minutes, rest})
                     : TextFormat::Format("{0:D2}:{1:D2}", {minutes, rest});
}

int RandomLoadingLine() {
    // The generator is static, so it is seeded once and later calls draw on from it. Both ends
    // count: the result is 1, 2, 3 or 4, and BeginVendingPick appends it to the loading text's id.
    static std::minstd_rand draws{std::random_device{}()};
    return std::uniform_int_distribution<int>(1, 4)(draws);
}

// Tab background colours as red, green and blue from 0 to 255, indexed by tab. kSelectedColors
// holds the selected shade under the same index, so both tables must keep the same length and
// order, and the bound of 7 in SetColor must match them.
constexpr std::array<std::array<int, 3>, 7> kNormalColors{{{152, 85, 105},
                                                           {10, 84, 84},
                                                           {95, 55, 19},
                                                           {69, 89, 113},
                                                           {42, 67, 57},
                                                           {88, 59, 47},
                                                           {111, 48, 45}}};
constexpr std::array<std::array<int, 3>, 7> kSelectedColors{{{211, 123, 149},
                                                             {19, 173, 172},
                                                             {190, 111, 39},
                                                             {139, 179, 226},
                                                             {84, 135, 114},
                                                             {177, 118, 95},
                                                             {222, 97, 90}}};

// Scales the channels from 0..255 to 0..1, so 255 becomes 1.0 and 51 becomes 0.2; alpha is fully
// opaque.
engine::Color ColorOf(const std::array<int, 3>& rgb) {
    return {static_cast<float>(rgb[0]) / 255.0f, static_cast<float>(rgb[1]) / 255.0f,
            static_cast<float>(rgb[2]) / 255.0f, 1.0f};
}

GachaShopData2 LuckyTab(const TableManager::LuckyShopData& row) {
    GachaShopData2 data;
    data.luckyShopData = row;
    return data;
}

// The tab's banner pictures, in their order.
std::vector<std::string> BannerImages(const GachaShopData2& tab) {
    std::vector<TableManager::LuckyShopEventImageData> rows;
    for (const auto& image : TableManager::Instance().luckyShopEventImgList) {
        if (tab.luckyShopData && image.lucky_shop_id == tab.luckyShopData->id) {
            rows.push_back(image);
        }
    }
    // The sort is stable, so pictures with the same img_order stay in table order. A tab without
    // lucky-shop data has collected no rows and ends with an empty list.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.img_order < b.img_order; });
    std::vector<std::string> images;
    for (const auto& row : rows) {
        images.push_back(row.img_name);
    }
    return images;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// A tab

void UIVendingTabBtn::Set(const GachaShopData2& tab) {
    // The button keeps its own copy of the tab data; SelectedTab and the loops over tabBtns read
    // it from here.
    data = tab;
    SetState(TabBtnState::Normal);
    std::string title;
    if (tab.isVendingShop && tab.vendingShopData) {
        if (const TableManager::VendingUI* look = VendingLogic::FindVendingUI(tab.vendingShopData->id)) {
            title = Text(look->category_name);
        }
    } else if (tab.luckyShopData) {
        // The title stands in the list table, which is keyed by order, so the product has to be
        // searched by its id. A product not listed there leaves both titles empty.
        for (const auto& [order, row] : TableManager::Instance().luckyShopListOrderDic) {
            if (row.lucky_shop_id == tab.luckyShopData->id) {
                title = Text(row.lucky_shop_name);
                break;
            }
        }
    }
    SetText(lbTitle, title);
    SetText(lbSelectedTitle, title);
}

void UIVendingTabBtn::OnClick() {
    // A tap on the tab already selected is dropped; passing it on would rebuild the page and
    // return the banner to its first picture.
    if (!data || (objSelected && objSelected->ActiveSelf())) {
        return;
    }
    if (data->onSelect) {
        data->onSelect(data->tabIdx);
    }
}

void UIVendingTabBtn::SetState(TabBtnState state) {
    SetShown(objNormal, state == TabBtnState::Normal);
    SetShown(objSelected, state == TabBtnState::Selected);
}

void UIVendingTabBtn::SetNewMark(bool shown) {
    SetShown(objNewMark, shown);
}

void UIVendingTabBtn::SetColor(int tabIdx) {
    // Negative indexes and tabs beyond the seventh take the first colour, so index 7 is drawn like
    // index 0.
    const size_t colour = tabIdx >= 0 && tabIdx < 7 ? static_cast<size_t>(tabIdx) : 0;
    if (normalBg) {
        normalBg->SetColor(ColorOf(kNormalColors[colour]));
    }
    if (selectedBg) {
        selectedBg->SetColor(ColorOf(kSelectedColors[colour]));
    }
}

// ---------------------------------------------------------------------------------------------
// A pick button

void VendingShopBuyBtn::OnAwake() {
    SetText(gachalabel, Text("luckyshop_cnt_01"));
    isNewCheck = false;
}

// Gives the table row this button draws from. The ten-draw row sits one id after the single one:
// for product 300 the single button reads row 300 and the ten button row 301. Vending machines
// have no such row and give none, as does an id missing from the table.
std::optional<TableManager::LuckyShopData> VendingShopBuyBtn::DrawnLuckyRow() const {
    if (!shopData || shopData->isVendingShop || !shopData->luckyShopData) {
        return std::nullopt;
    }
    const int id = shopData->luckyShopData->id + (pickCnt >= 10 ? 1 : 0);
    const TableManager::LuckyShopData* row = LuckyRow(id);
    return row != nullptr ? std::optional(*row) : std::nullopt;
}

// Points the button at a new product, or hides it when there is no data. Price, icon and timer are
// not set here; they follow when SetButtonState next runs, which RefreshPage brings about through
// its closing TimeTick.
void VendingShopBuyBtn::InitData(const std::optional<GachaShopData2>& data, int pickCount) {
    shopData = data;
    pickCnt = pickCount;
    if (!data) {
        Owner()->SetActive(false);
        return;
    }
    // An earlier product may have hidden the button, so it is shown again before the checks below
    // decide anew.
    Owner()->SetActive(true);
    // Forgetting the old state makes the next SetButtonState redraw the button. Its check for an
    // unchanged state would otherwise leave the previous product's price and icon in place.
    nowBtnState = GachaCtrl::ePurchaseButtonState::None;
    SetText(gachalabel, Text("luckyshop_cnt_01"));
    if (data->isVendingShop && data->vendingShopData) {
        SetShown(pickBonus, pickCount >= 10 && data->vendingShopData->tenth_bonus == 1);
        // Lets SetButtonState switch the new mark on this button. Among the machines, only the
        // single pick of id 1 sets it.
        if (pickCount == 1 && data->vendingShopData->id == 1) {
            isNewCheck = true;
        }
        return;
    }
    if (!data->luckyShopData) {
        return;
    }
    const TableManager::LuckyShopData& row = *data->luckyShopData;
    // A product without a ten-draw row (the lucky-shop tutorial's) offers no ten-draw button.
    if (pickCount >= 10 && LuckyRow(row.id + 1) == nullptr) {
        Owner()->SetActive(false);
        return;
    }
    SetText(discountLabel, TextFormat::Format("{0}%", {row.dc_rate}));
    if (pickCount >= 10) {
        // The bonus sign follows the ten-draw row's own hold_pick_yn, not that of the single row
        // held in shopData.
        const TableManager::LuckyShopData* ten = LuckyRow(row.id + 1);
        SetShown(pickBonus, ten != nullptr && Utils::ConvertYN(ten->hold_pick_yn));
    } else {
        SetShown(pickBonus, false);
    }
    if (row.type == 1 && row.cnt == 1) {
        isNewCheck = true;
    }
}

void VendingShopBuyBtn::SetNormalBtnLabel() {
    SetText(gachalabel, Text("luckyshop_cnt_01"));
}

void VendingShopBuyBtn::SetPrice() {
    if (!shopData) {
        return;
    }
    if (shopData->isVendingShop) {
        if (discountLabel) {
            discountLabel->Owner()->SetActive(false);
        }
        if (!shopData->vendingShopData) {
            return;
        }
        // The price shown comes from this lookup, while PickVending chooses the payment through
        // GetFinalVendingPickData. A change to the payment rules has to consider both.
        const std::optional<VendingPayData> shown =
            VendingLogic().GetFinalVendingPickDataIncludeNotEnoughNow(*shopData->vendingShopData,
                                                                     pickCnt, true);
        // A machine with nothing to show keeps the price it had.
        if (shown) {
            SetText(gachaiprice, std::to_string(shown->cost));
        }
        return;
    }
    const std::optional<TableManager::LuckyShopData> row = DrawnLuckyRow();
    if (!row) {
        return;
    }
    const std::optional<float> discount = LuckShopDiscount();
    // Only rows of type 2 take the lucky-day discount. The label then tells the cut, gachaiprice
    // shows GetCost(true) and lbFixedPrice shows GetCost(false).
    if (row->type == 2 && discount) {
        if (discountLabel) {
            discountLabel->Owner()->SetActive(true);
        }
        // A buff_rate of 0.8 is shown as 20. Rounding is needed because float arithmetic leaves
        // the product just under 20, which a plain cast would cut to 19.
        const float percent = (1.0f - *discount) * 100.0f;
        SetText(discountLabel, TextFormat::Format("{0}", {TextFormat::ToString(
                                                             static_cast<int>(std::nearbyint(percent)),
                                                             "N0")}));
        SetText(gachaiprice, TextFormat::ToString(row->GetCost(true), "N0"));
        SetText(lbFixedPrice, TextFormat::ToString(row->GetCost(false), "N0"));
        return;
    }
    SetText(gachaiprice, TextFormat::ToString(row->GetCost(false), "N0"));
}

// Gives the text of the price label in the ticket states. The rule matters only for a machine with
// no payment to offer: rule 0 then gives "0", other values an empty text. Lucky-shop rows ignore
// it.
std::string VendingShopBuyBtn::TicketPrice(int rule) const {
    if (!shopData) {
        return {};
    }
    if (shopData->isVendingShop) {
        const std::optional<VendingPayData> now =
            shopData->vendingShopData
                ? VendingLogic().GetFinalVendingPickData(*shopData->vendingShopData, pickCnt)
                : std::nullopt;
        if (!now) {
            return rule == 0 ? "0" : std::string();
        }
        return std::to_string(now->cost);
    }
    // The drawn row's own ticket count: the ten-draw row counts its ten picks itself.
    const std::optional<TableManager::LuckyShopData> row = DrawnLuckyRow();
    return row ? TextFormat::ToString(row->free_pick_item_cnt, "N0") : std::string();
}

void VendingShopBuyBtn::SetTicketPickPriceLabel(bool isTicketPick) {
    engine::Label* price = gachaiprice.Get();
    if (price == nullptr) {
        return;
    }
    // The effect component is added on first need and stays on the label, so later calls only
    // restyle it. Leaving the ticket states must therefore set the style back to None.
    auto* effect = price->Owner()->GetComponent<engine::TextEffect>();
    if (effect == nullptr) {
        effect = price->Owner()->AddComponent<engine::TextEffect>();
    }
    effect->SetStyle(isTicketPick ? engine::TextEffect::Style::Outline : engine::TextEffect::Style::None);
    effect->SetColor(isTicketPick ? engine::Color{231.0f / 255.0f, 148.0f / 255.0f,
                                                  198.0f / 255.0f, 134.0f / 255.0f}
                                  : engine::Color{0.0f, 0.0f, 0.0f, 1.0f});
}

void VendingShopBuyBtn::SetPriceIcon(bool isTicketPick) {
    if (!costIconTexture || !shopData) {
        return;
    }
    // A free pick hides the icon, so it is switched on again before the new picture is chosen.
    costIconTexture->Owner()->SetActive(true);
    ResourceManager& resources = ResourceManager::Instance();
    std::string name;
    if (shopData->isVendingShop) {
        const std::optional<VendingPayData> shown =
            shopData->vendingShopData
                ? VendingLogic().GetFinalVendingPickDataIncludeNotEnoughNow(
                      *shopData->vendingShopData, pickCnt, true)
                : std::nullopt;
        // With nothing to show, the icon keeps its earlier picture, in line with SetPrice keeping
        // the earlier price.
        if (!shown) {
            return;
        }
        switch (*shown->payType) {
            case eVendingPayType::FreePick:
                // A free pick costs nothing, so no currency picture stands beside the price.
                costIconTexture->Owner()->SetActive(false);
                return;
            case eVendingPayType::InappSapphire:
            case eVendingPayType::FreeSapphire:
            case eVendingPayType::Coin:
                costIconTexture->SetImage(resources.GetWealthIcon(
                    VendingLogic().GetWealthType(*shown->payType), eIconSize::small));
                return;
            case eVendingPayType::Ticket:
                name = ItemLargeImage(shopData->vendingShopData->ticket_item_id);
                break;
            default:
                return;
        }
    } else {
        const std::optional<TableManager::LuckyShopData> row = DrawnLuckyRow();
        if (!row) {
            return;
        }
        // The ticket's picture appears only in the states that pay by ticket. In the others the
        // drawn row's own currency decides between the coin and the sapphire picture.
        name = isTicketPick ? ItemLargeImage(row->free_pick_item_id)
                            : (row->GetWealthType() == eWealthType::coin
                                   ? "common_hud_coin_small"
                                   : "common_hud_sapphire_small");
    }
    if (!name.empty()) {
        costIconTexture->SetImage(resources.GetOtherIconTexture(name, true));
    }
}

void VendingShopBuyBtn::SetButtonState(GachaCtrl::ePurchaseButtonState state) {
    using S = GachaCtrl::ePurchaseButtonState;
    // TimeTick comes through here on each tick, so an unchanged state returns at once without
    // touching texts or textures. To redraw the button within the same state, nowBtnState has to
    // be reset first, as InitData does.
    if (state == nowBtnState) {
        return;
    }
    nowBtnState = state;
    const auto showTimer = [this](bool shown) {
        if (freePickTimerLabel) {
            freePickTimerLabel->Owner()->SetActive(shown);
        }
    };
    // The cases below call this before SetPrice, because SetPrice may show the label again on a
    // discount day. Swapping the two would hide the discount.
    const auto hideDiscount = [this] {
        if (discountLabel) {
            discountLabel->Owner()->SetActive(false);
        }
    };
    // Buttons without isNewCheck leave their mark untouched, whatever state they enter.
    const auto mark = [this](bool shown) {
        if (isNewCheck) {
            SetShown(newMark, shown);
        }
    };
    switch (state) {
        case S::None:
            engine::Log::Error(kTag, "Wrong Button State");
            mark(false);
            return;
        case S::Normal:
        case S::FreePickWaiting:
            // FreePickWaiting differs from Normal only by its visible countdown; a pick made
            // before the free one is due has the normal price.
            hideDiscount();
            showTimer(state == S::FreePickWaiting);
            SetPrice();
            SetNormalBtnLabel();
            SetTicketPickPriceLabel(false);
            SetPriceIcon(false);
            mark(false);
            return;
        case S::TicketPickNormal:
            hideDiscount();
            showTimer(false);
            SetText(gachaiprice, TicketPrice(0));
            SetNormalBtnLabel();
            SetTicketPickPriceLabel(false);
            SetPriceIcon(true);
            return;
        case S::FreePick:
            hideDiscount();
            showTimer(false);
            SetText(gachaiprice, "0");
            SetText(gachalabel, Text("luckyshop_free"));
            SetTicketPickPriceLabel(false);
            SetPriceIcon(false);
            mark(true);
            return;
        case S::TicketPick:
        case S::FreePickWaitingAndTicketPick:
            hideDiscount();
            showTimer(state == S::FreePickWaitingAndTicketPick);
            // TicketPick passes rule 1 and the waiting state rule 2. TicketPrice treats both alike
            // and leaves the price blank when a machine has no payment to offer.
            SetText(gachaiprice, TicketPrice(state == S::TicketPick ? 1 : 2));
            SetNormalBtnLabel();
            SetTicketPickPriceLabel(true);
            SetPriceIcon(true);
            mark(false);
            return;
    }
}

void VendingShopBuyBtn::TimeTick(GachaCtrl::ePurchaseButtonState state) {
    using S = GachaCtrl::ePurchaseButtonState;
    // The state comes first, because the check below reads nowBtnState and because SetButtonState
    // shows or hides the timer label.
    SetButtonState(state);
    if (!shopData || !freePickTimerLabel ||
        (nowBtnState != S::FreePickWaiting && nowBtnState != S::FreePickWaitingAndTicketPick)) {
        return;
    }
    std::optional<DateTime> due;
    if (shopData->isVendingShop && shopData->vendingShopData) {
        const auto& picks = DataManager::Instance().serverVendingFreePick;
        const auto pick = picks.find(shopData->vendingShopData->id);
        if (pick != picks.end()) {
            // The two delays use different units: a machine's free_pick_delay counts hours, a
            // lucky-shop row's counts seconds. One day is 24 here but 86400 in the branch below.
            due = DateTime::ParseTolerant(pick->second.last_free_pick_time)
                      .AddHours(shopData->vendingShopData->free_pick_delay);
        }
    } else if (shopData->luckyShopData) {
        const auto& picks = DataManager::Instance().freePickDataDic;
        const auto pick = picks.find(shopData->luckyShopData->id);
        if (pick != picks.end()) {
            due = pick->second.lastPickTime.AddSeconds(shopData->luckyShopData->free_pick_delay);
        }
    }
    // Without a record of an earlier free pick there is no due time to count down to, and the
    // label keeps its text.
    if (!due) {
        return;
    }
    const double left =
        DateTime::TotalSeconds(*due - TimeManager::Instance().presentServerTime());
    // The cast drops the fraction, so 59.8 seconds left reads "00:59". Comparing with timerText_
    // spares the label a new text on ticks that fall within the same second.
    const std::string text = Countdown(static_cast<long long>(left));
    if (text != timerText_) {
        timerText_ = text;
        freePickTimerLabel->SetText(timerText_);
    }
}

// ---------------------------------------------------------------------------------------------
// The page

void UIVendingShop::SetData(const ParameterArray& param) {
    UIPage::SetData(param);
    // Input starts unblocked; BeginVendingPick turns this object on and AfterPick turns it off
    // again.
    SetShown(touchBlock, false);
    if (ITopBar* hud = UIManager::Instance().TopBar()) {
        hud->SetHUDState(eHUDState::BACK_BUTTON_WITH_WEALTH);
    }
    // Parameter 0 is the tab index. OnClickExchangeShop stores the same value, so coming back
    // opens the tab the player left. Without it the first tab opens.
    Set(UIParam::GetOr(param, 0, 0));
}

void UIVendingShop::Set(int tab) {
    SetText(lbRewardBtn, Text("txt_luckyshop_getwearlist"));
    SetText(lbProbBtn, Text("txt_luckyshop_prob_check"));
    SetText(lbTopTitle, Text("content_name_luckyshop"));
    SetText(lbMileageShopBtn, Text("content_name_mileageshop_name"));
    // The tabs must exist before the range check below, which counts them.
    InitShopTabs();
    // Set may run again on the same page, and the flag keeps it to a single auto-slide routine.
    if (slideStarted_) {
        engine::Log::Info(kTag, "slide timer already started!");
    } else {
        slideStarted_ = true;
        StartRoutine(CoAutoSlide());
    }
    // With three tabs, 0 to 2 are accepted. Another index selects nothing and is only logged.
    if (tab >= 0 && tab < static_cast<int>(tabBtns.size())) {
        OnSelectTab(tab);
    } else {
        engine::Log::Warning(kTag, "no tab at " + std::to_string(tab));
    }
    engine::Ref<UIVendingShop> self(this);
    // TimeManager holds this callback, so it tests its handle in case the page is gone when the
    // tick comes. OnDestroying removes the event under the same kTick key.
    TimeManager::Instance().AddTickEvent(kTick, [self] {
        if (self) {
            self->TimeTick();
        }
    });
}

void UIVendingShop::OnDestroying() {
    TimeManager::Instance().RemoveTickEvent(kTick);
    autoSlideCnclSrc.Cancel();
    // Only the page's own tweens: the mission banner's slide runs on, over the next page.
    if (Owner() != nullptr) {
        // A banner slide still running would otherwise go on moving the strip, and call its finish
        // handler, while the page is being torn down.
        std::vector<engine::Tween*> tweens;
        Owner()->GetComponentsInChildren(tweens, true);
        for (engine::Tween* tween : tweens) {
            tween->Stop();
        }
    }
}

void UIVendingShop::InitShopTabs() {
    // The known buttons go first, then any other child of the grid, so the new tabs start from an
    // empty list and index 0.
    for (const auto& tab : tabBtns) {
        if (tab) {
            engine::Destroy(tab->Owner());
        }
    }
    tabBtns.clear();
    if (tabGrid) {
        // Counts down so that a removal cannot shift a child still to be visited: three children
        // are taken as 2, 1, 0.
        for (size_t i = tabGrid->ChildCount(); i-- > 0;) {
            engine::Destroy(tabGrid->Child(i));
        }
    }
    // In the tutorial the tabs come from fixed ids, so no sale dates are looked at and no machine
    // is listed.
    if (InTutorialMode()) {
        AddTutorialTabs();
    } else {
        const DateTime now = TimeManager::Instance().presentServerTime();
        AddLuckyShopTabs(now);
        AddVendingTabs(now);
    }
    if (tabGrid) {
        if (auto* grid = tabGrid->GetComponent<engine::Grid>()) {
            grid->Reposition();
        }
    }
    for (const auto& tab : tabBtns) {
        if (tab && tab->data) {
            tab->SetColor(tab->data->tabIdx);
        }
    }
}

UIVendingTabBtn* UIVendingShop::AddTab(GachaShopData2 data, const std::string& name) {
    // Makes one tab button under the grid from the template. Without a grid, a made object or a
    // UIVendingTabBtn on it the result is null; the useless object is destroyed and no index is
    // used up.
    engine::GameObject* made = tabGrid ? tabPrefab.Instantiate(tabGrid.Get()) : nullptr;
    auto* tab = made != nullptr ? made->GetComponent<UIVendingTabBtn>() : nullptr;
    if (tab == nullptr) {
        engine::Log::Error(kTag, "no tab template");
        if (made != nullptr) {
            engine::Destroy(made);
        }
        return nullptr;
    }
    made->SetName(name);
    // The index is the place the button is about to take in tabBtns, so tabIdx and position agree.
    // OnSelectTab relies on this, so buttons should be appended only here and not reordered
    // afterwards.
    data.tabIdx = static_cast<int>(tabBtns.size());
    engine::Ref<UIVendingShop> self(this);
    // The handler must be in data before Set, because the button works from the copy that Set
    // stores.
    data.onSelect = [self](int index) {
        if (self) {
            self->OnSelectTab(index);
        }
    };
    tab->Set(data);
    tabBtns.emplace_back(tab);
    return tab;
}

void UIVendingShop::AddTutorialTabs() {
    for (int id : kTutorialRows) {
        // A missing row is logged and passed over, so the other one still gets its tab.
        if (const TableManager::LuckyShopData* row = LuckyRow(id)) {
            if (UIVendingTabBtn* tab = AddTab(LuckyTab(*row), "TabBtn_LuckyShop_" + std::to_string(id))) {
                tab->SetNewMark(false);
            }
        } else {
            engine::Log::Error(kTag, "can not found lucky shop id : " + std::to_string(id));
        }
    }
}

void UIVendingShop::AddLuckyShopTabs(const DateTime& now) {
    const TableManager& tables = TableManager::Instance();
    const INewMarks& news = INewMarks::Get();
    for (const auto& [order, row] : tables.luckyShopListOrderDic) {
        // Only rows with alltime_shop equal to 1 are held to their dates; rows with another value
        // are listed at any time. Both ends are included, so a row still shows at its exact start
        // and end.
        if (row.alltime_shop == 1 && (now < row.GetStartTime() || now > row.GetEndTime())) {
            continue;
        }
        const TableManager::LuckyShopData* shop = LuckyRow(row.lucky_shop_id);
        // A tab needs its shop row and its product row, as RefreshLuckyShop takes the name and
        // description from the product. The log gives whichever id had no match.
        if (shop == nullptr || !tables.luckyShopProductDic.contains(shop->product_id)) {
            engine::Log::Error(kTag, "can not found lucky shop id : " +
                                         std::to_string(shop == nullptr ? row.lucky_shop_id
                                                                        : shop->product_id));
            continue;
        }
        UIVendingTabBtn* tab = AddTab(LuckyTab(*shop), "TabBtn_LuckyShop_" + std::to_string(shop->id));
        if (tab == nullptr) {
            continue;
        }
        bool mark = false;
        // The free-pick mark is tried first. The event mark is asked for only when that fails, and
        // only for types other than 1 and 2.
        if (Utils::ConvertYN(shop->free_pick_yn) &&
            news.CheckFreeGachaNewMarkButton(shop->product_id)) {
            mark = true;
        } else if (shop->type != 1 && shop->type != 2) {
            mark = news.CheckLuckyShopEventNewMarkButton(shop->product_id);
        }
        tab->SetNewMark(mark);
    }
}

// The machines on sale now, in their interface rows' order.
void UIVendingShop::AddVendingTabs(const DateTime& now) {
    std::vector<const TableManager::Vending*> machines;
    for (const auto& [id, vending] : TableManager::Instance().vendingDic) {
        // Machines without an interface row are dropped here, which is why the sort below can use
        // FindVendingUI's result without a null check.
        if (VendingLogic::FindVendingUI(id) == nullptr) {
            engine::Log::Error(kTag, "can not found vending ui id : " + std::to_string(id));
            continue;
        }
        // Both ends are excluded, unlike the lucky-shop dates. The check runs only while tabs are
        // built, so a machine whose sale ends later keeps its tab until the next build.
        if (vending.StartDate() < now && now < vending.EndDate()) {
            machines.push_back(&vending);
        }
    }
    // Machines with the same sequence stay in dictionary order. The pointers aim into the table
    // itself, which this function does not change.
    std::stable_sort(machines.begin(), machines.end(), [](const auto* a, const auto* b) {
        return VendingLogic::FindVendingUI(a->id)->sequence <
               VendingLogic::FindVendingUI(b->id)->sequence;
    });
    for (const TableManager::Vending* vending : machines) {
        GachaShopData2 data;
        data.isVendingShop = true;
        data.vendingShopData = *vending;
        // No mark is set here; RefreshPage gives the machine tabs their marks by the server clock.
        AddTab(data, "TabBtn_Vending_" + std::to_string(vending->id));
    }
}

const GachaShopData2* UIVendingShop::SelectedTab() const {
    // The result points into the button's own data and holds only until InitShopTabs replaces the
    // buttons, so fetch it anew rather than keep it. It is null for an index out of range, a
    // button that is gone or one without data.
    if (selectedTabIdx < 0 || selectedTabIdx >= static_cast<int>(tabBtns.size())) {
        return nullptr;
    }
    const engine::Ref<UIVendingTabBtn>& tab = tabBtns[static_cast<size_t>(selectedTabIdx)];
    return tab && tab->data ? &*tab->data : nullptr;
}

void UIVendingShop::OnSelectTabById(int vendingId) {
    // Selects by machine id, since a machine's position depends on which sales are running. An id
    // without a tab leaves the selection as it was.
    for (const auto& tab : tabBtns) {
        if (tab && tab->data && tab->data->isVendingShop && tab->data->vendingShopData &&
            tab->data->vendingShopData->id == vendingId) {
            OnSelectTab(tab->data->tabIdx);
            return;
        }
    }
    engine::Log::Warning(kTag, "tab not found --- vending id " + std::to_string(vendingId));
}

void UIVendingShop::OnSelectTab(int tabIdx) {
    if (tabIdx < 0 || tabIdx >= static_cast<int>(tabBtns.size())) {
        engine::Log::Warning(kTag, "try to select wrong tab");
        return;
    }
    // Must be set before RefreshPage, which finds the tab through it. A slide still running also
    // compares the tab it began on with this value.
    selectedTabIdx = tabIdx;
    // Setting all buttons back to normal leaves only the chosen one selected, without having to
    // remember the previous choice.
    for (const auto& tab : tabBtns) {
        if (tab) {
            tab->SetState(UIVendingTabBtn::TabBtnState::Normal);
        }
    }
    if (tabBtns[static_cast<size_t>(tabIdx)]) {
        tabBtns[static_cast<size_t>(tabIdx)]->SetState(UIVendingTabBtn::TabBtnState::Selected);
    }
    const GachaShopData2* tab = SelectedTab();
    if (tab != nullptr && tab->isVendingShop) {
        // A machine has no lucky-shop rows, so the choice is cleared and GachaCtrl does not keep
        // the product shown before.
        GachaCtrl::selectedOneGachaData.reset();
        GachaCtrl::selectedTenGachaData.reset();
        GachaCtrl::selectedProductId = 0;
    } else if (tab != nullptr && tab->luckyShopData) {
        // RefreshLuckyShop, ShowLimitedWearCount and the pick handlers work from this id, so it
        // has to be in place before RefreshPage.
        GachaCtrl::selectedProductId = tab->luckyShopData->product_id;
    }
    // A fresh wait: the next automatic move comes five seconds after the choice.
    autoSlideCnclSrc.Cancel();
    // A cancelled source stays cancelled, so CoAutoSlide needs a new one for its next wait.
    autoSlideCnclSrc = CancellationTokenSource();
    RefreshPage();
}

void UIVendingShop::PlaceButtons(bool ticketBox) {
    const auto place = [](const engine::Ref<VendingShopBuyBtn>& button, float x) {
        if (button) {
            button->Owner()->GetTransform().localPosition.x = x;
        }
    };
    // Showing the ticket box moves the single button right by 90 and the ten button by 85; hiding
    // it moves them back.
    place(pickBtn_x1, ticketBox ? -30.0f : -120.0f);
    place(pickBtn_x10, ticketBox ? 235.0f : 150.0f);
}

void UIVendingShop::RefreshPage() {
    // Redraws everything below the tabs for the selected one. It also runs after a pick and when a
    // slide ends on a different tab from the one it began on, so it must work from any earlier
    // state of the page.
    const GachaShopData2* tab = SelectedTab();
    if (tab == nullptr) {
        return;
    }
    const bool vending = tab->isVendingShop && tab->vendingShopData;
    const TableManager::VendingUI* look =
        vending ? VendingLogic::FindVendingUI(tab->vendingShopData->id) : nullptr;
    SetShown(objPity, vending && tab->vendingShopData->pity_cnt > 0);
    SetShown(objPityProbBtn, vending && tab->vendingShopData->pity_cnt > 0);
    SetShown(objTitle, !tab->isVendingShop);
    SetShown(objBannerSetDetail, look != nullptr && look->set_id_1 != 0);
    if (pickBtn_x1) {
        pickBtn_x1->InitData(*tab, 1);
    }
    if (pickBtn_x10) {
        pickBtn_x10->InitData(*tab, 10);
    }

    // A rebuild ends any ban on moving, and the index returns to 0 because the new banner may have
    // fewer pictures than the old one.
    slideEnable = true;
    curSlideIdx = 0;
    for (const auto& slide : slideList) {
        if (slide) {
            engine::Destroy(slide->Owner());
        }
    }
    slideList.clear();
    if (objSlide) {
        objSlide->GetTransform().localPosition.x = 0.0f;
    }
    for (const auto& dot : indicators) {
        if (dot) {
            engine::Destroy(dot->Owner());
        }
    }
    indicators.clear();

    // The marks of the other tabs are renewed too, as a free pick may have come due or been used
    // since. Lucky-shop tabs without a free pick are left alone, which preserves their event mark.
    for (const auto& other : tabBtns) {
        if (!other || !other->data) {
            continue;
        }
        if (other->data->isVendingShop && other->data->vendingShopData) {
            other->SetNewMark(VendingLogic::IsFreePickDueByServerClock(*other->data->vendingShopData));
        } else if (other->data->luckyShopData &&
                   Utils::ConvertYN(other->data->luckyShopData->free_pick_yn)) {
            other->SetNewMark(INewMarks::Get().CheckFreeGachaNewMarkButton(
                other->data->luckyShopData->product_id));
        }
    }
    // The order down to the end matters: the banner must be built before RefreshSlide counts its
    // dots, and RefreshLuckyShop must fill GachaCtrl's rows before TimeTick asks for the button
    // states.
    if (vending) {
        RefreshVending(*tab->vendingShopData);
    } else {
        RefreshLuckyShop(*tab);
    }
    RefreshSlide();
    TimeTick();
}

void UIVendingShop::RefreshVending(const TableManager::Vending& vending) {
    const TableManager& tables = TableManager::Instance();
    DataManager& data = DataManager::Instance();
    ResourceManager& resources = ResourceManager::Instance();
    SetShown(objMileageShopBtn, vending.mileage_id != 0);
    if (vending.mileage_id != 0 && texMileageShopBtn) {
        texMileageShopBtn->SetImage(resources.GetItemIcon(vending.mileage_id, eIconSize::small));
    }
    SetShown(objRealPrize, false);
    if (ITopBar* hud = UIManager::Instance().TopBar()) {
        hud->SetWealthBox(1, eWealthType::heart);
        hud->SetWealthBox(2, eWealthType::inapp_sapphire);
        // The third box follows the payment found for a single pick. Ticket, free pick and free
        // sapphire all lead to the free sapphire box, and no payment at all leads to coin.
        const std::optional<VendingPayData> shown =
            VendingLogic().GetFinalVendingPickDataIncludeNotEnoughNow(vending, 1, false);
        eWealthType third = eWealthType::coin;
        if (shown) {
            third = shown->Is(eVendingPayType::InappSapphire) ? eWealthType::inapp_sapphire
                    : shown->Is(eVendingPayType::Coin)        ? eWealthType::coin
                                                              : eWealthType::free_sapphire;
        }
        hud->SetWealthBox(3, third);
    }
    const TableManager::VendingUI* look = VendingLogic::FindVendingUI(vending.id);
    if (look == nullptr) {
        engine::Log::Error(kTag, "can not found vending ui id : " + std::to_string(vending.id));
    } else {
        SetText(lbProductName, Text(look->vending_name));
        SetText(lbProductDesc, Text(look->vending_desc));
        std::vector<std::string> images;
        // Unused picture columns hold "0" or nothing. They are skipped rather than taken as the
        // end of the list, so "a", "0", "b" gives two pictures.
        for (const std::string* image :
             {&look->img1, &look->img2, &look->img3, &look->img4, &look->img5, &look->img6}) {
            if (*image != "0" && !image->empty()) {
                images.push_back(*image);
            }
        }
        BuildBanner(images);
    }
    // Only wears are counted: with five listed and two of them in ServerWearDataDict the label
    // reads "2/5". A machine with no list reads "0/0".
    int listed = 0;
    int owned = 0;
    const auto limited = tables.vendingLimitedItemDic.find(vending.id);
    if (limited != tables.vendingLimitedItemDic.end()) {
        for (const TableManager::VendingLimitedItem& item : limited->second) {
            if (item.reward_type != kLimitedWear) {
                continue;
            }
            ++listed;
            owned += data.ServerWearDataDict.contains(item.reward_id) ? 1 : 0;
        }
    } else {
        engine::Log::Info(kTag, "no limited rewards for vending id " + std::to_string(vending.id));
    }
    SetText(lbLimitedCnt, TextFormat::Format("{0}/{1}", {owned, listed}));
    // Machines use the ticket box in each case, so the buttons take their shifted places without a
    // check.
    SetShown(objTicket, true);
    PlaceButtons(true);
    if (texTicketIcon) {
        const std::string icon = ItemLargeImage(vending.ticket_item_id);
        if (!icon.empty()) {
            texTicketIcon->SetImage(resources.GetOtherIconTexture(icon, true));
        }
    }
    SetText(lbTicketCnt, TextFormat::ToString(data.GetHaveItemCount(vending.ticket_item_id), "N0"));
    // The condition also keeps the divisor below from being zero. With pity_cnt 100 and a server
    // count of 30 the label says 70 and the bar stands at 0.3. A machine without a server record
    // counts as 0.
    if (vending.pity_cnt > 0) {
        const auto machine = data.serverVendingData.find(vending.id);
        const int count = machine != data.serverVendingData.end() ? machine->second.cnt : 0;
        const int remaining = vending.pity_cnt - count;
        SetText(lbPityCount, TextFormat::Format(Text("txt_vending_pity_desc_01"),
                                                {"[c][FF0000]" + std::to_string(remaining) + "[/c]"}));
        SetText(lbPityDesc, Text("txt_vending_pity_desc_02"));
        if (pgPity) {
            pgPity->SetValue(static_cast<float>(count) / static_cast<float>(vending.pity_cnt));
        }
    }
}

void UIVendingShop::RefreshLuckyShop(const GachaShopData2& tab) {
    const TableManager& tables = TableManager::Instance();
    DataManager& data = DataManager::Instance();
    ResourceManager& resources = ResourceManager::Instance();
    // The product id serves as the id of the single-draw row, and the ten-draw row follows at plus
    // one: product 300 reads rows 300 and 301.
    const int product = tab.luckyShopData ? tab.luckyShopData->product_id : 0;
    if (const TableManager::LuckyShopData* one = LuckyRow(product)) {
        GachaCtrl::selectedOneGachaData = *one;
    }
    if (const TableManager::LuckyShopData* ten = LuckyRow(product + 1)) {
        GachaCtrl::selectedTenGachaData = *ten;
    }
    // A reference to the shared value, so it sees the row stored just above. It can still be
    // empty, which is why each use below tests it.
    const auto& one = GachaCtrl::selectedOneGachaData;
    SetShown(objMileageShopBtn, one && one->mileage_id != 0);
    if (one && one->mileage_id != 0 && texMileageShopBtn) {
        texMileageShopBtn->SetImage(resources.GetItemIcon(one->mileage_id, eIconSize::small));
    }
    const bool prize = one && one->type == kGoldTicketType;
    SetShown(objRealPrize, prize);
    if (prize) {
        SetText(lbRealPrizeName, tables.GetStringName(eUserItemType::item, GachaCtrl::GOLD_TICKET_ID));
        SetText(lbRealPrizeCount, std::to_string(data.leftGoldTicketCount));
    }
    if (ITopBar* hud = UIManager::Instance().TopBar()) {
        hud->SetWealthBox(1, eWealthType::heart);
        hud->SetWealthBox(2, eWealthType::inapp_sapphire);
        hud->SetWealthBox(3, one && one->type == 1 ? eWealthType::coin : eWealthType::free_sapphire);
    }
    const auto productRow = tables.luckyShopProductDic.find(GachaCtrl::selectedProductId);
    if (productRow != tables.luckyShopProductDic.end()) {
        SetText(lbProductName, Text(productRow->second.lucky_product_language_id));
        SetText(lbProductDesc, Text(productRow->second.lucky_hold_language_id));
    }
    // AddLuckyShopTabs gives types 1 and 2 no event mark, so there is none to clear for them.
    if (one && one->type != 1 && one->type != 2) {
        UnmarkEventShop(*one);
    }
    BuildBanner(BannerImages(tab));
    ShowLimitedWearCount();
    // A free_pick_item_id of 0 means the product takes no ticket; the box is then hidden and the
    // buttons move left.
    const bool ticket = one && one->free_pick_item_id != 0;
    SetShown(objTicket, ticket);
    PlaceButtons(ticket);
    if (ticket) {
        if (texTicketIcon) {
            const std::string icon = ItemLargeImage(one->free_pick_item_id);
            if (!icon.empty()) {
                texTicketIcon->SetImage(resources.GetOtherIconTexture(icon, true));
            }
        }
        SetText(lbTicketCnt, TextFormat::ToString(data.GetHaveItemCount(one->free_pick_item_id), "N0"));
    }
}

// An event shop seen is no longer new; its tab keeps a mark only for a free pick waiting.
void UIVendingShop::UnmarkEventShop(const TableManager::LuckyShopData& one) {
    INewMarks& news = INewMarks::Get();
    news.UnMarkNewEventLuckyShop(one.product_id);
    for (const auto& other : tabBtns) {
        if (other && other->data && other->data->luckyShopData &&
            other->data->luckyShopData->product_id == one.product_id) {
            other->SetNewMark(Utils::ConvertYN(one.free_pick_yn) &&
                              news.CheckFreeGachaNewMarkButton(one.product_id));
            break;
        }
    }
}

// How many of the shop's limited wears the player owns, shown only for a shop that has some.
void UIVendingShop::ShowLimitedWearCount() {
    // The rows are matched with selectedProductId rather than a parameter, so OnSelectTab must
    // have set it for the tab being drawn.
    int listed = 0;
    int owned = 0;
    for (const auto& wear : TableManager::Instance().luckyShopLimitedWearDataList) {
        if (wear.lucky_shop_id == GachaCtrl::selectedProductId) {
            ++listed;
            if (DataManager::Instance().IsHaveUserItem(eUserItemType::wear, wear.wear_id)) {
                ++owned;
            }
        }
    }
    // The label's parent is switched, so whatever is grouped with the counter appears and
    // disappears together with it.
    if (lbLimitedCnt && lbLimitedCnt->Owner()->Parent() != nullptr) {
        lbLimitedCnt->Owner()->Parent()->SetActive(listed > 0);
    }
    if (listed > 0) {
        SetText(lbLimitedCnt, TextFormat::Format("{0}/{1}", {owned, listed}));
    }
}

// ---------------------------------------------------------------------------------------------
// The banner

void UIVendingShop::BuildBanner(const std::vector<std::string>& images) {
    // Lays the pictures side by side in objSlide: with widths of 600 they stand at 0, 600 and
    // 1200. It only appends, so RefreshPage empties slideList and indicators beforehand. A picture
    // whose template fails takes no room and gets no dot.
    float x = 0.0f;
    for (const std::string& image : images) {
        engine::GameObject* made = objSlide ? slideImagePrefab.Instantiate(objSlide.Get()) : nullptr;
        auto* slot = made != nullptr ? made->GetComponent<EventGachaShopImageSlot>() : nullptr;
        if (slot == nullptr) {
            engine::Log::Error(kTag, "no banner picture template");
            if (made != nullptr) {
                engine::Destroy(made);
            }
            continue;
        }
        slot->SetImage(image);
        made->GetTransform().localPosition = {x, 0.0f};
        x += slot->Width();
        slideList.emplace_back(slot);
        engine::GameObject* dot = indicatorGrid ? indicatorPrefab.Instantiate(indicatorGrid.Get()) : nullptr;
        if (auto* indicator = dot != nullptr ? dot->GetComponent<GachaPageIndicator>() : nullptr) {
            indicator->SetState(false);
            indicators.emplace_back(indicator);
        }
    }
    if (indicatorGrid) {
        if (auto* grid = indicatorGrid->GetComponent<engine::Grid>()) {
            grid->Reposition();
        }
    }
}

void UIVendingShop::RefreshSlide() {
    for (size_t i = 0; i < indicators.size(); ++i) {
        if (indicators[i]) {
            indicators[i]->SetState(static_cast<int>(i) == curSlideIdx);
        }
    }
    SetShown(objLeftArrow, curSlideIdx > 0);
    // With three dots the right arrow shows at 0 and 1 and goes at 2. Without dots the comparison
    // is with -1, so the arrow stays hidden.
    SetShown(objRightArrow, curSlideIdx < static_cast<int>(indicators.size()) - 1);
}

engine::Routine UIVendingShop::CoAutoSlide() {
    while (true) {
        // Each round takes the token of the source current at that moment, so cancelling the
        // source ends this wait only. A cancelled round moves nothing, and the next one starts the
        // full wait again.
        const CancellationToken token = autoSlideCnclSrc.Token();
        const double until = engine::Engine::Get().Time().time + kSlideWaitSeconds;
        co_await engine::WaitUntil{[&token, until] {
            return token.IsCancellationRequested() || engine::Engine::Get().Time().time >= until;
        }};
        // With fewer than two pictures there is nowhere to move. The routine keeps waiting all the
        // same, since a tab chosen later may have more.
        if (!token.IsCancellationRequested() && slideList.size() >= 2) {
            MoveSlide(true);
        }
        // Gives up a frame in each round, so the loop cannot spin within one frame when a wait
        // ends at once.
        co_await engine::NextFrame{};
    }
}

void UIVendingShop::OnClickLeftArrow() {
    MoveSlide(false);
}

void UIVendingShop::OnClickRightArrow() {
    MoveSlide(true);
}

void UIVendingShop::MoveSlide(bool right) {
    // slideEnable is false while a slide runs, so quick taps are dropped instead of queuing up or
    // bending the running tween.
    if (!slideEnable || slideList.empty() || !objSlide) {
        return;
    }
    // A move by hand restarts the automatic wait too, so the banner does not move on by itself
    // right after a tap.
    autoSlideCnclSrc.Cancel();
    autoSlideCnclSrc = CancellationTokenSource();
    // Kept for the end of the tween, when another tab may be selected.
    const int tab = selectedTabIdx;
    slideEnable = false;
    const int count = static_cast<int>(slideList.size());
    if (right) {
        if (curSlideIdx + 1 < count) {
            ++curSlideIdx;
        } else {
            curSlideIdx = 0;
            // Past the last picture the strip first jumps to one picture width right of its start,
            // then slides to 0, so the first picture comes in from the right. With a width of 600
            // it goes from 600 to 0 instead of running back across the whole strip.
            objSlide->GetTransform().localPosition.x = slideList.front()->Width();
        }
    } else {
        // Going left from the first picture leads to the last: with three pictures 0 becomes 2,
        // and here the strip does cross the ones between.
        curSlideIdx = curSlideIdx > 0 ? curSlideIdx - 1 : count - 1;
    }
    const engine::Ref<EventGachaShopImageSlot>& target = slideList[static_cast<size_t>(curSlideIdx)];
    // A picture at x 1200 comes into view when the strip stands at -1200.
    const float x = target ? -target->Owner()->GetTransform().localPosition.x : 0.0f;
    engine::TweenPosition* tween = engine::TweenPosition::Begin(
        *objSlide, kSlideSeconds, {x, objSlide->GetTransform().localPosition.y});
    engine::Ref<UIVendingShop> self(this);
    tween->AddOnFinished(
        [self, tab] {
            if (!self) {
                return;
            }
            // The tab changed during the slide, so this tween has moved the new banner to an
            // offset meant for the old one. RefreshPage puts the strip back to its start and
            // allows moves again.
            if (self->selectedTabIdx != tab) {
                self->RefreshPage();
                return;
            }
            // The dots and arrows change only once the picture has arrived, and the next move is
            // allowed from then on.
            self->RefreshSlide();
            self->slideEnable = true;
        },
        true);
}

// ---------------------------------------------------------------------------------------------
// The tick and the picks

void UIVendingShop::TimeTick() {
    // Runs from the tick event and at the end of RefreshPage. For a machine VendingLogic works out
    // the state of each button from the id and pick count; for a lucky shop GachaCtrl does so from
    // the rows that RefreshLuckyShop stored.
    const GachaShopData2* tab = SelectedTab();
    if (tab == nullptr) {
        return;
    }
    if (tab->isVendingShop && tab->vendingShopData) {
        const VendingLogic logic;
        if (pickBtn_x1) {
            pickBtn_x1->TimeTick(logic.GetPurchaseBtnState(tab->vendingShopData->id, 1));
        }
        if (pickBtn_x10) {
            pickBtn_x10->TimeTick(logic.GetPurchaseBtnState(tab->vendingShopData->id, 10));
        }
        return;
    }
    const auto& one = GachaCtrl::selectedOneGachaData;
    const auto& ten = GachaCtrl::selectedTenGachaData;
    if (pickBtn_x1) {
        // An empty row is passed as null rather than skipped, so GetPurchaseBtnState decides the
        // button's state in that case as well.
        pickBtn_x1->TimeTick(GachaCtrl::GetPurchaseBtnState(one ? &*one : nullptr));
    }
    if (pickBtn_x10) {
        pickBtn_x10->TimeTick(GachaCtrl::GetPurchaseBtnState(ten ? &*ten : nullptr));
    }
}

void UIVendingShop::OnClickPick_x1() {
    const GachaShopData2* tab = SelectedTab();
    if (tab == nullptr) {
        return;
    }
    if (!tab->isVendingShop) {
        // During the tutorial the single pick buys the tutorial row, whichever of the tabs is
        // open.
        if (InTutorialMode()) {
            GachaCtrl::selectedProductId = GachaCtrl::TUTORIAL_ROW;
        }
        GachaCtrl::BuyLuckyShop(GachaCtrl::selectedProductId);
        return;
    }
    PickVending(1);
}

void UIVendingShop::OnClickPick_x10() {
    const GachaShopData2* tab = SelectedTab();
    if (tab == nullptr) {
        return;
    }
    if (!tab->isVendingShop) {
        // The ten-draw id is worked out on the spot and selectedProductId stays unchanged, so a
        // later single pick still buys the single row.
        GachaCtrl::BuyLuckyShop(GachaCtrl::selectedProductId + 1);
        return;
    }
    PickVending(10);
}

void UIVendingShop::PickVending(int pickCnt) {
    const GachaShopData2* tab = SelectedTab();
    if (tab == nullptr || !tab->vendingShopData) {
        return;
    }
    // Copied out because the popup's callback runs later, when this page and its tab data may be
    // gone. The callback holds only such values and calls a static function, so it does not depend
    // on the page.
    const int machine = tab->vendingShopData->id;
    const std::optional<VendingPayData> pay =
        VendingLogic().GetFinalVendingPickData(*tab->vendingShopData, pickCnt);
    // A free pick or a ticket leaves the player nothing to choose, so the pick starts at once. In
    // the other cases, including no payment found, the currency popup opens.
    if (pay && (pay->Is(eVendingPayType::FreePick) || pay->Is(eVendingPayType::Ticket))) {
        BeginVendingPick(machine, pickCnt, *pay);
        return;
    }
    UIManager::Instance().AddPopup(
        eUIPopup::UIPopupVendingCurrencySelect,
        Utils::ToParameter(machine, pickCnt,
                           std::function<void(const VendingPayData&)>(
                               [machine, pickCnt](const VendingPayData& chosen) {
                                   BeginVendingPick(machine, pickCnt, chosen);
                               })),
        false);
}

void UIVendingShop::BeginVendingPick(int vendingId, int pickCnt, const VendingPayData& pay) {
    UIManager& ui = UIManager::Instance();
    // The page may no longer be the current one; the pick then goes ahead without a touch block.
    if (UIVendingShop* page = ui.GetCurrentPageInstance<UIVendingShop>()) {
        SetShown(page->touchBlock, true);
    }
    LoadingManager::Instance().ShowTextLoading(
        VendingLogic::kPickLoading,
        Text("msg_pickvending_loading" + std::to_string(RandomLoadingLine())),
        VendingLogic::kPickLoadingSeconds);
    VendingLogic::PickVending(
        vendingId, pickCnt, pay.costTypeIdx,
        [pay, pickCnt](const std::optional<ServerVendingResult>& result) {
            // The page found now: a pick again from the summary may outlive the page it began on.
            if (UIVendingShop* page = UIManager::Instance().GetCurrentPageInstance<UIVendingShop>()) {
                page->AfterPick(pay, pickCnt, result);
            }
        });
}

void UIVendingShop::AfterPick(const VendingPayData& pay, int pickCnt,
                              const std::optional<ServerVendingResult>& result) {
    // A pick without a result only lifts the touch block; nothing is logged and the page is not
    // redrawn.
    if (!result) {
        SetShown(touchBlock, false);
        return;
    }
    const GachaShopData2* tab = SelectedTab();
    const TableManager::Vending* machine = VendingLogic::FindVending(result->vending_id);
    std::vector<RewardInfo> rewards;
    // One reward row can turn into several entries, and ids without a row are passed over. Here
    // the list serves only the analytics event below.
    for (int rewardId : result->reward_list) {
        if (const TableManager::VendingReward* row = VendingLogic::FindReward(rewardId)) {
            std::vector<RewardInfo> converted =
                DataManager::Instance().ConvertVendingRewardToRewardInfo(*row);
            rewards.insert(rewards.end(), converted.begin(), converted.end());
        }
    }
    // What the pick spent: the price of its slot for each pick, in its currency.
    const int spent = machine != nullptr ? VendingLogic().GetCost(*machine, pay.costTypeIdx) * pickCnt : 0;
    const bool ticket = pay.Is(eVendingPayType::Ticket);
    // Mileage is reported as one unit for each pick, and as 0 for a machine without a mileage_id.
    FirebaseLogManager::Instance().OnVendingShopPick(
        tab != nullptr && tab->vendingShopData ? tab->vendingShopData->id : result->vending_id,
        pickCnt, pay.Is(eVendingPayType::FreePick), ticket,
        ticket && machine != nullptr ? machine->ticket_item_id : 0,
        pay.Is(eVendingPayType::Coin) ? spent : 0, pay.Is(eVendingPayType::FreeSapphire) ? spent : 0,
        pay.Is(eVendingPayType::InappSapphire) ? spent : 0,
        machine != nullptr ? machine->mileage_id : 0,
        machine != nullptr && machine->mileage_id != 0 ? pickCnt : 0, rewards);
    // Tickets, pity count and owned wears may have changed, so the page is redrawn before the
    // block lifts and the player can pick again.
    RefreshPage();
    SetShown(touchBlock, false);
}

// ---------------------------------------------------------------------------------------------
// The popups and moves

void UIVendingShop::OnClickRewardList() {
    const GachaShopData2* tab = SelectedTab();
    if (tab == nullptr) {
        return;
    }
    // The reward list popup reads the whole Vending row from parameter 0, whereas the set popup
    // opened in OnClickBannerDetail reads only the machine's id.
    if (tab->isVendingShop && tab->vendingShopData) {
        UIManager::Instance().AddPopup(eUIPopup::UIPopupVendingRewardInfoList,
                                       Utils::ToParameter(*tab->vendingShopData), true);
    } else if (GachaCtrl::selectedOneGachaData) {
        UIManager::Instance().AddPopup(eUIPopup::UIPopupGachaRewardList,
                                       Utils::ToParameter(*GachaCtrl::selectedOneGachaData), true);
    }
}

void UIVendingShop::OnClickShowProb() {
    const GachaShopData2* tab = SelectedTab();
    if (tab == nullptr) {
        return;
    }
    // The flag after the id is what sets this apart from OnClickShowPityProb, which opens the same
    // popup with true.
    if (tab->isVendingShop && tab->vendingShopData) {
        UIManager::Instance().AddPopup(eUIPopup::UIPopupProbability,
                                       Utils::ToParameter(tab->vendingShopData->id, false));
        return;
    }
    UIGachaShop::ShowSelectedProbability();
}

void UIVendingShop::OnClickShowPityProb() {
    const GachaShopData2* tab = SelectedTab();
    if (tab != nullptr && tab->isVendingShop && tab->vendingShopData) {
        UIManager::Instance().AddPopup(eUIPopup::UIPopupProbability,
                                       Utils::ToParameter(tab->vendingShopData->id, true));
    }
}

void UIVendingShop::OnClickBannerDetail() {
    const GachaShopData2* tab = SelectedTab();
    if (tab != nullptr && tab->isVendingShop && tab->vendingShopData) {
        UIManager::Instance().AddPopup(eUIPopup::UIPopupVendingSetDetail,
                                       Utils::ToParameter(tab->vendingShopData->id));
    }
}

void UIVendingShop::OnClickExchangeShop() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    const GachaShopData2* tab = SelectedTab();
    if (tab == nullptr) {
        return;
    }
    // Stays 0 when no lucky-shop row is stored; the move to the mileage shop is made all the same.
    int mileage = 0;
    if (tab->isVendingShop && tab->vendingShopData) {
        mileage = tab->vendingShopData->mileage_id;
    } else if (GachaCtrl::selectedOneGachaData) {
        mileage = GachaCtrl::selectedOneGachaData->mileage_id;
    }
    // Stored before the move, while this page is still the one the parameter belongs to. SetData
    // reads it back as the tab to open.
    UIManager::Instance().SetCurrentBasePageParam(Utils::ToParameter(selectedTabIdx));
    IContentsMove::Get().MoveContents(eMoveContents::MileageShop,
                                                 Utils::ToParameter(mileage));
}

void UIVendingShop::OnClickedRefreshRealPrize() {
    engine::Ref<UIVendingShop> self(this);
    // The reply's parameters are not used; the count is read from DataManager once the request is
    // answered. The page may have closed by then, hence the test of self.
    NetworkManager::Instance().RequestGetLuckshopEvent([self](const ParameterArray&) {
        if (self) {
            SetText(self->lbRealPrizeCount, std::to_string(DataManager::Instance().leftGoldTicketCount));
        }
    });
}
