#pragma once
// Identifiers the local services derive from a seed text: the same seed gives the same id on
// every run and every build (std::hash promises neither), which keeps local accounts, tokens and
// device ids stable across restarts.

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace engine {

// FNV-1a over the bytes of `text`.
inline uint64_t StableHash(std::string_view text, uint64_t seed = 14695981039346656037ull) {
    uint64_t hash = seed;
    for (unsigned char c : text) {
        hash = (hash ^ c) * 1099511628211ull;
    }
    return hash;
}

// `StableHash` as 16 lower-case hex digits, or 32 when `wide` (two differently seeded hashes).
inline std::string StableHexId(std::string_view text, bool wide = false) {
    char buffer[33];
    const uint64_t first = StableHash(text);
    if (!wide) {
        std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(first));
    } else {
        const uint64_t second = StableHash(text, first ^ 0x9e3779b97f4a7c15ull);
        std::snprintf(buffer, sizeof buffer, "%016llx%016llx",
                      static_cast<unsigned long long>(first),
                      static_cast<unsigned long long>(second));
    }
    return buffer;
}

}  // namespace engine
