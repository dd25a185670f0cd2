// The sign-up report: a user property and the user id instead of an event.

#include "analytics/AnalyticsTool.h"
#include "engine/platform/platform.h"
#include "login/PlatformManager.h"

void AnalyticsTool::SignUp(const std::string& signUpPlatform, const std::string& userID) {
    const PlatformManager* platform = PlatformManager::IsExist();
    if (platform == nullptr || platform->firebaseApp.empty()) {
        return;
    }
    engine::AnalyticsClient& analytics = engine::Platform::Analytics();
    analytics.SetUserProperty("sign_up_method", signUpPlatform);
    analytics.SetUserId(userID);
}
