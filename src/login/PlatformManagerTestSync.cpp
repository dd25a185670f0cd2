// The testers' sign-ins: the link check of a fixed test account, without the platform's page.
#include "net/PlatformManager.h"

#ifdef RUNWAY_QA_TOOLS

#include "engine/build_config.h"
#include "engine/log.h"
#include "net/NetworkManager.h"

namespace {

constexpr const char* kTag = "PlatformManager";

}  // namespace

// Fills in the same two fields the request needs, then hands the server's answer to
// OnCheckedConnectedAccount.
void PlatformManager::TestSyncGoogle() {
    const std::string id = engine::BuildConfig::GetString("qa_google_test_id", "");
    // Without a configured account the call ends before platform and platformId change, so their
    // earlier values stay.
    if (id.empty()) {
        engine::Log::Error(kTag, "no Google test account in the build settings");
        return;
    }
    platform = EPlatform::Google;
    platformId = id;
    // The answer may arrive after the manager is gone; the callback therefore holds a weak
    // reference and does nothing in that case.
    engine::Ref<PlatformManager> weak(this);
    NetworkManager::Instance().RequestGetSync(
        platformId, static_cast<int>(platform), [weak](const ParameterArray& results) {
            if (PlatformManager* live = weak.Get()) {
                live->OnCheckedConnectedAccount(results);
            }
        });
}

// Follows the same path as TestSyncGoogle; the build setting and the platform value sent with the
// id are what differ.
void PlatformManager::TestSyncFacebook() {
    const std::string id = engine::BuildConfig::GetString("qa_facebook_test_id", "");
    if (id.empty()) {
        engine::Log::Error(kTag, "no Facebook test account in the build settings");
        return;
    }
    platform = EPlatform::Facebook;
    platformId = id;
    engine::Ref<PlatformManager> weak(this);
    NetworkManager::Instance().RequestGetSync(
        platformId, static_cast<int>(platform), [weak](const ParameterArray& results) {
            if (PlatformManager* live = weak.Get()) {
                live->OnCheckedConnectedAccount(results);
            }
        });
}

#endif  // RUNWAY_QA_TOOLS
