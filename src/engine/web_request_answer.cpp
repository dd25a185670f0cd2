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

bool IsText(unsigned char c) {
    return (c >= 0x20 && c <= 0x7E) || c == '\t';
}

// Whether every byte of [from, to) is printable ASCII or a tab, where the bytes go on to
// `limit`: eight at a time while none is below a space or above '~', byte by byte from where
// one is (a tab, or something else). The last few are read as a word too while the bytes go on
// far enough, those past `to` left out of the verdict: in a little-endian word they are its
// high bytes, and what the check finds in a byte comes only from it and those below.
bool AllText(const char* from, const char* to, const char* limit) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHighs = 0x8080808080808080ULL;
    const auto odd = [](const char* at) {
        std::uint64_t word;
        std::memcpy(&word, at, sizeof word);
        const std::uint64_t del = word ^ (kOnes * 0x7F);
        return (word & kHighs) | ((word - kOnes * 0x20) & ~word & kHighs) |
               ((del - kOnes) & ~del & kHighs);
    };
    while (to - from >= 8 && odd(from) == 0) {
        from += 8;
    }
    if (from == to) {
        return true;
    }
    if constexpr (std::endian::native == std::endian::little) {
        if (to - from < 8 && limit - from >= 8) {
            const auto kept = static_cast<unsigned>(to - from);
            if ((odd(from) & (~std::uint64_t{0} >> (64 - 8 * kept))) == 0) {
                return true;
            }
        }
    }
    for (; from != to; ++from) {
        if (!IsText(static_cast<unsigned char>(*from))) {
            return false;
        }
    }
    return true;
}

// The line at `at`, without its CRLF, moving `at` past it; false when it does not end in CRLF
// or holds a byte other than printable ASCII or a tab (a bare CR or LF among them).
bool Line(std::string_view bytes, std::size_t& at, std::string_view& line) {
    const char* const start = bytes.data() + at;
    const char* const end = bytes.data() + bytes.size();
    const auto* cr = static_cast<const char*>(std::memchr(start, '\r', static_cast<std::size_t>(end - start)));
    if (cr == nullptr || cr + 1 == end || cr[1] != '\n' || !AllText(start, cr, end)) {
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
        const std::size_t colon = line.find(':');
        if (colon == 0 || colon == std::string_view::npos ||
            answer.fieldCount == PlainAnswer::kMostPlainFields) {
            return false;
        }
        const std::string_view name = line.substr(0, colon);
        for (const char c : name) {
            if (!kTokenChars[static_cast<unsigned char>(c)]) {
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
