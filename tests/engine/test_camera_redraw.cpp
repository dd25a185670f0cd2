// A capture camera draws its target again only when what it shows changed. Each case changes one
// thing a preview shows and checks that the very next frame redraws it, pixel for pixel as a
// full render of the same view draws it; and that a still scene, or a change the camera cannot
// see, leaves the target alone.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/tween.h"
#include "engine/turn.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layers.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/texture.h"
#include "support/temp_folder.h"
#include "test_widget_fixture.h"

namespace {

namespace fs = std::filesystem;
using engine::Camera;
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Rgba8;
using engine::Vec2;

constexpr int kSide = 120;

// A dressed figure on a layer of its own, as the dress room's and the room's previews show one:
// under a clipping panel, a body and a dress from an atlas and a name label; the camera looking
// at it from beside it in the tree, so that moving the figure's stage moves it in the picture.
struct Figure {
    GameObject* stage = nullptr;  // on the default layer: what is below it takes the figure's
    GameObject* root = nullptr;
    engine::Panel* panel = nullptr;
    engine::Sprite* body = nullptr;
    engine::Sprite* dress = nullptr;
    engine::Label* name = nullptr;
    Camera* camera = nullptr;
    std::shared_ptr<engine::RenderTexture> target;

    uint64_t Drawn() const { return target->Revision(); }
    // What a full render of the camera's view draws now.
    uint64_t Redrawn() const { return camera->RenderToImage(kSide, kSide).Hash(); }
    uint64_t Shown() const { return target->ReadPixels().Hash(); }
};

class CameraRedrawTest : public enginetest::UiTest {
protected:
    CameraRedrawTest() {
        engine::Assets::SetContentRoot(contentRoot.Path());
        WriteAtlas();
        // Loaded ahead, as a page's atlases are by the time it shows: a picture still to be
        // found keeps a camera drawing (the last test).
        EXPECT_NE(engine::Assets::LoadAtlas("UI/Atlas/Dress"), nullptr);
        root->SetCullingMask(1u << engine::Layers::NameToLayer("UI"));
        engine.RunFrames(1);
    }
    ~CameraRedrawTest() override { engine::Assets::Reset(); }

    void WriteAtlas() {
        Image sheet(48, 16);
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                sheet.Set(x, y, {230, 200, 180, 255});
                sheet.Set(16 + x, y, {200, 0, 40, 255});
                sheet.Set(32 + x, y, x < 8 ? Rgba8{0, 90, 200, 255} : Rgba8{250, 250, 0, 255});
            }
        }
        fs::create_directories(contentRoot.Path() / "UI/Atlas");
        ASSERT_TRUE(sheet.WritePng(contentRoot.Path() / "UI/Atlas/Dress.png"));
        std::ofstream(contentRoot.Path() / "UI/Atlas/Dress.atlas.json")
            << R"({"sprites": [{"name": "skin", "x": 0, "y": 0, "width": 16, "height": 16},
                               {"name": "rose", "x": 16, "y": 0, "width": 16, "height": 16},
                               {"name": "sky", "x": 32, "y": 0, "width": 16, "height": 16}]})";
    }

    engine::Sprite* Part(GameObject* parent, const std::string& name, const std::string& sprite,
                         Vec2 position, Vec2 size) {
        GameObject* object = GameObject::Create(name, parent);
        object->GetTransform().localPosition = position;
        auto* part = object->AddComponent<engine::Sprite>();
        part->SetSize(size);
        part->SetAtlasName("UI/Atlas/Dress");
        part->SetSpriteName(sprite);
        return part;
    }

    Figure MakeFigure(const std::string& layerName, Vec2 at) {
        const int layer = engine::Layers::NameToLayer(layerName);
        Figure f;
        f.stage = GameObject::Create("stage_" + layerName, RootObject());
        f.stage->GetTransform().localPosition = at;
        f.root = GameObject::Create("figure", f.stage);
        f.root->SetLayer(layer);
        f.panel = f.root->AddComponent<engine::Panel>();
        f.panel->SetClipping(engine::Clipping::Clip);
        f.panel->SetClipRegion({0, 0}, {100, 100});
        f.body = Part(f.root, "body", "skin", {0, 0}, {40, 90});
        f.dress = Part(f.root, "dress", "rose", {0, -10}, {50, 50});
        GameObject* label = GameObject::Create("name", f.root);
        label->GetTransform().localPosition = {0, 40};
        f.name = label->AddComponent<engine::Label>();
        f.name->SetSize({100, 20});
        f.name->SetFontSize(16);
        f.name->SetColor({0, 0, 0, 1});
        f.name->SetText("Ann");
        GameObject* holder = GameObject::Create("cam", RootObject());
        holder->GetTransform().localPosition = at;
        f.camera = holder->AddComponent<Camera>();
        f.camera->SetCullingMask(1u << layer);
        f.camera->SetOrthographicSize(static_cast<float>(kSide) / 1280.0f);
        f.camera->SetBackgroundColor({1, 1, 1, 1});
        f.target = std::make_shared<engine::RenderTexture>("preview_" + layerName, kSide, kSide);
        f.camera->SetTargetTexture(f.target);
        return f;
    }

    support::TempFolder contentRoot{"camera-redraw-content"};
};

TEST_F(CameraRedrawTest, AChangedFiguresPreviewIsRedrawnAndAnUnchangedOneIsNot) {
    Figure a = MakeFigure("Myspace", {-200, 0});
    Figure b = MakeFigure("CaptureUI", {200, 0});
    engine.RunFrames(1);
    ASSERT_EQ(a.Drawn(), 1u);
    ASSERT_EQ(b.Drawn(), 1u);
    const uint64_t before = a.Shown();
    EXPECT_EQ(before, a.Redrawn());

    engine.RunFrames(5);
    EXPECT_EQ(a.Drawn(), 1u) << "a still figure is not drawn again";
    EXPECT_EQ(b.Drawn(), 1u);

    a.dress->SetSpriteName("sky");
    engine.RunFrames(1);
    EXPECT_EQ(a.Drawn(), 2u) << "the figure that changed its dress is redrawn that frame";
    EXPECT_EQ(b.Drawn(), 1u) << "the other is not";
    EXPECT_NE(a.Shown(), before);
    EXPECT_EQ(a.Shown(), a.Redrawn()) << "and shows what a full render draws";

    // A change on a layer neither camera sees.
    GameObject* other = GameObject::Create("onScreenOnly", RootObject());
    other->SetLayer(engine::Layers::NameToLayer("UI"));
    Part(other, "badge", "rose", {-200, 0}, {30, 30});
    engine.RunFrames(2);
    EXPECT_EQ(a.Drawn(), 2u);
    EXPECT_EQ(b.Drawn(), 1u);
}

// Each change alters the first figure's picture; the second must stay as it was.
TEST_F(CameraRedrawTest, EveryChangeToWhatTheCameraShowsRedrawsItAsAFullRenderWould) {
    Figure f = MakeFigure("Myspace", {-200, 0});
    Figure still = MakeFigure("CaptureUI", {200, 0});
    // A second target, drawn by a camera of its own, shown inside the figure's picture.
    auto inner = std::make_shared<engine::RenderTexture>("inner", 16, 16);
    inner->Clear({0, 0, 1, 1});
    GameObject* accessory = nullptr;
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"a colour", [&] { f.dress->SetColor({0.5f, 1, 1, 1}); }},
        {"a sprite", [&] { f.body->SetSpriteName("sky"); }},
        {"a transform written in place",
         [&] { f.dress->Owner()->GetTransform().localPosition.x = 20; }},
        {"a size", [&] { f.dress->SetSize({30, 70}); }},
        {"a parent on another layer moved", [&] { f.stage->GetTransform().localPosition.y = 25; }},
        {"a scale", [&] { f.root->GetTransform().localScale = {-1, 1}; }},
        {"a turn", [&] { engine::Turn::On(*f.dress->Owner())->SetEuler(0, 30); }},
        {"a text", [&] { f.name->SetText("Bea"); }},
        {"an alpha above", [&] { f.panel->SetAlpha(0.5f); }},
        {"a clip moved", [&] { f.panel->SetClipOffset({30, 0}); }},
        {"a part hidden", [&] { f.dress->Owner()->SetActive(false); }},
        {"a part shown", [&] { f.dress->Owner()->SetActive(true); }},
        {"a widget made invisible", [&] { f.body->SetVisible(false); }},
        {"a part added",
         [&] { accessory = Part(f.root, "belt", "rose", {20, 0}, {60, 12})->Owner(); }},
        {"a part reordered", [&] { accessory->SetSiblingIndex(0); }},
        {"a part removed", [&] { engine::Destroy(accessory); }},
        {"an object moved onto the layer",
         [&] { still.dress->Owner()->SetParent(f.root); }},
        {"a live target shown",
         [&] {
             GameObject* o = GameObject::Create("inner", f.root);
             auto* texture = o->AddComponent<engine::Texture>();
             texture->SetSize({20, 20});
             texture->SetImage(inner->AsTexture());
         }},
        {"that target drawn again", [&] { inner->Clear({0, 1, 0, 1}); }},
        {"the camera moved", [&] { f.camera->Owner()->GetTransform().localPosition.x = -190; }},
        {"the camera's size", [&] { f.camera->SetOrthographicSize(90.0f / 1280.0f); }},
        {"the background", [&] { f.camera->SetBackgroundColor({0, 0, 0, 1}); }},
        {"the viewport", [&] { f.camera->SetViewport({0, 0, 0.5f, 1}); }},
    };
    engine.RunFrames(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const uint64_t drawn = f.Drawn();
        const uint64_t before = f.Shown();
        const uint64_t stillDrawn = still.Drawn();
        c.change();
        engine.RunFrames(1);
        EXPECT_EQ(f.Drawn(), drawn + 1);
        EXPECT_NE(f.Shown(), before) << "the case changes nothing drawn";
        if (c.what != std::string("the viewport")) {
            EXPECT_EQ(f.Shown(), f.Redrawn());
        }
        engine.RunFrames(2);
        EXPECT_EQ(f.Drawn(), drawn + 1) << "and rests after";
        if (c.what != std::string("an object moved onto the layer")) {
            EXPECT_EQ(still.Drawn(), stillDrawn);
        }
    }
}

TEST_F(CameraRedrawTest, AnAnimationUnderTheCameraRedrawsItEveryFrameUntilItEnds) {
    Figure f = MakeFigure("Myspace", {0, 0});
    engine.RunFrames(1);
    const uint64_t drawn = f.Drawn();
    engine::TweenPosition::Begin(*f.dress->Owner(), 0.5f, {0, 20});
    engine.RunFrames(1);
    const uint64_t started = f.Drawn();
    EXPECT_GT(started, drawn);
    engine.RunFrames(3);
    EXPECT_EQ(f.Drawn(), started + 3) << "a frame of the tween, a render";
    EXPECT_EQ(f.Shown(), f.Redrawn());
    engine.RunFrames(40);
    const uint64_t ended = f.Drawn();
    engine.RunFrames(3);
    EXPECT_EQ(f.Drawn(), ended);
    EXPECT_EQ(f.Shown(), f.Redrawn());
}

TEST_F(CameraRedrawTest, WhatCannotBeToldApartFromAChangeKeepsTheCameraDrawingEveryFrame) {
    Figure f = MakeFigure("Myspace", {0, 0});
    engine.RunFrames(1);

    // Someone else drew into the target: the next frame draws the view over it again.
    uint64_t drawn = f.Drawn();
    f.target->Clear({1, 0, 0, 1});
    engine.RunFrames(1);
    EXPECT_EQ(f.Drawn(), drawn + 2);
    EXPECT_EQ(f.Shown(), f.Redrawn());

    // A listener may draw something new over each render.
    drawn = f.Drawn();
    const int listener = f.camera->AddPostRenderListener([](Camera&) {});
    engine.RunFrames(3);
    EXPECT_EQ(f.Drawn(), drawn + 3);
    f.camera->RemovePostRenderListener(listener);
    engine.RunFrames(1);

    // An atlas not on disk yet: every render looks for it again, and draws it once it is there.
    drawn = f.Drawn();
    f.dress->SetAtlasName("UI/Atlas/Later");
    engine.RunFrames(3);
    EXPECT_EQ(f.Drawn(), drawn + 3);
    const uint64_t missing = f.Shown();
    std::ofstream(contentRoot.Path() / "UI/Atlas/Later.atlas.json")
        << R"({"texture": "UI/Atlas/Dress",
              "sprites": [{"name": "rose", "x": 32, "y": 0, "width": 16, "height": 16}]})";
    engine.RunFrames(1);
    EXPECT_NE(f.Shown(), missing);
    drawn = f.Drawn();
    engine.RunFrames(3);
    EXPECT_EQ(f.Drawn(), drawn + 1) << "drawn once more, as the record now holds the atlas";
    EXPECT_EQ(f.Shown(), f.Redrawn());

    // A disabled camera rests whatever changes, and Render draws at once.
    f.camera->SetEnabled(false);
    drawn = f.Drawn();
    f.dress->SetColor({0, 0, 0, 1});
    engine.RunFrames(2);
    EXPECT_EQ(f.Drawn(), drawn);
    EXPECT_TRUE(f.camera->Render());
    EXPECT_EQ(f.Drawn(), drawn + 1);
    EXPECT_EQ(f.Shown(), f.Redrawn());
}

}  // namespace

namespace {

// A render nothing reads at once is drawn on a worker: what is read after is the picture of the
// scene as it stood at the render, however the scene changed since, and each render lands in turn.
TEST_F(CameraRedrawTest, ARenderReadLaterShowsTheSceneAsItWasRendered) {
    Figure f = MakeFigure("Myspace", {-200, 0});
    f.camera->SetEnabled(false);  // renders only when asked
    const uint64_t rose = f.Redrawn();
    ASSERT_TRUE(f.camera->Render());
    f.dress->SetSpriteName("sky");
    f.name->SetText("Bea");
    const uint64_t sky = f.Redrawn();
    ASSERT_NE(sky, rose);
    EXPECT_EQ(f.Shown(), rose) << "read after the change, it shows the render's scene";

    ASSERT_TRUE(f.camera->Render());
    f.root->SetActive(false);
    ASSERT_TRUE(f.camera->Render());  // over the last, before anything read it
    EXPECT_NE(f.Shown(), sky);
    EXPECT_EQ(f.Shown(), f.Redrawn()) << "the later render is the one shown";

    // A viewport's bars keep what the target held before, as a render in place keeps them.
    f.root->SetActive(true);
    f.camera->SetViewport({0.25f, 0.0f, 0.5f, 1.0f});
    f.target->Clear({0, 0, 0, 1});
    ASSERT_TRUE(f.camera->Render());
    const Image aside = f.target->ReadPixels();
    f.target->Clear({0, 0, 0, 1});
    engine::RenderStats stats;  // asked for: drawn in place
    ASSERT_TRUE(f.camera->Render(&stats));
    const Image inPlace = f.target->ReadPixels();
    EXPECT_EQ(aside.At(2, kSide / 2), (Rgba8{0, 0, 0, 255}));
    EXPECT_NE(aside.At(kSide / 2, kSide / 2), (Rgba8{0, 0, 0, 255}));
    EXPECT_EQ(aside.Hash(), inPlace.Hash());
}

// A capture read once takes the target's pixels as its last render left them, the drawing handed
// to a worker included, without a second full-size copy; the target is spent after: a render
// into it draws nothing, a read gives the empty image, and a texture showing it keeps the pixels.
TEST_F(CameraRedrawTest, APictureTakenIsTheLastRenderAndLeavesTheTargetSpent) {
    Figure f = MakeFigure("Myspace", {-200, 0});
    f.camera->SetEnabled(false);
    const std::shared_ptr<const engine::TextureAsset> live = f.target->AsTexture();
    ASSERT_NE(live, nullptr);
    ASSERT_TRUE(f.camera->Render());  // aside: the take must wait for it
    const uint64_t rendered = f.Redrawn();
    cairo_surface_t* pixels = live->Surface().get();

    const Image taken = f.target->TakePixels();
    EXPECT_EQ(taken.Hash(), rendered);
    EXPECT_EQ(taken.Surface().get(), pixels) << "the target's own pixels, not a copy";
    EXPECT_FALSE(f.target->Valid());
    EXPECT_TRUE(f.target->ReadPixels().Empty());
    EXPECT_EQ(f.target->AsTexture(), nullptr);
    EXPECT_FALSE(engine::RenderTexture::IsLive(*live));

    f.dress->SetSpriteName("sky");
    f.camera->Render();
    EXPECT_EQ(taken.Hash(), rendered) << "a render after the take leaves the picture alone";
    EXPECT_EQ(live->Surface().get(), pixels);
}

// A texture showing the target live, drawn by a render of the screen, shows the camera's last
// render even while the worker may still be drawing it.
TEST_F(CameraRedrawTest, AScreenShowingTheTargetShowsTheLastRender) {
    Figure f = MakeFigure("Myspace", {-200, 0});
    f.camera->SetEnabled(false);
    GameObject* holder = GameObject::Create("preview", RootObject());
    holder->SetLayer(engine::Layers::NameToLayer("UI"));
    holder->GetTransform().localPosition = {200, 0};
    auto* preview = holder->AddComponent<engine::Texture>();
    preview->SetSize({kSide, kSide});
    preview->SetImage(f.target->AsTexture());
    ASSERT_TRUE(f.camera->Render());
    const uint64_t afterFirst = engine::Renderer::Screen().Hash();
    f.dress->SetSpriteName("sky");
    ASSERT_TRUE(f.camera->Render());
    const uint64_t afterSecond = engine::Renderer::Screen().Hash();
    EXPECT_NE(afterFirst, afterSecond);
    // Drawn in place this time: a render that asks for its stats is read at once.
    f.dress->SetSpriteName("rose");
    engine::RenderStats stats;
    ASSERT_TRUE(f.camera->Render(&stats));
    EXPECT_EQ(engine::Renderer::Screen().Hash(), afterFirst);
}

}  // namespace
