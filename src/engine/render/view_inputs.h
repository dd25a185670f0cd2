#pragma once
// Inside the renderer: everything a camera's picture is drawn from, as one record, so that a
// camera can tell that a render now would draw the very picture it drew last time, and skip it.
// Not for use outside src/engine/render/.
//
// The record is read from the tree, not told of changes: whatever changed a widget, and however
// (a setter, a transform written in place, an animation, a layout, a parent moved or hidden), the
// record made after it differs. It holds what the painters read (widget_painter.cpp,
// text_painter.cpp): the view itself (area, background, viewport, target, text language) and, for
// each widget in drawing order (which already holds which widgets are visible, on the layers
// seen, and their order), its identity, its world placement (position, scale, turn, size, pivot),
// its final alpha and colour, every clip rectangle and soft edge above it, and what its kind
// draws: a label's text and style, a sprite's atlas and fill, a texture's picture and UV
// rectangle. Pictures count as the asset they resolve to, held so that no later asset takes their
// address; a render target's live texture counts with its revision, since its pixels change.
//
// A view can also be live: something in it can change with nothing in the tree changing, so it
// must be drawn every frame as before. An atlas, texture or font that is named but not in the
// asset cache (the next render looks for its file again, which may have arrived), and a texture
// showing the very target being drawn into (the render logs that it skips it). A live record
// equals no other.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace engine {

class RenderTexture;
class Widget;

class ViewInputs {
public:
    // Records the view: `area` (world units) drawn over `background` into `target`'s `viewport`,
    // the widgets of `order` bottom first.
    void Record(const std::vector<Widget*>& order, Rect area, Color background, Rect viewport,
                uint32_t cullingMask, const RenderTexture& target);
    // Forgets the record: the next one differs from it.
    void Clear();

    bool Live() const { return live_; }
    bool Same(const ViewInputs& other) const {
        return recorded_ && other.recorded_ && !live_ && !other.live_ && bytes_ == other.bytes_;
    }

private:
    void Put(const void* data, size_t size) {
        bytes_.append(static_cast<const char*>(data), size);
    }
    template <class T>
    void Put(const T& value) {
        Put(&value, sizeof value);
    }
    void PutText(std::string_view text);
    void PutWidget(const Widget& widget, const RenderTexture& target);
    // A loaded asset the painter reads, by its address, held so that no other asset takes that
    // address while the record stands. One that cannot be loaded makes the view live: false.
    template <class Asset>
    bool PutAsset(std::shared_ptr<const Asset> asset) {
        if (asset == nullptr) {
            live_ = true;
            return false;
        }
        Put(asset.get());
        held_.push_back(std::move(asset));
        return true;
    }

    std::string bytes_;
    std::vector<std::shared_ptr<const void>> held_;
    bool live_ = false;
    bool recorded_ = false;
};

}  // namespace engine
