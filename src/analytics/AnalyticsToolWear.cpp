#include <string>

#include "analytics/AnalyticsTool.h"
#include "tables/UtilsTables.h"

void AnalyticsTool::WearLink(int wearID) {
    LogCustomEvent("wear_link", {Parameter("wearid", wearID)});
    for (const TableManager::TagTypeData& tag : Utils::GetWearTagTypeList(wearID)) {
        LogCustomEvent("wear_link_tag_" + std::to_string(tag.id), {});
    }
}
