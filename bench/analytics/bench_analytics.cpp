// The analytics sender's cost: 100,000 events through the currency-gain wrapper, the catalogue
// builder and LogCustomEvent to the platform's client, with the debug line off (logging off:
// the line is not even formed) and on (the line formed and written to a sink that drops it).
// Goal: with the line off, at most 1 us an event ("us_per_event").

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <string_view>

#include "bench_content.h"
#include "goal.h"
#include "analytics/FirebaseLogManager.h"
#include "app/GameStartup.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/platform/platform.h"
#include "net/PlatformManager.h"
#include "net/NetworkManager.h"

namespace {

constexpr int kEvents = 100000;
constexpr int kEventsPerBatch = 1000;

struct AnalyticsWorld {
    AnalyticsWorld() : engine(std::make_unique<engine::ManualClock>()) {
        // The start-up's listeners tell the analytics the platform service is set up; without
        // them every event would take the not-ready path and its error line.
        bench::RegisterGameContent();
        PlatformManager::Instance().firebaseApp = "default";
        NetworkManager::Instance().strUserID = "1001";
    }
    engine::Engine engine;
    bench::SettingsSavedAtEnd settingsSaved;
};

void RunEvents(benchmark::State& state, bool debugLine) {
    AnalyticsWorld world;
    FirebaseLogManager& analytics = FirebaseLogManager::Instance();
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    engine::Log::SetEnabled(debugLine);
    size_t sent = 0;
    for (auto _ : state) {
        for (int i = 0; i < kEvents; ++i) {
            analytics.TPStash_GetCurrency("Coin", 1 + (i & 15), static_cast<float>(i),
                                          FirebaseLogManager::entity::GetBonus, "attendance",
                                          "day 1");
            // The local client keeps every event it is sent. Kept for a whole iteration, the
            // records are tens of megabytes of small blocks, freed below a block the engine's
            // teardown allocates after them: the heap could not shrink back, and every later
            // benchmark's large buffers would come from that stretch, already in memory, instead
            // of from new pages. Counted and dropped a batch at a time, they reuse one batch's.
            if ((i + 1) % kEventsPerBatch == 0 || i + 1 == kEvents) {
                state.PauseTiming();
                sent += engine::Platform::Locals().analytics.Events().size();
                engine::Platform::Locals().analytics.ClearRecords();
                state.ResumeTiming();
            }
        }
    }
    engine::Log::SetEnabled(true);
    engine::Log::SetSink({});
    if (sent != static_cast<size_t>(kEvents) * static_cast<size_t>(state.iterations())) {
        state.SkipWithError("not every event was sent");
        return;
    }
    // Events per microsecond, inverted: microseconds per event.
    state.counters["us_per_event"] = benchmark::Counter(
        static_cast<double>(kEvents) * static_cast<double>(state.iterations()) / 1e6,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_AnalyticsEventsDebugOff(benchmark::State& state) { RunEvents(state, false); }
void BM_AnalyticsEventsDebugOn(benchmark::State& state) { RunEvents(state, true); }

}  // namespace

BENCHMARK(BM_AnalyticsEventsDebugOff)->Unit(benchmark::kMillisecond);
RUNWAY_GOAL("BM_AnalyticsEventsDebugOff", "us_per_event", AtMost, 1.0);
BENCHMARK(BM_AnalyticsEventsDebugOn)->Unit(benchmark::kMillisecond);
