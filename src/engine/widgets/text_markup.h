#pragma once
// The inline markup of label texts: "[RRGGBB]" or "[RRGGBBAA]" starts a colour and "[-]" ends the
// latest one; "[b]", "[i]", "[u]", "[s]", "[sub]", "[sup]" and "[c]" open a style that the same
// tag with a slash closes; "[/c]" also ends the colours opened since its "[c]". A label prints
// its text without the tags; the painter colours and weights the runs they mark. Square brackets around anything else ("[Event]", "[1]") are text.
//
// Offsets are bytes of the visible text. Tags are ASCII, so cutting them out never splits a
// UTF-8 sequence.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct MarkupSpan {
    std::size_t begin = 0;  // visible bytes [begin, end)
    std::size_t end = 0;
    bool hasColor = false;
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
};

struct ParsedMarkup {
    std::string visible;
    // Runs that carry a colour or a style, in text order; plain runs are left out.
    std::vector<MarkupSpan> spans;
};

ParsedMarkup ParseMarkup(std::string_view text);

// True when the text holds at least one tag; most texts have none and skip the parse.
bool HasMarkup(std::string_view text);

// Moves each span from offsets of `visible` to offsets of `printed`, a copy of `visible` that
// line wrapping changed: spaces dropped where a line broke, "\n" put in, lines cut at the end.
std::vector<MarkupSpan> MapSpans(const std::vector<MarkupSpan>& spans, std::string_view visible,
                                 std::string_view printed);

}  // namespace engine
