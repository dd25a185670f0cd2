// One build of the main lobby as a player's entry makes it: the scene's start (wear and set
// validity, lucky-day buffs, the notice re-arming, the day key, the heart maximum), then the
// lobby page's build in its first frame (the content map, the room from the cache, the locks,
// the unlock notice keys, the entry queue's day start up to its first request, every red-dot
// check of the lobby, the top bar). Run over the sample tables (scale 1), over the sample
// tables with every table's rows repeated ten times and as many owned wears (scale 10), and at
// a real player's scale (kPlayerScale): 10,000 owned wears and 300 notices, the other tables ten
// times over, with the sample content's pictures where the lobby looks for them.
//
// The goals: a build that fits one 16 ms frame at scale 10 ("frame_share" is the build's mean
// time over 16 ms, under 1 meets it), and at most 4 ms at the player's scale (the benchmark's
// time); "error_lines" counts the error lines a build writes, which would mean it measured an
// error path. The entry queue's attendance request goes to the stand-in (its own process) as a
// signed-up guest's; its answer, untimed, comes after the build. The day start's settings write
// goes to the disk in the next frame; "save_ms" is that frame. The top bar's side menu is rebuilt from its table with its dots
// in every build, as the lobby's top bar layout asks of it.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <boost/json.hpp>

#include "bench_content.h"
#include "goal.h"
#include "stand_in_process.h"
#include "app/GameStartup.h"
#include "core/DateTime.h"
#include "core/GameManager.h"
#include "core/SceneBase.h"
#include "core/TimeManager.h"
#include "core/Utils.h"
#include "ui/WearTemplates.h"
#include "engine/build_config.h"
#include "engine/data_folder.h"
#include "engine/engine.h"
#include "engine/io_loop.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "engine/templates.h"
#include "lobby/MainLobbyFlowManager.h"
#include "lobby/UIHUD.h"
#include "lobby/UIHUDSideMenu.h"
#include "lobby/UIMainLobby.h"
#include "net/NetworkManager.h"
#include "openssl_reference.h"
#include "player/DataManager.h"
#include "sample_tables.h"
#include "tables/TableManager.h"
#include "ui/UIManager.h"
#include "ui/UIRootLayers.h"

namespace {

namespace fs = std::filesystem;
using benchtables::Scaled;

constexpr double kFrameMs = 16.0;
// The argument that stands for a real player's scale rather than a repeat count.
constexpr int kPlayerScale = 0;
constexpr int kPlayerWears = 10000;
constexpr int kPlayerNotices = 300;

// How many times a file's rows are repeated at `scale`.
int RepeatsOf(const std::string& file, const std::string& text, int scale) {
    // The bottom menu is the lobby's fixed five tabs, whatever the player holds: its copies would
    // be tabs the menu has no place for.
    if (file == "bottom_menu.json") {
        return 1;
    }
    if (scale != kPlayerScale) {
        return scale;
    }
    const bool wears = file == "wear_table.json" || file == "wear_uidata.json";
    const bool notices = file == "notice.json";
    if (!wears && !notices) {
        return 10;
    }
    boost::system::error_code error;
    const boost::json::value json = boost::json::parse(text, error);
    const std::size_t rows = !error && json.is_array() ? json.get_array().size() : 0;
    if (rows == 0) {
        return 1;
    }
    const std::size_t wanted = wears ? kPlayerWears : kPlayerNotices;
    return static_cast<int>((wanted + rows - 1) / rows);
}

struct Folder {
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "runway-bench-lobby-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            path = pattern;
        }
    }
    ~Folder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    fs::path path;
};

class BenchScene : public SceneBase {
public:
    void Become() {
        m_eCurScene = eSceneType::MainLobby;
        GameManager::Instance().SetCurScene(this);
    }
};

// The tables of the sample content at `scale`, loaded through the manager's own pass.
bool LoadTables(engine::Engine& engine, const fs::path& folder, int scale) {
    return bench::LoadShapedTables(engine, folder, [scale](const std::string& file,
                                                           const std::string& text) {
        return Scaled(file, text, RepeatsOf(file, text, scale));
    });
}

// A signed-in player who owns every wear of the tables and has opened no content.
void MakePlayer(const std::string& session) {
    DataManager& data = DataManager::Instance();
    PlayerData& info = *data.m_cMyInfo;
    info.user_id = "2024030100001";
    info.nickname = "Mina";
    info.level = 10;  // the sample's top level, which its heart table holds
    info.tutorial_complete_yn = "Y";
    GameManager::Instance().SetSession(session);
    TimeManager::Instance().StartTimer(*DateTime::ParseExact("2030-06-01 12:00:00"));
    std::uint64_t instance = 1;
    for (const auto& [id, wear] : TableManager::Instance().wearDataDic) {
        data.ServerWearDataDict[id] = ServerWearData{id, 1, info.user_id, instance++, "N"};
    }
    for (const auto& [id, row] : TableManager::Instance().contentsLimitDataDic) {
        data.LimitedContentsServerData[static_cast<eLimitedContents>(row.contents_type)] = {id,
                                                                                          false};
    }
    data.serverMyspaceInteriorData = std::make_shared<ServerMyspaceInteriorData>();
    data.myspacePageDataCache = std::make_shared<UIMyspacePageData::InteriorData::OwnSpace>();
    data.myspacePageDataCache->interior_data = data.serverMyspaceInteriorData;
}

// The side menu under the top bar, as the top bar's lobby layout holds it.
UIHUDSideMenu* SideMenu() {
    UIHUD* hud = UIManager::Instance().UserInformationUI();
    if (hud == nullptr || !hud->sideMenuObj) {
        return nullptr;
    }
    if (auto* menu = hud->sideMenuObj->GetComponentInChildren<UIHUDSideMenu>(true)) {
        return menu;
    }
    engine::GameObject* made = engine::Templates::Instantiate(UIHUDSideMenu::kTemplate,
                                                              hud->sideMenuObj.Get());
    return made != nullptr ? made->GetComponent<UIHUDSideMenu>() : nullptr;
}

// The scene's start, then the page's first frame with the side menu's refresh.
bool BuildLobby(engine::Engine& engine) {
    TableManager& tables = TableManager::Instance();
    tables.CheckUseWear();
    tables.CheckUseSet();
    tables.InitLuckydayToday();
    engine::Settings::SetInt("ShowNotice", 1);
    engine::Settings::SetInt("ShowNoticeWebView", 1);
    NetworkManager::Instance().firstCallTime = MainLobbyFlowManager::TodayKey();
    DataManager::Instance().MaxHeartCountUpdate();
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIMainLobby), {}, false);
    engine.RunFrames(1);
    if (UIHUDSideMenu* menu = SideMenu()) {
        menu->CreateSideMenu();
    }
    const UIMainLobby* lobby = UIManager::Instance().GetCurrentPageInstance<UIMainLobby>();
    return lobby != nullptr && lobby->IsBuilt();
}

// The entry queue's request answered, and the popup it opened closed: the next build starts its
// own queue, with none of this one's popups over it.
void AnswerQueue(engine::Engine& engine) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (NetworkManager::Instance().HasPendingRequest() &&
           std::chrono::steady_clock::now() < deadline) {
        engine::IoLoop::Get().Wait(1.0 / 60.0);
        engine.RunFrames(1);
    }
    UIManager::Instance().ClearCurrentBaseInfoPopupDictionary(true);
    engine.RunFrames(1);
}

void BM_LobbyBuild(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    Folder folder;
    bench::StandInProcess standIn("lobby");
    engine::Engine engine(std::make_unique<engine::ManualClock>());
    const bench::SettingsSavedAtEnd settingsSaved;
    engine::Log::SetEnabled(false);
    const std::string session =
        standIn.Running() ? bench::SignUpGuest(engine, standIn.Port()).session : std::string();
    if (session.empty()) {
        state.SkipWithError("no guest of the stand-in server");
        return;
    }
    engine::BuildConfig::Set("server_api", standIn.Base());
    if (!LoadTables(engine, folder.path, scale)) {
        state.SkipWithError("the sample tables did not load");
        return;
    }
    bench::RegisterGameContent();
    // The attendance's bonus is reported, as on a device that has the analytics service.
    bench::AnalyticsReady();
    // After the templates: the manager builds its network block from one when it is made.
    NetworkManager::Instance().InitServer(eServer::LIVE);
    // The lobby's figure is dressed from the content's wear templates, as in play.
    WearTemplates::Register();
    UIRootLayers::Create();
    engine::GameObject::Create("Scene")->AddComponent<BenchScene>()->Become();
    MakePlayer(session);
    // Errors reach the sink with the log switched off.
    int errorLines = 0;
    engine::Log::SetSink([&errorLines](engine::LogLevel level, std::string_view) {
        errorLines += level == engine::LogLevel::Error;
    });
    struct SinkBack {
        ~SinkBack() { engine::Log::SetSink(nullptr); }
    } sinkBack;
    double slowestMs = 0.0;
    double totalMs = 0.0;
    double saveMs = 0.0;
    for (auto _ : state) {
        // Every build is the day's first, so the day start runs too.
        engine::Settings::DeleteKey(MainLobbyFlowManager::kLoginDay);
        const auto start = std::chrono::steady_clock::now();
        const bool built = BuildLobby(engine);
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count() / 1000.0);
        slowestMs = std::max(slowestMs, took.count());
        totalMs += took.count();
        const auto saveStart = std::chrono::steady_clock::now();
        engine.RunFrames(1);
        saveMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                            saveStart)
                      .count();
        state.PauseTiming();
        AnswerQueue(engine);
        state.ResumeTiming();
        if (!built) {
            state.SkipWithError("the lobby page did not build");
            return;
        }
    }
    const TableManager& tables = TableManager::Instance();
    state.counters["error_lines"] =
        errorLines /
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["wears"] = static_cast<double>(tables.wearDataDic.size());
    state.counters["owned_wears"] =
        static_cast<double>(DataManager::Instance().ServerWearDataDict.size());
    state.counters["notices"] = static_cast<double>(tables.noticeDataList.size());
    state.counters["slowest_ms"] = slowestMs;
    state.counters["save_ms"] =
        saveMs / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["frame_share"] =
        totalMs / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1)) /
        kFrameMs;
}
BENCHMARK(BM_LobbyBuild)
    ->Arg(1)
    ->Arg(10)
    ->Arg(kPlayerScale)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
RUNWAY_GOAL("BM_LobbyBuild/10", "frame_share", AtMost, 1);
RUNWAY_GOAL("BM_LobbyBuild/0", "ms", AtMost, 4);

}  // namespace
