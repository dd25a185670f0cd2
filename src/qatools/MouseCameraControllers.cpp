#ifdef RUNWAY_QA_TOOLS

#include "qatools/MouseCameraControllers.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/scene_camera.h"
#include "engine/widgets/ui_root.h"

namespace qatools {
namespace {

using engine::Input;
using engine::SceneCamera;
using engine::Vec3;

Vec3 Mouse() {
    const engine::Vec2 p = Input::MousePosition();
    return {p.x, p.y, 0.0f};
}

float Now() {
    return static_cast<float>(engine::Engine::Get().Time().time);
}

// The world point of a screen corner, through the main camera; null without one.
bool CornerInWorld(float x, float y, Vec3& world) {
    const SceneCamera* camera = SceneCamera::Main();
    if (camera == nullptr) {
        return false;
    }
    world = camera->ScreenToWorldPoint({x, y, 0.0f});
    return true;
}

float ScreenWidth() {
    return engine::UIRoot::ScreenSize().x;
}

float ScreenHeight() {
    return engine::UIRoot::ScreenSize().y;
}

}  // namespace

// ---- the shared bounds and zoom ----

bool CameraBounds::isWithinLeftBorder() const {
    Vec3 p;
    return CornerInWorld(0.0f, 0.0f, p) && p.x > static_cast<float>(minX);
}

bool CameraBounds::isWithinRightBorder() const {
    Vec3 p;
    return CornerInWorld(ScreenWidth(), 0.0f, p) && p.x < static_cast<float>(maxX);
}

bool CameraBounds::isWithinTopBorder() const {
    Vec3 p;
    return CornerInWorld(0.0f, ScreenHeight(), p) && p.z < static_cast<float>(maxZ);
}

bool CameraBounds::isWithinBottomBorder() const {
    Vec3 p;
    return CornerInWorld(ScreenWidth(), 0.0f, p) && p.z > static_cast<float>(minZ);
}

bool CameraBounds::isWithinBorders() const {
    return isWithinLeftBorder() && isWithinBottomBorder() && isWithinRightBorder() &&
           isWithinTopBorder();
}

void CameraZoomRule::Apply(const CameraBounds& bounds) const {
    SceneCamera* camera = SceneCamera::Main();
    if (camera == nullptr || !bounds.isWithinBorders()) {
        return;
    }
    const float axis = Input::GetAxis("Mouse ScrollWheel");
    if (axis < 0.0f) {
        if (orthographicView) {
            if (camera->orthographicSize <= static_cast<float>(orthZoomMaxSize)) {
                camera->orthographicSize += orthZoomStep;
            }
        } else if (camera->fieldOfView <= 150.0f) {
            camera->fieldOfView += 5.0f;
        }
    }
    if (axis > 0.0f) {
        if (orthographicView) {
            if (camera->orthographicSize >= static_cast<float>(orthZoomMinSize)) {
                camera->orthographicSize -= orthZoomStep;
            }
        } else if (camera->fieldOfView > 2.0f) {
            camera->fieldOfView -= 5.0f;
            if (camera->fieldOfView < 0.0f) {
                camera->fieldOfView = 1.0f;
            }
        }
    }
}

// ---- CameraDragZoom ----

void CameraDragZoom::Update() {
    moveCamera();
    zoomCamera();
}

void CameraDragZoom::moveCamera() {
    if (Input::GetMouseButtonDown(engine::MouseButton::Left)) {
        dragOrigin = Mouse();
        return;
    }
    const SceneCamera* camera = SceneCamera::Main();
    if (camera == nullptr || !Input::GetMouseButton(engine::MouseButton::Left) ||
        dragOrigin.y <= static_cast<float>(bottomMargin)) {
        return;
    }
    const Vec3 d = camera->ScreenToViewportPoint(Mouse() - dragOrigin);
    float x = d.x * dragSpeed;
    float z = d.y * dragSpeed;
    if (!(x > 0.0f ? isWithinRightBorder() : isWithinLeftBorder())) {
        x = 0.0f;
    }
    if (!(z > 0.0f ? isWithinTopBorder() : isWithinBottomBorder())) {
        z = 0.0f;
    }
    engine::Transform3D::Of(*Owner()).Translate({x, 0.0f, z}, engine::Transform3D::Space::Self);
}

void CameraDragZoom::zoomCamera() {
    CameraZoomRule{orthZoomStep, orthZoomMaxSize, orthZoomMinSize, orthographicView}.Apply(
        Bounds());
}

// ---- MoveCamera ----

engine::Transform3D* MoveCamera::ParentTransform() const {
    engine::GameObject* parent = Owner()->Parent();
    return parent == nullptr ? nullptr : &engine::Transform3D::Of(*parent);
}

void MoveCamera::Update() {
    using engine::MouseButton;
    if (Input::GetMouseButtonDown(MouseButton::Left)) {
        mouseOrigin = Mouse();
        isRotating = true;
    }
    if (Input::GetMouseButtonDown(MouseButton::Right)) {
        mouseOrigin = Mouse();
        startTime = Now();
        const engine::Transform3D* parent = ParentTransform();
        startPos = parent != nullptr ? parent->Position() : Vec3{};
        isPanning = true;
    }
    const SceneCamera* camera = SceneCamera::Main();
    if (camera != nullptr && isPanning && Input::GetMouseButton(MouseButton::Right)) {
        const Vec3 v = camera->ScreenToViewportPoint(mouseOrigin - Mouse());
        vPanningPos = v;
        move = {v.x * speed, 0.0f, v.y * speed};
        journeyLength = move.Length();
        const float t = (Now() - startTime) * speed;
        if (t != 0.0f && journeyLength != 0.0f) {
            fracJourney = t / journeyLength;
        }
        move = move * fracJourney;
    }
    if (Input::GetMouseButtonDown(MouseButton::Middle)) {
        mouseOrigin = Mouse();
        isZooming = true;
    }
}

void MoveCamera::CameraMove() {
    using engine::MouseButton;
    isRotating = isRotating && Input::GetMouseButton(MouseButton::Left);
    isPanning = isPanning && Input::GetMouseButton(MouseButton::Right);
    isZooming = isZooming && Input::GetMouseButton(MouseButton::Middle);
    const SceneCamera* camera = SceneCamera::Main();
    if (camera == nullptr) {
        return;
    }
    engine::Transform3D& own = engine::Transform3D::Of(*Owner());
    if (isRotating) {
        const Vec3 d = camera->ScreenToViewportPoint(Mouse() - mouseOrigin);
        own.RotateAround(own.Position(), own.Right(), -d.y * turnSpeed);
        own.RotateAround(own.Position(), {0.0f, 1.0f, 0.0f}, d.x * turnSpeed);
    }
    if (engine::Transform3D* parent = isPanning ? ParentTransform() : nullptr) {
        parent->Translate(move, engine::Transform3D::Space::Self);
        if (engine::Distance(parent->Position(), startPos + move) > journeyLength) {
            mouseOrigin = Mouse();
            startTime = Now();
            fracJourney = 0.0f;
        }
    }
    if (isZooming) {
        // Mouse positions have no depth, so the drag's height stands for it: up moves forward.
        const Vec3 d = camera->ScreenToViewportPoint(Mouse() - mouseOrigin);
        own.Translate(own.Forward() * (d.y * zoomSpeed), engine::Transform3D::Space::World);
    }
}

void MoveCamera::CameraZoom() {
    CameraZoomRule{orthZoomStep, orthZoomMaxSize, orthZoomMinSize, orthographicView}.Apply(
        Bounds());
}

void MoveCamera::PushObjectBackInFrustum(engine::GameObject& object) {
    const SceneCamera* camera = SceneCamera::Main();
    if (camera == nullptr) {
        return;
    }
    engine::Transform3D& transform = engine::Transform3D::Of(object);
    Vec3 viewport = camera->WorldToViewportPoint(transform.Position());
    viewport.x = std::clamp(viewport.x, 0.0f, 1.0f);
    viewport.y = std::clamp(viewport.y, 0.0f, 1.0f);
    transform.SetPosition(camera->ViewportToWorldPoint(viewport));
}

void MoveCamera::OnEnable() {
    if (lateHook_ != 0 || !engine::Engine::Exists()) {
        return;
    }
    engine::Ref<MoveCamera> self(this);
    lateHook_ = engine::Engine::Get().AddStageHook(engine::Engine::Stage::LateUpdate, [self] {
        MoveCamera* controller = self.Get();
        if (controller != nullptr && controller->IsActiveAndEnabled()) {
            controller->CameraMove();
            controller->CameraZoom();
        }
    });
}

void MoveCamera::OnDisable() {
    RemoveHook();
}

void MoveCamera::OnDestroy() {
    RemoveHook();
}

void MoveCamera::RemoveHook() {
    if (lateHook_ != 0 && engine::Engine::Exists()) {
        engine::Engine::Get().RemoveStageHook(lateHook_);
    }
    lateHook_ = 0;
}

}  // namespace qatools

#endif
