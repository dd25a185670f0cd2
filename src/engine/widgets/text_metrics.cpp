/*
 * Converts between UTF-8 and code points and estimates printed widths from a fixed advance per
 * kind of character. Neither direction fails: what cannot be converted becomes U+FFFD, so decoding
 * damaged text and encoding it again yields valid UTF-8, though not the same bytes. Widths build
 * up from the wide-or-narrow test through the advance of one character to the sum for a line, and
 * they work on code points, so text has to be decoded first.
 */
#include "engine/widgets/text_metrics.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Continuation bytes have the form 10xxxxxx, so the top two bits decide.
bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

std::u32string TextMetrics::Decode(std::string_view utf8) {
    std::u32string out;
    DecodeInto(utf8, out);
    return out;
}

void TextMetrics::DecodeInto(std::string_view utf8, std::u32string& out) {
    out.clear();
    // A code point takes at least one byte, so the byte count is an upper bound and the loop never
    // reallocates.
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // A length left at 0 marks a byte that cannot start a sequence: a stray continuation byte,
        // or 0xF8 and above. The minimum is the smallest value that really needs that many bytes.
        size_t length = 0;
        char32_t cp = 0;
        char32_t minimum = 0;
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            cp = lead & 0x1F;
            minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            cp = lead & 0x0F;
            minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            cp = lead & 0x07;
            minimum = 0x10000;
        }
        // The bounds test comes first so the loop below never reads past the end of a text cut off
        // in mid-sequence.
        bool valid = length != 0 && i + length <= utf8.size();
        for (size_t k = 1; valid && k < length; ++k) {
            const auto byte = static_cast<unsigned char>(utf8[i + k]);
            valid = IsContinuation(byte);
            // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
            cp = (cp << 6) | (byte & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not characters.
        valid = valid && cp >= minimum && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
        if (valid) {
            out.push_back(cp);
            i += length;
        } else {
            out.push_back(kReplacement);
            // Skipping one byte gives the next one a chance as a lead of its own: C3 41 decodes to
            // U+FFFD and then "A".
            ++i;
        }
    }
}

std::string TextMetrics::Encode(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t cp : codePoints) {
        // These values have no UTF-8 form; replaced here, they take the three-byte branch and come
        // out as EF BF BD.
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            cp = kReplacement;
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

// Anything outside these ranges is narrow, so a combining mark such as U+0301 still advances like
// a letter.
bool TextMetrics::IsWide(char32_t cp) {
    return (cp >= 0x1100 && cp <= 0x115F) ||    // Hangul leading consonants
           (cp >= 0x2E80 && cp <= 0x303E) ||    // CJK radicals, punctuation
           (cp >= 0x3041 && cp <= 0x33FF) ||    // kana, CJK compatibility
           (cp >= 0x3400 && cp <= 0x4DBF) ||    // CJK extension A
           (cp >= 0x4E00 && cp <= 0x9FFF) ||    // CJK ideographs
           (cp >= 0xA000 && cp <= 0xA4CF) ||    // Yi
           (cp >= 0xAC00 && cp <= 0xD7A3) ||    // Hangul syllables
           (cp >= 0xF900 && cp <= 0xFAFF) ||    // CJK compatibility ideographs
           (cp >= 0xFE30 && cp <= 0xFE4F) ||    // CJK compatibility forms
           (cp >= 0xFF00 && cp <= 0xFF60) ||    // full-width forms
           (cp >= 0xFFE0 && cp <= 0xFFE6) ||    // full-width signs
           (cp >= 0x1F300 && cp <= 0x1FAFF) ||  // emoji and pictographs
           (cp >= 0x20000 && cp <= 0x3FFFD);    // CJK extensions B and later
}

float TextMetrics::Advance(char32_t cp, float fontSize) {
    if (cp == U'\n') {
        return 0.0f;
    }
    return fontSize * (IsWide(cp) ? kWideAdvance : kNarrowAdvance);
}

// Does not split at line breaks, so several lines give their total width, not the widest. Two
// narrow characters and a wide one at size 20 give 12 + 12 + 20 = 44.
float TextMetrics::LineWidth(std::u32string_view line, float fontSize) {
    float width = 0.0f;
    for (char32_t cp : line) {
        width += Advance(cp, fontSize);
    }
    return width;
}

}  // namespace engine
