// Signed sign-in tokens: a token is believed only when its signature matches a published key and
// its issuer, audience and expiry hold. Tokens are made by the stand-in's signer with the test
// key of the sample content, and by a second key the key set does not publish.

#include <gtest/gtest.h>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <boost/json/serialize.hpp>

#include "runway/content_dir.h"
#include "devserver/signin_keys.h"
#include "engine/id_token.h"

namespace {

const std::string kIssuer = "https://signin.standin.test";
const std::string kAudience = "com.runway.signin";

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string OtherKey() {
    EVP_PKEY* key = EVP_RSA_gen(2048);
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    std::string pem(data, static_cast<size_t>(size));
    BIO_free_all(bio);
    EVP_PKEY_free(key);
    return pem;
}

std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

class IdToken : public ::testing::Test {
protected:
    const std::string key =
        ReadFile(std::filesystem::path(RUNWAY_CONTENT_DIR) / "Server" / "signin_key.pem");
    const std::string keySet = boost::json::serialize(devserver::KeySetOf(key, "standin-1"));

    boost::json::object Claims(std::int64_t expiresIn = 600) const {
        return {{"iss", kIssuer}, {"aud", kAudience}, {"sub", "000123.apple"},
                {"iat", Now()},   {"exp", Now() + expiresIn}};
    }
    engine::IdTokenResult Verify(const std::string& token) const {
        return engine::VerifyIdToken(token, keySet,
                                     {kIssuer, kAudience, std::chrono::system_clock::now()});
    }
};

TEST_F(IdToken, AGoodTokenGivesItsSubject) {
    ASSERT_FALSE(key.empty());
    const engine::IdTokenResult result =
        Verify(devserver::SignIdToken(key, "standin-1", Claims()));
    EXPECT_TRUE(result.valid) << result.error;
    EXPECT_EQ(result.subject, "000123.apple");
}

TEST_F(IdToken, EveryFailedCheckRefusesTheToken) {
    const std::string good = devserver::SignIdToken(key, "standin-1", Claims());
    boost::json::object wrongIssuer = Claims();
    wrongIssuer["iss"] = "https://elsewhere.test";
    boost::json::object wrongAudience = Claims();
    wrongAudience["aud"] = "com.other.app";
    // The payload swapped for another whose claims would pass: the signature no longer fits.
    const std::string other = devserver::SignIdToken(key, "standin-1", wrongAudience);
    const std::string tampered = good.substr(0, good.find('.')) +
                                 other.substr(other.find('.'), other.rfind('.') - other.find('.')) +
                                 good.substr(good.rfind('.'));
    const std::string unsigned_ =
        engine::Base64UrlEncode(R"({"alg":"none","typ":"JWT"})") +
        good.substr(good.find('.'), good.rfind('.') - good.find('.')) + ".";
    struct Row {
        const char* what;
        std::string token;
        const char* why;
    };
    const Row rows[] = {
        {"another key", devserver::SignIdToken(OtherKey(), "standin-1", Claims()), "bad signature"},
        {"an unpublished key id", devserver::SignIdToken(key, "nobody", Claims()),
         "no published key for the token"},
        {"a changed payload", tampered, "bad signature"},
        {"no signature", unsigned_, "not an RS256 token"},
        {"another issuer", devserver::SignIdToken(key, "standin-1", wrongIssuer), "wrong issuer"},
        {"another audience", other, "wrong audience"},
        {"expired", devserver::SignIdToken(key, "standin-1", Claims(-5)), "expired"},
        {"two parts", good.substr(0, good.rfind('.')), "not three parts"},
    };
    for (const Row& row : rows) {
        const engine::IdTokenResult result = Verify(row.token);
        EXPECT_FALSE(result.valid) << row.what;
        EXPECT_TRUE(result.subject.empty()) << row.what;
        EXPECT_EQ(result.error, row.why) << row.what;
    }
}

// The same signature bytes spelt another way, a token too big to decode, and times ahead of the
// clock: each refused before its claims are believed.
TEST_F(IdToken, OnlyTheOneSpellingOfAFreshTokenOfSaneSizeIsTaken) {
    const std::string good = devserver::SignIdToken(key, "standin-1", Claims());
    ASSERT_TRUE(Verify(good).valid);
    const size_t signature = good.rfind('.') + 1;
    std::string standard = good;
    for (size_t i = signature; i < standard.size(); ++i) {
        standard[i] = standard[i] == '-' ? '+' : standard[i] == '_' ? '/' : standard[i];
    }
    std::string tilde = good;
    tilde.insert(signature + 4, "~");
    struct Row {
        const char* what;
        std::string token;
        const char* why;
    };
    boost::json::object early = Claims();
    early["nbf"] = Now() + 3600;
    boost::json::object future = Claims();
    future["iat"] = Now() + 3600;
    const Row rows[] = {
        {"padding", good + "=", "not base64url"},
        {"a bang", good + "!", "not base64url"},
        {"a space", good + " ", "not base64url"},
        {"a newline", good + "\n", "not base64url"},
        {"a NUL and junk", good + std::string("\0junk", 5), "not base64url"},
        {"an inserted tilde", tilde, "not base64url"},
        {"a padded header", good.substr(0, good.find('.')) + "=" + good.substr(good.find('.')),
         "not base64url"},
        {"over the cap", good + std::string(engine::kMaxIdTokenBytes, 'A'), "token too long"},
        {"not before a time ahead", devserver::SignIdToken(key, "standin-1", early), "not yet valid"},
        {"issued in the future", devserver::SignIdToken(key, "standin-1", future), "not yet valid"},
    };
    for (const Row& row : rows) {
        const engine::IdTokenResult result = Verify(row.token);
        EXPECT_FALSE(result.valid) << row.what;
        EXPECT_EQ(result.error, row.why) << row.what;
    }
    if (standard != good) {  // a signature without '-' or '_' reads the same in both alphabets
        EXPECT_EQ(Verify(standard).error, "not base64url");
    }
    // An eight-megabyte part is refused as quickly, without touching the decoder's stack.
    EXPECT_EQ(Verify(std::string(8u << 20, 'A') + ".." ).error, "token too long");
    // A clock a little behind the issuer's is within the leeway.
    boost::json::object skewed = Claims();
    skewed["iat"] = Now() + 30;
    skewed["nbf"] = Now() + 30;
    EXPECT_TRUE(Verify(devserver::SignIdToken(key, "standin-1", skewed)).valid);
}

TEST(Base64Url, ReadsTheUrlAlphabetWithOrWithoutPadding) {
    const std::string bytes("\xfb\xff\xbf", 3);  // "+/+/" in the standard alphabet
    EXPECT_EQ(engine::Base64UrlEncode(bytes), "-_-_");
    std::string out;
    ASSERT_TRUE(engine::Base64UrlDecode("-_-_", out));
    EXPECT_EQ(out, bytes);
    ASSERT_TRUE(engine::Base64UrlDecode("YQ", out));  // "a" without its padding
    EXPECT_EQ(out, "a");
    EXPECT_FALSE(engine::Base64UrlDecode("+/+/", out));
}

}  // namespace
