#pragma once
// Signed sign-in tokens (JSON Web Tokens signed RS256), checked for real: the signature against
// the provider's published key set (a JSON Web Key Set), the issuer, the audience and the expiry.
// No claim of a token is believed before every check has passed.
//
// The key set is the JSON the provider publishes: {"keys": [{"kty": "RSA", "kid", "n", "e", ...}]};
// the token's header names its key by "kid". Tokens of any other algorithm, "none" included, are
// refused.

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

struct IdTokenExpectations {
    std::string issuer;
    std::string audience;
    std::chrono::system_clock::time_point now;
};

struct IdTokenResult {
    bool valid = false;
    std::string subject;  // the "sub" claim; empty unless valid
    std::string error;    // why it was refused
};

// A token longer than this is refused unread; real ones are a few kilobytes.
inline constexpr size_t kMaxIdTokenBytes = 16 * 1024;
// How far a token's "nbf" and "iat" may lie ahead of the device clock.
inline constexpr long kIdTokenLeewaySeconds = 60;

// Refused: a token over kMaxIdTokenBytes, a part that is not in its one base64url spelling (no
// padding, no other alphabet, no stray characters), a token not yet valid ("nbf") or issued in
// the future ("iat") beyond the leeway.
IdTokenResult VerifyIdToken(std::string_view token, std::string_view keySetJson,
                            const IdTokenExpectations& expected);

// The public key of an RSA JSON Web Key (base64url modulus and exponent) as a PEM text; empty
// when the numbers cannot be read.
std::string RsaJwkToPem(std::string_view n, std::string_view e);

// base64url without padding, and back (padding optional); nothing for bad input.
std::string Base64UrlEncode(std::string_view bytes);
bool Base64UrlDecode(std::string_view text, std::string& out);

}  // namespace engine
