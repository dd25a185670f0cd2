#pragma once
// A render target: a picture of fixed size that cameras draw into and that a Texture widget can
// show while it is being drawn (a live preview), and that is read back into an Image when a
// capture is taken.
//
// Ownership: callers hold targets through shared pointers (a camera shares the one it draws into).
// `AsTexture()` hands out a texture that shares these very pixels, so a widget showing it shows
// every later render too; a texture that must not change takes `ReadPixels().ToTexture(...)`.
// A target of an unusable size (a side outside 1..Image::kMaxSide) is logged once and stays
// invalid: it has no texture, renders into it do nothing and reading it back gives the empty
// image. Main thread only.
//
// A camera may hand its drawing of the target to a worker (DrawAside): whatever reads or draws the
// pixels after (ReadPixels, Surface, Clear, a render that shows the live texture) first waits for
// that drawing, or does it itself when no worker has started it, so every reader sees the pixels
// the drawing leaves, as if it had been done in place. What the drawing logs is written on the
// main thread when it is waited for.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/math.h"
#include "engine/render/image.h"

namespace engine {

class TextureAsset;

class RenderTexture {
public:
    // Starts transparent black.
    RenderTexture(std::string name, int width, int height);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    const std::string& Name() const { return name_; }
    int Width() const { return image_.Width(); }
    int Height() const { return image_.Height(); }
    bool Valid() const { return !image_.Empty(); }

    void Clear(Color color);
    // A copy of the pixels as they are now.
    Image ReadPixels() const {
        Settle();
        return image_;
    }
    // The pixels as they are now, handed over rather than copied, for a target read back once:
    // a full-screen capture would otherwise hold its pixels twice at the moment it is read, the
    // game's highest memory. The target is invalid after (renders into it draw nothing, reading
    // it again gives the empty image); a widget showing its live texture keeps the last pixels.
    Image TakePixels();
    // The live texture over these pixels; null when the target is invalid.
    const std::shared_ptr<const TextureAsset>& AsTexture() const { return texture_; }

    // For the engine's drawing code: the surface drawn into; null when invalid. Whatever draws
    // into it calls NoteDrawnOver after, so that its revision moves with its pixels.
    cairo_surface_t* Surface() const {
        Settle();
        return image_.Surface().get();
    }
    void NoteDrawnOver() { ++revision_; }
    // Draws into the surface on a worker, after any drawing handed aside before; `draw` must
    // touch nothing the main thread may change meanwhile. Nothing when the target is invalid.
    // A drawing that sets every pixel without reading any (`whole`) makes one handed aside before
    // and not started yet pointless: no one can read what it would have drawn, so it is dropped.
    void DrawAside(std::function<void(cairo_surface_t*)> draw, bool whole);
    // The live texture's target, if `texture` is one, made to hold its pixels as drawn: true then.
    static bool AwaitDrawn(const TextureAsset& texture);

    // How many times the pixels were drawn over since it was made (Clear included): while it
    // holds, a picture shown through the live texture is the same.
    uint64_t Revision() const { return revision_; }
    // The same for the live texture of a target that still exists; 0 for any other texture,
    // whose pixels never change.
    static uint64_t RevisionOf(const TextureAsset& texture);
    // Whether the texture is the live texture of a target that still exists, whose pixels the
    // next render into it changes.
    static bool IsLive(const TextureAsset& texture);

private:
    struct Pending;
    // Waits for the drawing handed aside, if any, and writes what it logged; `drop`: does not
    // draw it should no worker have started it.
    void Settle(bool drop = false) const;

    std::string name_;
    Image image_;
    std::shared_ptr<const TextureAsset> texture_;
    uint64_t revision_ = 0;
    mutable std::shared_ptr<Pending> pending_;
};

}  // namespace engine
