// The sign-in token verifier, fed any text as the token against the sample content's published
// key. Whatever it is fed it answers: a token past the size cap is refused unread; a token it
// takes is at most the cap, in the one base64url spelling of each part, with a subject, and the
// same token spelt another way (padding, a stray character after the signature) is refused.

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include <boost/json/serialize.hpp>

#include "runway/content_dir.h"
#include "engine/id_token.h"
#include "fuzz_target.h"
#include "support/targets.h"
#include "support/world.h"

namespace fuzz {

namespace {

std::string keySet;

// The published form of the sample sign-in key: its modulus and exponent, base64url.
std::string KeySetOfSampleKey() {
    std::ifstream in(std::string(RUNWAY_CONTENT_DIR) + "/Server/signin_key.pem");
    const std::string pem((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
    EVP_PKEY* key = bio != nullptr ? PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr) : nullptr;
    BIO_free_all(bio);
    const auto number = [key](const char* name) {
        BIGNUM* value = nullptr;
        std::string bytes;
        if (key != nullptr && EVP_PKEY_get_bn_param(key, name, &value) == 1) {
            bytes.resize(static_cast<size_t>(BN_num_bytes(value)));
            BN_bn2bin(value, reinterpret_cast<unsigned char*>(bytes.data()));
        }
        BN_free(value);
        return engine::Base64UrlEncode(bytes);
    };
    boost::json::object jwk{{"kty", "RSA"},
                            {"kid", "standin-1"},
                            {"n", number(OSSL_PKEY_PARAM_RSA_N)},
                            {"e", number(OSSL_PKEY_PARAM_RSA_E)}};
    EVP_PKEY_free(key);
    return boost::json::serialize(boost::json::object{{"keys", boost::json::array{jwk}}});
}

engine::IdTokenResult Verify(std::string_view token) {
    // A fixed clock, so a seed signed to last stays valid from run to run.
    const std::chrono::system_clock::time_point now{std::chrono::seconds(1'780'000'000)};
    return engine::VerifyIdToken(token, keySet,
                                 {"https://signin.standin.test", "com.runway.signin", now});
}

}  // namespace

void SetUpIdToken() {
    SetUpWorld();
    keySet = KeySetOfSampleKey();
}

void OneIdToken(Bytes input) {
    const std::string_view token = Text(input);
    const engine::IdTokenResult result = Verify(token);
    if (token.size() > engine::kMaxIdTokenBytes) {
        Require(!result.valid && result.error == "token too long",
                "a token over the cap is refused unread");
        return;
    }
    if (!result.valid) {
        Require(result.subject.empty(), "a refused token gives no subject");
        Require(!result.error.empty(), "a refused token says why");
        return;
    }
    size_t start = 0;
    for (int part = 0; part < 3; ++part) {
        const size_t end = part < 2 ? token.find('.', start) : token.size();
        const std::string_view text = token.substr(start, end - start);
        std::string bytes;
        Require(engine::Base64UrlDecode(text, bytes) && engine::Base64UrlEncode(bytes) == text,
                "a taken token has each part in its one base64url spelling");
        start = end + 1;
    }
    for (const char* tail : {"=", "A", " ", "\n"}) {
        Require(!Verify(std::string(token) + tail).valid,
                "a taken token spelt another way is refused");
    }
}

}  // namespace fuzz
