/*
 * Runs once in Awake: the screen's aspect over the reference decides which side of the viewport
 * shrinks.
 */
#include "core/CameraResolution.h"

#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/widgets/ui_root.h"

void CameraResolution::Awake() {
    engine::Camera* camera = Owner()->GetComponent<engine::Camera>();
    const engine::Vec2 screen = engine::UIRoot::ScreenSize();
    if (camera == nullptr || screen.x <= 0.0f || screen.y <= 0.0f) {
        engine::Log::Warning("CameraResolution", Name() + " has no camera or screen to fit");
        return;
    }
    // A square screen gives 1 / 0.5625 = 1.78, so the width becomes 0.5625 and the left edge
    // 0.21875.
    const float x = (screen.x / screen.y) / kReferenceAspect;
    engine::Rect rect = camera->Viewport();
    if (x >= 1.0f) {
        rect.width = 1.0f / x;
        rect.x = (1.0f - 1.0f / x) / 2.0f;
    } else {
        rect.height = x;
        rect.y = (1.0f - x) / 2.0f;
    }
    camera->SetViewport(rect);
}
