#pragma once
// Inside the renderer: labels through Pango. Not for use outside src/engine/render/.

#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/widgets/label.h"

typedef struct _cairo cairo_t;              // as cairo.h declares it
typedef struct _PangoContext PangoContext;  // as pango-types.h declares it
typedef struct _PangoLayout PangoLayout;
typedef struct _PangoLayoutLine PangoLayoutLine;

namespace engine {

class Label;

// A rectangle on the picture, in pixels, y downwards from the top row.
struct DeviceRect {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;

    double Right() const { return x + width; }
    double Bottom() const { return y + height; }
};

// What the text painter reads of a label, taken from it on the main thread.
struct LabelLook {
    std::string text;       // as set, tags and all
    std::string processed;  // the label's wrapped lines
    bool readsMarkup = false;
    int finalFontSize = 0;
    int maxLineCount = 0;
    Label::Overflow overflow = Label::Overflow::Shrink;
    Label::Alignment alignment = Label::Alignment::Left;
    float spacingY = 0.0f;
    float pivotY = 0.5f;
    // The font, its asset's family and weight resolved.
    std::string family;
    int weight = 0;
    bool italic = false;
    bool outline = false;
    Color outlineColor;
};

class TextLayouts;

// A label laid out and placed on the picture, for drawing later: a picture drawn in bands of rows
// lays its labels out once, on the thread that plans the bands, and each band draws those that
// reach its rows. Drawing one reads the laid-out lines and their fonts and changes neither, so
// several threads may draw the same one at once; the fonts' lazy parts (their scaled fonts, the
// boxes of missing characters) are made by the first drawing, which the planning thread does.
// Underlined and struck-through runs are the exception: Pango measures their glyphs as it draws
// them, into a cache of the font's, so a text holding them is not one to share.
class PreparedText {
public:
    PreparedText();
    ~PreparedText();
    PreparedText(PreparedText&&) noexcept;
    PreparedText& operator=(PreparedText&&) noexcept;

    bool Empty() const { return lines_.empty(); }
    // What its drawing can touch, in picture pixels, before the label's turn and mirror: the
    // lines' ink and boxes, with the outline's width and two pixels of smoothing about them.
    const DeviceRect& Reach() const { return reach_; }
    // Whether several threads may draw it at once.
    bool Shareable() const { return shareable_; }

private:
    friend class TextPainter;
    struct Line {
        PangoLayoutLine* line = nullptr;  // of `layout_`
        double x = 0.0;
        double baseline = 0.0;
    };
    std::shared_ptr<PangoLayout> layout_;
    std::vector<Line> lines_;
    Color color_;
    double alpha_ = 1.0;
    bool outline_ = false;
    Color outlineColor_;
    double outlineWidth_ = 0.0;
    DeviceRect reach_;
    bool shareable_ = true;
};

class TextPainter {
public:
    // The label as Paint draws it at `unitY` (see Paint); its font asset is looked up only when
    // there is text to draw at that scale.
    static LabelLook Look(const Label& label, double unitY);

    // One render's text; `language` as Renderer::SetTextLanguage takes it. The laid-out texts are
    // kept from render to render, each set with a Pango font map and context of its own that one
    // render at a time borrows, whichever thread it runs on: a label that has not changed since
    // the last few renders is not laid out again.
    TextPainter(cairo_t* cr, std::string language);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // Draws the label's text in `color` into `box` (the label's rectangle on the picture),
    // `unitY` being picture pixels per label unit upwards (font sizes and spacing scale by it).
    // Returns the characters no font could show; `brokenAt` gets the first break the wrapping
    // made inside a word ("Traini / ng"), empty when there is none.
    int Paint(const LabelLook& label, const Color& color, const DeviceRect& box, double unitY,
              double alpha, std::string* brokenAt = nullptr);
    // Paint in two steps: the label laid out and placed (with what Paint returns and finds), then
    // drawn onto any Cairo context whose target has the picture's pixels, from any thread as
    // PreparedText says.
    PreparedText Prepare(const LabelLook& label, const Color& color, const DeviceRect& box,
                         double unitY, double alpha, int* missing,
                         std::string* brokenAt = nullptr);
    static void Draw(cairo_t* cr, const PreparedText& text);

private:
    cairo_t* cr_;
    std::string language_;
    TextLayouts* layouts_ = nullptr;
    PangoContext* context_ = nullptr;
};

}  // namespace engine
