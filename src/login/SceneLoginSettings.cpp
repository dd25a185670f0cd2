// The login scene's stored consents and country.

#include "core/LoginSettings.h"
#include "engine/settings_store.h"
#include "login/SceneLogin.h"

namespace {

// Reads and writes the stored answers that steer the login flow. Push consents and the country go
// through LoginSettings, while the accepted terms and the first-download flag are kept here as 0
// or 1 in the engine's settings store.
constexpr const char* kAgreedTermsKey = "isAgreedTerms";
constexpr const char* kFirstDownloadKey = "isFirstDownload";

}  // namespace

bool SceneLogin::isAgreePush() {
    return LoginSettings::IsAgreePush();
}

void SceneLogin::SetIsAgreePush(bool agreed) {
    LoginSettings::SetIsAgreePush(agreed);
}

bool SceneLogin::isAgreeNightPush() {
    return LoginSettings::IsAgreeNightPush();
}

void SceneLogin::SetIsAgreeNightPush(bool agreed) {
    LoginSettings::SetIsAgreeNightPush(agreed);
}

std::string SceneLogin::countryCode() {
    return LoginSettings::CountryCode();
}

void SceneLogin::SetCountryCode(const std::string& code) {
    LoginSettings::SetCountryCode(code);
}

bool SceneLogin::isAgreedTerms() {
    // A missing key reads as 0, so a player with no stored answer has not accepted.
    return engine::Settings::GetInt(kAgreedTermsKey, 0) != 0;
}

void SceneLogin::SetIsAgreedTerms(bool agreed) {
    engine::Settings::SetInt(kAgreedTermsKey, agreed ? 1 : 0);
}

bool SceneLogin::isFirstDownload() {
    // Reads false until a new session sets it.
    return engine::Settings::GetInt(kFirstDownloadKey, 0) != 0;
}

void SceneLogin::SetIsFirstDownload(bool first) {
    engine::Settings::SetInt(kFirstDownloadKey, first ? 1 : 0);
}
