// The room view at a large room: 300 placed props (figures among them, dressed), each with its
// sample picture. Measured: the view built from the list and its first frame drawn (goal 16 ms,
// one 60 Hz frame), that frame's drawing alone (no goal: the share of the first frame that is
// compositing), and a frame of a glide across the room (goal 1 ms: the scroll moves one
// container, whatever the number of props; the frame's engine step, not its drawing).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "ui/WearTemplates.h"
#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/widgets/ui_root.h"
#include "player/DataManager.h"
#include "room/RoomTemplates.h"
#include "engine/render/image.h"
#include "goal.h"
#include "ratio.h"
#include "room/UIMyspaceSpaceWidget.h"
#include "runway/content_dir.h"
#include "tables/TableManager.h"
#include "ui/UIRootLayers.h"
#include "ui/UITemplateList.h"

namespace {

constexpr int kPlaced = 300;

struct Kind {
    int id;
    ePropType type;
    const char* prefab;
};
constexpr Kind kKinds[] = {{30001, ePropType::Furniture, "prop_sofa_01"},
                           {30002, ePropType::Furniture, "prop_lamp_01"},
                           {34001, ePropType::Jukebox, "prop_jukebox_01"},
                           {36001, ePropType::OwnerCharacter, "prop_figure_01"},
                           {32001, ePropType::Wall, "prop_wall_01"},
                           {33001, ePropType::Floor, "prop_floor_01"},
                           {101001, ePropType::Background, "prop_bg_default"}};

class RoomView {
public:
    RoomView() : engine_(std::make_unique<engine::ManualClock>()) {
        engine::Assets::SetContentRoot(RUNWAY_CONTENT_DIR);
        engine::UIRoot::SetScreenSize({720, 1280});
        DataManager::Instance().Init();
        TableManager& tables = TableManager::Instance();
        for (const Kind& kind : kKinds) {
            TableManager::MyspaceProp& row = tables.myspacePropDic[kind.id];
            row.id = kind.id;
            row.prop_type = static_cast<int>(kind.type);
            row.category = kind.type == ePropType::Wall || kind.type == ePropType::Floor ? 200 : 100;
            TableManager::MyspacePropClient& client = tables.myspacePropClientDic[kind.id];
            client.id = kind.id;
            client.isscale = true;
            client.isrotate = true;
            client.scale_range_min = 50;
            client.scale_range_max = 150;
            client.prop_prefab = kind.prefab;
        }
        const std::vector<UITemplateRow> rows = RoomTemplates::Rows();
        UITemplateList::Register(rows);
        WearTemplates::Register();
        WearTemplates::Register("Templates/room_templates");
        root_ = UIRootLayers::Create();
        props_.push_back(MyspacePlacedPropData(0, 32001, 0.0f, 0.0f, 1.0f, 0, false, 1, ""));
        props_.push_back(MyspacePlacedPropData(0, 33001, 0.0f, 0.0f, 1.0f, 0, false, 1, ""));
        for (int i = 0; i < kPlaced; ++i) {
            const Kind& kind = kKinds[i % 4];
            MyspacePlacedPropData prop(0, kind.id, -1300.0f + (i * 37) % 2600, -600.0f + (i * 53) % 1000,
                                       1.0f, (i * 17) % 90, i % 2 == 0, kPlaced - i, "2024030100001");
            if (kind.type == ePropType::OwnerCharacter) {
                prop.wearSetDic = tsl::ordered_map<std::string, int>{
                    {"hair", 1001}, {"top", 2001}, {"bottom", 3001}, {"shoes", 4001}};
            }
            props_.push_back(std::move(prop));
        }
    }

    // Builds the view afresh and draws its first frame.
    UIMyspaceSpaceWidget* BuildAndDraw() {
        if (view_) {
            engine::Destroy(view_->Owner());
            engine_.RunFrames(1);
        }
        engine::GameObject* object = engine::GameObject::Create("space", root_->Owner());
        view_ = object->AddComponent<UIMyspaceSpaceWidget>();
        view_->InitToPlayMode(props_, {});
        engine_.RunFrames(1);
        benchmark::DoNotOptimize(engine::Renderer::Screen(nullptr));
        return view_.Get();
    }
    engine::Engine& Engine() { return engine_; }

private:
    engine::Engine engine_;
    engine::UIRoot* root_ = nullptr;
    std::vector<MyspacePlacedPropData> props_;
    engine::Ref<UIMyspaceSpaceWidget> view_;
};

// Each benchmark builds its own room and lets it go with its engine, so the benchmarks after these
// can have an engine of their own.
void RoomViewFirstFrame(benchmark::State& state) {
    RoomView room;
    for (auto _ : state) {
        benchmark::DoNotOptimize(room.BuildAndDraw());
    }
    state.counters["goal_ms"] = 16.0;
}
BENCHMARK(RoomViewFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(20);
RUNWAY_GOAL("RoomViewFirstFrame", "ms", AtMost, 16);

// The drawing alone of the first frame's screen, the room already built: what of the first frame
// is the compositing of its pictures, and what the building of its views.
void RoomViewFrameDraw(benchmark::State& state) {
    RoomView room;
    room.BuildAndDraw();
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::Renderer::Screen(nullptr));
    }
}
BENCHMARK(RoomViewFrameDraw)->Unit(benchmark::kMillisecond)->Iterations(20);

void RoomViewGlideFrame(benchmark::State& state) {
    RoomView room;
    UIMyspaceSpaceWidget* view = room.BuildAndDraw();
    float step = 40.0f;
    for (auto _ : state) {
        if (!view->ScrollSpace(step)) {
            step = -step;  // the room's edge: glide back
        }
        room.Engine().RunFrames(1);
    }
    state.counters["goal_ms"] = 1.0;
}
BENCHMARK(RoomViewGlideFrame)->Unit(benchmark::kMillisecond);
RUNWAY_GOAL("RoomViewGlideFrame", "ms", AtMost, 1);

// The capture of the whole room at its full size (2880 × 1600, as the capture page renders it)
// with its PNG encoding, beside the render alone: the goal is the encoding costing no more than
// the render (ratio ≤ 2).
engine::Image RenderRoom(UIMyspaceSpaceWidget& view) {
    engine::GameObject* props = view.props.Get();
    const engine::Vec2 at = props->WorldPosition();
    const engine::Vec2 room = UIMyspaceSpaceWidget::RoomSize();
    return engine::Renderer::Subtree(*props, {at.x - room.x / 2.0f, at.y - room.y / 2.0f, room.x, room.y},
                                     2880, 1600);
}

void RoomCaptureRenderAndEncode(benchmark::State& state) {
    RoomView room;
    UIMyspaceSpaceWidget* view = room.BuildAndDraw();
    bench::MeasureRatio(
        state, bench::RatioOf::Time,
        [view] {
            const engine::Image picture = RenderRoom(*view);
            const std::string png = picture.EncodePng(engine::Image::PngCompression::Fast);
            return picture.Width() == 2880 && !png.empty();
        },
        [view] { return RenderRoom(*view).Width() == 2880; });
    state.counters["goal_ratio"] = 2.0;
}
BENCHMARK(RoomCaptureRenderAndEncode)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
RUNWAY_GOAL("RoomCaptureRenderAndEncode", "ratio", AtMost, 2);

}  // namespace
