#pragma once
// The strict reading some answers keep for a number: a whole number, sent as a JSON number or as
// its text, and nothing else. The record reads the field as text (a JSON number as its digits),
// and the apply takes it only when this reads it.

#include <charconv>
#include <optional>
#include <string_view>

inline std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    if (text.empty() || std::from_chars(text.data(), end, value).ptr != end) {
        return std::nullopt;
    }
    return value;
}
