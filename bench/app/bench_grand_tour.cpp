// The grand tour (content/Scripts/grand_tour.txt) played as `scripts/run --fast --script` plays
// it: a fresh install against the stand-in as its own process, new accounts past the tutorials,
// the runner's unpaced frames on a manual clock. Reported: the wall time of the tour, its frames,
// its frame work, the time some request was out (the stand-in's answer time as the client sees
// it), and its slowest frame with its number and the page or popup on top after it.
//
// The goals: the tour takes at most three times its frame work plus the answer time ("ratio",
// the wall time over that sum, at most 1), and no frame of it takes more than 16 ms of the main
// thread's processor time ("slowest_frame_cpu_ms"; the wall figure is shown beside it).
//
// BM_GrandTourVeteran plays the same tour for a veteran's account (the stand-in's --veteran: tens
// of thousands of wears, thousands of items, hundreds of diary pages, friends and room props, a
// thousand mails, a full club), page by page: the frame that puts a page or popup on top is its
// opening frame, at most 16 ms of processor time; a frame under a page that has been on top and
// untouched for half a second (no touch, no object made or removed), with no request out, no
// worker's job and no write to come, is a steady frame, at most 4 ms and no allocation. The
// label names the page of the slowest opening, of the slowest steady frame and of the most
// allocations.
//
// A steady frame's allocations are the frame's own: those of the main thread while it runs the
// frame, which include what the frame hands to the workers (a job's closure and its place in the
// queue are made there, and a frame that leaves a job running is no steady frame). What threads
// do beside it for earlier frames is not the frame's: the runner's shots deflate on the workers
// while the tour goes on, and a frame that changes nothing should cost nothing whatever they do.
// "any_thread_allocs" shows the most any steady frame's time saw on every thread, for comparison.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "alloc_count.h"
#include "in_process_play.h"
#include "stand_in_process.h"
#include "app/runner.h"
#include "engine/disk_writer.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/request_activity.h"
#include "engine/work_under_way.h"
#include "engine/workers.h"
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

// A veteran's tour, page by page.
struct PageFrames {
    // A page has been on top, and untouched, for this many frames (half a second at 60 a second)
    // before its frames count as steady: its opening tweens and a tap's answer are over by then.
    static constexpr long kSettleFrames = 30;

    std::string top;
    long onTopFor = 0;
    long untouchedFor = 0;
    double slowestOpenMs = 0.0;
    std::string slowestOpen;
    double slowestSteadyMs = 0.0;
    std::string slowestSteady;
    long long mostSteadyAllocs = 0;
    long long mostAnyThread = 0;  // the most any steady frame's time saw on every thread
    std::string mostAllocs;
    long steadyFrames = 0;
    long allocatingFrames = 0;  // steady frames that allocated at all
    long pages = 0;

    template <class Step>
    void Time(const Step& step, const engine::Engine& engine) {
        const bool answersOut = engine::RequestActivity::InFlight() > 0;
        // A frame that takes a touch or a key has something new to show.
        untouchedFor = engine::Input::PendingFrames() > 0 ? 0 : untouchedFor + 1;
        const bool keep = keepStacks && onTopFor + 1 >= kSettleFrames && untouchedFor >= kSettleFrames;
        benchalloc::KeepStacks(keep);
        const long long allocsBefore = benchalloc::ThisThread();
        const long long anyBefore = benchalloc::Count();
        const size_t objectsBefore = engine::GameObject::LiveCount();
        const double cpuStart = ThreadSeconds();
        step();
        const double cpuMs = (ThreadSeconds() - cpuStart) * 1000.0;
        // A frame that makes or removes objects (a toast, a stamp, a cell) shows something new,
        // as a touch does, whatever made it: a page's own timed step (the attendance's stamp
        // half a second after its answer) is no steady frame, and the frames after it settle
        // again.
        if (engine::GameObject::LiveCount() != objectsBefore) {
            untouchedFor = 0;
        }
        const long long allocs = benchalloc::ThisThread() - allocsBefore;
        const long long anyThread = benchalloc::Count() - anyBefore;
        benchalloc::KeepStacks(false);
        const std::vector<std::vector<std::uintptr_t>> stacks =
            keep ? benchalloc::TakeStacks() : std::vector<std::vector<std::uintptr_t>>{};
        std::string now = OnTop(engine);
        if (now != top) {
            top = std::move(now);
            onTopFor = 0;
            ++pages;
            if (cpuMs > slowestOpenMs) {
                slowestOpenMs = cpuMs;
                slowestOpen = top;
            }
            return;
        }
        // Only a page's or popup's frames with nothing under way count: a scene's own frames
        // (the login's table pass) and those with an answer, a worker's result or a write to
        // come have something new to show.
        if (++onTopFor < kSettleFrames || untouchedFor < kSettleFrames || answersOut ||
            top.starts_with("scene ") ||
            WorkUnderWay()) {
            return;
        }
        ++steadyFrames;
        if (cpuMs > slowestSteadyMs) {
            slowestSteadyMs = cpuMs;
            slowestSteady = top;
        }
        allocatingFrames += allocs > 0 ? 1 : 0;
        mostAnyThread = std::max(mostAnyThread, anyThread);
        if (allocs > mostSteadyAllocs) {
            mostSteadyAllocs = allocs;
            mostAllocs = top;
        }
        for (const std::vector<std::uintptr_t>& stack : stacks) {
            std::string line = top + ":";
            for (const std::uintptr_t offset : stack) {
                char text[24];
                std::snprintf(text, sizeof text, " 0x%zx", static_cast<size_t>(offset));
                line += text;
            }
            ++steadyStacks[line];
        }
    }

    // RUNWAY_BENCH_ALLOC_STACKS=FILE: the call stacks of the steady frames' allocations, each
    // with the page it was on and how many times it came, written to FILE.
    bool keepStacks = std::getenv("RUNWAY_BENCH_ALLOC_STACKS") != nullptr;
    std::map<std::string, long> steadyStacks;

    static bool WorkUnderWay() {
        return engine::RequestActivity::InFlight() > 0 || engine::Workers::Busy() ||
               engine::DiskWriter::Pending() > 0;
    }

    static double ThreadSeconds() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    }
};

struct Tour {
    int status = -1;
    double wallSeconds = 0.0;
    double frameSeconds = 0.0;
    double answerSeconds = 0.0;
    double waitSeconds = 0.0;      // asleep between unpaced frames
    double shotWaitSeconds = 0.0;  // waiting for the shots' files before saying what they say
    bench::FrameTimes times;
    long slowestFrame = 0;
    std::string slowestOnTop;
    PageFrames pages;
};

Tour PlayTour(const fs::path& folder, const std::string& base, bool byPage = false) {
    Tour tour;
    bench::InProcessPlay play(folder, base);
    engine::Engine& engine = play.Engine();
    play.Runner().StartGame();
    std::ifstream script(fs::path(RUNWAY_CONTENT_DIR) / "Scripts" / "grand_tour.txt");
    const double answeredBefore = engine::RequestActivity::BusySeconds();
    const double waitedBefore = engine::WaitedForWorkSeconds();
    play.Runner().frameStepper = [&tour, &engine, byPage](const std::function<void()>& step) {
        const auto before = Clock::now();
        if (byPage) {
            tour.pages.Time(step, engine);
        } else if (tour.times.Time(step)) {
            tour.slowestFrame = tour.times.Frames();
            tour.slowestOnTop = OnTop(engine);
        }
        tour.frameSeconds += std::chrono::duration<double>(Clock::now() - before).count();
    };
    const auto start = Clock::now();
    tour.status = play.Runner().RunScript(script);
    tour.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    tour.answerSeconds = engine::RequestActivity::BusySeconds() - answeredBefore;
    tour.waitSeconds = engine::WaitedForWorkSeconds() - waitedBefore;
    tour.shotWaitSeconds = play.Runner().ShotWaitSeconds();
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
    state.counters["wait_ms"] = tour.waitSeconds * 1000.0;
    state.counters["shot_wait_ms"] = tour.shotWaitSeconds * 1000.0;
    state.counters["slowest_frame_cpu_ms"] = tour.times.SlowestCpuMs();
    state.counters["slowest_frame_wall_ms"] = tour.times.SlowestWallMs();
    state.SetLabel("slowest frame: #" + std::to_string(tour.slowestFrame) + " under " +
                   tour.slowestOnTop);
}

BENCHMARK(BM_GrandTourFast)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
RUNWAY_GOAL("BM_GrandTourFast", "ratio", AtMost, 1);
RUNWAY_GOAL("BM_GrandTourFast", "slowest_frame_cpu_ms", AtMost, 16);

void BM_GrandTourVeteran(benchmark::State& state) {
    bench::StandInProcess standIn("grand-tour-veteran", bench::Players::OnDisk,
                                  {"--tutorials-done", "--veteran"});
    if (!standIn.Running()) {
        state.SkipWithError("the stand-in server did not start");
        return;
    }
    Tour tour;
    for (auto _ : state) {
        tour = PlayTour(standIn.Folder(), standIn.Base(), true);
        state.SetIterationTime(tour.wallSeconds);
        if (tour.status != 0) {
            state.SkipWithError("the tour did not play to its end");
            return;
        }
    }
    const PageFrames& pages = tour.pages;
    if (const char* file = std::getenv("RUNWAY_BENCH_ALLOC_STACKS"); file != nullptr) {
        std::ofstream out(file);
        for (const auto& [stack, times] : pages.steadyStacks) {
            out << times << ' ' << stack << '\n';
        }
    }
    state.counters["pages"] = static_cast<double>(pages.pages);
    state.counters["steady_frames"] = static_cast<double>(pages.steadyFrames);
    state.counters["slowest_open_cpu_ms"] = pages.slowestOpenMs;
    state.counters["slowest_steady_cpu_ms"] = pages.slowestSteadyMs;
    state.counters["steady_frame_allocs"] = static_cast<double>(pages.mostSteadyAllocs);
    state.counters["allocating_steady_frames"] = static_cast<double>(pages.allocatingFrames);
    state.counters["any_thread_allocs"] = static_cast<double>(pages.mostAnyThread);
    state.SetLabel("slowest opening: " + pages.slowestOpen + "; slowest steady frame: " +
                   pages.slowestSteady + "; most allocations: " +
                   (pages.mostAllocs.empty() ? "none" : pages.mostAllocs));
}

BENCHMARK(BM_GrandTourVeteran)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
RUNWAY_GOAL("BM_GrandTourVeteran", "slowest_open_cpu_ms", AtMost, 16);
RUNWAY_GOAL("BM_GrandTourVeteran", "slowest_steady_cpu_ms", AtMost, 4);
RUNWAY_GOAL("BM_GrandTourVeteran", "steady_frame_allocs", AtMost, 0);

}  // namespace
