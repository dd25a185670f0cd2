// The game manager: heart regeneration, the play time at pause, the reset's order, logout and
// quit, the first-run language, the sound switches, withdrawal and the support mail.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include <boost/json.hpp>

#include "analytics/FirebaseLogManager.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/TimeManager.h"
#include "core/Utils.h"
#include "devserver/game_api.h"
#include "devserver/server.h"
#include "engine/build_config.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/platform/platform.h"
#include "engine/routine.h"
#include "engine/settings_store.h"
#include "engine/widgets/button.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/widget.h"
#include "game_fixture.h"
#include "lobby/GetRouteManager.h"
#include "net/NetworkManager.h"
#include "net/PlatformManager.h"
#include "player/DataManager.h"
#include "support/stand_in.h"
#include "tables/TableManager.h"
#include "tutorial/IngameEvtManager.h"
#include "tutorial/TutorialManager2.h"
#include "ui/AchievementEventManager.h"
#include "ui/UserTouchManager.h"

namespace {

using gametest::TestScene;

// Spelled as UTF-8 bytes, so the comparison does not depend on how the compiler reads the source
// file.
constexpr const char* kRecharge = "\xEC\x9E\x90\xEB\x8F\x99\xEC\xB6\xA9\xEC\xA0\x84";  // 자동충전

// Accepts only the form ParseExact takes. A mistyped literal fails the test and then yields the
// default value instead of reading an empty optional.
DateTime At(const char* text) {
    const std::optional<DateTime> parsed = DateTime::ParseExact(text);
    EXPECT_TRUE(parsed.has_value()) << text;
    return parsed.value_or(DateTime());
}

class GameManagerTest : public gametest::GameTest {
protected:
    GameManager& Game() { return GameManager::Instance(); }
    PlayerData& Info() { return *DataManager::Instance().m_cMyInfo; }

    // A player at level 7 and VIP level 1 whose heart maximum is `max` (two of it from the VIP
    // level) and who holds `heart`; the server clock started.
    void SetUpHearts(int max, int heart) {
        TableManager& tables = TableManager::Instance();
        // The level's row gets the maximum less the VIP share: for a maximum of 30 it holds 28,
        // and the VIP row below adds 2.
        tables.heartRechargeDataDic[7] = TableManager::HeartRechargeData{{}, 7, max - 2};
        TableManager::VIPLevelData vip;
        vip.level = 1;
        vip.additional_max_heart_cnt = 2;
        tables.vipLevelDataDic[1] = vip;
        Info().level = 7;
        DataManager::Instance().serverVipData.level = 1;
        Info().heart = heart;
        // In the lobby, events name the currency by its Korean text; the analytics service is
        // ready.
        FirebaseLogManager::Instance().korStringDic["common_heart"] = "heart-ko";
        PlatformManager::Instance().firebaseApp = "default";
        TimeManager::Instance().StartTimer(At("2024-03-01 12:00:00"));
        // Works from the tables, the level and the VIP level, so it has to come after they are
        // set. The limit is held in the game manager and does not follow later changes without
        // another call.
        DataManager::Instance().MaxHeartCountUpdate();
        // A fatal failure here leaves only this helper; the calling test would carry on.
        ASSERT_EQ(Game().maxHeartCount, max);
    }

    static std::vector<engine::AnalyticsEvent> RechargeEvents() {
        return engine::Platform::Locals().analytics.EventsNamed("GetCurrency");
    }

    // A missing parameter gives an empty optional, so comparing it with an expected value fails
    // the check instead of reading something that is not there.
    static std::optional<engine::AnalyticsValue> Parameter(const engine::AnalyticsEvent& event,
                                                           const std::string& name) {
        for (const engine::AnalyticsParameter& each : event.parameters) {
            if (each.name == name) {
                return each.value;
            }
        }
        return std::nullopt;
    }
};

// ---- hearts ----

struct HeartCase {
    // Becomes the suffix of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    int max;
    int heart;
    double refillFromNow;  // seconds; negative: in the past
    int expectedHeart;
    // Measured from the same moment as refillFromNow, the time just before the tick.
    double expectedRefillFromNow;
    // Whole seconds, as the countdown shows them: 42.9 s ahead reads 42.
    int expectedRemain;
};

class HeartTickTest : public GameManagerTest, public ::testing::WithParamInterface<HeartCase> {};

TEST_P(HeartTickTest, OneTickRegeneratesEveryMissedPeriodUpToTheMaximum) {
    const HeartCase& c = GetParam();
    EnterScene(eSceneType::MainLobby);
    SetUpHearts(c.max, c.heart);
    // Read once and used for the setup and the expectations. No frame runs before the tick, so
    // both sides share one moment.
    const DateTime now = TimeManager::Instance().presentServerTime();
    Info().heart_refill_time = now.AddSeconds(c.refillFromNow);

    // Called directly and once, without the timer, so one call has to catch up on every missed
    // period.
    DataManager::Instance().HeartRemainTimeTick();

    EXPECT_EQ(Info().heart, c.expectedHeart);
    EXPECT_EQ(Info().heart_remain_time, c.expectedRemain);
    // The refill time moves by whole periods rather than restarting: -1000 + 4 x 300 = 200. It
    // restarts at 300 from now when the hearts are full.
    EXPECT_EQ(Info().heart_refill_time, now.AddSeconds(c.expectedRefillFromNow));
    // One gain event per heart, each carrying the balance that already holds it.
    const std::vector<engine::AnalyticsEvent> events = RechargeEvents();
    // No case expects fewer hearts than it starts with, so the difference is not negative and the
    // cast is sound. The check is fatal because the loop below takes its bounds from the events.
    ASSERT_EQ(events.size(), static_cast<size_t>(c.expectedHeart - c.heart));
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(Parameter(events[i], "currency_slug"), engine::AnalyticsValue("heart-ko"));
        EXPECT_EQ(Parameter(events[i], "currency_quantity"), engine::AnalyticsValue(1.0));
        // Starting from 25 the balances run 26, 27, 28, 29: the events are sent in order, not once
        // with the final count.
        EXPECT_EQ(Parameter(events[i], "currency_total_quantity"),
                  engine::AnalyticsValue(static_cast<double>(c.heart + 1 + static_cast<int>(i))));
        EXPECT_EQ(Parameter(events[i], "from_slug"), engine::AnalyticsValue(kRecharge));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeartTickTest,
    ::testing::Values(
        // 1,000 s late with room for five: four periods have passed, the fifth is 200 s ahead.
        HeartCase{"FourPeriodsMissed", 30, 25, -1000, 29, 200, 200},
        // The same lateness with room for two: the maximum stops it, the countdown restarts.
        HeartCase{"MaximumReached", 30, 28, -1000, 30, 300, 300},
        // Full: the countdown restarts from now.
        HeartCase{"AlreadyFull", 30, 30, -1000, 30, 300, 300},
        HeartCase{"AboveTheMaximum", 30, 33, 120, 33, 300, 300},
        // Not due yet: only the seconds left, truncated toward zero.
        HeartCase{"NotDueYet", 30, 10, 42.9, 10, 42.9, 42},
        // Due exactly now counts as due.
        HeartCase{"DueNow", 30, 10, 0, 11, 300, 300}),
    [](const ::testing::TestParamInfo<HeartCase>& info) { return info.param.name; });

TEST_F(GameManagerTest, AFullCountKeepsTheCountdownAtThreeHundredOnEveryTick) {
    EnterScene(eSceneType::MainLobby);
    SetUpHearts(30, 30);
    Info().SetHeartRemainTimer();
    for (int second = 0; second < 3; ++second) {
        // A tick on a full count sets the refill time anew, so the countdown stays at its start
        // instead of running down.
        engine.AdvanceSeconds(1.0);
        EXPECT_EQ(Info().heart, 30);
        EXPECT_EQ(Info().heart_remain_time, 300);
        // The last tick was less than a second ago (ticks may run a frame late).
        const double ahead =
            Info().heart_refill_time.SecondsSince(TimeManager::Instance().presentServerTime());
        EXPECT_GT(ahead, 298.9);
        EXPECT_LE(ahead, 300.0);
    }
    EXPECT_TRUE(RechargeEvents().empty());
}

TEST_F(GameManagerTest, RegisteredTickRegeneratesAsTheServerClockRuns) {
    EnterScene(eSceneType::MainLobby);
    SetUpHearts(30, 20);
    Info().heart_refill_time = TimeManager::Instance().presentServerTime().AddSeconds(2);
    Info().SetHeartRemainTimer();
    Info().SetHeartRemainTimer();  // a second registration changes nothing
    // Registering the timer grants nothing by itself; the refill is still two seconds away.
    EXPECT_EQ(Info().heart, 20);
    // Enough for the refill at 2 s and far short of the next one, 300 s later. A timer registered
    // twice must still give one heart and one event.
    engine.AdvanceSeconds(2.5);
    EXPECT_EQ(Info().heart, 21);
    EXPECT_EQ(RechargeEvents().size(), 1u);
}

TEST_F(GameManagerTest, MaxHeartCountCountsAMissingTableRowAsZeroAndLogsIt) {
    SetUpHearts(30, 0);
    // A level with no row in the table. The maximum is computed again below because it is not
    // recalculated on its own.
    Info().level = 99;
    DataManager::Instance().MaxHeartCountUpdate();
    EXPECT_EQ(Game().maxHeartCount, 2);  // the VIP addition alone
    EXPECT_TRUE(
        LoggedLine("[GameManager] MaxHeartCountUpdate : no heart_recharge row for level 99"));

    Info().level = 7;
    // Now the level has its row and the VIP level has none: each part can be missing without
    // taking the other down with it.
    DataManager::Instance().serverVipData.level = 12;
    DataManager::Instance().MaxHeartCountUpdate();
    EXPECT_EQ(Game().maxHeartCount, 28);  // the level's count alone
    EXPECT_TRUE(LoggedLine("[GameManager] MaxHeartCountUpdate : no vip_level row for level 12"));
}

// ---- play time at pause ----

TEST_F(GameManagerTest, PauseAddsThePlayTimeSinceLoginCappedAtThreeHours) {
    struct Case {
        bool signedIn;
        int stored;
        int expected;
    };
    // Each case lets 150 s pass: 10,700 + 150 is cut to 10,800, 100 + 150 gives 250, and without a
    // login the stored time stays as it is.
    const Case cases[] = {{true, 10700, 10800}, {true, 100, 250}, {false, 100, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Game().isLogined = c.signedIn;
        Info().total_play_time = c.stored;
        // The clock and the login time are set again in each round; otherwise the time of the
        // rounds before would be counted too.
        TimeManager::Instance().StartTimer(At("2024-03-01 12:00:00"));
        TimeManager::Instance().SetLoginTime();
        engine.RunFrames(1, 150.0);
        // Each round has to find its own log line, not the one from the round before.
        lines.clear();
        engine.SendApplicationPause(true);
        EXPECT_EQ(Info().total_play_time, c.expected);
        // The odd spelling belongs to the logged text and has to match it.
        EXPECT_TRUE(LoggedLine("[GameManager] Application PASUE : True"));
    }
}

TEST_F(GameManagerTest, ResumeForgetsTheTouchesThatWereDownWhenTheApplicationLeft) {
    engine::UIRoot* root = engine::UIRoot::Create();
    engine::GameObject* object = engine::GameObject::Create("btnShop", root->Owner());
    object->AddComponent<engine::Widget>()->SetSize({200.0f, 100.0f});
    auto* button = object->AddComponent<engine::Button>();
    int clicks = 0;
    button->AddClickListener([&clicks] { ++clicks; });
    // Called for its effect alone: the manager has to exist to receive the pause notices below.
    Game();
    engine::Input::Press(root->LocalToScreen({0.0f, 0.0f}));
    engine.RunFrames(1);
    // Makes sure the press has reached the button, since the check after the resume would
    // otherwise pass without a touch ever being down.
    ASSERT_TRUE(button->IsPressed());

    engine.SendApplicationPause(true);
    EXPECT_TRUE(button->IsPressed()) << "leaving keeps them";
    engine.SendApplicationPause(false);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(engine::Input::TouchCount(), 0u);
    // The release the application missed comes late and clicks nothing.
    engine::Input::Release(root->LocalToScreen({0.0f, 0.0f}));
    engine.RunFrames(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(LoggedLine("[GameManager] Application PASUE : False"));
}

// ---- reset ----

std::vector<std::string>& ResetOrder() {
    // One list shared by all recorders. It outlives the single test, so a test has to clear it
    // before the part it wants to measure.
    static std::vector<std::string> order;
    return order;
}

// A manager that notes its Clear (or, for the network manager, its Init) and then does it.
template <class Manager>
class Recording : public Manager {
public:
    void Clear() override {
        // Noted before the base runs, so the list shows the order in which the clears begin. The
        // name is taken from the base type, which keeps the recorder's own name out of the list.
        ResetOrder().push_back(monosingleton_detail::ReadableTypeName(typeid(Manager)));
        Manager::Clear();
    }
};

class RecordingNetwork : public NetworkManager {
public:
    void Init() override {
        // Written with its method, so that in the expected list it cannot be taken for a Clear.
        ResetOrder().push_back("NetworkManager::Init");
        NetworkManager::Init();
    }
};

// Calls Instance() on the listed managers from left to right; the cast to void discards the
// references.
template <class... Managers>
void UseManagers() {
    ((void)Managers::Instance(), ...);
}

// Pairs each host name with whether the manager exists, in the order of the template arguments. It
// asks IsExist and not Instance, which could create the very manager it is asking about.
template <class... Managers>
std::vector<std::pair<std::string, bool>> Presence() {
    return {{Managers::HostName(), Managers::IsExist() != nullptr}...};
}

// The recorders are found by the managers' Instance() before any real one is created, and are
// kept across the scene loads.
void PlaceRecorders(bool withAnalytics) {
    engine::GameObject* host = engine::GameObject::Create("Recorders");
    engine::DontDestroyOnLoad(host);
    host->AddComponent<Recording<DataManager>>();
    host->AddComponent<Recording<UIManager>>();
    host->AddComponent<Recording<TutorialManager2>>();
    host->AddComponent<Recording<AchievementEventManager>>();
    host->AddComponent<Recording<PlatformManager>>();
    host->AddComponent<Recording<SoundManager>>();
    host->AddComponent<Recording<GetRouteManager>>();
    host->AddComponent<Recording<UserTouchManager>>();
    host->AddComponent<Recording<TimeManager>>();
    host->AddComponent<Recording<ResourceManager>>();
    host->AddComponent<Recording<TableManager>>();
    host->AddComponent<RecordingNetwork>();
    host->AddComponent<Recording<IngameEvtManager>>();
    // In use, as every manager is once the game has reached it; a reset leaves alone those that
    // never were.
    UseManagers<DataManager, UIManager, TutorialManager2, AchievementEventManager, PlatformManager,
                SoundManager, GetRouteManager, UserTouchManager, TimeManager, ResourceManager,
                TableManager, NetworkManager, IngameEvtManager>();
    if (withAnalytics) {
        host->AddComponent<Recording<FirebaseLogManager>>();
        FirebaseLogManager::Instance();  // in use, as once the analytics have started
    }
}

TEST_F(GameManagerTest, ResetClearsTheManagersInOrderAndLoadsTheIntroScene) {
    // Comes before the scene is entered and before Game() is called, as either could bring up real
    // managers that the recorders would then be too late to replace.
    PlaceRecorders(true);
    TestScene* lobby = EnterScene(eSceneType::MainLobby);
    ASSERT_NE(lobby, nullptr);
    GameManager& game = Game();
    game.isLogined = true;
    game.SetSession("0123456789012345678901234567890123456789");
    // The two versions get values other than -1, so the -1 found afterwards must come from the
    // reset.
    game.aosCheckVersion = 3;
    game.iosCheckVersion = 4;
    game.maintenancePlanData = GameManager::MaintenancePlanData{"e", "2024-03-01 13:00:00"};
    // A routine whose condition is never true does not end on its own, so finding it stopped shows
    // that the reset stopped it.
    game.maintenanceRoutine = game.StartRoutine(
        []() -> engine::Routine { co_await engine::WaitUntil{[] { return false; }}; }());
    // Entering the scene may already have cleared some managers; from here on the list holds the
    // reset alone.
    ResetOrder().clear();

    game.ResetGame();

    const std::vector<std::string> expected = {
        "DataManager",      "UIManager",          "TutorialManager2", "AchievementEventManager",
        "PlatformManager",  "SoundManager",       "GetRouteManager",  "UserTouchManager",
        "TimeManager",      "ResourceManager",    "TableManager",     "NetworkManager::Init",
        "IngameEvtManager", "FirebaseLogManager",
        "UIManager",  // the scene switch empties the page stack once more
    };
    EXPECT_EQ(ResetOrder(), expected);
    EXPECT_FALSE(game.isLogined);
    EXPECT_TRUE(game.GetSession().empty());
    EXPECT_EQ(game.aosCheckVersion, -1);
    EXPECT_EQ(game.iosCheckVersion, -1);
    EXPECT_FALSE(game.maintenancePlanData.has_value());
    EXPECT_FALSE(game.maintenanceRoutine.IsRunning());

    // ResetGame only asks for the new scene. The switch happens in the frames that follow, so the
    // scene's name is checked after them.
    EXPECT_TRUE(engine.SceneLoadPending());
    engine.RunFrames(2);
    EXPECT_EQ(engine.ActiveSceneName(), "Intro");
    ASSERT_NE(game.GetCurScene(), nullptr);
    EXPECT_EQ(game.GetCurScene()->GetCurSceneType(), eSceneType::Intro);
}

TEST_F(GameManagerTest, ResetCreatesNoManagerThatWasNotThere) {
    EnterScene(eSceneType::Login);
    // The managers a reset clears, by host name, and whether each one exists.
    const auto present = [] {
        // UIManager and TimeManager are not in this list, although the reset clears them too.
        return Presence<DataManager, TutorialManager2, AchievementEventManager, PlatformManager,
                        SoundManager, GetRouteManager, UserTouchManager, ResourceManager,
                        TableManager, NetworkManager, IngameEvtManager, FirebaseLogManager>();
    };
    const auto before = present();
    // back() is the analytics manager because it is the last argument in the list above; keep it
    // there.
    ASSERT_FALSE(before.back().second);  // the analytics start only when used

    Game().ResetGame();
    EXPECT_EQ(present(), before);
    engine.RunFrames(2);
    // Looked for in three ways once the new scene is up: the singleton's own record, a search over
    // the components, and the host object by its name.
    EXPECT_EQ(FirebaseLogManager::IsExist(), nullptr);
    EXPECT_EQ(engine::FindObjectOfType<FirebaseLogManager>(true), nullptr);
    EXPECT_EQ(engine.FindRoot(FirebaseLogManager::HostName()), nullptr);
}

TEST_F(GameManagerTest, ResetEmptiesThePlayerInventoriesAndTheTickEvents) {
    EnterScene(eSceneType::MainLobby);
    DataManager& data = DataManager::Instance();
    // One entry in each store is enough: the reset has to leave all of them empty.
    data.ServerWearDataDict[5] = ServerWearData{5, 1, "u", 77, "N"};
    data.ServerItemDataDict[6] = ServerItemData{6, 2, "u"};
    data.serverChatEmoticonData.insert(3);
    data.serverComebackUserData.user_comeback = ServerComebackData{2, "", ""};
    int ticks = 0;
    TimeManager::Instance().AddTickEvent(Game().heartRemainTimerKey, [&ticks] { ++ticks; });

    Game().ResetGame();
    // Two seconds would give a surviving tick event time to run, so a count of 0 shows that the
    // reset dropped it.
    engine.AdvanceSeconds(2.0);

    EXPECT_TRUE(data.ServerWearDataDict.empty());
    EXPECT_TRUE(data.ServerItemDataDict.empty());
    EXPECT_TRUE(data.serverChatEmoticonData.empty());
    EXPECT_FALSE(data.serverComebackUserData.user_comeback.has_value());
    EXPECT_EQ(ticks, 0);
}

// ---- logout and quit ----
//
// The logout travels over loopback to the stand-in server, whose answer the tests delay or break.

struct SentLogOut {
    std::string session;
    int totalPlayTime = 0;
};

// Reads the fields of a logout request. at() throws when a key is missing, which fails the test
// rather than yielding a default.
SentLogOut ReadLogOut(const devserver::HttpRequest& sent) {
    EXPECT_EQ(sent.method, "DELETE");
    const boost::json::object body = boost::json::parse(sent.body).as_object();
    // Boost's JSON object keeps its members in the order they appear in the text, so the first one
    // can be checked.
    EXPECT_EQ(body.begin()->key(), "session");  // the session comes first
    return {std::string(body.at("session").as_string()),
            static_cast<int>(body.at("total_play_time").as_int64())};
}

constexpr const char* kToken = "abcdefghijabcdefghijabcdefghijabcdefghij";

class LogOutTest : public GameManagerTest {
protected:
    void SetUp() override {
        GameManagerTest::SetUp();
        // A fatal failure inside Start() would end only that function; the macro makes it end the
        // setup as well.
        ASSERT_NO_FATAL_FAILURE(standIn.Start());
        NetworkManager::Instance().InitServer(eServer::LIVE);
        token = standIn.game.OpenSession("2024030100001");
    }
    // The logout's answer waits this long on the server.
    void DelayLogOut(int milliseconds, std::string body = R"({"code":0,"msg":{}})") {
        // Prepares the server's answer to a logout. The default body is a success that merely
        // comes late; a test passes another body to have the logout refused.
        devserver::HttpResponse slow;
        slow.delay_ms = milliseconds;
        slow.body = std::move(body);
        standIn.game.FailNextHttp("DELETE", "/v1/session", slow);
    }
    std::vector<devserver::HttpRequest> LogOuts() const { return standIn.Received("/v1/session"); }
    // Short frames, so the engine's clock stays well inside the logout's deadline while the
    // answer crosses the loopback.
    bool RunUntil(const std::function<bool()>& done) {
        return support::RunUntil(engine, done, std::chrono::seconds(5), 0.0005);
    }

    support::StandIn standIn;
    std::string token;
};

TEST_F(LogOutTest, QuitSendsTheLogOutAndEndsTheProcessOnceItIsAnswered) {
    EnterScene(eSceneType::MainLobby);
    Game().SetSession(token);
    // Close enough to the limit of 10,800 that the time played below crosses it.
    Info().total_play_time = 10750;
    TimeManager::Instance().StartTimer(At("2024-03-01 12:00:00"));
    // Of the 99.7 s only the 99 whole ones count.
    engine.RunFrames(1, 99.7);
    DelayLogOut(300);

    Game().ApplicationQuit();

    EXPECT_TRUE(LoggedLine("[GameManager] ApplicationQuit"));
    EXPECT_TRUE(LoggedLine("[GameManager] IsKillProcess"));
    // The session is given up when the logout is sent, not when it is answered; the request below
    // still carries the token.
    EXPECT_TRUE(Game().GetSession().empty());
    // The server holds its answer back for 300 ms, so these frames pass with the request open and
    // no quit may be asked for yet.
    engine.RunFrames(10);
    EXPECT_FALSE(engine.QuitRequested());  // the logout is still out
    ASSERT_TRUE(RunUntil([this] { return engine.QuitRequested(); }));
    // Exactly one logout, and a fatal check because the next line reads the first entry.
    ASSERT_EQ(LogOuts().size(), 1u);
    const SentLogOut sent = ReadLogOut(LogOuts()[0]);
    EXPECT_EQ(sent.session, token);
    EXPECT_EQ(sent.totalPlayTime, 10800);  // 10,750 + 99 s, capped
    EXPECT_FALSE(NetworkManager::Instance().HasPendingRequest());
}

TEST_F(LogOutTest, QuitEndsTheProcessAfterTheDeadlineWhenTheLogOutNeverReturns) {
    EnterScene(eSceneType::MainLobby);
    Game().SetSession(token);
    // Far longer than the test takes. The deadline runs on the engine's clock, which is moved
    // forward by hand below, so nothing has to wait in real time.
    DelayLogOut(4000);
    // The name reads like a question, but this is the call that sends the logout and then ends the
    // process.
    Game().IsKillProcess();
    // Stops 0.1 s short of the deadline; the 0.2 s further down cross it.
    engine.AdvanceSeconds(GameManager::kLogOutDeadlineSeconds - 0.1);
    EXPECT_FALSE(engine.QuitRequested());
    engine.AdvanceSeconds(0.2);
    EXPECT_TRUE(engine.QuitRequested());
    // The answer is still awaited, so it was the deadline and not a reply that let the quit
    // through.
    EXPECT_TRUE(NetworkManager::Instance().IsWaitReceive());
}

TEST_F(GameManagerTest, QuitWithoutASessionSendsNothingAndEndsAtOnce) {
    EnterScene(eSceneType::Login);
    Game().ApplicationQuit();
    EXPECT_FALSE(NetworkManager::Instance().HasPendingRequest());
    // No frame runs in between: with nothing to send, the quit is asked for inside the call.
    EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(LogOutTest, TheEnginesQuitNoticeSendsTheLogOutOnce) {
    EnterScene(eSceneType::MainLobby);
    Game().SetSession(token);
    engine.SendApplicationQuit();
    // A second notice must not send a second logout.
    engine.SendApplicationQuit();
    ASSERT_TRUE(RunUntil([] { return !NetworkManager::Instance().HasPendingRequest(); }));
    EXPECT_EQ(LogOuts().size(), 1u);
    // The base's quit hook did not run: the manager is still the cached one.
    GameManager* cached = GameManager::IsExist();
    EXPECT_NE(cached, nullptr);
}

TEST_F(LogOutTest, LanguageChangeLogOutResetsTheGameWhenAnswered) {
    EnterScene(eSceneType::MainLobby);
    Game().SetSession(token);
    Game().ChangeLanguageLogOut();
    EXPECT_TRUE(Game().GetSession().empty());
    // The reset waits for the server: the session is gone at once, but no scene is loading until
    // the answer arrives.
    EXPECT_FALSE(engine.SceneLoadPending());
    ASSERT_TRUE(RunUntil([this] { return LoggedLine("[GameManager] RequestLogOutCallBack"); }));
    EXPECT_EQ(ReadLogOut(LogOuts()[0]).session, token);
    engine.RunFrames(2);
    EXPECT_EQ(engine.ActiveSceneName(), "Intro");
}

TEST_F(LogOutTest, LanguageChangeLogOutRefusedByTheServerDoesNotReset) {
    EnterScene(eSceneType::MainLobby);
    Game().SetSession(token);
    // Answered without delay, but with an error code in the body instead of 0.
    DelayLogOut(0, R"({"code":500,"msg":""})");
    Game().ChangeLanguageLogOut();
    // Waiting for the error's log line makes sure the answer has been handled; checked any
    // earlier, the two negative checks below would prove nothing.
    ASSERT_TRUE(RunUntil([this] { return LoggedLine("[NetworkManager] CommonErrorPopup : 500"); }));
    EXPECT_FALSE(LoggedLine("[GameManager] RequestLogOutCallBack"));
    EXPECT_FALSE(engine.SceneLoadPending());
}

TEST_F(GameManagerTest, TheSessionTokenNeverReachesTheLog) {
    // Setting the session is what makes the log withhold this text, even from a line written by
    // unrelated code.
    Game().SetSession(kToken);
    engine::Log::Info("Test", std::string("token ") + kToken);
    EXPECT_EQ(CountLogged(kToken), 0u);
    // With the session cleared the same line shows the token again. The count of 1 is that line
    // alone; the earlier one is still missing.
    Game().SetSession({});
    engine::Log::Info("Test", std::string("token ") + kToken);
    EXPECT_EQ(CountLogged(kToken), 1u);
}

// ---- language, sound and gyro ----

void SetDeviceLanguage(const std::string& tag) {
    // Replaces the whole device record, so the fields other than the language fall back to their
    // defaults.
    engine::DeviceInfo device;
    device.language = tag;
    engine::Platform::Locals().device.Set(device);
}

TEST_F(GameManagerTest, FirstRunStoresTheDevicesLanguageAndLaterRunsKeepIt) {
    struct Case {
        const char* device;
        eLanguageType expected;
    };
    // Chinese is split by region, and the bare "zh" counts as SC. A language without an entry of
    // its own, here French, becomes EN.
    const Case cases[] = {
        {"zh-TW", eLanguageType::TC}, {"zh-HK", eLanguageType::TC}, {"zh-CN", eLanguageType::SC},
        {"zh", eLanguageType::SC},    {"ko-KR", eLanguageType::KR}, {"ja", eLanguageType::JP},
        {"fr-FR", eLanguageType::EN}, {"en", eLanguageType::EN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        // A stored choice wins over the device, so without this the first case would decide all
        // the others.
        engine::Settings::DeleteKey(GameManager::LANGUAGE_KEY);
        SetDeviceLanguage(c.device);
        Game().CheckLanguage();
        EXPECT_EQ(Game().language, c.expected);
        // The fallback of -1 names no language here, so a key that was not written cannot pass for
        // a stored one.
        EXPECT_EQ(engine::Settings::GetInt(GameManager::LANGUAGE_KEY, -1),
                  static_cast<int>(c.expected));
    }
    // Stored: the device's language no longer matters.
    engine::Settings::SetInt(GameManager::LANGUAGE_KEY, 5);
    SetDeviceLanguage("ko-KR");
    Game().CheckLanguage();
    // 5 is the stored number of TC; the Korean device is not asked.
    EXPECT_EQ(Game().language, eLanguageType::TC);
    EXPECT_EQ(engine::Settings::GetInt(GameManager::LANGUAGE_KEY, -1), 5);
    // A stored value that names no language is replaced as on a first run.
    engine::Settings::SetInt(GameManager::LANGUAGE_KEY, 9);
    Game().CheckLanguage();
    EXPECT_EQ(Game().language, eLanguageType::KR);
    // The replacement is written back, so the next start finds a valid number, 2 for KR.
    EXPECT_EQ(engine::Settings::GetInt(GameManager::LANGUAGE_KEY, -1), 2);
}

TEST_F(GameManagerTest, SoundSwitchesAreWrittenWhereMissingAndApplied) {
    struct Case {
        std::optional<int> bgm;
        std::optional<int> sfx;
        bool muted;
        float sfxVolume;
    };
    // Only 1 means on: 0 and also 2 mute the music and silence the effects. Missing switches count
    // as on.
    const Case cases[] = {{std::nullopt, std::nullopt, false, 1.0f},
                          {0, 1, true, 1.0f},
                          {1, 0, false, 0.0f},
                          {2, 2, true, 0.0f}};
    for (const Case& c : cases) {
        // Starts each case from an empty store, so that a switch without a value really is
        // missing.
        engine::Settings::DeleteAll();
        if (c.bgm) {
            engine::Settings::SetInt(GameManager::BGM_KEY, *c.bgm);
        }
        if (c.sfx) {
            engine::Settings::SetInt(GameManager::SFX_KEY, *c.sfx);
        }
        Game().SetInitSoundConfig();
        EXPECT_EQ(SoundManager::Instance().IsBgmMute(), c.muted);
        EXPECT_EQ(SoundManager::Instance().SfxVolume(), c.sfxVolume);
        // A missing switch is written as 1, while a stored value is left as it is, even the odd 2.
        EXPECT_EQ(engine::Settings::GetInt(GameManager::BGM_KEY, -1), c.bgm.value_or(1));
        EXPECT_EQ(engine::Settings::GetInt(GameManager::SFX_KEY, -1), c.sfx.value_or(1));
    }
}

TEST_F(GameManagerTest, GyroIsOnUntilSwitchedOff) {
    // Nothing is stored at this point, so on is the answer for a missing key.
    EXPECT_TRUE(Game().ActiveGyro());
    Game().SetActiveGyro(false);
    EXPECT_FALSE(Game().ActiveGyro());
    EXPECT_EQ(engine::Settings::GetInt(GameManager::GYRO_KEY, -1), 0);
    EXPECT_TRUE(LoggedLine("[GameManager] ACTIVE GYRO : False"));
}

// ---- withdrawal ----

TEST_F(GameManagerTest, WithdrawalKeepsOnlyThePushTokenAndResets) {
    EnterScene(eSceneType::MainLobby);
    Game().SetSession(kToken);
    // The one setting that has to survive; the two below it must be gone afterwards.
    engine::Settings::SetString(PlatformManager::FCM_TOKEN_KEY, "push-token");
    engine::Settings::SetInt("BGMON", 0);
    engine::Settings::SetString("userID", "1234");
    std::filesystem::create_directories(folder / "Table");
    const std::filesystem::path versionFile = folder / "Table" / "notice_version.json";
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before the withdrawal runs.
    std::ofstream(versionFile) << "x";
    const std::filesystem::path otherFile = folder / "Table" / "static_version.json";
    std::ofstream(otherFile) << "x";

    Game().MembershipWithdrawal();

    EXPECT_TRUE(Game().GetSession().empty());
    // Only the notice version goes; the file beside it in the same folder stays.
    EXPECT_FALSE(std::filesystem::exists(versionFile));
    EXPECT_TRUE(std::filesystem::exists(otherFile));
    // The count covers keys this test did not write as well: nothing but the push token may be
    // left in the store.
    EXPECT_EQ(engine::Settings::Store().Size(), 1u);
    EXPECT_EQ(PlatformManager::Instance().fcmRegistrationToken(), "push-token");
    engine.RunFrames(2);
    EXPECT_EQ(engine.ActiveSceneName(), "Intro");
}

// ---- support mail ----

class SupportMailTest : public GameManagerTest {
protected:
    void SetUp() override {
        GameManagerTest::SetUp();
        EnterScene(eSceneType::Login);
        // The wording of the mail comes from the language table, so the rows it needs are filled
        // in here; Body below repeats the same texts.
        auto& texts = TableManager::Instance().systemLanguageDataDic;
        texts["txt_setting_bug_etc_email"] = "Bug report & help";
        texts["txt_setting_bug_etc_email_uid"] = "UID";
        texts["txt_setting_bug_etc_email_device"] = "Device";
        texts["txt_setting_bug_etc_email_os_version"] = "OS";
        texts["txt_setting_bug_etc_email_des"] = "Describe the problem below.";
        texts["txt_setting_bug_etc_email_msg"] = "Thank you!";
        engine::BuildConfig::Set("support_address", "care@runway.test");
        // A fixed device, since its model and system appear in the body and would otherwise vary
        // with the machine that runs the test.
        engine::DeviceInfo device;
        device.model = "Test Phone 3";
        device.osName = "Linux";
        device.osVersion = "6.1";
        engine::Platform::Locals().device.Set(device);
    }

    static engine::MailLink LastMail() {
        const auto& mails = engine::Platform::Locals().mail.Mails();
        EXPECT_FALSE(mails.empty());
        // EXPECT does not stop the function, so the empty case is handled again here: back() on an
        // empty list would be undefined.
        return mails.empty() ? engine::MailLink{} : mails.back();
    }

    // Builds the whole expected body. The system message goes in right after the OS line and
    // brings its own line break, so an empty one leaves no gap.
    static std::string Body(const std::string& userId, const std::string& systemMessage) {
        return "===============================\nUID: " + userId +
               "\nDevice: Test Phone 3\nOS: Linux 6.1" + systemMessage +
               "\nDescribe the problem below.\n===============================\nThank you!";
    }
};

TEST_F(SupportMailTest, TheThreeFormsCarryTheirUserIdAndTheDevice) {
    DataManager::Instance().m_cMyInfo->user_id = "U-77";
    // Different from the id in the player's record, so each form shows which of the two it reads.
    engine::Settings::SetString("userID", "stored-9");

    Game().OpenQuestionMailApp();
    engine::MailLink mail = LastMail();
    EXPECT_EQ(mail.address, "care@runway.test");
    // The ampersand is still plain here: the link object holds readable text, not its escaped
    // form.
    EXPECT_EQ(mail.subject, "Bug report & help");
    EXPECT_EQ(mail.body, Body("U-77", ""));

    Game().OpenQuestionMailApp("purchase 12 failed");
    // The message gets a heading and a line of its own between the device details and the request
    // to describe the problem.
    EXPECT_EQ(LastMail().body, Body("U-77", "\nSystem Msg : \npurchase 12 failed"));

    // Before the login there is no player record to go by, so the id comes from the setting.
    Game().OpenQuestionMainApp_BeforeLogin();
    EXPECT_EQ(LastMail().body, Body("stored-9", ""));
    engine::Settings::DeleteKey("userID");
    Game().OpenQuestionMainApp_BeforeLogin();
    // With the setting gone too, the form falls back to a row of zeros instead of leaving the id
    // blank.
    EXPECT_EQ(LastMail().body, Body("0000000000000", ""));
}

TEST(EscapeUrlTest, BlanksBecomePercentTwentyAndEverythingButFormSafeCharactersIsEncoded) {
    // A blank becomes %20, not the plus sign of form encoding, and a real plus becomes %2B. The
    // characters * - . _ stay, while ~ is encoded.
    EXPECT_EQ(GameManager::EscapeURL("a b+c&d=e~f*g-h.i_j\n"), "a%20b%2Bc%26d%3De%7Ef*g-h.i_j%0A");
    // The escaping works on bytes: one Korean character turns into three escapes.
    EXPECT_EQ(GameManager::EscapeURL("\xED\x95\x9C"), "%ED%95%9C");  // 한, as UTF-8 bytes
    EXPECT_EQ(GameManager::EscapeURL(""), "");
}

// ---- chapters ----

TEST_F(GameManagerTest, OpenedChapterIsTheHighestOpenOneAndAtLeastOne) {
    // With no chapter records at all the answer is 1, not 0.
    EXPECT_EQ(DataManager::Instance().GetOpenedChapter(), 1);
    auto& chapters = DataManager::Instance().serverJourneyData.userChapterDataDic;
    // Builds a record from its number and open flag. The map keys below are unrelated to the
    // numbers, so the highest chapter has to be found through chapter_num.
    const auto chapter = [](int number, const char* open) {
        ServerUserChapterData record;
        record.chapter_num = number;
        record.is_open = open;
        return record;
    };
    chapters[101] = chapter(3, "Y");
    // A lowercase y counts as open too.
    chapters[102] = chapter(5, "y");
    chapters[103] = chapter(9, "N");
    // Chapter 9 is higher but closed, so the choice is between 3 and 5.
    EXPECT_EQ(DataManager::Instance().GetOpenedChapter(), 5);
    EXPECT_TRUE(LoggedLine("[GameManager] ===== opend chapter : 5"));
}

}  // namespace
