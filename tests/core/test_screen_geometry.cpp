// Screen geometry and widget helpers: sizes in UI units, the personal room's space, conversions,
// and the built-in image loaders.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "content_fixture.h"
#include "core/UtilsScreen.h"
#include "core/Vector3Extension.h"
#include "engine/render/camera.h"
#include "engine/widgets/ui_root.h"

namespace {

// Checks how screen pixels, UI units and the adjusted space convert into each other, then how star
// rows, texture sizes and image loaders behave at their limits. The screen size is static state
// shared by all tests, so the destructor puts back 720 by 1280 for whichever test runs next. The
// UI root is made by a call in each test that needs it and not in a constructor, because the
// neutral results without a root are tested as well. The loader tests write their own content
// first and read the log to tell one failure from another.
class ScreenGeometryTest : public coretest::ContentTest {
protected:
    ~ScreenGeometryTest() override { engine::UIRoot::SetScreenSize({720.0f, 1280.0f}); }
    void WithRoot() { engine::UIRoot::Create("UI Root"); }
};

TEST_F(ScreenGeometryTest, UIScreenSizeFollowsTheAspect) {
    WithRoot();
    struct Case {
        float w, h, uiW, uiH;
    };
    // The layout is based on 720 by 1280. A wider screen keeps the height: 1536 / 2048 = 0.75, and
    // 1280 * 0.75 = 960. A narrower one keeps the width: 1440 / 3200 = 0.45, and 720 / 0.45 =
    // 1600. The last case has the base aspect, so neither side grows.
    for (const Case& c :
         {Case{1536, 2048, 960, 1280}, Case{1440, 3200, 720, 1600}, Case{1080, 1920, 720, 1280}}) {
        engine::UIRoot::SetScreenSize({c.w, c.h});
        const Vector3 size = Utils::GetUIScreenSize();
        EXPECT_FLOAT_EQ(size.x, c.uiW) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(size.y, c.uiH) << c.w << "x" << c.h;
        EXPECT_EQ(size.z, 0.0f);
    }
}

TEST_F(ScreenGeometryTest, AdjustedSpaceAndRatio) {
    WithRoot();
    engine::UIRoot::SetScreenSize({1080, 1920});
    EXPECT_EQ(Utils::GetAdjustedSpaceSize(), (Vector3{2304, 1280, 0}));
    // The ratio is 1280 / 1600 = 0.8, and the adjusted space above is 2880 by 1600 times that.
    EXPECT_EQ(Utils::GetAdjustRatio(), (Vector3{0.8f, 0.8f, 0.8f}));
    const Vector3 point{1000, 400, 3};
    const Vector3 adjusted = Vector3Extension::OriginToAdjustedApplyRatio(point);
    EXPECT_FLOAT_EQ(adjusted.x, 800.0f);
    EXPECT_FLOAT_EQ(adjusted.y, 320.0f);
    // Depth is left alone although the ratio has 0.8 in z as well: x goes from 1000 to 800 and y
    // from 400 to 320, but z stays 3.
    EXPECT_FLOAT_EQ(adjusted.z, 3.0f);
    const Vector3 back = Vector3Extension::AdjustedToOriginApplyRatio(adjusted);
    EXPECT_FLOAT_EQ(back.x, point.x);
    EXPECT_FLOAT_EQ(back.y, point.y);
    EXPECT_FLOAT_EQ(Vector3Extension::SpaceBgScale({2880, 1600}).x, 1280.0f / 1600.0f * 2.56f);
    // The root of a 1080-wide screen scales the layout by 1.5.
    EXPECT_FLOAT_EQ(Vector3Extension::ApplyRootScale({2, 4, 6}).y, 6.0f);
    // The inverse divides by 1.5, so 9 becomes 6. Unlike the ratio conversions, root scaling does
    // change z.
    EXPECT_FLOAT_EQ(Vector3Extension::InapplyRootScale({3, 6, 9}).z, 6.0f);
}

TEST_F(ScreenGeometryTest, WithoutARootEverythingIsNeutral) {
    engine::UIRoot::SetScreenSize({1080, 1920});
    EXPECT_EQ(Utils::GetResolution(), (Vector3{1080, 1920, 0}));
    EXPECT_EQ(Utils::GetUIScreenSize(), Vector3{});
    EXPECT_EQ(Utils::GetAdjustedSpaceSize(), Vector3{});
    // Sizes fall back to zero but the ratio falls back to one, so multiplying or dividing by it
    // leaves a point unchanged.
    EXPECT_EQ(Utils::GetAdjustRatio(), (Vector3{1, 1, 1}));
    const Vector3 p{10, 20, 30};
    EXPECT_EQ(Vector3Extension::OriginToAdjustedApplyRatio(p), p);
    EXPECT_EQ(Vector3Extension::AdjustedToOriginApplyRatio(p), p);
    EXPECT_EQ(Vector3Extension::ApplyRootScale(p), p);
    EXPECT_EQ(Vector3Extension::LocalToWorld(p), p);
    WithRoot();
    // The resolution is in pixels, so adding a root does not change it.
    EXPECT_EQ(Utils::GetResolution(), (Vector3{1080, 1920, 0}));
}

TEST_F(ScreenGeometryTest, ScreenPointsGoThroughACameraOnlyWhileOneExists) {
    WithRoot();
    engine::UIRoot::SetScreenSize({1080, 1920});
    const Vector3 p{540, 960, 0};
    EXPECT_EQ(Vector3Extension::LocalToWorld(p), p) << "no camera: the point as it is";
    engine::GameObject* holder = engine::GameObject::Create("captureCamera");
    // The camera is moved sideways so that its view cannot leave the point where it was.
    holder->GetTransform().localPosition = {300.0f, 0.0f};
    holder->AddComponent<engine::Camera>();
    const Vector3 seen = Vector3Extension::LocalToWorld(p);
    EXPECT_NE(seen, p) << "the camera's view places the point";
    EXPECT_NE(Vector3Extension::WorldToLocal(p), p);
    engine::Destroy(holder);
    // The camera is really gone only after this frame; from then on both conversions must return
    // the point untouched, not use a camera they saw earlier.
    engine.RunFrames(1);
    EXPECT_EQ(Vector3Extension::LocalToWorld(p), p) << "the camera is gone";
    EXPECT_EQ(Vector3Extension::WorldToLocal(p), p);
}

TEST_F(ScreenGeometryTest, WearGradeStars) {
    std::vector<engine::GameObject*> stars;
    for (int i = 0; i < 5; ++i) {
        stars.push_back(engine::GameObject::Create("star" + std::to_string(i)));
    }
    auto shown = [&stars] {
        int count = 0;
        for (auto* star : stars) {
            count += star->ActiveSelf() ? 1 : 0;
        }
        return count;
    };
    // Stars with an index below the grade are shown: for 3 these are 0, 1 and 2, so index 3 is the
    // first hidden one.
    Utils::SetWearGradeStar(stars, 3);
    EXPECT_EQ(shown(), 3);
    EXPECT_TRUE(stars[2]->ActiveSelf());
    EXPECT_FALSE(stars[3]->ActiveSelf());
    Utils::SetWearGradeStar(stars, 0);
    EXPECT_EQ(shown(), 0);
    // A grade above the number of stars shows all five and must not index past the end of the
    // list.
    Utils::SetWearGradeStar(stars, 7);
    EXPECT_EQ(shown(), 5);
}

TEST_F(ScreenGeometryTest, TextureIconKeepsItsImagesAspect) {
    WriteTexture("Icon_Other/wide", 40, 20);
    auto* texture = engine::GameObject::Create("tex")->AddComponent<engine::Texture>();
    texture->SetImage(engine::Assets::LoadTexture("Icon_Other/wide"));
    Utils::SetUITextureIconSize(texture, 100.0f);
    // The width goes from 40 to 100, a factor of 2.5, so the height goes from 20 to 50.
    EXPECT_EQ(texture->Size(), (engine::Vec2{100.0f, 50.0f}));
    // A named picture below it is decoded too, as a held one is.
    WriteTexture("Icon_Other/named", 8, 8);
    auto* named = engine::GameObject::Create("named", texture->Owner())->AddComponent<engine::Texture>();
    // Only a name is set here, with no image held, so the update has to resolve the name before it
    // can decode anything.
    named->SetTextureName("Icon_Other/named");
    Utils::UpdateAllChildTextureImmediately(texture->Owner());
    // The update starts from this texture's own object, so the starting object is covered along
    // with its children.
    EXPECT_TRUE(texture->Image()->PixelsLoaded());
    EXPECT_TRUE(engine::Assets::LoadTexture("Icon_Other/named")->PixelsLoaded());
}

TEST_F(ScreenGeometryTest, BuiltInImagesAndTheirErrors) {
    WriteTexture("Images/DinamicImage/Event/banner", 4, 4);
    EXPECT_NE(Utils::LoadUIImageResource("Event", "banner"), nullptr);
    // An empty folder is refused with a null result and its own log line, even though a picture
    // called banner exists in the Event folder.
    EXPECT_EQ(Utils::LoadUIImageResource("", "banner"), nullptr);
    EXPECT_TRUE(Logged("resourceName or folderName is Empty"));
    EXPECT_EQ(Utils::LoadUIImageResource("Event", "missing"), nullptr);
    EXPECT_TRUE(Logged("not exist image resource - missing"));

    WriteTexture("Images/DinamicImage/Atlas", 8, 8);
    // The atlas description sits beside its texture under the same base name. The sprite covers 4
    // by 4 of an 8 by 8 image, so the width check below tells the sprite's size from the
    // texture's.
    WriteContent("Images/DinamicImage/Atlas.atlas.json",
                 R"({"texture": "Images/DinamicImage/Atlas",
                     "sprites": [{"name": "star", "x": 0, "y": 0, "width": 4, "height": 4}]})");
    // The folder is not tested: an empty one loads from the image folder itself.
    auto sprite = Utils::LoadUIImageResourceFromAtlas("", "Atlas", "star");
    ASSERT_TRUE(sprite.has_value());
    EXPECT_EQ(sprite->width, 4);
    // The atlas is found but holds no such sprite. This, an empty atlas name and an unknown atlas
    // all return an empty optional, so only the log line tells them apart.
    EXPECT_FALSE(Utils::LoadUIImageResourceFromAtlas("", "Atlas", "moon").has_value());
    EXPECT_TRUE(Logged("not exist sprite resource"));
    EXPECT_FALSE(Utils::LoadUIImageResourceFromAtlas("x", "", "star").has_value());
    EXPECT_TRUE(Logged("atlasName or folderName is Empty"));
    EXPECT_FALSE(Utils::LoadUIImageResourceFromAtlas("x", "Nope", "star").has_value());
    EXPECT_TRUE(Logged("not exist atlas resource"));
}

}  // namespace
