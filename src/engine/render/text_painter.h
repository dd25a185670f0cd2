#pragma once
// Inside the renderer: labels through Pango. Not for use outside src/engine/render/.

#include <string>

typedef struct _cairo cairo_t;              // as cairo.h declares it
typedef struct _PangoContext PangoContext;  // as pango-types.h declares it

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

class TextPainter {
public:
    // One render's text; `language` as Renderer::SetTextLanguage takes it. The Pango context and
    // the laid-out texts are kept from render to render (main thread only, as all drawing is):
    // a label that has not changed since the last few renders is not laid out again.
    TextPainter(cairo_t* cr, std::string language);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // Draws the label's text into `box` (the label's rectangle on the picture), `unitY` being
    // picture pixels per label unit upwards (font sizes and spacing scale by it). Returns the
    // characters no font could show; `brokenAt` gets the first break the wrapping made inside a
    // word ("Traini / ng"), empty when there is none.
    int Paint(const Label& label, const DeviceRect& box, double unitY, double alpha,
              std::string* brokenAt = nullptr);

private:
    cairo_t* cr_;
    std::string language_;
    PangoContext* context_ = nullptr;
};

}  // namespace engine
