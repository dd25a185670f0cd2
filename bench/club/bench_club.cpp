// The club's lists and home, each to stay within its budget in a Release build: the member list
// of 50 sorted each of its four ways (1 ms), the club list of 1,000 rows filled and drawn from
// the search answer (1 ms), and the club home built with its contents buttons' red dots (4 ms).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench_content.h"
#include "app/GameStartup.h"
#include "club/ClubRules.h"
#include "club/UIClubList.h"
#include "club/UIClubMain.h"
#include "core/TimeManager.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/templates.h"
#include "goal.h"
#include "player/DataManager.h"
#include "ui/UIManager.h"
#include "ui/UIRootLayers.h"

namespace {

// A club's four answers, as the server keeps every club's: the three questions' answers of the
// sample's hashtag table and the brand question's brand, one of the sample's brands.
std::vector<ServerClubHashTag> HashTags(int club) {
    return {{club, 1, 1}, {club, 3, 2}, {club, 5, 3}, {club, 17, 4}};
}

// Holds the engine and fills the shared singletons that the pages read. The engine member is
// constructed before the constructor's body runs, and being declared before settingsSaved it is
// also destroyed after it.
struct ClubWorld {
    ClubWorld() : engine(std::make_unique<engine::ManualClock>()) {
        engine::Log::SetEnabled(false);
        bench::RegisterGameContent();
        UIRootLayers::Create();
        DataManager& data = DataManager::Instance();
        data.Init();
        bench::LoadSampleTables(engine);
        // A fixed time keeps runs independent of the day they are made on.
        TimeManager::Instance().StartTimer(*DateTime::ParseExact("2026-05-13 12:00:00"));
        // The club id 1 here matches detail.id and the hashtags' club below, so the data describes
        // one club.
        data.serverUserClubMember = ServerUserClubMember(1, eClubMemberType::master);
        data.serverClubData.detail.id = 1;
        data.serverClubData.detail.name = "Rosebud";
        data.serverClubData.detail.level = 2;
        data.serverClubData.master = ServerClubMaster{1, "Mina"};
        data.serverClubData.hashTag = HashTags(1);
    }

    // Puts the named template under the page layer, which is why the constructor creates the
    // layers first. Gives null when the template can't be made, so callers test the result before
    // using it.
    template <class T>
    T* Build(const std::string& name) {
        engine::GameObject* layer = engine::GameObject::Find(UIManager::kPageLayer);
        engine::GameObject* made = engine::Templates::Instantiate(name, layer);
        return made != nullptr ? made->GetComponent<T>() : nullptr;
    }

    engine::Engine engine;
    bench::SettingsSavedAtEnd settingsSaved;
};

std::vector<ServerClubMemeberData> Members(int count) {
    std::vector<ServerClubMemeberData> members;
    for (int i = 0; i < count; ++i) {
        ServerClubMemeberData member;
        // 7919 shares no factor with 1000, so up to 1,000 members get distinct ids in scrambled
        // order: the endings run 000, 919, 838 and so on.
        member.user_id = std::to_string(2024030100000 + (i * 7919) % 1000);
        member.member_type = i == 0 ? 1 : (i < 3 ? 2 : 3);
        // Points jump about instead of rising with the index: member 13 has 481, member 14 has 18.
        // Among the first 500 members no two are equal.
        member.contribution_point = (i * 37) % 500;
        // The ranges keep the text at a fixed width without padding: days 10 to 12, hours 0 to 9
        // behind a written zero, minutes 10 to 59. Member 13 gets "2026-05-11 03:23:00".
        member.last_login_time = "2026-05-" + std::to_string(10 + i % 3) + " 0" + std::to_string(i % 10) +
                                 ":" + std::to_string(10 + i % 50) + ":00";
        members.push_back(member);
    }
    return members;
}

void BM_ClubMemberSort(benchmark::State& state) {
    const std::vector<ServerClubMemeberData> members = Members(50);
    for (auto _ : state) {
        for (const bool points : {true, false}) {
            for (const bool down : {false, true}) {
                // Sorting works in place, so each order starts from a fresh copy; otherwise the
                // later sorts would be given already sorted input. The four copies are part of the
                // measured time.
                std::vector<ServerClubMemeberData> sorted = members;
                ClubRules::SortMembers(sorted, points, down);
                benchmark::DoNotOptimize(sorted.data());
            }
        }
    }
    state.counters["members"] = 50;
}
BENCHMARK(BM_ClubMemberSort)->Unit(benchmark::kMicrosecond);
// One iteration holds all four sorts, so the limit covers them together. It is in milliseconds
// although the benchmark reports microseconds.
RUNWAY_GOAL("BM_ClubMemberSort", "ms", AtMost, 1);

// The page and its 1,000 clubs are made once before the loop, so the time is that of SetData
// filling the same page again and again.
void BM_ClubListFill(benchmark::State& state) {
    ClubWorld world;
    auto* page = world.Build<UIClubList>("UI/Page/UIClubList");
    if (page == nullptr) {
        state.SkipWithError("no club list");
        return;
    }
    tsl::ordered_map<int, ServerClubMergedData> clubs;
    for (int id = 1; id <= 1000; ++id) {
        // Indexing adds the entry. The reference is used only until the next id is inserted, as an
        // insertion may move the stored entries.
        ServerClubMergedData& club = clubs[id];
        club.detail.id = id;
        club.detail.name = "Club " + std::to_string(id);
        club.detail.join_type = id % 2;
        club.master = ServerClubMaster{id, "Master " + std::to_string(id)};
        club.hashTag = HashTags(id);
    }
    const ParameterArray param{clubs};
    for (auto _ : state) {
        page->SetData(param);
    }
    state.counters["clubs"] = 1000;
}
BENCHMARK(BM_ClubListFill)->Unit(benchmark::kMicrosecond);
RUNWAY_GOAL("BM_ClubListFill", "ms", AtMost, 1);

void BM_ClubHomeBuild(benchmark::State& state) {
    ClubWorld world;
    for (auto _ : state) {
        auto* home = world.Build<UIClubMain>("UI/Page/UIClubMain");
        if (home == nullptr) {
            state.SkipWithError("no club home");
            return;
        }
        home->SetData({});
        // Taking the page down is kept off the clock, leaving only the build and SetData measured.
        // Without the teardown, homes would pile up under the page layer from one iteration to the
        // next.
        state.PauseTiming();
        engine::Destroy(home->Owner());
        world.engine.RunFrames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ClubHomeBuild)->Unit(benchmark::kMicrosecond);
RUNWAY_GOAL("BM_ClubHomeBuild", "ms", AtMost, 4);

}  // namespace
