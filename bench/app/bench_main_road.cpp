// The main road (content/Scripts/main_road.txt) played as `scripts/run --fresh --fast --script`
// plays it: a fresh install against the stand-in as its own process, a new account that plays
// the forced tutorials, the runner's unpaced frames on a manual clock. Reported: the main
// thread's processor time over the whole road ("main_thread_cpu_s", the goal: at most 0.3 s),
// its wall time and its frames.
//
// Beside it, the lookups the pages make: a child found by its path and a component by its class,
// each against the walk it replaced (names compared as text, components tried with dynamic_cast)
// on the same tree in the same run. The goal: the lookups take at most half the old walk's time.

#include <benchmark/benchmark.h>
#include <time.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "in_process_play.h"
#include "stand_in_process.h"
#include "app/runner.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/widget.h"
#include "goal.h"
#include "ratio.h"
#include "runway/content_dir.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct Road {
    int status = -1;
    double wallSeconds = 0.0;
    double cpuSeconds = 0.0;
    long frames = 0;
};

Road PlayRoad(const fs::path& folder, const std::string& base) {
    Road road;
    bench::InProcessPlay play(folder, base);
    play.Runner().frameStepper = [&road](const std::function<void()>& step) {
        ++road.frames;
        step();
    };
    std::ifstream script(fs::path(RUNWAY_CONTENT_DIR) / "Scripts" / "main_road.txt");
    // From the start of the game, as the runner's process counts it.
    const auto start = Clock::now();
    const double cpuStart = ThreadSeconds();
    play.Runner().StartGame();
    road.status = play.Runner().RunScript(script);
    road.cpuSeconds = ThreadSeconds() - cpuStart;
    road.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    play.Quit();
    return road;
}

void BM_MainRoadFast(benchmark::State& state) {
    bench::StandInProcess standIn("main-road");
    if (!standIn.Running()) {
        state.SkipWithError("the stand-in server did not start");
        return;
    }
    Road road;
    for (auto _ : state) {
        road = PlayRoad(standIn.Folder(), standIn.Base());
        state.SetIterationTime(road.wallSeconds);
        if (road.status != 0) {
            state.SkipWithError("the road did not play to its end");
            return;
        }
    }
    state.counters["main_thread_cpu_s"] = road.cpuSeconds;
    state.counters["frames"] = static_cast<double>(road.frames);
}
BENCHMARK(BM_MainRoadFast)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
RUNWAY_GOAL("BM_MainRoadFast", "main_thread_cpu_s", AtMost, 0.3);

// ---- the lookups against the walks they replaced ----

// A page as the game builds them: a root, a page under it, and rows of cells with a few widgets
// each, named as the templates name theirs ("slot_12/btnBuy/lblPrice").
struct PageTree {
    explicit PageTree(engine::Engine& engine) {
        (void)engine;
        root = engine::GameObject::Create("UI Root");
        page = engine::GameObject::Create("UIPageShopMain", engine::GameObject::Create("Page", root));
        for (int i = 0; i < kCells; ++i) {
            engine::GameObject* cell =
                engine::GameObject::Create("slot_" + std::to_string(i), page);
            for (const char* name : {"imgBg", "imgIcon", "lblName", "btnBuy"}) {
                engine::GameObject* part = engine::GameObject::Create(name, cell);
                part->AddComponent<engine::Panel>();
                part->AddComponent<engine::Sprite>();
                part->AddComponent<engine::Label>();
            }
            engine::GameObject::Create("lblPrice", cell->FindChild("btnBuy"));
        }
        for (int i = 0; i < kCells; i += 7) {
            paths.push_back("slot_" + std::to_string(i) + "/btnBuy/lblPrice");
            paths.push_back("slot_" + std::to_string(i) + "/imgIcon");
            parts.push_back(page->FindChild("slot_" + std::to_string(i) + "/lblName"));
        }
        paths.push_back("slot_none/btnBuy");  // a miss, as a page's optional widget is
    }
    static constexpr int kCells = 40;
    engine::GameObject* root = nullptr;
    engine::GameObject* page = nullptr;
    std::vector<std::string> paths;
    std::vector<engine::GameObject*> parts;
};

// The walks as they were: each part compared as text with every child in turn, and each
// component tried with dynamic_cast.
engine::GameObject* OldFindChild(const engine::GameObject& from, std::string_view path) {
    const engine::GameObject* at = &from;
    while (!path.empty() && at != nullptr) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path.remove_prefix(slash == std::string_view::npos ? path.size() : slash + 1);
        if (part.empty()) {
            continue;
        }
        const engine::GameObject* next = nullptr;
        for (size_t i = 0; i < at->ChildCount() && next == nullptr; ++i) {
            const engine::GameObject* child = at->Child(i);
            if (child->Name() == part && !child->IsDestroying()) {
                next = child;
            }
        }
        at = next;
    }
    return const_cast<engine::GameObject*>(at);
}

template <class T>
T* OldGetComponent(const engine::GameObject& object) {
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        engine::Component* c = object.ComponentAt(i);
        if (auto* typed = dynamic_cast<T*>(c); typed != nullptr && !c->IsDestroying()) {
            return typed;
        }
    }
    return nullptr;
}

void RatioLookups(benchmark::State& state) {
    engine::Engine engine(std::make_unique<engine::ManualClock>());
    engine::Log::SetEnabled(false);
    const PageTree tree(engine);
    constexpr int kRounds = 200;
    // Each lookup's answer is summed, so that neither side can skip one or answer differently.
    size_t newFound = 0;
    size_t oldFound = 0;
    bench::MeasureRatio(
        state, bench::RatioOf::Time,
        [&] {
            size_t found = 0;
            for (int r = 0; r < kRounds; ++r) {
                for (const std::string& path : tree.paths) {
                    found += tree.page->FindChild(path) != nullptr;
                }
                for (const engine::GameObject* part : tree.parts) {
                    found += part->GetComponent<engine::Label>() != nullptr;   // its own class
                    found += part->GetComponent<engine::Widget>() != nullptr;  // a base
                    found += part->GetComponent<engine::Sprite>() != nullptr;
                }
            }
            benchmark::DoNotOptimize(found);
            newFound = found;
            return found > 0;
        },
        [&] {
            size_t found = 0;
            for (int r = 0; r < kRounds; ++r) {
                for (const std::string& path : tree.paths) {
                    found += OldFindChild(*tree.page, path) != nullptr;
                }
                for (const engine::GameObject* part : tree.parts) {
                    found += OldGetComponent<engine::Label>(*part) != nullptr;
                    found += OldGetComponent<engine::Widget>(*part) != nullptr;
                    found += OldGetComponent<engine::Sprite>(*part) != nullptr;
                }
            }
            benchmark::DoNotOptimize(found);
            oldFound = found;
            return found == newFound;
        },
        "the lookups and the old walks found different things");
    state.counters["lookups"] =
        static_cast<double>(kRounds * (tree.paths.size() + 3 * tree.parts.size()));
}
const auto* const kRatioLookups = benchmark::RegisterBenchmark("Ratio/Lookups", RatioLookups)
                                      ->UseManualTime()
                                      ->Unit(benchmark::kMicrosecond);
RUNWAY_GOAL("Ratio/Lookups", "ratio", AtMost, 0.5);

}  // namespace
