// Frame cost with many live components, the cost of resuming routines, and what the game's idle
// frame allocates.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench_content.h"
#include "frame_allocs.h"
#include "goal.h"
#include "app/GameStartup.h"
#include "core/DateTime.h"
#include "core/TimeManager.h"
#include "engine/engine.h"
#include "engine/routine.h"
#include "player/DataManager.h"
#include "ui/UIRootLayers.h"

namespace {

struct Ticker : engine::Component {
    void Update() override { ++ticks; }
    int ticks = 0;
};

struct Looper : engine::Component {
    engine::Routine CoLoop() {
        while (true) {
            ++resumes;
            co_await engine::NextFrame{};
        }
    }
    int resumes = 0;
};

// Components with nothing to do each frame, as most widgets are: what the frame pays for them,
// read against the same frame with none (Arg 0).
struct Idle : engine::Component {};

// An Update that does nothing: the cost of the call alone.
struct EmptyUpdate : engine::Component {
    void Update() override {}
};

template <class T>
void BM_FrameWith(benchmark::State& state) {
    engine::Engine engine(std::make_unique<engine::ManualClock>());
    const int count = static_cast<int>(state.range(0));
    engine::GameObject* root = engine::GameObject::Create("UI Root");
    for (int i = 0; i < count; ++i) {
        engine::GameObject::Create("cell", root)->AddComponent<T>();
    }
    engine.RunFrames(1);  // the first frame starts them
    for (auto _ : state) {
        engine.RunFrames(1);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
// Spread over a shallow tree, as pages and their widgets are.
BENCHMARK_TEMPLATE(BM_FrameWith, Ticker)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FrameWith, Idle)->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_FrameWith, EmptyUpdate)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_RoutineResume(benchmark::State& state) {
    engine::Engine engine(std::make_unique<engine::ManualClock>());
    const int count = static_cast<int>(state.range(0));
    engine::GameObject* host = engine::GameObject::Create("host");
    for (int i = 0; i < count; ++i) {
        auto* looper = host->AddComponent<Looper>();
        looper->StartRoutine(looper->CoLoop());
    }
    for (auto _ : state) {
        engine.RunFrames(1);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RoutineResume)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The game's frame with its UI root, input and timer up and no page on show: what every frame
// pays before any page adds its own.
void BM_IdleFrame(benchmark::State& state) {
    engine::Engine engine(std::make_unique<engine::ManualClock>());
    bench::RegisterGameContent();
    UIRootLayers::Create();
    DataManager::Instance().Init();
    TimeManager::Instance().StartTimer(*DateTime::ParseExact("2026-05-10 12:00:00"));
    engine.RunFrames(10);
    bench::CountFrameAllocations(state, engine);
}
BENCHMARK(BM_IdleFrame)->Iterations(600);
RUNWAY_GOAL("BM_IdleFrame", "allocs_per_frame", AtMost, 0);

}  // namespace
