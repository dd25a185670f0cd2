#include "engine/crypto.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

#include "engine/log.h"

namespace engine {
namespace {

constexpr std::string_view kTag = "Crypto";

// Fetched once: an implicit fetch on every call costs more than decrypting a short text.
const EVP_CIPHER* AesCipher() {
    static const EVP_CIPHER* cipher = EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
    return cipher;
}

struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

constexpr std::size_t kBlock = Aes256Cbc::kBlockSize;

// The checks both directions share; false, with the line saying why, when the cipher cannot run.
bool CipherInputFits(std::size_t size, std::string_view key, std::string_view iv, bool encrypt,
                     bool log = true) {
    const char* what = encrypt ? "encryption" : "decryption";
    if (key.size() != Aes256Cbc::kKeySize || iv.size() != Aes256Cbc::kIvSize) {
        if (log) {
            Log::Error(kTag,
                       std::string("AES ") + what + " needs a 32-byte key and a 16-byte vector");
        }
        return false;
    }
    // EVP counts in int; nothing the game handles comes near this.
    if (size > static_cast<std::size_t>(std::numeric_limits<int>::max()) - kBlock) {
        if (log) {
            Log::Error(kTag, std::string("AES ") + what + " of a text too large");
        }
        return false;
    }
    if (!encrypt && (size == 0 || size % Aes256Cbc::kBlockSize != 0)) {
        if (log) {
            Log::Warning(kTag, "AES decryption of " + std::to_string(size) +
                                   " bytes: not a whole number of blocks");
        }
        return false;
    }
    return true;
}

CipherContext StartCipher(std::string_view key, std::string_view iv, bool encrypt,
                          bool log = true) {
    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context || AesCipher() == nullptr ||
        EVP_CipherInit_ex2(context.get(), AesCipher(), Bytes(key), Bytes(iv), encrypt ? 1 : 0,
                           nullptr) != 1) {
        if (log) {
            Log::Error(kTag, std::string("AES ") + (encrypt ? "encryption" : "decryption") +
                                 " is unavailable");
        }
        return nullptr;
    }
    return context;
}

void LogBadPadding() {
    // A wrong key or a damaged text.
    Log::Warning(kTag, "AES decryption failed: bad padding or damaged text");
}

// Whole blocks decrypted over themselves, their padding left in place.
bool DecryptBlocksOver(std::span<char> blocks, std::string_view key, std::string_view iv,
                       bool log) {
    if (!CipherInputFits(blocks.size(), key, iv, false, log)) {
        return false;
    }
    CipherContext context = StartCipher(key, iv, false, log);
    if (!context) {
        return false;
    }
    // The padding is checked by the caller rather than by EVP, which holds the last block back
    // in a buffer of its own: whole blocks alone decrypt over themselves.
    EVP_CIPHER_CTX_set_padding(context.get(), 0);
    auto* data = reinterpret_cast<unsigned char*>(blocks.data());
    const int size = static_cast<int>(blocks.size());
    int written = 0;
    if (EVP_CipherUpdate(context.get(), data, &written, data, size) != 1 || written != size) {
        if (log) {
            LogBadPadding();
        }
        return false;
    }
    return true;
}

bool DecryptOver(std::string& bytes, std::string_view key, std::string_view iv, bool log) {
    if (!DecryptBlocksOver(std::span<char>(bytes.data(), bytes.size()), key, iv, log)) {
        return false;
    }
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    const unsigned pad = data[size - 1];
    bool padded = pad >= 1 && pad <= kBlock;
    for (unsigned i = 1; padded && i < pad; ++i) {
        padded = data[size - 1 - static_cast<int>(i)] == pad;
    }
    if (!padded) {
        if (log) {
            LogBadPadding();
        }
        return false;
    }
    bytes.erase(bytes.size() - pad);  // not resize: GCC cannot tell that one only shrinks here
    return true;
}

// Fetched once per algorithm for the same reason as the cipher.
const EVP_MD* Md5Digest() {
    static const EVP_MD* md = EVP_MD_fetch(nullptr, "MD5", nullptr);
    return md;
}
const EVP_MD* Sha256Digest() {
    static const EVP_MD* md = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    return md;
}

std::string Digest(const EVP_MD* md, std::string_view name, std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest;
    unsigned int size = 0;
    if (md == nullptr ||
        EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, md, nullptr) != 1) {
        Log::Error(kTag, std::string(name) + " is unavailable");
        return {};
    }
    return std::string(reinterpret_cast<const char*>(digest.data()), size);
}

// Value of each Base64 character, or kNotBase64.
constexpr std::uint8_t kNotBase64 = 0xFF;
constexpr std::array<std::uint8_t, 256> MakeBase64Values() {
    std::array<std::uint8_t, 256> values{};
    for (auto& value : values) {
        value = kNotBase64;
    }
    constexpr std::string_view alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (std::size_t i = 0; i < alphabet.size(); ++i) {
        values[static_cast<unsigned char>(alphabet[i])] = static_cast<std::uint8_t>(i);
    }
    return values;
}
constexpr std::array<std::uint8_t, 256> kBase64Values = MakeBase64Values();

// The same values already moved to where a group's three bytes take them in a little-endian
// word: one look-up per character and one OR per group give the three bytes in memory order,
// and an outsider sets bit 24, which no character of the alphabet reaches.
constexpr std::uint32_t kNotInGroup = 0x01FFFFFF;
constexpr std::array<std::uint32_t, 256> MakeGroupValues(int place) {
    std::array<std::uint32_t, 256> values{};
    for (std::size_t c = 0; c < 256; ++c) {
        const std::uint32_t v = kBase64Values[c];
        if (v == kNotBase64) {
            values[c] = kNotInGroup;
        } else if (place == 0) {
            values[c] = v << 2;
        } else if (place == 1) {
            values[c] = (v >> 4) | ((v & 0x0F) << 12);
        } else if (place == 2) {
            values[c] = ((v >> 2) << 8) | ((v & 0x03) << 22);
        } else {
            values[c] = v << 16;
        }
    }
    return values;
}
constexpr std::array<std::array<std::uint32_t, 256>, 4> kGroupValues = {
    MakeGroupValues(0), MakeGroupValues(1), MakeGroupValues(2), MakeGroupValues(3)};

bool Avx2Runs();

// Base64 of 32 characters at a time into 24 bytes, for as many whole blocks of 32 as `size`
// holds: each character's range in the alphabet is found from its two nibbles by two table
// look-ups, which also show any outsider, its 6-bit value made by adding that range's offset,
// and the values packed by two multiplies and two shuffles. Returns how many characters it
// decoded, a multiple of 32; it stops before a block holding an outsider, which the narrow
// decoder then meets and reports. Exactly 24 bytes are written a block, after its characters
// are read, so the text decodes over itself and beside other parts of the same buffer.
__attribute__((target("avx2"))) std::size_t DecodeBase64Wide(const unsigned char* in,
                                                             std::size_t size,
                                                             unsigned char* out) {
    // clang-format off
    // By low nibble and by high nibble, the ranges a character of that nibble may fall in: a
    // character is in the alphabet when the two share no bit.
    const __m256i byLow = _mm256_setr_epi8(
        0x15, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x13, 0x1A, 0x1B, 0x1B, 0x1B, 0x1A,
        0x15, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x13, 0x1A, 0x1B, 0x1B, 0x1B, 0x1A);
    const __m256i byHigh = _mm256_setr_epi8(
        0x10, 0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10,
        0x10, 0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10);
    // What each range adds to its characters to make their values; '/' is told from '+' apart.
    const __m256i offsets = _mm256_setr_epi8(
        0, 16, 19, 4, -65, -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0,
        0, 16, 19, 4, -65, -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0);
    // The three bytes of each group of four, in memory order, 12 to each half.
    const __m256i pack = _mm256_setr_epi8(
        2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1,
        2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1);
    // clang-format on
    const __m256i slash = _mm256_set1_epi8(0x2F);  // also the nibble mask: bit 7 clear
    const __m256i halves = _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 3, 7);
    std::size_t done = 0;
    for (; done + 32 <= size; done += 32, out += 24) {
        const __m256i chars = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + done));
        const __m256i high = _mm256_and_si256(_mm256_srli_epi32(chars, 4), slash);
        const __m256i low = _mm256_and_si256(chars, slash);
        if (!_mm256_testz_si256(_mm256_shuffle_epi8(byLow, low),
                                _mm256_shuffle_epi8(byHigh, high))) {
            break;
        }
        const __m256i offset = _mm256_shuffle_epi8(
            offsets, _mm256_add_epi8(_mm256_cmpeq_epi8(chars, slash), high));
        const __m256i values = _mm256_add_epi8(chars, offset);
        // Pairs of values to 12 bits, then pairs of those to 24.
        const __m256i pairs = _mm256_maddubs_epi16(values, _mm256_set1_epi32(0x01400140));
        const __m256i groups = _mm256_madd_epi16(pairs, _mm256_set1_epi32(0x00011000));
        const __m256i bytes =
            _mm256_permutevar8x32_epi32(_mm256_shuffle_epi8(groups, pack), halves);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm256_castsi256_si128(bytes));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 16), _mm256_extracti128_si256(bytes, 1));
    }
    return done;
}

// Decodes the `size` characters at `in` into the bytes at `out`, which may be `in` itself; the
// decoded size, or nothing when the text breaks the strict rules. Nothing is written past the
// decoded size, so texts cut at multiples of four decode side by side into one buffer.
std::optional<std::size_t> DecodeBase64(const unsigned char* in, std::size_t size,
                                        unsigned char* out, bool log) {
    if (size % 4 != 0) {
        if (log) {
            Log::Warning(kTag, "Base64 text of " + std::to_string(size) +
                                   " characters: not a multiple of four");
        }
        return std::nullopt;
    }
    if (size == 0) {
        return 0;
    }
    // Decoded here rather than by EVP_DecodeBlock, which forgives blanks, stray padding and
    // leftover bits: checking those first and decoding after took two passes, and this one pass
    // is nearly twice as fast on a table file.
    std::size_t padding = 0;
    if (in[size - 1] == '=') {
        padding = in[size - 2] == '=' ? 2 : 1;
    }
    const std::size_t decodedSize = size / 4 * 3 - padding;
    // Each group of four is read whole before its three bytes are written, and the writes trail
    // the reads, so the text decodes over itself.
    const auto value = [&](std::size_t i) -> std::uint32_t { return kBase64Values[in[i]]; };
    // Every value fits in six bits, so ORing them all finds any outsider without a branch per
    // character.
    std::uint32_t seen = 0;
    const std::size_t wholeGroups = size / 4 - (padding > 0 ? 1 : 0);
    std::size_t group = 0;
    // The last whole group is left to the byte-by-byte loop below, as the word loop leaves it.
    if (wholeGroups > 8 && Avx2Runs()) {
        const std::size_t wide = DecodeBase64Wide(in, (wholeGroups - 1) * 4, out);
        group = wide / 4;
        in += wide;
        out += wide / 4 * 3;
    }
    if constexpr (std::endian::native == std::endian::little) {
        // Four bytes written per group, the fourth overwritten by the next group's first: it
        // still lands short of the next group's characters, which are read before any write.
        // The last whole group goes byte by byte below, so nothing lands past the end.
        std::uint32_t outside = 0;
        for (; group + 1 < wholeGroups; ++group, in += 4, out += 3) {
            const std::uint32_t word = kGroupValues[0][in[0]] | kGroupValues[1][in[1]] |
                                       kGroupValues[2][in[2]] | kGroupValues[3][in[3]];
            outside |= word;
            std::memcpy(out, &word, 4);
        }
        seen |= (outside & 0xFF000000u) != 0 ? 0xFFu : 0u;
    }
    for (; group < wholeGroups; ++group, in += 4, out += 3) {
        const std::uint32_t a = value(0), b = value(1), c = value(2), d = value(3);
        seen |= a | b | c | d;
        const std::uint32_t bits = (a << 18) | (b << 12) | (c << 6) | d;
        out[0] = static_cast<unsigned char>(bits >> 16);
        out[1] = static_cast<unsigned char>(bits >> 8);
        out[2] = static_cast<unsigned char>(bits);
    }
    std::uint32_t leftover = 0;
    if (padding > 0) {
        const std::uint32_t a = value(0), b = value(1), c = padding == 1 ? value(2) : 0;
        seen |= a | b | c;
        const std::uint32_t bits = (a << 18) | (b << 12) | (c << 6);
        out[0] = static_cast<unsigned char>(bits >> 16);
        if (padding == 1) {
            out[1] = static_cast<unsigned char>(bits >> 8);
        }
        leftover = padding == 1 ? (c & 0x03) : (b & 0x0F);
    }
    if (seen > 0x3F) {
        if (log) {
            Log::Warning(kTag, "Base64 text holds a character outside the alphabet");
        }
        return std::nullopt;
    }
    if (leftover != 0) {
        if (log) {
            Log::Warning(kTag, "Base64 text has bits set past its last byte");
        }
        return std::nullopt;
    }
    return decodedSize;
}

// The two characters of each 12 bits, the first in the low byte: three bytes are two look-ups.
constexpr std::array<std::uint16_t, 4096> MakeBase64Pairs() {
    constexpr std::string_view alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::array<std::uint16_t, 4096> pairs{};
    for (std::size_t bits = 0; bits < pairs.size(); ++bits) {
        pairs[bits] = static_cast<std::uint16_t>(
            static_cast<unsigned char>(alphabet[bits >> 6]) |
            (static_cast<unsigned char>(alphabet[bits & 0x3F]) << 8));
    }
    return pairs;
}
constexpr std::array<std::uint16_t, 4096> kBase64Pairs = MakeBase64Pairs();

constexpr std::size_t EncodedSize(std::size_t bytes) {
    return (bytes + 2) / 3 * 4;
}

// The Base64 text of the `size` bytes at `in`, EncodedSize(size) characters at `out`.
void EncodeBase64Narrow(const unsigned char* in, std::size_t size, char* out) {
    const auto put = [&out](std::uint32_t group) {
        const std::uint16_t first = kBase64Pairs[group >> 12];
        const std::uint16_t second = kBase64Pairs[group & 0xFFF];
        out[0] = static_cast<char>(first & 0xFF);
        out[1] = static_cast<char>(first >> 8);
        out[2] = static_cast<char>(second & 0xFF);
        out[3] = static_cast<char>(second >> 8);
        out += 4;
    };
    std::size_t done = 0;
    if constexpr (std::endian::native == std::endian::little) {
        // Six bytes from each eight-byte read, eight characters in one write.
        for (; done + 8 <= size; done += 6, out += 8) {
            std::uint64_t word;
            std::memcpy(&word, in + done, 8);
            word = __builtin_bswap64(word);
            const auto first = static_cast<std::uint32_t>(word >> 40);
            const auto second = static_cast<std::uint32_t>(word >> 16) & 0xFFFFFF;
            const std::uint64_t chars =
                std::uint64_t{kBase64Pairs[first >> 12]} |
                (std::uint64_t{kBase64Pairs[first & 0xFFF]} << 16) |
                (std::uint64_t{kBase64Pairs[second >> 12]} << 32) |
                (std::uint64_t{kBase64Pairs[second & 0xFFF]} << 48);
            std::memcpy(out, &chars, 8);
        }
    }
    for (; done + 3 <= size; done += 3) {
        put((std::uint32_t{in[done]} << 16) | (std::uint32_t{in[done + 1]} << 8) | in[done + 2]);
    }
    if (const std::size_t left = size - done; left > 0) {
        const std::uint32_t second = left == 2 ? in[done + 1] : 0;
        put((std::uint32_t{in[done]} << 16) | (second << 8));
        out[-1] = '=';
        if (left == 1) {
            out[-2] = '=';
        }
    }
}

bool DecodeBase64Over(std::string& text, bool log) {
    auto* bytes = reinterpret_cast<unsigned char*>(text.data());
    const std::optional<std::size_t> decoded = DecodeBase64(bytes, text.size(), bytes, log);
    if (!decoded) {
        return false;
    }
    text.resize(*decoded);
    return true;
}

// Length of the well-formed UTF-8 sequence at the start of `text`, or 0 when it is malformed.
std::size_t SequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length;
    unsigned char low = 0x80;  // the range of the second byte narrows for some leads
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) {
            low = 0xA0;  // overlong below U+0800
        } else if (lead == 0xED) {
            high = 0x9F;  // surrogates
        }
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) {
            low = 0x90;  // overlong below U+10000
        } else if (lead == 0xF4) {
            high = 0x8F;  // above U+10FFFF
        }
    } else {
        return 0;  // a continuation byte, an overlong two-byte lead, or beyond the range
    }
    if (text.size() < length || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

#if defined(__x86_64__)
// UTF-8 checked 32 bytes at a time: each byte is judged with the one before it by three table
// look-ups (the high and low half of the byte before, the high half of this one), whose bits
// name the faults a pair can show; ANDed together, any bit left is a fault. The third and fourth
// bytes of long sequences are found from the bytes two and three back. This keeps pace with the
// file read; the byte-at-a-time check below cost as much as decrypting.
constexpr std::uint8_t kTooShort = 1 << 0;      // a lead or ASCII where a continuation must be
constexpr std::uint8_t kTooLong = 1 << 1;       // a continuation after ASCII
constexpr std::uint8_t kOverlong3 = 1 << 2;     // E0 80..9F
constexpr std::uint8_t kTooLarge = 1 << 3;      // past U+10FFFF
constexpr std::uint8_t kSurrogate = 1 << 4;     // ED A0..BF
constexpr std::uint8_t kOverlong2 = 1 << 5;     // C0, C1
constexpr std::uint8_t kTooLarge1000 = 1 << 6;  // F5.. 80..8F
constexpr std::uint8_t kOverlong4 = 1 << 6;     // F0 80..8F
constexpr std::uint8_t kTwoConts = 1 << 7;      // a continuation after a continuation
constexpr std::uint8_t kCarry = kTooShort | kTooLong | kTwoConts;

// By the high half of the byte before: ASCII, continuation, two-, three- and four-byte leads.
// clang-format off
alignas(16) constexpr std::uint8_t kFirstHigh[16] = {
    kTooLong, kTooLong, kTooLong, kTooLong, kTooLong, kTooLong, kTooLong, kTooLong,
    kTwoConts, kTwoConts, kTwoConts, kTwoConts,
    kTooShort | kOverlong2,
    kTooShort,
    kTooShort | kOverlong3 | kSurrogate,
    kTooShort | kTooLarge | kTooLarge1000 | kOverlong4};
// By the low half of the byte before: which of the leads (C0/C1, E0, ED, F0, F4, F5..) it is.
alignas(16) constexpr std::uint8_t kFirstLow[16] = {
    kCarry | kOverlong3 | kOverlong2 | kOverlong4,
    kCarry | kOverlong2,
    kCarry, kCarry,
    kCarry | kTooLarge,
    kCarry | kTooLarge | kTooLarge1000, kCarry | kTooLarge | kTooLarge1000,
    kCarry | kTooLarge | kTooLarge1000, kCarry | kTooLarge | kTooLarge1000,
    kCarry | kTooLarge | kTooLarge1000, kCarry | kTooLarge | kTooLarge1000,
    kCarry | kTooLarge | kTooLarge1000, kCarry | kTooLarge | kTooLarge1000,
    kCarry | kTooLarge | kTooLarge1000 | kSurrogate,
    kCarry | kTooLarge | kTooLarge1000, kCarry | kTooLarge | kTooLarge1000};
// By the high half of this byte: ASCII, continuations 80..8F, 90..9F, A0..BF, and leads.
alignas(16) constexpr std::uint8_t kSecondHigh[16] = {
    kTooShort, kTooShort, kTooShort, kTooShort, kTooShort, kTooShort, kTooShort, kTooShort,
    kTooLong | kOverlong2 | kTwoConts | kOverlong3 | kTooLarge1000 | kOverlong4,
    kTooLong | kOverlong2 | kTwoConts | kOverlong3 | kTooLarge,
    kTooLong | kOverlong2 | kTwoConts | kSurrogate | kTooLarge,
    kTooLong | kOverlong2 | kTwoConts | kSurrogate | kTooLarge,
    kTooShort, kTooShort, kTooShort, kTooShort};
// clang-format on

struct Utf8Tables {
    __m256i firstHigh;
    __m256i firstLow;
    __m256i secondHigh;
};

__attribute__((target("avx2"), always_inline)) inline __m256i Utf8Faults(const Utf8Tables& tables,
                                                                         __m256i input,
                                                                         __m256i previous) {
    // The 32 bytes shifted by one, two and three, the earlier block's last bytes coming in.
    const __m256i carried = _mm256_permute2x128_si256(previous, input, 0x21);
    const __m256i before1 = _mm256_alignr_epi8(input, carried, 15);
    const __m256i before2 = _mm256_alignr_epi8(input, carried, 14);
    const __m256i before3 = _mm256_alignr_epi8(input, carried, 13);
    const __m256i low4 = _mm256_set1_epi8(0x0F);
    const __m256i firstHigh = _mm256_shuffle_epi8(
        tables.firstHigh, _mm256_and_si256(_mm256_srli_epi16(before1, 4), low4));
    const __m256i firstLow = _mm256_shuffle_epi8(tables.firstLow, _mm256_and_si256(before1, low4));
    const __m256i secondHigh =
        _mm256_shuffle_epi8(tables.secondHigh, _mm256_and_si256(_mm256_srli_epi16(input, 4), low4));
    const __m256i pairs = _mm256_and_si256(_mm256_and_si256(firstHigh, firstLow), secondHigh);
    // A continuation after a continuation is right only as the third or fourth byte.
    const __m256i third =
        _mm256_subs_epu8(before2, _mm256_set1_epi8(static_cast<char>(0xE0 - 0x80)));
    const __m256i fourth =
        _mm256_subs_epu8(before3, _mm256_set1_epi8(static_cast<char>(0xF0 - 0x80)));
    const __m256i expected =
        _mm256_and_si256(_mm256_or_si256(third, fourth), _mm256_set1_epi8(static_cast<char>(0x80)));
    return _mm256_xor_si256(expected, pairs);
}

__attribute__((target("avx2"))) bool IsValidUtf8Wide(const unsigned char* at, std::size_t size) {
    const Utf8Tables tables{
        _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(kFirstHigh))),
        _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(kFirstLow))),
        _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(kSecondHigh)))};
    __m256i previous = _mm256_setzero_si256();
    __m256i faults = _mm256_setzero_si256();
    std::size_t done = 0;
    for (; done + 32 <= size; done += 32) {
        const __m256i input = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + done));
        faults = _mm256_or_si256(faults, Utf8Faults(tables, input, previous));
        previous = input;
    }
    // The rest, followed by zeros: a sequence cut off at the end meets ASCII, which is a fault
    // the pairs show. With no rest, a block of zeros alone does the same for the last block.
    alignas(32) unsigned char last[32] = {};
    std::memcpy(last, at + done, size - done);
    const __m256i input = _mm256_load_si256(reinterpret_cast<const __m256i*>(last));
    faults = _mm256_or_si256(faults, Utf8Faults(tables, input, previous));
    return _mm256_testz_si256(faults, faults) != 0;
}

bool Avx2Runs() {
    static const bool runs = __builtin_cpu_supports("avx2") != 0;
    return runs;
}

// Base64 of 24 bytes at a time, 12 to each half of the register: each group of three is spread
// over a 32-bit word, its four 6-bit values moved to a byte each by two multiplies, and each
// value turned into its character by adding the offset of its range in the alphabet. Returns
// how many bytes it encoded, a multiple of 24; the rest is the narrow encoder's.
__attribute__((target("avx2"))) std::size_t EncodeBase64Wide(const unsigned char* in,
                                                             std::size_t size, char* out) {
    // The second half is read from 12 bytes on, 16 bytes wide: 28 bytes must be there.
    constexpr std::size_t kRead = 28;
    constexpr std::size_t kStep = 24;
    // clang-format off
    const __m256i spread = _mm256_setr_epi8(
        1, 0, 2, 1, 4, 3, 5, 4, 7, 6, 8, 7, 10, 9, 11, 10,
        1, 0, 2, 1, 4, 3, 5, 4, 7, 6, 8, 7, 10, 9, 11, 10);
    // By range: 0 for 26..51, 1..10 for the digits, 11 '+', 12 '/', 13 for 0..25.
    const __m256i offsets = _mm256_setr_epi8(
        'a' - 26, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52,
        '0' - 52, '0' - 52, '0' - 52, '+' - 62, '/' - 63, 'A', 0, 0,
        'a' - 26, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52,
        '0' - 52, '0' - 52, '0' - 52, '+' - 62, '/' - 63, 'A', 0, 0);
    // clang-format on
    std::size_t done = 0;
    for (; done + kRead <= size; done += kStep, out += 32) {
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + done));
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + done + 12));
        const __m256i groups =
            _mm256_shuffle_epi8(_mm256_inserti128_si256(_mm256_castsi128_si256(low), high, 1),
                                spread);
        // Values a and c to the top of their 16 bits (the high half of a multiply), b and d to
        // the bottom of the next byte (the low half).
        const __m256i ac = _mm256_mulhi_epu16(
            _mm256_and_si256(groups, _mm256_set1_epi32(0x0FC0FC00)), _mm256_set1_epi32(0x04000040));
        const __m256i bd = _mm256_mullo_epi16(
            _mm256_and_si256(groups, _mm256_set1_epi32(0x003F03F0)), _mm256_set1_epi32(0x01000010));
        const __m256i values = _mm256_or_si256(ac, bd);
        __m256i range = _mm256_subs_epu8(values, _mm256_set1_epi8(51));
        const __m256i upper = _mm256_cmpgt_epi8(_mm256_set1_epi8(26), values);
        range = _mm256_or_si256(range, _mm256_and_si256(upper, _mm256_set1_epi8(13)));
        const __m256i chars = _mm256_add_epi8(values, _mm256_shuffle_epi8(offsets, range));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), chars);
    }
    return done;
}
#endif

void EncodeBase64(const unsigned char* in, std::size_t size, char* out) {
#if defined(__x86_64__)
    if (size >= 64 && Avx2Runs()) {
        const std::size_t done = EncodeBase64Wide(in, size, out);
        in += done;
        out += done / 3 * 4;
        size -= done;
    }
#endif
    EncodeBase64Narrow(in, size, out);
}

}  // namespace

// ---- Aes256Cbc ----

std::optional<std::string> Aes256Cbc::Encrypt(std::string_view plain, std::string_view key,
                                              std::string_view iv) {
    if (!CipherInputFits(plain.size(), key, iv, true)) {
        return std::nullopt;
    }
    CipherContext context = StartCipher(key, iv, true);
    if (!context) {
        return std::nullopt;
    }
    std::string output(plain.size() + kBlock, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int written = 0;
    int finalWritten = 0;
    if (EVP_CipherUpdate(context.get(), out, &written, Bytes(plain),
                         static_cast<int>(plain.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), out + written, &finalWritten) != 1) {
        Log::Warning(kTag, "AES encryption failed");
        return std::nullopt;
    }
    output.resize(static_cast<std::size_t>(written + finalWritten));
    return output;
}

namespace {

// A text's cipher goes through in steps of whole blocks and whole groups of three bytes, so the
// cipher holds nothing back between steps and each step's characters follow the last's; the
// cipher and characters of a step stay in the first-level cache until they are appended to the
// piece.
constexpr std::size_t kGroup = 3 * kBlock;
constexpr std::size_t kStep = 128 * kGroup;

// The largest piece buffer a thread keeps between texts: the disk writer encrypts every queued
// file, and a piece buffer made afresh for each is a quarter of a megabyte of new pages to
// fault in and to unmap again.
constexpr std::size_t kKeptPieceChars = 512 * 1024;
thread_local std::string t_keptPiece;

// The Base64 of a text's cipher, made from parts of the plain text of any sizes and handed to
// `put` (which may take the string it is given) in pieces of at least `pieceChars`, but the last.
// The parts' bytes short of a whole group wait in `carry_` for the next part.
template <class Put>
class PieceEncryptor {
public:
    PieceEncryptor(CipherContext context, std::size_t pieceChars, std::string& piece, Put put)
        : context_(std::move(context)),
          pieceChars_(pieceChars),
          piece_(piece),
          put_(std::move(put)) {}

    bool Add(std::string_view plain) {
        if (failed_) {
            return false;
        }
        if (carried_ > 0) {
            const std::size_t taken = std::min(kGroup - carried_, plain.size());
            std::memcpy(carry_ + carried_, plain.data(), taken);
            carried_ += taken;
            plain.remove_prefix(taken);
            if (carried_ < kGroup) {
                return true;
            }
            carried_ = 0;
            if (!Step(carry_, kGroup, false)) {
                return false;
            }
        }
        while (plain.size() >= kGroup) {
            const std::size_t step = std::min(kStep, plain.size() / kGroup * kGroup);
            if (!Step(Bytes(plain), step, false)) {
                return false;
            }
            plain.remove_prefix(step);
        }
        if (!plain.empty()) {
            std::memcpy(carry_, plain.data(), plain.size());
        }
        carried_ = plain.size();
        return true;
    }

    bool Finish() { return !failed_ && Step(carry_, std::exchange(carried_, 0), true); }

private:
    bool Step(const unsigned char* in, std::size_t size, bool last) {
        int written = 0;
        if (size > 0 &&
            EVP_CipherUpdate(context_.get(), cipher_, &written, in, static_cast<int>(size)) != 1) {
            return Fail("AES encryption failed");
        }
        if (last) {
            int finalWritten = 0;
            if (EVP_CipherFinal_ex(context_.get(), cipher_ + written, &finalWritten) != 1) {
                return Fail("AES encryption failed");
            }
            written += finalWritten;
        }
        const auto bytes = static_cast<std::size_t>(written);
        const std::size_t at = piece_.size();
        piece_.resize(at + EncodedSize(bytes));
        EncodeBase64(cipher_, bytes, piece_.data() + at);
        if (last || piece_.size() >= pieceChars_) {
            if (!put_(piece_)) {
                failed_ = true;
                return false;
            }
            piece_.clear();
        }
        return true;
    }

    bool Fail(const char* line) {
        Log::Warning(kTag, line);
        failed_ = true;
        return false;
    }

    CipherContext context_;
    std::size_t pieceChars_;
    std::string& piece_;
    Put put_;
    unsigned char cipher_[kStep + kBlock];
    unsigned char carry_[kGroup];
    std::size_t carried_ = 0;
    bool failed_ = false;
};

// Room for a piece of `pieceChars` and the step that overfills it, or for the whole text when
// it is shorter.
std::size_t PieceRoom(std::size_t pieceChars, std::size_t plainSize) {
    return std::min(pieceChars, EncodedSize((plainSize / kBlock + 1) * kBlock)) +
           EncodedSize(kStep + kBlock);
}

// The thread's kept piece buffer while a text is encrypted in pieces, given back after.
class KeptPiece {
public:
    KeptPiece() { piece.swap(t_keptPiece); }
    ~KeptPiece() {
        if (piece.capacity() <= kKeptPieceChars + EncodedSize(kStep + kBlock)) {
            piece.clear();
            t_keptPiece.swap(piece);
        }
    }
    KeptPiece(const KeptPiece&) = delete;
    KeptPiece& operator=(const KeptPiece&) = delete;

    std::string piece;
};

}  // namespace

struct Aes256Cbc::Base64Stream::State {
    using Put = std::function<bool(std::string_view)>;
    struct PutView {
        Put* put;
        bool operator()(const std::string& piece) const { return (*put)(piece); }
    };

    State(CipherContext context, std::size_t pieceChars, Put putPieces)
        // No room is made ahead: the kept buffer grows to the pieces this thread's texts need,
        // and a thread that only ever encrypts short files keeps a short one.
        : put(std::move(putPieces)), encryptor(std::move(context), pieceChars, kept.piece, {&put}) {}

    KeptPiece kept;
    Put put;
    PieceEncryptor<PutView> encryptor;
};

Aes256Cbc::Base64Stream::Base64Stream(std::string_view key, std::string_view iv,
                                      std::size_t pieceChars,
                                      std::function<bool(std::string_view)> put) {
    if (CipherInputFits(0, key, iv, true)) {
        if (CipherContext context = StartCipher(key, iv, true)) {
            state_ = std::make_unique<State>(std::move(context), pieceChars, std::move(put));
        }
    }
}

Aes256Cbc::Base64Stream::~Base64Stream() = default;

bool Aes256Cbc::Base64Stream::Add(std::string_view plain) {
    return state_ != nullptr && state_->encryptor.Add(plain);
}

bool Aes256Cbc::Base64Stream::Finish() {
    return state_ != nullptr && state_->encryptor.Finish();
}

bool Aes256Cbc::EncryptToBase64InPieces(std::string_view plain, std::string_view key,
                                        std::string_view iv, std::size_t pieceChars,
                                        const std::function<bool(std::string_view)>& put) {
    if (!CipherInputFits(plain.size(), key, iv, true)) {
        return false;
    }
    Base64Stream stream(key, iv, pieceChars, put);
    return stream.Add(plain) && stream.Finish();
}

std::optional<std::string> Aes256Cbc::EncryptToBase64(std::string_view plain,
                                                      std::string_view key, std::string_view iv) {
    if (!CipherInputFits(plain.size(), key, iv, true)) {
        return std::nullopt;
    }
    CipherContext context = StartCipher(key, iv, true);
    if (!context) {
        return std::nullopt;
    }
    // One piece, the whole text, reserved once and taken as it stands.
    const std::size_t wholeChars = EncodedSize((plain.size() / kBlock + 1) * kBlock);
    std::string piece;
    piece.reserve(PieceRoom(wholeChars, plain.size()));
    std::string text;
    PieceEncryptor encryptor(std::move(context), wholeChars, piece, [&text](std::string& whole) {
        text = std::move(whole);
        return true;
    });
    if (!encryptor.Add(plain) || !encryptor.Finish()) {
        return std::nullopt;
    }
    return text;
}

std::optional<std::string> Aes256Cbc::Decrypt(std::string_view cipher, std::string_view key,
                                              std::string_view iv) {
    std::string bytes(cipher);
    if (!DecryptInPlace(bytes, key, iv)) {
        return std::nullopt;
    }
    return bytes;
}

bool Aes256Cbc::DecryptInPlace(std::string& bytes, std::string_view key, std::string_view iv) {
    return DecryptOver(bytes, key, iv, true);
}

bool Aes256Cbc::DecryptBlocks(std::span<char> blocks, std::string_view key, std::string_view iv) {
    return blocks.empty() || DecryptBlocksOver(blocks, key, iv, false);
}

// ---- Base64 ----

std::string Base64::Encode(std::string_view bytes) {
    std::string text(EncodedSize(bytes.size()), '\0');
    EncodeBase64(Bytes(bytes), bytes.size(), text.data());
    return text;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    std::string bytes(text);
    if (!DecodeInPlace(bytes)) {
        return std::nullopt;
    }
    return bytes;
}

bool Base64::DecodeInPlace(std::string& text) {
    return DecodeBase64Over(text, true);
}

bool Base64::DecodeTo(std::string_view text, std::span<char> out) {
    // The size the text decodes to must be the buffer's, or the decode would write past it.
    std::size_t padding = 0;
    if (text.size() >= 4 && text.size() % 4 == 0 && text.back() == '=') {
        padding = text[text.size() - 2] == '=' ? 2 : 1;
    }
    if (text.size() % 4 != 0 || text.size() / 4 * 3 - padding != out.size()) {
        return false;
    }
    const std::optional<std::size_t> decoded =
        DecodeBase64(Bytes(text), text.size(), reinterpret_cast<unsigned char*>(out.data()), false);
    return decoded == out.size();
}

// ---- Hash ----

std::string Hash::Md5(std::string_view bytes) {
    return Digest(Md5Digest(), "MD5", bytes);
}

std::string Hash::Md5Hex(std::string_view bytes) {
    return ToHex(Md5(bytes));
}

std::string Hash::Sha256(std::string_view bytes) {
    return Digest(Sha256Digest(), "SHA-256", bytes);
}

std::string Hash::Sha256Hex(std::string_view bytes) {
    return ToHex(Sha256(bytes));
}

std::string Hash::ToHex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        hex.push_back(kDigits[byte >> 4]);
        hex.push_back(kDigits[byte & 0x0F]);
    }
    return hex;
}

// ---- Utf8 ----

bool Utf8::IsValid(std::string_view text) {
    const auto* at = reinterpret_cast<const unsigned char*>(text.data());
#if defined(__x86_64__)
    // Short texts (names, labels) are done before the wide check would have loaded its tables.
    if (text.size() >= 64 && Avx2Runs()) {
        return IsValidUtf8Wide(at, text.size());
    }
#endif
    const auto* const end = at + text.size();
    constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
    while (at < end) {
        // Table texts are mostly ASCII, in runs between their names: eight bytes are checked at
        // once, and a word that holds a letter skips straight to it.
        if (end - at >= 8) {
            std::uint64_t word;
            std::memcpy(&word, at, 8);
            const std::uint64_t high = word & kHighBits;
            if (high == 0) {
                at += 8;
                continue;
            }
            if constexpr (std::endian::native == std::endian::little) {
                at += std::countr_zero(high) >> 3;
            }
        }
        const unsigned char lead = *at;
        if (lead < 0x80) {
            ++at;
            continue;
        }
        // Korean, Japanese and Chinese letters are three bytes, with a lead that allows any
        // continuation, and come in runs with single spaces between words: the run is checked
        // here, a letter at a time, without the general case's narrowing.
        const unsigned char* run = at;
        while (end - run >= 3) {
            const unsigned char first = run[0];
            if (first < 0x80) {
                if (first != ' ') {
                    break;
                }
                ++run;
            } else if (first >= 0xE1 && first <= 0xEF && first != 0xED &&
                       (run[1] & 0xC0) == 0x80 && (run[2] & 0xC0) == 0x80) {
                run += 3;
            } else {
                break;
            }
        }
        if (run != at) {
            at = run;
            continue;
        }
        const std::size_t length = SequenceLength(
            std::string_view(reinterpret_cast<const char*>(at), static_cast<std::size_t>(end - at)));
        if (length == 0) {
            return false;
        }
        at += length;
    }
    return true;
}

std::size_t Utf8::CountCodePoints(std::string_view text) {
    std::size_t count = 0;
    while (!text.empty()) {
        const std::size_t length = SequenceLength(text);
        text.remove_prefix(length == 0 ? 1 : length);
        ++count;
    }
    return count;
}

std::string_view Utf8::Truncate(std::string_view text, std::size_t maxCodePoints) {
    std::size_t end = 0;
    for (std::size_t count = 0; count < maxCodePoints && end < text.size(); ++count) {
        const std::size_t length = SequenceLength(text.substr(end));
        end += length == 0 ? 1 : length;
    }
    return text.substr(0, end);
}

namespace {

struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, KeyFree>;
struct DigestContextFree {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
using DigestContext = std::unique_ptr<EVP_MD_CTX, DigestContextFree>;

KeyPtr ReadPem(std::string_view pem, bool isPrivate) {
    if (pem.empty() || pem.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return nullptr;
    }
    std::unique_ptr<BIO, decltype(&BIO_free_all)> bio(
        BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), BIO_free_all);
    if (!bio) {
        return nullptr;
    }
    EVP_PKEY* key = isPrivate ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr)
                              : PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr);
    return KeyPtr(key);
}

}  // namespace

std::optional<std::string> RsaSha256::Sign(std::string_view data, std::string_view privateKeyPem) {
    const KeyPtr key = ReadPem(privateKeyPem, true);
    if (!key) {
        Log::Error(kTag, "RSA signing: the private key cannot be read");
        return std::nullopt;
    }
    DigestContext context(EVP_MD_CTX_new());
    std::size_t size = 0;
    if (!context ||
        EVP_DigestSignInit_ex(context.get(), nullptr, "SHA256", nullptr, nullptr, key.get(),
                              nullptr) != 1 ||
        EVP_DigestSign(context.get(), nullptr, &size, Bytes(data), data.size()) != 1) {
        Log::Error(kTag, "RSA signing failed");
        return std::nullopt;
    }
    std::string signature(size, '\0');
    if (EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &size,
                       Bytes(data), data.size()) != 1) {
        Log::Error(kTag, "RSA signing failed");
        return std::nullopt;
    }
    signature.resize(size);
    return signature;
}

bool RsaSha256::Verify(std::string_view data, std::string_view signature,
                       std::string_view publicKeyPem) {
    const KeyPtr key = ReadPem(publicKeyPem, false);
    if (!key) {
        Log::Error(kTag, "RSA check: the public key cannot be read");
        return false;
    }
    DigestContext context(EVP_MD_CTX_new());
    return context &&
           EVP_DigestVerifyInit_ex(context.get(), nullptr, "SHA256", nullptr, nullptr, key.get(),
                                   nullptr) == 1 &&
           EVP_DigestVerify(context.get(), Bytes(signature), signature.size(), Bytes(data),
                            data.size()) == 1;
}

}  // namespace engine
