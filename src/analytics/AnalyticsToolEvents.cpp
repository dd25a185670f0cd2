// The analytics events of the time-limited events.

#include "analytics/AnalyticsReadiness.h"
#include "analytics/AnalyticsTool.h"
#include "engine/log.h"
#include "engine/platform/platform.h"

// Readiness is left to SendDirect, as in the two events below, so a call made too early is dropped
// silently.
void AnalyticsTool::BingoAllCompleteReward() {
    SendDirect("bingo_all");
}

void AnalyticsTool::Bingo(int eventId) {
    SendDirect("bingo", "bingo_detail_id", eventId);
}

void AnalyticsTool::LuckyColor() {
    SendDirect("luckycolor");
}
