#pragma once
// The records and containers of the shop, gacha and vending tables; TableManager derives from it.
//
// Record operations read the present server time, the day's lucky buffs and the item table of
// the live TableManager; they change nothing but may write a debug line for a value that names
// nothing. A value that is no member of its enum never fails: it is logged and gives the default
// each operation states.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include "core/DateTime.h"
#include "core/eWealthType.h"
#include "tables/TableDomain.h"
#include "tables/WearTables.h"
#include "tables/eAdReward.h"
#include "tables/eFriendBuff.h"
#include "tables/eInAppShopCategory.h"
#include "tables/eItemType.h"
#include "tables/ePayType.h"
#include "tables/ePersonalShopPageType.h"
#include "tables/ePersonalShopType.h"
#include "tables/eUserItemType.h"

struct ShopTables {
    // ---- lucky shop ----
    // A draw of the lucky shop ("lucky_shop.json"), by id.
    struct LuckyShopData {
        int id = 0;
        int type = 0;
        int product_id = 0;
        int ticket_id = 0;
        int cost_type = 0;
        int cost = 0;
        int cnt = 0;
        std::string free_pick_yn;
        int free_pick_delay = 0;  // seconds from the last pick until the next free pick
        int free_pick_max_cnt = 0;
        std::string hold_pick_yn;
        int hold_pick_ticket_id = 0;
        std::string dc_start_time;
        std::string dc_end_time;
        int dc_rate = 0;
        int ticket_type = 0;
        int mileage_cnt = 0;
        int mileage_id = 0;
        int free_pick_item_cnt = 0;
        int free_pick_item_id = 0;

        // cost_type 3 total sapphires, 1 coins, 0 in-app sapphires; anything else is logged and
        // read as in-app sapphires.
        eWealthType GetWealthType() const;
        // `cost`, or for a type 2 draw on a lucky day with the lucky-shop discount (unless
        // `exceptLuckyday`) the floor of `cost` times the discount's rate.
        int GetCost(bool exceptLuckyday) const;
        // Whether the draw two ids further on exists and is paid in in-app sapphires.
        bool HasInappSapphire() const;
    };

    // A product card of the lucky shop ("lucky_shop_product.json"), by product_id.
    struct LuckyShopProductData {
        int product_id = 0;
        int ticket_id = 0;
        std::string lucky_shop_phrase;
        std::string category_language_id;
        std::string lucky_product_image;
        std::string lucky_product_language_id;
        std::string lucky_hold_language_id;
        std::string url_prob_language_id;
    };

    // A limited wear a lucky shop shows ("lucky_shop_wear_list.json").
    struct LuckyShopLimitedWearData {
        int lucky_shop_id = 0;
        int wear_id = 0;
    };

    // A wear a lucky shop can give, by category ("lucky_shop_wear_list_get.json").
    struct LuckyShopGetWearData {
        int lucky_wear_category = 0;
        int lucky_shop_id = 0;
        int wear_id = 0;
    };

    // A lucky shop's place in the shop list and its window ("lucky_shop_list_order.json").
    struct LuckyShopListOrder {
        int lucky_shop_id = 0;
        int list_order = 0;
        std::string start_date;
        std::string end_date;
        int alltime_shop = 0;
        std::string lucky_shop_name;

        // The dates; a text that is no date gives the smallest value and a warning.
        DateTime GetStartTime() const;
        DateTime GetEndTime() const;
    };

    // A banner image of a lucky shop ("lucky_shop_event_img.json").
    struct LuckyShopEventImageData {
        int lucky_shop_id = 0;
        int img_order = 0;
        std::string img_name;
    };

    // A season of a shop event ("shop_event_duration.json").
    struct ShopEventDurationData {
        int id = 0;
        int season = 0;
        std::string start_date;
        std::string end_date;
        DateTime start_datetime;  // set by the load step from start_date
        DateTime end_datetime;    // set by the load step from end_date
        int lucky_shop_id = 0;
        int type = 0;

        // Strictly between the start and the end at the present server time.
        bool IsPlaySeason() const;
    };

    // ---- currency shop and products ----
    // A slot of the currency shop ("cash_shop.json"), by id; `product_id` is a product-map id.
    struct CashShopClientData {
        int id = 0;
        int menu_id = 0;
        int slot_number = 0;
        int product_id = 0;
        int product_id_first = 0;
        int product_id_date = 0;
        std::string icon_image;
        std::string name_language_id;
        std::string txt_language_id;
        int price_grade = 0;
        int is_sale = 0;

        // The shop tab; a menu id that names none is logged and read as Event.
        eInAppShopCategory GetCategory() const;
    };

    // A product of the platforms' stores ("product_map.json"), by id.
    struct ProductMapData {
        enum class eProductType {
            Sapphire = 1,
            Pacakge = 2,
            Duration = 3,
            SeasonPass = 4,
            Daily = 5,
            Weekly = 6,
            Monthly = 7,
            DailyFree = 8,
            WeeklyFree = 9,
            MonthlyFree = 10,
            Limit = 11,
            ComebackUser = 12,
            EventPackage = 13,
        };
        BOOST_DESCRIBE_NESTED_ENUM(eProductType, Sapphire, Pacakge, Duration, SeasonPass, Daily,
                                   Weekly, Monthly, DailyFree, WeeklyFree, MonthlyFree, Limit,
                                   ComebackUser, EventPackage)

        int id = 0;
        std::string google_product_id;
        std::string apple_product_id;
        int vip_exp = 0;
        int product_id = 0;
        int product_limit_cnt = 0;
        int product_type = 0;
        int product_display_type = 0;
        std::string display_start_date;
        std::string display_end_date;
        // Set by the load step from the two texts; the smallest value for one that is no date,
        // so an unreadable start counts as started and an unreadable end as ended.
        DateTime display_start_datetime;
        DateTime display_end_datetime;

        // Sets the two dates from their texts.
        static void ReadDisplayDates(ProductMapData& row);

        // A product type that names none is logged and read as Sapphire.
        eProductType GetProductType() const;
        // The daily, weekly and monthly free products.
        bool IsFree() const;
        // Strictly inside the display window at the present server time.
        bool IsDisplayProduct() const;
    };

    // The sapphires of a sapphire product ("cash_product.json"), by id.
    struct CashProductData {
        int id = 0;
        int reward_sapphire = 0;
        int bonus_sapphire = 0;
    };

    // One reward of a package product ("cash_package.json"), by id.
    struct CashPackageData {
        int id = 0;
        int package_product_id = 0;
        int reward_type = 0;
        int reward_id = 0;
        int reward_cnt = 0;

        CashPackageData() = default;
        // A reward-package row in the same shape; its id and package product stay 0.
        explicit CashPackageData(const WearTables::RewardPackageData& reward)
            : reward_type(reward.reward_type),
              reward_id(reward.reward_value),
              reward_cnt(reward.reward_cnt) {}
    };

    // A product paid out over days ("cash_duration_product.json"), by id.
    struct CashDurationProductData {
        int id = 0;
        int product_id = 0;
        int take_cnt = 0;
        int one_time_reward_type = 0;
        int one_time_reward_cnt = 0;
        int continuous_reward_id = 0;
    };

    // A package of an event ("event_package_product.json"); `reward_package_id` is a package_id
    // of rewardPackageList.
    struct EventPackageProduct {
        std::int64_t id = 0;
        int event_type = 0;
        int pay_type = 0;
        int price = 0;
        int reward_package_id = 0;
        int product_map_id = 0;
        int purchase_limit = 0;
        int product_group = 0;
        std::string icon_image;
        std::string name_language_id;
        std::string txt_language_id;
    };

    // A personal offer ("personal_shop.json"), by id.
    struct PersonalShopClient {
        int id = 0;
        int cash_shop_id = 0;
        int type = 0;
        int rate = 0;
        int duration = 0;
        int open_lv = 0;

        ePersonalShopPageType GetShopPageType() const {
            return static_cast<ePersonalShopPageType>(type);
        }
        // Types 1 and 2 are the newcomer's offers; every other type is common.
        ePersonalShopType GetShopType() const {
            return type == 1 || type == 2 ? ePersonalShopType::Newbie : ePersonalShopType::Common;
        }

        bool operator==(const PersonalShopClient&) const = default;
    };

    // ---- shop, currencies and advertisements ----
    // A row of the item and wear shops ("shop.json"), by id. `product_type` 0 sells an item, any
    // other value a wear.
    struct ShopData {
        int id = 0;
        int exhibit_type = 0;
        int pay_type = 0;
        int amount = 0;  // the price
        int product_type = 0;
        int product_id = 0;

        // A pay type that names none is logged and read as coin.
        ePayType GetPayType() const;
        // Paid with items rather than one of the four currencies.
        bool IsPayBuyItem() const;
        // The currency paid; an item pay type is logged and read as coin.
        eWealthType GetWealthType() const;
        // The type of the item sold; none for a wear or an item missing from the item table.
        eItemType GetItemType() const;
        eUserItemType GetUserItemType() const {
            return product_type == 0 ? eUserItemType::item : eUserItemType::wear;
        }
        // The temple girls' buff that changes this row's price: the fashion-week shop's for
        // exhibit type 4, the fashion academy shop's for 5; none for the other shops.
        std::optional<eFriendBuff> GetPriceBuff() const;
        // The price under `templeGirlBuff`, the multiplier of GetPriceBuff's buff for the player
        // now (DataManager::GetTempleGirlBuff): `amount` for a row without a price buff or a
        // multiplier of exactly 1, else the floor of `amount` times the multiplier.
        int GetPrice(float templeGirlBuff) const;
        // The price under the player's temple-girl buff of this row's shop.
        int GetPrice() const;
    };

    // A coin top-up ("coin_purchase_table.json"), by id.
    struct CoinRechargeData : TableBaseData {
        int id = 0;
        int recharge_cost = 0;
        int recharge_cost_type = 0;
        int recharge_quantity = 0;
    };

    // What an advertisement pays ("advertisement_reward.json"), by id.
    struct AdReward {
        // The advertisement ids of the workshop and dispatch slots start here.
        static constexpr int WORKSHOP_AD_ID = 4000;
        static constexpr int DISPATCH_AD_ID = 7000;

        int id = 0;
        int ad_type = 0;
        int limit_cnt = 0;
        int reward_id = 0;

        // An ad type that names none is logged and read as none.
        eAdReward GetRewardType() const;
        static int GetWorkshopAdId(int slotId) { return slotId + WORKSHOP_AD_ID; }
        static int GetDispatchAdId(int slotId) { return slotId + DISPATCH_AD_ID; }
    };

    // A season of the sapphire-recharge event ("sapphire_recharge_event_season.json").
    struct RechargeEventSeasonData {
        int id = 0;
        int event_id = 0;
        std::string start_date;
        std::string end_date;

        // The dates; nothing (and an error line) for a text that is no date.
        DateTime GetStartDate() const;
        DateTime GetEndDate() const;
        // Strictly between the start and the end at the present server time; never with a date
        // that does not read.
        bool IsPlaySeason() const;
    };

    // A reward of the sapphire-recharge event ("sapphire_recharge_reward.json").
    struct RechargeRewardData {
        int id = 0;
        int event_id = 0;
        int reward_type = 0;
        int reward_id = 0;
        int exchange_cnt = 0;
    };

    // The common fields of the item exchanges (soul and desire exchange); no file of its own.
    struct ItemExchange {
        int id = 0;
        int item_id = 0;
        int exchange_cnt = 0;
        int reward_id = 0;
    };

    // Declared without fields; eventDurationDataDic stays empty.
    struct EventDurationData {};

    // ---- vending machines ----
    // A vending machine ("vending.json"), by id. `type1` to `type3` are the eVendingPayType of
    // its three pay slots and `type1_cnt` to `type3_cnt` their prices.
    struct Vending {
        int id = 0;
        int type1 = 0;
        int type2 = 0;
        int type3 = 0;
        int type1_cnt = 0;
        int type2_cnt = 0;
        int type3_cnt = 0;
        int pity_cnt = 0;  // picks until the pity reward; 0: no pity
        int ticket_item_id = 0;
        int free_pick_delay = 0;  // hours between free picks; 0: none
        std::string start_date;
        std::string end_date;
        int mileage_id = 0;
        int tenth_bonus = 0;

        // The dates; nothing (and an error line) for a text that is no date.
        DateTime StartDate() const;
        DateTime EndDate() const;
    };

    // A reward's chance in a machine ("vending_prob.json"), by id; `reward_id` is a key of
    // vendingRewardDic.
    struct VendingProb {
        int id = 0;
        int vending_id = 0;
        int reward_id = 0;
        int prob = 0;
    };

    // A pity reward's chance ("vending_pity.json"), by id.
    struct VendingPity {
        int id = 0;
        int vending_id = 0;
        int reward_id = 0;
        int prob = 0;
    };

    // What one vending reward gives ("vending_reward.json"), by id.
    struct VendingReward {
        int id = 0;
        int coin = 0;
        int free_sapphire = 0;
        int princess_coin = 0;
        int upcycle_coin = 0;
        int honor_coin = 0;
        int heart = 0;
        int wear_id = 0;
        int wear_cnt = 0;
        int item_id = 0;
        int item_cnt = 0;
        int prop_id = 0;
        int prop_cnt = 0;
    };

    // A line of a machine's probability notice ("vending_prob_notice.json"); `group_id` is a key
    // of vendingProbGroupDic.
    struct VendingProbNotice {
        int id = 0;
        int vending_id = 0;
        int type = 0;
        int group_id = 0;
        std::string reward_name;
        int prob = 0;
    };

    // A group of the probability notice ("vending_prob_group.json"), by id.
    struct VendingProbGroup {
        int id = 0;
        std::string name;
    };

    // How a machine is shown ("vending_ui.json"), by id.
    struct VendingUI {
        int id = 0;
        int sequence = 0;
        std::string category_name;
        std::string vending_name;
        std::string vending_desc;
        int set_id_1 = 0;
        int set_id_2 = 0;
        std::string img1;
        std::string img2;
        std::string img3;
        std::string img4;
        std::string img5;
        std::string img6;
        std::string cutscene;
        std::string cutscene_rare;
    };

    // ---- containers ----
    tsl::ordered_map<int, LuckyShopData> luckyShopDic;
    tsl::ordered_map<int, LuckyShopProductData> luckyShopProductDic;  // by product_id
    std::vector<LuckyShopLimitedWearData> luckyShopLimitedWearDataList;
    std::vector<LuckyShopGetWearData> luckyShopGetWearDataList;
    std::map<int, LuckyShopListOrder> luckyShopListOrderDic;  // by list_order, ascending
    std::vector<LuckyShopEventImageData> luckyShopEventImgList;
    std::vector<ShopEventDurationData> shopEventDurationDataList;
    tsl::ordered_map<int, CashShopClientData> cashshopClientDataDic;
    tsl::ordered_map<int, ProductMapData> productMapDataDic;
    tsl::ordered_map<int, CashProductData> cashProductDataDic;
    tsl::ordered_map<int, CashPackageData> cashPackageDataDic;
    tsl::ordered_map<int, CashDurationProductData> cashDurationProductDataDic;
    std::vector<EventPackageProduct> eventPackageProductList;
    tsl::ordered_map<int, PersonalShopClient> personalShopClientDIc;
    tsl::ordered_map<int, ShopData> shopDataDic;
    // The rows of exhibit type 1 by product_id; the first row of a product stays.
    tsl::ordered_map<int, ShopData> normalShopDataDic;
    tsl::ordered_map<int, CoinRechargeData> coinRechargeDataDic;
    tsl::ordered_map<int, AdReward> adRewardDic;
    std::vector<RechargeEventSeasonData> rechargeEventSeasonDataList;
    std::vector<RechargeRewardData> rechargeRewardDataList;
    tsl::ordered_map<int, EventDurationData> eventDurationDataDic;
    tsl::ordered_map<int, Vending> vendingDic;
    // Kept for the run, read by nothing: the probability display reads the notice tables.
    tsl::ordered_map<int, VendingProb> vendingProbDIc;
    tsl::ordered_map<int, VendingPity> vendingPityDic;
    tsl::ordered_map<int, VendingReward> vendingRewardDic;
    // All notice lines in file order, and the same lines by vending_id > type > group_id > id.
    std::vector<VendingProbNotice> vendingProbNoticeList;
    tsl::ordered_map<
        int, tsl::ordered_map<int, tsl::ordered_map<int, tsl::ordered_map<int, VendingProbNotice>>>>
        vendingProbNoticeDic;
    tsl::ordered_map<int, VendingProbGroup> vendingProbGroupDic;
    tsl::ordered_map<int, VendingUI> vendingUIDic;
};

BOOST_DESCRIBE_STRUCT(ShopTables::LuckyShopData, (),
                      (id, type, product_id, ticket_id, cost_type, cost, cnt, free_pick_yn,
                       free_pick_delay, free_pick_max_cnt, hold_pick_yn, hold_pick_ticket_id,
                       dc_start_time, dc_end_time, dc_rate, ticket_type, mileage_cnt, mileage_id,
                       free_pick_item_cnt, free_pick_item_id))
BOOST_DESCRIBE_STRUCT(ShopTables::LuckyShopProductData, (),
                      (product_id, ticket_id, lucky_shop_phrase, category_language_id,
                       lucky_product_image, lucky_product_language_id, lucky_hold_language_id,
                       url_prob_language_id))
BOOST_DESCRIBE_STRUCT(ShopTables::LuckyShopLimitedWearData, (), (lucky_shop_id, wear_id))
BOOST_DESCRIBE_STRUCT(ShopTables::LuckyShopGetWearData, (),
                      (lucky_wear_category, lucky_shop_id, wear_id))
BOOST_DESCRIBE_STRUCT(ShopTables::LuckyShopListOrder, (),
                      (lucky_shop_id, list_order, start_date, end_date, alltime_shop,
                       lucky_shop_name))
BOOST_DESCRIBE_STRUCT(ShopTables::LuckyShopEventImageData, (), (lucky_shop_id, img_order, img_name))
// start_datetime and end_datetime are left out: the load step sets them from the two texts.
BOOST_DESCRIBE_STRUCT(ShopTables::ShopEventDurationData, (),
                      (id, season, start_date, end_date, lucky_shop_id, type))
BOOST_DESCRIBE_STRUCT(ShopTables::CashShopClientData, (),
                      (id, menu_id, slot_number, product_id, product_id_first, product_id_date,
                       icon_image, name_language_id, txt_language_id, price_grade, is_sale))
// The two date-times are left out: the load step sets them from the two texts.
BOOST_DESCRIBE_STRUCT(ShopTables::ProductMapData, (),
                      (id, google_product_id, apple_product_id, vip_exp, product_id,
                       product_limit_cnt, product_type, product_display_type, display_start_date,
                       display_end_date))
BOOST_DESCRIBE_STRUCT(ShopTables::CashProductData, (), (id, reward_sapphire, bonus_sapphire))
BOOST_DESCRIBE_STRUCT(ShopTables::CashPackageData, (),
                      (id, package_product_id, reward_type, reward_id, reward_cnt))
BOOST_DESCRIBE_STRUCT(ShopTables::CashDurationProductData, (),
                      (id, product_id, take_cnt, one_time_reward_type, one_time_reward_cnt,
                       continuous_reward_id))
BOOST_DESCRIBE_STRUCT(ShopTables::EventPackageProduct, (),
                      (id, event_type, pay_type, price, reward_package_id, product_map_id,
                       purchase_limit, product_group, icon_image, name_language_id,
                       txt_language_id))
BOOST_DESCRIBE_STRUCT(ShopTables::PersonalShopClient, (),
                      (id, cash_shop_id, type, rate, duration, open_lv))
BOOST_DESCRIBE_STRUCT(ShopTables::ShopData, (),
                      (id, exhibit_type, pay_type, amount, product_type, product_id))
BOOST_DESCRIBE_STRUCT(ShopTables::CoinRechargeData, (TableBaseData),
                      (id, recharge_cost, recharge_cost_type, recharge_quantity))
BOOST_DESCRIBE_STRUCT(ShopTables::AdReward, (), (id, ad_type, limit_cnt, reward_id))
BOOST_DESCRIBE_STRUCT(ShopTables::RechargeEventSeasonData, (), (id, event_id, start_date, end_date))
BOOST_DESCRIBE_STRUCT(ShopTables::RechargeRewardData, (),
                      (id, event_id, reward_type, reward_id, exchange_cnt))
BOOST_DESCRIBE_STRUCT(ShopTables::ItemExchange, (), (id, item_id, exchange_cnt, reward_id))
BOOST_DESCRIBE_STRUCT(ShopTables::EventDurationData, (), ())
BOOST_DESCRIBE_STRUCT(ShopTables::Vending, (),
                      (id, type1, type2, type3, type1_cnt, type2_cnt, type3_cnt, pity_cnt,
                       ticket_item_id, free_pick_delay, start_date, end_date, mileage_id,
                       tenth_bonus))
BOOST_DESCRIBE_STRUCT(ShopTables::VendingProb, (), (id, vending_id, reward_id, prob))
BOOST_DESCRIBE_STRUCT(ShopTables::VendingPity, (), (id, vending_id, reward_id, prob))
BOOST_DESCRIBE_STRUCT(ShopTables::VendingReward, (),
                      (id, coin, free_sapphire, princess_coin, upcycle_coin, honor_coin, heart,
                       wear_id, wear_cnt, item_id, item_cnt, prop_id, prop_cnt))
BOOST_DESCRIBE_STRUCT(ShopTables::VendingProbNotice, (),
                      (id, vending_id, type, group_id, reward_name, prob))
BOOST_DESCRIBE_STRUCT(ShopTables::VendingProbGroup, (), (id, name))
BOOST_DESCRIBE_STRUCT(ShopTables::VendingUI, (),
                      (id, sequence, category_name, vending_name, vending_desc, set_id_1, set_id_2,
                       img1, img2, img3, img4, img5, img6, cutscene, cutscene_rare))
