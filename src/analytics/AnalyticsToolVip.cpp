// The VIP levels' analytics events.

#include "analytics/AnalyticsTool.h"

void AnalyticsTool::VipLevelUp(int level) {
    LogCustomEvent("level_vip", {{"level_vip", level}});
}
