// The login scene's stored consents and country.

#include "engine/settings_store.h"
#include "login/SceneLogin.h"

namespace {

constexpr const char* kAgreePushKey = "AgreePush";
constexpr const char* kAgreeNightPushKey = "AgreeNightPush";
constexpr const char* kCountryCodeKey = "userCountryCode";
constexpr const char* kAgreedTermsKey = "isAgreedTerms";
constexpr const char* kFirstDownloadKey = "isFirstDownload";

}  // namespace

bool SceneLogin::isAgreePush() {
    return engine::Settings::GetInt(kAgreePushKey, 0) != 0;
}

void SceneLogin::SetIsAgreePush(bool agreed) {
    engine::Settings::SetInt(kAgreePushKey, agreed ? 1 : 0);
}

bool SceneLogin::isAgreeNightPush() {
    return engine::Settings::GetInt(kAgreeNightPushKey, 0) != 0;
}

void SceneLogin::SetIsAgreeNightPush(bool agreed) {
    engine::Settings::SetInt(kAgreeNightPushKey, agreed ? 1 : 0);
}

std::string SceneLogin::countryCode() {
    return engine::Settings::GetString(kCountryCodeKey, "");
}

void SceneLogin::SetCountryCode(const std::string& code) {
    engine::Settings::SetString(kCountryCodeKey, code);
}

bool SceneLogin::isAgreedTerms() {
    return engine::Settings::GetInt(kAgreedTermsKey, 0) != 0;
}

void SceneLogin::SetIsAgreedTerms(bool agreed) {
    engine::Settings::SetInt(kAgreedTermsKey, agreed ? 1 : 0);
}

bool SceneLogin::isFirstDownload() {
    return engine::Settings::GetInt(kFirstDownloadKey, 0) != 0;
}

void SceneLogin::SetIsFirstDownload(bool first) {
    engine::Settings::SetInt(kFirstDownloadKey, first ? 1 : 0);
}
