#pragma once
// The lucky-shop and purchase-history answers the player state stores, as they are read
// (player/AnswerReading.h), and the store's apply of each.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "player/DataManager.h"
#include "player/state/shop/GachaShopData.h"

// One free pick of the lucky-shop answer.
struct RecvFreePickData {
    std::int32_t current_pick_cnt = 0;
    std::int32_t time_remain = 0;
    std::int32_t free_product_id = 0;
    std::string last_pick_time;  // blank: never picked
};
BOOST_DESCRIBE_STRUCT(RecvFreePickData, (),
                      (current_pick_cnt, time_remain, free_product_id, last_pick_time))

// The lucky-shop answer's "msg". Left picks left out keep the held ones; the raffle tickets are
// a whole number or its text, anything else none.
struct RecvGachaShopInfo {
    std::vector<RecvFreePickData> free_pick;
    std::optional<std::vector<ServerGachaLeftPickData>> pick_left;
    std::string raffle_cnt;
};
BOOST_DESCRIBE_STRUCT(RecvGachaShopInfo, (), (free_pick, pick_left, raffle_cnt))

// The login's purchase history, from its "msg".
struct ServerPurchaseCountData {
    std::int32_t product_id = 0;
    std::int32_t purchase_cnt = 0;
};
BOOST_DESCRIBE_STRUCT(ServerPurchaseCountData, (), (product_id, purchase_cnt))
struct RecvPurchaseHistory {
    std::vector<ServerPurchaseCountData> purchase_count;
};
BOOST_DESCRIBE_STRUCT(RecvPurchaseHistory, (), (purchase_count))

struct ServerSapphirePurchaseData {
    std::int32_t pid = 0;
};
BOOST_DESCRIBE_STRUCT(ServerSapphirePurchaseData, (), (pid))
struct RecvUserSapphirePurchase {
    std::vector<ServerSapphirePurchaseData> user_sapphire_purchase;
};
BOOST_DESCRIBE_STRUCT(RecvUserSapphirePurchase, (), (user_sapphire_purchase))

struct RecvDurationProductData {
    std::int32_t product_id = 0;
    std::string finished_date;
};
BOOST_DESCRIBE_STRUCT(RecvDurationProductData, (), (product_id, finished_date))
struct RecvUnavailableDurationProduct {
    std::vector<RecvDurationProductData> unavailable_duration_product;
};
BOOST_DESCRIBE_STRUCT(RecvUnavailableDurationProduct, (), (unavailable_duration_product))

// One element of "user_raffle": a "regist_yn" that is not yes leaves a raffle to register.
struct ServerUserRaffleData {
    std::optional<std::string> regist_yn;
};
BOOST_DESCRIBE_STRUCT(ServerUserRaffleData, (), (regist_yn))

// Free picks, left picks (when sent) and raffle tickets.
template <>
void DataManager::Apply(const RecvGachaShopInfo& answer);
// The free picks replaced, and the free-pick tick registered.
template <>
void DataManager::Apply(const std::vector<RecvFreePickData>& picks);
// The left picks replaced, by shop type > season id in the server's order.
template <>
void DataManager::Apply(const std::vector<ServerGachaLeftPickData>& picks);
template <>
void DataManager::Apply(const RecvPurchaseHistory& answer);
template <>
void DataManager::Apply(const RecvUserSapphirePurchase& answer);
// A product listed twice keeps its first date, with an error line.
template <>
void DataManager::Apply(const RecvUnavailableDurationProduct& answer);
template <>
void DataManager::Apply(const std::vector<ServerPackageStatus>& packages);
template <>
void DataManager::Apply(const std::vector<ServerUserRaffleData>& raffles);
