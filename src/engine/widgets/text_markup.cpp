/*
 * Splits text with bracketed style tags into the visible text and spans of byte offsets that carry
 * the styling, then moves those spans onto the text as it is printed after wrapping. HasMarkup and
 * ParseMarkup both ask Apply what counts as a tag, so they agree on it; any other bracketed text
 * stays visible.
 */
#include "engine/widgets/text_markup.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/ascii.h"

namespace engine {
namespace {

struct Style {
    std::vector<std::array<float, 4>> colors;  // a stack: "[-]" goes back to the one before
    std::vector<std::size_t> colorScopes;      // colours open at each "[c]"
    // Counts rather than flags, so nested tags work: in "[b][b]x[/b]y" the y is still bold.
    int bold = 0, italic = 0, underline = 0, strike = 0;

    // Open colour scopes are left out because they change nothing visible by themselves.
    bool Plain() const {
        return colors.empty() && bold == 0 && italic == 0 && underline == 0 && strike == 0;
    }
};

std::optional<std::array<float, 4>> HexColor(std::string_view tag) {
    // Both lengths are even, so the digits can be read in pairs. Six digits leave alpha at 1:
    // "FF8000" gives 1, about 0.502, 0 and 1.
    if (tag.size() != 6 && tag.size() != 8) {
        return std::nullopt;
    }
    std::array<float, 4> rgba{0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t i = 0; i < tag.size(); i += 2) {
        const int hi = Ascii::HexDigit(tag[i]);
        const int lo = Ascii::HexDigit(tag[i + 1]);
        if (hi < 0 || lo < 0) {
            return std::nullopt;
        }
        rgba[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return rgba;
}

// Applies a tag to the style; false when the bracketed text is not a tag.
bool Apply(std::string_view tag, Style& style) {
    if (auto color = HexColor(tag)) {
        style.colors.push_back(*color);
        return true;
    }
    if (tag == "-") {
        // With no colour open the tag changes nothing, but it still counts as a tag and is not
        // printed.
        if (!style.colors.empty()) {
            style.colors.pop_back();
        }
        return true;
    }
    const bool closing = !tag.empty() && tag.front() == '/';
    const std::string_view name = closing ? tag.substr(1) : tag;
    // Closing a style that is not open leaves its count at 0, so a stray "[/b]" cannot cancel a
    // later "[b]".
    int* counter = nullptr;
    if (name == "b") {
        counter = &style.bold;
    } else if (name == "i") {
        counter = &style.italic;
    } else if (name == "u") {
        counter = &style.underline;
    } else if (name == "s") {
        counter = &style.strike;
    } else if (name == "c") {
        // "[c]" marks a coloured figure inside a sentence: its colours end with it.
        if (!closing) {
            style.colorScopes.push_back(style.colors.size());
        } else if (!style.colorScopes.empty()) {
            // A "[-]" inside the scope may already have removed colours opened before it; taking
            // the smaller size keeps resize from adding blank colours in their place.
            style.colors.resize(std::min(style.colors.size(), style.colorScopes.back()));
            style.colorScopes.pop_back();
        }
        return true;
    } else if (name == "sub" || name == "sup") {
        return true;  // drawn on the baseline
    } else {
        return false;
    }
    *counter = closing ? (*counter > 0 ? *counter - 1 : 0) : *counter + 1;
    return true;
}

}  // namespace

bool HasMarkup(std::string_view text) {
    for (std::size_t open = text.find('['); open != std::string_view::npos;
         open = text.find('[', open + 1)) {
        const std::size_t close = text.find(']', open + 1);
        // No closing bracket after this point means no later tag can be complete either.
        if (close == std::string_view::npos) {
            return false;
        }
        Style probe;
        // The longest tag is eight hex digits, so longer bracketed text is not tried. The probe is
        // thrown away; only whether Apply accepts the tag matters.
        if (close - open - 1 <= 8 && Apply(text.substr(open + 1, close - open - 1), probe)) {
            return true;
        }
    }
    return false;
}

ParsedMarkup ParseMarkup(std::string_view text) {
    ParsedMarkup parsed;
    parsed.visible.reserve(text.size());
    Style style;
    std::size_t runStart = 0;
    // Ends the run of visible text since runStart and records it under the current style, so it
    // has to be called before the style changes. Empty and plain runs leave no span.
    const auto closeRun = [&] {
        if (parsed.visible.size() > runStart && !style.Plain()) {
            MarkupSpan span;
            span.begin = runStart;
            span.end = parsed.visible.size();
            if (!style.colors.empty()) {
                span.hasColor = true;
                const auto& c = style.colors.back();
                span.r = c[0];
                span.g = c[1];
                span.b = c[2];
                span.a = c[3];
            }
            span.bold = style.bold > 0;
            span.italic = style.italic > 0;
            span.underline = style.underline > 0;
            span.strike = style.strike > 0;
            parsed.spans.push_back(span);
        }
        runStart = parsed.visible.size();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '[') {
            const std::size_t close = text.find(']', i + 1);
            if (close != std::string_view::npos && close - i - 1 <= 8) {
                // Works on a copy, because closeRun must still see the old style for the text
                // before the tag.
                Style next = style;
                if (Apply(text.substr(i + 1, close - i - 1), next)) {
                    closeRun();
                    style = std::move(next);
                    i = close + 1;
                    continue;
                }
            }
        }
        // A bracket that opens no tag is printed, and the scan moves on by a single byte, so in
        // "[x[b]" the inner "[b]" is still found.
        parsed.visible.push_back(text[i]);
        ++i;
    }
    // Styles left open at the end of the text reach to its last byte.
    closeRun();
    return parsed;
}

// Walks both texts side by side, expecting the printed one to be the visible one with breaks put
// in and perhaps some bytes dropped. For "abcd" printed as "ab\ncd", the span 2 to 4 becomes 3 to
// 5, and 0 to 2 stays as it is, ending before the break.
std::vector<MarkupSpan> MapSpans(const std::vector<MarkupSpan>& spans, std::string_view visible,
                                 std::string_view printed) {
    // where[i]: the printed offset of visible byte i (a dropped byte maps to where the next kept
    // one goes); where[visible.size()] is the printed end.
    std::vector<std::size_t> where(visible.size() + 1, printed.size());
    std::vector<bool> kept(visible.size(), false);
    // A break the wrapping put in: "\n", or the line separator a justified text's soft wraps
    // turn into.
    const auto breakAt = [&printed](std::size_t j) -> std::size_t {
        if (printed[j] == '\n') {
            return 1;
        }
        return printed.substr(j, 3) == "\u2028" ? 3 : 0;
    };
    std::size_t j = 0;
    for (std::size_t i = 0; i < visible.size(); ++i) {
        // A break that is in the visible text as well matches its byte and is not skipped here.
        while (j < printed.size() && printed[j] != visible[i] && breakAt(j) > 0) {
            j += breakAt(j);
        }
        where[i] = j;
        // Only a match moves on in the printed text; a dropped byte leaves j waiting for the next
        // one.
        if (j < printed.size() && printed[j] == visible[i]) {
            kept[i] = true;
            ++j;
        }
    }
    std::vector<MarkupSpan> mapped;
    mapped.reserve(spans.size());
    for (MarkupSpan span : spans) {
        const std::size_t last = std::min(span.end, visible.size());
        // Skips empty spans and those that start past the text, which also keeps the two lookups
        // below in range.
        if (last <= span.begin) {
            continue;
        }
        // A run ends after its last printed byte, not at a break that follows it.
        const std::size_t begin = where[span.begin];
        const std::size_t end = where[last - 1] + (kept[last - 1] ? 1 : 0);
        // A run whose bytes were all dropped has no printed extent and disappears.
        if (end > begin) {
            span.begin = begin;
            span.end = end;
            mapped.push_back(span);
        }
    }
    return mapped;
}

}  // namespace engine
