#pragma once
// The wire records of the in-app shop: what an in-app product box or a verified store purchase
// grants (RecvInappReward, new totals), the answer of our receipt verification, and the sapphire
// recharge reward. Field names are the JSON keys. The selection tickets' answers are
// player/state/shop/VendingData.h's (RecvItemSelect, RecvSetSelect), the event packages'
// player/state/events/EventRecords.h's; the purchase states themselves (ServerPackageStatus,
// ServerDurationProductStatus) are kept by DataManager (player/state/shop/GachaShopData.h).

#include <cstdint>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "player/ServerWearData.h"
#include "player/answers/RecvReward.h"
#include "player/answers/ShopAnswers.h"
#include "player/state/missions/ServerVipData.h"
#include "player/state/shop/GachaShopData.h"
#include "player/state/shop/RewardSapphireRecord.h"

struct RewardItemData {
    int cnt = 0;  // the new total
    int item_id = 0;
};
BOOST_DESCRIBE_STRUCT(RewardItemData, (), (cnt, item_id))

struct RewardPropData {
    int count = 0;  // the amount gained
    int prop_id = 0;
    std::string user_id;
    std::uint64_t id = 0;  // the owned prop's row id
};
BOOST_DESCRIBE_STRUCT(RewardPropData, (), (count, prop_id, user_id, id))

// What a product grants, as new totals (props as amounts). Absent keys read as zero totals and
// empty lists.
struct RecvInappReward {
    int heart = 0;
    int coin = 0;
    int princess_coin = 0;
    int upcycle_coin = 0;
    int honor_coin = 0;
    RewardSapphire reward_result;
    RewardSapphire inapp_sapphire;
    RewardSapphire free_sapphire;
    std::vector<ServerWearData> package_list;
    std::vector<ServerWearData> wear_list;
    std::vector<RewardItemData> item_list;
    std::vector<RewardPropData> user_myspace_inven;
};
BOOST_DESCRIBE_STRUCT(RecvInappReward, (),
                      (heart, coin, princess_coin, upcycle_coin, honor_coin, reward_result,
                       inapp_sapphire, free_sapphire, package_list, wear_list, item_list,
                       user_myspace_inven))

// The answer of POST /v1/shop/inapp/verify: the grant and the purchase state after it.
struct RecvInappPurchaseVerify {
    int product_map_id = 0;
    std::string transaction_id;
    RecvInappReward reward_result;
    std::vector<ServerPurchaseCountData> purchase_count;
    std::vector<ServerPackageStatus> user_package_status;
    std::vector<ServerSapphirePurchaseData> user_sapphire_purchase;
    std::vector<RecvDurationProductData> unavailable_duration_product;
    std::vector<ServerVipData> user_vip_level;
};
BOOST_DESCRIBE_STRUCT(RecvInappPurchaseVerify, (),
                      (product_map_id, transaction_id, reward_result, purchase_count,
                       user_package_status, user_sapphire_purchase, unavailable_duration_product,
                       user_vip_level))

// The sapphire recharge reward's answer; its receiver reads the answer key by key.
struct RecvRechargeRewardResult {
    RecvReward reward_data;
};
BOOST_DESCRIBE_STRUCT(RecvRechargeRewardResult, (), (reward_data))
