// The guestbook's profiles against the stand-in on loopback: a page of 20 articles by 20 distinct
// writers opened, until every writer's profile (and the owner's) is in, beside the same 21 profile
// requests queued by themselves in the same iterations (goal: ratio <= 1.2, the page adding at
// most a fifth to the requests it waits for).
//
// The stand-in runs as its own process (the devserver program beside this one, with the sample
// content); the writers are guests signed up through its own sign-in.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "bench_content.h"
#include "app/GameStartup.h"
#include "stand_in_process.h"
#include "core/GameManager.h"
#include "core/Utils.h"
#include "engine/build_config.h"
#include "engine/data_folder.h"
#include "engine/engine.h"
#include "engine/io_loop.h"
#include "engine/log.h"
#include "engine/web_request.h"
#include "goal.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "ratio.h"
#include "room/UIMyspaceGuestbook.h"
#include "ui/UIManager.h"
#include "ui/UIRootLayers.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWriters = 20;
constexpr double kFrameSeconds = 1.0 / 60.0;

// Steps frames, waiting on the sockets between them, until `done` or five seconds. `done` is
// asked once after each frame: asked again on the way out, the frame that met it was timed with
// the benchmark's own look at the page twice.
template <class Done>
bool StepUntil(engine::Engine& engine, Done done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (;;) {
        if (done()) {
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        engine::IoLoop::Get().Wait(kFrameSeconds);
        engine.Step();
    }
}

struct GuestbookWorld {
    explicit GuestbookWorld(const bench::StandInProcess& standIn) {
        engine::Log::SetEnabled(false);
        engine::DataFolder::Set((standIn.Folder() / "client").string());
        engine::BuildConfig::Set("server_api", "http://127.0.0.1:" + std::to_string(standIn.Port()));
        // The page opens under the top bar the game has up by then, from the game's templates.
        bench::RegisterGameContent();
        UIRootLayers::Create();
        UIManager::Instance().TopBar();
        DataManager::Instance().Init();
        NetworkManager::Instance().InitServer(eServer::LIVE);
        const bench::Guest owner = bench::SignUpGuest(engine, standIn.Port());
        if (owner.session.empty()) {
            return;
        }
        GameManager::Instance().SetSession(owner.session);
        timeline.user_id = owner.userId;
        for (int i = 0; i < kWriters; ++i) {
            const bench::Guest writer = bench::SignUpGuest(engine, standIn.Port());
            if (writer.userId.empty()) {
                return;
            }
            ProfileShort::TimelineArticle article;
            article.ridx = i + 1;
            article.userid = writer.userId;
            article.bodytext = "Lovely room!";
            article.reg_dt = "2026-05-10T12:00:00";
            timeline.articlelist.push_back(article);
        }
        page = engine::GameObject::Create("UIMyspaceGuestbook")->AddComponent<UIMyspaceGuestbook>();
    }

    bool AllIn() const {
        for (const auto& article : timeline.articlelist) {
            const auto found = page->profileDic.find(article.userid);
            if (found == page->profileDic.end() || !found->second) {
                return false;
            }
        }
        return page->profileDic.count(timeline.user_id) == 1 && page->profileDic.at(timeline.user_id);
    }

    // The owner's and every writer's profile queued together, as the page asks for them, with
    // nothing of the page around them.
    bool RequestsAlone() {
        size_t answered = 0;
        const auto count = [&answered](const ParameterArray&) { ++answered; };
        NetworkManager::Instance().RequestGetProfile(timeline.user_id, count);
        for (const auto& article : timeline.articlelist) {
            NetworkManager::Instance().RequestGetProfile(article.userid, count);
        }
        const size_t asked = timeline.articlelist.size() + 1;
        return StepUntil(engine, [&answered, asked] { return answered == asked; });
    }

    engine::Engine engine;
    bench::SettingsSavedAtEnd settingsSaved;
    ResponseGetTimeLine timeline;
    UIMyspaceGuestbook* page = nullptr;
};

void RoomGuestbookProfiles(benchmark::State& state) {
    bench::StandInProcess standIn("room");
    GuestbookWorld world(standIn);
    if (world.page == nullptr) {
        state.SkipWithError("the stand-in did not start or sign the writers up");
        return;
    }
    // A player reaches the guestbook from pages that have put up the top bar's icons and the
    // loading indicator's font, and the server has built these writers' profiles for others
    // before: opened once untimed, so that the first timed open pays for none of that. The page
    // still asks for every profile afresh at each open.
    world.page->SetData(Utils::ToParameter(world.timeline));
    if (!StepUntil(world.engine, [&world] { return world.AllIn(); }) || !world.RequestsAlone()) {
        state.SkipWithError("the page's first open did not get its profiles");
        return;
    }
    bench::MeasureRatio(
        state, bench::RatioOf::Time,
        [&world] {
            // The page empties its profiles when it opens.
            world.page->SetData(Utils::ToParameter(world.timeline));
            return StepUntil(world.engine, [&world] { return world.AllIn(); });
        },
        [&world] { return world.RequestsAlone(); });
    state.counters["goal_ratio"] = 1.2;
}
// Opened 300 times a run: the first opens after the untimed one are slower on both sides while
// the two processes' caches and heaps settle (the first timed page about half again its usual
// time, the next few a fifth), and in 30 they weighed a tenth of the figure.
BENCHMARK(RoomGuestbookProfiles)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(300);
RUNWAY_GOAL("RoomGuestbookProfiles", "ratio", AtMost, 1.2);

}  // namespace
