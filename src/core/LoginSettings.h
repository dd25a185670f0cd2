#pragma once
// What the login keeps on the device for the sessions after it: the push-messaging token, the
// push consents and the player's country. The login scene and the platform manager write them;
// the request layer reads them into the session body, so they sit below both.

#include <string>

namespace LoginSettings {

inline constexpr const char* FCM_TOKEN_KEY = "FcmRegistrationToken";
inline constexpr const char* AGREE_PUSH_KEY = "AgreePush";
inline constexpr const char* AGREE_NIGHT_PUSH_KEY = "AgreeNightPush";
inline constexpr const char* COUNTRY_CODE_KEY = "userCountryCode";

// Empty when none was given.
std::string PushToken();
void SetPushToken(const std::string& token);
// Stored as ints, non-zero: true; false when unset.
bool IsAgreePush();
void SetIsAgreePush(bool agreed);
bool IsAgreeNightPush();
void SetIsAgreeNightPush(bool agreed);
// Empty when unset.
std::string CountryCode();
void SetCountryCode(const std::string& code);

}  // namespace LoginSettings
