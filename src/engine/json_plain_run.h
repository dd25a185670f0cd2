#pragma once
// JSON's plain tokens read where they stand in a text (space, the separators, literals, strings
// without escapes, short integers): shared by the readers that take the usual text themselves
// and leave the rest to the parser.

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace engine::detail {

// Where the run of plain characters from `at` ends: the first quote, backslash, control
// character or byte of a longer UTF-8 sequence, or `end`. Sixteen bytes at a time where the
// machine compares them at once, and eight, as ids and names run to a dozen characters and more.
inline const char* PlainRun(const char* at, const char* end) {
#if defined(__SSE2__)
    while (end - at >= 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        // Below 0x20 as a signed byte: a control character, or a byte from 0x80 up.
        const __m128i marks = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('"')),
                         _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\'))),
            _mm_cmplt_epi8(bytes, _mm_set1_epi8(0x20)));
        if (const auto found = static_cast<std::uint32_t>(_mm_movemask_epi8(marks)); found != 0) {
            return at + std::countr_zero(found);
        }
        at += 16;
    }
#endif
    constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    constexpr std::uint64_t kHigh = 0x8080808080808080ull;
    // The first byte in the text is the lowest in the word only on a little-endian machine.
    while (std::endian::native == std::endian::little && end - at >= 8) {
        std::uint64_t word;
        std::memcpy(&word, at, sizeof word);
        const std::uint64_t quote = word ^ (kOnes * '"');
        const std::uint64_t backslash = word ^ (kOnes * '\\');
        // A byte's high bit set where it is zero, below 0x20, or itself high: a borrow can only
        // mark bytes after the first marked one, so the lowest mark is exact.
        const std::uint64_t marks = ((quote - kOnes) & ~quote) |
                                    ((backslash - kOnes) & ~backslash) |
                                    ((word - kOnes * 0x20) & ~word) | word;
        if (const std::uint64_t found = marks & kHigh; found != 0) {
            return at + std::countr_zero(found) / 8;
        }
        at += 8;
    }
    while (at != end) {
        const auto c = static_cast<unsigned char>(*at);
        if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) {
            break;
        }
        ++at;
    }
    return at;
}

// `at` moved past JSON's whitespace. Nothing above a blank is one: the usual text, with no space
// in it, is told by one test, and `at` is then left as it is.
[[gnu::always_inline]] inline void SkipJsonSpace(const char*& at, const char* end) {
    while (at != end && static_cast<unsigned char>(*at) <= ' ' &&
           (*at == ' ' || *at == '\n' || *at == '\r' || *at == '\t')) {
        ++at;
    }
}

// What follows a member of an object or an element of an array, `at` moved past it and any
// space around it: a comma and another, its container's close, or anything else, which is not
// JSON.
enum class JsonNext { More, Closed, Bad };
[[gnu::always_inline]] inline JsonNext AfterJsonMember(const char*& at, const char* end,
                                                       char close) {
    SkipJsonSpace(at, end);
    if (at == end) {
        return JsonNext::Bad;
    }
    if (*at == ',') {
        ++at;
        SkipJsonSpace(at, end);
        return JsonNext::More;
    }
    if (*at != close) {
        return JsonNext::Bad;
    }
    ++at;
    return JsonNext::Closed;
}

// Whether `word` (a literal) stands at `at`, moving past it if so.
inline bool TakeJsonWord(const char*& at, const char* end, std::string_view word) {
    if (static_cast<std::size_t>(end - at) < word.size() ||
        std::memcmp(at, word.data(), word.size()) != 0) {
        return false;
    }
    at += word.size();
    return true;
}

// Where the integer at `at` ends, its value in `out`, when it is one the parser reads to an
// int64 whatever its digits: up to 18 of them, no leading zero, not "-0", and no fraction or
// exponent after them. Null for any other number, and for what is no number.
[[gnu::always_inline]] inline const char* PlainIntegerEnd(const char* at, const char* end,
                                                          std::int64_t& out) {
    const bool negative = at != end && *at == '-';
    const char* const digits = negative ? at + 1 : at;
    const char* stop = digits;
    std::uint64_t value = 0;
    while (stop != end && *stop >= '0' && *stop <= '9') {
        value = value * 10 + static_cast<std::uint64_t>(*stop - '0');
        ++stop;
    }
    const auto count = static_cast<std::size_t>(stop - digits);
    if (count == 0 || count > 18 || (digits[0] == '0' && count > 1) ||
        (negative && value == 0) ||
        (stop != end && (*stop == '.' || *stop == 'e' || *stop == 'E'))) {
        return nullptr;
    }
    const auto magnitude = static_cast<std::int64_t>(value);
    out = negative ? -magnitude : magnitude;
    return stop;
}

// The size of the well-formed UTF-8 sequence of two to four bytes at `at`, or 0 for none.
std::size_t Utf8SequenceSize(const char* at, const char* end);

// After a string's opening quote: its closing quote, where the string has no escape and no
// control character and its other bytes are well-formed UTF-8; null otherwise.
const char* PlainStringEnd(const char* at, const char* end);

}  // namespace engine::detail
