#pragma once
// Whether two short texts hold the same bytes, compared in place a word or two at a time: object
// names and answer keys are mostly under sixteen bytes, where a call of memcmp for each of the
// many held against one costs more than the compare itself.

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

}  // namespace engine
