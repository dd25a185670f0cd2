// The mouse camera controllers driven through queued mouse input: the drag and its bounds, the
// wheel's zoom rule, and the turn, pan and forward move of the second controller.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/input.h"
#include "engine/scene_camera.h"
#include "engine/widgets/ui_root.h"
#include "qatools/MouseCameraControllers.h"
#include "support/engine_harness.h"

namespace qatest {
namespace {

using engine::GameObject;
using engine::Input;
using engine::MouseButton;
using engine::SceneCamera;
using engine::Vec3;
using qatools::CameraDragZoom;
using qatools::MoveCamera;

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// An 800 × 600 screen and an orthographic main camera at the origin looking along +Z, half a
// view 400 wide and 300 high: its left and right edges are at X = ∓400.
class CameraControllers : public support::EngineTest {
protected:
    CameraControllers() {
        engine::UIRoot::SetScreenSize({800.0f, 600.0f});
        rig = GameObject::Create("rig");
        cameraObject = GameObject::Create("Main Camera", rig);
        camera = cameraObject->AddComponent<SceneCamera>();
        camera->orthographic = true;
        camera->orthographicSize = 300.0f;
    }
    ~CameraControllers() override { engine::UIRoot::SetScreenSize({720.0f, 1280.0f}); }

    engine::Transform3D& CameraTransform() { return camera->GetTransform3D(); }
    // Holds the button at `from`, moves to `to` and keeps it there for `frames` more frames.
    void Hold(int button, engine::Vec2 from, engine::Vec2 to, int frames) {
        Input::MouseDown(button, from);
        engine.RunFrames(1);
        Input::MouseMove(to);
        engine.RunFrames(frames);
    }
    void Scroll(float steps) {
        Input::Scroll(steps);
        engine.RunFrames(1);
    }

    GameObject* rig = nullptr;
    GameObject* cameraObject = nullptr;
    SceneCamera* camera = nullptr;
};

TEST_F(CameraControllers, TheDragMovesMoreEachFrameAwayFromItsOriginAndNotFromTheBottomMargin) {
    auto* drag = cameraObject->AddComponent<CameraDragZoom>();
    // 80 px right is a tenth of the viewport: -1 in X a frame, against the drag.
    Hold(MouseButton::Left, {400.0f, 300.0f}, {480.0f, 300.0f}, 3);
    ExpectNear(CameraTransform().Position(), {-3.0f, 0.0f, 0.0f});
    EXPECT_EQ(drag->dragOrigin.x, 400.0f);
    Input::MouseUp(MouseButton::Left, {480.0f, 300.0f});
    engine.RunFrames(3);
    ExpectNear(CameraTransform().Position(), {-3.0f, 0.0f, 0.0f});

    for (const auto& [startY, moves] : std::vector<std::pair<float, bool>>{{80.0f, false},
                                                                           {81.0f, true}}) {
        CameraTransform().localPosition = {};
        Hold(MouseButton::Left, {400.0f, startY}, {400.0f, startY + 60.0f}, 1);
        Input::MouseUp(MouseButton::Left, {400.0f, startY + 60.0f});
        engine.RunFrames(1);
        EXPECT_EQ(CameraTransform().Position().z != 0.0f, moves) << startY;
    }
}

TEST_F(CameraControllers, AtABoundTheDragStillMovesAlongTheOtherAxis) {
    auto* drag = cameraObject->AddComponent<CameraDragZoom>();
    drag->minX = -400;  // the left edge sits on the bound: not within it
    Hold(MouseButton::Left, {400.0f, 300.0f}, {480.0f, 360.0f}, 1);
    ExpectNear(CameraTransform().Position(), {0.0f, 0.0f, -1.0f});
    Input::MouseUp(MouseButton::Left, {480.0f, 360.0f});
    // Dragging left moves the view right, away from that bound.
    Hold(MouseButton::Left, {400.0f, 300.0f}, {320.0f, 300.0f}, 1);
    ExpectNear(CameraTransform().Position(), {1.0f, 0.0f, -1.0f});
}

TEST_F(CameraControllers, TheWheelFollowsTheZoomRuleOnlyWithinTheBounds) {
    auto* drag = cameraObject->AddComponent<CameraDragZoom>();
    drag->orthographicView = true;
    struct Case {
        float size;
        float steps;
        float after;
    };
    // Each limit can be passed by one step.
    for (const Case& c : {Case{500.0f, -1.0f, 510.0f}, Case{510.0f, -1.0f, 510.0f},
                          Case{300.0f, 1.0f, 290.0f}, Case{290.0f, 1.0f, 290.0f}}) {
        camera->orthographicSize = c.size;
        Scroll(c.steps);
        EXPECT_EQ(camera->orthographicSize, c.after) << c.size;
    }
    camera->orthographicSize = 300.0f;
    drag->orthographicView = false;
    for (const Case& c : {Case{60.0f, -1.0f, 65.0f}, Case{150.0f, -1.0f, 155.0f},
                          Case{155.0f, -1.0f, 155.0f}, Case{10.0f, 1.0f, 5.0f},
                          Case{2.0f, 1.0f, 2.0f}, Case{2.5f, 1.0f, 1.0f}}) {
        camera->fieldOfView = c.size;
        Scroll(c.steps);
        EXPECT_EQ(camera->fieldOfView, c.after) << c.size;
    }
    // Past the left bound the wheel does nothing until the view is back.
    camera->fieldOfView = 60.0f;
    CameraTransform().localPosition = {-600.0f, 0.0f, 0.0f};
    Scroll(-1.0f);
    EXPECT_EQ(camera->fieldOfView, 60.0f);
    EXPECT_FALSE(drag->isWithinBorders());
    CameraTransform().localPosition = {};
    Scroll(-1.0f);
    EXPECT_EQ(camera->fieldOfView, 65.0f);
}

TEST_F(CameraControllers, WithoutAMainCameraNothingMoves) {
    cameraObject->AddComponent<CameraDragZoom>();
    camera->SetEnabled(false);
    Hold(MouseButton::Left, {400.0f, 300.0f}, {480.0f, 300.0f}, 2);
    Scroll(1.0f);
    ExpectNear(CameraTransform().Position(), {});
}

TEST_F(CameraControllers, TheLeftButtonTurnsTheCameraUntilReleased) {
    auto* mover = cameraObject->AddComponent<MoveCamera>();
    mover->turnSpeed = 900.0f;  // a tenth of the viewport turns 90 degrees
    Hold(MouseButton::Left, {400.0f, 300.0f}, {480.0f, 300.0f}, 1);
    ExpectNear(CameraTransform().Forward(), {1.0f, 0.0f, 0.0f});
    EXPECT_TRUE(mover->isRotating);
    Input::MouseUp(MouseButton::Left, {480.0f, 300.0f});
    engine.RunFrames(2);
    EXPECT_FALSE(mover->isRotating);
    ExpectNear(CameraTransform().Forward(), {1.0f, 0.0f, 0.0f});

    CameraTransform().localRotation = {};
    Hold(MouseButton::Left, {400.0f, 300.0f}, {400.0f, 360.0f}, 1);  // up tilts upwards
    ExpectNear(CameraTransform().Forward(), {0.0f, 1.0f, 0.0f});
    ExpectNear(CameraTransform().Position(), {});
}

TEST_F(CameraControllers, TheRightButtonPansTheParentAndRestartsPastTheJourney) {
    auto* mover = cameraObject->AddComponent<MoveCamera>();
    engine::Transform3D& parent = engine::Transform3D::Of(*rig);
    Hold(MouseButton::Right, {400.0f, 300.0f}, {320.0f, 300.0f}, 1);
    // A tenth of the viewport to the left: a journey of 2 along +X, a third of it after a frame.
    EXPECT_NEAR(mover->journeyLength, 2.0f, 1e-4f);
    EXPECT_NEAR(mover->fracJourney, 1.0f / 6.0f, 1e-3f);
    const float first = parent.Position().x;
    EXPECT_NEAR(first, 1.0f / 3.0f, 1e-3f);
    engine.RunFrames(10);
    // Past the journey the pan starts over from the pointer, which has not moved since.
    EXPECT_GT(parent.Position().x, first);
    EXPECT_EQ(mover->fracJourney, 0.0f);
    EXPECT_EQ(mover->mouseOrigin.x, 320.0f);
    const float stopped = parent.Position().x;
    engine.RunFrames(3);
    EXPECT_EQ(parent.Position().x, stopped);
    EXPECT_TRUE(mover->isPanning);
    Input::MouseUp(MouseButton::Right, {320.0f, 300.0f});
    engine.RunFrames(1);
    EXPECT_FALSE(mover->isPanning);
    ExpectNear(CameraTransform().localPosition, {});
}

TEST_F(CameraControllers, TheMiddleButtonMovesAlongTheViewAndTheWheelZooms) {
    auto* mover = cameraObject->AddComponent<MoveCamera>();
    Hold(MouseButton::Middle, {400.0f, 300.0f}, {400.0f, 360.0f}, 2);
    ExpectNear(CameraTransform().Position(), {0.0f, 0.0f, 0.8f});
    EXPECT_TRUE(mover->isZooming);
    Input::MouseUp(MouseButton::Middle, {400.0f, 360.0f});
    engine.RunFrames(1);
    EXPECT_FALSE(mover->isZooming);

    mover->orthographicView = true;
    Scroll(-1.0f);
    EXPECT_EQ(camera->orthographicSize, 310.0f);
}

TEST_F(CameraControllers, AnObjectOutsideTheViewIsPushedBackKeepingItsDepth) {
    GameObject* object = GameObject::Create("thing");
    engine::Transform3D::Of(*object).localPosition = {1000.0f, -500.0f, 7.0f};
    MoveCamera::PushObjectBackInFrustum(*object);
    ExpectNear(engine::Transform3D::Of(*object).Position(), {400.0f, -300.0f, 7.0f});
    engine::Transform3D::Of(*object).localPosition = {10.0f, 20.0f, 3.0f};
    MoveCamera::PushObjectBackInFrustum(*object);
    ExpectNear(engine::Transform3D::Of(*object).Position(), {10.0f, 20.0f, 3.0f});
}

}  // namespace
}  // namespace qatest
