// The analytics events of the time-limited events.

#include "analytics/AnalyticsReadiness.h"
#include "analytics/AnalyticsTool.h"
#include "engine/log.h"
#include "engine/platform/platform.h"

void AnalyticsTool::BingoAllCompleteReward() {
    // An event without parameters: LogCustomEvent sends none of those, so it goes straight to
    // the client once the platform services are ready.
    if (!AnalyticsReadiness::Ready()) {
        return;
    }
    engine::Log::Debug("FBLog", "AnalyticsTool::BingoAllCompleteReward()");
    engine::Platform::Analytics().LogEvent("bingo_all", {});
}

void AnalyticsTool::Bingo(int eventId) {
    LogCustomEvent("bingo", {{"bingo_detail_id", eventId}});
}
