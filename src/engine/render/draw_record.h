#pragma once
// Inside the renderer: a render taken in two halves. Recording walks the draw order on the main
// thread and keeps, for each widget that will be drawn, everything the painters read of it (its
// rectangle on the picture, turn, mirror, colour and final alpha, the clips above it, and what
// its kind draws: a label's text and look with its font resolved, a sprite's atlas entry and
// picture, a texture's picture and UV rectangle). Pictures are held by shared ownership, so a
// record outlives the tree and the asset cache it came from. Drawing the record (WidgetPainter)
// then reads nothing but the record and the pictures it holds, and may run on any thread.
//
// A detached record is one drawn later than it is made: the tree may have changed or gone by
// then, so it also keeps the object paths the stats name, and a copy of the pixels of any render
// target it shows (a camera may draw into the target meanwhile). A record drawn at once reads
// those from the tree instead, which still stands as it was. A picture a detached record shows
// whose pixels were never decoded is decoded by whoever draws the record: a picture's first use
// costs the recording thread nothing (a failure's warning is written on the drawing thread, which
// keeps it for the main thread with a LogCapture).
// Not for use outside src/engine/render/.

#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/render/text_painter.h"
#include "engine/widgets/sprite.h"

typedef struct _cairo_surface cairo_surface_t;

namespace engine {

class AtlasAsset;
class GameObject;
class TextureAsset;
class Widget;
struct AtlasSprite;

// A clipping panel's soft edges, in picture pixels; an axis faded by 0 is not faded.
struct SoftEdge {
    DeviceRect rect;
    double softX = 0.0;
    double softY = 0.0;
};

// What the clipping panels above a widget leave of the picture.
struct DrawClip {
    DeviceRect rect;
    std::vector<SoftEdge> soft;
};

// Pixels per unit of an object's own space, and whether it is mirrored.
struct PaintScale {
    double x = 1.0;
    double y = 1.0;
    bool flipX = false;
    bool flipY = false;
};

struct SpriteLook {
    Sprite::Type type = Sprite::Type::Simple;
    Sprite::FillDirection direction = Sprite::FillDirection::Horizontal;
    float fillAmount = 1.0f;
    bool invert = false;
    // What a linear fill shows, on the picture; empty when it shows nothing.
    DeviceRect filled;
    // Whether it names a picture at all: one that names none and has none is a box of colour,
    // and no missing picture.
    bool named = false;
    // "sprite NAME of ATLAS", for the stats should the picture not draw.
    std::string missingName;
    std::shared_ptr<const AtlasAsset> atlas;
    const AtlasSprite* entry = nullptr;  // in `atlas`
    std::shared_ptr<cairo_surface_t> picture;
    // A detached record's picture whose pixels were not decoded yet, for the drawing to decode.
    std::shared_ptr<const TextureAsset> undecoded;
};

struct TextureLook {
    Rect uv;
    bool hasContent = false;
    std::string name;  // the asset's, or the texture's when it did not load
    std::shared_ptr<cairo_surface_t> picture;
    std::shared_ptr<const TextureAsset> undecoded;  // as a sprite's
};

struct DrawItem {
    enum class Kind : unsigned char { Plain, Label, Sprite, Texture };
    Kind kind = Kind::Plain;
    DeviceRect box;  // the widget's rectangle on the picture
    DrawClip clip;
    float turn = 0.0f;  // counter-clockwise degrees on screen
    double alpha = 1.0;
    Color color;
    PaintScale scale;
    // The object, while the tree stands (a record drawn at once); a detached record keeps the
    // path instead, when the stats may name it.
    const GameObject* owner = nullptr;
    std::string path;
    LabelLook label;
    SpriteLook sprite;
    TextureLook texture;

    std::string Path() const;
};

class DrawRecord {
public:
    // The widgets of `order` (bottom first) as a render of `area` (world units) into a picture of
    // `width` × `height` over `background` would draw them now, in the current text language;
    // the widgets it would cull are left out.
    static std::shared_ptr<DrawRecord> Take(const std::vector<Widget*>& order, Rect area,
                                            int width, int height, Color background,
                                            bool detached);

    Rect area;
    int width = 0;
    int height = 0;
    Color background;
    std::string language;
    bool detached = false;
    // Whether it shows the live texture of a render target: drawing it into that target reads
    // what it writes, so it is drawn where it is made.
    bool showsLive = false;
    std::vector<DrawItem> items;
};

struct RenderStats;

class PictureCopies;

// The record drawn into a surface of its size, which is first filled with its background; any
// thread, as the record allows. `kept`, when given, holds the copies of pictures the last drawing
// made and takes this one's (widget_painter.h). A recorded screen drawn later is drawn in bands of
// rows instead (BandPlan, in renderer.cpp).
void DrawRecordInto(cairo_surface_t* target, const DrawRecord& record, RenderStats& out,
                    PictureCopies* kept = nullptr);

}  // namespace engine
