// The collection set image capture: transparency recovered from the white and black pictures,
// through the PNG it writes, and the loop that saves one picture per set.

#include <gtest/gtest.h>

#include <filesystem>

#include "closet/UICollectionSetDetail.h"
#include "engine/render/image.h"
#include "qatools/ScreenShot.h"
#include "support/engine_harness.h"

namespace qatest {
namespace {

namespace fs = std::filesystem;
using engine::Image;
using engine::Rgba8;
using qatools::ScreenShot;

bool Same(Rgba8 a, Rgba8 b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

class SetCapture : public support::EngineTest {};

// Each pixel as the page draws it over white and over black, and what the PNG holds for it.
TEST_F(SetCapture, OpaqueHalfTransparentAndEmptyPixelsThroughThePng) {
    struct Case {
        const char* what;
        Rgba8 white, black, expected;
    };
    const Case cases[] = {
        {"opaque", {200, 40, 10, 255}, {200, 40, 10, 255}, {200, 40, 10, 255}},
        {"half-transparent white", {255, 255, 255, 255}, {128, 128, 128, 255}, {255, 255, 255, 128}},
        {"empty", {255, 255, 255, 255}, {0, 0, 0, 255}, {0, 0, 0, 0}},
        {"nearly empty", {255, 255, 255, 255}, {0, 1, 0, 255}, {0, 0, 0, 0}},
        // A black pixel over white brighter than over black would divide past 1: kept at 255.
        {"clamped", {250, 250, 250, 255}, {10, 255, 255, 255}, {170, 255, 255, 15}},
        {"all zero over black", {9, 9, 9, 255}, {0, 0, 0, 0}, {9, 9, 9, 255}},
    };
    Image white(static_cast<int>(std::size(cases)), 1);
    Image black(static_cast<int>(std::size(cases)), 1);
    for (int x = 0; x < static_cast<int>(std::size(cases)); ++x) {
        white.Set(x, 0, cases[x].white);
        black.Set(x, 0, cases[x].black);
    }
    const fs::path file = folder.Path() / "composed.png";
    ASSERT_TRUE(ScreenShot::Compose(white, black).WritePng(file));
    const Image read = Image::ReadPng(file);
    ASSERT_EQ(read.Width(), white.Width());
    for (int x = 0; x < static_cast<int>(std::size(cases)); ++x) {
        const Rgba8 got = read.At(x, 0);
        EXPECT_TRUE(Same(got, cases[x].expected))
            << cases[x].what << ": " << int(got.r) << "," << int(got.g) << "," << int(got.b)
            << "," << int(got.a);
    }
}

// On the last set of the page the next-set button changes nothing, so that set's picture is
// written again on every pass; an empty screen comes out transparent.
TEST_F(SetCapture, TheLoopSavesTheShownSetsPictureAgainAndAgainOnTheLastSet) {
    auto* page = engine::GameObject::Create("page")->AddComponent<UICollectionSetDetail>();
    page->selectSet.id = 3101;
    auto* shot = engine::GameObject::Create("shot")->AddComponent<ScreenShot>();
    shot->collection = page;
    shot->saveFolder = folder.Path();
    engine.RunFrames(1);
    shot->ClickScreenShot();
    int saves = 0;
    ASSERT_TRUE(RunUntil([&] {
        saves = 0;
        for (const std::string& line : lines) {
            saves += line.find("Save : ") != std::string::npos;
        }
        return saves >= 2;
    }));
    const Image picture = Image::ReadPng(folder.Path() / "set_3101.png");
    ASSERT_GT(picture.Width(), 0);
    EXPECT_EQ(picture.CountDifferent({0, 0, 0, 0}), 0);
}

}  // namespace
}  // namespace qatest
