#include "engine/ascii.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace engine::Ascii {

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), ToLower);
    return out;
}

std::string Upper(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), ToUpper);
    return out;
}

// Eight bytes at a time while they are the same as they stand, which names written the usual way
// mostly are (a header name against its constant): only a word that differs is compared letter by
// letter.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    const auto same = [](const char* x, const char* y, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i) {
            if (ToLower(x[i]) != ToLower(y[i])) {
                return false;
            }
        }
        return true;
    };
    const std::size_t size = a.size();
    std::size_t at = 0;
    for (; size - at >= 8; at += 8) {
        std::uint64_t x;
        std::uint64_t y;
        std::memcpy(&x, a.data() + at, sizeof x);
        std::memcpy(&y, b.data() + at, sizeof y);
        if (x != y && !same(a.data() + at, b.data() + at, 8)) {
            return false;
        }
    }
    return same(a.data() + at, b.data() + at, size - at);
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

}  // namespace engine::Ascii
