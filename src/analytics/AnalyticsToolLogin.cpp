// The login funnel: four steps from the sign-in choice to the first asset download, and the
// first tutorial runner's funnel steps after it.

#include <cstdio>

#include "analytics/AnalyticsReadiness.h"
#include "analytics/AnalyticsTool.h"
#include "engine/platform/platform.h"

void AnalyticsTool::LoginFlow(int step) {
    if (!AnalyticsReadiness::Ready()) {
        return;
    }
    const char* name = nullptr;
    switch (step) {
        case 1:
            name = "funnel_01_title";
            break;
        case 2:
            name = "funnel_02_login";
            break;
        case 3:
            name = "funnel_03_nickname";
            break;
        case 4:
            name = "funnel_04_bundledownload";
            break;
        default:
            return;
    }
    engine::Platform::Analytics().LogEvent(name, {});
}

void AnalyticsTool::TutorialComplete(int tutorialID) {
    if (!AnalyticsReadiness::Ready()) {
        return;
    }
    char name[48];
    std::snprintf(name, sizeof name, "funnel_%02d_tutorial%02d", tutorialID + 4, tutorialID);
    engine::Platform::Analytics().LogEvent(name, {});
}
