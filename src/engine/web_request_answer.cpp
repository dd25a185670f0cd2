#include "engine/web_request_answer.h"

#include <algorithm>

#include "engine/ascii.h"

namespace engine::detail {
namespace {

bool IsTokenChar(char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
        return true;
    }
    switch (c) {
        case '!': case '#': case '$': case '%': case '&': case '\'': case '*': case '+':
        case '-': case '.': case '^': case '_': case '`': case '|': case '~':
            return true;
        default:
            return false;
    }
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The line at `at`, without its CRLF, moving `at` past it; false when it does not end in CRLF
// or holds a byte other than printable ASCII or a tab (a bare CR or LF among them).
bool Line(std::string_view bytes, std::size_t& at, std::string_view& line) {
    const std::size_t start = at;
    for (std::size_t i = start; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c == '\r') {
            if (i + 1 >= bytes.size() || bytes[i + 1] != '\n') {
                return false;
            }
            line = bytes.substr(start, i - start);
            at = i + 2;
            return true;
        }
        if ((c < 0x20 && c != '\t') || c > 0x7E) {
            return false;
        }
    }
    return false;
}

}  // namespace

bool ReadPlainAnswer(std::string_view bytes, PlainAnswer& answer) {
    static constexpr std::string_view kVersion = "HTTP/1.1 ";
    const std::string_view head =
        bytes.substr(0, std::min(bytes.size(), PlainAnswer::kMostPlainHead));
    std::size_t at = 0;
    std::string_view line;
    if (!Line(head, at, line) || !line.starts_with(kVersion) || line.size() < kVersion.size() + 4) {
        return false;
    }
    const std::string_view code = line.substr(kVersion.size(), 3);
    for (const char c : code) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    answer.status = (code[0] - '0') * 100 + (code[1] - '0') * 10 + (code[2] - '0');
    // Interim answers and those without a body, and odd codes, are Beast's to judge.
    if (answer.status < 200 || answer.status > 599 || answer.status == 204 ||
        answer.status == 304 || line[kVersion.size() + 3] != ' ') {
        return false;
    }
    answer.reason = line.substr(kVersion.size() + 4);

    answer.fieldCount = 0;
    bool haveLength = false;
    for (;;) {
        if (!Line(head, at, line)) {
            return false;
        }
        if (line.empty()) {
            break;
        }
        // A folded line continues the one before it.
        if (IsBlank(line.front())) {
            return false;
        }
        const std::size_t colon = line.find(':');
        if (colon == 0 || colon == std::string_view::npos ||
            answer.fieldCount == PlainAnswer::kMostPlainFields) {
            return false;
        }
        const std::string_view name = line.substr(0, colon);
        for (const char c : name) {
            if (!IsTokenChar(c)) {
                return false;
            }
        }
        std::string_view value = line.substr(colon + 1);
        while (!value.empty() && IsBlank(value.front())) {
            value.remove_prefix(1);
        }
        while (!value.empty() && IsBlank(value.back())) {
            value.remove_suffix(1);
        }
        if (Ascii::EqualsNoCase(name, "Content-Length")) {
            if (haveLength || value.empty() || value.size() > 15) {
                return false;
            }
            std::uint64_t length = 0;
            for (const char c : value) {
                if (c < '0' || c > '9') {
                    return false;
                }
                length = length * 10 + static_cast<std::uint64_t>(c - '0');
            }
            haveLength = true;
            answer.contentLength = length;
        } else if (Ascii::EqualsNoCase(name, "Connection")) {
            if (!Ascii::EqualsNoCase(value, "keep-alive")) {
                return false;
            }
        } else if (Ascii::EqualsNoCase(name, "Transfer-Encoding") ||
                   Ascii::EqualsNoCase(name, "Upgrade") ||
                   Ascii::EqualsNoCase(name, "Proxy-Connection")) {
            return false;
        }
        answer.fields[answer.fieldCount++] = {name, value};
    }
    // Without a length the body runs to the connection's end, which only Beast's read follows.
    if (!haveLength || bytes.size() - at != answer.contentLength) {
        return false;
    }
    answer.body = bytes.substr(at);
    return true;
}

}  // namespace engine::detail
