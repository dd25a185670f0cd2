// The grand tour (content/Scripts/grand_tour.txt) played as `scripts/run --fast --script` plays
// it: a fresh install against the stand-in as its own process, new accounts past the tutorials,
// the runner's unpaced frames on a manual clock. Reported: the wall time of the tour, its frames,
// its frame work, the time some request was out (the stand-in's answer time as the client sees
// it), and its slowest frame with its number and the page or popup on top after it.
//
// The goals: the tour takes at most three times its frame work plus the answer time ("ratio",
// the wall time over that sum, at most 1), and no frame of it takes more than 16 ms of the main
// thread's processor time ("slowest_frame_cpu_ms"; the wall figure is shown beside it).

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>

#include "in_process_play.h"
#include "stand_in_process.h"
#include "app/runner.h"
#include "engine/engine.h"
#include "engine/request_activity.h"
#include "frame_times.h"
#include "goal.h"
#include "runway/content_dir.h"
#include "ui/UIManager.h"
#include "ui/UIPopup.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The page or popup on top, by name; the scene's name before the stack holds a page.
std::string OnTop(const engine::Engine& engine) {
    const UIManager::BaseInfoPtr top = UIManager::Instance().GetCurrentUIBaseInfo();
    if (!top) {
        return "scene " + engine.ActiveSceneName();
    }
    if (const auto* popup = dynamic_cast<UIPopup*>(top->popupInstance.Get())) {
        return UIPopupName(popup->popupEnum());
    }
    return UIPageName(top->pageEnum);
}

struct Tour {
    int status = -1;
    double wallSeconds = 0.0;
    double frameSeconds = 0.0;
    double answerSeconds = 0.0;
    bench::FrameTimes times;
    long slowestFrame = 0;
    std::string slowestOnTop;
};

Tour PlayTour(const fs::path& folder, const std::string& base) {
    Tour tour;
    bench::InProcessPlay play(folder, base);
    engine::Engine& engine = play.Engine();
    play.Runner().StartGame();
    std::ifstream script(fs::path(RUNWAY_CONTENT_DIR) / "Scripts" / "grand_tour.txt");
    const double answeredBefore = engine::RequestActivity::BusySeconds();
    play.Runner().frameStepper = [&tour, &engine](const std::function<void()>& step) {
        const auto before = Clock::now();
        if (tour.times.Time(step)) {
            tour.slowestFrame = tour.times.Frames();
            tour.slowestOnTop = OnTop(engine);
        }
        tour.frameSeconds += std::chrono::duration<double>(Clock::now() - before).count();
    };
    const auto start = Clock::now();
    tour.status = play.Runner().RunScript(script);
    tour.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    tour.answerSeconds = engine::RequestActivity::BusySeconds() - answeredBefore;
    play.Quit();
    return tour;
}

void BM_GrandTourFast(benchmark::State& state) {
    bench::StandInProcess standIn("grand-tour", bench::Players::OnDisk, {"--tutorials-done"});
    if (!standIn.Running()) {
        state.SkipWithError("the stand-in server did not start");
        return;
    }
    Tour tour;
    for (auto _ : state) {
        tour = PlayTour(standIn.Folder(), standIn.Base());
        state.SetIterationTime(tour.wallSeconds);
        if (tour.status != 0) {
            state.SkipWithError("the tour did not play to its end");
            return;
        }
    }
    state.counters["frames"] = static_cast<double>(tour.times.Frames());
    state.counters["frame_work_ms"] = tour.frameSeconds * 1000.0;
    state.counters["answer_ms"] = tour.answerSeconds * 1000.0;
    state.counters["ratio"] = tour.wallSeconds / (3.0 * tour.frameSeconds + tour.answerSeconds);
    state.counters["slowest_frame_cpu_ms"] = tour.times.SlowestCpuMs();
    state.counters["slowest_frame_wall_ms"] = tour.times.SlowestWallMs();
    state.SetLabel("slowest frame: #" + std::to_string(tour.slowestFrame) + " under " +
                   tour.slowestOnTop);
}

BENCHMARK(BM_GrandTourFast)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
RUNWAY_GOAL("BM_GrandTourFast", "ratio", AtMost, 1);
RUNWAY_GOAL("BM_GrandTourFast", "slowest_frame_cpu_ms", AtMost, 16);

}  // namespace
