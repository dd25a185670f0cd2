#include "engine/render/widget_painter.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "engine/assets.h"
#include "engine/log.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

constexpr const char* kTag = "Renderer";

// Maps the picture's area `to` (user space) onto its pixels' area `from`, turned over on the axes
// flipped.
cairo_matrix_t PictureMatrix(const DeviceRect& from, const DeviceRect& to, bool flipX,
                             bool flipY) {
    const double sx = from.width / to.width;
    const double sy = from.height / to.height;
    cairo_matrix_t matrix;
    cairo_matrix_init(&matrix, flipX ? -sx : sx, 0.0, 0.0, flipY ? -sy : sy,
                      flipX ? from.x + to.Right() * sx : from.x - to.x * sx,
                      flipY ? from.y + to.Bottom() * sy : from.y - to.y * sy);
    return matrix;
}

bool IsEmpty(const DeviceRect& r) {
    return r.width <= 0.0 || r.height <= 0.0;
}

bool IsWhite(const Color& c) {
    return c.r >= 1.0f && c.g >= 1.0f && c.b >= 1.0f;
}

// How a picture is sampled, from how many of its pixels fall on one device pixel along each axis.
// Only a picture shrunk by more than a third needs its pixels averaged, which is what the best
// filter's convolution does; at its own size, near it, and enlarged, that filter gives what the
// bilinear one gives (Cairo itself widens its kernel only past three quarters) at several times
// the cost, and a page draws mostly such pictures.
cairo_filter_t FilterFor(double sourcePerPixelX, double sourcePerPixelY) {
    constexpr double kShrinkThatShows = 1.0 / 0.75;
    return std::abs(sourcePerPixelX) > kShrinkThatShows ||
                   std::abs(sourcePerPixelY) > kShrinkThatShows
               ? CAIRO_FILTER_GOOD
               : CAIRO_FILTER_BILINEAR;
}

// The gradient a soft clip edge fades by, along one axis of the clip rectangle.
cairo_pattern_t* SoftEdgeGradient(double start, double length, double soft, bool horizontal) {
    cairo_pattern_t* gradient = horizontal
                                    ? cairo_pattern_create_linear(start, 0, start + length, 0)
                                    : cairo_pattern_create_linear(0, start, 0, start + length);
    const double f = length > 0.0 ? std::min(0.5, soft / length) : 0.5;
    cairo_pattern_add_color_stop_rgba(gradient, 0.0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(gradient, f, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(gradient, 1.0 - f, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(gradient, 1.0, 0, 0, 0, 0);
    return gradient;
}

// Whether Cairo draws a picture through `pattern` onto `cr` the same whatever it is clipped to. It
// fits the fixed-point transform of a scaled or turned picture to agree with its own at the centre
// of what the drawing covers, clipped, so a clip that cuts such a picture moves a few of its edge
// pixels by a level; a picture at its size (mirrored or not) has no such fitting.
bool SameWhateverTheClip(cairo_t* cr, cairo_pattern_t* pattern) {
    cairo_matrix_t fromDevice;
    cairo_get_matrix(cr, &fromDevice);
    if (cairo_matrix_invert(&fromDevice) != CAIRO_STATUS_SUCCESS) {
        return false;
    }
    cairo_matrix_t toPicture;
    cairo_pattern_get_matrix(pattern, &toPicture);
    cairo_matrix_t m;
    cairo_matrix_multiply(&m, &fromDevice, &toPicture);
    constexpr double kEpsilon = 1.0 / 256.0;  // Cairo's own, a fixed-point step
    const double det = m.xx * m.yy - m.xy * m.yx;
    return std::abs(det * det - 1.0) < kEpsilon &&
           ((std::abs(m.xy) < kEpsilon && std::abs(m.yx) < kEpsilon) ||
            (std::abs(m.xx) < kEpsilon && std::abs(m.yy) < kEpsilon));
}

}  // namespace

PictureCopies::PictureCopies() = default;
PictureCopies::~PictureCopies() = default;

void PictureCopies::EndRender() {
    std::erase_if(regions_, [this](const auto& entry) { return entry.second.usedIn != render_; });
    std::erase_if(shrunk_, [this](const auto& entry) { return entry.second.usedIn != render_; });
}

WidgetPainter::WidgetPainter(cairo_t* cr, const std::string& language, RenderStats& stats,
                             PictureCopies* kept, Pass pass, cairo_surface_t* picture, int bandTop,
                             int bandBottom)
    : cr_(cr),
      target_(picture != nullptr ? picture : cairo_get_target(cr)),
      stats_(stats),
      pass_(pass),
      band_{0.0, static_cast<double>(bandTop), 0.0, static_cast<double>(bandBottom - bandTop)},
      copies_(kept != nullptr ? *kept : own_) {
    if (pass_ != Pass::Band) {
        text_.emplace(cr, language);
        copies_.BeginRender();
    }
}

WidgetPainter::~WidgetPainter() {
    if (pass_ != Pass::Band) {
        copies_.EndRender();
    }
}

void WidgetPainter::PlanRows(const DrawItem& item, ItemPlan& plan) {
    DeviceRect reach = item.box;
    if (item.kind == DrawItem::Kind::Label) {
        if (plan.text.Empty()) {
            plan.top = plan.bottom = 0;
            return;
        }
        reach = plan.text.Reach();
        // A mirrored label is drawn turned over about its box's centre.
        if (item.scale.flipY) {
            const double mirroredY = 2.0 * (item.box.y + item.box.height * 0.5) - reach.Bottom();
            const double top = std::min(reach.y, mirroredY);
            reach.height = std::max(reach.Bottom(), mirroredY + reach.height) - top;
            reach.y = top;
        }
    }
    double top = reach.y;
    double bottom = reach.Bottom();
    if (item.turn != 0.0f) {
        // Turned about the box's centre, it stays within the circle there that holds it.
        const double cx = item.box.x + item.box.width * 0.5;
        const double cy = item.box.y + item.box.height * 0.5;
        const double dx = std::max(std::abs(reach.x - cx), std::abs(reach.Right() - cx));
        const double dy = std::max(std::abs(reach.y - cy), std::abs(reach.Bottom() - cy));
        const double radius = std::hypot(dx, dy);
        top = cy - radius;
        bottom = cy + radius;
    }
    // Everything it draws is cut to its clip.
    top = std::max(top, item.clip.rect.y);
    bottom = std::min(bottom, item.clip.rect.Bottom());
    // A pixel more either way for the smoothing of edges that fall inside a row.
    plan.top = static_cast<int>(std::floor(top)) - 1;
    plan.bottom = static_cast<int>(std::ceil(bottom)) + 1;
}

void WidgetPainter::Paint(const DrawItem& item, ItemPlan& plan) {
    if (pass_ == Pass::Band && (plan.bottom <= band_.y || plan.top >= band_.Bottom())) {
        return;  // nothing of it reaches the band's rows
    }
    plan_ = &plan;
    uncut_ = false;
    Paint(item);
    plan_ = nullptr;
    if (pass_ == Pass::Plan) {
        PlanRows(item, plan);
        plan.uncut = uncut_;
    }
}

void WidgetPainter::ApplyClip(const DrawClip& clip) {
    cairo_rectangle(cr_, clip.rect.x, clip.rect.y, clip.rect.width, clip.rect.height);
    cairo_clip(cr_);
    // Each faded axis draws the widget into a group of its own, masked by that axis's gradient
    // when the groups are popped (FadeSoftEdges).
    for (const SoftEdge& edge : clip.soft) {
        if (edge.softX > 0.0 || edge.softY > 0.0) {
            DrawQueued();
        }
        if (edge.softX > 0.0) {
            cairo_push_group(cr_);
        }
        if (edge.softY > 0.0) {
            cairo_push_group(cr_);
        }
    }
}

void WidgetPainter::FadeSoftEdges(const DrawClip& clip) {
    for (auto it = clip.soft.rbegin(); it != clip.soft.rend(); ++it) {
        const SoftEdge& edge = *it;
        if (edge.softX > 0.0 || edge.softY > 0.0) {
            DrawQueued();  // what was queued inside the group belongs to it
        }
        if (edge.softY > 0.0) {
            cairo_pop_group_to_source(cr_);
            cairo_pattern_t* mask =
                SoftEdgeGradient(edge.rect.y, edge.rect.height, edge.softY, false);
            cairo_mask(cr_, mask);
            cairo_pattern_destroy(mask);
        }
        if (edge.softX > 0.0) {
            cairo_pop_group_to_source(cr_);
            cairo_pattern_t* mask =
                SoftEdgeGradient(edge.rect.x, edge.rect.width, edge.softX, true);
            cairo_mask(cr_, mask);
            cairo_pattern_destroy(mask);
        }
    }
}

void WidgetPainter::Paint(const DrawItem& item) {
    cairo_save(cr_);
    ApplyClip(item.clip);
    clipRect_ = item.clip.rect;
    if (pass_ == Pass::Band) {
        // The turned pictures' own compositing keeps to the band's rows as Cairo does.
        const double top = std::max(clipRect_.y, band_.y);
        const double bottom = std::min(clipRect_.Bottom(), band_.Bottom());
        clipRect_.y = top;
        clipRect_.height = std::max(0.0, bottom - top);
    }
    clipIsRect_ = true;
    // The painters may mirror the drawing; the soft edges belong to the panels, unmirrored.
    cairo_save(cr_);
    TurnAbout(item.box, item.turn);
    switch (item.kind) {
        case DrawItem::Kind::Label:
            MirrorAbout(item.box, item.scale);
            PaintLabel(item);
            break;
        case DrawItem::Kind::Sprite:
            PaintSprite(item);
            break;
        case DrawItem::Kind::Texture:
            PaintTexture(item);
            break;
        case DrawItem::Kind::Plain:
            FillRect(item.box, item.color, item.alpha);
            break;
    }
    cairo_restore(cr_);
    clipIsRect_ = false;
    FadeSoftEdges(item.clip);
    cairo_restore(cr_);
    ++stats_.widgets;
}

void WidgetPainter::Finish() {
    DrawQueued();
}

void WidgetPainter::DrawQueued() {
    if (turned_.Empty()) {
        return;
    }
    if (pass_ == Pass::Plan) {
        turned_.Drop();  // counted; the bands draw them
    } else {
        turned_.Flush();
    }
}

void WidgetPainter::TurnAbout(const DeviceRect& box, float degrees) {
    if (degrees == 0.0f) {
        return;
    }
    const double cx = box.x + box.width * 0.5;
    const double cy = box.y + box.height * 0.5;
    cairo_translate(cr_, cx, cy);
    // Device y runs down, so a counter-clockwise turn on screen is a negative cairo angle.
    cairo_rotate(cr_, -static_cast<double>(degrees) * 3.14159265358979 / 180.0);
    cairo_translate(cr_, -cx, -cy);
}

void WidgetPainter::MirrorAbout(const DeviceRect& box, const Scale& scale) {
    if (!scale.flipX && !scale.flipY) {
        return;
    }
    const double cx = box.x + box.width * 0.5;
    const double cy = box.y + box.height * 0.5;
    cairo_translate(cr_, cx, cy);
    cairo_scale(cr_, scale.flipX ? -1.0 : 1.0, scale.flipY ? -1.0 : 1.0);
    cairo_translate(cr_, -cx, -cy);
}

void WidgetPainter::PaintLabel(const DrawItem& item) {
    if (item.label.processed.empty()) {
        return;
    }
    DrawQueued();
    ++stats_.labels;
    if (pass_ == Pass::Band) {
        TextPainter::Draw(cr_, plan_->text);
        return;
    }
    std::string brokenAt;
    if (pass_ == Pass::Plan) {
        int missing = 0;
        plan_->text = text_->Prepare(item.label, item.color, item.box, item.scale.y, item.alpha,
                                     &missing, &brokenAt);
        stats_.missingGlyphs += missing;
        // Drawn once here, onto the scratch surface: what the fonts make lazily as they first
        // draw is made on this thread, before the bands share them.
        TextPainter::Draw(cr_, plan_->text);
    } else {
        stats_.missingGlyphs +=
            text_->Paint(item.label, item.color, item.box, item.scale.y, item.alpha, &brokenAt);
    }
    if (!brokenAt.empty()) {
        stats_.brokenWords.push_back({item.Path(), std::move(brokenAt)});
    }
}

void WidgetPainter::FillRect(const DeviceRect& rect, const Color& color, double alpha) {
    cairo_rectangle(cr_, rect.x, rect.y, rect.width, rect.height);
    FillPath(color, alpha);
}

void WidgetPainter::FillPath(const Color& color, double alpha) {
    if (alpha <= 0.0) {
        // Nothing to lay over the pictures queued below, so no need to draw them yet.
        cairo_new_path(cr_);
        return;
    }
    DrawQueued();
    cairo_set_source_rgba(cr_, color.r, color.g, color.b, alpha);
    cairo_fill(cr_);
}

bool WidgetPainter::ClipToFill(const SpriteLook& sprite, const DeviceRect& box) {
    const float amount = sprite.fillAmount;
    const auto direction = sprite.direction;
    if (direction == Sprite::FillDirection::Horizontal ||
        direction == Sprite::FillDirection::Vertical) {
        const DeviceRect& shown = sprite.filled;
        if (IsEmpty(shown)) {
            return false;
        }
        cairo_rectangle(cr_, shown.x, shown.y, shown.width, shown.height);
        cairo_clip(cr_);
        clipIsRect_ = false;
        return true;
    }
    if (amount <= 0.0f) {
        return false;
    }
    if (amount >= 1.0f) {
        return true;
    }
    // A pie around the fill's centre, angles clockwise on the picture (its y runs downwards).
    constexpr double kPi = std::numbers::pi;
    double cx = box.x + box.width * 0.5;
    double cy = box.y + box.height * 0.5;
    double start = -kPi / 2;  // the top
    double sweep = 2 * kPi * amount;
    if (direction == Sprite::FillDirection::Radial90) {
        cx = box.x;
        cy = box.Bottom();
        sweep = kPi / 2 * amount;
        if (sprite.invert) {
            start = 0.0;  // from the bottom edge back up
        }
    } else if (direction == Sprite::FillDirection::Radial180) {
        cy = box.Bottom();
        start = kPi;  // the left
        sweep = kPi * amount;
        if (sprite.invert) {
            start = 2 * kPi;  // from the right back over the top
        }
    }
    const double radius = 2.0 * (box.width + box.height);
    cairo_move_to(cr_, cx, cy);
    if (sprite.invert) {
        cairo_arc_negative(cr_, cx, cy, radius, start, start - sweep);
    } else {
        cairo_arc(cr_, cx, cy, radius, start, start + sweep);
    }
    cairo_close_path(cr_);
    cairo_clip(cr_);
    clipIsRect_ = false;
    return true;
}

void WidgetPainter::PaintSprite(const DrawItem& item) {
    const SpriteLook& sprite = item.sprite;
    const DeviceRect& box = item.box;
    const Scale& scale = item.scale;
    const bool filled = sprite.type == Sprite::Type::Filled;
    const bool linearFill = sprite.direction == Sprite::FillDirection::Horizontal ||
                            sprite.direction == Sprite::FillDirection::Vertical;
    // A linear fill's shown part is measured in the world, where it is already mirrored; a
    // radial one is cut in the sprite's own frame, so after the mirror.
    if (filled && linearFill && !ClipToFill(sprite, box)) {
        return;
    }
    MirrorAbout(box, scale);
    if (filled && !linearFill && !ClipToFill(sprite, box)) {
        return;
    }
    const AtlasSprite* entry = sprite.entry;
    const std::shared_ptr<cairo_surface_t> picture =
        sprite.undecoded ? sprite.undecoded->Surface() : sprite.picture;
    cairo_surface_t* region =
        picture ? Region(picture, entry->x, entry->y, entry->width, entry->height, item.color)
                : nullptr;
    if (region == nullptr) {
        if (sprite.named) {
            ++stats_.missingPictures;
            stats_.missingPicturePaths.push_back(item.Path());
            stats_.missingPictureNames.push_back(sprite.missingName);
        }
        FillRect(box, item.color, item.alpha);
        return;
    }
    const bool hasBorder = entry->borderLeft > 0 || entry->borderTop > 0 ||
                           entry->borderRight > 0 || entry->borderBottom > 0;
    if (sprite.type == Sprite::Type::Sliced && hasBorder) {
        DrawSlices(picture, *entry, item.color, box, scale, item.alpha);
    } else if (sprite.type == Sprite::Type::Tiled) {
        DrawTiles(region, box, scale, item.alpha);
    } else {
        DrawPicture(region, {0.0, 0.0, double(entry->width), double(entry->height)}, box,
                    item.alpha, false, false, false);
    }
}

void WidgetPainter::DrawSlices(const std::shared_ptr<cairo_surface_t>& picture,
                               const AtlasSprite& entry, const Color& tint, const DeviceRect& box,
                               const Scale& scale, double alpha) {
    double left = entry.borderLeft * scale.x;
    double right = entry.borderRight * scale.x;
    double top = entry.borderTop * scale.y;
    double bottom = entry.borderBottom * scale.y;
    // Borders wider than the widget shrink together, as the original toolkit does.
    if (left + right > box.width && left + right > 0.0) {
        const double f = box.width / (left + right);
        left *= f;
        right *= f;
    }
    if (top + bottom > box.height && top + bottom > 0.0) {
        const double f = box.height / (top + bottom);
        top *= f;
        bottom *= f;
    }
    // Inner seams on whole pixels: two anti-aliased edges meeting in one pixel leave a faint line.
    const double xs[4] = {box.x, std::round(box.x + left), std::round(box.Right() - right),
                          box.Right()};
    const double ys[4] = {box.y, std::round(box.y + top), std::round(box.Bottom() - bottom),
                          box.Bottom()};
    const int us[4] = {0, entry.borderLeft, entry.width - entry.borderRight, entry.width};
    const int vs[4] = {0, entry.borderTop, entry.height - entry.borderBottom, entry.height};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const int w = us[col + 1] - us[col];
            const int h = vs[row + 1] - vs[row];
            const DeviceRect to{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            if (w <= 0 || h <= 0 || IsEmpty(to)) {
                continue;
            }
            // Each slice on its own, so filtering at its edges cannot pull in its neighbours.
            cairo_surface_t* slice =
                Region(picture, entry.x + us[col], entry.y + vs[row], w, h, tint);
            if (slice != nullptr) {
                DrawPicture(slice, {0.0, 0.0, double(w), double(h)}, to, alpha, false, false,
                            false);
            }
        }
    }
}

void WidgetPainter::DrawTiles(cairo_surface_t* source, const DeviceRect& box, const Scale& scale,
                              double alpha) {
    const double sw = cairo_image_surface_get_width(source);
    const double sh = cairo_image_surface_get_height(source);
    const double tileWidth = sw * scale.x;
    const double tileHeight = sh * scale.y;
    if (tileWidth < 0.5 || tileHeight < 0.5) {
        DrawPicture(source, {0.0, 0.0, sw, sh}, box, alpha, false, false, false);
        return;
    }
    // Whole tiles start at the bottom-left corner; the top and right rows are cut.
    DrawQueued();
    cairo_save(cr_);
    cairo_rectangle(cr_, box.x, box.y, box.width, box.height);
    cairo_clip(cr_);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(source);
    cairo_matrix_t matrix;
    cairo_matrix_init(&matrix, 1.0 / scale.x, 0.0, 0.0, 1.0 / scale.y, -box.x / scale.x,
                      sh - box.Bottom() / scale.y);
    cairo_pattern_set_matrix(pattern, &matrix);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(pattern, FilterFor(1.0 / scale.x, 1.0 / scale.y));
    cairo_set_source(cr_, pattern);
    uncut_ = uncut_ || !SameWhateverTheClip(cr_, pattern);
    cairo_paint_with_alpha(cr_, alpha);
    cairo_pattern_destroy(pattern);
    cairo_restore(cr_);
}

void WidgetPainter::PaintTexture(const DrawItem& item) {
    const TextureLook& texture = item.texture;
    const DeviceRect& box = item.box;
    const std::shared_ptr<cairo_surface_t> picture =
        texture.undecoded ? texture.undecoded->Surface() : texture.picture;
    if (picture == nullptr) {
        if (texture.hasContent) {
            ++stats_.missingPictures;
            stats_.missingPicturePaths.push_back(item.Path());
            stats_.missingPictureNames.push_back("texture " + texture.name);
        }
        return;
    }
    if (picture.get() == target_) {
        // A render target shown inside its own render would read what it is writing.
        if (pass_ != Pass::Band) {
            Log::Debug(kTag, "texture " + texture.name + " skipped: it is the picture being drawn");
        }
        return;
    }
    const double w = cairo_image_surface_get_width(picture.get());
    const double h = cairo_image_surface_get_height(picture.get());
    const Rect uv = texture.uv;
    DeviceRect from{uv.x * w, (1.0 - uv.y - uv.height) * h, uv.width * w, uv.height * h};
    MirrorAbout(box, item.scale);
    // A reversed UV rectangle turns the picture over inside the box.
    bool flipX = false;
    bool flipY = false;
    if (from.width < 0.0) {
        from.x += from.width;
        from.width = -from.width;
        flipX = true;
    }
    if (from.height < 0.0) {
        from.y += from.height;
        from.height = -from.height;
        flipY = true;
    }
    const bool repeat =
        uv.x < 0.0f || uv.y < 0.0f || uv.x + uv.width > 1.0f || uv.y + uv.height > 1.0f;
    cairo_surface_t* source = picture.get();
    const bool cropped = from.x > 0.0 || from.y > 0.0 || from.Right() < w || from.Bottom() < h;
    if (!repeat && (cropped || !IsWhite(item.color))) {
        // The part shown goes on its own surface, so filtering at its edges does not pull in
        // the pixels beyond them.
        const int x0 = std::clamp(static_cast<int>(std::floor(from.x)), 0, static_cast<int>(w));
        const int y0 = std::clamp(static_cast<int>(std::floor(from.y)), 0, static_cast<int>(h));
        const int x1 =
            std::clamp(static_cast<int>(std::ceil(from.Right())), x0, static_cast<int>(w));
        const int y1 =
            std::clamp(static_cast<int>(std::ceil(from.Bottom())), y0, static_cast<int>(h));
        source = Region(picture, x0, y0, x1 - x0, y1 - y0, item.color);
        from.x -= x0;
        from.y -= y0;
    } else if (!IsWhite(item.color)) {
        source = Region(picture, 0, 0, static_cast<int>(w), static_cast<int>(h), item.color);
    }
    if (source == nullptr) {
        return;
    }
    DrawPicture(source, from, box, item.alpha, flipX, flipY, repeat);
}

void WidgetPainter::DrawPicture(cairo_surface_t* source, const DeviceRect& from,
                                const DeviceRect& to, double alpha, bool flipX, bool flipY,
                                bool repeat) {
    if (IsEmpty(from) || IsEmpty(to)) {
        return;
    }
    // The pattern matrix maps picture pixels (device space) back to source pixels.
    const double sx = from.width / to.width;
    const double sy = from.height / to.height;
    if (!repeat && FilterFor(sx, sy) == CAIRO_FILTER_GOOD && to.width >= 2.0 &&
        to.height >= 2.0) {
        // The best filter averages many source pixels for each one drawn; a page shows the same
        // shrunk picture many times over (the icons of a grid), so it is shrunk once per render
        // and size, and each copy drawn at nearly its own size.
        if (cairo_surface_t* shrunk = Shrunk(source, from, to)) {
            DrawPicture(shrunk,
                        {0.0, 0.0, double(cairo_image_surface_get_width(shrunk)),
                         double(cairo_image_surface_get_height(shrunk))},
                        to, alpha, flipX, flipY, false);
            return;
        }
    }
    if (!repeat && QueueTurned(source, from, to, alpha, flipX, flipY)) {
        return;
    }
    DrawQueued();
    cairo_save(cr_);
    cairo_rectangle(cr_, to.x, to.y, to.width, to.height);
    cairo_clip(cr_);
    const cairo_matrix_t matrix = PictureMatrix(from, to, flipX, flipY);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(source);
    cairo_pattern_set_matrix(pattern, &matrix);
    cairo_pattern_set_extend(pattern, repeat ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(pattern, FilterFor(sx, sy));
    cairo_set_source(cr_, pattern);
    uncut_ = uncut_ || !SameWhateverTheClip(cr_, pattern);
    cairo_paint_with_alpha(cr_, alpha);
    cairo_pattern_destroy(pattern);
    cairo_restore(cr_);
}

bool WidgetPainter::QueueTurned(cairo_surface_t* source, const DeviceRect& from,
                                const DeviceRect& to, double alpha, bool flipX, bool flipY) {
    cairo_matrix_t toDevice;
    cairo_get_matrix(cr_, &toDevice);
    // Upright, mirrored or not, a picture takes Cairo's own quick paths.
    constexpr double kUpright = 1e-9;
    if (!clipIsRect_ || (std::abs(toDevice.xy) < kUpright && std::abs(toDevice.yx) < kUpright) ||
        FilterFor(from.width / to.width, from.height / to.height) != CAIRO_FILTER_BILINEAR) {
        return false;
    }
    cairo_matrix_t fromDevice = toDevice;
    if (cairo_matrix_invert(&fromDevice) != CAIRO_STATUS_SUCCESS) {
        return false;
    }
    const cairo_matrix_t toPicture = PictureMatrix(from, to, flipX, flipY);
    cairo_matrix_t map;
    cairo_matrix_multiply(&map, &fromDevice, &toPicture);
    TurnedPicture picture;
    picture.source.reset(cairo_surface_reference(source), cairo_surface_destroy);
    picture.target.reset(cairo_surface_reference(cairo_get_group_target(cr_)),
                         cairo_surface_destroy);
    picture.toSource = {map.xx, map.xy, map.x0, map.yx, map.yy, map.y0};
    picture.from = from;
    picture.clip = clipRect_;
    picture.alpha = alpha;
    if (!turned_.Add(std::move(picture))) {
        return false;
    }
    ++stats_.turnedPictures;
    return true;
}

cairo_surface_t* WidgetPainter::Shrunk(cairo_surface_t* source, const DeviceRect& from,
                                       const DeviceRect& to) {
    const int width = static_cast<int>(std::lround(to.width));
    const int height = static_cast<int>(std::lround(to.height));
    const PictureCopies::ShrunkKey key{source,      from.x, from.y, from.width,
                                       from.height, width,  height};
    const std::lock_guard lock(copies_.mutex_);
    if (auto it = copies_.shrunk_.find(key); it != copies_.shrunk_.end()) {
        it->second.usedIn = copies_.render_;
        return it->second.copy.get();
    }
    std::shared_ptr<cairo_surface_t> copy(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    if (cairo_surface_status(copy.get()) != CAIRO_STATUS_SUCCESS) {
        return nullptr;
    }
    cairo_t* cr = cairo_create(copy.get());
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_matrix_t matrix;
    cairo_matrix_init(&matrix, from.width / width, 0.0, 0.0, from.height / height, from.x,
                      from.y);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(source);
    cairo_pattern_set_matrix(pattern, &matrix);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_GOOD);
    cairo_set_source(cr, pattern);
    cairo_paint(cr);
    cairo_pattern_destroy(pattern);
    cairo_destroy(cr);
    cairo_surface_flush(copy.get());
    KeepShownBounds(copy.get());
    cairo_surface_t* raw = copy.get();
    // The source is held so that no other picture takes its address while the key names it.
    copies_.shrunk_.emplace(
        key, PictureCopies::Copy{std::shared_ptr<cairo_surface_t>(cairo_surface_reference(source),
                                                                  cairo_surface_destroy),
                                 std::move(copy), copies_.render_});
    return raw;
}

cairo_surface_t* WidgetPainter::Region(const std::shared_ptr<cairo_surface_t>& source, int x, int y,
                                       int width, int height, const Color& tint) {
    const PictureCopies::RegionKey key{source.get(), x, y, width, height, tint.r, tint.g, tint.b};
    const std::lock_guard lock(copies_.mutex_);
    if (auto it = copies_.regions_.find(key); it != copies_.regions_.end()) {
        it->second.usedIn = copies_.render_;
        return it->second.copy.get();
    }
    if (width <= 0 || height <= 0 || x < 0 || y < 0 ||
        x + width > cairo_image_surface_get_width(source.get()) ||
        y + height > cairo_image_surface_get_height(source.get())) {
        return nullptr;
    }
    std::shared_ptr<cairo_surface_t> copy(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    if (cairo_surface_status(copy.get()) != CAIRO_STATUS_SUCCESS) {
        return nullptr;
    }
    // Painting converts whatever format the PNG decoded to (opaque ones come without alpha).
    cairo_t* cr = cairo_create(copy.get());
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, source.get(), -x, -y);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(copy.get());
    if (!IsWhite(tint)) {
        // Premultiplied channels multiply by the tint exactly, alpha untouched.
        const uint32_t mr = static_cast<uint32_t>(std::clamp(tint.r, 0.0f, 1.0f) * 256.0f);
        const uint32_t mg = static_cast<uint32_t>(std::clamp(tint.g, 0.0f, 1.0f) * 256.0f);
        const uint32_t mb = static_cast<uint32_t>(std::clamp(tint.b, 0.0f, 1.0f) * 256.0f);
        unsigned char* data = cairo_image_surface_get_data(copy.get());
        const int stride = cairo_image_surface_get_stride(copy.get());
        for (int row = 0; row < height; ++row) {
            unsigned char* line = data + static_cast<ptrdiff_t>(row) * stride;
            for (int col = 0; col < width; ++col) {
                uint32_t p = 0;
                std::memcpy(&p, line + col * 4, 4);
                const uint32_t r = (((p >> 16) & 0xFF) * mr) >> 8;
                const uint32_t g = (((p >> 8) & 0xFF) * mg) >> 8;
                const uint32_t b = ((p & 0xFF) * mb) >> 8;
                p = (p & 0xFF000000u) | (r << 16) | (g << 8) | b;
                std::memcpy(line + col * 4, &p, 4);
            }
        }
        cairo_surface_mark_dirty(copy.get());
    }
    KeepShownBounds(copy.get());
    cairo_surface_t* raw = copy.get();
    copies_.regions_.emplace(key, PictureCopies::Copy{source, std::move(copy), copies_.render_});
    return raw;
}

}  // namespace engine
