#pragma once
// Code-point handling and the printed-size estimate the widgets use until a renderer measures
// real glyphs.
//
// The estimate is monospace: a narrow character advances 0.6 × the font size, a wide one (Hangul,
// kana, CJK ideographs, full-width forms, emoji) a whole font size, and a line is one font size
// high. It is deliberately simple and deterministic so layouts and tests do not depend on fonts.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class TextMetrics {
public:
    // Invalid bytes decode to U+FFFD one byte at a time, so a damaged text still has a length.
    static std::u32string Decode(std::string_view utf8);
    // The same into a kept buffer, which then allocates only when it must grow.
    static void DecodeInto(std::string_view utf8, std::u32string& out);
    static std::string Encode(std::u32string_view codePoints);

    static bool IsWide(char32_t codePoint);
    static float Advance(char32_t codePoint, float fontSize);
    static float LineWidth(std::u32string_view line, float fontSize);

    static constexpr float kNarrowAdvance = 0.6f;
    static constexpr float kWideAdvance = 1.0f;
};

}  // namespace engine
