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

#include <cstdint>
#include <memory>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/render/image.h"
#include "engine/render/render_texture.h"

namespace engine {

struct RenderStats;

class Camera : public Component {
public:
    Camera() = default;

    uint32_t CullingMask() const { return cullingMask_; }
    void SetCullingMask(uint32_t mask) { cullingMask_ = mask; }

    // Half the view's height in units of half the reference height; sizes of 0 or less are
    // ignored.
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size);

    const Color& BackgroundColor() const { return background_; }
    void SetBackgroundColor(Color color) { background_ = color; }

    const std::shared_ptr<RenderTexture>& TargetTexture() const { return target_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> target) { target_ = std::move(target); }

    // The world rectangle seen on a target of that many pixels.
    Rect ViewRect(int width, int height) const;

    // Renders into the target now; false (and a warning) without a valid target.
    bool Render(RenderStats* stats = nullptr);
    // Renders into a new picture of that size, the target left alone; empty for a bad size.
    Image RenderToImage(int width, int height, RenderStats* stats = nullptr) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RemoveHook();

    uint32_t cullingMask_ = 0xFFFFFFFFu;
    float orthographicSize_ = 1.0f;
    Color background_{0.0f, 0.0f, 0.0f, 0.0f};
    std::shared_ptr<RenderTexture> target_;
    int frameHook_ = 0;
};

}  // namespace engine
