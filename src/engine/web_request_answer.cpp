#include "engine/web_request_answer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "engine/ascii.h"

namespace engine::detail {
namespace {

// One flag per byte: the characters of a token (a field's name).
constexpr std::array<bool, 256> kTokenChars = [] {
    std::array<bool, 256> table{};
    for (int c = '0'; c <= '9'; ++c) {
        table[c] = true;
    }
    for (int c = 'a'; c <= 'z'; ++c) {
        table[c] = true;
        table[c - 'a' + 'A'] = true;
    }
    for (const char c : std::string_view("!#$%&'*+-.^_`|~")) {
        table[static_cast<unsigned char>(c)] = true;
    }
    return table;
}();

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Where the first byte at or after `from` that is not printable ASCII is, or `end`: eight at a
// time while none is below a space or above '~', then the lowest one flagged in the word. In a
// little-endian word the flag of the lowest odd byte is exact: a borrow of the subtractions
// only moves upwards, to the bytes above it.
const char* FirstOdd(const char* from, const char* end) {
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
        constexpr std::uint64_t kHighs = 0x8080808080808080ULL;
        while (end - from >= 8) {
            std::uint64_t word;
            std::memcpy(&word, from, sizeof word);
            const std::uint64_t del = word ^ (kOnes * 0x7F);
            const std::uint64_t odd = (word & kHighs) | ((word - kOnes * 0x20) & ~word & kHighs) |
                                      ((del - kOnes) & ~del & kHighs);
            if (odd != 0) {
                return from + std::countr_zero(odd) / 8;
            }
            from += 8;
        }
    }
    while (from != end && static_cast<unsigned char>(*from) >= 0x20 &&
           static_cast<unsigned char>(*from) <= 0x7E) {
        ++from;
    }
    return from;
}

// The line at `at`, without its CRLF, moving `at` past it; false when it does not end in CRLF
// or holds a byte other than printable ASCII or a tab (a bare CR or LF among them). One pass:
// the first byte that is neither printable nor a tab must be the line's CR.
bool Line(std::string_view bytes, std::size_t& at, std::string_view& line) {
    const char* const start = bytes.data() + at;
    const char* const end = bytes.data() + bytes.size();
    const char* cr = FirstOdd(start, end);
    while (cr != end && *cr == '\t') {
        cr = FirstOdd(cr + 1, end);
    }
    if (cr == end || *cr != '\r' || cr + 1 == end || cr[1] != '\n') {
        return false;
    }
    line = std::string_view(start, static_cast<std::size_t>(cr - start));
    at = static_cast<std::size_t>(cr + 2 - bytes.data());
    return true;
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
        // The name is the token up to the colon; a colon is no token character.
        std::size_t colon = 0;
        while (colon < line.size() && kTokenChars[static_cast<unsigned char>(line[colon])]) {
            ++colon;
        }
        if (colon == 0 || colon == line.size() || line[colon] != ':' ||
            answer.fieldCount == PlainAnswer::kMostPlainFields) {
            return false;
        }
        const std::string_view name = line.substr(0, colon);
        std::string_view value = line.substr(colon + 1);
        while (!value.empty() && IsBlank(value.front())) {
            value.remove_prefix(1);
        }
        while (!value.empty() && IsBlank(value.back())) {
            value.remove_suffix(1);
        }
        // The fields Beast's parser acts on, found by their length first: most fields are none.
        const std::size_t size = name.size();
        if (size == 14 && Ascii::EqualsNoCase(name, "Content-Length")) {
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
        } else if (size == 10 && Ascii::EqualsNoCase(name, "Connection")) {
            if (!Ascii::EqualsNoCase(value, "keep-alive")) {
                return false;
            }
        } else if ((size == 17 && Ascii::EqualsNoCase(name, "Transfer-Encoding")) ||
                   (size == 7 && Ascii::EqualsNoCase(name, "Upgrade")) ||
                   (size == 16 && Ascii::EqualsNoCase(name, "Proxy-Connection"))) {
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
