#pragma once
// The records and containers of the shop, gacha and vending tables; TableManager derives from it.

#include <cstdint>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>
#include <boost/describe/class.hpp>

#include "tables/TableDomain.h"

struct ShopTables {
    // A vending machine ("vending.json"), by id: the pay kinds and prices of its three pay slots,
    // its pity count and its open period.
    struct Vending {
        int id = 0;
        int type1 = 0;
        int type2 = 0;
        int type3 = 0;
        int type1_cnt = 0;
        int type2_cnt = 0;
        int type3_cnt = 0;
        int pity_cnt = 0;
        int ticket_item_id = 0;
        int free_pick_delay = 0;
        std::string start_date;
        std::string end_date;
        int mileage_id = 0;
        int tenth_bonus = 0;
    };

    // What one vending pick grants ("vending_reward.json"), by id.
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

    // ---- containers ----
    tsl::ordered_map<int, Vending> vendingDic;
    tsl::ordered_map<int, VendingReward> vendingRewardDic;
};

BOOST_DESCRIBE_STRUCT(ShopTables::Vending, (),
                      (id, type1, type2, type3, type1_cnt, type2_cnt, type3_cnt, pity_cnt,
                       ticket_item_id, free_pick_delay, start_date, end_date, mileage_id,
                       tenth_bonus))
BOOST_DESCRIBE_STRUCT(ShopTables::VendingReward, (),
                      (id, coin, free_sapphire, princess_coin, upcycle_coin, honor_coin, heart,
                       wear_id, wear_cnt, item_id, item_cnt, prop_id, prop_cnt))
