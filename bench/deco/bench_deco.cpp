// The photo-deco composer's costs: one frame of the composer page with 45 placed objects (the
// own character and 44 stickers), and one capture of the
// card: the layer "DecoUI" rendered into 720 × 1280 and encoded as a PNG, beside the same render
// without the encoding. Goals: the frame within a quarter of a 60 Hz frame (4 ms); the capture
// within twice the render alone.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench_content.h"
#include "frame_allocs.h"
#include "goal.h"
#include "app/GameStartup.h"
#include "ui/WearTemplates.h"
#include "ui/DressRoomDecoController.h"
#include "dressroom/deco/UIDressRoomDeco.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/templates.h"
#include "engine/widgets/ui_root.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"

namespace {

using Kind = DressRoomDecoController::eDecoControlType;

class Composer {
public:
    Composer() : engine_(std::make_unique<engine::ManualClock>()) {
        WearTemplates::Register();
        WearTemplates::Register("Templates/deco_templates");
        bench::RegisterGameContent();
        DataManager::Instance().Init();
        TableManager& tables = TableManager::Instance();
        int id = 1;
        for (const char* name : {"deco_heart", "deco_star", "deco_crown", "deco_ribbon"}) {
            for (int copy = 0; copy < 12; ++copy, ++id) {
                TableManager::DressroomDecoData row;
                row.id = id;
                row.deco_name = name;
                row.deco_type = 1;
                tables.dressroomDecoDataDic[id] = row;
            }
        }
        engine::UIRoot::SetScreenSize({720.0f, 1280.0f});
        engine::GameObject* root = engine::UIRoot::Create()->Owner();
        engine::GameObject* copy = engine::Templates::Instantiate("UI/Page/UIDressRoomDeco", root);
        page = copy->GetComponent<UIDressRoomDeco>();
        engine_.RunFrames(1);
        page->SetData({static_cast<int>(UIDressRoomDeco::eDecoJoinType::DressroomDeco), 0});
        // The own character and 44 stickers. The 20-a-kind limit belongs to the menu's taps; the
        // frame's cost is the same for props and stickers.
        for (int i = 1; i <= 44; ++i) {
            page->CreateDeco(Kind::Deco, i);
        }
        engine_.RunFrames(2);
    }
    engine::Engine engine_;
    UIDressRoomDeco* page = nullptr;
};

void DecoComposerFrame(benchmark::State& state) {
    Composer composer;
    benchmark::DoNotOptimize(composer.page->decoLayer.size());
    int turn = 0;
    for (auto _ : state) {
        // A drag moves the selected object each frame, as a finger does.
        if (DressRoomDecoController* selected = composer.page->decoLayer.back().Get()) {
            selected->Owner()->GetTransform().localPosition = {static_cast<float>(turn % 200), 0.0f};
        }
        ++turn;
        composer.engine_.RunFrames(1);
    }
    state.counters["objects"] = static_cast<double>(composer.page->decoLayer.size());
}
BENCHMARK(DecoComposerFrame)->Unit(benchmark::kMillisecond);
RUNWAY_GOAL("DecoComposerFrame", "ms", AtMost, 4);


// The composer with its 45 objects and no finger on the screen.
void DecoComposerSteadyFrame(benchmark::State& state) {
    Composer composer;
    composer.engine_.RunFrames(10);
    bench::CountFrameAllocations(state, composer.engine_);
}
BENCHMARK(DecoComposerSteadyFrame)->Iterations(600);
RUNWAY_GOAL("DecoComposerSteadyFrame", "allocs_per_frame", AtMost, 0);

engine::Rect Card() { return {-360.0f, -640.0f, 720.0f, 1280.0f}; }

void DecoCardRender(benchmark::State& state) {
    Composer composer;
    for (const auto& placed : composer.page->decoLayer) {
        placed->ChangeLayer(true);
    }
    const uint32_t mask = 1u << DressRoomDecoController::DecoLayer();
    for (auto _ : state) {
        engine::Image picture = engine::Renderer::Layers(mask, Card(), 720, 1280);
        benchmark::DoNotOptimize(picture.Width());
    }
}
BENCHMARK(DecoCardRender)->Unit(benchmark::kMillisecond);

void DecoCardCapture(benchmark::State& state) {
    Composer composer;
    for (const auto& placed : composer.page->decoLayer) {
        placed->ChangeLayer(true);
    }
    const uint32_t mask = 1u << DressRoomDecoController::DecoLayer();
    for (auto _ : state) {
        engine::Image picture = engine::Renderer::Layers(mask, Card(), 720, 1280);
        std::string png = picture.EncodePng(engine::Image::PngCompression::Fast);
        benchmark::DoNotOptimize(png.size());
    }
}
BENCHMARK(DecoCardCapture)->Unit(benchmark::kMillisecond);

}  // namespace
