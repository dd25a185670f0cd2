// The software renderer: a full-screen page of 500 widgets drawn and written out as PNG, at the
// runner's `shot` setting and at the one kept and shared pictures use, and the drawing alone.
//
// Ratio/Shot sets the runner's shot (the drawing and its PNG at the shot's setting) beside the
// drawing alone, in the same run. Goal: at most 2.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "goal.h"
#include "runway/content_dir.h"
#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/texture.h"
#include "engine/widgets/ui_root.h"
#include "ratio.h"

namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using engine::Vec2;

// A page like a shop grid: a backdrop, then cells inside a clipping scroll window, each cell a
// sliced frame sprite, an icon texture, a name label and a price label with a coin sprite.
class Page {
public:
    // The pictures are written first, then the content root is pointed at them, the widget tree is
    // built and a single frame is run. The benchmarks build a Page ahead of their loops, so none
    // of this is timed. If the constructor throws, ~Page does not run, as the object was never
    // finished.
    Page() : engine_(std::make_unique<engine::ManualClock>()) {
        std::string pattern =
            (fs::temp_directory_path() / "runway-bench-render-content-XXXXXX").string();
        // mkdtemp overwrites the six X's in place, so the buffer must be writable and afterwards
        // holds the real path. Each Page gets a folder of its own, even when the library calls a
        // benchmark function several times to settle its iteration count.
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("no temporary folder for the page's content");
        }
        content_ = pattern;
        fs::create_directories(content_ / "UI/Atlas");
        engine::Image sheet(64, 32);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 64; ++x) {
                // x % 32 paints the same 32 × 32 tile twice, side by side, with a 6-pixel band
                // along each edge. At x = 58 the remainder is 26, which falls in the second tile's
                // right band.
                const bool border = x % 32 < 6 || x % 32 >= 26 || y < 6 || y >= 26;
                sheet.Set(
                    x, y,
                    border ? engine::Rgba8{200, 60, 120, 255} : engine::Rgba8{255, 240, 245, 255});
            }
        }
        sheet.WritePng(content_ / "UI/Atlas/Shop.png");
        // The frame's 8-pixel borders are wider than the painted 6-pixel band, so the whole band
        // stays in the outer slices.
        std::ofstream(content_ / "UI/Atlas/Shop.atlas.json")
            << R"({"sprites": [{"name": "frame", "x": 0, "y": 0, "width": 32, "height": 32,
                                "border": [8, 8, 8, 8]},
                               {"name": "coin", "x": 32, "y": 0, "width": 32, "height": 32}]})";
        engine::Image icon(128, 128);
        icon.Fill({90, 160, 220, 255});
        icon.WritePng(content_ / "icon.png");
        engine::Assets::SetContentRoot(content_);

        engine::UIRoot::SetScreenSize({720, 1280});
        GameObject* root = engine::UIRoot::Create()->Owner();
        Box(root, {0, 0}, {720, 1280}, {0.15f, 0.2f, 0.3f, 1});
        GameObject* window = GameObject::Create("scroll", root);
        auto* panel = window->AddComponent<engine::Panel>();
        panel->SetClipping(engine::Clipping::Clip);
        panel->SetClipRegion({0, 0}, {720, 1220});
        panel->SetDepth(1);
        const char* names[] = {"Summer dress", "여름 원피스", "夏のワンピース", "夏季连衣裙",
                               "夏季連衣裙"};
        // 5 columns × 20 rows of cells of 5 widgets, all on screen, plus the backdrop.
        int widgets = 1;
        // The count starts at 1 and grows by 5, so the loop stops at 501, after index 99.
        for (int index = 0; widgets < 500; ++index) {
            GameObject* cell = GameObject::Create("cell", window);
            // The remainder gives the column and the integer quotient the row: index 7 is column
            // 2, row 1, at x = 0, y = 510.
            cell->GetTransform().localPosition = {-288.0f + (index % 5) * 144.0f,
                                                  570.0f - (index / 5) * 60.0f};
            auto* frame = cell->AddComponent<engine::Sprite>();
            frame->SetAtlasName("UI/Atlas/Shop");
            frame->SetSpriteName("frame");
            frame->SetType(engine::Sprite::Type::Sliced);
            frame->SetSize({136, 56});
            auto* iconTexture = GameObject::Create("icon", cell)->AddComponent<engine::Texture>();
            iconTexture->Owner()->GetTransform().localPosition = {-44, 0};
            iconTexture->SetTextureName("icon");
            iconTexture->SetSize({40, 40});
            Text(cell, {20, 10}, {80, 24}, names[index % 5], 16);
            auto* coin = GameObject::Create("coin", cell)->AddComponent<engine::Sprite>();
            coin->Owner()->GetTransform().localPosition = {0, -14};
            coin->SetAtlasName("UI/Atlas/Shop");
            coin->SetSpriteName("coin");
            coin->SetSize({16, 16});
            Text(cell, {36, -14}, {56, 20}, std::to_string(100 + index * 7), 14);
            widgets += 5;
        }
        // No benchmark here runs another frame, so each iteration draws the same unchanged page.
        engine_.RunFrames(1);
    }
    // The content root outlives the Page, so it is set back before the folder goes; otherwise
    // later lookups would point at a deleted path. engine_ still exists while this body runs.
    ~Page() {
        engine::Assets::SetContentRoot(RUNWAY_CONTENT_DIR);
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing out of the destructor; a
        // leftover folder is accepted.
        fs::remove_all(content_, ignored);
    }

private:
    static void Box(GameObject* parent, Vec2 position, Vec2 size, engine::Color color) {
        GameObject* object = GameObject::Create("box", parent);
        object->GetTransform().localPosition = position;
        auto* widget = object->AddComponent<engine::Widget>();
        widget->SetSize(size);
        widget->SetColor(color);
    }
    static void Text(GameObject* parent, Vec2 position, Vec2 box, const std::string& text,
                     int size) {
        GameObject* object = GameObject::Create("lb", parent);
        object->GetTransform().localPosition = position;
        auto* label = object->AddComponent<engine::Label>();
        label->SetSize(box);
        label->SetFontSize(size);
        label->SetText(text);
    }

    engine::Engine engine_;
    fs::path content_;
};

void BM_RenderPageToPng(benchmark::State& state) {
    Page page;
    // The benchmark argument is an integer, so the enum value is cast on registration and cast
    // back here.
    const auto compression = static_cast<engine::Image::PngCompression>(state.range(0));
    size_t bytes = 0;
    for (auto _ : state) {
        const engine::Image shot = engine::Renderer::Screen();
        // Drawing and encoding are both inside the timed loop; the size kept is the last
        // iteration's.
        bytes = shot.EncodePng(compression).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.SetLabel(compression == engine::Image::PngCompression::Fast ? "shot" : "small");
    state.counters["png_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_RenderPageToPng)
    ->Arg(static_cast<int>(engine::Image::PngCompression::Fast))
    ->Arg(static_cast<int>(engine::Image::PngCompression::Small))
    ->Unit(benchmark::kMillisecond);

void BM_RenderPageOnly(benchmark::State& state) {
    Page page;
    engine::RenderStats stats;
    for (auto _ : state) {
        const engine::Image shot = engine::Renderer::Screen(&stats);
        benchmark::DoNotOptimize(shot.Width());
    }
    // This figure comes from the renderer's own statistics, not from the count Page kept while
    // building.
    state.counters["widgets"] = stats.widgets;
}
BENCHMARK(BM_RenderPageOnly)->Unit(benchmark::kMillisecond);

void RatioShot(benchmark::State& state) {
    // Neither callback names the page, but both draw the current screen, so it has to live until
    // MeasureRatio returns.
    Page page;
    bench::MeasureRatio(
        state, bench::RatioOf::Time,
        [] {
            // The measured side: drawing plus the Fast PNG. An empty encoding returns false.
            const engine::Image shot = engine::Renderer::Screen();
            const std::string png = shot.EncodePng(engine::Image::PngCompression::Fast);
            benchmark::DoNotOptimize(png.data());
            return !png.empty();
        },
        [] {
            // The baseline repeats the same drawing without the encoding, so a ratio of 2 means
            // the PNG costs as much as the drawing.
            const engine::Image shot = engine::Renderer::Screen();
            benchmark::DoNotOptimize(shot.Width());
            return shot.Width() > 0;
        },
        "the screen did not draw or encode");
}
// Initialising this constant is what registers the benchmark. UseManualTime makes the library use
// the time reported through the state instead of its own clock.
const auto* const kRatioShot =
    benchmark::RegisterBenchmark("Ratio/Shot", RatioShot)->UseManualTime()->Unit(
        benchmark::kMillisecond);
// The name must match the registered string exactly.
RUNWAY_GOAL("Ratio/Shot", "ratio", AtMost, 2);

}  // namespace
