/*
 * Turns an ordered list of widgets into a list of draw items measured in picture pixels. Each
 * widget goes through one pass: its rectangle and clip are converted to pixels, it is dropped if
 * nothing of it can show, and what survives is filled in according to its kind and appended, so
 * items keep the order they were given. The recorder shares one record throughout and takes its
 * scale from that record's area and size, which must therefore be set first. A detached record
 * additionally stores paths and pixel copies, because it may be drawn after the widgets have
 * changed or gone.
 */
#include "engine/render/draw_record.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "engine/assets.h"
#include "engine/assets_cached.h"
#include "engine/render/image.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/turn.h"
#include "engine/widgets/bounds.h"
#include "engine/widgets/clip_panels.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/texture.h"
#include "engine/widgets/widget.h"

namespace engine {
namespace {

// Rectangles that are apart or merely touch give a size of zero, not a negative one: spans 0 to 10
// and 20 to 30 give x 20 and width 0, which IsEmpty then recognises.
DeviceRect Intersect(const DeviceRect& a, const DeviceRect& b) {
    const double x0 = std::max(a.x, b.x);
    const double y0 = std::max(a.y, b.y);
    const double x1 = std::min(a.Right(), b.Right());
    const double y1 = std::min(a.Bottom(), b.Bottom());
    return {x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0)};
}

bool IsEmpty(const DeviceRect& r) {
    return r.width <= 0.0 || r.height <= 0.0;
}

// Whether the fading band of `soft` along one axis (its first and last fraction of `length`)
// reaches into [from, to): only then does the fade change any pixel there.
bool FadeReaches(double start, double length, double soft, double from, double to) {
    if (soft <= 0.0) {
        return false;
    }
    // Each band takes at most half the length, so the two meet in the middle and never overlap.
    // With length 100, a softness of 20 gives bands 0 to 20 and 80 to 100, and a softness of 80 is
    // cut to 50.
    const double band = length > 0.0 ? std::min(0.5, soft / length) * length : 0.0;
    return from < start + band || to > start + length - band;
}

// What a widget may paint over, whatever turn it is painted at: the circle about its centre
// that holds its rectangle.
DeviceRect TurnedReach(const DeviceRect& box) {
    // The result is the square around that circle: a box of 30 by 40 has radius 25 and gives 50 by
    // 50 about the same centre.
    const double radius = 0.5 * std::hypot(box.width, box.height);
    const double cx = box.x + box.width * 0.5;
    const double cy = box.y + box.height * 0.5;
    return {cx - radius, cy - radius, 2.0 * radius, 2.0 * radius};
}

// Whether the painter can cut that part out of the picture (as WidgetPainter::Region does).
bool Inside(cairo_surface_t* picture, const AtlasSprite& entry) {
    // The far edges may touch the picture's: in a picture 64 wide, a part 16 wide fits at x 48 but
    // not at x 49.
    return entry.width > 0 && entry.height > 0 && entry.x >= 0 && entry.y >= 0 &&
           entry.x + entry.width <= cairo_image_surface_get_width(picture) &&
           entry.y + entry.height <= cairo_image_surface_get_height(picture);
}

class Recorder {
public:
    Recorder(DrawRecord& record)
        : record_(record),
          pixelsPerUnitX_(record.area.width > 0.0f
                              ? record.width / static_cast<double>(record.area.width)
                              : 0.0),
          pixelsPerUnitY_(record.area.height > 0.0f
                              ? record.height / static_cast<double>(record.area.height)
                              : 0.0) {}

    void Add(const Widget& widget);

private:
    // World y grows upward and picture y downward, so the top comes from the rectangle's upper
    // edge. With an area from y 0 to 10 drawn 100 pixels high, a rectangle at y 7 of height 2
    // lands at y 10, 20 pixels high.
    DeviceRect ToDevice(const Rect& world) const {
        const Rect& area = record_.area;
        return {(world.x - area.x) * pixelsPerUnitX_,
                (area.y + area.height - (world.y + world.height)) * pixelsPerUnitY_,
                world.width * pixelsPerUnitX_, world.height * pixelsPerUnitY_};
    }
    // Size and mirroring are kept apart: a world scale of -2 at 50 pixels per unit becomes 100
    // with flipX set.
    PaintScale ScaleOf(const GameObject& object) const {
        const Vec2 world = object.WorldScale();
        return {std::abs(world.x) * pixelsPerUnitX_, std::abs(world.y) * pixelsPerUnitY_,
                world.x < 0.0f, world.y < 0.0f};
    }
    DrawClip ClipOf(const Widget& widget) const;
    void RecordSprite(const Sprite& sprite, DrawItem& item);
    void RecordTexture(const Texture& texture, DrawItem& item);

    DrawRecord& record_;
    double pixelsPerUnitX_;
    double pixelsPerUnitY_;
};

DrawClip Recorder::ClipOf(const Widget& widget) const {
    DrawClip clip;
    // Starting from the whole picture also culls widgets that lie outside it under no panel at
    // all.
    clip.rect = {0.0, 0.0, static_cast<double>(record_.width),
                 static_cast<double>(record_.height)};
    ForEachClippingPanel(
        *widget.Owner(),
        [&](const Panel& panel, const GameObject& on) {
            const DeviceRect rect = ToDevice(panel.WorldClipRect());
            clip.rect = Intersect(clip.rect, rect);
            const Vec2 softness = panel.ClipSoftness();
            if (softness.x > 0.0f || softness.y > 0.0f) {
                const PaintScale scale = ScaleOf(on);
                // The panel's own rectangle is stored, not the running intersection, since the
                // fade is measured from that panel's edges. Softness is in the panel object's
                // units: 8 at a scale of 2 fades 16 pixels.
                clip.soft.push_back({rect, softness.x * scale.x, softness.y * scale.y});
            }
        },
        [](const GameObject&) {});
    return clip;
}

void Recorder::Add(const Widget& widget) {
    if (widget.Owner() == nullptr) {
        return;
    }
    const GameObject& owner = *widget.Owner();
    DrawItem item;
    item.box = ToDevice(widget.WorldRect());
    item.clip = ClipOf(widget);
    // Nothing can show through an empty clip, so the widget is dropped before its text or picture
    // is looked up.
    if (IsEmpty(item.clip.rect)) {
        return;
    }
    item.scale = ScaleOf(owner);
    const auto* label = ComponentCast<Label>(&widget);
    // Text may run past its rectangle (resizing labels, glyphs wider than estimated), so a label
    // is culled only when it is far away.
    const DeviceRect& box = item.box;
    DeviceRect reach = box;
    if (label != nullptr) {
        // A label 200 by 30 with a 20 unit font at scale 1.5 gets a margin of max(200, 30, 60) =
        // 200, hence a reach of 600 by 430. The font term keeps a label whose rectangle is empty
        // from being lost.
        const double margin =
            std::max({box.width, box.height, label->FinalFontSize() * item.scale.y * 2.0});
        reach = {box.x - margin, box.y - margin, box.width + 2 * margin, box.height + 2 * margin};
    } else if (IsEmpty(box)) {
        return;
    }
    // A turned widget's corners reach past its unturned rectangle.
    item.turn = Turn::WorldRotation(owner);
    if (IsEmpty(Intersect(item.turn != 0.0f ? TurnedReach(reach) : reach, item.clip.rect))) {
        return;
    }
    // A soft edge far from the widget would fade nothing, yet cost two picture-sized groups.
    const DeviceRect painted = Intersect(TurnedReach(reach), item.clip.rect);
    // With a panel spanning 0 to 400 and a softness of 20, a widget painted from 100 to 200
    // touches neither band, so that axis is set to 0. The axes are judged separately.
    for (SoftEdge& edge : item.clip.soft) {
        if (!FadeReaches(edge.rect.x, edge.rect.width, edge.softX, painted.x, painted.Right())) {
            edge.softX = 0.0;
        }
        if (!FadeReaches(edge.rect.y, edge.rect.height, edge.softY, painted.y, painted.Bottom())) {
            edge.softY = 0.0;
        }
    }
    item.alpha = widget.FinalAlpha();
    item.color = widget.GetColor();
    // A detached item leaves the owner null, which makes DrawItem::Path fall back to the stored
    // path.
    if (!record_.detached) {
        item.owner = &owner;
    }
    if (label != nullptr) {
        item.kind = DrawItem::Kind::Label;
        item.label = TextPainter::Look(*label, item.scale.y);
        if (record_.detached && !item.label.processed.empty()) {
            item.path = owner.Path();  // should the drawing find a word broken
        }
    } else if (const auto* sprite = ComponentCast<Sprite>(&widget)) {
        item.kind = DrawItem::Kind::Sprite;
        RecordSprite(*sprite, item);
    } else if (const auto* texture = ComponentCast<Texture>(&widget)) {
        item.kind = DrawItem::Kind::Texture;
        RecordTexture(*texture, item);
    }
    // A widget of none of the three kinds is still recorded, as Plain.
    record_.items.push_back(std::move(item));
}

void Recorder::RecordSprite(const Sprite& sprite, DrawItem& item) {
    SpriteLook& look = item.sprite;
    look.type = sprite.GetType();
    look.direction = sprite.GetFillDirection();
    look.fillAmount = sprite.FillAmount();
    look.invert = sprite.InvertFill();
    if (look.type == Sprite::Type::Filled && (look.direction == Sprite::FillDirection::Horizontal ||
                                              look.direction == Sprite::FillDirection::Vertical)) {
        // Only the two linear directions have a rectangle to show; the others are judged by their
        // fill amount below.
        look.filled = ToDevice(Space::LocalToWorld(*sprite.Owner(), sprite.FilledLocalRect()));
    }
    // A fill that shows nothing draws nothing, and never looks its picture up.
    if (look.type == Sprite::Type::Filled &&
        ((look.direction == Sprite::FillDirection::Horizontal ||
          look.direction == Sprite::FillDirection::Vertical)
             ? IsEmpty(look.filled)
             : look.fillAmount <= 0.0f)) {
        // The item itself is still appended by Add; with named left false, it is not reported as a
        // missing picture.
        return;
    }
    look.named = !sprite.AtlasName().empty() || !sprite.SpriteName().empty();
    if (!sprite.AtlasName().empty()) {
        look.atlas = Assets::LoadAtlas(sprite.AtlasName());
        // The entry is a bare pointer into the atlas, so look.atlas has to be held for as long as
        // the entry is used.
        look.entry = look.atlas ? look.atlas->Find(sprite.SpriteName()) : nullptr;
        if (look.entry != nullptr) {
            const std::shared_ptr<const TextureAsset>& texture = look.atlas->Texture();
            if (record_.detached && !assets_cached::PixelsDecoded(*texture)) {
                look.undecoded = texture;
            } else {
                look.picture = texture->Surface();
            }
        }
    }
    // What may not draw, so that the stats can name it: a picture missing, a part outside it, or
    // a picture whose decoding is still to come.
    if (look.named && (look.picture == nullptr || !Inside(look.picture.get(), *look.entry))) {
        // Reading the entry in the test is sound because the picture is set only where an entry
        // was found. A sprite name without an atlas also ends here, as "of no atlas".
        look.missingName =
            "sprite " + sprite.SpriteName() + " of " +
            (sprite.AtlasName().empty() ? std::string("no atlas") : sprite.AtlasName());
        if (record_.detached) {
            item.path = sprite.Owner()->Path();
        }
    }
}

void Recorder::RecordTexture(const Texture& texture, DrawItem& item) {
    TextureLook& look = item.texture;
    look.uv = texture.UvRect();
    look.hasContent = texture.HasContent();
    std::shared_ptr<const TextureAsset> asset = texture.Image();
    // An image set directly wins; the name is loaded only when there is none.
    if (asset == nullptr && !texture.TextureName().empty()) {
        asset = Assets::LoadTexture(texture.TextureName());
    }
    look.name = asset ? asset->Name() : texture.TextureName();
    if (asset != nullptr && record_.detached && !assets_cached::PixelsDecoded(*asset)) {
        if (look.hasContent) {
            item.path = texture.Owner()->Path();  // should it not decode
        }
        // The asset is moved away here, so its name has to be read before this point.
        look.undecoded = std::move(asset);
        return;
    }
    // One such texture marks the whole record, and nothing clears the mark again.
    if (asset != nullptr && RenderTexture::AwaitDrawn(*asset)) {
        record_.showsLive = true;
    }
    look.picture = asset ? asset->Surface() : nullptr;
    if (look.picture == nullptr) {
        if (record_.detached && look.hasContent) {
            item.path = texture.Owner()->Path();
        }
        return;
    }
    if (record_.detached && RenderTexture::IsLive(*asset)) {
        // A camera may draw into the target before this record is drawn: the picture shown is
        // the one it holds now.
        Image now = Image(look.picture);
        // Wrapping the surface in an Image shares its pixels, while copying that Image allocates a
        // new surface and copies the rows, so later drawing into the target does not reach the
        // record.
        look.picture = Image(now).Surface();
    }
}

}  // namespace

std::string DrawItem::Path() const {
    return owner != nullptr ? owner->Path() : path;
}

std::shared_ptr<DrawRecord> DrawRecord::Take(const std::vector<Widget*>& order, Rect area,
                                             int width, int height, Color background,
                                             bool detached) {
    auto record = std::make_shared<DrawRecord>();
    record->area = area;
    record->width = width;
    record->height = height;
    record->background = background;
    record->language = Renderer::TextLanguage();
    record->detached = detached;
    // A size of zero or less yields a record with no items, never a null one, and keeps Recorder
    // from working with a scale of zero.
    if (area.width > 0.0f && area.height > 0.0f && width > 0 && height > 0) {
        record->items.reserve(order.size());
        Recorder recorder(*record);
        for (const Widget* widget : order) {
            recorder.Add(*widget);
        }
    }
    return record;
}

}  // namespace engine
