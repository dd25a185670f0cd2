#pragma once
// Whether two short texts hold the same bytes, compared in place a word or two at a time: object
// names and answer keys are mostly under sixteen bytes, where a call of memcmp for each of the
// many held against one costs more than the compare itself.

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace engine {

inline bool SameShortText(const char* a, const char* b, std::size_t size) {
    const auto load8 = [](const char* p) {
        std::uint64_t v;
        std::memcpy(&v, p, sizeof v);
        return v;
    };
    const auto load4 = [](const char* p) {
        std::uint32_t v;
        std::memcpy(&v, p, sizeof v);
        return v;
    };
    if (size >= 8) {
        // The first eight bytes and the last eight, which overlap below sixteen; then the middle.
        if (((load8(a) ^ load8(b)) | (load8(a + size - 8) ^ load8(b + size - 8))) != 0) {
            return false;
        }
        return size <= 16 || std::memcmp(a + 8, b + 8, size - 16) == 0;
    }
    if (size >= 4) {
        return ((load4(a) ^ load4(b)) | (load4(a + size - 4) ^ load4(b + size - 4))) == 0;
    }
    for (std::size_t i = 0; i < size; ++i) {
        if (a[i] != b[i]) {
            return false;
        }
    }
    return true;
}

inline bool SameShortText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && SameShortText(a.data(), b.data(), a.size());
}

// A hash of a short text taken a word at a time, for the tables of ids and names.
inline std::uint64_t ShortTextHash(std::string_view text) {
    constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15ull;
    std::uint64_t hash = text.size() * kMix;
    const auto mix = [&hash](std::uint64_t word) {
        hash = (hash ^ word) * kMix;
        hash ^= hash >> 29;
    };
    const auto load8 = [&text](std::size_t at) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + at, sizeof word);
        return word;
    };
    const std::size_t size = text.size();
    if (size < 8) {
        // A few bytes, gathered one by one: a copy of a length not known when compiling is a
        // call of its own.
        std::uint64_t word = 0;
        for (std::size_t i = 0; i < size; ++i) {
            word |= std::uint64_t{static_cast<unsigned char>(text[i])} << (8 * i);
        }
        mix(word);
        return hash;
    }
    std::size_t at = 0;
    for (; at + 8 <= size; at += 8) {
        mix(load8(at));
    }
    // The last bytes, as the word that ends the text: it overlaps the one before.
    if (at < size) {
        mix(load8(size - 8));
    }
    return hash;
}

}  // namespace engine
