#include "core/WebAddress.h"

#include <cctype>

#include "engine/ascii.h"
#include "engine/log.h"
#include "engine/platform/platform.h"

namespace {

constexpr std::string_view kTag = "WebAddress";

bool IsHex(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// The characters an address holds as they stand: the unreserved ones, the delimiters of its
// parts, and the sub-delimiters of its query.
bool Plain(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) != 0) {
        return true;
    }
    return std::string_view("-._~:/?#[]@!$&'()*+,;=").find(c) != std::string_view::npos;
}

std::string Encoded(std::string_view address) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string out;
    out.reserve(address.size());
    for (std::size_t i = 0; i < address.size(); ++i) {
        const char c = address[i];
        if (Plain(c) ||
            (c == '%' && i + 2 < address.size() && IsHex(address[i + 1]) &&
             IsHex(address[i + 2]))) {
            out += c;
            continue;
        }
        const auto byte = static_cast<unsigned char>(c);
        out += '%';
        out += kDigits[byte >> 4];
        out += kDigits[byte & 0x0F];
    }
    return out;
}

// "http://" or "https://" and a host after it.
bool HasWebSchemeAndHost(std::string_view address) {
    for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
        if (engine::Ascii::StartsWithNoCase(address, scheme)) {
            const std::string_view rest = address.substr(scheme.size());
            return !rest.empty() && rest.front() != '/' && rest.front() != '?' &&
                   rest.front() != '#';
        }
    }
    return false;
}

// Blanks around an address copied into a table or a notice are no part of it.
std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

namespace WebAddress {

std::optional<std::string> Checked(std::string_view address) {
    const std::string_view trimmed = Trimmed(address);
    if (!HasWebSchemeAndHost(trimmed)) {
        engine::Log::Warning(kTag, "not a web address, not opened: '" +
                                       Encoded(trimmed.substr(0, 80)) + "'");
        return std::nullopt;
    }
    std::string encoded = Encoded(trimmed);
    if (engine::Log::Redact(encoded) != encoded || engine::Log::Redact(trimmed) != trimmed) {
        // Its scheme and host only: the secret may be in it encoded, which no redaction sees.
        const std::size_t host = encoded.find("//") + 2;
        engine::Log::Warning(kTag, "an address holding a secret, not opened: '" +
                                       engine::Log::Redact(encoded.substr(
                                           0, encoded.find_first_of("/?#", host))) +
                                       "'");
        return std::nullopt;
    }
    return encoded;
}

bool OpenInBrowser(std::string_view address) {
    const std::optional<std::string> checked = Checked(address);
    return checked && engine::Platform::WebBrowser().OpenUrl(*checked);
}

}  // namespace WebAddress
