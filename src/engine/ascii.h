#pragma once
// Case changes and comparisons of the ASCII letters only, whatever the C locale says: protocol
// tokens (schemes, hosts, header names), template and object names, and the few keys the game
// lower-cases. Every other byte, UTF-8 sequences included, passes unchanged, so a Korean or
// Japanese text is never altered.
//
// Also the value of a hexadecimal digit, for the codes that spell bytes and colours in hex.

#include <string>
#include <string_view>

namespace engine::Ascii {

constexpr char ToLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
constexpr char ToUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// 0–15, or -1 for a byte that is not a hexadecimal digit.
constexpr int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

std::string Lower(std::string_view text);
std::string Upper(std::string_view text);
// Equal once both are lower-cased.
bool EqualsNoCase(std::string_view a, std::string_view b);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);

}  // namespace engine::Ascii
