// The one-second tick with the pages' countdowns registered: the cost of the frame that fires it,
// and of the frames between ticks, which should cost one comparison.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/TimeManager.h"
#include "engine/engine.h"

namespace {

// Registers `count` countdown-like events, each capturing a little state as a page's would.
void AddCountdowns(TimeManager& time, int count, int64_t& sink) {
    for (int i = 0; i < count; ++i) {
        const std::string name = "UICountdown_" + std::to_string(i);
        time.AddTickEvent(name, [&sink, name] { sink += static_cast<int64_t>(name.size()); });
    }
}

// Every frame is one second long, so every frame fires a tick over all events.
void BM_TickDispatch(benchmark::State& state) {
    engine::Engine engine(std::make_unique<engine::ManualClock>());
    TimeManager& time = TimeManager::Instance();
    int64_t sink = 0;
    const int count = static_cast<int>(state.range(0));
    AddCountdowns(time, count, sink);
    for (auto _ : state) {
        engine.RunFrames(1, 1.0);
    }
    benchmark::DoNotOptimize(sink);
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["ticks/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TickDispatch)->Arg(200)->Unit(benchmark::kMicrosecond);

// Frames at 60 per second: one in sixty fires; the rest only accumulate time.
void BM_FramesBetweenTicks(benchmark::State& state) {
    engine::Engine engine(std::make_unique<engine::ManualClock>());
    TimeManager& time = TimeManager::Instance();
    int64_t sink = 0;
    AddCountdowns(time, static_cast<int>(state.range(0)), sink);
    for (auto _ : state) {
        engine.RunFrames(1, 1.0 / 60.0);
    }
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_FramesBetweenTicks)->Arg(200)->Unit(benchmark::kMicrosecond);

// The same frame with no manager at all: the engine's own cost, to subtract from the above.
void BM_EmptyFrame(benchmark::State& state) {
    engine::Engine engine(std::make_unique<engine::ManualClock>());
    for (auto _ : state) {
        engine.RunFrames(1, 1.0);
    }
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
