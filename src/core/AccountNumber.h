#pragma once

#include <algorithm>
#include <cstddef>
#include <string>

// Whether a text may stand in a request as a user id: ASCII digits only, at least one, and a
// number the server's 64-bit ids can hold. Anything else could name another path, add segments
// or a query to it, or name no account at all.
inline bool IsAccountNumber(const std::string& userId) {
    constexpr size_t kMostDigits = 19;  // 9223372036854775807
    if (userId.empty() || userId.size() > kMostDigits ||
        !std::all_of(userId.begin(), userId.end(),
                     [](unsigned char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    return userId.size() < kMostDigits || userId <= "9223372036854775807";
}
