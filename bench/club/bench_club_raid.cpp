// The club raid's playback, in a Release build: a try played back on the manual clock from the
// page's opening in its contest state through the three scoring steps, the referees' bonuses and
// the final count-up to the end request. No frame of it may take more than 4 ms; the counters give
// the frames, the slowest one and the whole run.
//
// The end request goes to the stand-in (its own process, with the sample content) as a signed-up
// guest's, as a member's goes to the game server: its answer lands after the timed frames.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "bench_content.h"
#include "goal.h"
#include "stand_in_process.h"
#include "app/GameStartup.h"
#include "club/UIClubRaid.h"
#include "core/GameManager.h"
#include "engine/build_config.h"
#include "engine/engine.h"
#include "engine/io_loop.h"
#include "engine/log.h"
#include "engine/request_activity.h"
#include "net/NetworkManager.h"
#include "frame_times.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "ui/UIManager.h"
#include "ui/UIRootLayers.h"

namespace {

struct RaidWorld {
    explicit RaidWorld(const bench::StandInProcess& standIn)
        : engine(std::make_unique<engine::ManualClock>()) {
        engine::Log::SetEnabled(false);
        bench::RegisterGameContent();
        // The try's end reports its analytics events, as on a device that has the service.
        bench::AnalyticsReady();
        UIRootLayers::Create();
        DataManager& data = DataManager::Instance();
        data.Init();
        bench::LoadSampleTables(engine);
        engine::BuildConfig::Set("server_api", standIn.Base());
        NetworkManager::Instance().InitServer(eServer::LIVE);
        session = bench::SignUpGuest(engine, standIn.Port()).session;
        GameManager::Instance().SetSession(session);
        TableManager& tables = TableManager::Instance();
        for (int referee = 1; referee <= 3; ++referee) {
            tables.clubBossDataDic[referee] = {referee, "club_raid_referee_name_" + std::to_string(referee),
                                               "club_raid_referee_" + std::to_string(referee)};
            auto& attributes = tables.clubBossAttributeDic[referee];
            attributes.clear();
            for (int k = 0; k < 3; ++k) {
                attributes.push_back({referee * 10 + k, referee, (referee - 1) * 3 + k + 1});
            }
            tables.clubBossAddonDic[referee] = {{referee, referee, 4, 1, 0, 0, 1.2f}, {referee + 10, referee, 3, 3, 0, 2, 0.9f}};
            data.serverClubBossDic[10 + referee] = {10 + referee, referee, referee, referee, referee + 1, 1};
        }
        data.serverClubBossPlayData = ServerClubUserBossPlayData{0, 0, 0};
        for (int referee = 0; referee < 3; ++referee) {
            ServerClubBossContestData result;
            for (int attr = 1; attr <= 9; ++attr) {
                result.attr_res[std::to_string(attr)] = 100 + attr * 7 + referee;
            }
            result.user_total_t_point = 50;
            result.user_total_b_point = 30;
            result.user_total_point = 1000 + referee;
            play.boss_result.push_back(result);
            play.boss_conditional_add.push_back({30, 0});
        }
        play.all_total_point = 3003;
    }
    // Steps frames until no request is out (the end request's answer in), at most five seconds.
    void Settle() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (engine::RequestActivity::InFlight() > 0 && std::chrono::steady_clock::now() < deadline) {
            engine::IoLoop::Get().Wait(1.0 / 60.0);
            engine.RunFrames(1);
        }
    }

    engine::Engine engine;
    bench::SettingsSavedAtEnd settingsSaved;
    std::string session;  // empty when the guest did not sign in
    RecvClubBossPlay play;
};

void BM_ClubRaidPlayback(benchmark::State& state) {
    bench::StandInProcess standIn("club-raid");
    if (!standIn.Running()) {
        state.SkipWithError("the stand-in server did not start");
        return;
    }
    RaidWorld world(standIn);
    if (world.session.empty()) {
        state.SkipWithError("the guest did not sign in");
        return;
    }
    bench::FrameTimes times;
    int frames = 0;
    double runMs = 0.0;
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        const auto open = [&world] {
            UIManager::Instance().AddUIBaseInfo(
                UIBaseInfo::Make(eUIPage::UIClubRaid),
                Utils::ToParameter(UIClubRaid::PageData{UIClubRaid::State::contest, world.play}), false);
        };
        const auto frame = [&world] { world.engine.RunFrames(1); };
        const auto playing = [] {
            const UIClubRaid* page = UIManager::Instance().GetCurrentPageInstance<UIClubRaid>();
            return page != nullptr && page->ContestRunning();
        };
        frames = 1;
        times.Time([&open, &frame] {
            open();
            frame();
        });
        while (playing() && frames < 3000) {
            ++frames;
            times.Time(frame);
        }
        runMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        if (playing()) {
            state.SkipWithError("the playback did not reach its end");
            return;
        }
        state.PauseTiming();
        world.Settle();
        UIManager::Instance().PopUIBaseInfo();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    state.counters["slowest_frame_ms"] = times.SlowestWallMs();
    state.counters["slowest_frame_cpu_ms"] = times.SlowestCpuMs();
    state.counters["run_ms"] = runMs;
}
BENCHMARK(BM_ClubRaidPlayback)->Unit(benchmark::kMillisecond);
RUNWAY_GOAL("BM_ClubRaidPlayback", "slowest_frame_ms", AtMost, 4);

}  // namespace
