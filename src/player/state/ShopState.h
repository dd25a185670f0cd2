#pragma once
// The lucky shop, the purchase history and the personal offers on show.

#include <set>
#include <vector>

#include <tsl/ordered_map.h>

#include <boost/describe/class.hpp>

#include "player/state/shop/GachaShopData.h"
#include "tables/ShopTables.h"

struct ShopState {
    // Free picks by lucky-shop product id; limited picks by shop type > season id, in the
    // server's order; the gold raffle tickets left.
    tsl::ordered_map<int, ServerGachaFreePickData> freePickDataDic;
    tsl::ordered_map<int, tsl::ordered_map<int, std::vector<ServerGachaLeftPickData>>>
        leftPickDataDic;
    int leftGoldTicketCount = 0;
    tsl::ordered_map<int, int> serverPurchaseHistoryDic;  // product id -> purchase count
    std::set<int> serverSapphirePurchaseHistoryDic;       // sapphire products bought once
    tsl::ordered_map<int, ServerDurationProductStatus> serverUnavailableDurationProductDic;
    tsl::ordered_map<int, ServerPackageStatus> serverPurchasePackageStatusDic;  // by package id
    // The live personal offers, rebuilt per kind by the offer checks (UIHUD::CheckPersonalShop)
    // and read by the personal-offer popup.
    std::vector<ShopTables::PersonalShopClient> myPersonalShopItems;

    bool operator==(const ShopState&) const = default;
};
BOOST_DESCRIBE_STRUCT(ShopState, (),
                      (freePickDataDic, leftPickDataDic, leftGoldTicketCount,
                       serverPurchaseHistoryDic, serverSapphirePurchaseHistoryDic,
                       serverUnavailableDurationProductDic, serverPurchasePackageStatusDic,
                       myPersonalShopItems))
