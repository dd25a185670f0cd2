#pragma once
// The check both search boxes make of every edit: emoji are taken out, and a text longer than 29
// UTF-16 units or holding a line break is refused with the toast's text.

#include <string>
#include <string_view>

struct SearchKeyword {
    static constexpr int kMaxUnits = 29;

    std::string value;    // the text without its emoji
    std::string refusal;  // the toast's text; empty when the text is taken

    static SearchKeyword Check(std::string_view typed);
};
