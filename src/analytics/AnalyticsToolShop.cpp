// The shops' short analytics events.

#include <string>

#include "analytics/AnalyticsTool.h"

void AnalyticsTool::ShopBuyItem(int shopState, int itemID, int cnt) {
    (void)cnt;  // the event names what was bought, not how many
    // Indexed by shopState itself; the empty first entry only fills index 0, so that state 1 finds
    // "shop_buy".
    static constexpr const char* kNames[] = {"",
                                             "shop_buy",
                                             "mileage_shop_buy",
                                             "workshop_shop_buy",
                                             "princess_shop_buy",
                                             "honor_shop_buy",
                                             "brand_shop_buy"};
    // Must come before the lookup, since 6 is the last index of kNames. A new state needs both a
    // name there and a higher bound here.
    if (shopState < 1 || shopState > 6) {
        return;
    }
    SendDirect(kNames[shopState], "buy_id", itemID);
}

void AnalyticsTool::LuckyShopBuy(bool isFreePick, int productID, int pickCnt) {
    (void)pickCnt;  // the event names the product only
    SendDirect(isFreePick ? "luckyshop_free" : "luckyshop_cash", "product_id", productID);
}

// Shares its parameter name with IapBuy, so a touch and a grant of one product differ by event
// name only.
void AnalyticsTool::IapTouch(int productID) {
    SendDirect("iap_aos_touch", "product_map_id", productID);
}

void AnalyticsTool::IapBuy(int productID) {
    SendDirect("iap_aos", "product_map_id", productID);
}
