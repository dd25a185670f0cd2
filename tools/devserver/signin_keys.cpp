/*
 * Signs id tokens with an RSA private key held as PEM text and publishes the public half of that
 * key. The two exported functions share no state: callers pass both the same PEM and kid, so
 * whoever checks a token can find the key by its header and verify the signature with n and e. A
 * library call that fails ends in an empty string or an empty key list.
 */
#include "devserver/signin_keys.h"

#include <jwt.h>
#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <cstdlib>
#include <memory>

#include "engine/id_token.h"

namespace devserver {
namespace {

// Big-endian bytes without leading zeros, then base64url, as a JSON Web Key wants them: the
// exponent 65537 is the bytes 01 00 01 and reads "AQAB". Empty when the key has no such number, as
// with a key that is not RSA.
std::string BigNumberOf(EVP_PKEY* key, const char* name) {
    BIGNUM* number = nullptr;
    // OpenSSL allocates the number because the pointer starts out null, so it is freed here.
    if (EVP_PKEY_get_bn_param(key, name, &number) != 1 || number == nullptr) {
        return {};
    }
    std::string bytes(static_cast<size_t>(BN_num_bytes(number)), '\0');
    BN_bn2bin(number, reinterpret_cast<unsigned char*>(bytes.data()));
    BN_free(number);
    return engine::Base64UrlEncode(bytes);
}

}  // namespace

std::string SignIdToken(const std::string& privateKeyPem, const std::string& kid,
                        const boost::json::object& claims) {
    if (privateKeyPem.empty()) {
        return {};
    }
    jwt_t* raw = nullptr;
    if (jwt_new(&raw) != 0) {
        return {};
    }
    std::unique_ptr<jwt_t, void (*)(jwt_t*)> jwt(raw, jwt_free);
    if (jwt_set_alg(jwt.get(), JWT_ALG_RS256,
                    reinterpret_cast<const unsigned char*>(privateKeyPem.data()),
                    static_cast<int>(privateKeyPem.size())) != 0 ||
        jwt_add_header(jwt.get(), "kid", kid.c_str()) != 0) {
        return {};
    }
    // Claims of another kind, such as a bool or a nested object, are left out of the token.
    for (const auto& [name, value] : claims) {
        const std::string key(name);
        if (value.is_string()) {
            jwt_add_grant(jwt.get(), key.c_str(), std::string(value.get_string()).c_str());
        } else if (value.is_int64()) {
            jwt_add_grant_int(jwt.get(), key.c_str(), static_cast<long>(value.get_int64()));
        }
    }
    char* text = jwt_encode_str(jwt.get());
    if (text == nullptr) {
        return {};
    }
    std::string token(text);
    free(text);
    return token;
}

boost::json::object KeySetOf(const std::string& privateKeyPem, const std::string& kid) {
    boost::json::array keys;
    // The BIO reads the caller's PEM in place, without a copy.
    std::unique_ptr<BIO, void (*)(BIO*)> bio(
        BIO_new_mem_buf(privateKeyPem.data(), static_cast<int>(privateKeyPem.size())),
        BIO_free_all);
    EVP_PKEY* key = bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr) : nullptr;
    if (key != nullptr) {
        const std::string n = BigNumberOf(key, OSSL_PKEY_PARAM_RSA_N);
        const std::string e = BigNumberOf(key, OSSL_PKEY_PARAM_RSA_E);
        // n and e are already copied out as text, so the key can go before they are used.
        EVP_PKEY_free(key);
        if (!n.empty() && !e.empty()) {
            keys.push_back(boost::json::object{{"kty", "RSA"}, {"kid", kid}, {"use", "sig"},
                                               {"alg", "RS256"}, {"n", n}, {"e", e}});
        }
    }
    return boost::json::object{{"keys", std::move(keys)}};
}

}  // namespace devserver
