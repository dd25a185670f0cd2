#pragma once
// 3D scene objects beside the 2D widget tree: a transform with a 3D place and a rotation, and the
// scene camera that looks through one. Like audio and particles they are kept as state and draw
// no pixels; what code reads and changes is where objects sit, where the camera looks and how a
// screen point maps into the world.
//
// Transform3D. A component giving its object a local position and rotation relative to the
// nearest ancestor that carries one (none: the world). World values compose through those
// ancestors; objects between them without one add nothing.
//
// SceneCamera. Looks along its object's forward axis (local +Z) from its world position; its
// object gets a Transform3D when the camera is added without one. The view is perspective (a
// vertical field of view in degrees) or orthographic (half the view's height in world units);
// the picture is the screen (UIRoot::ScreenSize), so the aspect follows it.
//
// Spaces: screen points are pixels from the bottom-left corner, as the input reports them;
// viewport points are fractions of the screen (0..1 on each side); both carry a depth, the
// distance in front of the camera along its forward axis, in world units. A point at depth 0
// lies in the camera's own plane: for a perspective camera every screen point at depth 0 is the
// camera's position, for an orthographic one the view's rectangle through the camera.
//
// The main camera is the camera that has been active and enabled the longest. Main thread only.

#include <vector>

#include "engine/math3d.h"
#include "engine/object.h"

namespace engine {

class Transform3D : public Component {
public:
    // The axes an offset is measured along: the object's own, or the world's.
    enum class Space { Self, World };

    Transform3D() = default;

    Vec3 localPosition;
    Quat localRotation;

    Vec3 Position() const;
    Quat Rotation() const;
    void SetPosition(Vec3 world);
    void SetRotation(Quat world);

    // The object's axes in the world.
    Vec3 Right() const { return Rotation().Rotate({1.0f, 0.0f, 0.0f}); }
    Vec3 Up() const { return Rotation().Rotate({0.0f, 1.0f, 0.0f}); }
    Vec3 Forward() const { return Rotation().Rotate({0.0f, 0.0f, 1.0f}); }

    // Moves by `offset`, measured along the object's own axes (Self) or the world's.
    void Translate(Vec3 offset, Space space = Space::Self);
    // Turns about a world axis through a world point, moving the position along.
    void RotateAround(Vec3 point, Vec3 axis, float degrees);

    // The Transform3D of the nearest ancestor carrying one, or null.
    Transform3D* ParentTransform() const;
    // The object's own, added when it has none.
    static Transform3D& Of(GameObject& object);
};

class SceneCamera : public Component {
public:
    SceneCamera() = default;

    bool orthographic = false;
    float fieldOfView = 60.0f;       // vertical, degrees
    float orthographicSize = 5.0f;   // half the view's height, world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    static SceneCamera* Main();

    Transform3D& GetTransform3D() const { return Transform3D::Of(*Owner()); }
    // The screen in pixels.
    float PixelWidth() const;
    float PixelHeight() const;

    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Half the view's width and height at `depth`.
    float HalfHeightAt(float depth) const;
    float Aspect() const;
};

}  // namespace engine
