/*
 * Checks a signed identity token against a published key set and the caller's expectations, and
 * gives back its subject or the reason for refusal. The token's shape is checked first, then its
 * header picks an RSA key, which is rebuilt as PEM through OpenSSL because the JWT library takes
 * its key in that form. The library then checks the signature, and only after that are issuer,
 * audience and times read from the decoded token. The base64url helpers serve both the shape check
 * and the key building.
 */
#include "engine/id_token.h"

#include <jwt.h>
#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/pem.h>

#include <cerrno>
#include <cstdlib>
#include <cstdint>
#include <memory>
#include <optional>

#include <boost/json/parse.hpp>

#include "engine/crypto.h"

namespace engine {
namespace {

// The free function is a template argument, so the deleter holds no state and the pointers below
// need no deleter passed when they are made.
template <class T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* p) const { Free(p); }
};

using JwtPtr = std::unique_ptr<jwt_t, Deleter<jwt_t, jwt_free>>;
using BnPtr = std::unique_ptr<BIGNUM, Deleter<BIGNUM, BN_free>>;
using BioPtr = std::unique_ptr<BIO, Deleter<BIO, BIO_free_all>>;
using PkeyPtr = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using CtxPtr = std::unique_ptr<EVP_PKEY_CTX, Deleter<EVP_PKEY_CTX, EVP_PKEY_CTX_free>>;
using BldPtr = std::unique_ptr<OSSL_PARAM_BLD, Deleter<OSSL_PARAM_BLD, OSSL_PARAM_BLD_free>>;
using ParamPtr = std::unique_ptr<OSSL_PARAM, Deleter<OSSL_PARAM, OSSL_PARAM_free>>;

// The result points into `object`, which has to outlive it. Null covers both a missing key and a
// value that is no object, so calls can be chained into TextOf.
const boost::json::value* Member(const boost::json::value& object, std::string_view key) {
    return object.is_object() ? object.as_object().if_contains(key) : nullptr;
}

// Absent and non-text values both become the empty string, so callers can compare the result
// without checking the type first.
std::string TextOf(const boost::json::value* value) {
    return value != nullptr && value->is_string() ? std::string(value->get_string())
                                                  : std::string();
}

IdTokenResult Refused(std::string why) {
    IdTokenResult result;
    result.error = std::move(why);
    return result;
}

// Each part in its one base64url spelling: the URL alphabet only, no padding, and no stray bits
// in the last character, so the same bytes cannot arrive in two texts.
bool CanonicalPart(std::string_view part) {
    for (const char c : part) {
        const bool url = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                         (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!url) {
            return false;
        }
    }
    std::string bytes;
    // A remainder of 1 would leave a lone character with 6 bits, too few for a byte. Encoding
    // again catches stray bits: "QQ" stands for the byte "A", while "QR" has the same first 8 bits
    // and an extra low bit, and does not come back as "QR".
    return part.size() % 4 != 1 && Base64UrlDecode(part, bytes) && Base64UrlEncode(bytes) == part;
}

// A claim that is a time, as whole seconds; none when absent, false when present but not a number.
bool TimeClaim(jwt_t* jwt, const char* name, std::optional<long>& out) {
    // Read as JSON rather than as an integer, so that an absent claim can be told from one of the
    // wrong type.
    char* json = jwt_get_grants_json(jwt, name);
    if (json == nullptr) {
        out.reset();
        return true;
    }
    boost::system::error_code error;
    const boost::json::value value = boost::json::parse(json, error);
    // The library hands over an allocated string; `value` holds its own copy of the data, so the
    // string can go before any return.
    free(json);
    if (error || !value.is_number()) {
        return false;
    }
    // A fraction is cut off: 1000.9 becomes 1000.
    out = value.is_double() ? static_cast<long>(value.as_double())
                            : static_cast<long>(value.to_number<std::int64_t>());
    return true;
}

}  // namespace

std::string Base64UrlEncode(std::string_view bytes) {
    std::string text = Base64::Encode(bytes);
    for (char& c : text) {
        if (c == '+') {
            c = '-';
        } else if (c == '/') {
            c = '_';
        }
    }
    // The byte "A" is "QQ==" in standard base64 and leaves here as "QQ".
    while (!text.empty() && text.back() == '=') {
        text.pop_back();
    }
    return text;
}

bool Base64UrlDecode(std::string_view text, std::string& out) {
    std::string standard(text);
    for (char& c : standard) {
        if (c == '-') {
            c = '+';
        } else if (c == '_') {
            c = '/';
        } else if (c == '+' || c == '/') {
            return false;  // not of the URL alphabet
        }
    }
    // Puts back the padding that the standard decoder is given: "QQ" becomes "QQ==".
    while (standard.size() % 4 != 0) {
        standard.push_back('=');
    }
    std::optional<std::string> bytes = Base64::Decode(standard);
    if (!bytes) {
        return false;
    }
    // Assigned only on success, so a failed decode leaves `out` as it was.
    out = std::move(*bytes);
    return true;
}

// Returns an empty string on any failure, which SigningKey turns into a refusal.
std::string RsaJwkToPem(std::string_view n, std::string_view e) {
    std::string modulus;
    std::string exponent;
    if (!Base64UrlDecode(n, modulus) || !Base64UrlDecode(e, exponent) || modulus.empty() ||
        exponent.empty()) {
        return {};
    }
    // The decoded bytes are the number with its most significant byte first, as BN_bin2bn reads
    // it.
    BnPtr bn(BN_bin2bn(reinterpret_cast<const unsigned char*>(modulus.data()),
                       static_cast<int>(modulus.size()), nullptr));
    BnPtr be(BN_bin2bn(reinterpret_cast<const unsigned char*>(exponent.data()),
                       static_cast<int>(exponent.size()), nullptr));
    // The builder keeps pointers to the pushed numbers until OSSL_PARAM_BLD_to_param runs, so `bn`
    // and `be` have to stay alive up to that call.
    BldPtr build(OSSL_PARAM_BLD_new());
    if (!bn || !be || !build || !OSSL_PARAM_BLD_push_BN(build.get(), OSSL_PKEY_PARAM_RSA_N, bn.get()) ||
        !OSSL_PARAM_BLD_push_BN(build.get(), OSSL_PKEY_PARAM_RSA_E, be.get())) {
        return {};
    }
    ParamPtr params(OSSL_PARAM_BLD_to_param(build.get()));
    CtxPtr ctx(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    EVP_PKEY* raw = nullptr;
    if (!params || !ctx || EVP_PKEY_fromdata_init(ctx.get()) <= 0 ||
        EVP_PKEY_fromdata(ctx.get(), &raw, EVP_PKEY_PUBLIC_KEY, params.get()) <= 0) {
        return {};
    }
    PkeyPtr key(raw);
    BioPtr bio(BIO_new(BIO_s_mem()));
    if (!bio || PEM_write_bio_PUBKEY(bio.get(), key.get()) != 1) {
        return {};
    }
    char* data = nullptr;
    // `data` points into the BIO's own memory, so the text is copied out before `bio` is freed.
    const long size = BIO_get_mem_data(bio.get(), &data);
    return size > 0 ? std::string(data, static_cast<size_t>(size)) : std::string();
}

namespace {

// The PEM of the published RSA key the token's header names, into `pem`; or the refusal, when the
// header is unreadable or not RS256, or the key set unreadable or without that key. The header is
// read only to pick the key and refuse other algorithms before anything is believed; the claims
// come from the verified token.
const char* SigningKey(std::string_view headerPart, std::string_view keySetJson, std::string& pem) {
    std::string headerText;
    if (!Base64UrlDecode(headerPart, headerText)) {
        return "unreadable header";
    }
    boost::system::error_code parseError;
    const boost::json::value header = boost::json::parse(headerText, parseError);
    if (parseError || TextOf(Member(header, "alg")) != "RS256") {
        return "not an RS256 token";
    }
    const std::string kid = TextOf(Member(header, "kid"));
    const boost::json::value keySet = boost::json::parse(keySetJson, parseError);
    const boost::json::value* keys = parseError ? nullptr : Member(keySet, "keys");
    if (keys == nullptr || !keys->is_array()) {
        return "unreadable key set";
    }
    // The first RSA key with the token's `kid` decides: if it cannot be made into PEM the search
    // still stops, and the empty `pem` becomes a refusal.
    for (const boost::json::value& key : keys->as_array()) {
        if (TextOf(Member(key, "kid")) == kid && TextOf(Member(key, "kty")) == "RSA") {
            pem = RsaJwkToPem(TextOf(Member(key, "n")), TextOf(Member(key, "e")));
            break;
        }
    }
    // Null means success; the other results are string literals, which nobody frees.
    return pem.empty() ? "no published key for the token" : nullptr;
}

// The audience claim, a single text or a list, names the expected audience.
bool AudienceMatches(jwt_t* jwt, const std::string& expected) {
    // The text form is tried first; the grant reads as null when the claim is a list, and the JSON
    // form below takes over.
    if (const char* audience = jwt_get_grant(jwt, "aud")) {
        return !expected.empty() && expected == audience;
    }
    bool matches = false;
    if (char* list = jwt_get_grants_json(jwt, "aud")) {
        boost::system::error_code parseError;
        const boost::json::value audiences = boost::json::parse(list, parseError);
        free(list);
        if (!parseError && audiences.is_array()) {
            for (const boost::json::value& one : audiences.as_array()) {
                matches = matches || (one.is_string() && one.get_string() == expected);
            }
        }
    }
    return matches;
}

}  // namespace

IdTokenResult VerifyIdToken(std::string_view token, std::string_view keySetJson,
                            const IdTokenExpectations& expected) {
    // Checked before anything is decoded: the decoder works on the stack, part by part.
    if (token.size() > kMaxIdTokenBytes) {
        return Refused("token too long");
    }
    // In "a.b.c" the dots are at 1 and 3, so the middle part starts at 2 and has 3 - 1 - 1 = 1
    // character. A third dot is refused.
    const size_t firstDot = token.find('.');
    const size_t secondDot = firstDot == std::string_view::npos ? firstDot
                                                                : token.find('.', firstDot + 1);
    if (secondDot == std::string_view::npos || token.find('.', secondDot + 1) != token.npos) {
        return Refused("not three parts");
    }
    if (!CanonicalPart(token.substr(0, firstDot)) ||
        !CanonicalPart(token.substr(firstDot + 1, secondDot - firstDot - 1)) ||
        !CanonicalPart(token.substr(secondDot + 1))) {
        return Refused("not base64url");
    }
    std::string pem;
    if (const char* refusal = SigningKey(token.substr(0, firstDot), keySetJson, pem)) {
        return Refused(refusal);
    }
    // jwt_decode reads up to a closing zero, which a string_view does not promise.
    const std::string text(token);
    jwt_t* raw = nullptr;
    if (jwt_decode(&raw, text.c_str(), reinterpret_cast<const unsigned char*>(pem.data()),
                   static_cast<int>(pem.size())) != 0 ||
        raw == nullptr) {
        return Refused("bad signature");
    }
    JwtPtr jwt(raw);
    // SigningKey read the algorithm before the signature was checked; this asks the decoded token
    // itself.
    if (jwt_get_alg(jwt.get()) != JWT_ALG_RS256) {
        return Refused("not an RS256 token");
    }
    const char* issuer = jwt_get_grant(jwt.get(), "iss");
    // An empty expected issuer refuses every token rather than matching any.
    if (issuer == nullptr || expected.issuer.empty() || expected.issuer != issuer) {
        return Refused("wrong issuer");
    }
    if (!AudienceMatches(jwt.get(), expected.audience)) {
        return Refused("wrong audience");
    }
    // The integer getter reports a missing or mistyped claim through errno, so an older error left
    // there would look like a bad expiry.
    errno = 0;
    const long expiry = jwt_get_grant_int(jwt.get(), "exp");
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                         expected.now.time_since_epoch())
                         .count();
    // Expiry gets no leeway: at second 1000 a token with `exp` 1000 is refused and one with 1001
    // goes on.
    if (errno != 0 || expiry <= now) {
        return Refused("expired");
    }
    std::optional<long> notBefore;
    std::optional<long> issuedAt;
    if (!TimeClaim(jwt.get(), "nbf", notBefore) || !TimeClaim(jwt.get(), "iat", issuedAt)) {
        return Refused("unreadable time");
    }
    // Both claims are optional and may lie ahead of `now` by up to the leeway, the exact limit
    // included, to allow for clocks that differ.
    if ((notBefore && *notBefore > now + kIdTokenLeewaySeconds) ||
        (issuedAt && *issuedAt > now + kIdTokenLeewaySeconds)) {
        return Refused("not yet valid");
    }
    const char* subject = jwt_get_grant(jwt.get(), "sub");
    IdTokenResult result;
    result.valid = true;
    result.subject = subject != nullptr ? subject : "";
    return result;
}

}  // namespace engine
