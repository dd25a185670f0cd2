// The analytics events of the time-limited events.

#include "analytics/AnalyticsTool.h"
#include "engine/log.h"
#include "engine/platform/platform.h"
#include "login/PlatformManager.h"

void AnalyticsTool::BingoAllCompleteReward() {
    // An event without parameters: LogCustomEvent sends none of those, so it goes straight to
    // the client once the platform services are ready.
    const PlatformManager* platform = PlatformManager::IsExist();
    if (platform == nullptr || platform->firebaseApp.empty()) {
        return;
    }
    engine::Log::Debug("FBLog", "AnalyticsTool::BingoAllCompleteReward()");
    engine::Platform::Analytics().LogEvent("bingo_all", {});
}
