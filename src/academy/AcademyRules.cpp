/*
 * Works out the academy's tiers, prices and recharge limit from points and counts the caller
 * passes in, the loaded tables and the player's server data. Nothing here changes state.
 */
#include "academy/AcademyRules.h"

#include "player/DataManager.h"
#include "story/contest/ContestRules.h"
#include "tables/TableManager.h"

namespace AcademyRules {

int TierRowOf(int points) {
    return contestrules::TierRow(points, contestrules::eTierMatch::first);
}

std::optional<int> TierIconIndex(int row) {
    if (row < kFirstTierRow) {
        return std::nullopt;
    }
    return row - kFirstTierRow;
}

// A climb over several tiers gives one result, with the last tier. The flag is true only when the
// reward step lies below that tier: reaching 3 with step 2 sets it, with step 3 not.
std::optional<TierUp> CheckTierUp(int prev, int curr, int initTierRewardStep) {
    if (prev >= curr) {
        return std::nullopt;
    }
    const int before = contestrules::TierOf(prev);
    const int after = contestrules::TierOf(curr);
    if (before >= after) {
        return std::nullopt;
    }
    return TierUp{after, initTierRewardStep < after};
}

int RechargeCost(int count) {
    const auto& detail = TableManager::Instance().fashionAcademyDetailData;
    return detail.recharge_cost + count * detail.recharge_additional_cost;
}

int ResearchCost(int count) {
    // Without this, a count of 0 would subtract one additional cost; a count of 3 adds two.
    if (count == 0) {
        return 0;
    }
    const auto& detail = TableManager::Instance().fashionAcademyDetailData;
    return detail.re_search_cost + (count - 1) * detail.rematch_additional_cost;
}

int RechargeLimit() {
    const DataManager& data = DataManager::Instance();
    int extra = 0;
    const auto& vip = TableManager::Instance().vipLevelDataDic;
    // A level without a row adds nothing.
    if (const auto row = vip.find(data.serverVipData.level); row != vip.end()) {
        extra = row->second.fashion_academy_additional_ticket_buy_cnt;
    }
    return data.serverAcademyData.max_recharge_cnt + extra;
}

}  // namespace AcademyRules
