// The currency change events of the account record's setters.

#include "analytics/AnalyticsTool.h"

namespace {

// An unlisted type, such as 3, gives an empty name, and Goods still sends its event with it.
std::string GoodsName(int rewardType) {
    switch (rewardType) {
        case 1:
            return "free_sapphire";
        case 2:
            return "coin";
        case 4:
            return "princess_coin";
        case 5:
            return "inapp_sapphire";
        case 12:
            return "honor_coin";
        case 13:
            return "upcycle_coin";
        default:
            return {};
    }
}

}  // namespace

// The event name tells the direction and the count passes unchanged: Goods(true, 2, 50) sends
// "goods_use" with coin = 50.
void AnalyticsTool::Goods(bool isUse, int rewardType, int count) {
    SendDirect(isUse ? "goods_use" : "goods_get", GoodsName(rewardType), count);
}
