/*
 * Checks key derivation and entry decryption for AES-encrypted zip entries against independent
 * sources: known vectors, OpenSSL, and archives read back through libzip. The decryption tests
 * write an archive, fetch an entry's bytes still encrypted, and pass them to Decrypt with the
 * password and the key length in bytes. Decrypt yields the compressed data, so a deflated entry
 * must still be inflated before it is compared. A refused entry comes back as an empty optional.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <zip.h>
#include <zlib.h>

#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/archive.h"
#include "engine/winzip_aes.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using engine::winzip_aes::Decrypt;
using engine::winzip_aes::Pbkdf2HmacSha1;

// Goes through unsigned char because plain char may be signed: the byte 0xa6 would turn negative
// and index outside the digits, where here it gives "a" and "6".
std::string Hex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (const char c : bytes) {
        hex += kDigits[static_cast<unsigned char>(c) >> 4];
        hex += kDigits[static_cast<unsigned char>(c) & 15];
    }
    return hex;
}

// Passes lengths along with the pointers, so zero bytes inside a password or salt count as data.
std::string OpenSslPbkdf2(std::string_view password, std::string_view salt, int rounds,
                          std::size_t length) {
    std::string out(length, '\0');
    PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()),
                           reinterpret_cast<const unsigned char*>(salt.data()),
                           static_cast<int>(salt.size()), rounds, static_cast<int>(length),
                           reinterpret_cast<unsigned char*>(out.data()));
    return out;
}

// The published vectors, then what an archive entry derives (two keys and the check, 66 bytes
// for AES-256: more than three digests) and keys longer than a SHA-1 block, which HMAC hashes
// first, against OpenSSL's own derivation.
TEST(WinZipAes, KeyDerivationMatchesThePublishedVectorsAndOpenSsl) {
    struct Vector {
        std::string password;
        std::string salt;
        int rounds;
        // Need not be a multiple of the 20-byte digest: 25 takes one whole block and five bytes of
        // the next, 16 takes part of the first.
        std::size_t length;
        std::string hex;
    };
    const std::vector<Vector> vectors = {
        {"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {"password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
        {"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, 16,
         "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (const Vector& v : vectors) {
        SCOPED_TRACE(v.hex);
        EXPECT_EQ(Hex(Pbkdf2HmacSha1(v.password, v.salt, v.rounds, v.length)), v.hex);
    }
    const std::string salt16 = "0123456789abcdef";
    // The lengths stand around the 64-byte SHA-1 block: at 64 the key is used as it is, at 65 and
    // 200 it is hashed first. The empty password is padded with zeros.
    for (const std::string& password :
         {std::string("qelvorn527"), std::string(64, 'k'), std::string(65, 'k'),
          std::string(200, 'x'), std::string()}) {
        SCOPED_TRACE(password.size());
        // 66 bytes are two keys of 32 and a check of 2, which needs three full digests and six
        // bytes of a fourth.
        EXPECT_EQ(Hex(Pbkdf2HmacSha1(password, salt16, 1000, 66)),
                  Hex(OpenSslPbkdf2(password, salt16, 1000, 66)));
    }
}

// Each entry as the archive stores it (libzip's raw bytes), decrypted here and inflated, is the
// original; a wrong password, a changed byte of the cipher text or of the code, and a cut entry
// are refused.
TEST(WinZipAes, DecryptsWhatTheWriterStoredAndRefusesWhatWasChanged) {
    constexpr std::string_view kPassword = "k3yt4bl3s9";
    // A fixed seed gives the same noise on each run, so a failure can be repeated.
    std::mt19937 random(11);
    std::string noise(5000, '\0');
    // Random bytes hardly compress while the repetitive JSON does, so the entries differ in how
    // well deflating them pays.
    for (char& c : noise) {
        c = static_cast<char>(random() & 0xFF);
    }
    std::string json;
    for (int row = 0; row < 3000; ++row) {
        json += "{\"id\":" + std::to_string(row) + "},";
    }
    const std::vector<std::pair<std::string, std::string>> entries = {
        {"big.json", json}, {"noise.bin", noise}, {"tiny.json", "[]"}, {"empty.json", ""}};
    support::TempFolder dir{"winzip-aes"};
    const fs::path path = dir / "t.zip";
    ASSERT_TRUE(engine::ZipWriter::Write(path, entries, kPassword));

    int code = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_RDONLY, &code);
    ASSERT_NE(zip, nullptr);
    // Relies on the writer keeping the order of the vector, since the index serves both the
    // archive and the expected contents.
    for (zip_uint64_t index = 0; index < entries.size(); ++index) {
        SCOPED_TRACE(entries[index].first);
        zip_stat_t stat;
        ASSERT_EQ(zip_stat_index(zip, index, 0, &stat), 0);
        ASSERT_EQ(stat.encryption_method, ZIP_EM_AES_256);
        // The flag makes libzip hand out the stored bytes without decrypting them; the compressed
        // size then covers salt, password check, cipher text and authentication code.
        zip_file_t* file = zip_fopen_index(zip, index, ZIP_FL_ENCRYPTED);
        ASSERT_NE(file, nullptr);
        std::string stored(stat.comp_size, '\0');
        ASSERT_EQ(zip_fread(file, stored.data(), stored.size()),
                  static_cast<zip_int64_t>(stored.size()));
        zip_fclose(file);

        std::optional<std::string> packed = Decrypt(stored, kPassword, 32);
        ASSERT_TRUE(packed.has_value());
        // Sized to the original length beforehand, so the inflater has exactly the room it needs
        // and anything longer cannot end the stream properly.
        std::string plain(entries[index].second.size(), '\0');
        if (stat.comp_method == ZIP_CM_DEFLATE) {
            z_stream stream{};
            // Negative window bits select raw deflate data, since zip entries carry no zlib header
            // or trailer.
            ASSERT_EQ(inflateInit2(&stream, -MAX_WBITS), Z_OK);
            stream.next_in = reinterpret_cast<Bytef*>(packed->data());
            stream.avail_in = static_cast<uInt>(packed->size());
            stream.next_out = reinterpret_cast<Bytef*>(plain.data());
            stream.avail_out = static_cast<uInt>(plain.size());
            EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
            inflateEnd(&stream);
        } else {
            // An entry stored without compression is already the plain text after decryption.
            plain = *packed;
        }
        EXPECT_EQ(plain, entries[index].second);

        EXPECT_FALSE(Decrypt(stored, "k3yt4bl3s8", 32).has_value());
        // A 16-byte key goes with an 8-byte salt, not 16, so the check and the cipher text would
        // be looked for at the wrong offsets.
        EXPECT_FALSE(Decrypt(stored, kPassword, 16).has_value());
        EXPECT_FALSE(Decrypt(stored.substr(0, stored.size() - 1), kPassword, 32).has_value());
        // With a 16-byte salt and 2-byte check in front and a 10-byte code behind, these are the
        // first cipher byte, the last cipher byte and the last byte of the code. An empty entry
        // stored in 28 bytes gives 28 - 11 = 17, inside the check, and that offset is skipped.
        for (const std::size_t at : {std::size_t{18}, stored.size() - 11, stored.size() - 1}) {
            if (at < 18) {
                continue;  // no cipher text to change
            }
            std::string changed = stored;
            // Flips a single bit, the smallest change the authentication code has to notice.
            changed[at] = static_cast<char>(changed[at] ^ 1);
            EXPECT_FALSE(Decrypt(changed, kPassword, 32).has_value()) << "byte " << at;
        }
    }
    zip_discard(zip);
    // Five bytes cannot hold even salt, check and code, so the length has to be tested before
    // anything is cut out.
    EXPECT_FALSE(Decrypt("short", kPassword, 32).has_value());
}

// The two shorter keys, which the game's archives do not use but the format allows: their salts
// are shorter too.
TEST(WinZipAes, DecryptsEveryKeyStrength) {
    constexpr const char* kPassword = "k3yt4bl3s9";
    const std::string text(300, 'x');  // long enough to be deflated
    struct Strength {
        zip_uint16_t method;
        std::size_t keyBytes;
    };
    support::TempFolder dir{"winzip-aes-strengths"};
    // The salt is half as long as the key: 8, 12 and 16 bytes.
    for (const Strength strength : {Strength{ZIP_EM_AES_128, 16}, Strength{ZIP_EM_AES_192, 24},
                                    Strength{ZIP_EM_AES_256, 32}}) {
        SCOPED_TRACE(strength.keyBytes);
        const fs::path path = dir / ("s" + std::to_string(strength.keyBytes) + ".zip");
        int code = 0;
        zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
        ASSERT_NE(zip, nullptr);
        // The final zero leaves the buffer with the caller, and libzip reads it when the archive
        // is closed, so the text must live until then.
        zip_source_t* source = zip_source_buffer(zip, text.data(), text.size(), 0);
        const zip_int64_t index = zip_file_add(zip, "t.json", source, 0);
        ASSERT_GE(index, 0);
        ASSERT_EQ(zip_file_set_encryption(zip, static_cast<zip_uint64_t>(index), strength.method,
                                          kPassword),
                  0);
        // Closing is what compresses, encrypts and writes the file; until then there is nothing to
        // read back.
        ASSERT_EQ(zip_close(zip), 0);

        // The reader is not told the key length, so it has to take the strength from the archive
        // itself.
        auto reader = engine::ZipReader::Open(path, kPassword);
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(reader->ReadEntry(0), text);

        zip = zip_open(path.c_str(), ZIP_RDONLY, &code);
        ASSERT_NE(zip, nullptr);
        zip_stat_t stat;
        ASSERT_EQ(zip_stat_index(zip, 0, 0, &stat), 0);
        zip_file_t* file = zip_fopen_index(zip, 0, ZIP_FL_ENCRYPTED);
        ASSERT_NE(file, nullptr);
        std::string stored(stat.comp_size, '\0');
        ASSERT_EQ(zip_fread(file, stored.data(), stored.size()),
                  static_cast<zip_int64_t>(stored.size()));
        zip_fclose(file);
        zip_discard(zip);
        EXPECT_TRUE(Decrypt(stored, kPassword, strength.keyBytes).has_value());
        // The raw bytes do not name their strength to Decrypt, so the caller's key length must
        // match; the two other lengths misplace the salt's end and are refused.
        for (const std::size_t other : {std::size_t{16}, std::size_t{24}, std::size_t{32}}) {
            if (other != strength.keyBytes) {
                EXPECT_FALSE(Decrypt(stored, kPassword, other).has_value()) << other;
            }
        }
    }
}

}  // namespace
