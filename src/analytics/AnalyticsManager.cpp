/*
 * Passes the singleton's life-cycle hooks to its base and logs a line once initialised.
 */
#include "analytics/AnalyticsManager.h"

#include "engine/log.h"

void AnalyticsManager::Awake() {
    MonoSingleton::Awake();
}

void AnalyticsManager::OnDestroy() {
    MonoSingleton::OnDestroy();
}

void AnalyticsManager::Init() {
    MonoSingleton::Init();
    engine::Log::Debug("AnalyticsManager", "AnalyticsManager Init");
}
