#include "engine/render/renderer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "engine/render/draw_record.h"
#include "engine/render/widget_painter.h"
#include "engine/workers.h"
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

namespace {

// Rows a band has at the least: each band walks every widget, and sets up again each one that
// reaches its rows, so thinner ones cost more than they share out.
constexpr int kBandRows = 160;

// Where the bands of a picture `height` rows tall meet: about `count` bands of even height, each
// cut on a row that no widget drawn in one band only (ItemPlan::uncut) spans; fewer where there is
// no such row near enough. Ascending, each strictly inside the picture.
std::vector<int> BandCuts(std::span<const ItemPlan> plans, int height, int count) {
    // spanned[r] > 0: a cut between rows r - 1 and r would cut such a widget.
    std::vector<int> spanned(static_cast<size_t>(height) + 1, 0);
    for (const ItemPlan& plan : plans) {
        const int top = std::max(plan.top, 0);
        const int bottom = std::min(plan.bottom, height);
        if (plan.uncut && bottom - top >= 2) {
            ++spanned[static_cast<size_t>(top) + 1];
            --spanned[static_cast<size_t>(bottom)];
        }
    }
    for (int r = 1; r <= height; ++r) {
        spanned[r] += spanned[r - 1];
    }
    std::vector<int> cuts;
    const int reach = height / count / 2;
    int last = 0;
    for (int k = 1; k < count; ++k) {
        const int ideal = static_cast<int>(static_cast<long>(height) * k / count);
        for (int off = 0; off <= reach; ++off) {
            const int below = ideal + off;
            const int above = ideal - off;
            int found = -1;
            if (above - last >= kBandRows / 2 && spanned[above] == 0) {
                found = above;
            } else if (below - last >= kBandRows / 2 && height - below >= kBandRows / 2 &&
                       spanned[below] == 0) {
                found = below;
            }
            if (found > 0) {
                cuts.push_back(found);
                last = found;
                break;
            }
        }
    }
    return cuts;
}

void FillBackground(cairo_t* cr, const Color& background) {
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, background.r, background.g, background.b, background.a);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

// A screen's picture drawn on one thread took longer than the PNG made of it on all of them, and
// a road's shots queue up behind one another. So the widgets are planned first on this thread (the
// stats, the picture copies, the labels laid out: everything the drawing makes lazily), and the
// pixels are then drawn in bands of rows, each band through a surface of its own over the picture's
// pixels, clipped to its rows, with only the widgets that reach them. A widget's pixels do not depend on the rows
// around them, nor on the widgets of other rows, so the picture is the one drawn whole.
void DrawInBands(cairo_surface_t* target, const DrawRecord& record, RenderStats& out,
                 PictureCopies* kept, int count) {
    PictureCopies own;
    PictureCopies& copies = kept != nullptr ? *kept : own;
    std::vector<ItemPlan> plans(record.items.size());
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* dry = cairo_create(scratch);
    {
        // Alive until the bands are drawn: they draw the labels it laid out, with the fonts of
        // the layouts it borrowed, and the copies it keeps.
        WidgetPainter planner(dry, record.language, out, &copies, WidgetPainter::Pass::Plan,
                              target);
        for (size_t i = 0; i < record.items.size(); ++i) {
            planner.Paint(record.items[i], plans[i]);
        }
        planner.Finish();
        const bool shareable = std::all_of(plans.begin(), plans.end(), [](const ItemPlan& plan) {
            return plan.text.Empty() || plan.text.Shareable();
        });

        cairo_surface_flush(target);
        unsigned char* data = cairo_image_surface_get_data(target);
        const int width = cairo_image_surface_get_width(target);
        const int height = cairo_image_surface_get_height(target);
        const int stride = cairo_image_surface_get_stride(target);
        // A widget Cairo draws a level apart when cut (ItemPlan::uncut) and so tall that the bands
        // could hardly be cut around it (a page's whole backdrop) is drawn before the bands, whole
        // on this thread, with every widget under it.
        size_t first = 0;
        for (size_t i = 0; i < plans.size(); ++i) {
            if (plans[i].uncut && plans[i].bottom - plans[i].top > height / 2) {
                first = i + 1;
            }
        }
        // The widgets [from, to) over the rows [top, bottom), over the background first if `fill`.
        const auto drawBand = [&](int top, int bottom, size_t from, size_t to, bool fill) {
            // The whole picture's pixels, clipped to the band's rows: a surface of the band's
            // rows alone would move its origin, and Cairo's sampling of pictures in fixed point
            // then rounds a few pixels another way.
            cairo_surface_t* rows =
                cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, width, height, stride);
            cairo_t* cr = cairo_create(rows);
            cairo_rectangle(cr, 0.0, top, width, bottom - top);
            cairo_clip(cr);
            if (fill) {
                FillBackground(cr, record.background);
            }
            {
                RenderStats counted;  // the plan's are the picture's
                WidgetPainter band(cr, record.language, counted, &copies,
                                   WidgetPainter::Pass::Band, target, top, bottom);
                for (size_t i = from; i < to; ++i) {
                    band.Paint(record.items[i], plans[i]);
                }
                band.Finish();
            }
            cairo_destroy(cr);
            cairo_surface_flush(rows);
            cairo_surface_destroy(rows);
        };
        struct Band {
            int top = 0;
            int bottom = 0;
            WorkerShare share;
        };
        if (first > 0) {
            drawBand(0, height, 0, first, true);
        }
        const std::vector<int> cuts =
            BandCuts(std::span<const ItemPlan>(plans).subspan(first), height, count);
        auto bands = std::make_shared<std::vector<Band>>(cuts.size() + 1);
        out.bands = static_cast<int>(bands->size());
        for (size_t i = 0; i < bands->size(); ++i) {
            (*bands)[i].top = i == 0 ? 0 : cuts[i - 1];
            (*bands)[i].bottom = i < cuts.size() ? cuts[i] : height;
        }
        if (shareable) {
            // The workers touch the picture only while this thread waits for their bands.
            std::vector<std::function<void()>> jobs;
            for (size_t i = 1; i < bands->size(); ++i) {
                jobs.emplace_back([bands, i, drawBand, first, &record] {
                    Band& band = (*bands)[i];
                    band.share.DoOnWorker([&] {
                        drawBand(band.top, band.bottom, first, record.items.size(), first == 0);
                    });
                });
            }
            Workers::RunNext(std::move(jobs));
        }
        for (Band& band : *bands) {
            band.share.DoOrAwait([&] {
                drawBand(band.top, band.bottom, first, record.items.size(), first == 0);
            });
        }
    }
    cairo_destroy(dry);
    cairo_surface_destroy(scratch);
    cairo_surface_mark_dirty(target);
}

}  // namespace

void DrawRecordInto(cairo_surface_t* target, const DrawRecord& record, RenderStats& out,
                    PictureCopies* kept, bool inBands) {
    const int count = std::clamp(cairo_image_surface_get_height(target) / kBandRows, 1,
                                 static_cast<int>(Workers::ThreadCount()) + 1);
    if (inBands && count > 1 && record.area.width > 0.0f && record.area.height > 0.0f &&
        cairo_image_surface_get_format(target) == CAIRO_FORMAT_ARGB32) {
        DrawInBands(target, record, out, kept, count);
        return;
    }
    cairo_t* cr = cairo_create(target);
    FillBackground(cr, record.background);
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
        DrawRecordInto(picture.Surface().get(), *record_, out, kept, true);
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
