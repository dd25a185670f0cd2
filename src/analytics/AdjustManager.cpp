#include "analytics/AdjustManager.h"

#include "engine/build_config.h"
#include "engine/log.h"
#include "engine/platform/platform.h"

namespace {

constexpr const char* kTag = "AdjustManager";

}  // namespace

void AdjustManager::Initialize() {
    engine::AttributionConfig config;
    config.appToken = engine::BuildConfig::GetString("adjust_app_token", "");
    config.environment = "production";
    config.sendInBackground = true;
    config.openDeferredDeepLinks = true;
    engine::Platform::Attribution().Start(std::move(config));
    engine::Log::Debug(kTag, "[Adjust] Initialize");
    _initialized = true;
}

void AdjustManager::AJ_TrackJoinEvent() {
    engine::AttributionEvent event;
    event.token = engine::BuildConfig::GetString("adjust_event_join", "EVENT_JOIN");
    engine::Platform::Attribution().TrackEvent(std::move(event));
    engine::Log::Debug(kTag, "[Adjust] Join");
}
