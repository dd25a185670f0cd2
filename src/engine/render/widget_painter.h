#pragma once
// Inside the renderer: draws the widgets of a draw record (draw_record.h) one at a time onto a
// Cairo context, as renderer.h describes. It reads the record and the pictures it holds, never
// the tree, so it may draw on any thread. Not for use outside src/engine/render/.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/math.h"
#include "engine/render/draw_record.h"
#include "engine/render/text_painter.h"
#include "engine/render/turned_picture.h"

typedef struct _cairo_surface cairo_surface_t;

namespace engine {

struct AtlasSprite;
struct RenderStats;

// The painter's copies of pictures: parts cut out of a picture and tinted, pictures shrunk with
// the best filter. A render makes each once; kept from render to render, the next render of the
// same pictures takes them instead of making them again, and a copy the last render did not use
// is let go at its end. A copy is keyed by its source surface, which it holds, so that no other
// picture takes its address; the renderer shows a surface only while its pixels stay as they are
// (decoded files, its own copies, a render target's pixels copied when recorded).
class PictureCopies {
public:
    PictureCopies();
    ~PictureCopies();
    PictureCopies(const PictureCopies&) = delete;
    PictureCopies& operator=(const PictureCopies&) = delete;

private:
    friend class WidgetPainter;
    struct Copy {
        std::shared_ptr<cairo_surface_t> source;  // kept alive so its address stays unique
        std::shared_ptr<cairo_surface_t> copy;
        std::uint64_t usedIn = 0;
    };
    using RegionKey = std::tuple<cairo_surface_t*, int, int, int, int, float, float, float>;
    using ShrunkKey = std::tuple<cairo_surface_t*, double, double, double, double, int, int>;

    void BeginRender() { ++render_; }
    // Lets go of what this render did not use.
    void EndRender();

    // The bands of one picture look copies up from several threads at once.
    std::mutex mutex_;
    std::map<RegionKey, Copy> regions_;
    std::map<ShrunkKey, Copy> shrunk_;
    std::uint64_t render_ = 0;
};

// What planning a picture's bands found of one of its widgets: its text laid out and placed, and
// the rows of the picture its drawing can touch, [top, bottom).
struct ItemPlan {
    PreparedText text;
    int top = 0;
    int bottom = 0;
    // Whether its rows must be drawn in one band: Cairo draws some pictures a level apart here
    // and there when a clip cuts them (widget_painter.cpp).
    bool uncut = false;
};

class WidgetPainter {
public:
    // How a record is drawn. Whole: at once, onto the picture. Plan: onto a scratch surface, for
    // everything but the pixels (the stats, the logs, the picture copies made, each label laid out
    // and drawn once, each widget's rows), before the picture is drawn in bands of rows. Band: one
    // band's rows of the picture, from what the plan made and with nothing counted; several at
    // once on different threads, while the planning painter is still alive.
    enum class Pass { Whole, Plan, Band };

    // Draws onto `cr`, in that text language; `kept`, when given, holds the picture copies from
    // the last render and for the next (a band's, the planning painter's). `picture` is the
    // record's picture when `cr` draws elsewhere (a plan's scratch surface, a band's rows of it).
    // A band draws the rows [bandTop, bandBottom).
    WidgetPainter(cairo_t* cr, const std::string& language, RenderStats& stats,
                  PictureCopies* kept = nullptr, Pass pass = Pass::Whole,
                  cairo_surface_t* picture = nullptr, int bandTop = 0, int bandBottom = 0);
    ~WidgetPainter();
    WidgetPainter(const WidgetPainter&) = delete;
    WidgetPainter& operator=(const WidgetPainter&) = delete;

    void Paint(const DrawItem& item);
    // For the Plan and Band passes: the plan of the item, which a Plan pass fills in.
    void Paint(const DrawItem& item, ItemPlan& plan);
    // Draws what is still queued of the turned pictures; call before reading the surface.
    void Finish();

private:
    using Scale = PaintScale;

    void ApplyClip(const DrawClip& clip);
    void FadeSoftEdges(const DrawClip& clip);

    void PaintLabel(const DrawItem& item);
    void PaintSprite(const DrawItem& item);
    void PaintTexture(const DrawItem& item);
    void FillRect(const DeviceRect& rect, const Color& color, double alpha);
    void FillPath(const Color& color, double alpha);
    // Narrows the clip to what a filled sprite shows; false when that is nothing.
    bool ClipToFill(const SpriteLook& sprite, const DeviceRect& box);
    // What is drawn next is turned over about the box's centre on each axis whose world scale
    // is negative: a mirrored widget shows its text, borders and fill mirrored too.
    void MirrorAbout(const DeviceRect& box, const Scale& scale);
    // Turns the drawing about the box's centre (counter-clockwise degrees on screen).
    void TurnAbout(const DeviceRect& box, float degrees);
    void DrawSlices(const std::shared_ptr<cairo_surface_t>& picture, const AtlasSprite& entry,
                    const Color& tint, const DeviceRect& box, const Scale& scale, double alpha);
    void DrawTiles(cairo_surface_t* source, const DeviceRect& box, const Scale& scale,
                   double alpha);

    // The picture's area `from` (pixels, y down) of `source` stretched over `to`; `repeat` tiles
    // a source area outside the picture, otherwise its edge pixels stretch.
    void DrawPicture(cairo_surface_t* source, const DeviceRect& from, const DeviceRect& to,
                     double alpha, bool flipX, bool flipY, bool repeat);
    // Queues the picture for our own compositing when it is drawn under a turn with the bilinear
    // filter and only the clip rectangle (no fill's cut) clips it; false when Cairo must draw it.
    bool QueueTurned(cairo_surface_t* source, const DeviceRect& from, const DeviceRect& to,
                     double alpha, bool flipX, bool flipY);
    // Before Cairo draws anything: the queued pictures lie under it.
    void DrawQueued();
    // A 32-bit copy of part of a picture with its colours multiplied by `tint`, made once per
    // render; null when the part leaves the picture.
    cairo_surface_t* Region(const std::shared_ptr<cairo_surface_t>& source, int x, int y, int width,
                            int height, const Color& tint);
    // The area `from` of `source` shrunk with the best filter to the whole pixels nearest `to`'s
    // size, made once per render; null when no surface can be made.
    cairo_surface_t* Shrunk(cairo_surface_t* source, const DeviceRect& from, const DeviceRect& to);

    // The rows of the picture the item's drawing can touch.
    static void PlanRows(const DrawItem& item, ItemPlan& plan);

    cairo_t* cr_;
    cairo_surface_t* target_;
    RenderStats& stats_;
    Pass pass_;
    DeviceRect band_;
    ItemPlan* plan_ = nullptr;  // the item's, while it is painted
    bool uncut_ = false;        // what the plan's `uncut` says of the item being painted
    std::optional<TextPainter> text_;  // none in a band, which lays nothing out
    TurnedPictureBatch turned_;
    // What clips the widget being painted: the clip rectangle alone, or more (a fill's cut).
    DeviceRect clipRect_;
    bool clipIsRect_ = false;

    PictureCopies own_;
    PictureCopies& copies_;
};

}  // namespace engine
