// The sign-up report: a user property and the user id instead of an event.

#include "analytics/AnalyticsReadiness.h"
#include "analytics/AnalyticsTool.h"
#include "engine/platform/platform.h"

void AnalyticsTool::SignUp(const std::string& signUpPlatform, const std::string& userID) {
    if (!AnalyticsReadiness::Ready()) {
        return;
    }
    engine::AnalyticsClient& analytics = engine::Platform::Analytics();
    analytics.SetUserProperty("sign_up_method", signUpPlatform);
    analytics.SetUserId(userID);
}
