#include "engine/render/camera.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/render/renderer.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/widget_tree.h"

namespace engine {

void Camera::SetOrthographicSize(float size) {
    if (size > 0.0f) {
        orthographicSize_ = size;
    }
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
    Renderer::DrawInto(target_->Surface(), WidgetTree::DrawOrder(cullingMask_),
                       ViewRect(target_->Width(), target_->Height()), background_, stats);
    return true;
}

Image Camera::RenderToImage(int width, int height, RenderStats* stats) const {
    Image image(width, height);
    if (!image.Empty()) {
        Renderer::DrawInto(image.Surface().get(), WidgetTree::DrawOrder(cullingMask_),
                           ViewRect(width, height), background_, stats);
    }
    return image;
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
            camera->Render();
        }
    });
}

void Camera::OnDisable() {
    RemoveHook();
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
