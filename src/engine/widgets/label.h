#pragma once
// A text widget. It holds the text and its look, and works out what would be printed in its
// rectangle: the wrapped lines, the font size after shrinking, and the printed size.
//
// Until a renderer measures real glyphs, the printed size is the monospace estimate of
// text_metrics.h: 0.6 × the font size per narrow code point, 1 × the font size per wide one
// (Hangul, kana, CJK, full-width forms, emoji), lines one font size high plus `spacingY` between
// them. Lines wrap at the widget's width, after spaces or between any two wide characters, and a
// word longer than a line breaks where it must; "\n" always starts a new line.
//
// Overflow:
//   Shrink        wraps at the width; the font size steps down (to 1 at the least) until the text
//                 fits the height and the line limit and no word is wider than a line.
//   Clamp         wraps at the width; lines that fit neither the height nor the line limit are cut.
//   ResizeFreely  never wraps; the widget takes the printed size.
//   ResizeHeight  wraps at the width; the widget's height becomes the printed height.
// `maxLineCount` 0 means no limit. The results are recomputed lazily when the text, the look or
// the widget's size has changed.

#include <string>

#include "engine/widgets/widget.h"

namespace engine {

class Label : public Widget {
public:
    enum class Overflow { Shrink, Clamp, ResizeFreely, ResizeHeight };
    enum class Alignment { Left, Center, Right, Justified };

    Label() = default;

    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    const std::string& FontName() const { return fontName_; }
    void SetFontName(std::string name) { fontName_ = std::move(name); }
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size);
    Overflow GetOverflow() const { return overflow_; }
    void SetOverflow(Overflow overflow);
    int MaxLineCount() const { return maxLineCount_; }
    void SetMaxLineCount(int lines);
    Alignment GetAlignment() const { return alignment_; }
    void SetAlignment(Alignment alignment) { alignment_ = alignment; }
    float SpacingY() const { return spacingY_; }
    void SetSpacingY(float spacing);
    bool Bold() const { return bold_; }
    void SetBold(bool bold) { bold_ = bold; }
    // Whether the text's inline tags (text_markup.h) are read as markup. On by default, for the
    // game's own texts; a text typed by a player (a nickname, a chat line) turns it off, so that
    // it shows as typed and cannot restyle itself.
    bool Markup() const { return markup_; }
    void SetMarkup(bool markup) { markup_ = markup; }
    // True when the text is laid out and drawn as markup: decoding is on and it holds a tag.
    bool ReadsMarkup() const;

    // What would be printed: the lines joined by "\n", after wrapping and cutting.
    const std::string& ProcessedText() const;
    int LineCount() const;
    // The font size actually printed (below FontSize() only when shrunk).
    int FinalFontSize() const;
    // Width of the longest printed line and height of the printed lines.
    Vec2 PrintedSize() const;
    // False when a clamped text lost lines, or a shrunk one cannot fit even at size 1.
    bool Fits() const;

    // Printed size of any text at a font size, unwrapped; helps callers that size things by text.
    static Vec2 EstimateSize(std::string_view text, int fontSize, float spacingY = 0.0f);

    void Awake() override { Process(); }

private:
    struct Result {
        std::string text;
        int lines = 0;
        int fontSize = 0;
        Vec2 printed;
        bool fits = true;
    };
    // The inputs the result was computed from; a difference means recompute.
    struct Key {
        std::string text;
        int fontSize = 0;
        Overflow overflow = Overflow::Shrink;
        int maxLines = 0;
        float spacingY = 0.0f;
        Vec2 size;
        bool markup = true;
        bool operator==(const Key&) const = default;
    };

    const Result& Processed() const;
    void Process();

    std::string text_;
    std::string fontName_;
    int fontSize_ = 20;
    Overflow overflow_ = Overflow::Shrink;
    int maxLineCount_ = 0;
    Alignment alignment_ = Alignment::Left;
    float spacingY_ = 0.0f;
    bool bold_ = false;
    bool markup_ = true;

    mutable Result result_;
    mutable Key key_;
    mutable bool computed_ = false;
};

}  // namespace engine
