#pragma once
// The software renderer: draws the widget tree into an RGBA picture with Cairo and Pango, for the
// app's screenshots and for render-to-texture captures (see camera.h for cameras that draw layers
// into a render target every frame).
//
// What is drawn, and in which order, is the tree's draw order (widget.h): visible widgets only,
// bottom first. A view maps a world (screen) rectangle onto the picture: world y grows upwards,
// picture rows run downwards, and world units stretch to fit the picture's size. Each widget draws
// its world rectangle:
//   Widget    a plain widget (no picture) fills its rectangle with its colour at its final alpha.
//   Sprite    the sprite's rectangle of its atlas texture, tinted by the colour: Simple stretches
//             it, Sliced keeps the borders at their size (one atlas pixel per widget unit) and
//             stretches the middle, Tiled repeats it at its size from the bottom-left corner,
//             Filled shows the fill amount of it (Horizontal from the left, Vertical from the
//             bottom, Radial90 clockwise from the top edge around the bottom-left corner,
//             Radial180 clockwise from the left around the bottom centre, Radial360 clockwise from
//             the top around the centre; inverted fills run the other way). A missing atlas or
//             sprite draws the same area as a rectangle of the colour, and counts as missing.
//   Texture   the held image, else the named texture, scaled into the rectangle; the UV rectangle
//             picks the part shown (0..1, y from the picture's bottom; outside 0..1 it repeats).
//             A missing texture draws nothing and counts as missing.
//   Label     the processed text at the final font size, in the label's font (its font asset's
//             family and weight; Noto Sans CJK KR by default, with fontconfig's fallback for any
//             character it lacks), lines one font size apart plus the spacing, wrapped again at
//             the width should real glyphs run wider than the label's estimate, shrunk further or
//             cut as its overflow says, aligned across the width and placed vertically by the
//             pivot (top, centre or bottom).
// A negative world scale mirrors sprites and textures. Every enabled clipping panel at or above a
// widget cuts it to its clip rectangle, with the panel's soft edges faded in.
//
// A widget turned (a rotation in its world transform) is drawn turned about its rectangle's
// centre. Its pictures, drawn with the bilinear filter, go through the renderer's own compositing
// rather than Cairo's (turned_picture.h): the same picture but for a level or two of rounding in
// a channel, at a fraction of the cost.
//
// Same tree, same picture: drawing is deterministic, fonts unhinted and unscaled by the screen's
// resolution. Calls run on the main thread and return at once; a large batch of turned pictures
// is drawn in bands of rows on the workers meanwhile, which changes no pixel. A recorded screen
// is drawn in bands of rows on the workers, which changes no pixel either.
//
// A render is two steps: recording, on the main thread, what each widget to be drawn shows (its
// place, look and pictures, the pictures held), and drawing that record with Cairo and Pango.
// The calls below do both at once. A screen can also be recorded now and drawn later, on another
// thread, while the game goes on (RecordScreen): the picture and stats are those the screen had
// when it was recorded.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/render/image.h"

namespace engine {

class DrawRecord;
class UIRoot;
class Widget;

// What one render did, for tests and diagnostics.
struct RenderStats {
    int widgets = 0;          // widgets drawn (culled ones not counted)
    int labels = 0;           // labels with text drawn
    int missingGlyphs = 0;    // characters no installed font could show (drawn as boxes)
    int missingPictures = 0;  // sprites and textures whose picture did not load
    // Pictures drawn under a turn by the renderer's own compositing rather than Cairo's (their
    // channels may differ from Cairo's by a level or two).
    int turnedPictures = 0;
    // The bands of rows the picture was drawn in, each on a thread of its own: 1 when drawn
    // whole (DeferredDraw::Draw draws a tall picture in bands).
    int bands = 1;
    // What each of those asked for, in drawing order: "sprite NAME of ATLAS" ("of no atlas" when
    // it names none) or "texture NAME".
    std::vector<std::string> missingPictureNames;
    // The object path of each of those, in the same order.
    std::vector<std::string> missingPicturePaths;
    // Labels whose drawn lines break inside a word (a line that starts in the middle of one):
    // the label's path and the two pieces either side of the break, "Traini / ng".
    struct BrokenWord {
        std::string path;
        std::string where;
    };
    std::vector<BrokenWord> brokenWords;
};

class BandPlan;
class PictureCopies;

// What drawing a recorded screen leaves for the next one (DeferredDraw::Draw): a canvas, and the
// copies it made of the pictures it showed (parts of atlases cut out and tinted, pictures shrunk
// for the best filter), which the next drawing of the same pictures takes instead of making them
// again; a copy the last drawing did not use is let go. Its memory is held until it is let go.
// For one thread at a time.
class DrawReuse {
public:
    DrawReuse();
    ~DrawReuse();
    DrawReuse(DrawReuse&&) noexcept;
    DrawReuse& operator=(DrawReuse&&) noexcept;

    // Drawn into when it has the picture's size: the drawing sets every pixel of it, so a canvas
    // kept from the last picture saves making one (a screen's worth of fresh pages, each faulted
    // in and cleared by the kernel). Taken by the drawing either way.
    Image canvas;

private:
    friend class DeferredDraw;
    friend class PlannedDraw;
    std::unique_ptr<PictureCopies> copies_;
};

class PlannedDraw;

// A screen recorded to be drawn later (Renderer::RecordScreen). Movable, not copyable; `Draw`
// runs once, on any thread, and touches nothing but what the record holds.
class DeferredDraw {
public:
    DeferredDraw();
    ~DeferredDraw();
    DeferredDraw(DeferredDraw&&) noexcept;
    DeferredDraw& operator=(DeferredDraw&&) noexcept;

    // The picture's size: 0 × 0 when no picture of the screen's size could be made.
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Blank() const { return width_ == 0; }
    // The picture and stats Renderer::Screen would have given when the screen was recorded,
    // drawn with what `reuse` holds from the last drawing, which it then holds from this one.
    Image Draw(RenderStats* stats = nullptr, DrawReuse* reuse = nullptr) &&;
    // Draw in two steps, for a thread that has other work for the workers in between (the last
    // picture's PNG): everything of the drawing but the pixels now (the stats, set now, the
    // picture copies, the labels laid out), and the pixels when the planned draw is drawn, into
    // what `reuse` holds as its canvas by then. `stats` and `reuse` must outlive the planned
    // draw; the picture copies of `reuse` are its own until it is drawn or dropped.
    PlannedDraw Plan(RenderStats* stats = nullptr, DrawReuse* reuse = nullptr) &&;

private:
    friend class Renderer;
    // The picture itself is made by the drawing: a screen's worth of pixels to clear is work the
    // recording thread need not do.
    int width_ = 0;
    int height_ = 0;
    std::shared_ptr<const DrawRecord> record_;
};

// A recorded screen planned, to be drawn (DeferredDraw::Plan). Movable, not copyable.
class PlannedDraw {
public:
    PlannedDraw();
    ~PlannedDraw();
    PlannedDraw(PlannedDraw&&) noexcept;
    PlannedDraw& operator=(PlannedDraw&&) noexcept;

    // The picture DeferredDraw::Draw would have given, drawn into the canvas its `reuse` holds
    // now when that has the picture's size. Once.
    Image Draw() &&;

private:
    friend class DeferredDraw;
    int width_ = 0;
    int height_ = 0;
    std::shared_ptr<const DrawRecord> record_;
    DrawReuse* reuse_ = nullptr;
    std::unique_ptr<BandPlan> plan_;
    // A picture too short for bands (or a record with nothing to plan) is drawn whole: with what
    // the stats need and what it draws with.
    RenderStats* stats_ = nullptr;
    std::unique_ptr<RenderStats> own_stats_;  // the plan's, when the caller wants none
};

class Renderer {
public:
    // The screen: every scene root through its UI root's culling mask, at UIRoot::ScreenSize(),
    // over opaque black. What the runner's `shot` writes.
    static Image Screen(RenderStats* stats = nullptr);
    // The screen as Screen would draw it now, recorded to be drawn later (DeferredDraw::Draw).
    static DeferredDraw RecordScreen();
    // One UI root's tree as its screen shows it, scaled into a picture of that size, over opaque
    // black.
    static Image Root(UIRoot& root, int width, int height, RenderStats* stats = nullptr);
    // The object and everything below it, alone; `area` (world units) fills the picture, whose
    // background stays transparent.
    static Image Subtree(GameObject& object, Rect area, int width, int height,
                         RenderStats* stats = nullptr);
    // The widgets on the layers of `layerMask` over every scene root, whatever the UI roots see,
    // the way a camera looks at them; transparent background.
    static Image Layers(uint32_t layerMask, Rect area, int width, int height,
                        RenderStats* stats = nullptr);
    // A capture of an object at one pixel per layout unit: the area is its own widget's rectangle,
    // or the bounds of what its subtree draws when it has no sized widget; transparent
    // background. The empty image when nothing under it draws.
    static Image Capture(GameObject& object, RenderStats* stats = nullptr);

    // Draws widgets (bottom first) into a Cairo image surface, which is first filled with
    // `background`; `area` fills the surface. What the functions above and cameras share.
    static void DrawInto(cairo_surface_t* target, const std::vector<Widget*>& order, Rect area,
                         Color background, RenderStats* stats = nullptr);

    // The language text is shaped for (a BCP 47 tag such as "ko", "ja", "zh-cn", "zh-tw", "en"):
    // Chinese characters take that language's forms. Text holding kana is always shaped as
    // Japanese, text holding Hangul as Korean. Empty (the default): the system's language.
    static void SetTextLanguage(std::string tag);
    static const std::string& TextLanguage();

    // World pixels per layout unit on the current screen, what captures divide by.
    static float LayoutScale();
};

}  // namespace engine
