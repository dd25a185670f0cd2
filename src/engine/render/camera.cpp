#include "engine/render/camera.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/material.h"
#include "engine/render/draw_record.h"
#include "engine/render/renderer.h"
#include "engine/render/view_inputs.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/widget_tree.h"

namespace engine {
namespace {

// Main thread only, as every component's life is.
int g_existing = 0;

}  // namespace

Camera::Camera() : drawn_(std::make_unique<ViewInputs>()), next_(std::make_unique<ViewInputs>()) {
    ++g_existing;
}

Camera::~Camera() {
    --g_existing;
}

int Camera::Existing() {
    return g_existing;
}

void Camera::SetOrthographicSize(float size) {
    if (size > 0.0f) {
        orthographicSize_ = size;
    }
}

void Camera::SetTargetTexture(std::shared_ptr<RenderTexture> target) {
    target_ = std::move(target);
    // What was drawn into the last target says nothing of this one, even at the same address.
    drawn_->Clear();
}

void Camera::SetViewport(Rect viewport) {
    const float x0 = std::clamp(viewport.x, 0.0f, 1.0f);
    const float y0 = std::clamp(viewport.y, 0.0f, 1.0f);
    const float x1 = std::clamp(viewport.x + viewport.width, 0.0f, 1.0f);
    const float y1 = std::clamp(viewport.y + viewport.height, 0.0f, 1.0f);
    viewport_ = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Rect Camera::PixelRect(int width, int height) const {
    if (width <= 0 || height <= 0) {
        return {};
    }
    // Edges round to whole pixels, so two cameras sharing an edge meet without a gap.
    auto edge = [](float fraction, int side) {
        return static_cast<float>(std::lround(fraction * static_cast<float>(side)));
    };
    const float left = edge(viewport_.x, width);
    const float right = edge(viewport_.x + viewport_.width, width);
    const float top = static_cast<float>(height) - edge(viewport_.y + viewport_.height, height);
    const float bottom = static_cast<float>(height) - edge(viewport_.y, height);
    return {left, top, right - left, bottom - top};
}

Rect Camera::ViewRect(int width, int height) const {
    if (Owner() == nullptr || width <= 0 || height <= 0) {
        return {};
    }
    const float viewHeight = orthographicSize_ * UIRoot::kReferenceHeight * Renderer::LayoutScale();
    const float viewWidth = viewHeight * static_cast<float>(width) / static_cast<float>(height);
    const Vec2 centre = Owner()->WorldPosition();
    return {centre.x - viewWidth * 0.5f, centre.y - viewHeight * 0.5f, viewWidth, viewHeight};
}

bool Camera::Render(RenderStats* stats) {
    if (target_ == nullptr || !target_->Valid()) {
        Log::Warning("Camera", Name() + " has no render target to draw into");
        return false;
    }
    const std::vector<Widget*> order = WidgetTree::DrawOrder(cullingMask_);
    // Recorded before drawing, so that nothing the drawing or its listeners do is taken as the
    // state it drew.
    RecordView(order);
    DrawTarget(order, stats);
    return true;
}

void Camera::RenderForFrame() {
    // The order is what the render would draw, laid out as it would lay it out, so the record
    // and the render share it.
    std::vector<Widget*> order = WidgetTree::DrawOrder(cullingMask_);
    RecordView(order);
    if (onPostRender_.Empty() && target_->Revision() == drawnRevision_ && next_->Same(*drawn_)) {
        return;
    }
    DrawTarget(order, nullptr);
}

void Camera::RecordView(const std::vector<Widget*>& order) {
    next_->Record(order, ViewRect(target_->Width(), target_->Height()), background_, viewport_,
                  cullingMask_, *target_);
}

void Camera::DrawTarget(const std::vector<Widget*>& order, RenderStats* stats) {
    if (stats != nullptr || !onPostRender_.Empty() || !DrawTargetAside(order)) {
        DrawView(target_->Surface(), target_->Width(), target_->Height(), order, stats);
    }
    target_->NoteDrawnOver();
    std::swap(drawn_, next_);
    drawnRevision_ = target_->Revision();
}

namespace {

// The renderer fills whole pictures, so a viewport is drawn apart and copied into its place; the
// pixels around it keep what they held.
void CopyViewport(const Image& part, const Rect& pixels, cairo_surface_t* surface) {
    cairo_t* cr = cairo_create(surface);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, part.Surface().get(), pixels.x, pixels.y);
    cairo_rectangle(cr, pixels.x, pixels.y, pixels.width, pixels.height);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
}

}  // namespace

bool Camera::DrawTargetAside(const std::vector<Widget*>& order) {
    const int width = target_->Width();
    const int height = target_->Height();
    const Rect pixels = PixelRect(width, height);
    const int w = static_cast<int>(pixels.width);
    const int h = static_cast<int>(pixels.height);
    if (w <= 0 || h <= 0) {
        return false;  // nothing drawn, nothing to hand over
    }
    // Detached: the tree may change before the worker draws it.
    std::shared_ptr<const DrawRecord> record =
        DrawRecord::Take(order, ViewRect(w, h), w, h, background_, true);
    if (record->showsLive) {
        return false;
    }
    const bool whole = w == width && h == height;
    target_->DrawAside([record = std::move(record), pixels, whole](cairo_surface_t* surface) {
        RenderStats stats;
        if (whole) {
            DrawRecordInto(surface, *record, stats);
            return;
        }
        // As DrawView does: the viewport drawn apart and copied in, the pixels around it kept.
        Image part(record->width, record->height);
        if (part.Empty()) {
            return;
        }
        DrawRecordInto(part.Surface().get(), *record, stats);
        CopyViewport(part, pixels, surface);
    }, whole);
    return true;
}

Image Camera::RenderToImage(int width, int height, RenderStats* stats) {
    Image image(width, height);
    if (!image.Empty()) {
        DrawView(image.Surface().get(), width, height, WidgetTree::DrawOrder(cullingMask_), stats);
    }
    return image;
}

void Camera::DrawView(cairo_surface_t* surface, int width, int height,
                      const std::vector<Widget*>& order, RenderStats* stats) {
    const Rect pixels = PixelRect(width, height);
    const int w = static_cast<int>(pixels.width);
    const int h = static_cast<int>(pixels.height);
    if (w == width && h == height) {
        Renderer::DrawInto(surface, order, ViewRect(width, height), background_, stats);
    } else if (w > 0 && h > 0) {
        Image part(w, h);
        if (part.Empty()) {
            return;
        }
        Renderer::DrawInto(part.Surface().get(), order, ViewRect(w, h), background_, stats);
        CopyViewport(part, pixels, surface);
    }
    drawing_ = surface;
    onPostRender_.Invoke(Name(), *this);
    drawing_ = nullptr;
}

bool Camera::DrawFullScreenQuad(const Material& material, int pass) {
    cairo_surface_t* surface = drawing_;
    if (surface == nullptr && target_ != nullptr && target_->Valid()) {
        surface = target_->Surface();
    }
    const std::shared_ptr<const Shader>& shader = material.GetShader();
    if (surface == nullptr || shader == nullptr || pass < 0 ||
        static_cast<size_t>(pass) >= shader->PassCount()) {
        return false;
    }
    const Rect pixels =
        PixelRect(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    cairo_surface_flush(surface);
    const PixelArea area{cairo_image_surface_get_data(surface),
                         cairo_image_surface_get_stride(surface),
                         static_cast<int>(pixels.x),
                         static_cast<int>(pixels.y),
                         static_cast<int>(pixels.width),
                         static_cast<int>(pixels.height)};
    const bool ran = shader->RunPass(static_cast<size_t>(pass), area, material);
    cairo_surface_mark_dirty(surface);
    if (drawing_ == nullptr) {
        target_->NoteDrawnOver();  // outside a render: straight into the target
    }
    return ran;
}

void Camera::OnEnable() {
    if (frameHook_ != 0 || !Engine::Exists()) {
        return;
    }
    Ref<Camera> self(this);
    frameHook_ = Engine::Get().AddStageHook(Engine::Stage::LateUpdate, [self] {
        Camera* camera = self.Get();
        if (camera != nullptr && camera->IsActiveAndEnabled() && camera->target_ != nullptr &&
            camera->target_->Valid()) {
            camera->RenderForFrame();
        }
    });
}

void Camera::OnDisable() {
    RemoveHook();
    // A resting camera holds no pictures alive; enabled again, it draws at once.
    drawn_->Clear();
    next_->Clear();
}

void Camera::OnDestroy() {
    RemoveHook();
}

void Camera::RemoveHook() {
    if (frameHook_ != 0 && Engine::Exists()) {
        Engine::Get().RemoveStageHook(frameHook_);
    }
    frameHook_ = 0;
}

}  // namespace engine
