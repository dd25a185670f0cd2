#include "engine/crypto.h"

#include <openssl/evp.h>

#include <array>
#include <cstdint>
#include <limits>
#include <memory>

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

std::optional<std::string> RunCipher(std::string_view input, std::string_view key,
                                     std::string_view iv, bool encrypt) {
    const char* what = encrypt ? "encryption" : "decryption";
    if (key.size() != Aes256Cbc::kKeySize || iv.size() != Aes256Cbc::kIvSize) {
        Log::Error(kTag, std::string("AES ") + what + " needs a 32-byte key and a 16-byte vector");
        return std::nullopt;
    }
    // EVP counts in int; nothing the game handles comes near this.
    if (input.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) - kBlock) {
        Log::Error(kTag, std::string("AES ") + what + " of a text too large");
        return std::nullopt;
    }
    if (!encrypt && (input.empty() || input.size() % Aes256Cbc::kBlockSize != 0)) {
        Log::Warning(kTag, "AES decryption of " + std::to_string(input.size()) +
                               " bytes: not a whole number of blocks");
        return std::nullopt;
    }
    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context || AesCipher() == nullptr ||
        EVP_CipherInit_ex2(context.get(), AesCipher(), Bytes(key), Bytes(iv), encrypt ? 1 : 0,
                           nullptr) != 1) {
        Log::Error(kTag, std::string("AES ") + what + " is unavailable");
        return std::nullopt;
    }
    std::string output(input.size() + Aes256Cbc::kBlockSize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int written = 0;
    int finalWritten = 0;
    if (EVP_CipherUpdate(context.get(), out, &written, Bytes(input),
                         static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), out + written, &finalWritten) != 1) {
        // On decryption this is the padding check failing: a wrong key or a damaged text.
        Log::Warning(kTag, std::string("AES ") + what + " failed: bad padding or damaged text");
        return std::nullopt;
    }
    output.resize(static_cast<std::size_t>(written + finalWritten));
    return output;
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

}  // namespace

// ---- Aes256Cbc ----

std::optional<std::string> Aes256Cbc::Encrypt(std::string_view plain, std::string_view key,
                                              std::string_view iv) {
    return RunCipher(plain, key, iv, true);
}

std::optional<std::string> Aes256Cbc::Decrypt(std::string_view cipher, std::string_view key,
                                              std::string_view iv) {
    return RunCipher(cipher, key, iv, false);
}

// ---- Base64 ----

std::string Base64::Encode(std::string_view bytes) {
    // EVP_EncodeBlock counts in int, so long inputs go through in whole groups of three bytes;
    // it also writes a terminating zero past each piece, which the next piece overwrites.
    constexpr std::size_t kPiece = std::size_t{3} << 20;
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    std::size_t used = 0;
    for (std::size_t offset = 0; offset < bytes.size(); offset += kPiece) {
        const std::string_view piece = bytes.substr(offset, kPiece);
        used += static_cast<std::size_t>(
            EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data() + used), Bytes(piece),
                            static_cast<int>(piece.size())));
    }
    text.resize(used);
    return text;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) {
        Log::Warning(kTag, "Base64 text of " + std::to_string(text.size()) +
                               " characters: not a multiple of four");
        return std::nullopt;
    }
    if (text.empty()) {
        return std::string();
    }
    // Decoded here rather than by EVP_DecodeBlock, which forgives blanks, stray padding and
    // leftover bits: checking those first and decoding after took two passes, and this one pass
    // is nearly twice as fast on a table file.
    std::size_t padding = 0;
    if (text.back() == '=') {
        padding = text[text.size() - 2] == '=' ? 2 : 1;
    }
    std::string bytes(text.size() / 4 * 3 - padding, '\0');
    const auto* in = Bytes(text);
    auto* out = reinterpret_cast<unsigned char*>(bytes.data());
    const auto value = [&](std::size_t i) -> std::uint32_t { return kBase64Values[in[i]]; };
    // Every value fits in six bits, so ORing them all finds any outsider without a branch per
    // character.
    std::uint32_t seen = 0;
    const std::size_t wholeGroups = text.size() / 4 - (padding > 0 ? 1 : 0);
    for (std::size_t group = 0; group < wholeGroups; ++group, in += 4, out += 3) {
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
        Log::Warning(kTag, "Base64 text holds a character outside the alphabet");
        return std::nullopt;
    }
    if (leftover != 0) {
        Log::Warning(kTag, "Base64 text has bits set past its last byte");
        return std::nullopt;
    }
    return bytes;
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
    while (!text.empty()) {
        const std::size_t length = SequenceLength(text);
        if (length == 0) {
            return false;
        }
        text.remove_prefix(length);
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

}  // namespace engine
