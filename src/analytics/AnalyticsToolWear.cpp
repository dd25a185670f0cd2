/*
 * Reports what the player does with wears, brands and the diary, as short events without a debug
 * line. Each goes through SendDirect, which tests readiness per event. Some calls fan out into
 * several events, one per tag or grade.
 */
#include <string>

#include "analytics/AnalyticsReadiness.h"
#include "analytics/AnalyticsTool.h"
#include "tables/UtilsTables.h"

void AnalyticsTool::WearLink(int wearID) {
    // SendDirect would drop the events anyway; returning here also spares the tag lookup.
    if (!AnalyticsReadiness::Ready()) {
        return;
    }
    SendDirect("wear_link", "wearid", wearID);
    for (const TableManager::TagTypeData& tag : Utils::GetWearTagTypeList(wearID)) {
        SendDirect("wear_link_tag_" + std::to_string(tag.id));
    }
}

void AnalyticsTool::WearDisassemble(int grade, int count) {
    SendDirect("wear_decomposition", "star" + std::to_string(grade), count);
}

void AnalyticsTool::WearBatchDisassemble(const std::map<int, int>& countByGrade) {
    // std::map iterates in ascending key order, which gives the grade order.
    for (const auto& [grade, count] : countByGrade) {
        if (count < 1) {
            continue;
        }
        WearDisassemble(grade, count);
    }
}

void AnalyticsTool::BrandLink(int brandId, eBrandLinkType type) {
    // The order must follow the values of eBrandLinkType, as the type is the index.
    static constexpr const char* kNames[] = {"homepage", "instagram", "facebook"};
    SendDirect(std::string("collection_") + kNames[static_cast<int>(type)], "brand_id", brandId);
}

void AnalyticsTool::DiaryCreate(bool isPage) {
    SendDirect("diary_create", isPage ? "page" : "style", 1);
}

void AnalyticsTool::DiaryLike(bool isPage) {
    SendDirect("diary_like", isPage ? "page" : "style", 1);
}

void AnalyticsTool::WorkShopComplete(bool isSuccess, int wear_id) {
    SendDirect(isSuccess ? "craft_workshop_success" : "craft_workshop_fail", "wearid", wear_id);
}
