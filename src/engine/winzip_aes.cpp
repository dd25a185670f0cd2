// SHA-1's block function is only reachable through OpenSSL's low-level digest calls, which its
// 3.0 headers mark deprecated; EVP has no way to run a block on a state kept aside.
#define OPENSSL_SUPPRESS_DEPRECATED 1

#include "engine/winzip_aes.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>

namespace engine::winzip_aes {
namespace {

constexpr std::size_t kBlock = 64;  // SHA-1's block
constexpr std::size_t kDigest = SHA_DIGEST_LENGTH;
constexpr std::size_t kCheckBytes = 2;
constexpr std::size_t kCodeBytes = 10;
constexpr int kRounds = 1000;

// The derivation's rounds touch only fixed-size arrays on the stack, a thousand rounds an entry:
// in the sanitized build their checks cost many times the hashing itself, which runs in OpenSSL
// unchecked, so these few functions go unchecked there too. (The tests hold the derivation to
// OpenSSL's own.)
#if defined(__clang__)
#define UNCHECKED_ROUNDS __attribute__((no_sanitize("address", "undefined", "coverage")))
#else
#define UNCHECKED_ROUNDS
#endif

// HMAC-SHA1 for one key: the inner and outer states after their padded key block, from which
// every message starts.
struct Keyed {
    SHA_CTX inner;
    SHA_CTX outer;

    explicit Keyed(std::string_view key) {
        std::array<unsigned char, kBlock> block{};
        if (key.size() > kBlock) {
            SHA1(reinterpret_cast<const unsigned char*>(key.data()), key.size(), block.data());
        } else {
            std::memcpy(block.data(), key.data(), key.size());
        }
        std::array<unsigned char, kBlock> pad;
        for (std::size_t i = 0; i < kBlock; ++i) {
            pad[i] = block[i] ^ 0x36;
        }
        SHA1_Init(&inner);
        SHA1_Update(&inner, pad.data(), kBlock);
        for (std::size_t i = 0; i < kBlock; ++i) {
            pad[i] = block[i] ^ 0x5c;
        }
        SHA1_Init(&outer);
        SHA1_Update(&outer, pad.data(), kBlock);
        OPENSSL_cleanse(block.data(), block.size());
        OPENSSL_cleanse(pad.data(), pad.size());
    }
    ~Keyed() {
        OPENSSL_cleanse(&inner, sizeof inner);
        OPENSSL_cleanse(&outer, sizeof outer);
    }
    Keyed(const Keyed&) = delete;
    Keyed& operator=(const Keyed&) = delete;

    // The code of any message, in parts.
    void Mac(std::string_view first, std::string_view second, unsigned char* out) const {
        SHA_CTX context = inner;
        SHA1_Update(&context, first.data(), first.size());
        SHA1_Update(&context, second.data(), second.size());
        unsigned char digest[kDigest];
        SHA1_Final(digest, &context);
        context = outer;
        SHA1_Update(&context, digest, kDigest);
        SHA1_Final(out, &context);
        OPENSSL_cleanse(digest, sizeof digest);
        OPENSSL_cleanse(&context, sizeof context);
    }

    // The code of a digest-sized message: one block on each state. `block` holds the message in
    // its first bytes and SHA-1's padding for a 84-byte message after them (PadDigestBlock); the
    // code goes back into those first bytes, and its words into `words`. Word by word: the
    // derivation runs this a thousand times an entry, so its byte loops were most of its time
    // wherever each access is checked.
    UNCHECKED_ROUNDS
    void MacDigestInPlace(unsigned char* block, SHA_LONG (&words)[5]) const {
        SHA_CTX context = inner;
        SHA1_Transform(&context, block);
        PutState(context, block);
        context = outer;
        SHA1_Transform(&context, block);
        StateWords(context, words);
        PutWords(words, block);
    }

    static void PadDigestBlock(unsigned char* block) {
        std::memset(block + kDigest, 0, kBlock - kDigest);
        block[kDigest] = 0x80;
        // The key block and the digest: (64 + 20) * 8 bits, big-endian in the last bytes.
        constexpr std::uint32_t kBits = (kBlock + kDigest) * 8;
        block[kBlock - 2] = static_cast<unsigned char>(kBits >> 8);
        block[kBlock - 1] = static_cast<unsigned char>(kBits);
    }

    UNCHECKED_ROUNDS
    static void StateWords(const SHA_CTX& context, SHA_LONG (&words)[5]) {
        words[0] = context.h0;
        words[1] = context.h1;
        words[2] = context.h2;
        words[3] = context.h3;
        words[4] = context.h4;
    }

    // Five words as SHA-1's digest bytes (big-endian).
    UNCHECKED_ROUNDS
    static void PutWords(const SHA_LONG (&words)[5], unsigned char* out) {
        std::uint32_t bytes[5];
        for (std::size_t i = 0; i < 5; ++i) {
            bytes[i] = BigEndian(static_cast<std::uint32_t>(words[i]));
        }
        std::memcpy(out, bytes, sizeof bytes);
    }

    UNCHECKED_ROUNDS
    static void PutState(const SHA_CTX& context, unsigned char* out) {
        SHA_LONG words[5];
        StateWords(context, words);
        PutWords(words, out);
    }

    UNCHECKED_ROUNDS
    static std::uint32_t BigEndian(std::uint32_t word) {
        if constexpr (std::endian::native == std::endian::little) {
            return __builtin_bswap32(word);
        } else {
            return word;
        }
    }

    // A digest's bytes as its five words.
    UNCHECKED_ROUNDS
    static void ReadWords(const unsigned char* in, SHA_LONG (&words)[5]) {
        std::uint32_t bytes[5];
        std::memcpy(bytes, in, sizeof bytes);
        for (std::size_t i = 0; i < 5; ++i) {
            words[i] = BigEndian(bytes[i]);
        }
    }
};

struct CipherFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

const EVP_CIPHER* CipherFor(std::size_t keyBytes) {
    switch (keyBytes) {
        case 16:
            return EVP_aes_128_ecb();
        case 24:
            return EVP_aes_192_ecb();
        case 32:
            return EVP_aes_256_ecb();
        default:
            return nullptr;
    }
}

// Counter mode as WinZip runs it: the counter starts at one and counts up little-endian in the
// block's first eight bytes. XORs `data` with the key stream in place.
bool CounterMode(std::string& data, const EVP_CIPHER* cipher, const unsigned char* key) {
    std::unique_ptr<EVP_CIPHER_CTX, CipherFree> context(EVP_CIPHER_CTX_new());
    if (!context || EVP_EncryptInit_ex(context.get(), cipher, nullptr, key, nullptr) != 1 ||
        EVP_CIPHER_CTX_set_padding(context.get(), 0) != 1) {
        return false;
    }
    constexpr std::size_t kAesBlock = 16;
    constexpr std::size_t kBlocksAtOnce = 256;
    std::array<unsigned char, kAesBlock * kBlocksAtOnce> counters{};
    std::array<unsigned char, kAesBlock * kBlocksAtOnce> stream;
    std::uint64_t counter = 0;
    for (std::size_t at = 0; at < data.size(); at += counters.size()) {
        const std::size_t bytes = std::min(counters.size(), data.size() - at);
        const std::size_t blocks = (bytes + kAesBlock - 1) / kAesBlock;
        for (std::size_t b = 0; b < blocks; ++b) {
            ++counter;
            for (std::size_t i = 0; i < 8; ++i) {
                counters[b * kAesBlock + i] = static_cast<unsigned char>(counter >> (8 * i));
            }
        }
        int made = 0;
        if (EVP_EncryptUpdate(context.get(), stream.data(), &made, counters.data(),
                              static_cast<int>(blocks * kAesBlock)) != 1 ||
            static_cast<std::size_t>(made) != blocks * kAesBlock) {
            return false;
        }
        for (std::size_t i = 0; i < bytes; ++i) {
            data[at + i] = static_cast<char>(data[at + i] ^ stream[i]);
        }
    }
    OPENSSL_cleanse(stream.data(), stream.size());
    return true;
}

}  // namespace

UNCHECKED_ROUNDS
std::string Pbkdf2HmacSha1(std::string_view password, std::string_view salt, int iterations,
                           std::size_t length) {
    const Keyed keyed(password);
    std::string derived;
    derived.reserve(length + kDigest);
    alignas(16) unsigned char block[kBlock];
    unsigned char sum[kDigest];
    for (std::uint32_t index = 1; derived.size() < length; ++index) {
        const unsigned char count[4] = {
            static_cast<unsigned char>(index >> 24), static_cast<unsigned char>(index >> 16),
            static_cast<unsigned char>(index >> 8), static_cast<unsigned char>(index)};
        keyed.Mac(salt, std::string_view(reinterpret_cast<const char*>(count), 4), block);
        SHA_LONG sumWords[5];
        Keyed::ReadWords(block, sumWords);
        Keyed::PadDigestBlock(block);
        SHA_LONG words[5];
        for (int round = 1; round < iterations; ++round) {
            keyed.MacDigestInPlace(block, words);
            sumWords[0] ^= words[0];
            sumWords[1] ^= words[1];
            sumWords[2] ^= words[2];
            sumWords[3] ^= words[3];
            sumWords[4] ^= words[4];
        }
        Keyed::PutWords(sumWords, sum);
        OPENSSL_cleanse(sumWords, sizeof sumWords);
        OPENSSL_cleanse(words, sizeof words);
        derived.append(reinterpret_cast<const char*>(sum),
                       std::min(kDigest, length - derived.size()));
    }
    OPENSSL_cleanse(block, sizeof block);
    OPENSSL_cleanse(sum, sizeof sum);
    return derived;
}

std::optional<std::string> Decrypt(std::string_view stored, std::string_view password,
                                   std::size_t keyBytes) {
    const EVP_CIPHER* cipher = CipherFor(keyBytes);
    const std::size_t saltBytes = keyBytes / 2;  // 8, 12 or 16
    if (cipher == nullptr || stored.size() < saltBytes + kCheckBytes + kCodeBytes) {
        return std::nullopt;
    }
    // The cipher's key, the code's key and the password's check, one after the other.
    std::string keys =
        Pbkdf2HmacSha1(password, stored.substr(0, saltBytes), kRounds, 2 * keyBytes + kCheckBytes);
    struct Wipe {
        std::string& keys;
        ~Wipe() { OPENSSL_cleanse(keys.data(), keys.size()); }
    } wipe{keys};
    if (CRYPTO_memcmp(keys.data() + 2 * keyBytes, stored.data() + saltBytes, kCheckBytes) != 0) {
        return std::nullopt;
    }
    const std::string_view text =
        stored.substr(saltBytes + kCheckBytes, stored.size() - saltBytes - kCheckBytes - kCodeBytes);
    const Keyed code(std::string_view(keys).substr(keyBytes, keyBytes));
    unsigned char mac[kDigest];
    code.Mac(text, {}, mac);
    if (CRYPTO_memcmp(mac, stored.data() + stored.size() - kCodeBytes, kCodeBytes) != 0) {
        return std::nullopt;
    }
    std::string plain(text);
    if (!CounterMode(plain, cipher, reinterpret_cast<const unsigned char*>(keys.data()))) {
        return std::nullopt;
    }
    return plain;
}

}  // namespace engine::winzip_aes
