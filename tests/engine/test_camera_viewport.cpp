/*
 * Renders a camera into an offscreen texture and reads the pixels back to check where its viewport
 * lands and what a full-screen pass does after the render. The fixture wires one camera to one
 * target, and tests that need something to show put a huge coloured box in the scene. The target
 * keeps its pixels between renders, so tests clear it to a known colour first and can then tell
 * drawn pixels from untouched ones.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/material.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/render_texture.h"
#include "test_widget_fixture.h"

namespace {

using engine::Camera;
using engine::GameObject;
using engine::Material;
using engine::Rect;
using engine::Rgba8;
using engine::Shader;

// The byte form of the clear colour {0, 0, 1, 1} used below.
constexpr Rgba8 kBlue{0, 0, 255, 255};

::testing::AssertionResult Near(Rgba8 actual, Rgba8 expected, int tolerance = 2) {
    // The parameters are int, so a difference can go negative instead of wrapping.
    auto close = [tolerance](int a, int b) { return a - b <= tolerance && b - a <= tolerance; };
    if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b) &&
        close(actual.a, expected.a)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << int(actual.r) << "," << int(actual.g) << "," << int(actual.b) << ","
           << int(actual.a) << ") instead of (" << int(expected.r) << "," << int(expected.g) << ","
           << int(expected.b) << "," << int(expected.a) << ")";
}

class CameraViewportTest : public enginetest::UiTest {
protected:
    CameraViewportTest() {
        GameObject* cameraObject = GameObject::Create("cam", RootObject());
        camera = cameraObject->AddComponent<Camera>();
        // Expected pixel positions in the tests follow from this 400 by 200 size.
        target = std::make_shared<engine::RenderTexture>("target", 400, 200);
        camera->SetTargetTexture(target);
    }

    // A box far larger than any view, so every pixel the camera draws shows it.
    void Backdrop(engine::Color color) {
        auto* box = engine::Widget::On(*Box(RootObject(), "backdrop", {0, 0}, {20000, 20000}));
        box->SetColor(color);
    }

    Camera* camera = nullptr;
    std::shared_ptr<engine::RenderTexture> target;
};

TEST_F(CameraViewportTest, PixelRectCountsFromTheBottomAndRoundsEdges) {
    struct Case {
        Rect viewport;
        Rect pixels;
    };
    // Viewports measure y upwards from the bottom, pixel rects downwards from the top row. A
    // viewport covering y 0 to 0.5 therefore starts at row (1 - 0.5) * 200 = 100. In the last case
    // x runs from -1 to 2 and y from 0.5 to 3.5; clamped to 0..1 that leaves the full width and
    // rows 0 to 99.
    const std::vector<Case> cases = {
        {{0, 0, 1, 1}, {0, 0, 400, 200}},
        {{0.125f, 0, 0.75f, 1}, {50, 0, 300, 200}},
        {{0, 0.1f, 1, 0.8f}, {0, 20, 400, 160}},
        {{0, 0, 1, 0.5f}, {0, 100, 400, 100}},  // the bottom half is the lower rows
        {{-1, 0.5f, 3, 3}, {0, 0, 400, 100}},   // clamped to the picture
    };
    for (const Case& c : cases) {
        camera->SetViewport(c.viewport);
        const Rect got = camera->PixelRect(400, 200);
        // Exact comparison works only on whole-pixel edges: 0.1f and 0.8f have no exact binary
        // form.
        EXPECT_EQ(got.x, c.pixels.x);
        EXPECT_EQ(got.y, c.pixels.y);
        EXPECT_EQ(got.width, c.pixels.width);
        EXPECT_EQ(got.height, c.pixels.height);
    }
}

TEST_F(CameraViewportTest, RenderFillsOnlyTheViewportAndKeepsTheBars) {
    Backdrop({1, 0, 0, 1});
    target->Clear({0, 0, 1, 1});
    // A quarter of 400 is 100 and the width is 200, so columns 100 to 299 are drawn; the samples
    // sit on both sides of each edge.
    camera->SetViewport({0.25f, 0, 0.5f, 1});
    ASSERT_TRUE(camera->Render());
    const engine::Image picture = target->ReadPixels();
    EXPECT_TRUE(Near(picture.At(99, 100), kBlue)) << "left bar";
    EXPECT_TRUE(Near(picture.At(100, 100), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(picture.At(299, 0), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(picture.At(300, 199), kBlue)) << "right bar";

    camera->SetViewport({0, 0, 0, 1});
    // The first render left red in the middle, which would hide whether this one drew anything.
    target->Clear({0, 0, 1, 1});
    ASSERT_TRUE(camera->Render());
    EXPECT_EQ(target->ReadPixels().CountDifferent(kBlue), 0) << "an empty viewport draws nothing";
}

TEST_F(CameraViewportTest, ClearAlphaPassRunsAfterEachRenderOverTheViewport) {
    // Half-transparent red over the camera's transparent background.
    Backdrop({1, 0, 0, 0.5f});
    Material clear(Shader::Find(Shader::kClearAlpha));
    ASSERT_NE(clear.GetShader(), nullptr);
    EXPECT_TRUE(clear.HasProperty("_Alpha"));
    EXPECT_EQ(clear.GetShader()->PassCount(), 1u);

    float alpha = 1.0f;
    int renders = 0;
    bool drew = false;
    // The listener captures locals by reference, so a new alpha takes effect at the next render,
    // and it must be removed before those locals go away.
    const int id = camera->AddPostRenderListener([&](Camera& seen) {
        ++renders;
        clear.SetFloat("_Alpha", alpha);
        drew = seen.DrawFullScreenQuad(clear, 0);
    });
    ASSERT_TRUE(camera->Render());
    EXPECT_EQ(renders, 1);
    EXPECT_TRUE(drew);
    EXPECT_TRUE(Near(target->ReadPixels().At(200, 100), {128, 0, 0, 255}))
        << "what showed over black, now opaque";

    alpha = 0.5f;
    // No direct Render call here: the count rises because the engine's frame renders the camera.
    engine.RunFrames(1);
    EXPECT_EQ(renders, 2) << "the per-frame render runs the listeners too";
    EXPECT_TRUE(Near(target->ReadPixels().At(200, 100), {128, 0, 0, 128}, 3))
        << "the colour over black, at the new alpha";

    const engine::Image picture = camera->RenderToImage(40, 20);
    EXPECT_EQ(renders, 3);
    EXPECT_TRUE(Near(picture.At(20, 10), {128, 0, 0, 128}, 3)) << "into that picture";

    // Only the viewport's pixels are touched.
    alpha = 1.0f;
    // Zero alpha marks untouched pixels. The viewport then covers columns 0 to 199, so column 300
    // must keep it.
    target->Clear({0, 0, 0, 0});
    camera->SetViewport({0, 0, 0.5f, 1});
    ASSERT_TRUE(camera->Render());
    EXPECT_TRUE(Near(target->ReadPixels().At(100, 100), {128, 0, 0, 255}));
    EXPECT_EQ(target->ReadPixels().At(300, 100).a, 0);

    EXPECT_TRUE(camera->RemovePostRenderListener(id));
    target->Clear({0, 0, 0, 0});
    ASSERT_TRUE(camera->Render());
    EXPECT_EQ(renders, 4);
    // Without the pass the red stays at 255 with alpha 128, so the halved red seen earlier came
    // from the pass.
    EXPECT_TRUE(Near(target->ReadPixels().At(100, 100), {255, 0, 0, 128}, 3));
}

TEST_F(CameraViewportTest, FullScreenQuadNeedsAPictureAShaderAndThePass) {
    Material clear(Shader::Find(Shader::kClearAlpha));
    Material particles(Shader::Find(Shader::kParticlesAdditive));
    Material none(nullptr);
    EXPECT_FALSE(camera->DrawFullScreenQuad(particles, 0)) << "particle shaders have no pass";
    EXPECT_FALSE(camera->DrawFullScreenQuad(none, 0));
    // The shader has one pass, so index 1 is just past the end.
    EXPECT_FALSE(camera->DrawFullScreenQuad(clear, 1));
    EXPECT_FALSE(camera->DrawFullScreenQuad(clear, -1));

    // Starting from alpha 0, the opaque pixel read back can only come from the quad.
    target->Clear({0, 0, 0, 0});
    clear.SetFloat("_Alpha", 1.0f);
    EXPECT_TRUE(camera->DrawFullScreenQuad(clear, 0)) << "outside a render: into the target";
    EXPECT_TRUE(Near(target->ReadPixels().At(0, 0), {0, 0, 0, 255}));

    camera->SetTargetTexture(nullptr);
    // The same material and pass succeeded above; only the target is gone.
    EXPECT_FALSE(camera->DrawFullScreenQuad(clear, 0));
}

}  // namespace
