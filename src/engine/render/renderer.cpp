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

}  // namespace

// A screen's picture drawn on one thread took longer than the PNG made of it on all of them, and
// a road's shots queue up behind one another. So the widgets are planned first on one thread (the
// stats, the picture copies, the labels laid out: everything the drawing makes lazily), and the
// pixels are then drawn in bands of rows, each band through a surface of its own over the
// picture's pixels, clipped to its rows, with only the widgets that reach them. A widget's pixels
// do not depend on the rows around them, nor on the widgets of other rows, so the picture is the
// one drawn whole; but for the pictures Cairo fits to what a clip leaves of them, which no join
// cuts (ItemPlan::uncut).
class BandPlan {
public:
    BandPlan(std::shared_ptr<const DrawRecord> record, RenderStats& out, PictureCopies* kept,
             int count)
        : record_(std::move(record)),
          copies_(kept != nullptr ? *kept : own_),
          plans_(record_->items.size()),
          scratch_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1)),
          dry_(cairo_create(scratch_)),
          count_(count) {
        // Alive until the bands are drawn: they draw the labels it laid out, with the fonts of
        // the layouts it borrowed, and the copies it keeps.
        planner_ = std::make_unique<WidgetPainter>(dry_, record_->language, out, &copies_,
                                                   WidgetPainter::Pass::Plan);
        for (size_t i = 0; i < record_->items.size(); ++i) {
            planner_->Paint(record_->items[i], plans_[i]);
        }
        planner_->Finish();
        shareable_ = std::all_of(plans_.begin(), plans_.end(), [](const ItemPlan& plan) {
            return plan.text.Empty() || plan.text.Shareable();
        });
        // A widget Cairo draws a level apart when cut (ItemPlan::uncut) and so tall that the bands
        // could hardly be cut around it (a page's whole backdrop) is drawn before the bands, whole,
        // with every widget under it.
        const int height = record_->height;
        for (size_t i = 0; i < plans_.size(); ++i) {
            if (plans_[i].uncut && plans_[i].bottom - plans_[i].top > height / 2) {
                first_ = i + 1;
            }
        }
        cuts_ = BandCuts(std::span<const ItemPlan>(plans_).subspan(first_), height, count_);
        out.bands = static_cast<int>(cuts_.size()) + 1;
    }

    ~BandPlan() {
        planner_.reset();
        cairo_destroy(dry_);
        cairo_surface_destroy(scratch_);
    }

    BandPlan(const BandPlan&) = delete;
    BandPlan& operator=(const BandPlan&) = delete;

    // Into a picture of the record's size; the workers touch it only while this thread waits for
    // their bands.
    void Draw(cairo_surface_t* target) {
        cairo_surface_flush(target);
        if (first_ > 0) {
            DrawBand(target, 0, record_->height, 0, first_, true);
        }
        struct Band {
            int top = 0;
            int bottom = 0;
            WorkerShare share;
        };
        auto bands = std::make_shared<std::vector<Band>>(cuts_.size() + 1);
        for (size_t i = 0; i < bands->size(); ++i) {
            (*bands)[i].top = i == 0 ? 0 : cuts_[i - 1];
            (*bands)[i].bottom = i < cuts_.size() ? cuts_[i] : record_->height;
        }
        const auto draw = [this, target](const Band& band) {
            DrawBand(target, band.top, band.bottom, first_, plans_.size(), first_ == 0);
        };
        if (shareable_) {
            std::vector<std::function<void()>> jobs;
            for (size_t i = 1; i < bands->size(); ++i) {
                jobs.emplace_back([bands, i, draw] {
                    Band& band = (*bands)[i];
                    band.share.DoOnWorker([&] { draw(band); });
                });
            }
            Workers::RunNext(std::move(jobs));
        }
        // Underlined text is not for two threads at once (PreparedText): the bands take turns.
        for (Band& band : *bands) {
            band.share.DoOrAwait([&] { draw(band); });
        }
        cairo_surface_mark_dirty(target);
    }

private:
    // The widgets [from, to) over the rows [top, bottom), over the background first if `fill`.
    void DrawBand(cairo_surface_t* target, int top, int bottom, size_t from, size_t to,
                  bool fill) {
        // The whole picture's pixels, clipped to the band's rows: a surface of the band's rows
        // alone would move its origin, and Cairo's sampling of pictures in fixed point then
        // rounds a few pixels another way.
        const int width = cairo_image_surface_get_width(target);
        cairo_surface_t* rows = cairo_image_surface_create_for_data(
            cairo_image_surface_get_data(target), CAIRO_FORMAT_ARGB32, width,
            cairo_image_surface_get_height(target), cairo_image_surface_get_stride(target));
        cairo_t* cr = cairo_create(rows);
        cairo_rectangle(cr, 0.0, top, width, bottom - top);
        cairo_clip(cr);
        if (fill) {
            FillBackground(cr, record_->background);
        }
        {
            RenderStats counted;  // the plan's are the picture's
            WidgetPainter band(cr, record_->language, counted, &copies_,
                               WidgetPainter::Pass::Band, target, top, bottom);
            for (size_t i = from; i < to; ++i) {
                band.Paint(record_->items[i], plans_[i]);
            }
            band.Finish();
        }
        cairo_destroy(cr);
        cairo_surface_flush(rows);
        cairo_surface_destroy(rows);
    }

    std::shared_ptr<const DrawRecord> record_;
    PictureCopies own_;
    PictureCopies& copies_;
    std::vector<ItemPlan> plans_;
    cairo_surface_t* scratch_;
    cairo_t* dry_;
    std::unique_ptr<WidgetPainter> planner_;
    int count_;
    size_t first_ = 0;
    bool shareable_ = true;
    std::vector<int> cuts_;
};

namespace {

// How many bands a picture this tall is drawn in at the most; 1: whole.
int BandsFor(int height) {
    return std::clamp(height / kBandRows, 1, static_cast<int>(Workers::ThreadCount()) + 1);
}

}  // namespace

void DrawRecordInto(cairo_surface_t* target, const DrawRecord& record, RenderStats& out,
                    PictureCopies* kept) {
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
    return std::move(*this).Plan(stats, reuse).Draw();
}

PlannedDraw::PlannedDraw() = default;
PlannedDraw::~PlannedDraw() = default;
PlannedDraw::PlannedDraw(PlannedDraw&&) noexcept = default;
PlannedDraw& PlannedDraw::operator=(PlannedDraw&&) noexcept = default;

PlannedDraw DeferredDraw::Plan(RenderStats* stats, DrawReuse* reuse) && {
    PlannedDraw planned;
    planned.width_ = width_;
    planned.height_ = height_;
    planned.reuse_ = reuse;
    planned.stats_ = stats;
    if (stats != nullptr) {
        *stats = {};
    }
    if (width_ > 0 && record_ != nullptr) {
        PictureCopies* kept = nullptr;
        if (reuse != nullptr) {
            if (reuse->copies_ == nullptr) {
                reuse->copies_ = std::make_unique<PictureCopies>();
            }
            kept = reuse->copies_.get();
        }
        const int count = BandsFor(height_);
        if (count > 1 && record_->area.width > 0.0f && record_->area.height > 0.0f) {
            RenderStats* out = stats;
            if (out == nullptr) {
                planned.own_stats_ = std::make_unique<RenderStats>();
                out = planned.own_stats_.get();
            }
            planned.plan_ = std::make_unique<BandPlan>(record_, *out, kept, count);
        }
    }
    planned.record_ = std::move(record_);
    return planned;
}

Image PlannedDraw::Draw() && {
    Image canvas = reuse_ != nullptr ? std::exchange(reuse_->canvas, {}) : Image();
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
        if (plan_ != nullptr) {
            plan_->Draw(picture.Surface().get());
        } else {
            RenderStats local;
            RenderStats& out = stats_ != nullptr ? *stats_ : local;
            PictureCopies* kept = nullptr;
            if (reuse_ != nullptr) {
                if (reuse_->copies_ == nullptr) {
                    reuse_->copies_ = std::make_unique<PictureCopies>();
                }
                kept = reuse_->copies_.get();
            }
            DrawRecordInto(picture.Surface().get(), *record_, out, kept);
        }
    }
    plan_.reset();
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
