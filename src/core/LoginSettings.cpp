/*
 * Passes each value straight to the engine's settings store under its fixed key and keeps no copy
 * here, so a getter gives what the store holds at that moment.
 */
#include "core/LoginSettings.h"

#include "engine/settings_store.h"

namespace LoginSettings {

std::string PushToken() {
    return engine::Settings::GetString(FCM_TOKEN_KEY, "");
}

void SetPushToken(const std::string& token) {
    engine::Settings::SetString(FCM_TOKEN_KEY, token);
}

bool IsAgreePush() {
    // The default of 0 makes a player who was never asked count as not agreeing.
    return engine::Settings::GetInt(AGREE_PUSH_KEY, 0) != 0;
}

void SetIsAgreePush(bool agreed) {
    engine::Settings::SetInt(AGREE_PUSH_KEY, agreed ? 1 : 0);
}

bool IsAgreeNightPush() {
    return engine::Settings::GetInt(AGREE_NIGHT_PUSH_KEY, 0) != 0;
}

void SetIsAgreeNightPush(bool agreed) {
    engine::Settings::SetInt(AGREE_NIGHT_PUSH_KEY, agreed ? 1 : 0);
}

std::string CountryCode() {
    return engine::Settings::GetString(COUNTRY_CODE_KEY, "");
}

void SetCountryCode(const std::string& code) {
    engine::Settings::SetString(COUNTRY_CODE_KEY, code);
}

}  // namespace LoginSettings
