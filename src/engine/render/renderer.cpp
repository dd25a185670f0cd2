#include "engine/render/renderer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/log.h"
#include "engine/render/draw_record.h"
#include "engine/render/widget_painter.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/widget.h"
#include "engine/widgets/widget_tree.h"

namespace engine {
namespace {

constexpr const char* kTag = "Renderer";
constexpr Color kScreenBackground{0.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kClear{0.0f, 0.0f, 0.0f, 0.0f};

std::string g_language;

int PixelsOf(float length) {
    return std::max(1, static_cast<int>(std::lround(length)));
}

Rect ScreenArea() {
    const Vec2 screen = UIRoot::ScreenSize();
    return {0.0f, 0.0f, screen.x, screen.y};
}

Image DrawNew(const std::vector<Widget*>& order, Rect area, int width, int height, Color background,
              RenderStats* stats) {
    Image image(width, height);
    if (image.Empty()) {
        if (stats != nullptr) {
            *stats = {};
        }
        return image;
    }
    Renderer::DrawInto(image.Surface().get(), order, area, background, stats);
    return image;
}

bool Drawable(cairo_surface_t* target) {
    return target != nullptr && cairo_surface_status(target) == CAIRO_STATUS_SUCCESS &&
           cairo_surface_get_type(target) == CAIRO_SURFACE_TYPE_IMAGE;
}

Rect Union(const Rect& a, const Rect& b) {
    const float x0 = std::min(a.x, b.x);
    const float y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.width, b.x + b.width);
    const float y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

void DrawRecordInto(cairo_surface_t* target, const DrawRecord& record, RenderStats& out,
                    PictureCopies* kept) {
    cairo_t* cr = cairo_create(target);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    const Color& background = record.background;
    cairo_set_source_rgba(cr, background.r, background.g, background.b, background.a);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    if (record.area.width > 0.0f && record.area.height > 0.0f) {
        WidgetPainter painter(cr, record.language, out, kept);
        for (const DrawItem& item : record.items) {
            painter.Paint(item);
        }
        painter.Finish();
    }
    cairo_destroy(cr);
    cairo_surface_flush(target);
}

void Renderer::DrawInto(cairo_surface_t* target, const std::vector<Widget*>& order, Rect area,
                        Color background, RenderStats* stats) {
    RenderStats local;
    RenderStats& out = stats != nullptr ? *stats : local;
    out = {};
    if (!Drawable(target)) {
        Log::Warning(kTag, "nothing to draw into");
        return;
    }
    const std::shared_ptr<const DrawRecord> record =
        DrawRecord::Take(order, area, cairo_image_surface_get_width(target),
                         cairo_image_surface_get_height(target), background, false);
    DrawRecordInto(target, *record, out);
}

DeferredDraw::DeferredDraw() = default;
DeferredDraw::~DeferredDraw() = default;
DeferredDraw::DeferredDraw(DeferredDraw&&) noexcept = default;
DeferredDraw& DeferredDraw::operator=(DeferredDraw&&) noexcept = default;

DrawReuse::DrawReuse() = default;
DrawReuse::~DrawReuse() = default;
DrawReuse::DrawReuse(DrawReuse&&) noexcept = default;
DrawReuse& DrawReuse::operator=(DrawReuse&&) noexcept = default;

Image DeferredDraw::Draw(RenderStats* stats, DrawReuse* reuse) && {
    RenderStats local;
    RenderStats& out = stats != nullptr ? *stats : local;
    out = {};
    Image canvas = reuse != nullptr ? std::exchange(reuse->canvas, {}) : Image();
    Image picture;
    if (width_ > 0) {
        if (record_ != nullptr && !canvas.Empty() && canvas.Width() == width_ &&
            canvas.Height() == height_) {
            picture = std::move(canvas);
        } else {
            canvas = Image();
            picture = Image(width_, height_);
        }
    }
    if (!picture.Empty() && record_ != nullptr) {
        PictureCopies* kept = nullptr;
        if (reuse != nullptr) {
            if (reuse->copies_ == nullptr) {
                reuse->copies_ = std::make_unique<PictureCopies>();
            }
            kept = reuse->copies_.get();
        }
        DrawRecordInto(picture.Surface().get(), *record_, out, kept);
    }
    record_.reset();
    return picture;
}

DeferredDraw Renderer::RecordScreen() {
    const Rect area = ScreenArea();
    DeferredDraw draw;
    const int width = PixelsOf(area.width);
    const int height = PixelsOf(area.height);
    if (width > Image::kMaxSide || height > Image::kMaxSide) {
        (void)Image(width, height);  // which says why there is no picture
        return draw;
    }
    draw.width_ = width;
    draw.height_ = height;
    draw.record_ =
        DrawRecord::Take(WidgetTree::DrawOrder(), area, width, height, kScreenBackground, true);
    return draw;
}

Image Renderer::Screen(RenderStats* stats) {
    const Rect area = ScreenArea();
    return DrawNew(WidgetTree::DrawOrder(), area, PixelsOf(area.width), PixelsOf(area.height),
                   kScreenBackground, stats);
}

Image Renderer::Root(UIRoot& root, int width, int height, RenderStats* stats) {
    if (root.Owner() == nullptr) {
        return {};
    }
    return DrawNew(WidgetTree::DrawOrder(*root.Owner()), ScreenArea(), width, height,
                   kScreenBackground, stats);
}

Image Renderer::Subtree(GameObject& object, Rect area, int width, int height, RenderStats* stats) {
    return DrawNew(WidgetTree::DrawOrder(object), area, width, height, kClear, stats);
}

Image Renderer::Layers(uint32_t layerMask, Rect area, int width, int height, RenderStats* stats) {
    return DrawNew(WidgetTree::DrawOrder(layerMask), area, width, height, kClear, stats);
}

Image Renderer::Capture(GameObject& object, RenderStats* stats) {
    const std::vector<Widget*> order = WidgetTree::DrawOrder(object);
    if (order.empty()) {
        Log::Debug(kTag, "nothing to capture under " + object.Name());
        if (stats != nullptr) {
            *stats = {};
        }
        return {};
    }
    Rect area;
    const Widget* own = Widget::On(object);
    if (own != nullptr && own->Width() > 0.0f && own->Height() > 0.0f) {
        area = own->WorldRect();
    } else {
        area = order.front()->WorldRect();
        for (const Widget* widget : order) {
            area = Union(area, widget->WorldRect());
        }
    }
    const float scale = UIRoot::Above(object) != nullptr ? LayoutScale() : 1.0f;
    return DrawNew(order, area, PixelsOf(area.width / scale), PixelsOf(area.height / scale), kClear,
                   stats);
}

void Renderer::SetTextLanguage(std::string tag) {
    g_language = std::move(tag);
}

const std::string& Renderer::TextLanguage() {
    return g_language;
}

float Renderer::LayoutScale() {
    return UIRoot::ScaleFor(UIRoot::ScreenSize());
}

}  // namespace engine
