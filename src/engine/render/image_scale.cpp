/*
 * Paints the source once, as a scaled Cairo pattern, over a new image of the wanted size.
 */
#include "engine/render/image_scale.h"

#include <cairo.h>

namespace engine {

Image Scaled(const Image& picture, int width, int height) {
    if (picture.Empty()) {
        return {};
    }
    Image scaled(width, height);
    if (scaled.Empty()) {
        return scaled;
    }
    cairo_t* cr = cairo_create(scaled.Surface().get());
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_matrix_t matrix;
    // A pattern matrix maps target to source, hence source over target: 200 wide shrunk to 50
    // gives 4.
    cairo_matrix_init_scale(&matrix, static_cast<double>(picture.Width()) / width,
                            static_cast<double>(picture.Height()) / height);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(picture.Surface().get());
    cairo_pattern_set_matrix(pattern, &matrix);
    // Samples past the border repeat the edge pixels; otherwise the filter would blend
    // transparency into the picture's rim.
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_GOOD);
    cairo_set_source(cr, pattern);
    cairo_paint(cr);
    cairo_pattern_destroy(pattern);
    cairo_destroy(cr);
    cairo_surface_flush(scaled.Surface().get());
    return scaled;
}

}  // namespace engine
