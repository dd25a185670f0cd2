// The client killed at any frame of the main road, or of the tutorials road a new account plays
// before it: a client process plays the road against the
// stand-in and is killed (SIGKILL) at a frame drawn from a seed, then a new process starts on the
// same data folder. It must come up with whatever the kill left on disk (a cache cut off mid-write
// reads as none and is downloaded again; the settings file is the old one or the new one, whole),
// reach the lobby and finish the road, with the player's state whole on both sides.
//
// The client process is this test program again, started with RUNWAY_ROAD_CHILD set: it plays
// the road and leaves before any test runs (RoadChild below).

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <numeric>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameManager.h"
#include "core/SceneBase.h"
#include "engine/build_config.h"
#include "engine/data_folder.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "login/login_fixture.h"
#include "net/NetworkManager.h"
#include "reliability/road_checks.h"
#include "reliability/road_player.h"

extern char** environ;

namespace reliability {
namespace {

constexpr const char* kChildVariable = "RUNWAY_ROAD_CHILD";
// The roads take about this many frames of the road player; kills are drawn below them (the main
// road's clean play takes about 10,560).
constexpr std::uint64_t kRoadFrames = 10600;
constexpr std::uint64_t kTutorialsRoadFrames = 2800;
// Exit codes of the client process besides 0 (the road finished, the state whole).
constexpr int kRoadStuck = 3;
constexpr int kNotWhole = 4;
constexpr int kBadSpec = 5;

// What the client process is told: where the stand-in is, its data folder, the frame to die at
// (0: none), and which road it plays. With a leg named, the frame to die at counts from that
// leg's start on the main road; an unkilled play with a leg named only measures that leg.
struct ChildSpec {
    std::string server;
    std::string data;
    std::uint64_t killAt = 0;
    Road road = Road::Main;
    std::string leg;
    // On the tutorials road: leaves as the first login ends (the lobby is live), saying at which
    // frame, and at which the account's id was first held.
    bool untilLogin = false;

    std::string Text() const {
        return server + "\n" + data + "\n" + std::to_string(killAt) +
               (untilLogin           ? "\nfirst login"
                : road == Road::Tutorials ? "\ntutorials"
                                          : "") +
               (leg.empty() ? "" : "\nleg " + leg);
    }
    static std::optional<ChildSpec> Parse(const std::string& text) {
        const size_t first = text.find('\n');
        const size_t second = first == std::string::npos ? first : text.find('\n', first + 1);
        if (second == std::string::npos) {
            return std::nullopt;
        }
        ChildSpec spec{text.substr(0, first), text.substr(first + 1, second - first - 1), 0,
                       Road::Main, ""};
        std::string frame = text.substr(second + 1);
        if (const size_t third = frame.find('\n'); third != std::string::npos) {
            const std::string rest = frame.substr(third + 1);
            if (rest == "tutorials") {
                spec.road = Road::Tutorials;
            } else if (rest == "first login") {
                spec.road = Road::Tutorials;
                spec.untilLogin = true;
            } else if (rest.starts_with("leg ") && rest.size() > 4 &&
                       rest.find('\n') == std::string::npos) {
                spec.leg = rest.substr(4);
            } else {
                return std::nullopt;
            }
            frame.resize(third);
        }
        char* end = nullptr;
        spec.killAt = std::strtoull(frame.c_str(), &end, 10);
        if (spec.server.empty() || spec.data.empty() || frame.empty() || *end != '\0') {
            return std::nullopt;
        }
        return spec;
    }
};

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The client process: the road on its own engine, as the app plays it.
int PlayAsChild(const ChildSpec& spec) {
    engine::Engine engine(std::make_unique<engine::ManualClock>());
    engine::DataFolder::Set(spec.data);
    engine::Log::SetEnabled(false);
    engine::BuildConfig::Set("server_api", spec.server);
    engine::BuildConfig::Set("server_content", spec.server + "/table");
    engine::BuildConfig::Set("server_chat", "ws" + spec.server.substr(4));
    RoadPlayer player(engine, spec.road);
    // The person playing outlives the client: what they did that the client keeps nowhere (the
    // coat's count before they crafted it, …) is in a note of theirs beside the data folder.
    const std::filesystem::path memory = spec.data + ".player";
    if (std::filesystem::exists(memory) && !player.Recall(ReadText(memory))) {
        return kBadSpec;
    }
    player.StartClient();
    if (spec.untilLogin) {
        player.SetFrameHook([&player, &memory, at = spec.killAt, stored = false]() mutable {
            if (at != 0 && player.Frames() >= at) {
                std::ofstream(memory, std::ios::binary | std::ios::trunc) << RoadPlayer::Memory();
                ::raise(SIGKILL);
            }
            const std::string& id = NetworkManager::Instance().strUserID;
            if (!stored && !id.empty() && id != NetworkManager::strDefaultUserID) {
                stored = true;
                std::cout << "account held at frame " << player.Frames() << std::endl;
            }
            const SceneBase* scene = GameManager::Instance().GetCurScene();
            if (scene != nullptr && scene->GetCurSceneType() == eSceneType::MainLobby) {
                std::cout << "first login ended at frame " << player.Frames() << std::endl;
                std::_Exit(0);
            }
        });
    } else if (spec.killAt == 0) {
        // An unkilled play says where each leg starts, for the kills drawn within legs. With a
        // leg named it only measures that leg, and leaves as soon as the leg has ended: the rest
        // of the road would tell nothing more.
        player.SetFrameHook([&player, last = std::string(), measured = spec.leg]() mutable {
            if (player.LegPlaying() != last) {
                const bool measuredEnded = !measured.empty() && last == measured;
                last = player.LegPlaying();
                std::cout << "leg started: " << player.LegStartedAt() << " " << last << std::endl;
                if (measuredEnded) {
                    std::_Exit(0);
                }
            }
        });
    } else {
        player.SetFrameHook([&player, &memory, at = spec.killAt, leg = spec.leg] {
            const bool due = leg.empty() ? player.Frames() >= at
                                         : player.LegPlaying() == leg &&
                                               player.Frames() - player.LegStartedAt() >= at;
            if (due) {
                std::ofstream(memory, std::ios::binary | std::ios::trunc) << RoadPlayer::Memory();
                ::raise(SIGKILL);
            }
        });
    }
    if (!player.PlayToEnd(std::chrono::seconds(300))) {
        std::cerr << "the road did not finish " << player.Report() << "\n";
        return kRoadStuck;
    }
    const std::vector<std::string> problems = spec.road == Road::Tutorials
                                                  ? TutorialsClientProblems(spec.data)
                                                  : ClientProblems(spec.data);
    for (const std::string& problem : problems) {
        std::cerr << "not whole: " << problem << "\n";
    }
    std::cout << "road finished after " << player.Frames() << " frames\n";
    std::ofstream(memory, std::ios::binary | std::ios::trunc) << RoadPlayer::Memory();
    engine.SendApplicationQuit();
    engine::Settings::Save();
    return problems.empty() ? 0 : kNotWhole;
}

// Runs before any test when this program is the client process, and leaves with its exit code.
class RoadChild : public ::testing::Environment {
public:
    void SetUp() override {
        const char* text = std::getenv(kChildVariable);
        if (text == nullptr) {
            return;
        }
        const std::optional<ChildSpec> spec = ChildSpec::Parse(text);
        std::exit(spec ? PlayAsChild(*spec) : kBadSpec);
    }
};
[[maybe_unused]] ::testing::Environment* const kRoadChild =
    ::testing::AddGlobalTestEnvironment(new RoadChild);

// How a client process ended.
struct Ended {
    bool killed = false;  // by SIGKILL
    int signal = 0;       // another signal
    int code = -1;        // the exit code when it exited
};

// Starts this program as a client process with `spec`, its output into `log`, and waits.
Ended RunClient(const ChildSpec& spec, const std::filesystem::path& log) {
    const std::string variable = std::string(kChildVariable) + "=" + spec.Text();
    std::vector<char*> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        if (!std::string_view(*entry).starts_with(std::string(kChildVariable) + "=")) {
            environment.push_back(*entry);
        }
    }
    environment.push_back(const_cast<char*>(variable.c_str()));
    environment.push_back(nullptr);
    // Any one test: the environments are set up only when a test is to run.
    std::string filter = "--gtest_filter=KilledRoad.ChildSpecReadsBack";
    std::string program = "/proc/self/exe";
    std::vector<char*> arguments = {program.data(), filter.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, "/proc/self/exe", &actions, nullptr, arguments.data(),
                                    environment.data());
    posix_spawn_file_actions_destroy(&actions);
    Ended ended;
    if (spawned != 0) {
        return ended;
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(status)) {
        ended.killed = WTERMSIG(status) == SIGKILL;
        ended.signal = WTERMSIG(status);
    } else if (WIFEXITED(status)) {
        ended.code = WEXITSTATUS(status);
    }
    return ended;
}

std::string StoredUserId(const std::filesystem::path& data) {
    const engine::SettingsStore settings(data / engine::Settings::kFileName);
    return settings.GetString(NetworkManager::USER_ID_KEY, "");
}

TEST(KilledRoad, ChildSpecReadsBack) {
    const ChildSpec spec{"http://127.0.0.1:4000", "/tmp/a folder", 1234, Road::Main, ""};
    const std::optional<ChildSpec> back = ChildSpec::Parse(spec.Text());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->server, spec.server);
    EXPECT_EQ(back->data, spec.data);
    EXPECT_EQ(back->killAt, 1234u);
    EXPECT_EQ(back->road, Road::Main);
    const ChildSpec login{"http://127.0.0.1:4000", "/tmp/d", 17, Road::Tutorials, "", true};
    const std::optional<ChildSpec> loginBack = ChildSpec::Parse(login.Text());
    ASSERT_TRUE(loginBack);
    EXPECT_TRUE(loginBack->untilLogin);
    EXPECT_EQ(loginBack->road, Road::Tutorials);
    EXPECT_EQ(loginBack->killAt, 17u);
    const ChildSpec tutorials{"http://127.0.0.1:4000", "/tmp/d", 0, Road::Tutorials, ""};
    const std::optional<ChildSpec> tutorialsBack = ChildSpec::Parse(tutorials.Text());
    ASSERT_TRUE(tutorialsBack);
    EXPECT_EQ(tutorialsBack->road, Road::Tutorials);
    EXPECT_FALSE(tutorialsBack->untilLogin);
    EXPECT_EQ(tutorialsBack->killAt, 0u);
    const ChildSpec inLeg{"http://127.0.0.1:4000", "/tmp/d", 40, Road::Main, "mail box"};
    const std::optional<ChildSpec> inLegBack = ChildSpec::Parse(inLeg.Text());
    ASSERT_TRUE(inLegBack);
    EXPECT_EQ(inLegBack->leg, "mail box");
    EXPECT_EQ(inLegBack->killAt, 40u);
    EXPECT_EQ(inLegBack->road, Road::Main);
    for (const char* bad : {"", "http://x\n/d", "http://x\n/d\n12x", "\n/d\n1", "http://x\n\n1",
                            "http://x\n/d\n1\nmain", "http://x\n/d\n\ntutorials",
                            "http://x\n/d\n1\nleg ", "http://x\n/d\n1\nleg a\nb"}) {
        EXPECT_FALSE(ChildSpec::Parse(bad)) << bad;
    }
}

// Seeds in blocks, one ctest entry a block, so the kills run side by side; a run plays a share of
// each block's seeds (SeedShare).
constexpr int kSeedsPerBlock = 3;
constexpr int kBlocks = 17;

// The tutorials road is shorter, and its blocks fewer.
constexpr int kTutorialsBlocks = 7;

// A new account's first login (the title, the sign-up, the consents and the nickname) lies in
// the first frames of the tutorials road: its answer with the new account's id is read at about
// frame 175. Its kills are drawn below this.
constexpr std::uint64_t kFirstLoginFrames = 600;
constexpr int kFirstLoginBlocks = 7;

// The accounts on the stand-in that a device's runs made: every one the seed did not hold.
std::size_t NewAccounts(const devserver::GameApi& game, std::size_t before) {
    const std::size_t now = game.UserIds().size();
    return now > before ? now - before : 0;
}

// One kill: the seed it was drawn from, and the frame (from the road's start, or from the start
// of the leg named) the client dies at.
struct KillTrial {
    int seed = 0;
    std::uint64_t frame = 0;
    std::string leg;
};

// Plays each trial on `road`: a new install killed once at its frame and started again. Each
// trial plays a new install, so it must leave exactly one new account.
void PlayKillTrials(Road road, const std::vector<KillTrial>& trials) {
    support::TempFolder folder("killed-road");
    support::StandIn standIn;
    ASSERT_NO_FATAL_FAILURE(logintest::StartStandIn(standIn));
    standIn.game.SetNewAccountTutorialsDone(road == Road::Main);
    int runs = 0;
    int failures = 0;
    for (const KillTrial& trial : trials) {
        const std::string name = "seed" + std::to_string(trial.seed);
        const std::filesystem::path data = folder / name;
        const std::filesystem::path log = folder / (name + ".log");
        const std::size_t accountsBefore = standIn.game.UserIds().size();
        std::string line = "kill seed " + std::to_string(trial.seed) + " at frame " +
                           std::to_string(trial.frame) +
                           (trial.leg.empty() ? "" : " of the " + trial.leg + " leg");
        std::vector<std::string> problems;

        const Ended first =
            RunClient({standIn.server.BaseUrl(), data.string(), trial.frame, road, trial.leg}, log);
        ++runs;
        if (first.killed) {
            line += ": killed";
        } else if (first.code == 0) {
            line += ": finished before it";
        } else {
            problems.push_back("the killed run ended with code " + std::to_string(first.code) +
                               " signal " + std::to_string(first.signal));
        }
        if (std::string problem = SettingsFileProblem(data); !problem.empty()) {
            problems.push_back("after the kill: " + problem);
        }
        const Ended second = RunClient({standIn.server.BaseUrl(), data.string(), 0, road, ""}, log);
        ++runs;
        if (second.code != 0) {
            problems.push_back("the run after the kill ended with code " +
                               std::to_string(second.code) + " signal " +
                               std::to_string(second.signal));
        } else {
            line += "; came up and finished the road";
            const std::string userId = StoredUserId(data);
            if (const std::size_t made = NewAccounts(standIn.game, accountsBefore); made != 1) {
                problems.push_back("the install made " + std::to_string(made) +
                                   " accounts on the stand-in");
            }
            for (std::string& problem : road == Road::Main
                                             ? StandInProblems(standIn.game, userId)
                                             : TutorialsStandInProblems(standIn.game, userId)) {
                problems.push_back(std::move(problem));
            }
        }
        for (const std::string& problem : problems) {
            line += "\n    " + problem;
        }
        std::cout << line << std::endl;
        if (!problems.empty()) {
            ++failures;
            ADD_FAILURE() << line << "\nthe client's output:\n" << ReadText(log);
        }
    }
    std::cout << "kill runs: " << runs << " client runs over " << trials.size()
              << " seeds, failures: " << failures << std::endl;
}

// The seeds one run plays of the `count` a block or a leg holds: RUNWAY_KILL_SHARE of them (one
// when unset, all of them with "all"), from RUNWAY_KILL_SEED on (0 when unset), so runs with other
// seeds reach the other kill points in turn, as the test command's sweep share does.
std::vector<int> SeedShare(int count) {
    const char* shareText = std::getenv("RUNWAY_KILL_SHARE");
    const char* seedText = std::getenv("RUNWAY_KILL_SEED");
    int share = 1;
    if (shareText != nullptr && std::string_view(shareText) == "all") {
        share = count;
    } else if (shareText != nullptr) {
        share = std::clamp(std::atoi(shareText), 1, count);
    }
    const long long seed = seedText != nullptr ? std::atoll(seedText) : 0;
    const int from = static_cast<int>(((seed % count) + count) % count);
    std::vector<int> chosen;
    for (int i = 0; i < share; ++i) {
        chosen.push_back((from + i) % count);
    }
    return chosen;
}

// Plays the share of block `block`'s seeds on `road` (SeedShare), each killed once at a frame up
// to `lastFrame`.
void KillRunsOf(Road road, int block, std::uint64_t lastFrame) {
    std::vector<KillTrial> trials;
    for (const int i : SeedShare(kSeedsPerBlock)) {
        const int seed = block * kSeedsPerBlock + i;
        std::mt19937_64 draw(static_cast<std::uint64_t>(seed));
        trials.push_back(
            {seed, std::uniform_int_distribution<std::uint64_t>(1, lastFrame)(draw), ""});
    }
    PlayKillTrials(road, trials);
}

class KilledAtAnyFrame : public ::testing::TestWithParam<int> {};

TEST_P(KilledAtAnyFrame, ComesUpAgainAndFinishesTheRoad) {
    KillRunsOf(Road::Main, GetParam(), kRoadFrames);
}

INSTANTIATE_TEST_SUITE_P(Seeds, KilledAtAnyFrame, ::testing::Range(0, kBlocks));

class KilledInTheTutorials : public ::testing::TestWithParam<int> {};

TEST_P(KilledInTheTutorials, ComesUpAgainAndFinishesTheTutorials) {
    KillRunsOf(Road::Tutorials, GetParam(), kTutorialsRoadFrames);
}

INSTANTIATE_TEST_SUITE_P(Seeds, KilledInTheTutorials, ::testing::Range(0, kTutorialsBlocks));

// Killed in its first login, a new install continues the account the server made for it on its
// next start: one account, whatever frame it died at.
class KilledInTheFirstLogin : public ::testing::TestWithParam<int> {};

TEST_P(KilledInTheFirstLogin, ContinuesTheAccountItWasMade) {
    // Seeds of their own, past the tutorials road's.
    KillRunsOf(Road::Tutorials, kTutorialsBlocks + GetParam(), kFirstLoginFrames);
}

INSTANTIATE_TEST_SUITE_P(Seeds, KilledInTheFirstLogin, ::testing::Range(0, kFirstLoginBlocks));

// Threads that spin until destroyed: the load under which the first login's answer can land
// between any two of the client's frames.
class BusyLoops {
public:
    explicit BusyLoops(unsigned count) {
        for (unsigned i = 0; i < count; ++i) {
            threads_.emplace_back([this] {
                std::uint64_t spins = 0;
                while (!stop_.load(std::memory_order_relaxed)) {
                    ++spins;
                }
                spun_.fetch_add(spins, std::memory_order_relaxed);
            });
        }
    }
    ~BusyLoops() {
        stop_ = true;
        for (std::thread& thread : threads_) {
            thread.join();
        }
    }

private:
    std::atomic<bool> stop_{false};
    std::atomic<std::uint64_t> spun_{0};
    std::vector<std::thread> threads_;
};

// A number after `prefix` on a line of the client's output, if it printed one.
std::optional<std::uint64_t> PrintedFrame(const std::string& output, std::string_view prefix) {
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(prefix)) {
            std::uint64_t frame = 0;
            if (std::istringstream(line.substr(prefix.size())) >> frame) {
                return frame;
            }
        }
    }
    return std::nullopt;
}

// Killed at every frame of its first login, beside busy loops, a new install's next start
// continues the one account its first made. Each block plays the frames of its residue, from the
// first to the one the login ended at on a clean play under the same load.
class KilledAtEveryFrameOfTheFirstLogin : public ::testing::TestWithParam<int> {};

TEST_P(KilledAtEveryFrameOfTheFirstLogin, ContinuesTheOneAccountItWasMade) {
    // Two, as ctest counts them for these entries (their PROCESSORS in CMakeLists.txt).
    const BusyLoops load(2);
    support::TempFolder folder("killed-first-login");
    support::StandIn standIn;
    ASSERT_NO_FATAL_FAILURE(logintest::StartStandIn(standIn));
    standIn.game.SetNewAccountTutorialsDone(false);
    const std::string server = standIn.server.BaseUrl();

    using Clock = std::chrono::steady_clock;
    const auto seconds = [](Clock::duration span) {
        return std::chrono::duration<double>(span).count();
    };
    const Clock::time_point cleanStart = Clock::now();
    const std::filesystem::path cleanLog = folder / "clean.log";
    ASSERT_EQ(RunClient({server, (folder / "clean").string(), 0, Road::Tutorials, "", true},
                        cleanLog)
                  .code,
              0)
        << ReadText(cleanLog);
    const std::string clean = ReadText(cleanLog);
    const std::optional<std::uint64_t> held = PrintedFrame(clean, "account held at frame ");
    const std::optional<std::uint64_t> ended = PrintedFrame(clean, "first login ended at frame ");
    ASSERT_TRUE(held && ended) << clean;
    std::cout << "first login: the account held at frame " << *held << ", the login ended at "
              << *ended << " (" << seconds(Clock::now() - cleanStart) << " s)" << std::endl;
    Clock::duration killedTime{};
    Clock::duration againTime{};

    // RUNWAY_FIRST_LOGIN_SHARE=N plays one in N of the block's frames, from RUNWAY_KILL_SEED on,
    // for a quicker look by hand; the test command plays every frame (unset, or 1), in the
    // player's build.
    const char* shareText = std::getenv("RUNWAY_FIRST_LOGIN_SHARE");
    const char* seedText = std::getenv("RUNWAY_KILL_SEED");
    const std::uint64_t share =
        shareText != nullptr ? static_cast<std::uint64_t>(std::clamp(std::atoi(shareText), 1, 64))
                             : 1;
    const std::uint64_t seed =
        seedText != nullptr ? static_cast<std::uint64_t>(std::llabs(std::atoll(seedText))) : 0;
    const std::uint64_t first =
        1 + static_cast<std::uint64_t>(GetParam()) + kFirstLoginBlocks * (seed % share);
    if (share > 1) {
        std::cout << "first login: one frame in " << share << " of this block, from frame "
                  << first << " (every frame: RUNWAY_FIRST_LOGIN_SHARE=1)" << std::endl;
    }
    int trials = 0;
    int failures = 0;
    for (std::uint64_t frame = first; frame <= *ended; frame += kFirstLoginBlocks * share) {
        ++trials;
        const std::string name = "frame" + std::to_string(frame);
        const std::filesystem::path data = folder / name;
        const std::filesystem::path log = folder / (name + ".log");
        const std::size_t before = standIn.game.UserIds().size();
        std::vector<std::string> problems;
        const Clock::time_point killedStart = Clock::now();
        const Ended killed =
            RunClient({server, data.string(), frame, Road::Tutorials, "", true}, log);
        const Clock::time_point againStart = Clock::now();
        killedTime += againStart - killedStart;
        if (!killed.killed && killed.code != 0) {
            problems.push_back("the killed run ended with code " + std::to_string(killed.code));
        }
        // To the lobby: an install that has heard its account uses its session at once, and
        // only then does the stand-in stop taking a sign-up from this device for it (the next
        // trial's install shares the machine's device id).
        const Ended again = RunClient({server, data.string(), 0, Road::Tutorials, "", true}, log);
        againTime += Clock::now() - againStart;
        if (again.code != 0) {
            problems.push_back("the run after the kill ended with code " +
                               std::to_string(again.code) + " signal " +
                               std::to_string(again.signal));
        }
        const std::size_t made = NewAccounts(standIn.game, before);
        if (made != 1) {
            problems.push_back("the install made " + std::to_string(made) + " accounts");
        }
        const std::vector<std::string> ids = standIn.game.UserIds();
        const std::string stored = StoredUserId(data);
        if (std::find(ids.begin(), ids.end(), stored) == ids.end() || stored.empty()) {
            problems.push_back("the device holds \"" + stored + "\", no account of the stand-in");
        }
        if (!problems.empty()) {
            ++failures;
            std::string line = "killed at frame " + std::to_string(frame);
            for (const std::string& problem : problems) {
                line += "\n    " + problem;
            }
            ADD_FAILURE() << line << "\nthe client's output:\n" << ReadText(log);
        }
    }
    std::cout << "first-login kills: " << trials << " frames, failures: " << failures
              << "; the killed runs took " << seconds(killedTime) << " s, the runs after them "
              << seconds(againTime) << " s" << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Blocks, KilledAtEveryFrameOfTheFirstLogin,
                         ::testing::Range(0, kFirstLoginBlocks));

// Every leg of the main road killed at frames drawn within it: kKillsPerLeg seeds a leg (a run
// plays its share of them), each counted from the leg's start, below the frames the leg took on a
// clean play just before. Each
// leg's records are among what the restarted client and the stand-in must hold: the room's sofa,
// the club, the mail box, the friend asked.
constexpr int kKillsPerLeg = 20;
// The span the share's own check draws in.
constexpr std::uint64_t kLegFrames = 300;

// The kill trials of leg `index` for the chosen seeds, each at a frame drawn within the leg's
// `span` frames: seeds of their own, past every block's.
std::vector<KillTrial> LegTrials(int index, const std::vector<int>& chosen, std::uint64_t span) {
    const std::vector<std::string> legs = RoadPlayer::LegNames();
    std::vector<KillTrial> trials;
    for (const int k : chosen) {
        const int seed = 1000 + index * kKillsPerLeg + k;
        std::mt19937_64 draw(static_cast<std::uint64_t>(seed));
        trials.push_back({seed,
                          std::uniform_int_distribution<std::uint64_t>(
                              1, std::max<std::uint64_t>(span, 1))(draw),
                          legs.at(static_cast<size_t>(index))});
    }
    return trials;
}

// Each leg's frames on a clean play of the main road against a stand-in of its own, from the leg
// starts an unkilled client prints: up to the next leg's start, or the road's end for the last.
// With `leg` named the client leaves when that leg ends. Empty when the play did not finish.
std::map<std::string, std::uint64_t> MeasuredLegSpans(const std::string& leg = "") {
    support::TempFolder folder("killed-road-spans");
    support::StandIn standIn;
    logintest::StartStandIn(standIn);
    if (::testing::Test::HasFatalFailure()) {
        return {};
    }
    standIn.game.SetNewAccountTutorialsDone(true);
    const std::filesystem::path log = folder / "clean.log";
    if (RunClient({standIn.server.BaseUrl(), (folder / "data").string(), 0, Road::Main, leg}, log)
            .code != 0) {
        return {};
    }
    std::map<std::string, std::uint64_t> spans;
    std::istringstream lines(ReadText(log));
    std::optional<std::pair<std::string, std::uint64_t>> playing;
    for (std::string line; std::getline(lines, line);) {
        constexpr std::string_view kStart = "leg started: ";
        constexpr std::string_view kEnd = "road finished after ";
        std::uint64_t frame = 0;
        if (line.starts_with(kStart)) {
            std::istringstream(line.substr(kStart.size())) >> frame;
            if (playing) {
                spans[playing->first] = frame - playing->second;
            }
            playing.emplace(line.substr(line.find(' ', kStart.size()) + 1), frame);
        } else if (line.starts_with(kEnd) && playing) {
            std::istringstream(line.substr(kEnd.size())) >> frame;
            spans[playing->first] = frame - playing->second;
            playing.reset();
        }
    }
    return spans;
}

// Under ctest every leg's kills read the spans one clean play measured before them all
// (LegSpans, the entries' fixture), a tab between a leg's name and its frames, a line a leg.
// Run on its own, an entry measures its leg itself.
std::optional<std::filesystem::path> LegSpansFile() {
    const char* path = std::getenv("RUNWAY_LEG_SPANS");
    if (path == nullptr || *path == '\0') {
        return std::nullopt;
    }
    return std::filesystem::path(path);
}

// How many frames leg `leg` takes on a clean play of the main road; 0 when the play did not get
// there.
std::uint64_t MeasuredLegFrames(const std::string& leg) {
    if (const std::optional<std::filesystem::path> file = LegSpansFile()) {
        std::istringstream lines(ReadText(*file));
        for (std::string line; std::getline(lines, line);) {
            const std::size_t tab = line.find('\t');
            if (tab != std::string::npos && std::string_view(line).substr(0, tab) == leg) {
                return std::strtoull(line.c_str() + tab + 1, nullptr, 10);
            }
        }
        ADD_FAILURE() << "no span of the " << leg << " leg in " << file->string()
                      << ": it is written by the LegSpans entry, which runs before the legs";
        return 0;
    }
    const std::map<std::string, std::uint64_t> spans = MeasuredLegSpans(leg);
    const auto found = spans.find(leg);
    return found != spans.end() ? found->second : 0;
}

// Every leg plays, each takes frames, and the spans go where the legs' kills read them.
TEST(LegSpans, EveryLegOfACleanRoadIsPlayedAndMeasured) {
    const std::map<std::string, std::uint64_t> spans = MeasuredLegSpans();
    ASSERT_FALSE(spans.empty()) << "the clean road did not finish";
    std::string text;
    for (const std::string& leg : RoadPlayer::LegNames()) {
        const auto found = spans.find(leg);
        ASSERT_NE(found, spans.end()) << "the clean road did not play the " << leg << " leg";
        EXPECT_GT(found->second, 0u) << leg;
        text += leg + "\t" + std::to_string(found->second) + "\n";
    }
    if (const std::optional<std::filesystem::path> file = LegSpansFile()) {
        const std::filesystem::path written = file->string() + ".new";
        std::ofstream(written, std::ios::binary | std::ios::trunc) << text;
        std::filesystem::rename(written, *file);
    }
}

TEST(KilledRoad, SeedShareTakesItsSeedsInTurn) {
    const std::vector<KillTrial> trials = LegTrials(2, {0, 19}, kLegFrames);
    ASSERT_EQ(trials.size(), 2u);
    EXPECT_EQ(trials[0].leg, RoadPlayer::LegNames().at(2));
    EXPECT_EQ(trials[0].seed, 1040);
    EXPECT_EQ(trials[1].seed, 1059);
    for (const KillTrial& trial : trials) {
        EXPECT_GE(trial.frame, 1u);
        EXPECT_LE(trial.frame, kLegFrames);
    }
    const struct {
        int count;
        const char* share;
        const char* seed;
        std::vector<int> chosen;  // empty: every seed once
    } cases[] = {
        {kKillsPerLeg, nullptr, nullptr, {0}},
        {kKillsPerLeg, nullptr, "1767052800", {0}},
        {kKillsPerLeg, nullptr, "1767052813", {13}},
        {kKillsPerLeg, "3", "18", {18, 19, 0}},
        {kKillsPerLeg, "0", "-1", {19}},
        {kKillsPerLeg, "50", "5", {}},
        {kKillsPerLeg, "all", nullptr, {}},
        {kSeedsPerBlock, nullptr, "1767052813", {1}},
        {kSeedsPerBlock, "2", "2", {2, 0}},
        {kSeedsPerBlock, "all", "7", {}},
    };
    for (const auto& c : cases) {
        const std::string label = std::to_string(c.count) + " " + (c.share ? c.share : "-") +
                                  " " + (c.seed ? c.seed : "-");
        c.share != nullptr ? setenv("RUNWAY_KILL_SHARE", c.share, 1)
                           : unsetenv("RUNWAY_KILL_SHARE");
        c.seed != nullptr ? setenv("RUNWAY_KILL_SEED", c.seed, 1) : unsetenv("RUNWAY_KILL_SEED");
        const std::vector<int> chosen = SeedShare(c.count);
        if (c.chosen.empty()) {
            std::vector<int> sorted = chosen;
            std::sort(sorted.begin(), sorted.end());
            std::vector<int> every(static_cast<size_t>(c.count));
            std::iota(every.begin(), every.end(), 0);
            EXPECT_EQ(sorted, every) << label;
        } else {
            EXPECT_EQ(chosen, c.chosen) << label;
        }
    }
    unsetenv("RUNWAY_KILL_SHARE");
    unsetenv("RUNWAY_KILL_SEED");
}

class KilledInEachLeg : public ::testing::TestWithParam<int> {};

TEST_P(KilledInEachLeg, ComesUpAgainAndFinishesTheRoadWithTheLegsRecords) {
    const std::vector<int> chosen = SeedShare(kKillsPerLeg);
    std::cout << "the " << RoadPlayer::LegNames().at(static_cast<size_t>(GetParam()))
              << " leg's kills: " << chosen.size() << " of " << kKillsPerLeg
              << " (others: RUNWAY_KILL_SEED, RUNWAY_KILL_SHARE=all)" << std::endl;
    const std::uint64_t span = MeasuredLegFrames(RoadPlayer::LegNames().at(GetParam()));
    ASSERT_GT(span, 0u) << "the clean road did not play the leg";
    std::cout << "the leg takes " << span << " frames" << std::endl;
    PlayKillTrials(Road::Main, LegTrials(GetParam(), chosen, span));
}

std::string LegName(const ::testing::TestParamInfo<int>& info) {
    std::string name = RoadPlayer::LegNames().at(static_cast<size_t>(info.param));
    std::replace_if(
        name.begin(), name.end(),
        [](char c) { return std::isalnum(static_cast<unsigned char>(c)) == 0; }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Legs, KilledInEachLeg,
                         ::testing::Range(0, static_cast<int>(RoadPlayer::LegNames().size())),
                         LegName);

}  // namespace
}  // namespace reliability
