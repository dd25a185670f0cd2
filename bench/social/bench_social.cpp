// The friends page's once-a-second tick over 200 friends, to stay within 0.1 ms in a Release
// build: the lapse check over the whole store and the time-dependent parts of every drawn row
// (last login, request and heart countdowns), with the page built from its template.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench_content.h"
#include "frame_allocs.h"
#include "goal.h"
#include "app/GameStartup.h"
#include "core/TimeManager.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/templates.h"
#include "player/DataManager.h"
#include "social/UIFriend.h"
#include "ui/UIManager.h"
#include "ui/UIRootLayers.h"

namespace {

constexpr int kFriends = 200;

struct FriendWorld {
    FriendWorld() : engine(std::make_unique<engine::ManualClock>()) {
        engine::Log::SetEnabled(false);
        bench::RegisterGameContent();
        UIRootLayers::Create();
        DataManager& data = DataManager::Instance();
        data.Init();
        TimeManager::Instance().StartTimer(*DateTime::ParseExact("2026-05-10 12:00:00"));
        const DateTime now = TimeManager::Instance().presentServerTime();
        for (int i = 0; i < kFriends; ++i) {
            FriendItemCellData record;
            record.id = 1000 + i;
            record.nickName = "Friend " + std::to_string(i);
            // Mostly friends, some requests either way that are still running.
            record.status = i % 10 == 0 ? FriendItemCellData::kRequestReceived
                                        : (i % 10 == 1 ? FriendItemCellData::kRequestSent
                                                       : FriendItemCellData::kFriend);
            record.expireTIme = now.AddHours(48);
            record.loginTime = now.AddMinutes(-i * 37.0);
            record.isHeartSend = i % 3 == 0;
            data.serverFriendData.insert_or_assign(record.id, record);
        }
        engine::GameObject* layer = engine::GameObject::Find(UIManager::kPageLayer);
        engine::GameObject* made = engine::Templates::Instantiate("UI/Page/UIFriend", layer);
        page = made != nullptr ? made->GetComponent<UIFriend>() : nullptr;
        if (page != nullptr) {
            page->SetData({});
            engine.RunFrames(2);
        }
    }

    engine::Engine engine;
    bench::SettingsSavedAtEnd settingsSaved;
    UIFriend* page = nullptr;
};

void BM_FriendsTick(benchmark::State& state) {
    FriendWorld world;
    if (world.page == nullptr) {
        state.SkipWithError("no friends page");
        return;
    }
    for (auto _ : state) {
        world.page->TimeTick();
    }
    state.counters["friends"] = kFriends;
}
BENCHMARK(BM_FriendsTick)->Unit(benchmark::kMicrosecond);
RUNWAY_GOAL("BM_FriendsTick", "us", AtMost, 100);


// The friends page on show with nothing new: its seconds tick among the frames.
void BM_FriendsSteadyFrame(benchmark::State& state) {
    FriendWorld world;
    if (world.page == nullptr) {
        state.SkipWithError("no friends page");
        return;
    }
    // Past two ticks, so the tick's kept buffers and every row's texts are warm.
    world.engine.RunFrames(130);
    bench::CountFrameAllocations(state, world.engine);
}
BENCHMARK(BM_FriendsSteadyFrame)->Iterations(600);
RUNWAY_GOAL("BM_FriendsSteadyFrame", "allocs_per_frame", AtMost, 0);

}  // namespace
