// The shops' analytics events: a purchase of the item shop, a lucky-shop draw, a vending pick,
// a currency top-up, a dispatch vehicle or teammate bought and the event consumables bought with
// sapphires, with the shop names they carry.

#include <optional>
#include <string>
#include <vector>

#include "analytics/FirebaseLogManager.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "tables/TableManager.h"

namespace {

// The item shop's names by its page state (UIShop::eState 1 to 6).
const char* const kShopSlug[] = {
    "",
    FirebaseLogManager::slug_normal_shop,
    FirebaseLogManager::slug_mileage_shop,
    FirebaseLogManager::slug_potato_shop,
    FirebaseLogManager::slug_fashion_week_shop,
    FirebaseLogManager::slug_fashion_academy_shop,
    FirebaseLogManager::slug_exhibition_shop,
};
// The lucky shop's category, and also its slug when the product or its type has no name of its
// own.
constexpr const char* kLuckyShop = FirebaseLogManager::slug_luckyshop;
// Stands in for both the category and the slug when a vending id has no row in the table.
constexpr const char* kVendingShop = FirebaseLogManager::slug_vendingshop;
// Takes the place of a ticket's name when a draw is free, so a free draw is logged as a token
// spent.
constexpr const char* kFreePick = FirebaseLogManager::slug_free_pick;
constexpr const char* kCurrencyCharge = FirebaseLogManager::slug_currency_charge;
// These Korean texts are sent as they stand, so changing one changes the name its events are filed
// under.
constexpr const char* kAmbassador = "브랜드 앰배서더";
constexpr const char* kDice = "주사위";
constexpr const char* kDiceEvent = "주사위 굴리기 이벤트";
constexpr const char* kGarden = "환상의 꽃밭";
constexpr const char* kShovelsBought = "삽 구매";
constexpr const char* kQuiz = "마네킹노출 문답형이벤트";
// The id serves to look up the ticket's display name; the number itself is not sent.
constexpr int kVoteTicketItem = 17001;
constexpr int kShovelItem = 22007;
// The event consumables' pay types: 1 the free pool, anything else the in-app one.
constexpr int kFreeSapphireType = 1;

// The item shop's pay types as its rows name them: the four currencies, then the items paid
// with, a mileage or chip token or a selector consumable, whose pay type is the item's id.
constexpr int kPayCoin = 0;
constexpr int kPayPrincessCoin = 1;
// Names no pool by itself: OnGameShopBuy decides between the free and the in-app sapphires.
constexpr int kPaySapphire = 2;
constexpr int kPayHonorCoin = 3;
// Separate ids and not a range, so a new token that can pay must be added here. Otherwise
// OnGameShopBuy logs the goods gained but no payment.
bool IsTokenPay(int payType) {
    return payType == 2001 || payType == 2200 || payType == 2300 || payType == 2400 ||
           payType == 2500 || payType == 11000 || payType == 15000;
}
bool IsConsumablePay(int payType) {
    // Both ends are included: 13006 is a consumable payment, 13007 is not.
    return payType >= 13001 && payType <= 13006;
}

const std::string& PlayerId() { return NetworkManager::Instance().strUserID; }

// Gives the balance after a payment, for callers whose cached total still includes the price: 500
// less 120 is 380. An unknown total stays unknown and does not become a negative number. The
// result is not held at 0.
std::optional<float> Minus(std::optional<float> total, int amount) {
    return total ? std::optional<float>(*total - static_cast<float>(amount)) : std::nullopt;
}

}  // namespace

// Reads one balance from the cached player data at the moment of the call. A missing DataManager
// or player record gives 0, while nullopt is left for a type that has no balance, so the two cases
// stay apart. Whether the figure is from before or after a payment depends on when the caller
// updates the cache, which is why some events subtract the price and others don't.
std::optional<float> FirebaseLogManager::TPGetTotalWealth(eWealthType wealthType) const {
    const DataManager* data = DataManager::IsExist();
    const PlayerData* me = data != nullptr ? data->m_cMyInfo.get() : nullptr;
    // Takes a pointer to the member to read, so the null test on the player record stands in one
    // place for all the types.
    auto balance = [me](int PlayerData::*field) {
        return std::optional<float>(me != nullptr ? static_cast<float>(me->*field) : 0.0f);
    };
    switch (wealthType) {
        case eWealthType::inapp_sapphire: return balance(&PlayerData::inapp_sapphire);
        case eWealthType::free_sapphire: return balance(&PlayerData::free_sapphire);
        // The total is a field of its own and is not added up here from the free and in-app pools.
        case eWealthType::total_sapphire: return balance(&PlayerData::sapphire);
        case eWealthType::coin: return balance(&PlayerData::coin);
        case eWealthType::princess_coin: return balance(&PlayerData::princess_coin);
        case eWealthType::heart: return balance(&PlayerData::heart);
        case eWealthType::upcycle_coin: return balance(&PlayerData::upcycle_coin);
        case eWealthType::honor_coin: return balance(&PlayerData::honor_coin);
        case eWealthType::none: break;
    }
    // Reached for none and for a number outside the enum, which a cast such as the one in
    // OnWealthCharge can produce.
    return std::nullopt;
}

// Logs the payment first and the goods second, under the same category and slug. It has to run
// before the price leaves the cached balance, since both the choice of sapphire pool and the
// remaining balance are worked out from it.
void FirebaseLogManager::OnGameShopBuy(int shopType, int productId, int productCount, bool isWear,
                                       int payType, int unitPrice) {
    const std::string slug = TPGetItemWearName(isWear, productId);
    // The range test guards the array index; a page state outside 1 to 6 gets an empty category,
    // and the purchase is still logged.
    const std::string category =
        shopType >= 1 && shopType <= 6 ? kShopSlug[shopType] : std::string();
    // The whole price, in whatever was paid with: 3 pieces at 30 each give 90, be it coins, tokens
    // or consumables.
    const int price = unitPrice * productCount;
    // Stays empty when the pay type is not a currency, which sends the payment on to the token and
    // consumable tests below.
    std::optional<eWealthType> spent;
    switch (payType) {
        case kPayCoin: spent = eWealthType::coin; break;
        case kPayPrincessCoin: spent = eWealthType::princess_coin; break;
        case kPayHonorCoin: spent = eWealthType::honor_coin; break;
        case kPaySapphire:
            // One pool bears the whole price in the log: with a price of 90 and only 60 free
            // sapphires, all 90 are logged as in-app and none as free.
            spent = DataManager::Instance().IsEnoughWealth(eWealthType::free_sapphire, price)
                        ? eWealthType::free_sapphire
                        : eWealthType::inapp_sapphire;
            break;
        default: break;
    }
    // At most one payment event is sent. A pay type that fits none of the three branches sends
    // none, but the gain below is logged all the same.
    if (spent) {
        TPStash_UseCurrency(TPGetCurrencyName(*spent), price, Minus(TPGetTotalWealth(*spent), price),
                            entity::ShopPurchase, category, slug);
    } else if (IsTokenPay(payType)) {
        // The pay type doubles as the item id here, so it can be used directly to look up the
        // token's name. Tokens carry no remaining balance.
        TPStash_UseToken(TPGetItemWearName(false, payType), price, std::nullopt,
                         entity::ShopPurchase, category, slug);
    } else if (IsConsumablePay(payType)) {
        TPStash_UseConsumable(TPGetItemWearName(false, payType), price, entity::ShopPurchase,
                              category, slug);
    }
    // Wearables and items have separate id lookups, so the flag must match the product: it decided
    // the name above and decides the event here.
    if (isWear) {
        TPStash_GetEquipment(slug, productCount, entity::ShopPurchase, category, slug);
    } else {
        TPStash_GetItem(TPItemWearIdToTentuType(false, productId), slug, productCount,
                        entity::ShopPurchase, category, slug);
    }
}

namespace {

// What a draw or a pick took and gave, under the names of the shop that sold it.
struct DrawLog {
    // Both callers fill this struct by position. A field put in between or moved would shift the
    // values after it, and as neighbours are mostly of the same type, it could still compile.
    std::string category;
    std::string slug;
    int pickCount = 0;
    bool isFreePick = false;
    // Looked at only when the draw is not free.
    bool isTicketPick = false;
    int ticketItemId = 0;
    int coinUsage = 0;
    int freeSapphireUsage = 0;
    int inappSapphireUsage = 0;
    // 0 means the draw earned no mileage, and no event is sent for it.
    int gainMileageId = 0;
    int gainMileageCount = 0;
    // The cache already took what was spent: its balances are sent as they stand.
    bool spendingHeld = false;
};

// The one road of a lucky-shop draw and a vending pick: the payment, the mileage, the draws as
// random boxes bought and opened, then what they gave.
void LogDraw(FirebaseLogManager& log, const DrawLog& draw,
                    const std::vector<RewardInfo>& rewards) {
    using entity = FirebaseLogManager::entity;
    // The kinds of payment exclude each other, the free pick first, then the ticket. The currency
    // amounts are read only when neither flag is set.
    if (draw.isFreePick) {
        log.TPStash_UseToken(kFreePick, draw.pickCount, std::nullopt, entity::GetRandomBox,
                             draw.category, draw.slug);
    } else if (draw.isTicketPick) {
        // One ticket is counted for each pick, so a draw of 10 logs 10 tickets.
        log.TPStash_UseToken(log.TPGetItemWearName(false, draw.ticketItemId), draw.pickCount,
                             std::nullopt, entity::ShopPurchase, draw.category, draw.slug);
    } else {
        // A draw may be paid from several pools at once, and each gets its own event: 30 free and
        // 70 in-app sapphires are logged as two payments.
        const std::pair<eWealthType, int> usages[] = {
            {eWealthType::coin, draw.coinUsage},
            {eWealthType::free_sapphire, draw.freeSapphireUsage},
            {eWealthType::inapp_sapphire, draw.inappSapphireUsage},
        };
        for (const auto& [wealth, usage] : usages) {
            // An unused pool is skipped, so no payment of 0 is sent.
            if (usage > 0) {
                const std::optional<float> balance = log.TPGetTotalWealth(wealth);
                // With spendingHeld the cached balance is already what remains, and taking the
                // usage off again would count it twice: 1000 less 300 is cached as 700, and 700 is
                // sent.
                log.TPStash_UseCurrency(log.TPGetCurrencyName(wealth), usage,
                                        draw.spendingHeld ? balance : Minus(balance, usage),
                                        entity::ShopPurchase, draw.category, draw.slug);
            }
        }
    }
    if (draw.gainMileageId != 0) {
        log.TPStash_GetToken(log.TPGetItemWearName(false, draw.gainMileageId),
                             draw.gainMileageCount, entity::ShopPurchase, draw.category, draw.slug);
    }
    // The box is logged as bought and at once as opened, in equal numbers, so that the box count
    // evens out before the contents follow. A pick count below 1 is dropped by both wrappers, but
    // the payment and the rewards do not pass through that test.
    log.TPStash_GetRandombox(draw.slug, draw.pickCount, entity::ShopPurchase, draw.category,
                             draw.slug);
    log.TPStash_OpenRandombox(draw.slug, draw.pickCount, entity::GetBonus, draw.category,
                              draw.slug);
    log.TPStash_GetRewards(&rewards, entity::OpenRandomBox, draw.category, draw.slug, false);
}

}  // namespace

// Finds the shop's slug and hands the rest to LogDraw. spendingHeld is left at false, so the
// usages are subtracted from the cached balances, which must still be those from before the draw.
void FirebaseLogManager::OnLuckyShopBuy(int productId, int pickCount, bool isFreePick,
                                        bool isTicketPick, int ticketItemId, int coinUsage,
                                        int freeSapphireUsage, int inappSapphireUsage,
                                        int gainMileageId, int gainMileageCount,
                                        const std::vector<RewardInfo>& rewards) {
    std::string slug = kLuckyShop;
    const auto& rows = TableManager::Instance().luckyShopDic;
    // Two lookups have to succeed, the product's row and then a name for its type. If either
    // fails, the general lucky-shop slug stays.
    if (const auto row = rows.find(productId); row != rows.end()) {
        if (const auto named = luckyshopTypeToSlug.find(row->second.type);
            named != luckyshopTypeToSlug.end()) {
            slug = named->second;
        }
    }
    LogDraw(*this,
            {kLuckyShop, slug, pickCount, isFreePick, isTicketPick, ticketItemId, coinUsage,
             freeSapphireUsage, inappSapphireUsage, gainMileageId, gainMileageCount},
            rewards);
}

// Differs from the lucky shop in two ways: category and slug are both taken from the vending
// machine's table row, and the balances are sent without subtracting the usages.
void FirebaseLogManager::OnVendingShopPick(int vendingId, int pickCount, bool isFreePick,
                                           bool isTicketPick, int ticketItemId, int coinUsage,
                                           int freeSapphireUsage, int inappSapphireUsage,
                                           int gainMileageId, int gainMileageCount,
                                           const std::vector<RewardInfo>& rewards) {
    std::string category = kVendingShop;
    std::string slug = kVendingShop;
    const auto& looks = TableManager::Instance().vendingUIDic;
    if (const auto look = looks.find(vendingId); look != looks.end()) {
        // The row holds string keys, not texts, so both go through TPGetString.
        category = TPGetString(look->second.category_name);
        slug = TPGetString(look->second.vending_name);
    }
    // A pick is logged once its reward popup closes, long after its answer took the price.
    LogDraw(*this,
            {category, slug, pickCount, isFreePick, isTicketPick, ticketItemId, coinUsage,
             freeSapphireUsage, inappSapphireUsage, gainMileageId, gainMileageCount, true},
            rewards);
}

// Logs an exchange from both sides: the sapphires spent, then the currency gained, each with its
// balance afterwards. Both balances are worked out from the cache, so this must run before the
// exchange is booked there.
void FirebaseLogManager::OnWealthCharge(int toWealthType, int toWealthCount, int fromWealthCost,
                                        bool useInAppSapphire) {
    const eWealthType paid = useInAppSapphire ? eWealthType::inapp_sapphire : eWealthType::free_sapphire;
    // The number comes in as an int and must match the enum's values. One that matches no balance
    // leaves the balance after the gain at nullopt.
    const eWealthType bought = static_cast<eWealthType>(toWealthType);
    const std::string slug = TPGetCurrencyName(bought);
    TPStash_UseCurrency(TPGetCurrencyName(paid), fromWealthCost,
                        Minus(TPGetTotalWealth(paid), fromWealthCost), entity::GetCurrency,
                        kCurrencyCharge, slug);
    const std::optional<float> before = TPGetTotalWealth(bought);
    // The counterpart of Minus: 500 coins held and 1000 bought give 1500.
    TPStash_GetCurrency(slug, toWealthCount,
                        before ? std::optional<float>(*before + static_cast<float>(toWealthCount))
                               : std::nullopt,
                        entity::UseCurrency, kCurrencyCharge, slug);
}

void FirebaseLogManager::OnDispatchBuyItem(eDispatchItem dispatchItemType, int itemId,
                                           bool useInAppSapphire, int price) {
    const bool teammate = dispatchItemType == eDispatchItem::teammate;
    // Other dispatch items are left out altogether, payment included, and no name is looked up for
    // them.
    if (!teammate && dispatchItemType != eDispatchItem::vehicle) {
        return;
    }
    // The key is the prefix and the id joined, so teammate 7 is looked up as teammate_name_7.
    const std::string name =
        TPGetString((teammate ? "teammate_name_" : "vehicle_name_") + std::to_string(itemId));
    const eWealthType paid = useInAppSapphire ? eWealthType::inapp_sapphire : eWealthType::free_sapphire;
    // The caller has taken the price already: the balance is sent as it stands.
    TPStash_UseCurrency(TPGetCurrencyName(paid), price, TPGetTotalWealth(paid),
                        entity::GetInfrastructure, teammate ? slug_dispatch_teammate() : slug_dispatch_vehicle(),
                        name);
    // A vehicle's gain names the vehicles alone, a teammate's the dispatch's teammates.
    TPStash_GetInfrastructure(name, 1, entity::ShopPurchase,
                              teammate ? slug_dispatch_teammate() : std::string(slug_vehicle), name);
}

// The cost is the price of one ticket: 3 tickets at 50 are logged as 150 sapphires spent and 3
// tickets gained. The cached balance must still include the 150.
void FirebaseLogManager::OnBrandAmbassadorBuyTicket(bool useInAppSapphire, int cost, int count) {
    const eWealthType paid = useInAppSapphire ? eWealthType::inapp_sapphire : eWealthType::free_sapphire;
    const std::string ticket = TPGetItemWearName(false, kVoteTicketItem);
    TPStash_UseCurrency(TPGetCurrencyName(paid), cost * count,
                        Minus(TPGetTotalWealth(paid), cost * count), entity::GetToken, kAmbassador,
                        ticket);
    TPStash_GetToken(ticket, count, entity::UseCurrency, kAmbassador, ticket);
}

void FirebaseLogManager::OnDiceEventBuyTicket(bool useInAppSapphire, int cost, int count) {
    const eWealthType paid = useInAppSapphire ? eWealthType::inapp_sapphire : eWealthType::free_sapphire;
    // Here too the cost is for one piece and is multiplied by the count. The event's name fills
    // both the category and the slug.
    TPStash_UseCurrency(TPGetCurrencyName(paid), cost * count,
                        Minus(TPGetTotalWealth(paid), cost * count), entity::GetToken, kDiceEvent,
                        kDiceEvent);
    // The dice gained: as many as were bought.
    TPStash_GetToken(kDice, count, entity::UseCurrency, kDiceEvent, kDiceEvent);
}

// The quantity is the full amount of sapphires paid and is not multiplied by the buy count, unlike
// the cost in the two ticket methods above.
void FirebaseLogManager::OnEventTheaterGardenBuyShovel(int currencyType, int quantity, int buyCount) {
    const bool free = currencyType == kFreeSapphireType;
    const eWealthType paid = free ? eWealthType::free_sapphire : eWealthType::inapp_sapphire;
    // Sent to myStashEvent directly, so the sapphires are named through their reward type instead
    // of TPGetCurrencyName, and the player and character ids are passed by hand.
    myStashEvent.UseCurrency(
        PlayerId(), _DUMMY_CHARACTER_ID_,
        TPRewardIdToSlug(free ? eRewardType::FreeSapphire : eRewardType::InappSapphire, 0),
        static_cast<float>(quantity), Minus(TPGetTotalWealth(paid), quantity), entity::UseCurrency,
        kGarden, kShovelsBought);
    myStashEvent.GetToken(PlayerId(), _DUMMY_CHARACTER_ID_, TPGetItemWearName(false, kShovelItem),
                          static_cast<float>(buyCount), entity::UseCurrency, kGarden,
                          kShovelsBought);
}

// Built like the shovel purchase: the quantity is the whole price, and the buy count is used only
// for the tokens gained.
void FirebaseLogManager::OnEventEventQuizBuyCount(int currencyType, int quantity, int buyCount) {
    const bool free = currencyType == kFreeSapphireType;
    const eWealthType paid = free ? eWealthType::free_sapphire : eWealthType::inapp_sapphire;
    // Looked up once and used in both events, so that the payment and the gain share one slug.
    const std::string start = TPGetString("quiz_start");
    myStashEvent.UseCurrency(
        PlayerId(), _DUMMY_CHARACTER_ID_,
        TPRewardIdToSlug(free ? eRewardType::FreeSapphire : eRewardType::InappSapphire, 0),
        static_cast<float>(quantity), Minus(TPGetTotalWealth(paid), quantity), entity::UseCurrency,
        kQuiz, start);
    myStashEvent.GetToken(PlayerId(), _DUMMY_CHARACTER_ID_, TPGetString("quiz_event_item_name"),
                          static_cast<float>(buyCount), entity::UseCurrency, kQuiz, start);
}

void FirebaseLogManager::TPStash_GetRandombox(const std::string& item_slug, int item_quantity,
                                              entity from_entity,
                                              const std::string& from_category_slug,
                                              const std::string& from_slug) {
    // A box without a name or with a count below 1 is not logged. OpenRandombox keeps the same
    // test, so LogDraw's pair is either sent or dropped together.
    if (item_quantity < 1 || item_slug.empty()) {
        return;
    }
    myStashEvent.GetRandomBox(PlayerId(), _DUMMY_CHARACTER_ID_, item_slug,
                              static_cast<float>(item_quantity), from_entity, from_category_slug,
                              from_slug);
}

// Here the entity and slugs tell where the box led, while in GetRandombox they tell where it came
// from. LogDraw therefore passes GetBonus here and ShopPurchase there.
void FirebaseLogManager::TPStash_OpenRandombox(const std::string& item_slug, int item_quantity,
                                               entity where_to_entity,
                                               const std::string& where_to_category_slug,
                                               const std::string& where_to_slug) {
    if (item_quantity < 1 || item_slug.empty()) {
        return;
    }
    myStashEvent.OpenRandomBox(PlayerId(), _DUMMY_CHARACTER_ID_, item_slug,
                               static_cast<float>(item_quantity), where_to_entity,
                               where_to_category_slug, where_to_slug);
}
