/*
 * Stops the token wait when the manager is cleared, and reads and writes the push-messaging token
 * directly in the stored settings. The object keeps no copy, so Clear here leaves the token as it
 * was.
 */
#include "login/PlatformManager.h"

#include "engine/settings_store.h"

void PlatformManager::Awake() {
    MonoSingleton::Awake();
}

void PlatformManager::OnDestroy() {
    // Only its own handlers would be detached here; it holds none yet.
}

void PlatformManager::Init() {
    MonoSingleton::Init();
}

void PlatformManager::Clear() {
    MonoSingleton::Clear();
    if (fcmTokenWaitRoutine.IsRunning()) {
        StopRoutine(fcmTokenWaitRoutine);
    }
    fcmTokenWaitRoutine = {};
}

std::string PlatformManager::fcmRegistrationToken() const {
    return engine::Settings::GetString(FCM_TOKEN_KEY, "");
}

void PlatformManager::SetFcmRegistrationToken(const std::string& token) {
    engine::Settings::SetString(FCM_TOKEN_KEY, token);
}
