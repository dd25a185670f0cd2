#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/assets.h"
#include "engine/log.h"
#include "engine/log_capture.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/image_scale.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layers.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/text_effect.h"
#include "engine/turn.h"
#include "engine/widgets/texture.h"
#include "test_widget_fixture.h"

namespace {

namespace fs = std::filesystem;
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Label;
using engine::Renderer;
using engine::RenderStats;
using engine::Rgba8;
using engine::Vec2;

// What two drawings of one screen counted, the same but for how many bands each was drawn in.
void ExpectSameCounts(const RenderStats& got, const RenderStats& want) {
    EXPECT_EQ(got.widgets, want.widgets);
    EXPECT_EQ(got.labels, want.labels);
    EXPECT_EQ(got.missingGlyphs, want.missingGlyphs);
    EXPECT_EQ(got.turnedPictures, want.turnedPictures);
    EXPECT_EQ(got.missingPictureNames, want.missingPictureNames);
    EXPECT_EQ(got.missingPicturePaths, want.missingPicturePaths);
    ASSERT_EQ(got.brokenWords.size(), want.brokenWords.size());
    for (size_t i = 0; i < want.brokenWords.size(); ++i) {
        EXPECT_EQ(got.brokenWords[i].path, want.brokenWords[i].path);
        EXPECT_EQ(got.brokenWords[i].where, want.brokenWords[i].where);
    }
}

constexpr Rgba8 kBlack{0, 0, 0, 255};
constexpr Rgba8 kClear{0, 0, 0, 0};
constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kGreen{0, 255, 0, 255};
constexpr Rgba8 kBlue{0, 0, 255, 255};
constexpr Rgba8 kWhite{255, 255, 255, 255};

// Channels within one step of rounding.
::testing::AssertionResult Near(Rgba8 actual, Rgba8 expected, int tolerance = 2) {
    auto close = [&](int a, int b) { return std::abs(a - b) <= tolerance; };
    if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b) &&
        close(actual.a, expected.a)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "got (" << int(actual.r) << "," << int(actual.g) << "," << int(actual.b) << ","
           << int(actual.a) << "), want (" << int(expected.r) << "," << int(expected.g) << ","
           << int(expected.b) << "," << int(expected.a) << ")";
}

// The rectangle a box takes on the 720 × 1280 screen picture, from its layout centre and size.
struct PixelBox {
    int x, y, width, height;
};
PixelBox OnScreen(Vec2 centre, Vec2 size) {
    return {static_cast<int>(360 + centre.x - size.x / 2),
            static_cast<int>(640 - centre.y - size.y / 2), static_cast<int>(size.x),
            static_cast<int>(size.y)};
}
int Inked(const Image& image, PixelBox box, Rgba8 background = kBlack) {
    return image.CountDifferent(background, box.x, box.y, box.width, box.height);
}

class RenderTest : public enginetest::UiTest {
protected:
    RenderTest() { engine::Assets::SetContentRoot(contentRoot); }
    ~RenderTest() override { Renderer::SetTextLanguage(""); }

    engine::Widget* ColourBox(GameObject* parent, const std::string& name, Vec2 position, Vec2 size,
                              Color color, int depth = 0) {
        GameObject* object = Box(parent, name, position, size, depth);
        auto* widget = engine::Widget::On(*object);
        widget->SetColor(color);
        return widget;
    }

    // A window clipped with soft edges, over a backdrop larger than its clip.
    GameObject* SoftClippedWindow(Color backdrop) {
        GameObject* window = GameObject::Create("window", RootObject());
        auto* panel = window->AddComponent<engine::Panel>();
        panel->SetClipping(engine::Clipping::Clip);
        panel->SetClipRegion({0, 0}, {600, 900});
        panel->SetClipSoftness({30, 20});
        ColourBox(window, "backdrop", {0, 0}, {700, 1000}, backdrop);
        return window;
    }

    Label* MakeLabel(GameObject* parent, const std::string& text, Vec2 position, Vec2 size,
                     int fontSize = 32) {
        GameObject* object = GameObject::Create("lb", parent);
        object->GetTransform().localPosition = position;
        auto* label = object->AddComponent<Label>();
        label->SetSize(size);
        label->SetFontSize(fontSize);
        label->SetText(text);
        return label;
    }

    void WriteFile(const std::string& relative, const std::string& content) {
        const fs::path path = contentRoot / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
    }

    // A 2 × 2 picture: red, green on top; blue, white below.
    Image Quad() {
        Image quad(2, 2);
        quad.Set(0, 0, kRed);
        quad.Set(1, 0, kGreen);
        quad.Set(0, 1, kBlue);
        quad.Set(1, 1, kWhite);
        return quad;
    }

    // An atlas over a 32 × 16 texture: "red" (16 × 16, plain), "framed" (16 × 16: a 4-pixel
    // blue border around green, the border declared), "stripes" (8 × 8: red left half, green
    // right half).
    void WriteAtlas() {
        Image sheet(32, 16);
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                sheet.Set(x, y, kRed);
                const bool border = x < 4 || x >= 12 || y < 4 || y >= 12;
                sheet.Set(16 + x, y, border ? kBlue : kGreen);
            }
        }
        fs::create_directories(contentRoot / "UI/Atlas");
        ASSERT_TRUE(sheet.WritePng(contentRoot / "UI/Atlas/Common.png"));
        WriteFile("UI/Atlas/Common.atlas.json",
                  R"({"sprites": [
                        {"name": "red", "x": 0, "y": 0, "width": 16, "height": 16},
                        {"name": "framed", "x": 16, "y": 0, "width": 16, "height": 16,
                         "border": [4, 4, 4, 4]},
                        {"name": "stripes", "x": 8, "y": 0, "width": 16, "height": 8}]})");
    }

    engine::Sprite* MakeSprite(const std::string& sprite, Vec2 position, Vec2 size) {
        GameObject* object = GameObject::Create("sp_" + sprite, RootObject());
        object->GetTransform().localPosition = position;
        auto* widget = object->AddComponent<engine::Sprite>();
        widget->SetSize(size);
        widget->SetAtlasName("UI/Atlas/Common");
        widget->SetSpriteName(sprite);
        return widget;
    }

    support::TempFolder contentRoot{"render-content"};
};

TEST_F(RenderTest, PlainWidgetsFillTheirRectangleInDrawOrderWithTheirFinalAlpha) {
    ColourBox(RootObject(), "red", {-200, 300}, {100, 50}, {1, 0, 0, 1});
    // A lower depth puts the later box under the earlier one where they overlap.
    ColourBox(RootObject(), "blue", {0, 0}, {200, 200}, {0, 0, 1, 1});
    ColourBox(RootObject(), "green", {-100, 0}, {100, 100}, {0, 1, 0, 1}, /*depth=*/-1);
    GameObject* faded = GameObject::Create("faded", RootObject());
    faded->AddComponent<engine::Panel>()->SetAlpha(0.5f);
    faded->GetTransform().localPosition = {200, -300};
    ColourBox(faded, "half", {0, 0}, {100, 100}, {1, 1, 1, 0.5f});

    RenderStats stats;
    const Image shot = Renderer::Screen(&stats);
    ASSERT_EQ(shot.Width(), 720);
    ASSERT_EQ(shot.Height(), 1280);
    EXPECT_EQ(stats.widgets, 4);
    EXPECT_TRUE(Near(shot.At(160, 340), kRed));  // layout (-200, 300)
    EXPECT_TRUE(Near(shot.At(105, 340), kBlack)) << "just left of the red box";
    EXPECT_TRUE(Near(shot.At(230, 640), kGreen));
    EXPECT_TRUE(Near(shot.At(290, 640), kBlue)) << "the green box lies below the blue one";
    // White at 0.5 × 0.5 over black.
    EXPECT_TRUE(Near(shot.At(560, 940), {64, 64, 64, 255}));
    EXPECT_EQ(Inked(shot, {0, 0, 720, 200}), 0) << "nothing drawn at the top";
}

TEST_F(RenderTest, ClippingPanelsCutTheirSubtreeAndNestedOnesIntersect) {
    GameObject* window = GameObject::Create("window", RootObject());
    auto* panel = window->AddComponent<engine::Panel>();
    panel->SetClipping(engine::Clipping::Clip);
    panel->SetClipRegion({0, 0}, {200, 200});
    ColourBox(window, "content", {0, 0}, {600, 600}, {1, 0, 0, 1});
    MakeLabel(window, "Clipped text runs far past the window", {0, -80}, {600, 40});
    // A nested clip that overlaps only the window's right half.
    GameObject* inner = GameObject::Create("inner", window);
    inner->GetTransform().localPosition = {150, 0};
    auto* innerPanel = inner->AddComponent<engine::Panel>();
    innerPanel->SetClipping(engine::Clipping::Clip);
    innerPanel->SetClipRegion({0, 0}, {200, 60});
    ColourBox(inner, "inside", {0, 0}, {400, 400}, {0, 1, 0, 1});

    const Image shot = Renderer::Screen();
    const PixelBox clip = OnScreen({0, 0}, {200, 200});
    EXPECT_EQ(Inked(shot, clip), 200 * 200) << "the whole window is covered";
    EXPECT_EQ(shot.CountDifferent(kBlack), 200 * 200) << "and nothing outside it";
    EXPECT_TRUE(Near(shot.At(360 + 75, 640), kGreen));
    EXPECT_TRUE(Near(shot.At(360 + 75, 640 - 45), kRed)) << "above the inner clip";
    EXPECT_TRUE(Near(shot.At(360 - 75, 640), kRed)) << "left of the inner clip";
    // The label's line crosses the window: its glyphs show over the red inside it only.
    EXPECT_GT(shot.CountDifferent(kRed, clip.x, 700, 200, 40), 100);
}

TEST_F(RenderTest, SoftClipEdgesFadeTowardsTheRim) {
    GameObject* window = GameObject::Create("window", RootObject());
    auto* panel = window->AddComponent<engine::Panel>();
    panel->SetClipping(engine::Clipping::Clip);
    panel->SetClipRegion({0, 0}, {200, 200});
    panel->SetClipSoftness({20, 0});
    ColourBox(window, "content", {0, 0}, {400, 400}, {1, 1, 1, 1});

    const Image shot = Renderer::Screen();
    const int rim = shot.At(360 - 98, 640).r;
    const int inside = shot.At(360 - 85, 640).r;
    EXPECT_LT(rim, 40);
    EXPECT_GT(inside, rim);
    EXPECT_TRUE(Near(shot.At(360, 640), kWhite)) << "the middle is untouched";
    EXPECT_TRUE(Near(shot.At(360, 640 - 98), kWhite)) << "no softness set vertically";
}

TEST_F(RenderTest, ASoftEdgeFadesWhatReachesItsBandAndLeavesWhatStaysClearOfIt) {
    GameObject* window = GameObject::Create("window", RootObject());
    auto* panel = window->AddComponent<engine::Panel>();
    panel->SetClipping(engine::Clipping::Clip);
    panel->SetClipRegion({0, 0}, {200, 200});
    panel->SetClipSoftness({20, 0});
    // Clear of the band unturned (60 units from the centre, the band starts at 80), turned by 45°
    // its corners reach 85 along x: the corner must still fade.
    engine::Widget* turned = ColourBox(window, "turned", {0, 0}, {120, 120}, {1, 1, 1, 1});
    engine::Turn::On(*turned->Owner())->SetEuler(0.0f, 45.0f);
    const Image shot = Renderer::Screen();
    const int corner = shot.At(360 - 83, 640).r;
    EXPECT_GT(corner, 0) << "the corner is drawn";
    EXPECT_LT(corner, 240) << "and faded";
    EXPECT_TRUE(Near(shot.At(360, 640), kWhite));

    // Far inside a large soft window the drawing is the same as without softness.
    panel->SetClipRegion({0, 0}, {2000, 2000});
    const Image soft = Renderer::Screen();
    panel->SetClipSoftness({0, 0});
    const Image hard = Renderer::Screen();
    int differing = 0;
    for (int d = -90; d <= 90; ++d) {
        differing += soft.At(360 + d, 640).r != hard.At(360 + d, 640).r ? 1 : 0;
        differing += soft.At(360 + d, 640 + d).r != hard.At(360 + d, 640 + d).r ? 1 : 0;
    }
    EXPECT_EQ(differing, 0);
}

struct ScriptCase {
    const char* language;
    const char* text;
};

TEST_F(RenderTest, LabelsDrawRealGlyphsInAllFiveScriptsInsideTheirRectangle) {
    const ScriptCase cases[] = {
        {"en", "Style your look"}, {"ko", "오늘의 스타일"},   {"ja", "今日のコーデ"},
        {"zh-cn", "今日穿搭风格"}, {"zh-tw", "今日穿搭風格"},
    };
    for (const ScriptCase& c : cases) {
        SCOPED_TRACE(c.language);
        Renderer::SetTextLanguage(c.language);
        Label* label = MakeLabel(RootObject(), c.text, {0, 0}, {400, 48}, 36);
        RenderStats stats;
        const Image shot = Renderer::Screen(&stats);
        EXPECT_EQ(stats.labels, 1);
        EXPECT_EQ(stats.missingGlyphs, 0) << "no boxes in place of characters";
        const PixelBox box = OnScreen({0, 0}, {400, 48});
        EXPECT_GT(Inked(shot, box), 400) << "the text is drawn";
        EXPECT_EQ(Inked(shot, {0, 0, 720, box.y - 4}), 0) << "nothing far above the label";
        EXPECT_EQ(Inked(shot, {0, box.y + box.height + 4, 720, 1280}), 0) << "nor below";
        engine::Destroy(label->Owner());
        engine.RunFrames(1);
    }
}

TEST_F(RenderTest, AnOutlinedLabelRingsItsGlyphsInTheEffectColourAndNoneDrawsPlainGlyphs) {
    // Pixels that read as the red outline rather than the white glyphs or the black ground.
    auto reddish = [](const Image& image, PixelBox box) {
        int count = 0;
        for (int y = box.y; y < box.y + box.height; ++y) {
            for (int x = box.x; x < box.x + box.width; ++x) {
                const Rgba8 pixel = image.At(x, y);
                count += pixel.r > 120 && pixel.g < 60 && pixel.b < 60 ? 1 : 0;
            }
        }
        return count;
    };
    Label* label = MakeLabel(RootObject(), "Runway", {0, 0}, {400, 60}, 40);
    const PixelBox box = OnScreen({0, 0}, {400, 60});
    const Image plain = Renderer::Screen();
    EXPECT_EQ(reddish(plain, box), 0);

    auto* effect = label->Owner()->AddComponent<engine::TextEffect>();
    effect->SetColor(Color{1.0f, 0.0f, 0.0f, 1.0f});
    const Image styleNone = Renderer::Screen();
    EXPECT_EQ(reddish(styleNone, box), 0) << "the style None draws nothing, whatever the colour";
    EXPECT_EQ(Inked(styleNone, box), Inked(plain, box));

    effect->SetStyle(engine::TextEffect::Style::Outline);
    const Image outlined = Renderer::Screen();
    EXPECT_GT(reddish(outlined, box), 100) << "a ring round the glyphs";
    EXPECT_GT(Inked(outlined, box), Inked(plain, box));
    EXPECT_EQ(Inked(outlined, {0, 0, 720, box.y - 4}), 0) << "the ring stays by the text";
}

TEST_F(RenderTest, AColourTagDrawsItsRunInItsColourAndTheRestInTheLabels) {
    auto count = [](const Image& image, PixelBox box, auto&& matches) {
        int n = 0;
        for (int y = box.y; y < box.y + box.height; ++y) {
            for (int x = box.x; x < box.x + box.width; ++x) {
                n += matches(image.At(x, y)) ? 1 : 0;
            }
        }
        return n;
    };
    const auto red = [](Rgba8 p) { return p.r > 150 && p.g < 60 && p.b < 60; };
    const auto white = [](Rgba8 p) { return p.r > 150 && p.g > 150 && p.b > 150; };
    Label* label = MakeLabel(RootObject(), "plain [c][FF0000]RED[/c] plain", {0, 0}, {600, 60}, 40);
    const PixelBox box = OnScreen({0, 0}, {600, 60});
    const Image marked = Renderer::Screen();
    EXPECT_GT(count(marked, box, red), 100) << "the tagged run";
    EXPECT_GT(count(marked, box, white), 100) << "the untagged runs";

    label->SetText("plain RED plain");
    const Image plain = Renderer::Screen();
    EXPECT_EQ(count(plain, box, red), 0);
    EXPECT_GT(Inked(plain, box), 0);
    EXPECT_NEAR(Inked(marked, box), Inked(plain, box), Inked(plain, box) / 10)
        << "the tags themselves draw nothing";
}

TEST_F(RenderTest, TheTextLanguagePicksTheRegionalFormsOfChineseCharacters) {
    MakeLabel(RootObject(), "直骨", {0, 0}, {400, 100}, 80);
    Renderer::SetTextLanguage("zh-cn");
    const uint64_t simplified = Renderer::Screen().Hash();
    Renderer::SetTextLanguage("zh-tw");
    const uint64_t traditional = Renderer::Screen().Hash();
    Renderer::SetTextLanguage("ko");
    const uint64_t korean = Renderer::Screen().Hash();
    EXPECT_NE(simplified, traditional);
    EXPECT_NE(simplified, korean);
    EXPECT_NE(traditional, korean);
}

TEST_F(RenderTest, UnknownCharactersAreCountedAsMissingGlyphs) {
    MakeLabel(RootObject(), "a\U0010FFFD", {0, 0}, {400, 48});
    RenderStats stats;
    Renderer::Screen(&stats);
    EXPECT_EQ(stats.missingGlyphs, 1);
}

// Leftmost and rightmost inked columns in a band of rows.
std::pair<int, int> InkColumns(const Image& image, int y, int height) {
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.Width(); ++x) {
        if (image.CountDifferent(kBlack, x, y, 1, height) > 0) {
            first = first < 0 ? x : first;
            last = x;
        }
    }
    return {first, last};
}

TEST_F(RenderTest, LabelsAlignAcrossTheirWidthAndWrapAtIt) {
    struct Case {
        Label::Alignment alignment;
        int expectFirstNear;  // -1: not checked
        int expectLastNear;
    };
    const PixelBox box = OnScreen({0, 0}, {400, 40});  // x 160..560
    const Case cases[] = {
        {Label::Alignment::Left, box.x, -1},
        {Label::Alignment::Right, -1, box.x + box.width},
    };
    for (const Case& c : cases) {
        Label* label = MakeLabel(RootObject(), "Runway", {0, 0}, {400, 40});
        label->SetAlignment(c.alignment);
        const auto [first, last] = InkColumns(Renderer::Screen(), box.y, box.height);
        ASSERT_GE(first, 0);
        if (c.expectFirstNear >= 0) {
            EXPECT_NEAR(first, c.expectFirstNear, 6);
            EXPECT_LT(last, box.x + 200);
        }
        if (c.expectLastNear >= 0) {
            EXPECT_NEAR(last, c.expectLastNear, 6);
            EXPECT_GT(first, box.x + 200);
        }
        engine::Destroy(label->Owner());
        engine.RunFrames(1);
    }
    Label* centred = MakeLabel(RootObject(), "Runway", {0, 0}, {400, 40});
    centred->SetAlignment(Label::Alignment::Center);
    const auto [first, last] = InkColumns(Renderer::Screen(), box.y, box.height);
    EXPECT_NEAR((first + last) / 2.0, 360.0, 4.0);
    engine::Destroy(centred->Owner());
    engine.RunFrames(1);

    // A long text in a tall narrow label wraps inside the width.
    Label* wrapped = MakeLabel(RootObject(), "every word of this sentence must stay inside", {0, 0},
                               {200, 400}, 30);
    wrapped->SetOverflow(Label::Overflow::ResizeHeight);
    const PixelBox narrow = OnScreen({0, 0}, wrapped->Size());
    const Image shot = Renderer::Screen();
    EXPECT_GT(wrapped->LineCount(), 2);
    EXPECT_EQ(Inked(shot, {0, 0, narrow.x - 2, 1280}), 0);
    EXPECT_EQ(Inked(shot, {narrow.x + narrow.width + 2, 0, 720, 1280}), 0);
}

TEST_F(RenderTest, ClampedAndShrunkLabelsKeepTheirTextInTheBox) {
    const std::string text = "first line\nsecond line\nthird line";
    Label* clamped = MakeLabel(RootObject(), text, {0, 300}, {400, 40});
    clamped->SetPivot({0.5f, 1.0f});  // hangs from its top edge
    clamped->SetOverflow(Label::Overflow::Clamp);
    Label* shrunk = MakeLabel(RootObject(), text, {0, -300}, {400, 60});
    shrunk->SetOverflow(Label::Overflow::Shrink);

    const Image shot = Renderer::Screen();
    EXPECT_EQ(clamped->LineCount(), 1);
    // Top-pivoted: the box spans layout y 260..300, picture rows 340..380.
    EXPECT_GT(Inked(shot, {0, 340, 720, 40}), 0);
    EXPECT_EQ(Inked(shot, {0, 384, 720, 300}), 0) << "the cut lines are not drawn";
    EXPECT_LT(shrunk->FinalFontSize(), 32);
    const PixelBox box = OnScreen({0, -300}, {400, 60});
    EXPECT_GT(Inked(shot, box), 0);
    EXPECT_EQ(Inked(shot, {0, 660, 720, box.y - 660 - 3}), 0);
    EXPECT_EQ(Inked(shot, {0, box.y + box.height + 3, 720, 1280}), 0);
}

TEST_F(RenderTest, SpritesDrawTheirAtlasRectangleTintedOrATintedBoxWhenMissing) {
    WriteAtlas();
    MakeSprite("red", {-200, 0}, {100, 100});
    MakeSprite("red", {0, 0}, {100, 100})->SetColor({0.5f, 1, 1, 1});
    engine::Sprite* missing = MakeSprite("no_such_sprite", {200, 0}, {100, 100});
    missing->SetColor({0, 0, 1, 1});
    engine::Sprite* unplaced = MakeSprite("red", {0, -300}, {100, 100});
    unplaced->SetAtlasName("");
    unplaced->SetColor({0, 0, 1, 1});

    RenderStats stats;
    const Image shot = Renderer::Screen(&stats);
    EXPECT_TRUE(Near(shot.At(160, 640), kRed));
    EXPECT_TRUE(Near(shot.At(112, 592), kRed)) << "edge pixels do not bleed the neighbour";
    EXPECT_TRUE(Near(shot.At(360, 640), {128, 0, 0, 255})) << "the colour tints the picture";
    EXPECT_TRUE(Near(shot.At(560, 640), kBlue));
    EXPECT_TRUE(Near(shot.At(360, 940), kBlue)) << "a sprite name without its atlas is no picture";
    EXPECT_EQ(stats.missingPictures, 2);
    EXPECT_EQ(stats.missingPictureNames,
              (std::vector<std::string>{"sprite no_such_sprite of UI/Atlas/Common",
                                        "sprite red of no atlas"}));
}

TEST_F(RenderTest, SlicedSpritesKeepTheirBordersAndTiledOnesRepeat) {
    WriteAtlas();
    engine::Sprite* sliced = MakeSprite("framed", {0, 200}, {200, 100});
    sliced->SetType(engine::Sprite::Type::Sliced);
    engine::Sprite* tiled = MakeSprite("stripes", {0, -200}, {64, 16});
    tiled->SetType(engine::Sprite::Type::Tiled);

    const Image shot = Renderer::Screen();
    // The sliced box spans x 260..460, rows 390..490; its border stays 4 pixels wide.
    EXPECT_TRUE(Near(shot.At(262, 440), kBlue));
    EXPECT_TRUE(Near(shot.At(270, 440), kGreen));
    EXPECT_TRUE(Near(shot.At(360, 392), kBlue));
    EXPECT_TRUE(Near(shot.At(360, 400), kGreen));
    // Tiles of 16 × 8 (red, then green, 8 each) from the bottom-left corner at x 328.
    const int row = 640 + 200 + 4;
    for (int tile = 0; tile < 4; ++tile) {
        SCOPED_TRACE(tile);
        EXPECT_TRUE(Near(shot.At(328 + tile * 16 + 4, row), kRed));
        EXPECT_TRUE(Near(shot.At(328 + tile * 16 + 12, row), kGreen));
    }
    EXPECT_TRUE(Near(shot.At(332, 640 + 200 - 4), kRed)) << "the top row of tiles too";
}

TEST_F(RenderTest, FilledSpritesShowTheirFillAmountInTheirDirection) {
    using Direction = engine::Sprite::FillDirection;
    struct Case {
        const char* name;
        Direction direction;
        float amount;
        bool invert;
        // Quadrants of the 100 × 100 box that show: top-left, top-right, bottom-left, bottom-right.
        bool shows[4];
    };
    const Case cases[] = {
        {"horizontal half", Direction::Horizontal, 0.5f, false, {true, false, true, false}},
        {"horizontal inverted", Direction::Horizontal, 0.5f, true, {false, true, false, true}},
        {"vertical half", Direction::Vertical, 0.5f, false, {false, false, true, true}},
        {"radial360 quarter", Direction::Radial360, 0.25f, false, {false, true, false, false}},
        {"radial360 quarter back", Direction::Radial360, 0.25f, true, {true, false, false, false}},
        {"radial360 three quarters", Direction::Radial360, 0.75f, false, {false, true, true, true}},
        {"radial180 half", Direction::Radial180, 0.5f, false, {true, false, true, false}},
        {"empty", Direction::Radial360, 0.0f, false, {false, false, false, false}},
    };
    WriteAtlas();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The missing atlas takes the same cut as a real one: test both.
        for (const char* spriteName : {"red", "absent"}) {
            engine::Sprite* sprite = MakeSprite(spriteName, {0, 0}, {100, 100});
            sprite->SetType(engine::Sprite::Type::Filled);
            sprite->SetFillDirection(c.direction);
            sprite->SetFillAmount(c.amount);
            sprite->SetInvertFill(c.invert);
            sprite->SetColor({1, 0, 0, 1});
            const Image shot = Renderer::Screen();
            const Vec2 centres[4] = {{335, 615}, {385, 615}, {335, 665}, {385, 665}};
            for (int q = 0; q < 4; ++q) {
                SCOPED_TRACE(q);
                const Rgba8 pixel = shot.At(int(centres[q].x), int(centres[q].y));
                EXPECT_TRUE(Near(pixel, c.shows[q] ? kRed : kBlack)) << spriteName;
            }
            engine::Destroy(sprite->Owner());
            engine.RunFrames(1);
        }
    }
}

TEST_F(RenderTest, ANegativeScaleMirrorsTextTilesAndFills) {
    const auto mirror = [](engine::Widget* widget) {
        widget->Owner()->GetTransform().localScale = {-1.0f, 1.0f};
        return widget;
    };
    // Left-aligned text, turned over: its ink hugs the right edge of the box.
    Label* label = MakeLabel(RootObject(), "Runway", {0, 400}, {400, 40});
    label->SetAlignment(Label::Alignment::Left);
    mirror(label);
    WriteAtlas();
    // Tiles of 16 × 8 (red, then the framed sprite's blue edge and green) over exactly four
    // tiles at x 328..392; turned over, each tile starts with its green.
    engine::Sprite* tiled = MakeSprite("stripes", {0, -200}, {64, 16});
    tiled->SetType(engine::Sprite::Type::Tiled);
    mirror(tiled);
    // Fills of a 100 × 100 box centred at (-200, 0) and (200, 0).
    auto fill = [&](Vec2 at, engine::Sprite::FillDirection direction) {
        engine::Sprite* sprite = MakeSprite("red", at, {100, 100});
        sprite->SetType(engine::Sprite::Type::Filled);
        sprite->SetFillDirection(direction);
        sprite->SetFillAmount(direction == engine::Sprite::FillDirection::Horizontal ? 0.5f
                                                                                     : 0.25f);
        return mirror(sprite);
    };
    fill({-200, 0}, engine::Sprite::FillDirection::Radial360);
    fill({200, 0}, engine::Sprite::FillDirection::Horizontal);

    const Image shot = Renderer::Screen();
    const PixelBox box = OnScreen({0, 400}, {400, 40});
    const auto [first, last] = InkColumns(shot, box.y, box.height);
    ASSERT_GE(first, 0);
    EXPECT_NEAR(last, box.x + box.width, 6);
    EXPECT_GT(first, box.x + 200);
    const int row = 640 + 200 + 4;
    for (int tile = 0; tile < 4; ++tile) {
        SCOPED_TRACE(tile);
        EXPECT_TRUE(Near(shot.At(328 + tile * 16 + 2, row), kGreen));
        EXPECT_TRUE(Near(shot.At(328 + tile * 16 + 12, row), kRed));
    }
    // A quarter turn shows the top-left quarter instead of the top-right one.
    EXPECT_TRUE(Near(shot.At(135, 615), kRed));
    EXPECT_TRUE(Near(shot.At(185, 615), kBlack));
    EXPECT_TRUE(Near(shot.At(135, 665), kBlack));
    // Half a horizontal fill shows the right half instead of the left one.
    EXPECT_TRUE(Near(shot.At(535, 640), kBlack));
    EXPECT_TRUE(Near(shot.At(585, 640), kRed));
}

TEST_F(RenderTest, TexturesScaleTheirPictureUprightAndTheUvRectPicksAPart) {
    fs::create_directories(contentRoot / "Textures");
    ASSERT_TRUE(Quad().WritePng(contentRoot / "Textures/quad.png"));
    auto place = [&](Vec2 position) {
        GameObject* object = GameObject::Create("tex", RootObject());
        object->GetTransform().localPosition = position;
        auto* texture = object->AddComponent<engine::Texture>();
        texture->SetSize({100, 100});
        return texture;
    };
    place({-200, 200})->SetTextureName("Textures/quad");
    engine::Texture* right = place({0, 200});
    right->SetTextureName("Textures/quad");
    right->SetUvRect({0.5f, 0.0f, 0.5f, 1.0f});
    engine::Texture* mirrored = place({200, 200});
    mirrored->SetImage(Quad().ToTexture("held"));
    mirrored->Owner()->GetTransform().localScale = {-1.0f, 1.0f};
    place({0, -200})->SetTextureName("Textures/none");

    RenderStats stats;
    const Image shot = Renderer::Screen(&stats);
    // Named: the picture's top row shows at the top (boxes span rows 390..490; sampled 10
    // pixels in from the corners, where the stretched pixels are not blended).
    EXPECT_TRUE(Near(shot.At(120, 400), kRed));
    EXPECT_TRUE(Near(shot.At(200, 400), kGreen));
    EXPECT_TRUE(Near(shot.At(120, 480), kBlue));
    EXPECT_TRUE(Near(shot.At(200, 480), kWhite));
    // The right half stretched over the whole box.
    EXPECT_TRUE(Near(shot.At(320, 400), kGreen));
    EXPECT_TRUE(Near(shot.At(400, 480), kWhite));
    // Held and mirrored.
    EXPECT_TRUE(Near(shot.At(520, 400), kGreen));
    EXPECT_TRUE(Near(shot.At(600, 400), kRed));
    // A missing texture draws nothing.
    EXPECT_EQ(Inked(shot, OnScreen({0, -200}, {100, 100})), 0);
    EXPECT_EQ(stats.missingPictures, 1);
    EXPECT_EQ(stats.missingPictureNames, std::vector<std::string>{"texture Textures/none"});
}

TEST_F(RenderTest, APictureShrunkFarAveragesItsPixelsWhereverItIsDrawn) {
    // One-pixel black and white columns: shrunk four times, only averaging gives grey, where
    // sampling would give black or white.
    Image columns(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            columns.Set(x, y, x % 2 == 0 ? kBlack : kWhite);
        }
    }
    fs::create_directories(contentRoot / "Textures");
    ASSERT_TRUE(columns.WritePng(contentRoot / "Textures/columns.png"));
    for (const Vec2 position : {Vec2{-200, 0}, Vec2{200, 0}, Vec2{0, 300}}) {
        GameObject* object = GameObject::Create("tex", RootObject());
        object->GetTransform().localPosition = position;
        auto* texture = object->AddComponent<engine::Texture>();
        texture->SetTextureName("Textures/columns");
        texture->SetSize({16, 16});
    }
    const Image shot = Renderer::Screen();
    for (const auto& [x, y] : {std::pair{160, 640}, std::pair{560, 640}, std::pair{360, 340}}) {
        for (int dx = -4; dx <= 4; dx += 4) {
            EXPECT_TRUE(Near(shot.At(x + dx, y), {128, 128, 128, 255}, 24)) << x + dx << "," << y;
        }
    }
    // The same size, the same pixels, at every place.
    for (int dy = -6; dy <= 6; ++dy) {
        for (int dx = -6; dx <= 6; ++dx) {
            EXPECT_EQ(shot.At(160 + dx, 640 + dy), shot.At(560 + dx, 640 + dy));
        }
    }
}

// A picture shown at a fixed smaller size may be shrunk once beforehand: drawn at its own size it
// looks as the renderer's own shrinking draws the large one.
TEST_F(RenderTest, APictureScaledOnceDrawsAsTheRendererShrinksIt) {
    Image columns(64, 48);
    for (int y = 0; y < columns.Height(); ++y) {
        for (int x = 0; x < columns.Width(); ++x) {
            columns.Set(x, y, x < 32 ? (x % 2 == 0 ? kBlack : kWhite) : kRed);
        }
    }
    const Image small = engine::Scaled(columns, 16, 12);
    ASSERT_EQ(small.Width(), 16);
    ASSERT_EQ(small.Height(), 12);
    EXPECT_TRUE(Near(small.At(3, 6), {128, 128, 128, 255}, 24)) << "averaged, not sampled";
    EXPECT_TRUE(Near(small.At(12, 6), kRed));

    const auto show = [this](const Image& picture, Vec2 at) {
        GameObject* object = GameObject::Create("tex", RootObject());
        object->GetTransform().localPosition = at;
        auto* texture = object->AddComponent<engine::Texture>();
        texture->SetImage(picture.ToTexture("picture"));
        texture->SetSize({16, 12});
    };
    show(columns, {-200, 0});
    show(small, {200, 0});
    const Image shot = Renderer::Screen();
    for (int dy = -6; dy < 6; ++dy) {
        for (int dx = -8; dx < 8; ++dx) {
            EXPECT_TRUE(Near(shot.At(160 + dx, 640 + dy), shot.At(560 + dx, 640 + dy), 8))
                << dx << "," << dy;
        }
    }
    EXPECT_TRUE(engine::Scaled(Image(), 4, 4).Empty());
    EXPECT_TRUE(engine::Scaled(columns, 0, 4).Empty());
}

TEST_F(RenderTest, TheSameTreeGivesTheSamePicture) {
    ColourBox(RootObject(), "box", {0, 100}, {300, 80}, {0.2f, 0.6f, 0.9f, 0.8f});
    Label* label = MakeLabel(RootObject(), "같은 그림 Same picture", {0, -100}, {500, 48});
    const uint64_t first = Renderer::Screen().Hash();
    EXPECT_EQ(Renderer::Screen().Hash(), first);
    label->SetText("같은 그림 Same pictures");
    EXPECT_NE(Renderer::Screen().Hash(), first);

    // A root rendered at half size draws the same scene at half scale.
    const Image half = Renderer::Root(*root, 360, 640);
    ASSERT_EQ(half.Width(), 360);
    EXPECT_TRUE(Near(half.At(180, 270), {41, 122, 184, 255}));  // 0.2, 0.6, 0.9 at 0.8
    EXPECT_TRUE(Near(half.At(180, 240), kBlack));
}

// A screen recorded now and drawn later on another thread draws what the screen showed when it
// was recorded, with the same stats, however the tree, the asset cache and a render target shown
// on it change meanwhile, and while the main thread draws too.
TEST_F(RenderTest, ARecordedScreenDrawsLaterElsewhereAsTheScreenWasWhenRecorded) {
    WriteAtlas();
    GameObject* window = SoftClippedWindow({0.3f, 0.1f, 0.6f, 0.9f});
    Label* title = MakeLabel(window, "런웨이 Runway <c=ff8800>shows</c>", {0, 380}, {560, 60});
    title->Owner()->AddComponent<engine::TextEffect>()->SetStyle(
        engine::TextEffect::Style::Outline);
    Label* cut = MakeLabel(window, "Supercalifragilistic", {-200, 250}, {120, 200}, 40);
    cut->SetOverflow(Label::Overflow::Clamp);
    engine::Sprite* framed = MakeSprite("framed", {-150, 100}, {160, 90});
    framed->SetType(engine::Sprite::Type::Sliced);
    framed->SetColor({1.0f, 0.8f, 0.8f, 1.0f});
    engine::Sprite* lost = MakeSprite("no-such-sprite", {150, 100}, {60, 60});
    engine::Sprite* dial = MakeSprite("red", {0, -50}, {120, 120});
    dial->SetType(engine::Sprite::Type::Filled);
    dial->SetFillDirection(engine::Sprite::FillDirection::Radial360);
    dial->SetFillAmount(0.6f);
    dial->Owner()->GetTransform().localScale = {-1.0f, 1.0f};
    auto target = std::make_shared<engine::RenderTexture>("preview", 64, 32);
    target->Clear({0.0f, 0.8f, 0.2f, 1.0f});
    GameObject* previewObject = GameObject::Create("preview", RootObject());
    previewObject->GetTransform().localPosition = {0, -300};
    engine::Turn::On(*previewObject)->SetEuler(0.0f, 20.0f);
    auto* preview = previewObject->AddComponent<engine::Texture>();
    preview->SetSize({256, 128});
    preview->SetImage(target->AsTexture());

    RenderStats direct;
    const Image expected = Renderer::Screen(&direct);
    ASSERT_GT(direct.labels, 1);
    ASSERT_FALSE(direct.brokenWords.empty()) << "the fixture breaks a word";
    ASSERT_EQ(direct.missingPictures, 1);
    ASSERT_GT(direct.turnedPictures, 0);

    engine::DeferredDraw draw = Renderer::RecordScreen();
    ASSERT_FALSE(draw.Blank());
    EXPECT_EQ(draw.Width(), expected.Width());
    // Everything it drew from changes, or goes, before it is drawn.
    title->SetText("Another title");
    cut->SetFontSize(20);
    framed->SetColor({0.0f, 0.0f, 1.0f, 1.0f});
    engine::Destroy(lost->Owner());
    window->GetComponent<engine::Panel>()->SetClipSoftness({0, 0});
    target->Clear({1.0f, 0.0f, 0.0f, 1.0f});
    engine::Assets::SetContentRoot(contentRoot);  // empties the cache
    engine.RunFrames(1);

    RenderStats later;
    Image drawn;
    std::thread elsewhere([&] { drawn = std::move(draw).Draw(&later); });
    // The main thread draws its own screens meanwhile, text and all.
    uint64_t now = 0;
    for (int i = 0; i < 3; ++i) {
        now = Renderer::Screen().Hash();
    }
    elsewhere.join();
    EXPECT_NE(now, expected.Hash()) << "the screen did change";
    EXPECT_EQ(drawn.Hash(), expected.Hash());
    ExpectSameCounts(later, direct);
}

// A recorded screen is drawn in bands of rows on the workers: every pixel and every stat is the
// one the screen drawn whole gives. The page has what could tell the bands apart: a soft-edged
// window, text and an outlined title over the bands' joins, stretched pictures (which Cairo draws a
// level apart where a clip cuts them, so no join may cut one), a turned one, a shrunk grid, a fill
// and a broken word. Under a stretched backdrop the size of the screen, which no join can avoid,
// and with an underlined run, which Pango measures as it draws it (the bands then take turns).
TEST_F(RenderTest, AScreenDrawnInBandsOfRowsIsThePictureDrawnWhole) {
    WriteAtlas();
    const Image quad = Quad();
    const auto picture = [&](const std::string& name, Vec2 position, Vec2 size, int depth = 0) {
        GameObject* object = GameObject::Create(name, RootObject());
        object->GetTransform().localPosition = position;
        auto* texture = object->AddComponent<engine::Texture>();
        texture->SetSize(size);
        texture->SetDepth(depth);
        texture->SetImage(quad.ToTexture(name));
        return object;
    };
    GameObject* window = SoftClippedWindow({0.3f, 0.1f, 0.6f, 0.7f});
    Label* title = MakeLabel(window, "런웨이 Runway <c=ff8800>shows</c>", {0, 10}, {560, 60}, 44);
    title->Owner()->AddComponent<engine::TextEffect>()->SetStyle(
        engine::TextEffect::Style::Outline);
    MakeLabel(window,
              "Lines of text run over the joins of the bands, 줄이 띠의 이음매를 넘어 이어진다, "
              "and on over the next one",
              {0, -180}, {520, 200}, 30);
    Label* cut = MakeLabel(window, "Supercalifragilistic", {-200, 250}, {120, 200}, 40);
    cut->SetOverflow(Label::Overflow::Clamp);
    // Stretched across where the bands would be cut, rows 366 and 549.
    engine::Sprite* tall = MakeSprite("framed", {-150, 180}, {160, 190});
    tall->SetType(engine::Sprite::Type::Sliced);
    tall->SetColor({1.0f, 0.8f, 0.8f, 1.0f});
    picture("stretched", {150, 90}, {100, 130});
    engine::Turn::On(*picture("turned", {0, -300}, {256, 128}))->SetEuler(0.0f, 20.0f);
    for (int i = 0; i < 12; ++i) {
        MakeSprite("framed", {-300.0f + 50.0f * i, -520.0f}, {9, 9});  // shrunk: the best filter
    }
    // Outlined capitals whose accents and outlines reach above their boxes, a pixel lower each
    // about the first join (row 183): the band above must draw what reaches into it.
    for (int i = 0; i < 10; ++i) {
        Label* high = MakeLabel(RootObject(), "ÅÉ", {-315.0f + 70.0f * i, 431.0f - i}, {70, 60}, 60);
        high->Owner()->AddComponent<engine::TextEffect>()->SetStyle(
            engine::TextEffect::Style::Outline);
    }
    engine::Sprite* dial = MakeSprite("red", {250, -450}, {120, 120});
    dial->SetType(engine::Sprite::Type::Filled);
    dial->SetFillDirection(engine::Sprite::FillDirection::Radial360);
    dial->SetFillAmount(0.6f);

    const auto drawnInBands = [&](const char* step, bool cutAtEveryJoin) {
        SCOPED_TRACE(step);
        RenderStats whole;
        const Image expected = Renderer::Screen(&whole);
        ASSERT_EQ(whole.bands, 1);
        ASSERT_FALSE(whole.brokenWords.empty()) << "the fixture breaks a word";
        ASSERT_GT(whole.turnedPictures, 0);
        RenderStats banded;
        Image drawn;
        std::thread([&] { drawn = Renderer::RecordScreen().Draw(&banded); }).join();
        EXPECT_GE(banded.bands, cutAtEveryJoin ? 7 : 3);
        EXPECT_EQ(drawn.Hash(), expected.Hash());
        ExpectSameCounts(banded, whole);
    };
    drawnInBands("a page", false);
    picture("backdrop", {0, 0}, {730, 1300}, -10);  // drawn first, under everything
    drawnInBands("under a stretched backdrop", false);
    title->SetText("런웨이 [u]Runway[/u] <c=ff8800>shows</c>");
    drawnInBands("with an underlined run", false);
}

// A recorded screen drawn into a canvas kept from another picture sets every pixel of it: the
// picture is the one a fresh canvas gets, whatever the canvas held. A canvas of another size, or
// none, is let go and a fresh one made.
TEST_F(RenderTest, ARecordedScreenDrawnIntoAKeptCanvasIsTheSamePicture) {
    WriteAtlas();
    GameObject* window = SoftClippedWindow({0.3f, 0.1f, 0.6f, 0.4f});
    MakeLabel(window, "런웨이 Runway", {0, 300}, {560, 60});
    MakeSprite("framed", {-150, 0}, {160, 90})->SetType(engine::Sprite::Type::Sliced);
    const Image expected = Renderer::Screen();
    const int width = expected.Width();
    const int height = expected.Height();

    Image moved(width, height);
    Image taken = std::move(moved);
    struct Case {
        const char* name;
        Image canvas;
        bool kept;
    };
    Case cases[] = {
        {"a canvas of the last picture, full of another's pixels", Image(width, height), true},
        {"a canvas of another size", Image(width / 2, height), false},
        {"an empty canvas", Image(), false},
        {"a canvas moved away", std::move(moved), false},
    };
    cases[0].canvas.Fill({250, 10, 10, 90});
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Held, so that a fresh canvas cannot take its address.
        const std::shared_ptr<cairo_surface_t> given = c.canvas.Surface();
        engine::DrawReuse reuse;
        reuse.canvas = std::move(c.canvas);
        const Image drawn = Renderer::RecordScreen().Draw(nullptr, &reuse);
        EXPECT_EQ(drawn.Width(), width);
        EXPECT_EQ(drawn.Height(), height);
        EXPECT_EQ(drawn.Hash(), expected.Hash());
        EXPECT_EQ(drawn.Surface() != nullptr && drawn.Surface() == given, c.kept);
        EXPECT_TRUE(reuse.canvas.Empty()) << "the drawing takes it";
    }
}

// A recorded screen planned now and drawn later (a shot planned while the last one's PNG is made
// from the canvas it will draw into): the stats are there once planned, the pixels drawn into the
// canvas the reuse holds when it is drawn, and the picture is the screen's.
TEST_F(RenderTest, APlannedScreenIsDrawnIntoTheCanvasHeldWhenItIsDrawn) {
    WriteAtlas();
    GameObject* window = SoftClippedWindow({0.3f, 0.1f, 0.6f, 0.4f});
    MakeLabel(window, "런웨이 Runway", {0, 300}, {560, 60});
    MakeSprite("framed", {-150, 0}, {160, 90})->SetType(engine::Sprite::Type::Sliced);
    RenderStats whole;
    const Image expected = Renderer::Screen(&whole);

    engine::DrawReuse reuse;
    RenderStats stats;
    engine::PlannedDraw planned = Renderer::RecordScreen().Plan(&stats, &reuse);
    EXPECT_EQ(stats.widgets, whole.widgets) << "counted when planned";
    EXPECT_EQ(stats.labels, whole.labels);
    EXPECT_GT(stats.bands, 1);
    Image last(expected.Width(), expected.Height());
    last.Fill({250, 10, 10, 90});
    const std::shared_ptr<cairo_surface_t> given = last.Surface();
    reuse.canvas = std::move(last);  // the last picture, done with after the plan
    const Image drawn = std::move(planned).Draw();
    EXPECT_EQ(drawn.Surface(), given);
    EXPECT_EQ(drawn.Hash(), expected.Hash());
    EXPECT_TRUE(reuse.canvas.Empty());
}

// The picture copies one drawing keeps for the next are the next one's only where it shows the
// same pixels: a tint changed, a render target drawn again, an atlas read again after the asset
// cache let it go each draw as a fresh drawing would.
TEST_F(RenderTest, PictureCopiesKeptFromTheLastDrawingChangeNoPixelOfTheNext) {
    WriteAtlas();
    engine::Sprite* framed = MakeSprite("framed", {-150, 200}, {160, 90});
    framed->SetType(engine::Sprite::Type::Sliced);
    framed->SetColor({1.0f, 0.8f, 0.8f, 1.0f});
    engine::Sprite* icon = MakeSprite("framed", {150, 200}, {8, 8});  // shrunk: the best filter
    auto target = std::make_shared<engine::RenderTexture>("preview", 64, 32);
    target->Clear({0.0f, 0.8f, 0.2f, 1.0f});
    GameObject* previewObject = GameObject::Create("preview", RootObject());
    previewObject->GetTransform().localPosition = {0, -300};
    auto* preview = previewObject->AddComponent<engine::Texture>();
    preview->SetSize({256, 128});
    preview->SetColor({0.9f, 0.9f, 1.0f, 1.0f});  // tinted: a copy of its own
    preview->SetImage(target->AsTexture());

    engine::DrawReuse reuse;
    int drawings = 0;
    const auto drawnAsNow = [&](const char* step) {
        SCOPED_TRACE(step);
        const Image fresh = Renderer::Screen();
        engine::DeferredDraw draw = Renderer::RecordScreen();
        Image drawn;
        // Every other one on a thread of its own, as shots are drawn by whichever thread comes
        // to them first.
        if (++drawings % 2 == 0) {
            std::thread([&] { drawn = std::move(draw).Draw(nullptr, &reuse); }).join();
        } else {
            drawn = std::move(draw).Draw(nullptr, &reuse);
        }
        EXPECT_EQ(drawn.Hash(), fresh.Hash());
        return drawn.Hash();
    };
    const uint64_t first = drawnAsNow("first");
    EXPECT_EQ(drawnAsNow("the same again"), first);
    framed->SetColor({0.2f, 0.4f, 1.0f, 1.0f});
    icon->SetColor({0.5f, 1.0f, 0.5f, 1.0f});
    const uint64_t tinted = drawnAsNow("tints changed");
    EXPECT_NE(tinted, first);
    target->Clear({1.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_NE(drawnAsNow("the target drawn again"), tinted);
    engine::Assets::SetContentRoot(contentRoot);  // empties the cache
    drawnAsNow("the atlas read again");
}

// A picture first shown by a recorded screen is decoded where the screen is drawn, not while it
// is recorded; one that does not decode says so on the drawing thread, once.
TEST_F(RenderTest, ARecordedScreenLeavesAPicturesFirstDecodingToWhereItIsDrawn) {
    WriteAtlas();
    engine::Sprite* framed = MakeSprite("framed", {-100, 0}, {160, 90});
    framed->SetType(engine::Sprite::Type::Sliced);
    std::string png = Quad().EncodePng();
    png[png.find("IDAT") + 4 + 8] ^= 0x5A;  // inside the deflate stream
    WriteFile("Textures/broken.png", png);
    GameObject* brokenObject = GameObject::Create("broken", RootObject());
    brokenObject->GetTransform().localPosition = {150, 0};
    auto* broken = brokenObject->AddComponent<engine::Texture>();
    broken->SetSize({64, 64});
    broken->SetTextureName("Textures/broken");

    engine::DeferredDraw draw = Renderer::RecordScreen();
    const auto atlas = engine::Assets::LoadAtlas("UI/Atlas/Common");
    ASSERT_NE(atlas, nullptr);
    EXPECT_FALSE(atlas->Texture()->PixelsLoaded()) << "recording decodes nothing";
    RenderStats later;
    Image drawn;
    std::vector<engine::LogCapture::Line> logged;
    std::thread elsewhere([&] {
        engine::LogCapture capture;
        drawn = std::move(draw).Draw(&later);
        logged = capture.Take();
    });
    elsewhere.join();
    EXPECT_TRUE(atlas->Texture()->PixelsLoaded());
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].message.rfind("texture Textures/broken does not decode", 0), 0u)
        << logged[0].message;

    RenderStats direct;
    EXPECT_EQ(drawn.Hash(), Renderer::Screen(&direct).Hash());
    EXPECT_FALSE(Logged("does not decode")) << "decoded once, on the drawing thread";
    EXPECT_EQ(later.missingPictures, 1);
    EXPECT_EQ(later.missingPictureNames, direct.missingPictureNames);
    EXPECT_EQ(later.missingPicturePaths, direct.missingPicturePaths);
    EXPECT_EQ(later.widgets, direct.widgets);
}

// Laid-out texts are kept between renders: a label changed after it was drawn must draw as a
// label made that way from the start, never with the lines it had before.
TEST_F(RenderTest, AChangedLabelDrawsAsIfNewlyMade) {
    using Change = void (*)(Label&);
    const Change justify = [](Label& l) { l.SetAlignment(Label::Alignment::Justified); };
    struct Case {
        const char* what;
        Change setup;  // before the first render
        Change change;
    };
    const Case cases[] = {
        {"text", nullptr, [](Label& l) { l.SetText("Runway runs on"); }},
        {"font size", nullptr, [](Label& l) { l.SetFontSize(24); }},
        {"width", nullptr,
         [](Label& l) {
             l.SetSize({150, 120});
         }},
        // The same lines, stretched to another width.
        {"justified width", justify,
         [](Label& l) {
             l.SetSize({295, 120});
         }},
        {"bold", nullptr, [](Label& l) { l.SetBold(true); }},
        {"justified", nullptr, justify},
    };
    const auto made = [this](Change setup, Change change) {
        Label* label = MakeLabel(RootObject(), "Runway runs far and wide", {0, 0}, {300, 120});
        label->SetOverflow(Label::Overflow::Clamp);
        for (const Change step : {setup, change}) {
            if (step != nullptr) {
                step(*label);
            }
        }
        return label;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Label* label = made(c.setup, nullptr);
        const uint64_t before = Renderer::Screen().Hash();
        const std::string lines = label->ProcessedText();
        c.change(*label);
        const uint64_t changed = Renderer::Screen().Hash();
        EXPECT_NE(changed, before);
        if (c.setup == justify) {
            EXPECT_EQ(label->ProcessedText(), lines) << "only the width tells the layouts apart";
        }
        engine::Destroy(label->Owner());
        engine.RunFrames(1);
        // Enough renders without the label that nothing laid out for it is kept.
        for (int render = 0; render < 8; ++render) {
            Renderer::Screen();
        }

        label = made(c.setup, c.change);
        EXPECT_EQ(Renderer::Screen().Hash(), changed);
        engine::Destroy(label->Owner());
        engine.RunFrames(1);
    }
}

TEST(ImageTest, PngRoundTripsAndFailuresGiveEmptyImages) {
    int warnings = 0;
    engine::Log::SetSink([&warnings](engine::LogLevel level, std::string_view) {
        warnings += level == engine::LogLevel::Warning ? 1 : 0;
    });
    Image image(3, 2);
    image.Set(0, 0, kRed);
    image.Set(2, 1, {10, 20, 30, 255});
    image.Set(1, 1, {255, 255, 255, 128});
    EXPECT_EQ(image.At(5, 5), kClear) << "outside reads transparent";

    const std::string png = image.EncodePng();
    ASSERT_FALSE(png.empty());
    const Image decoded = Image::DecodePng(png);
    EXPECT_EQ(decoded.Width(), 3);
    EXPECT_EQ(decoded.Hash(), image.Hash());
    EXPECT_TRUE(Near(decoded.At(1, 1), {255, 255, 255, 128}));

    const support::TempFolder written("png-out");
    const fs::path file = written / "image.png";
    ASSERT_TRUE(image.WritePng(file));
    EXPECT_EQ(Image::ReadPng(file).Hash(), image.Hash());

    // An opaque PNG decodes without an alpha channel; it still reads as opaque colours.
    Image opaque(2, 2);
    opaque.Fill(kGreen);
    EXPECT_TRUE(Near(Image::DecodePng(opaque.EncodePng()).At(1, 1), kGreen));

    // The screenshot's quick encoding gives back the same pixels as the small one, with alpha
    // and without, on every row (a row filter that went wrong would show further down).
    Image gradient(37, 29);
    for (int y = 0; y < gradient.Height(); ++y) {
        for (int x = 0; x < gradient.Width(); ++x) {
            gradient.Set(x, y,
                         {static_cast<uint8_t>(x * 7), static_cast<uint8_t>(y * 9),
                          static_cast<uint8_t>(x * y), 255});
        }
    }
    // Screen-sized pictures go out in bands of rows deflated side by side and joined into one
    // stream: flat colours, noise and a band's edge must all come back, with alpha and without.
    Image screen(720, 1280);
    Image seeThrough(720, 1280);
    uint32_t noise = 12345;
    for (int y = 0; y < screen.Height(); ++y) {
        for (int x = 0; x < screen.Width(); ++x) {
            noise = noise * 1103515245u + 12345u;
            const auto n = static_cast<uint8_t>(noise >> 24);
            const Rgba8 colour = y % 300 < 150 ? Rgba8{40, 60, 90, 255} : Rgba8{n, 255, n, 255};
            screen.Set(x, y, colour);
            seeThrough.Set(x, y, {colour.r, colour.g, colour.b, static_cast<uint8_t>(x % 256)});
        }
    }
    const std::string quickScreen = screen.EncodePng(Image::PngCompression::Fast);
    EXPECT_EQ(Image::DecodePng(quickScreen).Hash(), screen.Hash());
    EXPECT_LT(quickScreen.size(), 720u * 1280u * 3u / 2u) << "half the picture is one colour";
    // Opaque but for one pixel of the last band, which the bands before it cannot know of.
    Image lateClear = screen;
    lateClear.Set(719, 1279, {40, 60, 90, 128});
    for (const Image* picture : {&image, &opaque, &gradient, &seeThrough, &lateClear}) {
        const std::string quick = picture->EncodePng(Image::PngCompression::Fast);
        ASSERT_FALSE(quick.empty());
        EXPECT_EQ(Image::DecodePng(quick).Hash(), Image::DecodePng(picture->EncodePng()).Hash());
    }
    constexpr size_t kColourType = 8 + 4 + 4 + 4 + 4 + 1;  // in IHDR, after the depth
    EXPECT_EQ(quickScreen[kColourType], 2) << "RGB";
    EXPECT_EQ(lateClear.EncodePng(Image::PngCompression::Fast)[kColourType], 6) << "RGBA";
    ASSERT_TRUE(gradient.WritePng(file, Image::PngCompression::Fast));
    EXPECT_EQ(Image::ReadPng(file).Hash(), gradient.Hash());
    fs::remove(file);

    Image copy = image;
    copy.Set(0, 0, kBlue);
    EXPECT_EQ(image.At(0, 0), kRed) << "copies are deep";

    EXPECT_TRUE(Image::DecodePng("not a png").Empty());
    EXPECT_TRUE(Image::DecodePng(png.substr(0, png.size() / 2)).Empty());
    EXPECT_TRUE(Image::ReadPng("/nonexistent/x.png").Empty());
    EXPECT_FALSE(image.WritePng("/nonexistent/dir/x.png"));
    EXPECT_FALSE(Image().WritePng(file));
    EXPECT_FALSE(image.WritePng("/nonexistent/dir/x.png", Image::PngCompression::Fast));
    EXPECT_TRUE(Image(0, 10).Empty());
    EXPECT_TRUE(Image(Image::kMaxSide + 1, 1).Empty());
    EXPECT_EQ(warnings, 8) << "each failure says so";
    engine::Log::SetSink(nullptr);
}

// A popup: a backdrop panel with a frame sprite and a Korean title.
GameObject* BuildPopup(GameObject* parent) {
    GameObject* popup = GameObject::Create("UIPopupNotice", parent);
    popup->AddComponent<engine::Panel>()->SetDepth(10);
    auto* frame = popup->AddComponent<engine::Widget>();
    frame->SetSize({400, 300});
    frame->SetColor({0.95f, 0.9f, 0.85f, 1});
    GameObject* title = GameObject::Create("lbTitle", popup);
    title->GetTransform().localPosition = {0, 100};
    auto* label = title->AddComponent<Label>();
    label->SetSize({360, 48});
    label->SetFontSize(36);
    label->SetColor({0.2f, 0.1f, 0.1f, 1});
    label->SetAlignment(Label::Alignment::Center);
    label->SetText("공지사항");
    return popup;
}

TEST_F(RenderTest, CaptureOfAPopupHasItsSizeAndShowsItsKoreanLabel) {
    GameObject* popup = BuildPopup(RootObject());
    popup->GetTransform().localPosition = {100, -200};

    RenderStats stats;
    const Image capture = Renderer::Capture(*popup, &stats);
    ASSERT_EQ(capture.Width(), 400);
    ASSERT_EQ(capture.Height(), 300);
    EXPECT_EQ(stats.missingGlyphs, 0);
    const Rgba8 paper = capture.At(10, 290);
    EXPECT_TRUE(Near(paper, {242, 230, 217, 255}));
    // The title's band, 26..74 from the top, holds dark glyphs; the rest is paper.
    EXPECT_GT(capture.CountDifferent(paper, 20, 26, 360, 48), 300);
    EXPECT_EQ(capture.CountDifferent(paper, 0, 90, 400, 210), 0);
    EXPECT_EQ(Image::DecodePng(capture.EncodePng()).Width(), 400);

    // On a screen twice as large the capture keeps the popup's own size, one pixel a unit.
    engine::UIRoot::SetScreenSize({1440, 2560});
    const Image large = Renderer::Capture(*popup);
    EXPECT_EQ(large.Width(), 400);
    EXPECT_EQ(large.Height(), 300);
    EXPECT_TRUE(Near(large.At(10, 290), paper));

    GameObject* empty = GameObject::Create("empty", RootObject());
    EXPECT_TRUE(Renderer::Capture(*empty).Empty());
}

TEST_F(RenderTest, CameraRendersItsLayersIntoATargetEveryFrame) {
    const int captureLayer = engine::Layers::NameToLayer("CaptureUI");
    ASSERT_GE(captureLayer, 0);
    root->SetCullingMask(~(1u << captureLayer));
    // The capture object sits on screen but on a layer the UI root does not see.
    GameObject* capture = GameObject::Create("capture", RootObject());
    capture->GetTransform().localPosition = {0, 300};
    auto* paper = ColourBox(capture, "paper", {0, 0}, {200, 100}, {1, 0, 0, 1});
    paper->Owner()->SetLayer(captureLayer);
    GameObject* cameraObject = GameObject::Create("captureCam", capture);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetCullingMask(1u << captureLayer);
    camera->SetOrthographicSize(100.0f / 1280.0f);  // 100 units high: 200 × 100 on a 2:1 target
    auto target = std::make_shared<engine::RenderTexture>("capture", 400, 200);
    camera->SetTargetTexture(target);
    // A preview on screen shows the target live.
    GameObject* previewObject = GameObject::Create("preview", RootObject());
    previewObject->GetTransform().localPosition = {0, -300};
    auto* preview = previewObject->AddComponent<engine::Texture>();
    preview->SetSize({200, 100});
    preview->SetImage(target->AsTexture());

    engine.RunFrames(1);
    const Image first = target->ReadPixels();
    EXPECT_TRUE(Near(first.At(5, 5), kRed)) << "the view is exactly the paper";
    EXPECT_TRUE(Near(first.At(395, 195), kRed));
    const Image screen = Renderer::Screen();
    EXPECT_EQ(Inked(screen, OnScreen({0, 300}, {200, 100})), 0) << "the UI root does not see it";
    EXPECT_TRUE(Near(screen.At(360, 940), kRed)) << "the preview shows the target";

    paper->SetColor({0, 1, 0, 1});
    engine.RunFrames(1);
    EXPECT_TRUE(Near(target->ReadPixels().At(200, 100), kGreen));
    EXPECT_TRUE(Near(Renderer::Screen().At(360, 940), kGreen));

    camera->SetEnabled(false);
    paper->SetColor({0, 0, 1, 1});
    engine.RunFrames(1);
    EXPECT_TRUE(Near(target->ReadPixels().At(200, 100), kGreen)) << "a disabled camera rests";
    EXPECT_TRUE(camera->Render());
    EXPECT_TRUE(Near(target->ReadPixels().At(200, 100), kBlue)) << "but renders when asked";

    EXPECT_TRUE(Near(camera->RenderToImage(2, 1).At(0, 0), kBlue)) << "any size, same view";

    camera->SetTargetTexture(nullptr);
    EXPECT_FALSE(camera->Render());
    EXPECT_TRUE(Logged("has no render target"));
    EXPECT_FALSE(engine::RenderTexture("bad", 0, 5).Valid());
    EXPECT_EQ(engine::RenderTexture("bad", 0, 5).AsTexture(), nullptr);
}

}  // namespace

namespace {

TEST_F(RenderTest, ATurnAddsUpDownTheTreeAndAMirrorReversesTheTurnsBelowIt) {
    GameObject* arm = GameObject::Create("arm", RootObject());
    GameObject* hand = GameObject::Create("hand", arm);
    engine::Turn::On(*arm)->SetEuler(0.0f, 90.0f);
    engine::Turn::On(*hand)->SetEuler(0.0f, 30.0f);
    EXPECT_FLOAT_EQ(engine::Turn::WorldRotation(*hand), 120.0f);
    // Turned about y by 180 the arm is its mirror image: x scale reversed, turns below reversed.
    engine::Turn::SetUniformScale(*arm, 2.0f);
    engine::Turn::On(*arm)->SetEuler(180.0f, 0.0f);
    EXPECT_FLOAT_EQ(arm->GetTransform().localScale.x, -2.0f);
    EXPECT_FLOAT_EQ(arm->GetTransform().localScale.y, 2.0f);
    EXPECT_FLOAT_EQ(engine::Turn::WorldRotation(*hand), -30.0f);
    engine::Turn::SetUniformScale(*arm, 3.0f);
    EXPECT_FLOAT_EQ(arm->GetTransform().localScale.x, -3.0f) << "a new scale keeps the mirror";
    engine::Turn::On(*arm)->SetEuler(-180.0f, 0.0f);
    EXPECT_TRUE(engine::Turn::On(*arm)->Mirrored()) << "either way round";
    engine::Turn::On(*arm)->SetEuler(360.0f, 0.0f);
    EXPECT_FALSE(engine::Turn::On(*arm)->Mirrored());
    EXPECT_FLOAT_EQ(arm->GetTransform().localScale.x, 3.0f);
}

TEST_F(RenderTest, ATurnedWidgetIsDrawnTurnedAboutItsCentre) {
    // A tall bar, then the same bar a quarter turn round: it now lies across.
    engine::Widget* bar = ColourBox(RootObject(), "bar", {0, 0}, {40, 300}, {1, 0, 0, 1});
    Image shot = Renderer::Screen(nullptr);
    EXPECT_TRUE(Near(shot.At(360, 640 - 120), kRed));
    EXPECT_TRUE(Near(shot.At(360 + 120, 640), kBlack));
    engine::Turn::On(*bar->Owner())->SetEuler(0.0f, 90.0f);
    shot = Renderer::Screen(nullptr);
    EXPECT_TRUE(Near(shot.At(360, 640 - 120), kBlack));
    EXPECT_TRUE(Near(shot.At(360 + 120, 640), kRed));
}

}  // namespace
