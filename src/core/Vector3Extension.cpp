/*
 * Scales points between the room's design space and its visible size, and maps them between the
 * screen and a camera's view with the UI root's scale applied. The room conversions take their
 * factors from Utils::GetAdjustedSpaceSize, while the camera ones go through a 0 to 1 viewport
 * position. The root and the camera are looked up again on each call, so no pointer outlives a
 * scene change.
 */
#include "core/Vector3Extension.h"

#include "core/UtilsScreen.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/widgets/ui_root.h"

namespace {

engine::UIRoot* FindUIRoot() {
    engine::GameObject* object = engine::GameObject::Find("UI Root");
    return object != nullptr ? object->GetComponent<engine::UIRoot>() : nullptr;
}

float RootScale(const engine::UIRoot& root) {
    return root.Owner()->WorldScale().y;
}

// The first active camera of the scene; the walk over every object is skipped when no camera
// exists at all, which is most screens (a room places many props through here).
engine::Camera* FindCamera() {
    return engine::Camera::Existing() > 0 ? engine::FindObjectOfType<engine::Camera>() : nullptr;
}

}  // namespace

Vector3 Vector3Extension::OriginToAdjustedApplyRatio(Vector3 point) {
    // Tested before the size is asked for: without a root that size is zero and would collapse the
    // point to the origin.
    if (FindUIRoot() == nullptr) {
        return point;
    }
    const Vector3 adjusted = Utils::GetAdjustedSpaceSize();
    // On a 1080 by 1920 screen the adjusted space is 2304 by 1280, so (1440, 800) becomes (1152,
    // 640).
    return {point.x * adjusted.x / Utils::SPACE_W, point.y * adjusted.y / Utils::SPACE_H, point.z};
}

Vector3 Vector3Extension::AdjustedToOriginApplyRatio(Vector3 point) {
    // Without this test the zero size would become a divisor below.
    if (FindUIRoot() == nullptr) {
        return point;
    }
    const Vector3 adjusted = Utils::GetAdjustedSpaceSize();
    return {point.x * Utils::SPACE_W / adjusted.x, point.y * Utils::SPACE_H / adjusted.y, point.z};
}

engine::Vec2 Vector3Extension::SpaceBgScale(engine::Vec2 o) {
    if (FindUIRoot() == nullptr) {
        return o;
    }
    // Only o.y counts, and it must not be zero. An adjusted height of 1280 with o.y = 2048 gives
    // 0.625 x 2.56 = 1.6.
    const float scale = Utils::GetAdjustedSpaceSize().y / o.y * 2.56f;
    return {scale, scale};
}

Vector3 Vector3Extension::ApplyRootScale(Vector3 point) {
    engine::UIRoot* root = FindUIRoot();
    if (root == nullptr) {
        return point;
    }
    const float s = RootScale(*root);
    return {point.x * s, point.y * s, point.z * s};
}

Vector3 Vector3Extension::InapplyRootScale(Vector3 point) {
    engine::UIRoot* root = FindUIRoot();
    if (root == nullptr) {
        return point;
    }
    const float s = RootScale(*root);
    // The root's vertical scale must not be zero here.
    return {point.x / s, point.y / s, point.z / s};
}

Vector3 Vector3Extension::LocalToWorld(Vector3 point) {
    engine::UIRoot* root = FindUIRoot();
    engine::Camera* camera = FindCamera();
    if (root == nullptr || camera == nullptr) {
        return point;
    }
    // The UI camera's world is the screen in pixels: its viewport position is the point over
    // the screen size.
    const engine::Vec2 screen = engine::UIRoot::ScreenSize();
    const float vx = point.x / screen.x;
    const float vy = point.y / screen.y;
    const engine::Rect view =
        camera->ViewRect(static_cast<int>(screen.x), static_cast<int>(screen.y));
    // The root scale comes last, over the view's offset too. With a view starting at x 100 and 500
    // wide, vx = 0.25 gives 225 before scaling.
    return ApplyRootScale({view.x + vx * view.width, view.y + vy * view.height, point.z});
}

Vector3 Vector3Extension::WorldToLocal(Vector3 point) {
    engine::UIRoot* root = FindUIRoot();
    engine::Camera* camera = FindCamera();
    if (root == nullptr || camera == nullptr) {
        return point;
    }
    const engine::Vec2 screen = engine::UIRoot::ScreenSize();
    const engine::Rect view =
        camera->ViewRect(static_cast<int>(screen.x), static_cast<int>(screen.y));
    // A view without width or height yields 0 on that axis instead of a division by zero.
    const float vx = view.width != 0.0f ? (point.x - view.x) / view.width : 0.0f;
    const float vy = view.height != 0.0f ? (point.y - view.y) / view.height : 0.0f;
    return InapplyRootScale({vx * screen.x, vy * screen.y, point.z});
}
