// The whole login road of a returning player against the stand-in with the sample content, on a
// manual clock: from the intro to the live main lobby, with the runner's unpaced frames and its
// wait between them. Reported: the wall time of the road, its frames, its frame work and its
// waiting, the time some request was out (the stand-in's answer time as the client sees it), and
// its slowest frame with what the login was doing then (the progress line, or the scene when
// there is none).
//
// The goal: the road takes at most three times its frame work plus the answer time; "ratio" is
// the wall time over that sum, at most 1.
//
// Before the timed road a first road (a fresh install as a guest, the stand-in's own process with
// a database of its own) makes the player, its local caches and the local tables, so the timed
// one is what a player sees on every later start: version, status, transfer check, session, the
// data load with its checksums, the table check and load, the lobby.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>

#include "bench_content.h"
#include "stand_in_process.h"
#include "goal.h"
#include "app/GameStartup.h"
#include "app/runner.h"
#include "core/GameManager.h"
#include "core/ResourceManager.h"
#include "engine/build_config.h"
#include "engine/data_folder.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/request_activity.h"
#include "engine/settings_store.h"
#include "login/LoginScenes.h"
#include "login/SceneLogin.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

bool Shown(const char* path) {
    const engine::GameObject* object = engine::GameObject::Find(path);
    return object != nullptr && object->ActiveInHierarchy();
}

bool InLobby() {
    const SceneBase* scene = GameManager::Instance().GetCurScene();
    return scene != nullptr && scene->GetCurSceneType() == eSceneType::MainLobby;
}

struct Road {
    double wallSeconds = 0.0;
    double frameSeconds = 0.0;
    double waitSeconds = 0.0;
    double answerSeconds = 0.0;
    long frames = 0;
    double slowestFrameMs = 0.0;
    std::string slowestCause;
    bool reached = false;
};

// One client run on a fresh engine over the data folder; `taps` are tapped as they show, and
// the run ends in the lobby (or after a minute of real time).
Road PlayRoad(const fs::path& data, const std::string& base,
              const std::vector<const char*>& taps, const char* nickname) {
    Road road;
    engine::Engine engine(std::make_unique<engine::ManualClock>());
    engine::Log::SetEnabled(false);
    engine::DataFolder::Set(data);
    engine::BuildConfig::Set("server_api", base);
    engine::BuildConfig::Set("server_content", base + "/table");
    ResourceManager::RegisterFontTemplates();
    bench::RegisterGameContent();
    LoginScenes::Register();
    engine.LoadScene("Intro");
    std::ostringstream ignored;
    app::Runner runner(engine, ignored, false);
    size_t next = 0;
    const double answeredBefore = engine::RequestActivity::BusySeconds();
    const auto start = Clock::now();
    const auto deadline = start + std::chrono::minutes(1);
    while (!InLobby() && Clock::now() < deadline) {
        if (next < taps.size() && Shown(taps[next])) {
            if (std::string(taps[next]).ends_with("inputField")) {
                engine::Input::TapObject(taps[next]);
                engine.RunFrames(1);
                engine::Input::TypeText(nickname);
                engine.RunFrames(1);
                engine::Input::PressKey(engine::Key::Return);
            } else {
                engine::Input::TapObject(taps[next]);
            }
            ++next;
        }
        const auto before = Clock::now();
        runner.Frame();
        const auto framed = Clock::now();
        runner.WaitForWork();
        road.waitSeconds += std::chrono::duration<double>(Clock::now() - framed).count();
        const double ms = std::chrono::duration<double, std::milli>(framed - before).count();
        road.frameSeconds += ms / 1000.0;
        ++road.frames;
        if (ms > road.slowestFrameMs) {
            road.slowestFrameMs = ms;
            const auto* login = dynamic_cast<SceneLogin*>(GameManager::Instance().GetCurScene());
            const UILoginProcess* process = login ? login->uiLoginProcess.Get() : nullptr;
            road.slowestCause = process && process->desc && !process->desc->Text().empty()
                                    ? process->desc->Text()
                                    : "scene " + engine.ActiveSceneName();
        }
    }
    road.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    road.answerSeconds = engine::RequestActivity::BusySeconds() - answeredBefore;
    road.reached = InLobby();
    engine.SendApplicationQuit();
    engine::Settings::Save();
    return road;
}

void BM_LoginRoadReturningPlayer(benchmark::State& state) {
    bench::StandInProcess standIn("login-road", bench::Players::OnDisk);
    if (!standIn.Running()) {
        state.SkipWithError("the stand-in server did not start");
        return;
    }
    const fs::path data = standIn.Folder() / "data";
    const std::vector<const char*> fresh = {
        "UI Root/Page/UIPageBeginTitle/btnStart",
        "UI Root/Popup/UIPopupNationSelectListLogin/UIPopupNormal/reuseGrid/country_FR",
        "UI Root/Popup/UIPopupNationSelect/UIPopupNormal/btnConfirm",
        "UI Root/Popup/UIPopupTerms/UIPopupNormal/btnAllAgree",
        "UI Root/Popup/UIPopupSelectLogin/UIPopupNormal/grid/btnGuest",
        "UI Root/Popup/UIPopupGuestConfirm/UIPopupNormal/btnConfirm",
        "UI Root/Popup/UIPopupNicknameSetting/UIPopupNormal/inputField",
        "UI Root/Popup/UIPopupNicknameSetting/UIPopupNormal/freeConfirmButton",
        "UI Root/Popup/UIPopupAssetBundleDownload/UIPopupNormal/grid/btnLeft",
    };
    if (!PlayRoad(data, standIn.Base(), fresh, "Bencher").reached) {
        state.SkipWithError("the first road did not reach the lobby");
        return;
    }
    Road road;
    for (auto _ : state) {
        road = PlayRoad(data, standIn.Base(), {"UI Root/Page/UIPageBeginTitle/btnStart"}, "");
        state.SetIterationTime(road.wallSeconds);
        if (!road.reached) {
            state.SkipWithError("the returning road did not reach the lobby");
            return;
        }
    }
    state.counters["frames"] = static_cast<double>(road.frames);
    state.counters["frame_work_ms"] = road.frameSeconds * 1000.0;
    state.counters["waiting_ms"] = road.waitSeconds * 1000.0;
    state.counters["answer_ms"] = road.answerSeconds * 1000.0;
    state.counters["ratio"] = road.wallSeconds / (3.0 * road.frameSeconds + road.answerSeconds);
    state.counters["slowest_frame_ms"] = road.slowestFrameMs;
    state.SetLabel("slowest frame: " + road.slowestCause);
}

BENCHMARK(BM_LoginRoadReturningPlayer)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
RUNWAY_GOAL("BM_LoginRoadReturningPlayer", "ratio", AtMost, 1);

}  // namespace
