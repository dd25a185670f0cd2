// The VIP levels' analytics events.

#include "analytics/AnalyticsTool.h"

void AnalyticsTool::VipLevelUp(int level) {
    SendDirect("level_vip", "level_vip", level);
}

void AnalyticsTool::LevelUp(int level) {
    SendDirect("level_account", "level", level);
}
