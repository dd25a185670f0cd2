#pragma once
// Two developer camera controllers for looking around a 3D scene with the mouse, each a component
// on a camera object, acting only while it is active. CameraDragZoom drags its object over a
// bounded ground area (X-Z) with the left button and zooms the main camera with the wheel;
// MoveCamera turns its object with the left button, pans its parent with the right one and moves
// along its view with the middle one, and zooms with the wheel like the first.
//
// Both measure the view with the main camera (engine::SceneCamera::Main) and do nothing without
// one. The bounds test projects the screen's corners into the world at depth 0 (the camera's own
// plane; for a perspective camera, its position): the view may move towards a bound only while
// that corner is inside it, and the wheel works only while all four are.

#ifdef RUNWAY_QA_TOOLS

#include "engine/math3d.h"
#include "engine/object.h"

namespace engine {
class SceneCamera;
class Transform3D;
}  // namespace engine

namespace qatools {

// The settings and the bounds test both controllers share.
struct CameraBounds {
    int minX = -892;
    int maxX = 1111;
    int minZ = -880;
    int maxZ = 1145;

    bool isWithinLeftBorder() const;
    bool isWithinRightBorder() const;
    bool isWithinTopBorder() const;
    bool isWithinBottomBorder() const;
    bool isWithinBorders() const;
};

struct CameraZoomRule {
    float orthZoomStep = 10.0f;
    int orthZoomMaxSize = 500;
    int orthZoomMinSize = 300;
    bool orthographicView = false;

    // One frame of the wheel on the main camera, while every bound holds.
    void Apply(const CameraBounds& bounds) const;
};

class CameraDragZoom : public engine::Component {
public:
    float dragSpeed = -10.0f;
    int minX = -892;
    int maxX = 1111;
    int minZ = -880;
    int maxZ = 1145;
    int bottomMargin = 80;
    float orthZoomStep = 10.0f;
    int orthZoomMaxSize = 500;
    int orthZoomMinSize = 300;
    bool orthographicView = false;
    engine::Vec3 dragOrigin;

    void Update() override;
    void moveCamera();
    void zoomCamera();

    bool isWithinLeftBorder() const { return Bounds().isWithinLeftBorder(); }
    bool isWithinRightBorder() const { return Bounds().isWithinRightBorder(); }
    bool isWithinTopBorder() const { return Bounds().isWithinTopBorder(); }
    bool isWithinBottomBorder() const { return Bounds().isWithinBottomBorder(); }
    bool isWithinBorders() const { return Bounds().isWithinBorders(); }

private:
    CameraBounds Bounds() const { return {minX, maxX, minZ, maxZ}; }
};

class MoveCamera : public engine::Component {
public:
    float turnSpeed = 4.0f;
    float panSpeed = 4.0f;  // not read
    float zoomSpeed = 4.0f;
    engine::Vec3 mouseOrigin;
    bool isPanning = false;
    bool isRotating = false;
    bool isZooming = false;
    bool IsPanningActive = false;  // not read
    engine::Vec3 vPanningPos;
    engine::Vec3 startPos;
    float startTime = 0.0f;
    float journeyLength = 0.0f;
    float speed = 20.0f;
    float fracJourney = 0.0f;
    engine::Vec3 move;
    float dragSpeed = -10.0f;  // not read
    int minX = -892;
    int maxX = 1111;
    int minZ = -880;
    int maxZ = 1145;
    int bottomMargin = 80;  // not read
    float orthZoomStep = 10.0f;
    int orthZoomMaxSize = 500;
    int orthZoomMinSize = 300;
    bool orthographicView = false;

    // Button presses and the pan amount.
    void Update() override;
    // After every Update of the frame: CameraMove, then CameraZoom.
    void CameraMove();
    void CameraZoom();
    // Moves `object` to the nearest place inside the main camera's view, keeping its depth.
    static void PushObjectBackInFrustum(engine::GameObject& object);

    bool isWithinLeftBorder() const { return Bounds().isWithinLeftBorder(); }
    bool isWithinRightBorder() const { return Bounds().isWithinRightBorder(); }
    bool isWithinTopBorder() const { return Bounds().isWithinTopBorder(); }
    bool isWithinBottomBorder() const { return Bounds().isWithinBottomBorder(); }
    bool isWithinBorders() const { return Bounds().isWithinBorders(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    CameraBounds Bounds() const { return {minX, maxX, minZ, maxZ}; }
    engine::Transform3D* ParentTransform() const;
    void RemoveHook();

    int lateHook_ = 0;
};

}  // namespace qatools

#endif
