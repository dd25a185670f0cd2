#include "engine/widgets/label.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/widgets/text_markup.h"
#include "engine/widgets/text_metrics.h"

namespace engine {
namespace {

constexpr float kSlack = 0.001f;  // float sums of advances must not wrap a line that fits exactly

bool IsSpace(char32_t cp) {
    return cp == U' ' || cp == U'\t' || cp == 0x3000;
}

// Pieces that move to the next line whole: a run of narrow non-space characters (a word), one
// space, or one wide character (CJK text breaks between any two).
std::vector<std::u32string> Pieces(const std::u32string& paragraph) {
    std::vector<std::u32string> pieces;
    std::u32string word;
    for (char32_t cp : paragraph) {
        if (IsSpace(cp) || TextMetrics::IsWide(cp)) {
            if (!word.empty()) {
                pieces.push_back(std::move(word));
                word.clear();
            }
            pieces.emplace_back(1, cp);
        } else {
            word.push_back(cp);
        }
    }
    if (!word.empty()) {
        pieces.push_back(std::move(word));
    }
    return pieces;
}

void TrimTrailingSpaces(std::u32string& line) {
    while (!line.empty() && IsSpace(line.back())) {
        line.pop_back();
    }
}

std::vector<std::u32string> Wrap(const std::u32string& text, float fontSize, float maxWidth) {
    std::vector<std::u32string> lines;
    if (text.empty()) {
        return lines;
    }
    const bool wrap = maxWidth > 0.0f;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(U'\n', start);
        const std::u32string paragraph =
            text.substr(start, end == std::u32string::npos ? std::u32string::npos : end - start);
        if (!wrap) {
            lines.push_back(paragraph);
        } else {
            std::u32string line;
            float width = 0.0f;
            auto finish = [&] {
                TrimTrailingSpaces(line);
                lines.push_back(std::move(line));
                line.clear();
                width = 0.0f;
            };
            for (const std::u32string& piece : Pieces(paragraph)) {
                const float pieceWidth = TextMetrics::LineWidth(piece, fontSize);
                if (width + pieceWidth <= maxWidth + kSlack) {
                    line += piece;
                    width += pieceWidth;
                    continue;
                }
                if (!line.empty()) {
                    finish();
                }
                if (IsSpace(piece[0])) {
                    continue;  // a wrapped line does not start with the space it broke at
                }
                // A word wider than the whole line breaks where it must.
                for (char32_t cp : piece) {
                    const float advance = TextMetrics::Advance(cp, fontSize);
                    if (!line.empty() && width + advance > maxWidth + kSlack) {
                        finish();
                    }
                    line.push_back(cp);
                    width += advance;
                }
            }
            TrimTrailingSpaces(line);
            lines.push_back(std::move(line));
        }
        if (end == std::u32string::npos) {
            break;
        }
        start = end + 1;
    }
    return lines;
}

float HeightOf(size_t lines, float fontSize, float spacing) {
    return lines == 0
               ? 0.0f
               : static_cast<float>(lines) * fontSize + static_cast<float>(lines - 1) * spacing;
}

// The widest word of narrow characters (a run between spaces and line breaks): what a line
// cannot hold without cutting that word in two. Wide characters break anywhere, so they end a run.
float WidestWord(const std::u32string& text, float fontSize) {
    float widest = 0.0f;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        const bool ends = i == text.size() || text[i] == U' ' || text[i] == U'\n' ||
                          TextMetrics::IsWide(text[i]);
        if (ends) {
            if (i > start) {
                widest = std::max(
                    widest, TextMetrics::LineWidth(std::u32string_view(text).substr(start, i - start),
                                                   fontSize));
            }
            start = i + 1;
        }
    }
    return widest;
}

float WidthOf(const std::vector<std::u32string>& lines, float fontSize) {
    float width = 0.0f;
    for (const auto& line : lines) {
        width = std::max(width, TextMetrics::LineWidth(line, fontSize));
    }
    return width;
}

// How many lines a height holds; no limit when the height is not set.
size_t LinesThatFit(float height, float fontSize, float spacing) {
    if (height <= 0.0f) {
        return SIZE_MAX;
    }
    return static_cast<size_t>(std::floor((height + spacing + kSlack) / (fontSize + spacing)));
}

std::string Join(const std::vector<std::u32string>& lines) {
    std::u32string joined;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            joined.push_back(U'\n');
        }
        joined += lines[i];
    }
    return TextMetrics::Encode(joined);
}

}  // namespace

void Label::SetText(std::string text) {
    if (text == text_) {
        return;
    }
    text_ = std::move(text);
    Process();
}

void Label::SetFontSize(int size) {
    size = std::max(1, size);
    if (size != fontSize_) {
        fontSize_ = size;
        Process();
    }
}

void Label::SetOverflow(Overflow overflow) {
    if (overflow != overflow_) {
        overflow_ = overflow;
        Process();
    }
}

void Label::SetMaxLineCount(int lines) {
    lines = std::max(0, lines);
    if (lines != maxLineCount_) {
        maxLineCount_ = lines;
        Process();
    }
}

void Label::SetSpacingY(float spacing) {
    if (spacing != spacingY_) {
        spacingY_ = spacing;
        Process();
    }
}

const std::string& Label::ProcessedText() const {
    return Processed().text;
}
int Label::LineCount() const {
    return Processed().lines;
}
int Label::FinalFontSize() const {
    return Processed().fontSize;
}
Vec2 Label::PrintedSize() const {
    return Processed().printed;
}
bool Label::Fits() const {
    return Processed().fits;
}

Vec2 Label::EstimateSize(std::string_view text, int fontSize, float spacingY) {
    const auto lines = Wrap(TextMetrics::Decode(text), static_cast<float>(fontSize), 0.0f);
    const float size = static_cast<float>(fontSize);
    return {WidthOf(lines, size), HeightOf(lines.size(), size, spacingY)};
}

bool Label::ReadsMarkup() const {
    return markup_ && HasMarkup(text_);
}

void Label::Process() {
    Processed();
}

namespace {

// What a layout gives, before it is kept on the label.
struct LaidOut {
    std::string text;
    int lines = 0;
    int fontSize = 0;
    Vec2 printed;
    bool fits = true;
};

LaidOut LayOut(const std::u32string& text, Vec2 box, int fontSize, Label::Overflow overflow,
               int maxLineCount, float spacingY) {
    const size_t lineLimit = maxLineCount > 0 ? static_cast<size_t>(maxLineCount) : SIZE_MAX;
    const bool wraps = overflow != Label::Overflow::ResizeFreely;
    LaidOut r;
    r.fontSize = fontSize;
    std::vector<std::u32string> lines;

    if (overflow == Label::Overflow::Shrink) {
        for (int size = fontSize; size >= 1; --size) {
            const float fs = static_cast<float>(size);
            lines = Wrap(text, fs, box.x);
            r.fontSize = size;
            const bool fitsLines = lines.size() <= lineLimit;
            const bool fitsHeight =
                box.y <= 0.0f || HeightOf(lines.size(), fs, spacingY) <= box.y + kSlack;
            const bool fitsWidth = box.x <= 0.0f || WidthOf(lines, fs) <= box.x + kSlack;
            // A smaller size before a word cut in two: "Traini / ng" reads as two words.
            const bool keepsWords = box.x <= 0.0f || WidestWord(text, fs) <= box.x + kSlack;
            if (fitsLines && fitsHeight && fitsWidth && keepsWords) {
                break;
            }
            if (size == 1) {
                r.fits = false;
            }
        }
        if (lines.size() > lineLimit) {
            lines.resize(lineLimit);
        }
    } else {
        const float fs = static_cast<float>(fontSize);
        lines = Wrap(text, fs, wraps ? box.x : 0.0f);
        size_t keep = lineLimit;
        if (overflow == Label::Overflow::Clamp) {
            keep = std::min(keep, LinesThatFit(box.y, fs, spacingY));
        }
        if (lines.size() > keep) {
            lines.resize(keep);
            r.fits = false;
        }
    }

    const float fs = static_cast<float>(r.fontSize);
    r.lines = static_cast<int>(lines.size());
    r.printed = {WidthOf(lines, fs), HeightOf(lines.size(), fs, spacingY)};
    r.text = Join(lines);
    return r;
}

// A counter or a clock changes its label every second: one plain line that fits as it stands is
// laid out straight from the text, through a kept buffer, so it costs no allocation once warm.
// Anything else (markup, line breaks, damaged bytes, a line near its width, a font that would
// have to shrink) takes the full layout. Returns how many bytes of the text are printed (trailing
// blanks go where the line wraps) and their width, or nothing.
struct PlainLine {
    size_t bytes = 0;
    float width = 0.0f;
};

std::optional<PlainLine> LayOutPlainLine(std::string_view text, bool markup, Vec2 box, int fontSize,
                                         Label::Overflow overflow, float spacingY) {
    if (text.empty() || text.find('\n') != std::string_view::npos || markup) {
        return std::nullopt;
    }
    thread_local std::u32string decoded;
    TextMetrics::DecodeInto(text, decoded);
    if (decoded.find(U'\uFFFD') != std::u32string::npos) {
        return std::nullopt;
    }
    const float fs = static_cast<float>(fontSize);
    const bool wraps = overflow != Label::Overflow::ResizeFreely && box.x > 0.0f;
    if (overflow == Label::Overflow::Shrink && box.y > 0.0f && fs > box.y + kSlack) {
        return std::nullopt;
    }
    if (overflow == Label::Overflow::Clamp && LinesThatFit(box.y, fs, spacingY) < 1) {
        return std::nullopt;
    }
    PlainLine line{text.size(), TextMetrics::LineWidth(decoded, fs)};
    if (!wraps) {
        return line;
    }
    // Well inside the width, so that no rounding of the piece-by-piece sum could wrap it.
    if (line.width + 0.01f > box.x) {
        return std::nullopt;
    }
    size_t kept = decoded.size();
    while (kept > 0 && IsSpace(decoded[kept - 1])) {
        line.bytes -= decoded[kept - 1] < 0x80 ? 1 : 3;  // U+3000 is three bytes
        --kept;
    }
    line.width = TextMetrics::LineWidth(std::u32string_view(decoded).substr(0, kept), fs);
    return line;
}

}  // namespace

const Label::Result& Label::Processed() const {
    const Vec2 box = Size();
    if (computed_ && key_.text == text_ && key_.fontSize == fontSize_ &&
        key_.overflow == overflow_ && key_.maxLines == maxLineCount_ &&
        key_.spacingY == spacingY_ && key_.size == box && key_.markup == markup_) {
        return result_;
    }
    const bool markup = ReadsMarkup();
    if (const auto plain = LayOutPlainLine(text_, markup, box, fontSize_, overflow_, spacingY_)) {
        // In place, so the kept strings reuse what they hold.
        result_.text.assign(text_, 0, plain->bytes);
        result_.lines = 1;
        result_.fontSize = fontSize_;
        result_.printed = {plain->width, HeightOf(1, static_cast<float>(fontSize_), spacingY_)};
        result_.fits = true;
    } else {
        // Markup tags take no room: the printed lines are of the visible text.
        LaidOut r = LayOut(TextMetrics::Decode(markup ? ParseMarkup(text_).visible : text_),
                           box, fontSize_, overflow_, maxLineCount_, spacingY_);
        result_.text = std::move(r.text);
        result_.lines = r.lines;
        result_.fontSize = r.fontSize;
        result_.printed = r.printed;
        result_.fits = r.fits;
    }

    // The resizing modes size the widget from the text.
    if (Owner() != nullptr) {
        Vec2& size = Owner()->GetTransform().size;
        if (overflow_ == Overflow::ResizeFreely) {
            size = result_.printed;
        } else if (overflow_ == Overflow::ResizeHeight) {
            size.y = result_.printed.y;
        }
    }
    key_.text.assign(text_);
    key_.fontSize = fontSize_;
    key_.overflow = overflow_;
    key_.maxLines = maxLineCount_;
    key_.spacingY = spacingY_;
    key_.size = Size();
    key_.markup = markup_;
    computed_ = true;
    return result_;
}

}  // namespace engine
