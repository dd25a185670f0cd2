#include "academy/AcademyRules.h"

#include "player/DataManager.h"
#include "tables/TableManager.h"

namespace AcademyRules {

namespace {

bool Holds(const TableManager::FashionAcademyTierMapData& row, int points) {
    return row.min_point <= points && points <= row.max_point;
}

// The last row, in table order, that holds the points; 0 when none.
int LastRowHolding(int points) {
    int found = 0;
    for (const auto& [id, row] : TableManager::Instance().fashionAcademyTierMapDataDic) {
        if (Holds(row, points)) {
            found = row.id;
        }
    }
    return found;
}

}  // namespace

int TierRowOf(int points) {
    if (points == 0) {
        return kFirstTierRow;
    }
    for (const auto& [id, row] : TableManager::Instance().fashionAcademyTierMapDataDic) {
        if (Holds(row, points)) {
            return row.id;
        }
    }
    return 0;
}

std::optional<int> TierIconIndex(int row) {
    if (row < kFirstTierRow) {
        return std::nullopt;
    }
    return row - kFirstTierRow;
}

std::optional<TierUp> CheckTierUp(int prev, int curr, int initTierRewardStep) {
    if (prev >= curr) {
        return std::nullopt;
    }
    const int before = prev == 0 ? kFirstTierRow : LastRowHolding(prev);
    const int after = LastRowHolding(curr);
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
    if (const auto row = vip.find(data.serverVipData.level); row != vip.end()) {
        extra = row->second.fashion_academy_additional_ticket_buy_cnt;
    }
    return data.serverAcademyData.max_recharge_cnt + extra;
}

}  // namespace AcademyRules
