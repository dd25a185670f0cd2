// Every road script under content/Scripts/ played to its end as `scripts/run --fast --script`
// plays it: the runner on a fresh install against the stand-in, new accounts past the tutorials
// when the script's header says so (with the stages it names won), a script whose header names
// another played after that one on the same install. A script fails on any error line of the log (a template that was not
// built among them), a picture that a shot drew without loading it, a command the runner could
// not carry out (a wait that ran out, a tap on nothing), a status other than 0, and on having
// no shot at all: a road that shows nothing proves nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "app/runner.h"
#include "devserver/content_host.h"
#include "devserver/server.h"
#include "devserver/veteran.h"
#include "login/login_fixture.h"
#include "reliability/script_play.h"
#include "reliability/script_sweep.h"
#include "support/temp_folder.h"
#include "tables/TableArchivePassword.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;

const fs::path kScripts = fs::path(RUNWAY_CONTENT_DIR) / "Scripts";

std::vector<std::string> ScriptNames() {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(kScripts)) {
        if (entry.path().extension() == ".txt") {
            names.push_back(entry.path().stem().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The secrets the client sent the stand-in over a play: its sessions, the store's receipts and
// their signatures, and the restore codes it used. None of them may reach a log line.
std::set<std::string> SecretsSent(const devserver::Server& server) {
    std::set<std::string> secrets;
    const auto keep = [&secrets](std::string_view value) {
        // Short values (a "Y", a count) would match anywhere and are no secret.
        if (value.size() >= 8) {
            secrets.emplace(value);
        }
    };
    for (const devserver::HttpRequest& request : server.Received()) {
        if (const auto it = request.query.find("session"); it != request.query.end()) {
            keep(it->second);
        }
        boost::system::error_code error;
        const boost::json::value body = boost::json::parse(request.body, error);
        if (error || !body.is_object()) {
            continue;
        }
        for (const auto& [key, value] : body.as_object()) {
            const bool secret = key == "session" || key == "receipt" || key == "signature" ||
                                (key == "code" && request.path.find("restore") != std::string::npos);
            if (secret && value.is_string()) {
                keep(value.get_string());
            }
        }
    }
    return secrets;
}

// The log lines holding one of `secrets`, each with the secret's kind cut to its first letters.
std::vector<std::string> LinesHoldingSecrets(const std::vector<std::string>& lines,
                                             const std::set<std::string>& secrets) {
    std::vector<std::string> found;
    for (const std::string& line : lines) {
        for (const std::string& secret : secrets) {
            if (line.find(secret) != std::string::npos) {
                found.push_back("a secret starting \"" + secret.substr(0, 4) + "\" in: " +
                                line.substr(0, 160));
            }
        }
    }
    return found;
}

// The runner's own words for a command it could not carry out, or a shot that lost something.
constexpr std::string_view kRunnerComplaints[] = {
    "no live object at ", "scene ", "usage: ", "unknown command: ", "cannot write ", "tap on ",
};

// Everything that fails the script, one line each.
std::vector<std::string> FaultsOf(const Played& played, const fs::path& script) {
    std::vector<std::string> faults;
    for (const std::string& problem : HeaderOf(script).problems) {
        faults.push_back("header: " + problem);
    }
    if (played.status != 0) {
        faults.push_back("the runner's status is " + std::to_string(played.status));
    }
    for (const std::string& error : played.errors) {
        const bool noTemplate = error.starts_with("[UIManager] template");
        faults.push_back((noTemplate ? "a missing template: " : "an error line: ") + error);
    }
    std::istringstream out(played.out);
    bool inMissed = false;
    for (std::string line; std::getline(out, line);) {
        if (line.starts_with("  missing: ")) {
            inMissed = true;
            faults.push_back("a shot " + line.substr(2));
            continue;
        }
        if (inMissed && line.starts_with("    ")) {
            faults.push_back("a picture that did not draw: " + line.substr(4));
            continue;
        }
        inMissed = false;
        if (line.starts_with("  screen: ")) {
            faults.push_back("the screen check: " + line.substr(10));
            continue;
        }
        for (const std::string_view complaint : kRunnerComplaints) {
            if (line.starts_with(complaint)) {
                faults.push_back("the runner: " + line);
            }
        }
    }
    std::ifstream in(script);
    bool shot = false;
    for (std::string line; std::getline(in, line) && !shot;) {
        shot = line.starts_with("shot ");
    }
    if (!shot) {
        faults.push_back("no shot: the script shows nothing of where it went");
    }
    return faults;
}

std::string Tail(const std::string& text, size_t lines) {
    size_t at = text.size();
    for (size_t seen = 0; at > 0 && seen <= lines; --at) {
        seen += text[at - 1] == '\n' ? 1 : 0;
    }
    return text.substr(at);
}

class RoadScripts : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(logintest::StartStandIn(standIn));
        standIn.PinTheDayFarFromMidnight();
        // The shots are written where the script says, below the folder the runner runs in.
        fs::create_directories(folder / "build" / "run");
        fs::current_path(folder);
    }
    void TearDown() override {
        fs::current_path(before);
        // RUNWAY_ROAD_SHOTS=FOLDER keeps the pictures, to look at what a road's screens show.
        if (const char* keep = std::getenv("RUNWAY_ROAD_SHOTS"); keep != nullptr && *keep != 0) {
            fs::create_directories(keep);
            for (const fs::directory_entry& shot : fs::directory_iterator(folder / "build/run")) {
                if (shot.path().extension() == ".png") {
                    fs::copy_file(shot.path(), fs::path(keep) / shot.path().filename(),
                                  fs::copy_options::overwrite_existing);
                }
            }
        }
    }

    support::TempFolder folder{"road-scripts"};
    support::StandIn standIn;
    const fs::path before = fs::current_path();
};

TEST_P(RoadScripts, PlaysToItsEndWithNothingMissing) {
    const fs::path script = kScripts / (GetParam() + ".txt");
    const fs::path data = folder / "data";
    std::vector<std::string> lines;
    // The install a script continues is made first, as a person plays it by hand; its own faults
    // fail its own test.
    if (const std::string after = HeaderOf(script).after; !after.empty()) {
        ASSERT_TRUE(fs::exists(kScripts / after)) << "the header names " << after;
        const Played first = PlayScript(standIn, data, kScripts / after, lines);
        // What that road's screens show wrong is its own test's to report; here it only has to
        // have reached its end, which the runner's status alone cannot say any more.
        std::vector<std::string> stops = FaultsOf(first, kScripts / after);
        std::erase_if(stops, [](const std::string& fault) {
            return fault.starts_with("the screen check: ") ||
                   fault == "the runner's status is 1";
        });
        ASSERT_TRUE(stops.empty()) << after << " first:\n" << Tail(first.out, 40);
    }
    const Played played = PlayScript(standIn, data, script, lines);
    const std::vector<std::string> faults = FaultsOf(played, script);
    // One line each: a printed vector stops after a few dozen, and a road's screens can hold more.
    std::string listed;
    for (const std::string& fault : faults) {
        listed += "  " + fault + "\n";
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n"
                                << listed << "the runner's last lines:\n"
                                << Tail(played.out, 40);
    EXPECT_EQ(LinesHoldingSecrets(lines, SecretsSent(standIn.server)),
              std::vector<std::string>{});
    // Every request of the play is failed in every way by a sweep's row on its method and path,
    // but for those whose rows are still to pass.
    std::vector<std::string> unswept = Unswept(standIn.server.Received());
    std::erase_if(unswept, [](const std::string& request) {
        const std::vector<std::string>& notYet = RequestsNotYetSwept();
        return std::find(notYet.begin(), notYet.end(), request) != notYet.end();
    });
    EXPECT_EQ(unswept, std::vector<std::string>{}) << "requests no failure sweep fails";
}

// The grand tour once more, for a veteran (the stand-in's --veteran): every page it opens holds a
// long-time player's wears, items, pages, friends, mails, props and club, over the enlarged
// tables, and must still play to its end with nothing missing.
TEST(RoadScriptsVeteran, GrandTourPlaysToItsEndForAVeteran) {
    const support::TempFolder folder{"road-veteran"};
    support::StandIn standIn;
    std::string error;
    const std::optional<devserver::VeteranWorld> world =
        devserver::WriteVeteranTables(logintest::kContent / "Tables", folder / "Tables", {},
                                      &error);
    ASSERT_TRUE(world) << error;
    ASSERT_EQ(world->wearIds.size(), 40000u);
    ASSERT_EQ(world->itemIds.size(), 3000u);
    ASSERT_TRUE(devserver::MountTableContent(standIn.server, folder / "Tables",
                                             TableArchivePassword(), "/table", &error))
        << error;
    ASSERT_NO_FATAL_FAILURE(standIn.Start());
    standIn.game.SetNewAccountTutorialsDone(true);
    standIn.game.SetNewAccountVeteran(world);
    logintest::PointSignInAt(standIn.server.BaseUrl());
    standIn.PinTheDayFarFromMidnight();
    const std::vector<std::string> before = standIn.game.UserIds();
    const fs::path cwd = fs::current_path();
    fs::create_directories(folder / "build" / "run");
    fs::current_path(folder);
    const fs::path script = kScripts / "grand_tour.txt";
    std::vector<std::string> lines;
    const Played played = PlayScript(standIn, folder / "data", script, lines);
    fs::current_path(cwd);
    std::string listed;
    for (const std::string& fault : FaultsOf(played, script)) {
        listed += "  " + fault + "\n";
    }
    EXPECT_EQ(listed, "") << "the runner's last lines:\n" << Tail(played.out, 40);
    // The tour's player was the veteran: the new account holds the whole scale.
    std::string veteran;
    for (const std::string& user : standIn.game.UserIds()) {
        if (std::find(before.begin(), before.end(), user) == before.end() &&
            standIn.game.UserTable(user, "user_wear").size() > 0) {
            veteran = user;
        }
    }
    ASSERT_FALSE(veteran.empty());
    EXPECT_EQ(standIn.game.UserTable(veteran, "user_wear").size(), 40000u);
    EXPECT_EQ(standIn.game.UserTable(veteran, "user_item").size(), 3000u);
    EXPECT_EQ(standIn.game.UserTable(veteran, "user_mail").size(), 1000u);
    EXPECT_EQ(standIn.game.UserValue(veteran, "diary_pages").as_array().size(), 500u);
    EXPECT_EQ(standIn.game.UserValue(veteran, "friends").as_array().size(), 200u);
}

// What a play leaves, read as the test reads a real one: each kind of fault is found, and a clean
// play with a shot has none.
TEST(RoadScriptFaults, EachKindOfFaultIsFoundInWhatThePlayLeft) {
    const support::TempFolder folder("road-script-faults");
    const fs::path withShot = folder / "with_shot.txt";
    const fs::path withoutShot = folder / "without_shot.txt";
    std::ofstream(withShot) << "# accounts: past the tutorials\nscreen\nshot build/run/a.png\n";
    std::ofstream(withoutShot) << "# accounts: everyone\nscreen\n# shot build/run/a.png\n";
    const std::string wrote = "wrote build/run/a.png (720 x 1280, 40 widgets)\n";
    struct Case {
        const char* what;
        Played played;
        fs::path script;
        std::vector<std::string> faults;
    };
    const std::vector<Case> cases = {
        {"clean", {0, wrote, {}}, withShot, {}},
        {"missed pictures",
         {1,
          wrote + "  missing: 3 pictures, 0 characters without a font\n"
                  "    sprite icon_lost of UI/Atlas/Common x2\n"
                  "    texture bg_room\n"
                  "scene: MainLobby\n",
          {}},
         withShot,
         {"the runner's status is 1", "a shot missing: 3 pictures, 0 characters without a font",
          "a picture that did not draw: sprite icon_lost of UI/Atlas/Common x2",
          "a picture that did not draw: texture bg_room"}},
        {"log errors",
         {0, wrote,
          {"[UIManager] template not found : UIPopupNowhere", "[TableManager] a table is bad"}},
         withShot,
         {"a missing template: [UIManager] template not found : UIPopupNowhere",
          "an error line: [TableManager] a table is bad"}},
        {"commands that did not happen",
         {0,
          "no live object at UI Root/Page/UIShop after 15 s\nscene MainLobby after 60 s\n"
          "tap on UI Root/Page/x at (1, 2) reached UI Root/Popup/y\n" + wrote,
          {}},
         withShot,
         {"the runner: no live object at UI Root/Page/UIShop after 15 s",
          "the runner: scene MainLobby after 60 s",
          "the runner: tap on UI Root/Page/x at (1, 2) reached UI Root/Popup/y"}},
        {"no shot and a bad header",
         {0, "", {}},
         withoutShot,
         {"header: unknown accounts line: # accounts: everyone",
          "no shot: the script shows nothing of where it went"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FaultsOf(c.played, c.script), c.faults) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Roads, RoadScripts, ::testing::ValuesIn(ScriptNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return ParamName(info.param);
                         });

}  // namespace
}  // namespace reliability
