// Encrypted local files and their paths.

#include <filesystem>
#include <fstream>

#include "core/Utils.h"
#include "engine/build_config.h"
#include "engine/crypto.h"
#include "engine/data_folder.h"

namespace {

constexpr std::string_view kTag = "Utils";

// The build's default key text: 32 ASCII characters, whose bytes are the AES-256 key.
constexpr std::string_view kDefaultKeyText = "Rw7#LocalFiles!Cipher$Key2024x9Q";
static_assert(kDefaultKeyText.size() == engine::Aes256Cbc::kKeySize);

// Read on every use rather than once, so a configuration loaded after the first file still
// holds; the lookup is nothing beside the cipher.
std::string KeyBytes() {
    std::string text = engine::BuildConfig::GetString("aes_key", kDefaultKeyText);
    if (text.size() != engine::Aes256Cbc::kKeySize) {
        engine::Log::Error(kTag,
                           "the aes_key setting is not 32 bytes long; the build's default "
                           "key is used");
        text = std::string(kDefaultKeyText);
    }
    return text;
}

const std::string& ZeroVector() {
    static const std::string iv(engine::Aes256Cbc::kIvSize, '\0');
    return iv;
}

std::string EncryptBytes(std::string_view bytes) {
    if (bytes.empty()) {
        return {};
    }
    const std::optional<std::string> cipher =
        engine::Aes256Cbc::Encrypt(bytes, KeyBytes(), ZeroVector());
    if (!cipher) {
        // Only a key or vector of the wrong size fails, and both sizes are fixed above.
        engine::Log::Error(kTag, "Encrypt failed");
        return {};
    }
    return engine::Base64::Encode(*cipher);
}

// Each ill-formed sequence becomes U+FFFD, as a UTF-8 decoder that never fails would give it.
std::string ReplaceInvalidUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        // The longest well-formed sequence starting here, up to four bytes.
        std::size_t length = 0;
        for (std::size_t n = 1; n <= 4 && i + n <= bytes.size(); ++n) {
            if (engine::Utf8::IsValid(bytes.substr(i, n))) {
                length = n;
                break;
            }
        }
        if (length == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
        } else {
            out.append(bytes.substr(i, length));
            i += length;
        }
    }
    return out;
}

}  // namespace

namespace Utils {

std::string PersistentDataPath() {
    return engine::DataFolder::Get().string();
}

std::string PathForDocumentsFile(std::string_view name) {
    const std::filesystem::path path(name);
    if (path.is_absolute()) {
        return std::string(name);
    }
    return (engine::DataFolder::Get() / path).string();
}

std::optional<std::string> ReadStringFromFile(std::string_view name) {
    const std::string path = PathForDocumentsFile(name);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        engine::Log::Warning(kTag, "ReadStringFromFile = " + std::string(name) + " Failed.");
        return std::nullopt;
    }
    // Sized once and read in one call: table files run to megabytes.
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    std::ifstream file(path, std::ios::binary);
    std::string text(error ? 0 : static_cast<std::size_t>(size), '\0');
    if (error || !file || !file.read(text.data(), static_cast<std::streamsize>(text.size()))) {
        engine::Log::Warning(kTag, "ReadStringFromFile = " + std::string(name) + " Failed.");
        return std::nullopt;
    }
    return text;
}

std::string Encrypt(std::string_view text) {
    return EncryptBytes(text);
}

std::string Encrypt(std::span<const std::uint8_t> bytes) {
    return EncryptBytes(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::optional<std::string> Decrypt(std::string_view text) {
    if (text.empty()) {
        return std::string();
    }
    const std::optional<std::string> cipher = engine::Base64::Decode(text);
    if (!cipher) {
        engine::Log::Error(kTag, "Decrypt failed: the text is not Base64");
        return std::nullopt;
    }
    std::optional<std::string> plain =
        engine::Aes256Cbc::Decrypt(*cipher, KeyBytes(), ZeroVector());
    if (!plain) {
        engine::Log::Error(kTag, "Decrypt failed: the text does not decrypt with the key");
        return std::nullopt;
    }
    if (!engine::Utf8::IsValid(*plain)) {
        return ReplaceInvalidUtf8(*plain);
    }
    return plain;
}

bool SaveStringFileWithEncript(std::string_view path, std::string_view text) {
    std::string error;
    if (!engine::WriteFileAtomically(std::filesystem::path(path), Encrypt(text), &error)) {
        engine::Log::Error(
            kTag, "SaveStringFileWithEncript = " + std::string(path) + " Failed. " + error);
        return false;
    }
    return true;
}

bool SaveStringFileWithEncript(std::string_view path, std::span<const std::uint8_t> bytes) {
    return SaveStringFileWithEncript(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string ReadStringFileWithDecript(std::string_view name, FileReadResult* result) {
    const std::optional<std::string> stored = ReadStringFromFile(name);
    if (!stored) {
        if (result != nullptr) {
            *result = FileReadResult::Missing;
        }
        return {};
    }
    std::optional<std::string> text = Decrypt(*stored);
    if (!text) {
        engine::Log::Error(kTag, "ReadStringFileWithDecript = " + std::string(name) +
                                     " is damaged; read as empty.");
        if (result != nullptr) {
            *result = FileReadResult::Damaged;
        }
        return {};
    }
    if (result != nullptr) {
        *result = FileReadResult::Ok;
    }
    return std::move(*text);
}

}  // namespace Utils
