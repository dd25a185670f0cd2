// Turned pictures go through the renderer's own compositing; these compare what it draws with the
// same picture drawn the slow way, by Cairo alone, as the renderer drew it before.

#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/render/turned_picture.h"
#include "engine/turn.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/texture.h"
#include "test_widget_fixture.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Renderer;
using engine::RenderStats;
using engine::Rgba8;
using engine::Vec2;

constexpr Color kBackdrop{0.2f, 0.4f, 0.6f, 1.0f};
constexpr Rgba8 kBackdrop8{51, 102, 153, 255};
constexpr Rgba8 kFlat{250, 180, 20, 255};

// 40 × 24: a colour ramp, a see-through strip on the right, a sharp dark diagonal, and a flat
// block in the middle where the drawn colour is the picture's own whatever the sampling.
Image Picture() {
    Image picture(40, 24);
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 40; ++x) {
            Rgba8 c{static_cast<uint8_t>(x * 6), static_cast<uint8_t>(255 - y * 10), 90, 255};
            if (x >= 32) {
                c.a = static_cast<uint8_t>(60 + y * 6);
            }
            if (std::abs(x - y) <= 1) {
                c = {10, 10, 40, 255};
            }
            if (x >= 14 && x < 26 && y >= 6 && y < 18) {
                c = kFlat;
            }
            picture.Set(x, y, c);
        }
    }
    return picture;
}

// A picture drawn on the 720 × 1280 screen: its box by layout centre and size, its turn, mirror
// and opacity (the turn about the
// screen's z axis, the mirror a half turn about y), and the clipping window it sits in.
struct Placing {
    Vec2 centre;
    Vec2 size;
    float degrees = 0.0f;
    bool mirrored = false;
    float alpha = 1.0f;
};
struct Window {
    Vec2 centre{0, 0};
    Vec2 size{700, 1260};
};

double DeviceX(float layoutX) {
    return 360.0 + layoutX;
}
double DeviceY(float layoutY) {
    return 640.0 - layoutY;
}

// What the renderer drew before it had a pass of its own: the window's clip, the turn (and the
// mirror) about the box's centre, the box's clip, and the picture stretched over it with the
// bilinear filter and its edges extended, at the widget's opacity.
void DrawTheSlowWay(const Image& canvas, const Image& picture, const Window& window,
                    const Placing& p) {
    cairo_t* cr = cairo_create(canvas.Surface().get());
    cairo_rectangle(cr, DeviceX(window.centre.x - window.size.x / 2),
                    DeviceY(window.centre.y + window.size.y / 2), window.size.x, window.size.y);
    cairo_clip(cr);
    const double x = DeviceX(p.centre.x - p.size.x / 2);
    const double y = DeviceY(p.centre.y + p.size.y / 2);
    const double cx = DeviceX(p.centre.x);
    const double cy = DeviceY(p.centre.y);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -p.degrees * std::numbers::pi / 180.0);  // y runs down
    cairo_scale(cr, p.mirrored ? -1.0 : 1.0, 1.0);
    cairo_translate(cr, -cx, -cy);
    cairo_rectangle(cr, x, y, p.size.x, p.size.y);
    cairo_clip(cr);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(picture.Surface().get());
    const double sx = picture.Width() / p.size.x;
    const double sy = picture.Height() / p.size.y;
    cairo_matrix_t matrix;
    cairo_matrix_init(&matrix, sx, 0.0, 0.0, sy, -x * sx, -y * sy);
    cairo_pattern_set_matrix(pattern, &matrix);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_BILINEAR);
    cairo_set_source(cr, pattern);
    cairo_paint_with_alpha(cr, p.alpha);
    cairo_pattern_destroy(pattern);
    cairo_destroy(cr);
    cairo_surface_flush(canvas.Surface().get());
}

// The screen before any picture: black, and the backdrop the pictures are laid over.
Image Backdrop() {
    Image canvas(720, 1280);
    canvas.Fill({0, 0, 0, 255});
    for (int y = 640 - 300; y < 640 + 300; ++y) {
        for (int x = 360 - 300; x < 360 + 300; ++x) {
            canvas.Set(x, y, kBackdrop8);
        }
    }
    return canvas;
}

struct Difference {
    int beyondRounding = 0;  // pixels with a channel more than two levels off
    int largest = 0;         // the largest channel difference
};
Difference Compare(const Image& a, const Image& b) {
    Difference d;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            const Rgba8 p = a.At(x, y);
            const Rgba8 q = b.At(x, y);
            const int most = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g),
                                       std::abs(p.b - q.b), std::abs(p.a - q.a)});
            d.largest = std::max(d.largest, most);
            d.beyondRounding += most > 2 ? 1 : 0;
        }
    }
    return d;
}

class TurnedPictureTest : public enginetest::UiTest {
protected:
    TurnedPictureTest() {
        GameObject* backdrop = Box(RootObject(), "backdrop", {0, 0}, {600, 600}, -10);
        engine::Widget::On(*backdrop)->SetColor(kBackdrop);
        windowObject = GameObject::Create("window", RootObject());
        panel = windowObject->AddComponent<engine::Panel>();
        panel->SetClipping(engine::Clipping::Clip);
    }

    void SetWindow(const Window& window) { panel->SetClipRegion(window.centre, window.size); }

    // The picture placed as a widget; `p.degrees` becomes the turn the renderer reads, which a
    // mirror reverses.
    engine::Texture* Place(Placing& p, int depth = 0) {
        GameObject* object = GameObject::Create("picture", windowObject);
        object->GetTransform().localPosition = p.centre;
        auto* texture = object->AddComponent<engine::Texture>();
        texture->SetSize(p.size);
        texture->SetDepth(depth);
        texture->SetImage(picture.ToTexture("turned"));
        texture->SetAlpha(p.alpha);
        engine::Turn::On(*object)->SetEuler(p.mirrored ? 180.0f : 0.0f, p.degrees);
        p.degrees = engine::Turn::WorldRotation(*object);
        EXPECT_EQ(object->WorldScale().x < 0.0f, p.mirrored);
        return texture;
    }

    // Pixels differing beyond rounding are edge pixels, fewer than half of those along the
    // pictures' and the window's rims (`rim`), and none by more than an eighth of full
    // coverage: an edge drawn without anti-aliasing is half a coverage off along its whole length.
    static void ExpectCloseTo(const Image& drawn, const Image& reference, double rim) {
        const Difference d = Compare(drawn, reference);
        EXPECT_LE(d.largest, 32) << "edges stay anti-aliased as Cairo's are";
        EXPECT_LT(d.beyondRounding, rim / 2) << "only edge pixels differ beyond rounding";
    }

    Image picture = Picture();
    GameObject* windowObject = nullptr;
    engine::Panel* panel = nullptr;
};

struct TurnCase {
    const char* name;
    Placing placing;
    Window window;
};

TEST_F(TurnedPictureTest, ATurnedPictureMatchesCairosWithinRoundingInsideItsClipAtItsOpacity) {
    const TurnCase cases[] = {
        {"enlarged, turned", {{0, 0}, {200, 120}, 30.0f}, {}},
        {"half see-through, cut by a window on fractional edges",
         {{20, -10}, {200, 120}, 45.0f, false, 0.6f},
         {{10.25f, 5.5f}, {301.0f, 205.0f}}},
        {"tall, mirrored, turned past a right angle",
         {{-40, 30}, {90, 260}, 150.0f, true, 0.85f},
         {{0, 40}, {260, 233}}},
        {"a little shrunk, a slight turn", {{0, 0}, {36, 22}, 7.0f}, {}},
    };
    for (TurnCase c : cases) {
        SCOPED_TRACE(c.name);
        SetWindow(c.window);
        engine::Texture* texture = Place(c.placing);
        RenderStats stats;
        const Image drawn = Renderer::Screen(&stats);
        EXPECT_EQ(stats.turnedPictures, 1) << "drawn by the renderer's own pass";

        const Image reference = Backdrop();
        DrawTheSlowWay(reference, picture, c.window, c.placing);
        const Placing& p = c.placing;
        ExpectCloseTo(drawn, reference,
                      2.0 * (p.size.x + p.size.y + c.window.size.x + c.window.size.y));

        // The flat middle at the picture's centre is its colour at the widget's opacity over
        // the backdrop.
        const auto mix = [&](int over, int under) {
            return static_cast<int>(std::lround(over * p.alpha + under * (1.0 - p.alpha)));
        };
        const Rgba8 centre =
            drawn.At(static_cast<int>(DeviceX(p.centre.x)), static_cast<int>(DeviceY(p.centre.y)));
        EXPECT_NEAR(centre.r, mix(kFlat.r, kBackdrop8.r), 2);
        EXPECT_NEAR(centre.g, mix(kFlat.g, kBackdrop8.g), 2);
        EXPECT_NEAR(centre.b, mix(kFlat.b, kBackdrop8.b), 2);

        // Nothing lands outside the window: every pixel past its rim is as the backdrop left it.
        const Image untouched = Backdrop();
        const int left =
            static_cast<int>(std::floor(DeviceX(c.window.centre.x - c.window.size.x / 2)));
        const int right =
            static_cast<int>(std::ceil(DeviceX(c.window.centre.x + c.window.size.x / 2)));
        const int top =
            static_cast<int>(std::floor(DeviceY(c.window.centre.y + c.window.size.y / 2)));
        const int bottom =
            static_cast<int>(std::ceil(DeviceY(c.window.centre.y - c.window.size.y / 2)));
        int outside = 0;
        for (int y = 0; y < 1280; ++y) {
            for (int x = 0; x < 720; ++x) {
                const bool out = x < left || x >= right || y < top || y >= bottom;
                outside += out && drawn.At(x, y) != untouched.At(x, y) ? 1 : 0;
            }
        }
        EXPECT_EQ(outside, 0);
        engine::Destroy(texture->Owner());
        engine.RunFrames(1);
    }
}

TEST_F(TurnedPictureTest, ManyOverlappingPicturesDrawnInBandsLayInTheirOrderAsCairosDo) {
    // Enough pictures over enough of the screen that the batch is shared out in bands.
    std::vector<Placing> placings;
    for (int i = 0; i < 40; ++i) {
        placings.push_back({{-150.0f + (i * 37) % 300, -250.0f + (i * 53) % 500},
                            {260, 160},
                            5.0f + (i * 17) % 90,
                            i % 3 == 0,
                            i % 4 == 0 ? 0.7f : 1.0f});
    }
    for (int i = 0; i < 40; ++i) {
        Place(placings[i], i);
    }
    SetWindow({});
    RenderStats stats;
    const Image drawn = Renderer::Screen(&stats);
    EXPECT_EQ(stats.turnedPictures, 40);
    Image reference = Backdrop();
    for (Placing& p : placings) {
        DrawTheSlowWay(reference, picture, {}, p);
    }
    ExpectCloseTo(drawn, reference, 40 * 2.0 * (260 + 160));
    EXPECT_EQ(Renderer::Screen().Hash(), drawn.Hash()) << "however the bands fall";
}

TEST_F(TurnedPictureTest, InsideASoftWindowThePictureFadesOnlyWhereTheBandReachesIt) {
    // The window's soft band (40 units in from its left and right rims) reaches the picture's
    // left end only: the fade is drawn in a group of its own, which the pass writes into.
    SetWindow({{100, 0}, {400, 600}});
    panel->SetClipSoftness({40, 0});
    Placing placing{{-60, 0}, {200, 120}, 20.0f};
    Place(placing);
    RenderStats stats;
    const Image soft = Renderer::Screen(&stats);
    EXPECT_EQ(stats.turnedPictures, 1);
    panel->SetClipSoftness({0, 0});
    const Image hard = Renderer::Screen();

    int faded = 0;
    int differing = 0;
    for (int y = 640 - 90; y < 640 + 90; ++y) {
        for (int x = 360 - 100; x < 360 - 100 + 40; ++x) {
            faded += soft.At(x, y) != hard.At(x, y) ? 1 : 0;
        }
        for (int x = 360 - 40; x < 360 + 60; ++x) {
            differing += soft.At(x, y) != hard.At(x, y) ? 1 : 0;
        }
    }
    EXPECT_GT(faded, 1000) << "the band fades the picture's end";
    EXPECT_EQ(differing, 0) << "clear of the band the picture lies where it lies unfaded";
}

// 48 × 40 with clear margins about a picture of its own: a ramp with a soft rim, a see-through
// notch, one stray pixel near a corner (the bounds reach it), and the rest clear. `touching`
// moves the picture against the left and bottom edges, whose pixels the sampling extends.
Image Framed(bool touching) {
    Image framed(48, 40);
    framed.Fill({0, 0, 0, 0});
    const int left = touching ? 0 : 9;
    const int top = 7;
    const int bottom = touching ? 40 : 31;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < 37; ++x) {
            Rgba8 c{static_cast<uint8_t>(x * 5), 120, static_cast<uint8_t>(y * 6), 255};
            if (x == left || x == 36 || y == top || y == bottom - 1) {
                c.a = 90;
            }
            if (x > 20 && x < 26 && y > 12 && y < 20) {
                c.a = 0;
            }
            framed.Set(x, y, c);
        }
    }
    framed.Set(41, 3, {200, 40, 40, 255});
    return framed;
}

// `picture` as the pass takes it, to be drawn onto `canvas` turned by `degrees` about the device
// point `centre`, scaled by `scale` and mirrored when asked, inside `clip`.
engine::TurnedPicture Turned(const Image& canvas, const std::shared_ptr<cairo_surface_t>& picture,
                             double centreX, double centreY, double degrees, double scale,
                             bool mirrored, const engine::DeviceRect& clip, double alpha) {
    const double a = degrees * std::numbers::pi / 180.0;
    const double c = std::cos(a) / scale;
    const double s = std::sin(a) / scale;
    const double w = cairo_image_surface_get_width(picture.get());
    const double h = cairo_image_surface_get_height(picture.get());
    engine::PixelMap map{c, s, w / 2 - c * centreX - s * centreY,
                         -s, c, h / 2 + s * centreX - c * centreY};
    if (mirrored) {
        map = {-map.xx, -map.xy, w - map.x0, map.yx, map.yy, map.y0};
    }
    engine::TurnedPicture turned;
    turned.source = picture;
    turned.target = canvas.Surface();
    turned.toSource = map;
    turned.from = {0.0, 0.0, w, h};
    turned.clip = clip;
    turned.alpha = alpha;
    return turned;
}

// Draws it by the pass, on its own.
void DrawByThePass(const Image& canvas, const std::shared_ptr<cairo_surface_t>& picture,
                   double centreX, double centreY, double degrees, double scale, bool mirrored,
                   const engine::DeviceRect& clip, double alpha) {
    engine::TurnedPictureBatch batch;
    ASSERT_TRUE(batch.Add(
        Turned(canvas, picture, centreX, centreY, degrees, scale, mirrored, clip, alpha)));
    batch.Flush();
}
void DrawByThePass(const Image& canvas, const Image& picture, double centreX, double centreY,
                   double degrees, double scale, bool mirrored, const engine::DeviceRect& clip,
                   double alpha) {
    DrawByThePass(canvas, picture.Surface(), centreX, centreY, degrees, scale, mirrored, clip,
                  alpha);
}

TEST(TurnedPictureBounds, APictureWithItsShownBoundsKeptDrawsEveryPixelAsWithout) {
    struct Case {
        const char* name;
        bool touching;
        double x, y, degrees, scale;
        bool mirrored;
        engine::DeviceRect clip;
        double alpha;
    };
    const engine::DeviceRect whole{0, 0, 200, 160};
    const Case cases[] = {
        {"turned a little, enlarged", false, 100.3, 80.6, 7.0, 2.5, false, whole, 1.0},
        {"turned steeply, shrunk a little", false, 90.5, 70.25, 63.0, 0.8, false, whole, 1.0},
        {"a quarter turn, mirrored", false, 101.0, 79.0, 90.0, 1.7, true, whole, 1.0},
        {"against the picture's edges", true, 99.7, 81.2, 31.0, 2.2, false, whole, 1.0},
        {"against its edges, mirrored, see-through", true, 99.1, 80.4, -48.0, 1.3, true, whole,
         0.6},
        {"cut by a fractional clip", false, 100.2, 80.7, 15.0, 2.0, false,
         {60.5, 50.25, 70.5, 40.75}, 1.0},
        {"mostly off the canvas", false, 8.0, 150.0, 22.0, 3.0, false, whole, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Image plain = Framed(c.touching);
        const Image bounded = Framed(c.touching);
        engine::KeepShownBounds(bounded.Surface().get());
        Image without(200, 160);
        Image with(200, 160);
        without.Fill(kBackdrop8);
        with.Fill(kBackdrop8);
        DrawByThePass(without, plain, c.x, c.y, c.degrees, c.scale, c.mirrored, c.clip, c.alpha);
        DrawByThePass(with, bounded, c.x, c.y, c.degrees, c.scale, c.mirrored, c.clip, c.alpha);
        int drawn = 0;
        int differing = 0;
        for (int y = 0; y < 160; ++y) {
            for (int x = 0; x < 200; ++x) {
                drawn += without.At(x, y) != kBackdrop8 ? 1 : 0;
                differing += without.At(x, y) != with.At(x, y) ? 1 : 0;
            }
        }
        EXPECT_GT(drawn, 100) << "the case draws something";
        EXPECT_EQ(differing, 0);
    }
}

TEST(TurnedPictureBounds, AClearPictureWithItsBoundsKeptDrawsNothing) {
    Image clear(30, 20);
    clear.Fill({0, 0, 0, 0});
    engine::KeepShownBounds(clear.Surface().get());
    Image canvas(100, 100);
    canvas.Fill(kBackdrop8);
    DrawByThePass(canvas, clear, 50.0, 50.0, 30.0, 2.0, false, {0, 0, 100, 100}, 1.0);
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            ASSERT_EQ(canvas.At(x, y), kBackdrop8);
        }
    }
}

// An opaque picture without an alpha channel (as an opaque PNG decodes), its unused alpha byte
// left zero: the pass must read every pixel of it as opaque.
std::shared_ptr<cairo_surface_t> Opaque(int width, int height) {
    std::shared_ptr<cairo_surface_t> surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height), cairo_surface_destroy);
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint32_t pixel = (x < width / 2 ? 0x00C03010u : 0x0020A0F0u) + (y % 4) * 0x0a;
            std::memcpy(data + y * stride + 4 * x, &pixel, 4);
        }
    }
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

// What the pass draws, to the last bit, for pictures at the edges of what it reads: the edge
// pixels it extends, pictures one pixel wide or tall, an opaque format, steps backwards along
// both axes, see-through, and cut by clips. The checksums were taken before the pass's inner loop
// was made quicker; a change of rounding anywhere shows here.
TEST(TurnedPictureBounds, EachPixelTheTurnedPassDrawsStaysAsItWas) {
    struct Case {
        const char* name;
        std::shared_ptr<cairo_surface_t> picture;
        bool keepBounds;
        double x, y, degrees, scale;
        bool mirrored;
        engine::DeviceRect clip;
        double alpha;
        uint64_t hash;
    };
    const engine::DeviceRect whole{0, 0, 200, 160};
    const Image framed = Framed(false);
    const Image touching = Framed(true);
    const Image ramp = Picture();
    Image thin(1, 30);
    Image flat(2, 1);
    for (int y = 0; y < 30; ++y) {
        thin.Set(0, y, {static_cast<uint8_t>(y * 8), 200, 40, static_cast<uint8_t>(255 - y * 3)});
    }
    flat.Set(0, 0, {240, 10, 10, 255});
    flat.Set(1, 0, {10, 240, 10, 255});
    const Case cases[] = {
        {"enlarged, its edges extended", ramp.Surface(), false, 100.4, 80.3, 33.0, 3.1, false,
         whole, 1.0, 0x574e89890b36e758ull},
        {"enlarged, a half turn and mirrored", ramp.Surface(), false, 99.6, 79.2, 181.0, 2.4,
         true, whole, 1.0, 0xc16514fdf85e96e9ull},
        {"shrunk a little, steep", ramp.Surface(), false, 100.0, 80.0, -71.0, 0.9, false, whole,
         1.0, 0x185c7a09a92c6993ull},
        {"see-through, cut", ramp.Surface(), false, 100.7, 80.1, 12.0, 2.0, false,
         {40.5, 30.25, 120.0, 90.5}, 0.55, 0xaafa895bdf7907baull},
        {"bounds kept, against its edges", touching.Surface(), true, 99.2, 80.9, 123.0, 2.7,
         false, whole, 1.0, 0x2054daca872a7ab2ull},
        {"bounds kept, framed, mirrored", framed.Surface(), true, 100.9, 79.4, 250.0, 3.3, true,
         whole, 0.8, 0x9d949e16fa9727e4ull},
        {"one pixel wide", thin.Surface(), false, 100.5, 80.5, 40.0, 4.0, false, whole, 1.0,
         0xb5cdf1e234e9cde8ull},
        {"one pixel tall", flat.Surface(), false, 100.2, 80.6, 17.0, 30.0, false, whole, 1.0,
         0xfe396720c97d727bull},
        {"opaque format", Opaque(30, 20), false, 100.3, 80.2, 28.0, 4.5, false, whole, 1.0,
         0xf08879e8f48af600ull},
        {"opaque format, see-through", Opaque(30, 20), false, 100.3, 80.2, -152.0, 3.5, true,
         whole, 0.7, 0x1097cb8abe396a85ull},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.keepBounds) {
            engine::KeepShownBounds(c.picture.get());
        }
        Image canvas(200, 160);
        canvas.Fill(kBackdrop8);
        DrawByThePass(canvas, c.picture, c.x, c.y, c.degrees, c.scale, c.mirrored, c.clip,
                      c.alpha);
        int drawn = 0;
        for (int y = 0; y < 160; ++y) {
            for (int x = 0; x < 200; ++x) {
                drawn += canvas.At(x, y) != kBackdrop8 ? 1 : 0;
            }
        }
        EXPECT_GT(drawn, 200) << "the case draws something";
        EXPECT_EQ(canvas.Hash(), c.hash) << "drawn now as 0x" << std::hex << canvas.Hash();
    }
}

// A batch leaves out what a later picture in it paints over whole; the pixels must come out as
// when each picture is drawn on its own, in the same order, over the others: opaque pictures
// stacked at all turns and sizes, see-through and shrunk ones among them, the opaque ones with
// their cores kept, some cut by a clip.
TEST(TurnedPictureBounds, PicturesUnderOthersInABatchLeaveEveryPixelAsDrawnOneByOne) {
    Image solid(36, 28);
    for (int y = 0; y < 28; ++y) {
        for (int x = 0; x < 36; ++x) {
            solid.Set(x, y, {static_cast<uint8_t>(x * 7), static_cast<uint8_t>(y * 9), 200, 255});
        }
    }
    solid.Set(20, 14, {255, 255, 255, 200});  // a see-through hole splits the core
    const Image framed = Framed(false);
    const Image touching = Framed(true);
    for (const Image* picture : {static_cast<const Image*>(&solid), &framed, &touching}) {
        engine::KeepShownBounds(picture->Surface().get());
    }
    const Image ramp = Picture();  // no bounds kept: no core
    const engine::DeviceRect whole{0, 0, 240, 200};
    Image batched(240, 200);
    Image alone(240, 200);
    batched.Fill(kBackdrop8);
    alone.Fill(kBackdrop8);
    engine::TurnedPictureBatch batch;
    for (int i = 0; i < 24; ++i) {
        const Image& picture = i % 5 == 4   ? ramp
                               : i % 3 == 0 ? solid
                               : i % 3 == 1 ? framed
                                            : touching;
        const double x = 60.0 + (i * 41) % 120 + 0.3 * (i % 4);
        const double y = 50.0 + (i * 29) % 100 + 0.7 * (i % 3);
        const double degrees = (i * 37) % 360 + 0.5;
        const double scale = i % 7 == 6 ? 0.9 : 1.5 + 0.25 * (i % 6);
        const bool mirrored = i % 4 == 1;
        const engine::DeviceRect clip = i % 6 == 5 ? engine::DeviceRect{30.5, 20.25, 150.0, 140.5}
                                                   : whole;
        const double alpha = i % 8 == 3 ? 0.6 : 1.0;
        ASSERT_TRUE(batch.Add(Turned(batched, picture.Surface(), x, y, degrees, scale, mirrored,
                                     clip, alpha)));
        DrawByThePass(alone, picture.Surface(), x, y, degrees, scale, mirrored, clip, alpha);
    }
    batch.Flush();
    int differing = 0;
    int drawn = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 240; ++x) {
            differing += batched.At(x, y) != alone.At(x, y) ? 1 : 0;
            drawn += alone.At(x, y) != kBackdrop8 ? 1 : 0;
        }
    }
    EXPECT_GT(drawn, 20000) << "the pictures cover most of the canvas";
    EXPECT_EQ(differing, 0);
}

}  // namespace
