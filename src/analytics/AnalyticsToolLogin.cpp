// The login funnel: four steps from the sign-in choice to the first asset download.

#include "analytics/AnalyticsTool.h"
#include "engine/platform/platform.h"
#include "login/PlatformManager.h"

void AnalyticsTool::LoginFlow(int step) {
    const PlatformManager* platform = PlatformManager::IsExist();
    if (platform == nullptr || platform->firebaseApp.empty()) {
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
