#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <regex>
#include <sstream>
#include <thread>
#include <vector>

#include "app/GameStartup.h"
#include "app/runner.h"
#include "core/ResourceManager.h"
#include "core/SceneBase.h"
#include "devserver/server.h"
#include "engine/disk_writer.h"
#include "engine/input.h"
#include "engine/render/image.h"
#include "engine/templates.h"
#include "engine/web_request.h"
#include "engine/web_socket.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/widget.h"
#include "engine/workers.h"
#include "lobby/ContentsMoveManager.h"
#include "lobby/CorvenaNewMarkManager.h"
#include "lobby/GetRouteManager.h"
#include "support/engine_harness.h"
#include "support/temp_folder.h"
#include "ui/IContentsMove.h"
#include "ui/IGetRoutes.h"
#include "ui/INewMarks.h"

namespace {

using engine::GameObject;

// A scene with a counter button, a label showing the count and a hidden popup.
void BuildCounterScene() {
    engine::UIRoot* root = engine::UIRoot::Create();
    GameObject* page = GameObject::Create("UIMainLobby", root->Owner());
    GameObject* labelObject = GameObject::Create("lbCount", page);
    auto* label = labelObject->AddComponent<engine::Label>();
    label->SetText("taps: 0");
    GameObject* buttonObject = GameObject::Create("btnCount", page);
    buttonObject->GetTransform().localPosition = {0.0f, -200.0f};
    buttonObject->AddComponent<engine::Widget>()->SetSize({200.0f, 80.0f});
    // A caption, as every button a player sees has: a bare block would be a blank control.
    auto* caption = GameObject::Create("lbTap", buttonObject)->AddComponent<engine::Label>();
    caption->SetSize({200.0f, 80.0f});
    caption->SetText("Tap");
    auto* button = buttonObject->AddComponent<engine::Button>();
    auto taps = std::make_shared<int>(0);
    engine::Ref<engine::Label> labelRef(label);
    button->AddClickListener([taps, labelRef] {
        ++*taps;
        if (labelRef) {
            labelRef->SetText("taps: " + std::to_string(*taps));
        }
    });
    GameObject* disabled = GameObject::Create("btnLocked", page);
    disabled->AddComponent<engine::Widget>()->SetSize({100.0f, 40.0f});
    disabled->AddComponent<engine::Button>()->SetIsEnabled(false);
    GameObject* hidden = GameObject::Create("UIPopupHidden", root->Owner());
    GameObject::Create("lbSecret", hidden)->AddComponent<engine::Label>()->SetText("secret");
    hidden->SetActive(false);
}

class RunnerTest : public support::EngineTest {
protected:
    RunnerTest() {
        engine.RegisterScene("Counter", BuildCounterScene);
        engine.LoadScene("Counter");
        runner.Frame();
    }
    std::string Run(const std::string& script) {
        out.str("");
        std::istringstream in(script);
        runner.RunScript(in);
        return out.str();
    }

    std::ostringstream out;
    app::Runner runner{engine, out, /*paced=*/false};
};

TEST_F(RunnerTest, StartGameRegistersTheFontTemplates) {
    engine::Templates::Clear();
    runner.StartGame();
    EXPECT_TRUE(engine::Templates::Has("Font/NotoSansCJKkr-M"));
    EXPECT_TRUE(engine::Templates::Has("Font/SUIT-ExtraLight"));
    // What the intro scene does with them: the fonts find their templates.
    ResourceManager& resources = ResourceManager::Instance();
    resources.LoadDefaultFont();
    EXPECT_TRUE(resources.uiFontNotoSans);
    EXPECT_TRUE(resources.uiFontSUITExtraLight);
    engine::Templates::Clear();
}

TEST_F(RunnerTest, StartGameRegistersTheGamesTemplateList) {
    engine::Templates::Clear();
    runner.StartGame();
    for (const UITemplateRow& row : GameStartup::TemplateRows()) {
        EXPECT_TRUE(engine::Templates::Has(row.name)) << row.name;
    }
    EXPECT_FALSE(Logged("UITemplateList"));
    engine::Templates::Clear();
}

// The contents reach the lobby only through what the start-up registers: without it a content's
// move, red dot or route would quietly do nothing in the app while every fixture, which registers
// on its own, still passed.
TEST_F(RunnerTest, StartGameLendsTheLobbyToTheContents) {
    IContentsMove::Register(nullptr);
    INewMarks::Register(nullptr);
    IGetRoutes::Register(nullptr);
    ASSERT_EQ(dynamic_cast<ContentsMoveManager*>(&IContentsMove::Get()), nullptr);
    engine::Templates::Clear();
    runner.StartGame();
    EXPECT_EQ(&IContentsMove::Get(), &ContentsMoveManager::Instance());
    EXPECT_EQ(&INewMarks::Get(), &CorvenaNewMarkManager::Instance());
    EXPECT_EQ(&IGetRoutes::Get(), &GetRouteManager::Instance());
    EXPECT_TRUE(engine.HasScene(SceneBase::SceneName(eSceneType::MainLobby)));
    engine::Templates::Clear();
}

TEST_F(RunnerTest, ScreenShowsVisibleLabelsAndButtons) {
    const std::string screen = Run("screen\n");
    EXPECT_NE(screen.find("scene: Counter"), std::string::npos) << screen;
    EXPECT_NE(screen.find("UI Root"), std::string::npos) << screen;
    EXPECT_NE(screen.find("  UIMainLobby"), std::string::npos) << screen;
    EXPECT_NE(screen.find("lbCount label \"taps: 0\""), std::string::npos) << screen;
    EXPECT_NE(screen.find("btnCount [button]"), std::string::npos) << screen;
    EXPECT_NE(screen.find("btnLocked [button, disabled]"), std::string::npos) << screen;
    EXPECT_EQ(screen.find("secret"), std::string::npos) << "inactive popups are not shown";
    // Seconds with milliseconds, however long the run has been.
    EXPECT_TRUE(std::regex_search(screen, std::regex(R"(   t=\d+\.\d{3}s\n)"))) << screen;
    const std::string later = Run("wait 100\nscreen\n");
    EXPECT_TRUE(std::regex_search(later, std::regex(R"(   t=10\d\.\d{3}s\n)"))) << later;
}

TEST_F(RunnerTest, TapByPathAndByPositionClickTheButton) {
    const std::string screen =
        Run("tap UI Root/UIMainLobby/btnCount\n"
            // The button's centre, as a shot shows it: the screen's centre (360, 640) moved
            // down 200, rows counted from the top.
            "tap 360 840\n"
            "screen\n");
    EXPECT_NE(screen.find("taps: 2"), std::string::npos) << screen;
    EXPECT_EQ(screen.find("reached"), std::string::npos) << "both taps reached the button";
    EXPECT_NE(Run("tap UI Root/Nowhere\n").find("no live object at UI Root/Nowhere"),
              std::string::npos);
}

TEST_F(RunnerTest, ATapOnALiveObjectSaysWhatTookItWhenItMissed) {
    // A touch blocker drawn over the button, as a popup's backdrop is.
    GameObject* cover = GameObject::Create("cover", GameObject::Find("UI Root/UIMainLobby"));
    cover->GetTransform().localPosition = {0.0f, -200.0f};
    auto* blocker = cover->AddComponent<engine::Widget>();
    blocker->SetSize({300.0f, 120.0f});
    blocker->SetDepth(10);
    blocker->SetHitMode(engine::HitMode::Consume);
    runner.Frame();
    std::string said = Run("tap UI Root/UIMainLobby/btnCount\nscreen\n");
    EXPECT_NE(said.find("tap on UI Root/UIMainLobby/btnCount at (360, 840) reached "
                        "UI Root/UIMainLobby/cover\n"),
              std::string::npos)
        << said;
    EXPECT_NE(said.find("taps: 0"), std::string::npos) << said;

    // A label takes no touches: nothing at its centre does.
    said = Run("tap UI Root/UIMainLobby/lbCount\n");
    EXPECT_NE(said.find("tap on UI Root/UIMainLobby/lbCount at (360, 640) reached nothing that "
                        "takes touches\n"),
              std::string::npos)
        << said;

    // Once the cover is gone the tap lands, and a tap whose click closes what it reached is
    // no miss.
    cover->SetActive(false);
    GameObject* button = GameObject::Find("UI Root/UIMainLobby/btnCount");
    engine::Ref<GameObject> closing(button);
    button->GetComponent<engine::Button>()->AddClickListener([closing] {
        if (closing) {
            closing->SetActive(false);
        }
    });
    said = Run("tap UI Root/UIMainLobby/btnCount\nscreen\n");
    EXPECT_EQ(said.find("reached"), std::string::npos) << said;
    EXPECT_EQ(said.find("btnCount [button]"), std::string::npos) << "the click hid the button";
}

// Runs a change to the scene once, that many frames after it wakes: what a page's building, a
// popup's entrance or an answer from the server does to the object a script taps.
class AfterFrames : public engine::Component {
public:
    int frames = 0;
    std::function<void()> change;
    void Update() override {
        if (change && --frames == 0) {
            change();
            change = nullptr;
        }
    }
};

// A tap on an object that is not yet there for a finger waits for it, frame by frame, and then
// lands once; the wait is on the runner's clock.
TEST_F(RunnerTest, ATapWaitsUntilItsObjectTakesTheTouch) {
    struct Case {
        const char* name;
        std::function<std::function<void()>(GameObject& page, GameObject& button)> arrange;
    };
    const Case cases[] = {
        {"not yet active",
         [](GameObject&, GameObject& button) {
             button.SetActive(false);
             return [&button] { button.SetActive(true); };
         }},
        {"under a touch block",
         [](GameObject& page, GameObject&) {
             GameObject* block = GameObject::Create("block", &page);
             auto* widget = block->AddComponent<engine::Widget>();
             widget->SetSize({720.0f, 1280.0f});
             widget->SetDepth(50);
             widget->SetHitMode(engine::HitMode::Consume);
             return [block] { engine::Destroy(block); };
         }},
        {"its button not yet enabled",
         [](GameObject&, GameObject& button) {
             engine::Button* press = button.GetComponent<engine::Button>();
             press->SetIsEnabled(false);
             return [press] { press->SetIsEnabled(true); };
         }},
    };
    int expectedTaps = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* page = GameObject::Find("UI Root/UIMainLobby");
        GameObject* button = GameObject::Find("UI Root/UIMainLobby/btnCount");
        ASSERT_NE(button, nullptr);
        auto* later = page->AddComponent<AfterFrames>();
        later->frames = 45;
        later->change = c.arrange(*page, *button);
        runner.Frame();
        const double before = engine.Time().realtimeSinceStartup;
        const std::string said = Run("tap UI Root/UIMainLobby/btnCount\nscreen\n");
        ++expectedTaps;
        EXPECT_NE(said.find("taps: " + std::to_string(expectedTaps)), std::string::npos) << said;
        EXPECT_EQ(said.find("reached"), std::string::npos) << said;
        EXPECT_EQ(said.find("no live object"), std::string::npos) << said;
        EXPECT_GE(engine.Time().realtimeSinceStartup - before, 40.0 / 60.0);
        engine::Destroy(later);
    }
}

// What never becomes tappable fails as a tap always did, once the wait is over: nothing to tap,
// or a tap that says what took it.
TEST_F(RunnerTest, ATapOnWhatNeverBecomesTappableFailsAfterItsWait) {
    const double before = engine.Time().realtimeSinceStartup;
    EXPECT_NE(Run("tap UI Root/UIMainLobby/btnLater\n")
                  .find("no live object at UI Root/UIMainLobby/btnLater"),
              std::string::npos);
    EXPECT_GE(engine.Time().realtimeSinceStartup - before, 19.9);
    EXPECT_LT(engine.Time().realtimeSinceStartup - before, 21.0);
    EXPECT_NE(Run("tap UI Root/UIMainLobby/btnLocked\n").find("reached nothing that takes touches"),
              std::string::npos);
}

TEST_F(RunnerTest, WaitFramesBackAndQuit) {
    const double before = engine.Time().realtimeSinceStartup;
    Run("wait 2\n");
    EXPECT_NEAR(engine.Time().realtimeSinceStartup - before, 2.0, 1.0 / 60.0);
    const uint64_t frames = engine.Time().frameCount;
    Run("frames 5\n");
    EXPECT_EQ(engine.Time().frameCount, frames + 5);

    bool sawBack = false;
    engine::GameObject::Create("watcher");
    engine.AddStageHook(engine::Engine::Stage::LateUpdate, [&] {
        sawBack = sawBack || engine::Input::GetKeyDown(engine::Key::Escape);
    });
    Run("back\n");
    EXPECT_TRUE(sawBack);

    const uint64_t atQuit = engine.Time().frameCount;
    Run("quit\nframes 10\n");
    EXPECT_EQ(engine.Time().frameCount, atQuit) << "nothing runs after quit";
    EXPECT_NE(Run("dance\n").find("unknown command: dance"), std::string::npos);
}

TEST_F(RunnerTest, AWaitForEitherOfTwoPathsEndsOnWhicheverIsShown) {
    // The page shown, the hidden popup and an object that never exists, in either order.
    EXPECT_EQ(Run("waitfor UI Root/UIPopupHidden/lbSecret | UI Root/UIMainLobby/lbCount 0.2\n"),
              "");
    EXPECT_EQ(Run("waitfor UI Root/UIMainLobby/lbCount | UI Root/Nowhere 0.2\n"), "");
    EXPECT_EQ(Run("waitfor UI Root/Nowhere | UI Root/UIPopupHidden/lbSecret 0.2\n"),
              "no live object at UI Root/Nowhere | UI Root/UIPopupHidden/lbSecret after 0.2 s\n")
        << "neither is shown";
}

TEST_F(RunnerTest, AWaitCountsTheRunnersClockButNotTheFramesSpentOnAnAnswer) {
    // Nothing comes: the wait gives up after its seconds of game time, however fast the frames.
    double before = engine.Time().realtimeSinceStartup;
    EXPECT_NE(Run("waitfor UI Root/UIMainLobby/arrived 2\n")
                  .find("no live object at UI Root/UIMainLobby/arrived after 2 s"),
              std::string::npos);
    EXPECT_NEAR(engine.Time().realtimeSinceStartup - before, 2.0, 2.5 / 60.0);

    // An answer that takes longer in real time than the wait's seconds: the frames that wait on
    // it count nothing, so the wait sees it.
    devserver::Server server;
    server.Route("GET", "/late", [](const devserver::HttpRequest&) {
        devserver::HttpResponse answer;
        answer.body = "late";
        answer.delay_ms = 400;
        return answer;
    });
    ASSERT_TRUE(server.Start());
    const auto request = engine::WebRequest::Get(server.BaseUrl() + "/late");
    request->SetCallback([](engine::WebRequest&) {
        GameObject::Create("arrived", GameObject::Find("UI Root/UIMainLobby"));
    });
    request->Send();
    before = engine.Time().realtimeSinceStartup;
    const std::string said = Run("waitfor UI Root/UIMainLobby/arrived 0.2\n");
    EXPECT_EQ(said, "");
    EXPECT_EQ(request->GetState(), engine::WebRequest::State::Finished);
    // Game time still ran while it waited, a frame's time a frame at most.
    EXPECT_GT(engine.Time().realtimeSinceStartup - before, 0.0);
}

TEST_F(RunnerTest, AWaitSeesWhatASocketBringsInRealTimeAndGivesUpOnASilentOne) {
    // The server is slow to take the connection and to answer, slower in real time than the
    // waits' seconds of game time; it never answers "quiet".
    devserver::Server server;
    devserver::WsHandlers handlers;
    handlers.accept = [](const devserver::HttpRequest&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        return true;
    };
    handlers.on_message = [](devserver::WsSession& session, const std::string& text) {
        if (text != "quiet") {
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            session.Send("echo:" + text);
        }
    };
    server.WebSocket("/ws/", handlers);
    ASSERT_TRUE(server.Start());
    engine::WebSocketClient socket;
    socket.SetOnOpen([](bool ok, const std::string&) {
        GameObject::Create(ok ? "opened" : "refused", GameObject::Find("UI Root/UIMainLobby"));
    });
    socket.SetOnMessage([](const std::string& text) {
        GameObject::Create(text, GameObject::Find("UI Root/UIMainLobby"));
    });
    ASSERT_TRUE(socket.Open("ws://127.0.0.1:" + std::to_string(server.Port()) + "/ws/chat"));
    EXPECT_EQ(Run("waitfor UI Root/UIMainLobby/opened 0.2\n"), "");
    ASSERT_TRUE(socket.Send("hi"));
    EXPECT_EQ(Run("waitfor UI Root/UIMainLobby/echo:hi 0.2\n"), "");

    // A message nothing answers holds the frames for a few seconds at most, then the wait counts
    // again and gives up.
    ASSERT_TRUE(socket.Send("quiet"));
    const auto started = std::chrono::steady_clock::now();
    EXPECT_NE(Run("waitfor UI Root/UIMainLobby/echo:quiet 0.2\n")
                  .find("no live object at UI Root/UIMainLobby/echo:quiet after 0.2 s"),
              std::string::npos);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
    // An open socket that awaits nothing leaves the frames unpaced.
    const auto quiet = std::chrono::steady_clock::now();
    Run("wait 5\n");
    EXPECT_LT(std::chrono::steady_clock::now() - quiet, std::chrono::seconds(2));
}

TEST(ScriptHeader, ReadsHowAccountsStartAndWhatTheScriptContinues) {
    struct Case {
        const char* text;
        bool tutorialsDone;
        const char* after;
        size_t problems;
    };
    const Case cases[] = {
        {"# accounts: past the tutorials\n# a road\nscreen\n", true, "", 0},
        {"# a road\n# accounts: new, with the tutorials\nscreen\n", false, "", 0},
        {"# a road without the line\nscreen\n", false, "", 0},
        {"# accounts: past the tutorials  \r\n# after: main_road.txt\r\n", true, "main_road.txt", 0},
        // Only the comments before the first command are the header.
        {"screen\n# accounts: past the tutorials\n", false, "", 0},
        {"# accounts: skipped\n# after:\n", false, "", 2},
        {"", false, "", 0},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.text);
        const app::ScriptHeader header = app::ReadScriptHeader(in);
        EXPECT_EQ(header.tutorialsDone, c.tutorialsDone) << c.text;
        EXPECT_EQ(header.after, c.after) << c.text;
        EXPECT_EQ(header.problems.size(), c.problems) << c.text;
    }
    // The stages a road's new accounts start with won: a list of ids, or a problem and none.
    const struct {
        const char* text;
        std::vector<long long> stages;
        size_t problems;
    } stageCases[] = {
        {"# accounts: past the tutorials\n# stages won: 21101 21102  22101 \r\n", {21101, 21102, 22101}, 0},
        {"# stages won: 21101, 21102\n", {}, 1},
        {"# stages won:\n", {}, 1},
        {"# a road\nscreen\n# stages won: 21101\n", {}, 0},
    };
    for (const auto& c : stageCases) {
        std::istringstream in(c.text);
        const app::ScriptHeader header = app::ReadScriptHeader(in);
        EXPECT_EQ(header.stagesWon, c.stages) << c.text;
        EXPECT_EQ(header.problems.size(), c.problems) << c.text;
    }
}

TEST_F(RunnerTest, ShotWritesTheScreenAsAPngAPersonCanOpen) {
    const support::TempFolder shots("screenshots");
    const std::filesystem::path file = shots / "shot.png";
    const std::string said = Run("shot " + file.string() + "\n");
    EXPECT_NE(said.find("wrote " + file.string() + " (720 x 1280"), std::string::npos) << said;
    const engine::Image shot = engine::Image::ReadPng(file);
    ASSERT_EQ(shot.Width(), 720);
    ASSERT_EQ(shot.Height(), 1280);
    const engine::Rgba8 black{0, 0, 0, 255};
    // The button's plain widget, 200 × 80 around the screen point (360, 440) counted from the
    // bottom, is a white box; the label at the centre has ink; the corners are black.
    EXPECT_EQ(shot.At(360, 1280 - 440), (engine::Rgba8{255, 255, 255, 255}));
    EXPECT_EQ(shot.CountDifferent(black, 261, 801, 198, 78), 198 * 78);
    EXPECT_GT(shot.CountDifferent(black, 300, 620, 120, 40), 50) << "the label \"taps: 0\"";
    EXPECT_EQ(shot.At(5, 5), black);

    // A missing folder is made (a fresh player folder lacks it); one under a file cannot be.
    const support::TempFolder shotFolder("runner-shots");
    const std::string nested = (shotFolder.Path() / "new" / "x.png").string();
    EXPECT_NE(Run("shot " + nested + "\n").find("wrote " + nested), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(nested));
    EXPECT_NE(Run("shot /dev/null/x.png\n").find("cannot write /dev/null/x.png"), std::string::npos);
    EXPECT_NE(Run("shot\n").find("usage: shot FILE"), std::string::npos);
}

// A shot's picture is the screen when it is asked, whatever the script does before its file
// lands; what it says comes before anything said after it, and a file that cannot be written
// fails the script without a "wrote" line.
TEST_F(RunnerTest, AShotIsTheScreenWhenAskedAndSpeaksInItsTurn) {
    const support::TempFolder shots("screenshots");
    const std::string before = (shots / "before.png").string();
    const std::string after = (shots / "after.png").string();
    const std::string said = Run("shot " + before + "\ntap UI Root/UIMainLobby/btnCount\nshot " +
                                 after + "\ntap UI Root/Nowhere\n");
    const size_t wroteBefore = said.find("wrote " + before);
    const size_t wroteAfter = said.find("wrote " + after);
    const size_t missed = said.find("no live object at UI Root/Nowhere");
    ASSERT_NE(wroteBefore, std::string::npos) << said;
    ASSERT_NE(wroteAfter, std::string::npos) << said;
    EXPECT_LT(wroteBefore, wroteAfter) << said;
    EXPECT_LT(wroteAfter, missed) << said;
    // The label reads "taps: 0" in the first and "taps: 1" in the second.
    const engine::Image first = engine::Image::ReadPng(before);
    const engine::Image second = engine::Image::ReadPng(after);
    ASSERT_EQ(first.Width(), 720);
    ASSERT_EQ(second.Width(), 720);
    EXPECT_NE(first.Hash(), second.Hash());

    out.str("");
    std::istringstream blocked("shot /dev/null/x.png\nscreen\n");
    EXPECT_EQ(runner.RunScript(blocked), 1);
    EXPECT_EQ(out.str().find("wrote"), std::string::npos) << out.str();
    EXPECT_LT(out.str().find("cannot write /dev/null/x.png\n"), out.str().find("scene: Counter"))
        << out.str();
}

// An unpaced runner sleeps between frames for a disk write only while the game waits for it to
// land: a download queueing file after file goes on with its frames meanwhile.
TEST_F(RunnerTest, AWriteHoldsTheFramesOnlyWhileTheGameAwaitsIt) {
    const support::TempFolder folder("runner-writes");
    std::promise<void> open;
    engine::DiskWriter::Queue(folder / "table.bin", [gate = open.get_future().share()] {
        gate.wait();
        return std::string("rows");
    });
    ASSERT_EQ(engine::DiskWriter::Pending(), 1u);
    EXPECT_FALSE(app::Runner::WorkUnderWay());
    {
        const engine::DiskWriter::Awaiting awaiting;
        EXPECT_TRUE(app::Runner::WorkUnderWay());
        open.set_value();
        engine::DiskWriter::Flush();
        EXPECT_FALSE(app::Runner::WorkUnderWay());
    }
}

// A backlog of shots is drawn in turn by one worker: the others stay free for the game's other
// jobs and for the bands each shot hands them (its turned pictures, its PNG), however many wait.
TEST_F(RunnerTest, ABacklogOfShotsHoldsOneWorkerAtMost) {
    const support::TempFolder shots("runner-backlog");
    // The disk writer waits at a gate first, so that no shot's write draws it: only workers do.
    std::promise<void> open;
    engine::DiskWriter::Queue(shots / "gate.bin", [gate = open.get_future().share()] {
        gate.wait();
        return std::string("gate");
    });
    const int backlog = 2 * static_cast<int>(engine::Workers::ThreadCount());
    std::vector<std::string> files;
    for (int i = 0; i < backlog; ++i) {
        files.push_back((shots / ("shot" + std::to_string(i) + ".png")).string());
        runner.Execute("shot " + files.back());
    }
    // A job queued behind them starts on a free worker while most of them still wait.
    std::promise<int> waitingWhenRun;
    std::future<int> seen = waitingWhenRun.get_future();
    engine::Workers::Run(
        [&waitingWhenRun] { waitingWhenRun.set_value(app::Runner::ShotsToDraw()); });
    ASSERT_EQ(seen.wait_for(std::chrono::seconds(60)), std::future_status::ready);
    EXPECT_GE(seen.get(), backlog / 2);

    open.set_value();
    const std::string said = Run("frames 1\n");
    for (const std::string& file : files) {
        EXPECT_NE(said.find("wrote " + file), std::string::npos) << said;
    }
    EXPECT_EQ(app::Runner::ShotsToDraw(), 0);
}

TEST_F(RunnerTest, AShotListsThePicturesThatDidNotLoadAndTheScriptThenFails) {
    const support::TempFolder shots("screenshots");
    const std::string shot = "shot " + (shots / "shot.png").string() + "\n";
    std::istringstream whole(shot);
    EXPECT_EQ(runner.RunScript(whole), 0) << "every picture of the counter scene is there\n"
                                          << out.str();

    GameObject* page = GameObject::Find("UI Root/UIMainLobby");
    ASSERT_NE(page, nullptr);
    for (float y : {300.0f, 400.0f}) {
        GameObject* icon = GameObject::Create("icon", page);
        icon->GetTransform().localPosition = {0.0f, y};
        auto* sprite = icon->AddComponent<engine::Sprite>();
        sprite->SetSize({40.0f, 40.0f});
        sprite->SetAtlasName("UI/Atlas/Nowhere");
        sprite->SetSpriteName("icon_lost");
    }
    out.str("");
    std::istringstream lost(shot + "frames 1\n");
    EXPECT_EQ(runner.RunScript(lost), 1);
    EXPECT_NE(out.str().find("  missing: 2 pictures, 0 characters without a font\n"
                             "    sprite icon_lost of UI/Atlas/Nowhere x2\n"),
              std::string::npos)
        << out.str();
}

}  // namespace
