#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/crypto.h"
#include "engine/log.h"

namespace {

using engine::Aes256Cbc;
using engine::Base64;
using engine::Hash;
using engine::Utf8;

std::string FromHex(std::string_view hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

// The cipher's failures log; keep them out of the test output and let tests look at them.
class CryptoTest : public ::testing::Test {
protected:
    CryptoTest() {
        engine::Log::SetSink(
            [this](engine::LogLevel, std::string_view line) { logLines.emplace_back(line); });
    }
    ~CryptoTest() override { engine::Log::SetSink(nullptr); }

    std::vector<std::string> logLines;
};

const std::string kKey = "0123456789abcdef0123456789ABCDEF";  // 32 ASCII bytes, as the game keys
const std::string kZeroIv(16, '\0');

// NIST SP 800-38A, F.2.5 (CBC-AES256.Encrypt).
TEST_F(CryptoTest, AesMatchesPublishedCbcVector) {
    const std::string key =
        FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const std::string iv = FromHex("000102030405060708090a0b0c0d0e0f");
    const std::string plain = FromHex(
        "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
        "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    const std::string cipher = FromHex(
        "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
        "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b");

    auto encrypted = Aes256Cbc::Encrypt(plain, key, iv);
    ASSERT_TRUE(encrypted.has_value());
    // The vector has no padding; PKCS#7 appends one whole block to a block-aligned text.
    ASSERT_EQ(encrypted->size(), cipher.size() + 16);
    EXPECT_EQ(Hash::ToHex(encrypted->substr(0, cipher.size())), Hash::ToHex(cipher));
    EXPECT_EQ(Aes256Cbc::Decrypt(*encrypted, key, iv), plain);
}

TEST_F(CryptoTest, AesRoundTripsAroundBlockBoundaries) {
    for (std::size_t size : {0, 1, 15, 16, 17, 31, 32, 33, 1000}) {
        SCOPED_TRACE(size);
        std::string plain(size, '\0');
        for (std::size_t i = 0; i < size; ++i) {
            plain[i] = static_cast<char>(i * 37 + 11);
        }
        auto cipher = Aes256Cbc::Encrypt(plain, kKey, kZeroIv);
        ASSERT_TRUE(cipher.has_value());
        EXPECT_EQ(cipher->size(), (size / 16 + 1) * 16);
        EXPECT_EQ(Aes256Cbc::Encrypt(plain, kKey, kZeroIv), cipher);  // fixed key and vector
        EXPECT_EQ(Aes256Cbc::Decrypt(*cipher, kKey, kZeroIv), plain);
    }
    const std::string korean = "옷장 — クローゼット — 衣柜 — 衣櫃";
    auto cipher = Aes256Cbc::Encrypt(korean, kKey, kZeroIv);
    ASSERT_TRUE(cipher.has_value());
    EXPECT_EQ(Aes256Cbc::Decrypt(*cipher, kKey, kZeroIv), korean);
    // A 16-byte text takes a whole padding block and 44 Base64 characters.
    EXPECT_EQ(Base64::Encode(*Aes256Cbc::Encrypt("sixteen bytes!!!", kKey, kZeroIv)).size(), 44u);
}

// Decrypting only the first block of a longer ciphertext makes its plain text pose as the
// padding, so every padding rule can be tried with a known value.
TEST_F(CryptoTest, AesRejectsBadPadding) {
    struct Case {
        const char* what;
        std::string lastBlock;
        std::optional<std::string> expected;
    };
    const std::string fifteen = "fifteen bytes!!";
    const Case cases[] = {
        {"pad of one", fifteen + "\x01", fifteen},
        {"whole block of 16s", std::string(16, '\x10'), std::string()},
        {"pad value zero", fifteen + std::string(1, '\0'), std::nullopt},
        {"pad value above the block", fifteen + "\x11", std::nullopt},
        {"pad bytes disagree", "fourteen bytes\x03\x02", std::nullopt},
        {"one short of a full pad", std::string(1, 'x') + std::string(15, '\x10'), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto cipher = Aes256Cbc::Encrypt(c.lastBlock, kKey, kZeroIv);
        ASSERT_TRUE(cipher.has_value());
        EXPECT_EQ(Aes256Cbc::Decrypt(std::string_view(*cipher).substr(0, 16), kKey, kZeroIv),
                  c.expected);
    }
}

TEST_F(CryptoTest, AesFailsOnDamagedTextAndWrongSizes) {
    const std::string cipher = *Aes256Cbc::Encrypt("a table file's text", kKey, kZeroIv);
    std::string otherKey = kKey;
    otherKey[0] = 'X';
    struct Case {
        const char* what;
        std::string text, key, iv;
    };
    const Case cases[] = {
        {"empty text", "", kKey, kZeroIv},
        {"not whole blocks", cipher.substr(0, 31), kKey, kZeroIv},
        {"one byte over", cipher + "x", kKey, kZeroIv},
        {"wrong key", cipher, otherKey, kZeroIv},
        {"short key", cipher, kKey.substr(0, 31), kZeroIv},
        {"long vector", cipher, kKey, kZeroIv + "x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        logLines.clear();
        EXPECT_FALSE(Aes256Cbc::Decrypt(c.text, c.key, c.iv).has_value());
        ASSERT_FALSE(logLines.empty());
        EXPECT_EQ(logLines.back().find(kKey), std::string::npos);
    }
    EXPECT_FALSE(Aes256Cbc::Encrypt("x", kKey.substr(1), kZeroIv).has_value());
    EXPECT_FALSE(Aes256Cbc::Encrypt("x", kKey, "").has_value());
}

// RFC 4648, section 10.
TEST_F(CryptoTest, Base64MatchesRfcVectors) {
    const std::pair<std::string_view, std::string_view> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, text] : vectors) {
        EXPECT_EQ(Base64::Encode(plain), text);
        EXPECT_EQ(Base64::Decode(text), std::string(plain));
    }
}

TEST_F(CryptoTest, Base64RoundTripsEveryByteValue) {
    std::string bytes;
    for (int i = 0; i < 256; ++i) {
        bytes.push_back(static_cast<char>(i));
    }
    for (std::size_t size = 250; size <= 256; ++size) {
        const std::string text = Base64::Encode(std::string_view(bytes).substr(0, size));
        EXPECT_EQ(text.find_first_not_of(
                      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
                  std::string::npos);
        EXPECT_EQ(Base64::Decode(text), bytes.substr(0, size));
    }
}

// Seeded bytes of every value, so every character of the alphabet and every tail is met.
std::string SeededBytes(std::size_t size, std::uint32_t seed) {
    std::string bytes(size, '\0');
    for (char& byte : bytes) {
        seed = seed * 1664525u + 1013904223u;
        byte = static_cast<char>(seed >> 24);
    }
    return bytes;
}

std::string OpenSslBase64(std::string_view bytes) {
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()),
                        static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

// Our encoder against OpenSSL's over every short length (each tail, each alignment of its wide
// loop) and a few long ones.
TEST_F(CryptoTest, Base64EncodesAsOpenSslDoes) {
    std::vector<std::size_t> sizes;
    for (std::size_t size = 0; size <= 200; ++size) {
        sizes.push_back(size);
    }
    for (const std::size_t size : {4095u, 65536u, 1000001u, 3u << 20}) {
        sizes.push_back(size);
    }
    for (const std::size_t size : sizes) {
        SCOPED_TRACE(size);
        const std::string bytes = SeededBytes(size, static_cast<std::uint32_t>(size) + 7);
        ASSERT_EQ(Base64::Encode(bytes), OpenSslBase64(bytes));
    }
}

// Decoding, over itself and into a buffer of its own, gives the bytes encoded over every short
// length and a few long ones (each tail, each alignment of the wide loop); an outsider anywhere,
// in a wide block or in the narrow tail, is refused.
TEST_F(CryptoTest, Base64DecodesWhatItEncodesAndRefusesOutsidersAnywhere) {
    std::vector<std::size_t> sizes;
    for (std::size_t size = 0; size <= 200; ++size) {
        sizes.push_back(size);
    }
    for (const std::size_t size : {4095u, 65536u, 1000001u}) {
        sizes.push_back(size);
    }
    for (const std::size_t size : sizes) {
        SCOPED_TRACE(size);
        const std::string bytes = SeededBytes(size, static_cast<std::uint32_t>(size) + 11);
        const std::string text = Base64::Encode(bytes);
        ASSERT_EQ(Base64::Decode(text), bytes);
        std::string into(bytes.size(), '\0');
        ASSERT_TRUE(Base64::DecodeTo(text, into));
        ASSERT_EQ(into, bytes);
    }
    const std::string text = Base64::Encode(SeededBytes(150, 3));  // 200 characters, no padding
    for (std::size_t at = 0; at < text.size(); ++at) {
        for (const char outsider : {'*', '=', '-', '\x80', '\xFF', '\0'}) {
            if (outsider == '=' && at + 2 >= text.size()) {
                continue;  // padding there may be well-formed
            }
            std::string bad = text;
            bad[at] = outsider;
            EXPECT_FALSE(Base64::Decode(bad).has_value()) << at << ' ' << int{outsider};
        }
    }
}

// The one-pass form gives what encrypting and then encoding give, around the block, the group
// of three and its own pieces' boundaries, and fails as Encrypt does.
TEST_F(CryptoTest, EncryptToBase64IsEncodeOfEncrypt) {
    std::vector<std::size_t> sizes;
    for (std::size_t size = 0; size <= 200; ++size) {
        sizes.push_back(size);
    }
    constexpr std::size_t kPiece = 6144;  // the function's piece; other sizes test the same
    for (const std::size_t around : {kPiece, 2 * kPiece, 750037 / kPiece * kPiece}) {
        for (std::size_t size = around - 17; size <= around + 17; ++size) {
            sizes.push_back(size);
        }
    }
    sizes.push_back(750037);
    sizes.push_back(3000001);
    const std::string iv = SeededBytes(16, 99);
    for (const std::size_t size : sizes) {
        SCOPED_TRACE(size);
        const std::string plain = SeededBytes(size, static_cast<std::uint32_t>(size));
        const std::optional<std::string> text = Aes256Cbc::EncryptToBase64(plain, kKey, iv);
        ASSERT_TRUE(text.has_value());
        ASSERT_EQ(*text, OpenSslBase64(*Aes256Cbc::Encrypt(plain, kKey, iv)));
    }
    logLines.clear();
    EXPECT_FALSE(Aes256Cbc::EncryptToBase64("x", kKey.substr(1), kZeroIv).has_value());
    EXPECT_FALSE(Aes256Cbc::EncryptToBase64("x", kKey, "").has_value());
    ASSERT_EQ(logLines.size(), 2u);
    EXPECT_EQ(logLines[0].find(kKey.substr(1)), std::string::npos);
}

// The pieces, joined, are the whole text, whatever the piece size against the cipher's steps; a
// refused piece stops the encryption.
TEST_F(CryptoTest, EncryptToBase64InPiecesJoinsToTheWholeText) {
    const std::string iv = SeededBytes(16, 7);
    for (const std::size_t size : {std::size_t{0}, std::size_t{15}, std::size_t{6144},
                                   std::size_t{6145}, std::size_t{300001}}) {
        const std::string plain = SeededBytes(size, static_cast<std::uint32_t>(size) + 1);
        const std::string whole = *Aes256Cbc::EncryptToBase64(plain, kKey, iv);
        for (const std::size_t pieceChars : {std::size_t{1}, std::size_t{8192}, std::size_t{65536},
                                             std::size_t{1} << 30}) {
            SCOPED_TRACE(std::to_string(size) + " in pieces of " + std::to_string(pieceChars));
            std::string joined;
            std::size_t pieces = 0;
            ASSERT_TRUE(Aes256Cbc::EncryptToBase64InPieces(plain, kKey, iv, pieceChars,
                                                           [&](std::string_view piece) {
                                                               joined.append(piece);
                                                               ++pieces;
                                                               return true;
                                                           }));
            EXPECT_EQ(joined, whole);
            // A piece holds at least pieceChars characters, but for the last.
            EXPECT_LE(pieces, whole.size() / std::min(pieceChars, whole.size()) + 1);
        }
    }
    const std::string plain = SeededBytes(100000, 3);
    int put = 0;
    EXPECT_FALSE(Aes256Cbc::EncryptToBase64InPieces(plain, kKey, iv, 8192, [&](std::string_view) {
        return ++put < 2;
    }));
    EXPECT_EQ(put, 2) << "no piece after the one refused";
    logLines.clear();
    EXPECT_FALSE(Aes256Cbc::EncryptToBase64InPieces(plain, kKey.substr(1), iv, 8192,
                                                    [](std::string_view) { return true; }));
}

// A text handed over in parts of any sizes, against the cipher's groups of three blocks and its
// steps, gives the whole text's characters; a refused piece or a wrong key stops it.
TEST_F(CryptoTest, Base64StreamOfPartsIsTheWholeText) {
    const std::string iv = SeededBytes(16, 9);
    const std::string plain = SeededBytes(200000, 5);
    const std::string whole = *Aes256Cbc::EncryptToBase64(plain, kKey, iv);
    const std::vector<std::vector<std::size_t>> cuts = {
        {},                     // one part, the whole text
        {1, 1, 1},              // parts shorter than a group, carried over
        {47, 1, 48, 49},        // across a group's end
        {6143, 2, 6144, 6145},  // across a step's end
        {0, 100000, 0},         // empty parts
        {199999},               // one byte left for the end
    };
    for (const std::vector<std::size_t>& cut : cuts) {
        std::string joined;
        Aes256Cbc::Base64Stream stream(kKey, iv, 8192, [&](std::string_view piece) {
            EXPECT_FALSE(piece.empty());
            joined.append(piece);
            return true;
        });
        std::size_t at = 0;
        for (const std::size_t size : cut) {
            ASSERT_TRUE(stream.Add(std::string_view(plain).substr(at, size)));
            at += size;
        }
        ASSERT_TRUE(stream.Add(std::string_view(plain).substr(at)));
        ASSERT_TRUE(stream.Finish());
        EXPECT_EQ(joined, whole) << "parts cut after " << testing::PrintToString(cut);
    }

    int put = 0;
    Aes256Cbc::Base64Stream refused(kKey, iv, 8192, [&](std::string_view) { return ++put < 2; });
    EXPECT_FALSE(refused.Add(plain));
    EXPECT_FALSE(refused.Add(plain));
    EXPECT_FALSE(refused.Finish());
    EXPECT_EQ(put, 2) << "no piece after the one refused";

    Aes256Cbc::Base64Stream wrongKey(kKey.substr(1), iv, 8192, [](std::string_view) {
        ADD_FAILURE() << "a piece from a wrong key";
        return true;
    });
    EXPECT_FALSE(wrongKey.Add(plain));
    EXPECT_FALSE(wrongKey.Finish());
}

TEST_F(CryptoTest, Base64RejectsInvalidText) {
    for (std::string_view text : {"Zg=", "Zg=a", "Z===", "====", "Zm9v====", "Zm=v", "Zm9v\n",
                                  " Zm9v", "Zm-v", "Zm_v", "Zh==", "Zm9="}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Base64::Decode(text).has_value());
    }
    EXPECT_FALSE(Base64::Decode(std::string_view("Zm\0v", 4)).has_value());
}

// A long text cut into shares at multiples of 64 characters, each decoded into its own part of
// one buffer and decrypted there with the block before it as its vector, gives the whole text's
// decryption before its padding; a share of the wrong size or a buffer that does not fit is
// refused without writing past it.
TEST_F(CryptoTest, SharesOfALongTextDecodeAndDecryptSideBySide) {
    std::string plain;
    for (int i = 0; plain.size() < 5000; ++i) {
        plain += "row " + std::to_string(i) + " 옷장; ";
    }
    const std::string cipher = *Aes256Cbc::Encrypt(plain, kKey, kZeroIv);
    const std::string text = Base64::Encode(cipher);
    for (const std::size_t shares : {1u, 2u, 3u, 7u}) {
        SCOPED_TRACE(shares);
        std::string bytes(cipher.size(), '\0');
        for (std::size_t i = 0; i < shares; ++i) {
            const auto cut = [&](std::size_t at) {
                return at == shares ? text.size() : text.size() * at / shares / 64 * 64;
            };
            const std::string_view chars = std::string_view(text).substr(cut(i), cut(i + 1) - cut(i));
            const std::size_t first = cut(i) / 4 * 3;
            const std::size_t last = i + 1 == shares ? cipher.size() : cut(i + 1) / 4 * 3;
            const std::span<char> out(bytes.data() + first, last - first);
            ASSERT_TRUE(Base64::DecodeTo(chars, out));
            const std::string iv = i == 0 ? kZeroIv : cipher.substr(first - 16, 16);
            ASSERT_TRUE(Aes256Cbc::DecryptBlocks(out, kKey, iv));
        }
        const std::size_t pad = static_cast<unsigned char>(bytes.back());
        EXPECT_TRUE(bytes.substr(0, bytes.size() - pad) == plain);
    }
    std::string guard(52, '#');
    const std::span<char> shortBuffer(guard.data(), 47);
    EXPECT_FALSE(Base64::DecodeTo(std::string_view(text).substr(0, 64), shortBuffer));
    EXPECT_FALSE(Base64::DecodeTo(std::string_view(text).substr(0, 63), shortBuffer));
    EXPECT_FALSE(Base64::DecodeTo("Zm9v*m9v", std::span<char>(guard.data(), 6)));
    EXPECT_EQ(guard.substr(47), "#####");
    EXPECT_TRUE(Base64::DecodeTo(std::string_view(text).substr(0, 64), std::span<char>(guard.data(), 48)));
    EXPECT_EQ(guard.substr(48), "####");
    EXPECT_FALSE(Aes256Cbc::DecryptBlocks(std::span<char>(guard.data(), 20), kKey, kZeroIv));
    EXPECT_FALSE(Aes256Cbc::DecryptBlocks(std::span<char>(guard.data(), 16), kKey, "short"));
    EXPECT_TRUE(logLines.empty());
}

TEST_F(CryptoTest, HashesMatchPublishedVectors) {
    EXPECT_EQ(Hash::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Hash::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Hash::Sha256Hex(""),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Hash::Sha256Hex("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Hash::Md5("abc"), FromHex("900150983cd24fb0d6963f7d28e17f72"));
    EXPECT_EQ(Hash::Sha256("abc").size(), 32u);
    EXPECT_EQ(Hash::ToHex(std::string("\x00\xff\x10", 3)), "00ff10");
}

TEST_F(CryptoTest, Utf8CountsAndValidatesTheGameLanguages) {
    struct Case {
        std::string_view text;
        std::size_t codePoints;
        bool valid;
    };
    const Case cases[] = {
        {"", 0, true},
        {"Runway", 6, true},
        {"런웨이 패션", 6, true},                               // KR
        {"ファッション", 6, true},                              // JP
        {"时装秀", 3, true},                                    // SC
        {"時裝秀", 3, true},                                    // TC
        {"a😀b", 3, true},                                       // four-byte form
        {"\xEF\xBB\xBF", 1, true},                              // byte-order mark
        {"\xED\x9F\xBF\xEE\x80\x80\xF4\x8F\xBF\xBF", 3, true},  // U+D7FF, U+E000, U+10FFFF
        {"\x80", 1, false},                                     // lone continuation byte
        {"\xC0\xAF", 2, false},                                 // overlong "/"
        {"\xE0\x80\xAF", 3, false},                             // overlong, three bytes
        {"\xED\xA0\x80", 3, false},                             // surrogate U+D800
        {"\xF4\x90\x80\x80", 4, false},                         // above U+10FFFF
        {"\xF5\x80\x80\x80", 4, false},                         // lead beyond the range
        {"a\xE2\x82", 3, false},                                // cut-off character
        {"a\xE2\x82"
         "b",
         4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
        EXPECT_EQ(Utf8::CountCodePoints(c.text), c.codePoints);
        EXPECT_EQ(Utf8::IsValid(c.text), c.valid);
    }
}

// The check takes long texts 32 bytes at a time, each byte against the bytes before it, and
// short ones a word at a time: a sequence must read the same at every place in the blocks
// around it, across a block's edge, in a run of letters and at the very end of the text.
TEST_F(CryptoTest, Utf8ValidityDoesNotDependOnWhereTheSequenceFalls) {
    struct Case {
        std::string_view sequence;
        bool valid;
    };
    const Case cases[] = {
        {"\xEB\x9F\xB0", true},      // a Korean letter
        {"\xC3\xA9", true},          // two bytes
        {"\xF0\x9F\x98\x80", true},  // four bytes
        {"\xED\xA0\x80", false},     // a surrogate, whose lead the letter path leaves out
        {"\xE3\x82", false},         // cut off before the ASCII after it
        {"\x80", false},             // a lone continuation byte
        {"\xE3\x82\xC0", false},     // a bad third byte
        {"\xFF", false},
        {"\xE0\xA0\x80", true},       // U+0800, the least three-byte form
        {"\xE0\x9F\xBF", false},      // overlong below it
        {"\xED\x9F\xBF", true},       // U+D7FF, just short of the surrogates
        {"\xF4\x8F\xBF\xBF", true},   // U+10FFFF
        {"\xF0\x8F\xBF\xBF", false},  // overlong four bytes
        {"\xF4\x90\x80\x80", false},  // past U+10FFFF
        {"\xC1\xBF", false},          // overlong two bytes
        {"\xC3\xA9\xA9", false},      // a continuation too many
        {"\xF0\x9F\x98", false},      // four bytes cut short
    };
    for (const auto& c : cases) {
        for (std::size_t before = 0; before < 70; ++before) {
            for (const std::size_t after :
                 {std::size_t{0}, std::size_t{1}, std::size_t{9}, std::size_t{40}}) {
                const std::string text =
                    std::string(before, 'a') + std::string(c.sequence) + std::string(after, 'z');
                SCOPED_TRACE(testing::PrintToString(text));
                EXPECT_EQ(Utf8::IsValid(text), c.valid);
            }
        }
        // Among Korean letters, as in the text tables.
        std::string letters;
        for (int i = 0; i < 30; ++i) {
            letters += "\xEB\x9F\xB0";
        }
        for (std::size_t cut = 0; cut <= letters.size(); cut += 3) {
            const std::string text = letters.substr(0, cut) + std::string(c.sequence) + letters;
            SCOPED_TRACE(testing::PrintToString(text));
            EXPECT_EQ(Utf8::IsValid(text), c.valid);
        }
    }
    // A cut-off letter at the very end of a long text.
    EXPECT_FALSE(Utf8::IsValid(std::string(40, 'a') + "\xEB\x9F"));
    EXPECT_TRUE(Utf8::IsValid(std::string(40, 'a') + "\xEB\x9F\xB0"));
}

namespace {

// The rules read straight from the definition of UTF-8, one code point at a time.
bool ReferenceUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        std::uint32_t point = 0;
        if (lead < 0x80) {
            length = 1;
            point = lead;
        } else if (lead >= 0xC0 && lead < 0xE0) {
            length = 2;
            point = lead & 0x1F;
        } else if (lead >= 0xE0 && lead < 0xF0) {
            length = 3;
            point = lead & 0x0F;
        } else if (lead >= 0xF0 && lead < 0xF8) {
            length = 4;
            point = lead & 0x07;
        } else {
            return false;
        }
        if (i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            point = (point << 6) | (next & 0x3F);
        }
        constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < kLeast[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

}  // namespace

// Texts of every length up to a few blocks, mostly well formed with a damaged byte here and
// there, judged as the definition judges them.
TEST_F(CryptoTest, Utf8ValidityAgreesWithTheDefinitionOnMixedTexts) {
    const std::string_view pieces[] = {"a", "Z", " ", "\xC3\xA9", "\xEB\x9F\xB0", "\xE3\x82\xA2",
                                       "\xF0\x9F\x98\x80", "\xF4\x8F\xBF\xBF", "\xE0\xA0\x80",
                                       "\xED\x9F\xBF"};
    std::uint32_t seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    int invalid = 0;
    for (int round = 0; round < 4000; ++round) {
        std::string text;
        const std::size_t target = next() % 200;
        while (text.size() < target) {
            text += pieces[next() % std::size(pieces)];
        }
        if (next() % 3 != 0 && !text.empty()) {
            text[next() % text.size()] = static_cast<char>(next() & 0xFF);
        }
        const bool expected = ReferenceUtf8(text);
        invalid += expected ? 0 : 1;
        SCOPED_TRACE(testing::PrintToString(text));
        ASSERT_EQ(Utf8::IsValid(text), expected);
    }
    // Both kinds of text were tried.
    EXPECT_GT(invalid, 500);
    EXPECT_LT(invalid, 3500);
}

TEST_F(CryptoTest, Utf8TruncateNeverSplitsACharacter) {
    struct Case {
        std::string_view text;
        std::size_t max;
        std::string_view expected;
    };
    const Case cases[] = {
        {"런웨이 패션", 3, "런웨이"},
        {"런웨이", 0, ""},
        {"런웨이", 3, "런웨이"},
        {"런웨이", 99, "런웨이"},
        {"a😀b", 2, "a😀"},
        {"時裝秀abc", 4, "時裝秀a"},
        {"a\xE2\x82"
         "b",
         2, "a\xE2"},  // malformed bytes count one each
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
        EXPECT_EQ(Utf8::Truncate(c.text, c.max), c.expected);
    }
}

}  // namespace
