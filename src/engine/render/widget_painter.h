#pragma once
// Inside the renderer: draws one widget at a time onto a Cairo context, as renderer.h describes.
// Not for use outside src/engine/render/.

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/math.h"
#include "engine/render/text_painter.h"
#include "engine/render/turned_picture.h"

typedef struct _cairo_surface cairo_surface_t;

namespace engine {

class GameObject;
class Label;
class Panel;
class Sprite;
class Texture;
class Widget;
struct AtlasSprite;
struct RenderStats;

class WidgetPainter {
public:
    // `area` (world units) fills the `width` × `height` surface behind `cr`.
    WidgetPainter(cairo_t* cr, Rect area, int width, int height, const std::string& language,
                  RenderStats& stats);
    ~WidgetPainter();
    WidgetPainter(const WidgetPainter&) = delete;
    WidgetPainter& operator=(const WidgetPainter&) = delete;

    void Paint(const Widget& widget);
    // Draws what is still queued of the turned pictures; call before reading the surface.
    void Finish();

private:
    struct SoftEdge {
        DeviceRect rect;
        double softX = 0.0;
        double softY = 0.0;
    };
    // What the clipping panels above a widget leave of the picture.
    struct Clip {
        DeviceRect rect;
        bool empty = false;
        std::vector<SoftEdge> soft;
    };
    // Pixels per unit of an object's own space, and whether it is mirrored.
    struct Scale {
        double x = 1.0;
        double y = 1.0;
        bool flipX = false;
        bool flipY = false;
    };

    DeviceRect ToDevice(const Rect& world) const;
    Scale ScaleOf(const GameObject& object) const;
    Clip ClipOf(const Widget& widget) const;
    void ApplyClip(const Clip& clip);
    void FadeSoftEdges(const Clip& clip);

    void PaintLabel(const Label& label, const DeviceRect& box, double alpha);
    void PaintSprite(const Sprite& sprite, const DeviceRect& box, double alpha);
    void PaintTexture(const Texture& texture, const DeviceRect& box, double alpha);
    void FillRect(const DeviceRect& rect, const Color& color, double alpha);
    void FillPath(const Color& color, double alpha);
    // Narrows the clip to what a filled sprite shows; false when that is nothing.
    bool ClipToFill(const Sprite& sprite, const DeviceRect& box);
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

    cairo_t* cr_;
    cairo_surface_t* target_;
    Rect area_;
    int width_;
    int height_;
    double pixelsPerUnitX_;
    double pixelsPerUnitY_;
    RenderStats& stats_;
    TextPainter text_;
    TurnedPictureBatch turned_;
    // What clips the widget being painted: the clip rectangle alone, or more (a fill's cut).
    DeviceRect clipRect_;
    bool clipIsRect_ = false;

    using RegionKey = std::tuple<cairo_surface_t*, int, int, int, int, float, float, float>;
    struct RegionCopy {
        std::shared_ptr<cairo_surface_t> source;  // kept alive so its address stays unique
        std::shared_ptr<cairo_surface_t> copy;
    };
    std::map<RegionKey, RegionCopy> regions_;
    using ShrunkKey = std::tuple<cairo_surface_t*, double, double, double, double, int, int>;
    struct ShrunkCopy {
        std::shared_ptr<cairo_surface_t> source;
        std::shared_ptr<cairo_surface_t> copy;
    };
    std::map<ShrunkKey, ShrunkCopy> shrunk_;
};

}  // namespace engine
