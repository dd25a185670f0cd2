/*
 * Turns shop data into what a product card shows and what a tap on it does. The purchase rules
 * read the local copies of the server's purchase records; the common slot builds its card from
 * them in Init, starts at most one countdown for the card's category and runs Init again when that
 * ends. The same slot has a comeback mode, set up from a reward id instead of cell data, with its
 * own checks and button state. The sapphire slot is a smaller card with a single timer. Paid taps
 * go through InAppPurchaseFlow, while free ones send a request and update the local records on its
 * answer.
 */
#include "shop/inapp/InAppProductSlots.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include <boost/json.hpp>

#include "analytics/FirebaseLogManager.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/TimeManager.h"
#include "core/Utils.h"
#include "engine/log.h"
#include "engine/platform/platform.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/RewardInfo.h"
#include "player/state/AttendanceState.h"
#include "shop/InAppPurchaseFlow.h"
#include "shop/UIInAppShop.h"
#include "shop/UIPopupInappPackageInfo.h"
#include "tables/TableText.h"
#include "ui/UIManager.h"
#include "ui/UIRefs.h"

namespace {

constexpr const char* kTag = "InAppProductSlots";
constexpr int kFreePayType = 0;

using ProductType = TableManager::ProductMapData::eProductType;

// Tests a range of enum values, so it relies on the package types standing together between Daily
// and MonthlyFree. A type added between the two is treated as a package by all the purchase rules
// below.
bool IsPackageType(int type) {
    return type >= static_cast<int>(ProductType::Daily) &&
           type <= static_cast<int>(ProductType::MonthlyFree);
}

using UIRefs::SetShown;

void SetLabel(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (engine::Label* live = label.Get()) {
        live->SetText(text);
    }
}

// What a countdown's text shows, so the text is built again only when it would read otherwise:
// the unit and the whole count Utils::ConvertRemainTimeToString picks for the time left (days
// past one day, then hours, minutes, seconds, each cut toward zero; nothing once a second or less
// is left). The frames between two changes, nearly all of them, build nothing.
class RemainShown {
public:
    // Whether the text for the time left until `end` differs from the last call's (the first
    // call always does).
    bool Changed(const DateTime& end) {
        const double left = end.SecondsSince(TimeManager::Instance().presentServerTime());
        const Shown now = Of(left);
        if (_last && *_last == now) {
            return false;
        }
        _last = now;
        return true;
    }

private:
    struct Shown {
        int unit = 0;  // 0 nothing, then days, hours, minutes, seconds
        std::int64_t count = 0;
        bool operator==(const Shown&) const = default;
    };
    // Picks the first unit of which strictly more than one is left. With 90000 seconds left, 90000
    // / 86400 is about 1.04, giving unit 1 and count 1; with exactly 86400 the day test fails and
    // the result is unit 2 with 24 hours. One second or less, or a time already past, falls
    // through to the zero value.
    static Shown Of(double left) {
        constexpr double kUnits[] = {86400.0, 3600.0, 60.0, 1.0};
        for (int unit = 0; unit < 4; ++unit) {
            if (left / kUnits[unit] > 1.0) {
                return {unit + 1, static_cast<std::int64_t>(std::trunc(left / kUnits[unit]))};
            }
        }
        return {};
    }

    // Lives as long as one countdown loop, so a countdown that is started again writes its label
    // on its first pass.
    std::optional<Shown> _last;
};

// The size is fitted after the image is set, because it has to follow the new picture rather than
// the one the reused cell showed before.
void SetIcon(const engine::Ref<engine::Texture>& texture, ResourceManager::TexturePtr image) {
    if (engine::Texture* live = texture.Get()) {
        live->SetImage(std::move(image));
        live->MakePixelPerfect();
    }
}

std::string VipPoints(int exp) {
    return Utils::CreateStringBuilderStrFormat("{0} {1}", {std::to_string(exp), Text("common_vip_point")});
}

// Takes channels from 0 to 255 and scales them to the engine's 0 to 1, fully opaque: 85 becomes
// about 0.333.
engine::Color Rgb(int r, int g, int b) {
    return engine::Color{static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                         static_cast<float>(b) / 255.0f, 1.0f};
}

// The first cash-shop row that sells the product-map row, or null.
const TableManager::CashShopClientData* ShopRowOf(int productMapId) {
    for (const auto& [id, row] : TableManager::Instance().cashshopClientDataDic) {
        if (row.product_id == productMapId) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace

// ---- the purchase records ----

namespace InAppPurchaseRules {

// The two records have different keys: packages are counted under the product's product_id, other
// products under the id of their product-map row. A product without a record counts as bought 0
// times.
int PurchasedCount(const TableManager::ProductMapData& product) {
    const DataManager& data = DataManager::Instance();
    if (IsPackageType(product.product_type)) {
        const auto status = data.serverPurchasePackageStatusDic.find(product.product_id);
        return status != data.serverPurchasePackageStatusDic.end() ? status->second.purchase_cnt
                                                                   : 0;
    }
    const auto bought = data.serverPurchaseHistoryDic.find(product.id);
    return bought != data.serverPurchaseHistoryDic.end() ? bought->second : 0;
}

// Each kind of product has its own test: a duration product by its absence from the unavailable
// list, a package by its count in the package status, the rest by their purchase history.
bool CanPurchase(const TableManager::ProductMapData& product) {
    const DataManager& data = DataManager::Instance();
    if (product.product_type == static_cast<int>(ProductType::Duration)) {
        return !data.serverUnavailableDurationProductDic.contains(product.id);
    }
    if (IsPackageType(product.product_type)) {
        // A package with no record yet can be bought. With a limit of 3, a recorded count of 2
        // still passes and 3 does not.
        const auto status = data.serverPurchasePackageStatusDic.find(product.product_id);
        return status == data.serverPurchasePackageStatusDic.end() ||
               status->second.purchase_cnt < product.product_limit_cnt;
    }
    // Outside the package types a limit of 0 means no limit, so such a product passes whatever its
    // count.
    const auto bought = data.serverPurchaseHistoryDic.find(product.id);
    return bought == data.serverPurchaseHistoryDic.end() ||
           bought->second < product.product_limit_cnt || product.product_limit_cnt == 0;
}

// Empty for a product without a limit, which blanks the label of a reused cell. The count is
// capped at the limit, so 5 recorded purchases against a limit of 3 read 3/3.
std::string LimitText(const TableManager::ProductMapData& product) {
    if (product.product_limit_cnt < 1) {
        return {};
    }
    const int count = std::min(product.product_limit_cnt, PurchasedCount(product));
    return Utils::CreateStringBuilderStrFormat("{0}{1}/{2}", {Text("txt_product_limit"), std::to_string(count),
                                        std::to_string(product.product_limit_cnt)});
}

// The moment a used-up package opens again, reckoned from TimeManager; a free type shares the
// boundary of its paid twin. Types that do not reset give nullopt, which the caller has to check.
std::optional<DateTime> ResetTime(const TableManager::ProductMapData& product) {
    const TimeManager& time = TimeManager::Instance();
    switch (static_cast<ProductType>(product.product_type)) {
        case ProductType::Daily:
        case ProductType::DailyFree:
            return time.NextDay();
        case ProductType::Weekly:
        case ProductType::WeeklyFree:
            return time.FirstDayOfNextWeek();
        case ProductType::Monthly:
        case ProductType::MonthlyFree:
            return time.FirstDayOfNextMonth();
        default:
            return std::nullopt;
    }
}

std::string StorePrice(const TableManager::ProductMapData& product) {
    // A product with no store id has nothing to look up, so the store is not asked and the label
    // stays blank.
    if (product.google_product_id.empty()) {
        return {};
    }
    std::string price;
    bool answered = false;
    // The local store lists at once; a store that answers later leaves the label to its answer.
    engine::Platform::Purchases().QueryProducts(
        {product.google_product_id},
        [&price, &answered](const engine::ServiceAnswer<std::vector<engine::StoreProduct>>& a) {
            answered = true;
            if (a.Succeeded() && !a.value.empty()) {
                price = a.value.front().priceText;
            }
        });
    engine::Dispatcher::Drain();
    return answered ? price : std::string();
}

}  // namespace InAppPurchaseRules

// ---- InAppCommonItemSlot ----

void InAppCommonItemSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    SetLabel(lbWearPurchased, Text("common_complete_buying"));
    // Data of another type makes the cast give null. The card is then not rebuilt, and the tap
    // handlers, which test this pointer, do nothing.
    _itemCellData = std::dynamic_pointer_cast<InAppCommonItemCellData>(cellData);
    if (_itemCellData) {
        Init();
    }
}

void InAppCommonItemSlot::StopCountdowns() {
    // Goes through pointers to the handles so that the members themselves are cleared. A routine
    // left running would go on writing the previous product's time into the labels of a reused
    // cell.
    for (engine::RoutineHandle* handle :
         {&_updatePurchasableDuration, &_updateDurationPacakge, &_updateResetPackage}) {
        if (*handle) {
            StopRoutine(*handle);
            *handle = {};
        }
    }
}

int InAppCommonItemSlot::RunningCountdowns() const {
    int running = 0;
    for (const engine::RoutineHandle* handle :
         {&_updatePurchasableDuration, &_updateDurationPacakge, &_updateResetPackage}) {
        running += handle->IsRunning() ? 1 : 0;
    }
    return running;
}

bool InAppCommonItemSlot::CanPurchase() const {
    return _itemCellData && InAppPurchaseRules::CanPurchase(_itemCellData->productData);
}

void InAppCommonItemSlot::SetPurchaseLimitCount() {
    SetLabel(lbRestPurchasableCnt,
             _itemCellData ? InAppPurchaseRules::LimitText(_itemCellData->productData) : "");
}

// The one time-limit object serves both card layouts: it is moved under the pivot of the layout in
// use, and its local position is zeroed so that it sits exactly on that pivot.
void InAppCommonItemSlot::PlaceTimeLimit(engine::GameObject* pivot) {
    engine::GameObject* limit = objTimeLimit.Get();
    if (limit != nullptr && pivot != nullptr) {
        limit->SetParent(pivot);
        limit->GetTransform().localPosition = {0.0f, 0.0f};
    }
}

// Rebuilds the whole card and can be run any number of times: on new cell data and at the end of
// each countdown. It first stops the old countdowns and hides the time limit, since the slot may
// have shown another product before.
void InAppCommonItemSlot::Init() {
    StopCountdowns();
    SetShown(objTimeLimit, false);
    if (!_itemCellData) {
        return;
    }
    const InAppCommonItemCellData& cell = *_itemCellData;
    SetShown(objOnSale, !cell.isEmpty && cell.clientData.is_sale == 1);
    // An empty cell shows just its inactive face. Returning here keeps the code below from reading
    // product data that such a cell does not stand for.
    if (cell.isEmpty) {
        SetShown(objInactiveCmp, true);
        SetShown(objCommonCmp, false);
        SetShown(objDetailBtn, false);
        SetShown(objMonthlyCmp, false);
        SetShown(objWearCmp, false);
        return;
    }
    SetShown(objCommonCmp, true);
    SetShown(objInactiveCmp, false);
    // Has to come before the category checks below: a running duration or reset countdown replaces
    // the price set here with the time left.
    ShowPriceAndPicture(cell);
    const eInAppShopCategory category = cell.clientData.GetCategory();
    // Set before the switch because the timer checks read it, and the sale-period check may turn
    // it to false. The button state is applied after the switch for the same reason.
    _canPurchase = CanPurchase();
    SetPurchaseLimitCount();
    SetShown(objDetailBtn, false);
    SetShown(objMonthlyCmp, false);
    SetShown(objPackageCmp, false);
    SetShown(objCommonDesc, false);
    // Shared by the categories that carry a text description; dress cards skip it and show their
    // brand instead.
    const auto describe = [this, &cell] {
        SetShown(objCommonDesc, true);
        SetLabel(lbCommonDesc, Text(cell.clientData.txt_language_id));
    };
    switch (category) {
        case eInAppShopCategory::Event:
        case eInAppShopCategory::Prop:
            // The slot is reused across categories, so the wear part must be switched off here as
            // well as switched on for dresses.
            SetShown(objWearCmp, false);
            SetShown(objDetailBtn, true);
            describe();
            CheckUpdatePurchasableDuration();
            break;
        case eInAppShopCategory::Monthly:
            SetShown(objWearCmp, false);
            describe();
            CheckUpdateDurationPackageTimer();
            break;
        case eInAppShopCategory::Package:
            SetShown(objWearCmp, false);
            SetShown(objDetailBtn, true);
            describe();
            CheckUpdateResetPackageTimer();
            break;
        case eInAppShopCategory::Dress:
            SetShown(objWearCmp, true);
            SetShown(objDetailBtn, true);
            SetShown(objWearPurchased, cell.isPurchased);
            SetWearBrand();
            CheckUpdatePurchasableDuration();
            break;
        default:
            // An unknown category leaves before the button state is applied, so the buttons keep
            // whatever state they had.
            engine::Log::Error(kTag, "wrong menu id : " + std::to_string(cell.clientData.menu_id));
            return;
    }
    SetActivePurchaseState(_canPurchase);
}

// The price (free, or the store's with its VIP points) and the product's picture: a dress card
// shows its wear's, the others their icon and title.
void InAppCommonItemSlot::ShowPriceAndPicture(const InAppCommonItemCellData& cell) {
    const TableManager::ProductMapData& product = cell.productData;
    // A free product earns no VIP points and is not looked up in the store. Both branches set the
    // VIP object, so a reused cell does not keep the other kind's state.
    if (product.IsFree()) {
        SetLabel(lbPrice, Text("txt_free"));
        SetShown(objVipPoint, false);
    } else {
        SetShown(objVipPoint, true);
        SetLabel(lbVipPoint, VipPoints(product.vip_exp));
        SetLabel(lbPrice, InAppPurchaseRules::StorePrice(product));
    }
    const bool dress = cell.clientData.GetCategory() == eInAppShopCategory::Dress;
    SetShown(objNonUseInWear, !dress);
    ResourceManager& resources = ResourceManager::Instance();
    if (!dress) {
        SetLabel(lbTitle, Text(cell.clientData.name_language_id));
        SetIcon(texProduct, resources.GetOtherIconTexture(cell.clientData.icon_image, true));
        PlaceTimeLimit(trTimeLimitPivotDefault.Get());
    } else {
        SetIcon(texWearCmpItem, resources.GetInAppProductIconImage(cell.clientData.icon_image));
        PlaceTimeLimit(trTimeLimitPivotWear.Get());
    }
}

// Shows the brand of the first reward that has one. Type 6 rewards are looked up among the wears
// and type 7 among the sets; other types leave the brand at 0 and the search goes on. With a set
// of brand 0 followed by a wear of brand 12, the card shows 12.
void InAppCommonItemSlot::SetWearBrand() {
    const TableManager& tables = TableManager::Instance();
    int brand = 0;
    for (const TableManager::CashPackageData& row : _itemCellData->packageData) {
        if (row.reward_type == 6) {
            const auto wear = tables.wearDataDic.find(row.reward_id);
            if (wear == tables.wearDataDic.end()) {
                engine::Log::Error(kTag, "can not found wear id : " + std::to_string(row.reward_id));
                // A reward missing from the tables is logged and passed over, so a later row can
                // still supply the brand.
                continue;
            }
            brand = wear->second.brand_id;
        } else if (row.reward_type == 7) {
            const auto set = tables.wearSetDataDic.find(row.reward_id);
            if (set == tables.wearSetDataDic.end()) {
                engine::Log::Error(kTag, "can not found set id : " + std::to_string(row.reward_id));
                continue;
            }
            brand = set->second.brand_id;
        }
        if (brand != 0) {
            break;
        }
    }
    // With no branded reward found, the logo and name are still set, from brand 0, which replaces
    // those of the cell's previous product.
    if (engine::Sprite* logo = sprWearCmpBrand.Get()) {
        logo->SetSpriteName(tables.GetStringBrandLogoSpriteName(brand));
    }
    SetLabel(lbWearCmpBrand, tables.GetStringBrandName(brand));
}

// Applies to products with display type 1, the ones that carry an end date. Before the end it
// starts the countdown; at or after the end it closes the purchase through _canPurchase, which
// Init then turns into the button state.
void InAppCommonItemSlot::CheckUpdatePurchasableDuration() {
    const TableManager::ProductMapData& product = _itemCellData->productData;
    if (product.product_display_type != 1) {
        return;
    }
    SetShown(objTimeLimit, true);
    const DateTime end = product.display_end_datetime;
    if (end > TimeManager::Instance().presentServerTime()) {
        _updatePurchasableDuration = StartRoutine(CoDisplayCountdown(end));
    } else {
        _canPurchase = false;
    }
}

// The end time is taken by value because the routine outlives the call that started it. It checks
// the clock each frame but rebuilds the text only when the shown unit or count changes.
engine::Routine InAppCommonItemSlot::CoDisplayCountdown(DateTime end) {
    for (RemainShown shown; TimeManager::Instance().presentServerTime() < end;) {
        if (shown.Changed(end)) {
            _text.assign(Utils::ConvertRemainTimeToString(end));
            SetLabel(lbDeadLineRemainTime, _text);
        }
        co_await engine::NextFrame{};
    }
    // The handle is cleared before Init, whose StopCountdowns would otherwise try to stop the
    // routine that is still running this code. Init then finds the end reached and closes the
    // product instead of starting another countdown.
    _updatePurchasableDuration = {};
    Init();
}

// Shows how long a bought duration product still runs. It needs the product's entry in the
// unavailable list for the end date, so a product that can be bought, or has no entry, keeps its
// normal price.
void InAppCommonItemSlot::CheckUpdateDurationPackageTimer() {
    const TableManager::ProductMapData& product = _itemCellData->productData;
    const auto& running = DataManager::Instance().serverUnavailableDurationProductDic;
    const auto status = running.find(product.id);
    if (_canPurchase || status == running.end()) {
        return;
    }
    if (_updateDurationPacakge) {
        StopRoutine(_updateDurationPacakge);
    }
    const DateTime end = status->second.finished_date;
    if (end <= TimeManager::Instance().presentServerTime()) {
        // Still listed after its end: the login's list is the only one, so the cell shows the
        // product bought without a countdown rather than starting one that ends at once.
        SetLabel(lbPrice, Text("common_complete_buying"));
        SetShown(objVipPoint, false);
        return;
    }
    _updateDurationPacakge = StartRoutine(CoDurationCountdown(end));
}

engine::Routine InAppCommonItemSlot::CoDurationCountdown(DateTime end) {
    // Built once outside the loop, since this first part of the label stays the same while the
    // time under it changes.
    const std::string bought = Text("common_complete_buying") + "\n";
    for (RemainShown shown; TimeManager::Instance().presentServerTime() < end;) {
        if (shown.Changed(end)) {
            _text.assign(bought);
            _text.append(Utils::ConvertRemainTimeToString(end));
            SetLabel(lbPrice, _text);
        }
        // The price label now carries the bought text, so the VIP points beside it are hidden.
        // Testing ActiveSelf first avoids a SetActive call on each frame.
        if (engine::GameObject* vip = objVipPoint.Get(); vip != nullptr && vip->ActiveSelf()) {
            vip->SetActive(false);
        }
        co_await engine::NextFrame{};
    }
    // Cleared first so that Init does not stop this routine from within. If the product is still
    // listed, Init ends in the branch that shows it bought without a countdown.
    _updateDurationPacakge = {};
    Init();
}

// A package with purchases left keeps its price; a used-up one shows the time until its next reset
// in the price label. A package row whose type has no reset time is logged as a table error and
// gets no countdown.
void InAppCommonItemSlot::CheckUpdateResetPackageTimer() {
    if (_canPurchase) {
        return;
    }
    const std::optional<DateTime> reset = InAppPurchaseRules::ResetTime(_itemCellData->productData);
    if (!reset) {
        engine::Log::Error(kTag, "wrong table data");
        return;
    }
    if (_updateResetPackage) {
        StopRoutine(_updateResetPackage);
    }
    _updateResetPackage = StartRoutine(CoResetCountdown(*reset));
}

engine::Routine InAppCommonItemSlot::CoResetCountdown(DateTime end) {
    for (RemainShown shown; TimeManager::Instance().presentServerTime() < end;) {
        if (shown.Changed(end)) {
            _text.assign(Utils::ConvertRemainTimeToString(end));
            SetLabel(lbPrice, _text);
        }
        co_await engine::NextFrame{};
    }
    // The countdown itself does not change the purchase record. Init reads the record again, and
    // that alone decides whether the package can be bought.
    _updateResetPackage = {};
    Init();
}

// Sets the buttons and the bought marks from the flag it is given. Both marks are hidden first,
// because packages use a different one from the other categories and the slot may have shown
// either.
void InAppCommonItemSlot::SetActivePurchaseState(bool canPurchase) {
    SetShown(objCommonPurchased, false);
    SetShown(objTimeLimitPurchased, false);
    SetShown(objPurchaseBtnActive, canPurchase);
    SetShown(objPurchaseBtnInactive, !canPurchase);
    const bool dress = _itemCellData &&
                       _itemCellData->clientData.GetCategory() == eInAppShopCategory::Dress;
    // The wear effect is touched for dress cards alone, shown while the dress can be bought and
    // hidden once it cannot.
    if (canPurchase) {
        if (dress) {
            SetShown(prtWearCmpEfx, true);
        }
        return;
    }
    if (_itemCellData && _itemCellData->clientData.GetCategory() == eInAppShopCategory::Package) {
        SetShown(objTimeLimitPurchased, true);
    } else {
        SetShown(objCommonPurchased, true);
    }
    if (dress) {
        SetShown(prtWearCmpEfx, false);
    }
}

void InAppCommonItemSlot::OnClickSlot() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    // Asks the purchase records again instead of relying on the state drawn earlier, since a
    // purchase may have been recorded after the card was built.
    if (!_itemCellData || _itemCellData->isEmpty || !CanPurchase()) {
        return;
    }
    const TableManager::ProductMapData product = _itemCellData->productData;
    // Free products skip the store's purchase flow and are claimed with a request of their own.
    if (product.IsFree()) {
        ClaimFree();
        return;
    }
    InAppPurchaseFlow::Purchase(product.id, [](bool granted) {
        if (!granted) {
            // A product no longer on sale leaves the list.
            if (UIInAppShop* page = UIManager::Instance().GetCurrentPageInstance<UIInAppShop>()) {
                page->SetInAppShopData();
            }
        }
    });
}

// Requests the free package, then on the answer updates the record, refreshes the page and shows
// the rewards. The row and the content id are copied into the callback, so it does not touch the
// slot, which may show another product by then.
void InAppCommonItemSlot::ClaimFree() {
    const TableManager::CashShopClientData client = _itemCellData->clientData;
    const int content = _itemCellData->productData.product_id;
    NetworkManager::Instance().RequestProvideItemFree(
        client.product_id, [client, content](const ParameterArray&) {
            DataManager& data = DataManager::Instance();
            // Creates the record on a first claim. It is updated before the page refresh, so cards
            // rebuilt by that refresh already count this claim.
            ServerPackageStatus& status = data.serverPurchasePackageStatusDic[content];
            status.purchase_cnt += 1;
            status.package_id = content;
            UIManager::Instance().CurrentPageInstanceRefresh();
            std::vector<RewardInfo> rewards;
            // One package can be spread over several table rows, each adding its own rewards, so
            // the whole table is walked rather than stopped at the first match.
            for (const auto& [id, row] : TableManager::Instance().cashPackageDataDic) {
                if (row.package_product_id == content) {
                    for (RewardInfo& reward : RewardInfo::CreateRewardListByCashPackage(id)) {
                        rewards.push_back(std::move(reward));
                    }
                }
            }
            // By this point the claim is recorded and the page refreshed; an empty list skips just
            // the reward handling, the popup and the log event.
            if (rewards.empty()) {
                engine::Log::Error(kTag, "reward is empty");
                return;
            }
            // Must run before the list is moved into the shared pointer below, which leaves the
            // local vector without its rewards.
            data.OnGainedReward(&rewards, true, false);
            auto shown = std::make_shared<std::vector<RewardInfo>>(std::move(rewards));
            UIManager::Instance().SetCommonRewardPopup(shown);
            FirebaseLogManager::Instance().OnEventIAPGainReward(
                client.name_language_id, static_cast<int>(client.GetCategory()), shown.get(), 0, 0,
                0, true);
        });
}

void InAppCommonItemSlot::OnClickRewardList() {
    if (!_itemCellData || _itemCellData->isEmpty) {
        return;
    }
    UIManager::Instance().AddPopup(
        eUIPopup::UIPopupInappPackageInfo,
        Utils::ToParameter(UIPopupInappPackageInfo::eType::package, _itemCellData->clientData.id),
        true);
}

// ---- comeback mode ----

bool InAppCommonItemSlot::ComebackDayPurchasable() const {
    const auto& rows = TableManager::Instance().comebackDailyRewardDataDic;
    const auto row = rows.find(comebackDailyRewardId);
    if (row == rows.end()) {
        return false;
    }
    const auto& products = TableManager::Instance().productMapDataDic;
    const auto product = products.find(row->second.product_map_id);
    if (product == products.end()) {
        return false;
    }
    const auto& statuses = DataManager::Instance().serverPurchasePackageStatusDic;
    const auto status = statuses.find(product->second.product_id);
    return status == statuses.end() || status->second.purchase_cnt == 0;
}

// Looks for this day's entry in the server's reward list, where "N" means not yet received. A day
// without an entry counts as claimable, while an entry whose flag is missing or is not a string
// does not.
bool InAppCommonItemSlot::ComebackDayClaimable() const {
    const boost::json::value& rewards =
        DataManager::Instance().serverComebackUserData.user_comeback_reward;
    if (const boost::json::array* list = rewards.if_array()) {
        for (const boost::json::value& entry : *list) {
            const boost::json::object* reward = entry.if_object();
            if (reward == nullptr) {
                continue;
            }
            const boost::json::value* tid = reward->if_contains("comeback_tid");
            if (tid == nullptr || !tid->is_number() || tid->to_number<int>() != comebackDailyRewardId) {
                continue;
            }
            const boost::json::value* flag = reward->if_contains("rewarded_yn");
            // The first entry with the matching id decides, so later ones for the same day are not
            // read.
            return flag != nullptr && flag->is_string() && flag->get_string() == "N";
        }
    }
    return true;
}

void InAppCommonItemSlot::SetComebackUserRewardSlot(int rewardId) {
    // Stored first, because the helper methods called below take the day from this member rather
    // than from a parameter.
    comebackDailyRewardId = rewardId;
    StopCountdowns();
    const auto& rows = TableManager::Instance().comebackDailyRewardDataDic;
    const auto row = rows.find(rewardId);
    if (row == rows.end()) {
        engine::Log::Error(kTag, "can not found comeback reward id : " + std::to_string(rewardId));
        return;
    }
    const TableManager::ComebackDailyRewardData& day = row->second;
    ResourceManager& resources = ResourceManager::Instance();
    // A paid day takes its price and points from the product row but its title, text and picture
    // from the shop row that sells it. If either row is missing, its labels keep their earlier
    // content.
    if (day.pay_type != kFreePayType) {
        const auto& products = TableManager::Instance().productMapDataDic;
        const auto product = products.find(day.product_map_id);
        SetShown(objVipPoint, true);
        if (product != products.end()) {
            SetLabel(lbVipPoint, VipPoints(product->second.vip_exp));
            SetLabel(lbPrice, InAppPurchaseRules::StorePrice(product->second));
        }
        if (const TableManager::CashShopClientData* shop = ShopRowOf(day.product_map_id)) {
            SetLabel(lbTitle, Text(shop->name_language_id));
            SetLabel(lbCommonDesc, Text(shop->txt_language_id));
            SetIcon(texProduct, resources.GetOtherIconTexture(shop->icon_image, true));
        }
        SetPurchaseCountLabel();
        SetActiveComebackUserPurchaseState(ComebackDayPurchasable());
        return;
    }
    SetShown(objVipPoint, false);
    // Free days have no purchase limit, so the count left by a paid day in the same slot is
    // blanked.
    SetLabel(lbRestPurchasableCnt, "");
    // The day number completes the text and picture keys: day 3 uses comeback_reward_free_des_3
    // and comeback_reward_free_3, so each free day needs both to exist.
    const std::string dayText = std::to_string(day.day_num);
    SetLabel(lbTitle, Utils::CreateStringBuilderStrFormat(Text("comeback_reward_free_title"), {dayText}));
    SetLabel(lbCommonDesc, Text("comeback_reward_free_des_" + dayText));
    SetIcon(texProduct, resources.GetOtherIconTexture("comeback_reward_free_" + dayText, true));
    const bool claimable = ComebackDayClaimable();
    SetLabel(lbPrice, Text(claimable ? "tower_reward" : "common_receive_complete"));
    SetActiveComebackUserPurchaseState(claimable);
}

// Updates the button state, and the count of a paid day, without loading texts and pictures again.
// Used after a purchase attempt.
void InAppCommonItemSlot::RefreshComebackUserSlotState() {
    const auto& rows = TableManager::Instance().comebackDailyRewardDataDic;
    const auto row = rows.find(comebackDailyRewardId);
    if (row == rows.end()) {
        return;
    }
    if (row->second.pay_type != kFreePayType) {
        SetPurchaseCountLabel();
        SetActiveComebackUserPurchaseState(ComebackDayPurchasable());
    } else {
        SetActiveComebackUserPurchaseState(ComebackDayClaimable());
    }
}

// The comeback counterpart of SetActivePurchaseState, which also recolours the price and count.
// Both outcomes set both colours, so a slot that becomes available again does not keep the darker
// ones.
void InAppCommonItemSlot::SetActiveComebackUserPurchaseState(bool canPurchase) {
    SetShown(objCommonPurchased, false);
    SetShown(objPurchaseBtnActive, canPurchase);
    SetShown(objPurchaseBtnInactive, !canPurchase);
    engine::Label* price = lbPrice.Get();
    engine::Label* count = lbRestPurchasableCnt.Get();
    if (canPurchase) {
        if (price != nullptr) price->SetColor(Rgb(85, 85, 85));
        if (count != nullptr) count->SetColor(Rgb(170, 170, 170));
        return;
    }
    if (price != nullptr) price->SetColor(Rgb(66, 62, 59));
    if (count != nullptr) count->SetColor(Rgb(115, 101, 85));
    SetShown(objCommonPurchased, true);
}

// Unlike LimitText, this neither caps the count nor hides a limit of 0; one purchase against a
// limit of 1 reads 1/1. With a table row missing, the label is left as it was.
void InAppCommonItemSlot::SetPurchaseCountLabel() {
    const auto& rows = TableManager::Instance().comebackDailyRewardDataDic;
    const auto row = rows.find(comebackDailyRewardId);
    const auto& products = TableManager::Instance().productMapDataDic;
    if (row == rows.end()) {
        return;
    }
    const auto product = products.find(row->second.product_map_id);
    if (product == products.end()) {
        return;
    }
    const auto& statuses = DataManager::Instance().serverPurchasePackageStatusDic;
    const auto status = statuses.find(product->second.product_id);
    const int count = status != statuses.end() ? status->second.purchase_cnt : 0;
    SetLabel(lbRestPurchasableCnt,
             Utils::CreateStringBuilderStrFormat("{0}{1}/{2}", {Text("txt_product_limit"), std::to_string(count),
                                          std::to_string(product->second.product_limit_cnt)}));
}

void InAppCommonItemSlot::OnClickComebackReward() {
    const auto& rows = TableManager::Instance().comebackDailyRewardDataDic;
    const auto row = rows.find(comebackDailyRewardId);
    if (row == rows.end()) {
        return;
    }
    const TableManager::ComebackDailyRewardData day = row->second;
    const auto& comeback = DataManager::Instance().serverComebackUserData.user_comeback;
    // Without comeback data the current day is 0, so any day numbered 1 or higher counts as not
    // reached.
    const int current = comeback ? comeback->current_day_num : 0;
    const bool paid = day.pay_type != kFreePayType;
    // A later day cannot be taken early: on day 2, a tap on day 3 shows a toast naming day 3 and
    // goes no further.
    if (current < day.day_num) {
        UIManager::Instance().SetToastPopup(
            Utils::CreateStringBuilderStrFormat(Text(paid ? "comeback_user_purchase_warning" : "comeback_user_reward_warning"),
                          {std::to_string(day.day_num)}));
        return;
    }
    if (paid) {
        if (!ComebackDayPurchasable()) {
            return;
        }
        engine::Ref<InAppCommonItemSlot> self(this);
        // The result flag is ignored because the refresh reads the purchase record itself and so
        // suits both outcomes. The Ref covers a slot destroyed while the purchase was under way.
        InAppPurchaseFlow::Purchase(day.product_map_id, [self](bool) {
            if (InAppCommonItemSlot* live = self.Get()) {
                live->RefreshComebackUserSlotState();
            }
        });
        return;
    }
    if (!ComebackDayClaimable()) {
        return;
    }
    engine::Ref<InAppCommonItemSlot> self(this);
    // Captured by value, so the answer marks the day that was tapped even if the slot has been
    // given another one since.
    const int rewardId = comebackDailyRewardId;
    NetworkManager::Instance().RequestPostComebackUser(
        [self, rewardId](const ParameterArray&) {
            boost::json::value& rewards =
                DataManager::Instance().serverComebackUserData.user_comeback_reward;
            if (boost::json::array* list = rewards.if_array()) {
                for (boost::json::value& entry : *list) {
                    boost::json::object* reward = entry.if_object();
                    const boost::json::value* tid =
                        reward != nullptr ? reward->if_contains("comeback_tid") : nullptr;
                    // Marks the first matching entry, the same one ComebackDayClaimable reads, so
                    // the day no longer counts as claimable.
                    if (tid != nullptr && tid->is_number() && tid->to_number<int>() == rewardId) {
                        (*reward)["rewarded_yn"] = "Y";
                        break;
                    }
                }
            }
            // The slot may be gone when the answer comes. The data above is updated either way,
            // and the signal and toast below do not need the slot.
            if (InAppCommonItemSlot* live = self.Get()) {
                live->SetActiveComebackUserPurchaseState(false);
                SetLabel(live->lbPrice, Text("common_receive_complete"));
            }
            // Sent after the reward list is updated, so a listener that reads the list sees the
            // new flag.
            ComebackRewardClaimed().Emit();
            UIManager::Instance().SetToastPopup(Text("common_send_item_mailbox"));
        },
        day.day_num);
}

engine::Signal<>& InAppCommonItemSlot::ComebackRewardClaimed() {
    // Created on first use and shared by all slots, so a listener subscribes once instead of to
    // each slot.
    static engine::Signal<> claimed{"comebackRewardClaimed"};
    return claimed;
}

void InAppCommonItemSlot::OnClickComebackRewardList() {
    const auto& rows = TableManager::Instance().comebackDailyRewardDataDic;
    const auto row = rows.find(comebackDailyRewardId);
    if (row == rows.end()) {
        return;
    }
    UIManager& ui = UIManager::Instance();
    // The popup is given the day number less one: day 3 passes 2.
    ui.AddPopupDic(eUIPopup::UIPopupAttendanceReturn, Utils::ToParameter(row->second.day_num - 1));
    // The detail popup's type tells it which kind of id follows: the shop row's id for a paid day,
    // with 0 when no shop row sells it, or the comeback reward id for a free day.
    if (row->second.pay_type != kFreePayType) {
        const TableManager::CashShopClientData* shop = ShopRowOf(row->second.product_map_id);
        ui.AddPopup(eUIPopup::UIPopupInappPackageInfo,
                    Utils::ToParameter(UIPopupInappPackageInfo::eType::package,
                                       shop != nullptr ? shop->id : 0),
                    true);
    } else {
        ui.AddPopup(eUIPopup::UIPopupInappPackageInfo,
                    Utils::ToParameter(UIPopupInappPackageInfo::eType::comebackUser,
                                       comebackDailyRewardId),
                    true);
    }
}

// ---- InAppSapphireItemSlot ----

void InAppSapphireItemSlot::Awake() {
    // These two texts are the same for all products, so they are set once here and not on each
    // data update.
    SetLabel(firstLabel, Text("txt_iap_charge"));
    SetLabel(timeLimitDescLabel, Text("txt_product_date_limit"));
}

void InAppSapphireItemSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    _itemCellData = std::dynamic_pointer_cast<InAppCommonItemCellData>(cellData);
    if (_itemCellData) {
        Init();
    }
}

void InAppSapphireItemSlot::Init() {
    const InAppCommonItemCellData& cell = *_itemCellData;
    const TableManager::ProductMapData& product = cell.productData;
    SetIcon(itemIcon, ResourceManager::Instance().GetOtherIconTexture(cell.clientData.icon_image,
                                                                      true));
    SetLabel(titleLabel, Text(cell.clientData.name_language_id));
    SetShown(objVipPoint, product.vip_exp > 0);
    SetLabel(lbVipPoint, VipPoints(product.vip_exp));
    SetLabel(priceLabel, InAppPurchaseRules::StorePrice(product));
    // The first-purchase mark needs both a first-purchase product on the shop row and no earlier
    // purchase in the sapphire history, which is keyed by product_id.
    SetShown(firstObj, cell.clientData.product_id_first != 0 &&
                           !DataManager::Instance().serverSapphirePurchaseHistoryDic.contains(
                               product.product_id));
    SetShown(timeLimitObj, false);
    // Starts out open, and the timer below is what closes it. A product without an end date
    // therefore stays open.
    _canPurchase = true;
    // The timer of the product shown before would otherwise keep writing its time here and close
    // the new product at its own end.
    if (_updateRemainTimer) {
        StopRoutine(_updateRemainTimer);
        _updateRemainTimer = {};
    }
    if (product.product_display_type == 1) {
        _updateRemainTimer = StartRoutine(CoRemainTimer(product.display_end_datetime));
    }
}

// Counts down to the end of the sale, then marks the card sold out. If the end has already passed,
// the loop is skipped and the sold-out text shows straight away.
engine::Routine InAppSapphireItemSlot::CoRemainTimer(DateTime end) {
    SetShown(timeLimitObj, true);
    for (RemainShown shown; TimeManager::Instance().presentServerTime() < end;) {
        if (shown.Changed(end)) {
            _text.assign(Utils::ConvertRemainTimeToString(end));
            SetLabel(timeLimitTimerLabel, _text);
        }
        co_await engine::NextFrame{};
    }
    _updateRemainTimer = {};
    // Unlike the common slot's countdowns this does not run Init again; the flag blocks further
    // taps, and the sold-out text stays until the slot gets new data.
    _canPurchase = false;
    SetLabel(timeLimitTimerLabel, Text("txt_product_soldout"));
}

void InAppSapphireItemSlot::OnClickSlot() {
    if (!_itemCellData || !_canPurchase) {
        return;
    }
    InAppPurchaseFlow::Purchase(_itemCellData->productData.id, [](bool granted) {
        // A refused purchase may mean the list is out of date, so the shop page, if it is the
        // current one, loads its data again. A granted one needs nothing here.
        if (!granted) {
            if (UIInAppShop* page = UIManager::Instance().GetCurrentPageInstance<UIInAppShop>()) {
                page->SetInAppShopData();
            }
        }
    });
}
