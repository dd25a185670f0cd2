#pragma once
// A capture camera: renders the widgets on the layers of its culling mask into a render target,
// for room captures, share pictures and live previews.
//
// View. Orthographic, centred on the camera object's world position. An orthographic size of 1
// shows the UI's reference height (1280 layout units), as the UI camera does; the width follows
// the target's aspect. The view is measured in layout units whatever the camera object's own
// scale, and converted to world units by the current screen's layout scale, so a capture has the
// same picture on every screen.
//
// What it sees. Every scene root, each object by its layer against the camera's culling mask
// alone (the UI roots' masks do not apply), drawn in the tree's draw order (widget.h), clipping
// and alpha as renderer.h describes, over the background colour (transparent by default).
//
// When it renders. `Render()` draws at once, into the target texture. An active and enabled camera
// with a target also renders by itself once per frame, in the engine's late-update stage (after
// every Update, before routines resume), so a routine that changed the scene reads the new picture
// a frame later, and a Texture showing the target's live texture shows the latest render. The
// camera shares ownership of its target.
//
// That frame's render is skipped when it would draw the picture the target already holds: the
// camera keeps a record of what its last render was drawn from (the view and every widget it drew,
// view_inputs.h) and draws again only when the record made now differs, or when something else
// drew into the target since. Whatever changes what the camera shows (objects added, removed,
// moved, shown or hidden on its layers, a picture, a colour, a text, an animation under it, its
// own transform, size or target) therefore redraws it that very frame, and a still preview costs
// only the record. A camera with post-render listeners renders every frame, since they may draw
// something new each time.
//
// Viewport. The part of the picture the camera draws into, as fractions of it measured from its
// bottom-left corner ({x, y, width, height}; the whole picture, {0, 0, 1, 1}, by default). The
// view keeps the viewport's aspect, and the pixels outside it are left as they were, which is how
// a camera fitted to another aspect leaves bars. PixelRect gives the pixels it covers (rows from
// the top, as Image counts them).
//
// A render into the target that nothing reads at once (no stats asked for, no post-render
// listener) is recorded now and drawn on a worker; the target's readers wait for it (see
// render_texture.h), so what they read is the same picture.
//
// After each render (Render, the per-frame render and RenderToImage) the post-render listeners
// run, in the order added, while DrawFullScreenQuad draws into that very picture; outside them
// it draws into the target.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/render/image.h"
#include "engine/render/render_texture.h"
#include "engine/widgets/listeners.h"

namespace engine {

struct RenderStats;
class Material;
class ViewInputs;
class Widget;

class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    // Cameras in existence, live or being destroyed, active or not: none means no search of the
    // scene for one can find any.
    static int Existing();

    uint32_t CullingMask() const { return cullingMask_; }
    void SetCullingMask(uint32_t mask) { cullingMask_ = mask; }

    // Half the view's height in units of half the reference height; sizes of 0 or less are
    // ignored.
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size);

    const Color& BackgroundColor() const { return background_; }
    void SetBackgroundColor(Color color) { background_ = color; }

    const std::shared_ptr<RenderTexture>& TargetTexture() const { return target_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> target);

    const Rect& Viewport() const { return viewport_; }
    // Clamped to the unit square; a side of 0 or less leaves the camera drawing nothing.
    void SetViewport(Rect viewport);
    // The pixels of a picture of that size the viewport covers (whole pixels, rows from the top).
    Rect PixelRect(int width, int height) const;

    // The world rectangle seen on a viewport of that many pixels.
    Rect ViewRect(int width, int height) const;

    // Renders into the target now; false (and a warning) without a valid target.
    bool Render(RenderStats* stats = nullptr);
    // Renders into a new picture of that size, the target left alone; empty for a bad size.
    Image RenderToImage(int width, int height, RenderStats* stats = nullptr);

    int AddPostRenderListener(std::function<void(Camera&)> listener) {
        return onPostRender_.Add(std::move(listener));
    }
    bool RemovePostRenderListener(int id) { return onPostRender_.Remove(id); }
    // Runs the material's shader pass over the viewport's pixels of the picture just rendered
    // (or of the target); false without a picture, a shader or that pass.
    bool DrawFullScreenQuad(const Material& material, int pass = 0);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RemoveHook();
    // The late-update render: skipped when nothing it shows changed since the last.
    void RenderForFrame();
    // Records what the view shows now into `next_`; drawing the target then makes it `drawn_`.
    void RecordView(const std::vector<Widget*>& order);
    void DrawTarget(const std::vector<Widget*>& order, RenderStats* stats);
    // The target's drawing handed to a worker; false when it must be drawn in place.
    bool DrawTargetAside(const std::vector<Widget*>& order);
    void DrawView(cairo_surface_t* surface, int width, int height,
                  const std::vector<Widget*>& order, RenderStats* stats);

    uint32_t cullingMask_ = 0xFFFFFFFFu;
    float orthographicSize_ = 1.0f;
    Color background_{0.0f, 0.0f, 0.0f, 0.0f};
    std::shared_ptr<RenderTexture> target_;
    Rect viewport_{0.0f, 0.0f, 1.0f, 1.0f};
    Listeners<Camera&> onPostRender_;
    cairo_surface_t* drawing_ = nullptr;  // the picture of the render in progress
    int frameHook_ = 0;
    // What the target's picture was last drawn from by this camera, and the target's revision
    // after it; `next_` is the record being compared, kept to reuse its buffers.
    std::unique_ptr<ViewInputs> drawn_;
    std::unique_ptr<ViewInputs> next_;
    uint64_t drawnRevision_ = 0;
};

}  // namespace engine
