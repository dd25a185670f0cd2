/*
 * Composes positions and rotations up the object tree and maps points between screen, viewport and
 * world. World values are worked out on each read by walking the ancestors, and the setters store
 * the local value that gives the requested world one. Screen conversions go through viewport
 * fractions, which are scaled by the view's half extents and turned by the camera's transform.
 * Enabled cameras sit in one shared list that the enable and disable hooks edit and the
 * main-camera lookup reads.
 */
#include "engine/scene_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/ui_root.h"

namespace engine {

// ---- Transform3D ----

Transform3D* Transform3D::ParentTransform() const {
    // The walk starts above the owner: finding the object's own transform here would make Position
    // and Rotation recurse without end.
    for (GameObject* above = Owner()->Parent(); above != nullptr; above = above->Parent()) {
        if (auto* transform = above->GetComponent<Transform3D>()) {
            return transform;
        }
    }
    return nullptr;
}

Transform3D& Transform3D::Of(GameObject& object) {
    if (auto* own = object.GetComponent<Transform3D>()) {
        return *own;
    }
    return *object.AddComponent<Transform3D>();
}

Vec3 Transform3D::Position() const {
    const Transform3D* parent = ParentTransform();
    if (parent == nullptr) {
        return localPosition;
    }
    // Under a parent at (10, 0, 0) turned 180 degrees about Y, a local (1, 0, 0) turns to (-1, 0,
    // 0) and lands at (9, 0, 0).
    return parent->Position() + parent->Rotation().Rotate(localPosition);
}

Quat Transform3D::Rotation() const {
    const Transform3D* parent = ParentTransform();
    return parent == nullptr ? localRotation : parent->Rotation() * localRotation;
}

void Transform3D::SetPosition(Vec3 world) {
    const Transform3D* parent = ParentTransform();
    localPosition =
        parent == nullptr ? world : parent->Rotation().Inverse().Rotate(world - parent->Position());
}

void Transform3D::SetRotation(Quat world) {
    const Transform3D* parent = ParentTransform();
    localRotation = parent == nullptr ? world : parent->Rotation().Inverse() * world;
}

void Transform3D::Translate(Vec3 offset, Space space) {
    const Vec3 world = space == Space::Self ? Rotation().Rotate(offset) : offset;
    SetPosition(Position() + world);
}

void Transform3D::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = Quat::AngleAxis(degrees, axis);
    SetPosition(point + turn.Rotate(Position() - point));
    // Multiplying from the left applies the turn after the present rotation, so the axis is read
    // in world space.
    SetRotation(turn * Rotation());
}

// ---- SceneCamera ----

namespace {

std::vector<Ref<SceneCamera>>& EnabledCameras() {
    static std::vector<Ref<SceneCamera>> cameras;
    return cameras;
}

}  // namespace

SceneCamera* SceneCamera::Main() {
    auto& cameras = EnabledCameras();
    // Emptied references go first, because the loop dereferences each entry.
    std::erase_if(cameras, [](const Ref<SceneCamera>& c) { return !c; });
    for (const Ref<SceneCamera>& camera : cameras) {
        if (camera->IsActiveAndEnabled()) {
            return camera.Get();
        }
    }
    return nullptr;
}

void SceneCamera::Awake() {
    Transform3D::Of(*Owner());
}

void SceneCamera::OnEnable() {
    // Appending keeps the list in order of enabling, so a camera switched off and on again goes
    // behind the others.
    EnabledCameras().emplace_back(this);
}

void SceneCamera::OnDisable() {
    std::erase(EnabledCameras(), Ref<SceneCamera>(this));
}

float SceneCamera::PixelWidth() const {
    return UIRoot::ScreenSize().x;
}

float SceneCamera::PixelHeight() const {
    return UIRoot::ScreenSize().y;
}

float SceneCamera::Aspect() const {
    const float height = PixelHeight();
    return height > 0.0f ? PixelWidth() / height : 1.0f;
}

float SceneCamera::HalfHeightAt(float depth) const {
    if (orthographic) {
        return orthographicSize;
    }
    // Degrees times pi / 360 is half the angle in radians: 60 degrees at depth 10 gives 10 *
    // tan(30 degrees), about 5.77.
    return depth * std::tan(fieldOfView * 3.14159265358979f / 360.0f);
}

Vec3 SceneCamera::ScreenToViewportPoint(Vec3 screen) const {
    const float w = PixelWidth();
    const float h = PixelHeight();
    return {w > 0.0f ? screen.x / w : 0.0f, h > 0.0f ? screen.y / h : 0.0f, screen.z};
}

Vec3 SceneCamera::ViewportToScreenPoint(Vec3 viewport) const {
    return {viewport.x * PixelWidth(), viewport.y * PixelHeight(), viewport.z};
}

Vec3 SceneCamera::ViewportToWorldPoint(Vec3 viewport) const {
    const Transform3D& transform = GetTransform3D();
    const float halfH = HalfHeightAt(viewport.z);
    const float halfW = halfH * Aspect();
    const Vec3 local{(viewport.x * 2.0f - 1.0f) * halfW, (viewport.y * 2.0f - 1.0f) * halfH,
                     viewport.z};
    return transform.Position() + transform.Rotation().Rotate(local);
}

Vec3 SceneCamera::WorldToViewportPoint(Vec3 world) const {
    const Transform3D& transform = GetTransform3D();
    const Vec3 local = transform.Rotation().Inverse().Rotate(world - transform.Position());
    // Behind a perspective camera the depth and both half extents are negative, which mirrors x
    // and y about the centre; the sign of the returned z tells the two cases apart.
    const float halfH = HalfHeightAt(local.z);
    const float halfW = halfH * Aspect();
    // A perspective camera has no extent at depth 0, so the centre is returned instead of dividing
    // by zero.
    if (halfH == 0.0f || halfW == 0.0f) {
        return {0.5f, 0.5f, local.z};
    }
    return {local.x / halfW * 0.5f + 0.5f, local.y / halfH * 0.5f + 0.5f, local.z};
}

Vec3 SceneCamera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vec3 SceneCamera::WorldToScreenPoint(Vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

}  // namespace engine
