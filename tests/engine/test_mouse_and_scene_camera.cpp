// The mouse's buttons, pointer and wheel through the input queue, and the 3D transforms and the
// scene camera's projections.

#include <gtest/gtest.h>

#include "engine/input.h"
#include "engine/scene_camera.h"
#include "engine/virtual_axes.h"
#include "test_widget_fixture.h"

using engine::GameObject;
using engine::Input;
using engine::MouseButton;
using engine::Quat;
using engine::SceneCamera;
using engine::Transform3D;
using engine::Vec2;
using engine::Vec3;

namespace {

// Bodies of this fixture's tests use two things called engine: `engine.` is an object inherited
// from the base fixture, while `engine::` still finds the namespace, since lookup before `::`
// ignores objects.
class MouseInput : public enginetest::UiTest {};

// Components are compared within 0.001 because quarter turns leave small float residues where the
// exact answer is 0. A failure is reported at these lines, not at the caller's.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(MouseInput, AButtonReadsDownHeldAndUpFrameByFrame) {
    // Two steps cover a move of (40, 60), so the frames read: press at (100, 200), then (120,
    // 230), then (140, 260), and the release in the fourth frame.
    Input::MouseDrag(MouseButton::Right, {100.0f, 200.0f}, {140.0f, 260.0f}, 2);
    EXPECT_FALSE(Input::GetMouseButton(MouseButton::Right));  // nothing before the input stage
    engine.RunFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(MouseButton::Right));
    EXPECT_TRUE(Input::GetMouseButton(MouseButton::Right));
    EXPECT_FALSE(Input::GetMouseButton(MouseButton::Left));
    EXPECT_EQ(Input::MousePosition(), (Vec2{100.0f, 200.0f}));
    engine.RunFrames(1);
    EXPECT_FALSE(Input::GetMouseButtonDown(MouseButton::Right));
    EXPECT_TRUE(Input::GetMouseButton(MouseButton::Right));
    EXPECT_EQ(Input::MousePosition(), (Vec2{120.0f, 230.0f}));
    // Two frames at once, the last move and then the release: the up edge shows for one frame and
    // is gone after the next.
    engine.RunFrames(2);
    EXPECT_TRUE(Input::GetMouseButtonUp(MouseButton::Right));
    EXPECT_FALSE(Input::GetMouseButton(MouseButton::Right));
    engine.RunFrames(1);
    EXPECT_FALSE(Input::GetMouseButtonUp(MouseButton::Right));
    EXPECT_EQ(Input::MousePosition(), (Vec2{140.0f, 260.0f}));
}

TEST_F(MouseInput, FingerZeroIsTheLeftButtonAndOtherFingersAreNot) {
    int clicks = 0;
    ButtonBox(RootObject(), "btn", {}, {100.0f, 100.0f}, clicks);
    // Finger 1 presses and releases over the button, which counts the first click, yet the left
    // button stays up.
    Input::Press(Screen({}), 1);
    engine.RunFrames(1);
    EXPECT_FALSE(Input::GetMouseButton(MouseButton::Left));
    Input::Release(Screen({}), 1);
    engine.RunFrames(1);

    // With no finger given the tap is finger 0's: down in one frame and up in the next, so each
    // edge needs its own RunFrames.
    Input::Tap(Screen({}));
    engine.RunFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(MouseButton::Left));
    EXPECT_EQ(Input::MousePosition(), Screen({}));
    engine.RunFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(MouseButton::Left));
    EXPECT_EQ(clicks, 2);  // both fingers still reach the widgets

    // The mouse's own left button touches no widget.
    Input::MouseDown(MouseButton::Left, Screen({}));
    // Press and release are queued before the same frame, so both edges read true in it; a quick
    // click isn't lost.
    Input::MouseUp(MouseButton::Left, Screen({}));
    engine.RunFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(MouseButton::Left));
    EXPECT_TRUE(Input::GetMouseButtonUp(MouseButton::Left));
    EXPECT_EQ(clicks, 2);

    Input::MouseDown(MouseButton::Middle, {5.0f, 5.0f});
    engine.RunFrames(1);
    // The held button is let go at once, with no frame run in between.
    Input::ClearTouches();
    EXPECT_FALSE(Input::GetMouseButton(MouseButton::Middle));
}

TEST_F(MouseInput, TheWheelAddsUpWithinAFrameAndReadsZeroAfter) {
    auto axis = std::make_shared<engine::VirtualAxis>("Horizontal");
    engine::VirtualInput::RegisterAxis(axis);
    // A registered axis is read by name through the same GetAxis as the wheel; its 0.25 must
    // survive the wheel's frame.
    axis->Update(0.25f);
    Input::Scroll(1.0f);
    Input::Scroll(0.5f);
    EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.0f);
    engine.RunFrames(1);
    EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), 1.5f);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.25f);
    engine.RunFrames(1);
    EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.0f);
}

class SceneCameraTest : public enginetest::UiTest {
protected:
    // The screen size is static state, so the destructor has to set it again for the tests that
    // follow. 800 by 600 gives the aspect of 4/3 used in the projections below.
    SceneCameraTest() { engine::UIRoot::SetScreenSize({800.0f, 600.0f}); }
    ~SceneCameraTest() override { engine::UIRoot::SetScreenSize({720.0f, 1280.0f}); }
};

TEST_F(SceneCameraTest, TransformsComposeThroughTheAncestorsThatHaveOne) {
    GameObject* rig = GameObject::Create("rig");
    Transform3D& parent = Transform3D::Of(*rig);
    parent.localPosition = {10.0f, 0.0f, 0.0f};
    // A quarter turn about Y takes +Z to +X, so the child's local (0, 0, 1) lands at 10 + 1 = 11
    // on x.
    parent.localRotation = Quat::AngleAxis(90.0f, {0.0f, 1.0f, 0.0f});
    GameObject* between = GameObject::Create("between", rig);  // carries none
    Transform3D& child = Transform3D::Of(*GameObject::Create("cam", between));
    child.localPosition = {0.0f, 0.0f, 1.0f};
    ExpectNear(child.Position(), {11.0f, 0.0f, 0.0f});
    ExpectNear(child.Forward(), {1.0f, 0.0f, 0.0f});

    child.Translate({0.0f, 0.0f, 2.0f}, engine::Transform3D::Space::Self);
    ExpectNear(child.Position(), {13.0f, 0.0f, 0.0f});
    child.Translate({0.0f, 0.0f, 2.0f}, engine::Transform3D::Space::World);
    ExpectNear(child.Position(), {13.0f, 0.0f, 2.0f});
    // The position given is a world one: under this parent, localPosition can't simply be set to
    // it.
    child.SetPosition({0.0f, 5.0f, 0.0f});
    ExpectNear(child.Position(), {0.0f, 5.0f, 0.0f});

    // The child stands on the axis it turns about, so only its facing changes, from +X to -Z.
    child.RotateAround({0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, 90.0f);
    ExpectNear(child.Position(), {0.0f, 5.0f, 0.0f});
    ExpectNear(child.Forward(), {0.0f, 0.0f, -1.0f});
}

TEST_F(SceneCameraTest, ProjectionsMapTheScreenOntoTheViewAndBack) {
    GameObject* object = GameObject::Create("Main Camera");
    auto* camera = object->AddComponent<SceneCamera>();
    Transform3D& transform = camera->GetTransform3D();
    transform.localPosition = {100.0f, 50.0f, 0.0f};
    transform.localRotation = Quat::AngleAxis(90.0f, {1.0f, 0.0f, 0.0f});  // looking down
    camera->orthographic = true;
    camera->orthographicSize = 300.0f;
    // Screen up is world +Z; the aspect gives a half width of 400.
    ExpectNear(camera->ScreenToWorldPoint({0.0f, 0.0f, 0.0f}), {-300.0f, 50.0f, -300.0f});
    // Depth runs along the view, here downwards: y = 50 - 10 = 40, while x = 100 + 400 and z = 0 +
    // 300.
    ExpectNear(camera->ScreenToWorldPoint({800.0f, 600.0f, 10.0f}), {500.0f, 40.0f, 300.0f});
    ExpectNear(camera->WorldToViewportPoint({500.0f, 40.0f, 300.0f}), {1.0f, 1.0f, 10.0f});
    // Points off the screen aren't clamped: -60 / 600 = -0.1, and depth passes through unchanged.
    ExpectNear(camera->ScreenToViewportPoint({400.0f, -60.0f, 2.0f}), {0.5f, -0.1f, 2.0f});

    camera->orthographic = false;
    camera->fieldOfView = 90.0f;  // half height = depth
    // At depth 0 the perspective view shrinks to a point, the camera's own position.
    ExpectNear(camera->ScreenToWorldPoint({400.0f, 300.0f, 0.0f}), {100.0f, 50.0f, 0.0f});
    ExpectNear(camera->ViewportToWorldPoint({1.0f, 0.5f, 10.0f}),
               {100.0f + 10.0f * 800.0f / 600.0f, 40.0f, 0.0f});
    // The point is 10 below the camera and 10 towards screen up; at depth 10 the half height is
    // 10, so it meets the top edge, y = 600.
    ExpectNear(camera->WorldToScreenPoint({100.0f, 40.0f, 10.0f}), {400.0f, 600.0f, 10.0f});
}

TEST_F(SceneCameraTest, TheMainCameraIsTheOneEnabledLongest) {
    EXPECT_EQ(SceneCamera::Main(), nullptr);
    auto* first = GameObject::Create("a")->AddComponent<SceneCamera>();
    auto* second = GameObject::Create("b")->AddComponent<SceneCamera>();
    EXPECT_EQ(SceneCamera::Main(), first);
    first->Owner()->SetActive(false);
    EXPECT_EQ(SceneCamera::Main(), second);
    // Enabling again puts the camera behind those already enabled, so second stays the main one
    // until it is destroyed.
    first->Owner()->SetActive(true);
    EXPECT_EQ(SceneCamera::Main(), second);
    engine::Destroy(second->Owner());
    engine.RunFrames(1);
    EXPECT_EQ(SceneCamera::Main(), first);
}

}  // namespace
