#include <string>

#include "analytics/AnalyticsTool.h"
#include "tables/UtilsTables.h"

void AnalyticsTool::WearLink(int wearID) {
    LogCustomEvent("wear_link", {Parameter("wearid", wearID)});
    for (const TableManager::TagTypeData& tag : Utils::GetWearTagTypeList(wearID)) {
        LogCustomEvent("wear_link_tag_" + std::to_string(tag.id), {});
    }
}

void AnalyticsTool::WearDisassemble(int grade, int count) {
    LogCustomEvent("wear_decomposition", {Parameter("star" + std::to_string(grade), count)});
}

void AnalyticsTool::WearBatchDisassemble(const std::map<int, int>& countByGrade) {
    for (const auto& [grade, count] : countByGrade) {
        WearDisassemble(grade, count);
    }
}

void AnalyticsTool::BrandLink(int brandId, eBrandLinkType type) {
    static constexpr const char* kNames[] = {"homepage", "instagram", "facebook"};
    LogCustomEvent(std::string("brand_link_") + kNames[static_cast<int>(type)],
                   {Parameter("brand_id", brandId)});
}
