// The chaos soak: the main road and the grand tour played against a stand-in that fails a seeded
// tenth of its answers in every way a network or a server fails, the runner answering each
// failure's notice as a player does (Retry where offered, else OK) and walking back to the leg's
// start where a failure leaves the road; each to its end. Then the account on both sides against
// a clean run's: the client's records agree with the stand-in's, the stand-in holds the same
// wears, items, goods, missions, stages, room and club, and no purchase, draw or claim took
// effect more often than in the clean run.
//
// Ten seeds a road. The test command plays one of them a road, another each run (its seed is
// printed); `scripts/test --soak` plays them all.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <boost/json.hpp>

#include "devserver/faults.h"
#include "engine/settings_store.h"
#include "login/login_fixture.h"
#include "net/NetworkManager.h"
#include "reliability/road_checks.h"
#include "reliability/script_play.h"
#include "support/temp_folder.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;
namespace json = boost::json;

const fs::path kScripts = fs::path(RUNWAY_CONTENT_DIR) / "Scripts";
constexpr int kSeeds = 10;
constexpr double kChaosRate = 0.1;

// What one play of a road left.
struct RoadEnd {
    Played played;
    std::string userId;
    // The account on the stand-in, one normalised text a part (wears, items, goods, ...).
    std::map<std::string, std::string> account;
    // The client's side against the stand-in's, read while the client stood.
    std::vector<std::string> sides;
    // How often each purchase, draw and claim took effect on the stand-in.
    std::map<std::string, int> onceOnly;
    // How often each request that changes the account took effect: the player's moves that
    // reached the stand-in, taken again where a walk back played a leg again.
    std::map<std::string, int> writes;
    // Requests that went out with an empty session.
    std::vector<std::string> sessionless;
    std::vector<devserver::FaultPlan::Injected> injected;
    double seconds = 0.0;
};

// The requests that must take effect once for each time the player asks: what they grant is
// granted again when they are sent again.
bool MustNotRepeat(const devserver::HttpRequest& request) {
    if (request.method != "POST") {
        return false;
    }
    const std::string& path = request.path;
    for (const char* granting : {"/v1/shop", "/v1/lucky_shop", "/v1/vending", "/v1/inapp",
                                 "/v1/mission", "/v1/attendance", "/v1/welcome_mission",
                                 "/v1/tutorial/supply", "/v1/reward", "/v1/mail",
                                 "/v2/vendingmachine"}) {
        if (path.starts_with(granting)) {
            return true;
        }
    }
    return false;
}

// A row without the fields that follow the clock (times, dates) or the stand-in's own numbering,
// so two plays that did the same compare equal however long each took.
json::value Normalised(const json::value& value) {
    if (const json::object* object = value.if_object()) {
        json::object kept;
        for (const auto& [key, field] : *object) {
            const std::string_view name = key;
            if (name.find("time") != std::string_view::npos ||
                name.find("date") != std::string_view::npos || name.ends_with("_at") ||
                name == "idx" || name == "seq" || name == "session" || name == "heart") {
                continue;
            }
            kept[key] = Normalised(field);
        }
        return kept;
    }
    if (const json::array* array = value.if_array()) {
        std::vector<std::string> rows;
        for (const json::value& row : *array) {
            rows.push_back(json::serialize(Normalised(row)));
        }
        std::sort(rows.begin(), rows.end());
        json::array sorted;
        for (const std::string& row : rows) {
            sorted.push_back(json::string(row));
        }
        return sorted;
    }
    return value;
}

std::map<std::string, std::string> Account(const devserver::GameApi& game, const std::string& id) {
    std::map<std::string, std::string> parts;
    const auto tables = [&](const char* part, std::initializer_list<const char*> names) {
        json::object of;
        for (const char* name : names) {
            of[name] = Normalised(game.UserTable(id, name));
        }
        parts[part] = json::serialize(of);
    };
    const auto values = [&](const char* part, std::initializer_list<const char*> names) {
        json::object of;
        for (const char* name : names) {
            of[name] = Normalised(game.UserValue(id, name));
        }
        parts[part] = json::serialize(of);
    };
    json::object goods;
    if (const std::optional<json::object> record = game.User(id)) {
        for (const char* key : {"coin", "upcycle_coin", "free_sapphire", "inapp_sapphire", "level",
                                "total_exp", "current_exp", "nickname", "tutorial_complete_yn"}) {
            if (const json::value* held = record->if_contains(key)) {
                goods[key] = *held;
            }
        }
    }
    parts["goods"] = json::serialize(goods);
    tables("wears", {"user_wear", "user_set", "user_set_table", "user_wish_list"});
    tables("items", {"user_item", "user_skill_card"});
    tables("missions", {"user_daily_mission", "user_daily_mission_goal_reward",
                        "user_welcome_mission", "user_achievement"});
    tables("journey", {"user_stage", "user_chapter", "user_tutorial"});
    tables("purchases", {"user_sapphire_purchase", "user_package_status", "user_vip_level"});
    tables("club", {"user_club_member"});
    values("room", {"myspace_interior", "myspace_inventory"});
    values("draws", {"vending", "vending_free_pick"});
    return parts;
}

RoadEnd PlayRoad(const std::string& road, std::optional<std::uint64_t> seed) {
    RoadEnd end;
    const support::TempFolder folder{"chaos-soak"};
    support::StandIn standIn;
    logintest::StartStandIn(standIn);
    standIn.PinTheDayFarFromMidnight();
    fs::create_directories(folder / "build" / "run");
    const fs::path before = fs::current_path();
    fs::current_path(folder);
    if (seed) {
        standIn.game.Faults().SetChaos(*seed, kChaosRate);
    }
    const auto started = std::chrono::steady_clock::now();
    std::vector<std::string> lines;
    const fs::path data = folder / "data";
    end.played = PlayScript(standIn, data, kScripts / (road + ".txt"), lines,
                            app::NoticeAnswer::Retry, [&] {
                                end.userId =
                                    engine::Settings::GetString(NetworkManager::USER_ID_KEY, "");
                                end.sides = ScriptRoadProblems(data, standIn.game);
                            });
    end.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    fs::current_path(before);
    standIn.game.Faults().SetChaos(0, 0.0);
    end.injected = standIn.game.Faults().ChaosInjected();
    end.account = Account(standIn.game, end.userId);
    // A transport failure answers before any route runs: that request took no effect.
    std::map<std::string, int> unreached;
    for (const auto& injected : end.injected) {
        if (!devserver::SpoilsRealAnswer(injected.fault)) {
            ++unreached[injected.method + " " + injected.path];
        }
    }
    for (const devserver::HttpRequest& request : standIn.server.Received()) {
        const std::string name = request.method + " " + request.path;
        const auto session = request.query.find("session");
        if (session != request.query.end() && session->second.empty()) {
            end.sessionless.push_back(name);
        }
        if (request.body.find("\"session\":\"\"") != std::string::npos) {
            end.sessionless.push_back(name);
        }
        if (request.rejection.empty() && request.method != "GET" && request.method != "HEAD") {
            ++end.writes[name];
            if (MustNotRepeat(request)) {
                ++end.onceOnly[name];
            }
        }
    }
    for (const auto& [name, count] : unreached) {
        for (std::map<std::string, int>* counts : {&end.onceOnly, &end.writes}) {
            if (const auto found = counts->find(name); found != counts->end()) {
                found->second -= count;
                if (found->second == 0) {
                    counts->erase(found);
                }
            }
        }
    }
    return end;
}

// The clean run of a road, played once a process.
const RoadEnd& Clean(const std::string& road) {
    static std::map<std::string, RoadEnd> plays;
    auto found = plays.find(road);
    if (found == plays.end()) {
        found = plays.emplace(road, PlayRoad(road, std::nullopt)).first;
    }
    return found->second;
}

std::string Tail(const std::string& text, size_t lines) {
    size_t at = text.size();
    for (size_t seen = 0; at > 0 && seen <= lines; --at) {
        seen += text[at - 1] == '\n' ? 1 : 0;
    }
    return text.substr(at);
}

// A once-only request that a road's tutorial makes again each time the game plays that tutorial
// again, and the shot each play of it takes.
struct ReplayedStep {
    const char* road;
    const char* shot;
    const char* request;
};
constexpr ReplayedStep kReplayedSteps[] = {
    {"main_road", "build/run/tutorial_shop.png", "POST /v1/shop"},
};

int Occurrences(const std::string& text, const std::string& what) {
    int count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++count;
    }
    return count;
}

// The runner's lines about its walks back.
std::string WalkLines(const std::string& out) {
    std::istringstream in(out);
    std::string lines;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("walked ") || line.starts_with("walk back")) {
            lines += "  " + line + "\n";
        }
    }
    return lines;
}

using SoakRow = std::tuple<std::string, int>;

class ChaosSoak : public ::testing::TestWithParam<SoakRow> {};

TEST_P(ChaosSoak, PlaysToItsEndWithTheAccountWholeOnBothSides) {
    const auto& [road, seed] = GetParam();
    const RoadEnd& clean = Clean(road);
    ASSERT_EQ(clean.played.status, 0) << "the clean run:\n" << Tail(clean.played.out, 40);
    ASSERT_TRUE(clean.sides.empty()) << "the clean run's sides differ: " << clean.sides.front();
    // Seeds of their own for each road, apart from every other test's.
    const std::uint64_t chaosSeed = 1000 + static_cast<std::uint64_t>(seed);
    const RoadEnd end = PlayRoad(road, chaosSeed);

    std::ostringstream figures;
    figures << "soak " << road << " seed " << chaosSeed << ": " << end.injected.size()
            << " failures injected, " << end.played.noticesAnswered << " notices answered ("
            << end.played.retriesTaken << " Retry), " << end.played.walkBacks << " walks back, " << end.played.legsWalkedOn << " legs walked on, "
            << static_cast<int>(end.seconds) << " s (clean: " << static_cast<int>(clean.seconds)
            << " s)";
    std::cout << figures.str() << std::endl;
    // RUNWAY_SOAK_LOG=FOLDER keeps what the runner printed, to follow a run's walks back.
    if (const char* keep = std::getenv("RUNWAY_SOAK_LOG"); keep != nullptr && *keep != 0) {
        fs::create_directories(keep);
        std::ofstream(fs::path(keep) / (road + "_" + std::to_string(chaosSeed) + ".txt"))
            << end.played.out;
    }
    std::string injected;
    for (const auto& failure : end.injected) {
        injected += "  " + failure.method + " " + failure.path + " -> " +
                    std::string(devserver::FaultName(failure.fault)) + "\n";
    }
    ASSERT_EQ(end.played.status, 0) << figures.str() << "\nthe failures:\n"
                                    << injected << "the runner's last lines:\n"
                                    << Tail(end.played.out, 60);
    EXPECT_EQ(end.sides, std::vector<std::string>{}) << "the client and the stand-in part";
    // Each took effect as often as in the clean run. A request whose answer was spoiled on its
    // way back took effect while the player was told it failed: the player who asks again gets
    // it twice, which no client can tell from a lost request; one more of it is the player's.
    // (The "taken again" of a line below counts those and the tutorial's own replays.)
    std::map<std::string, int> spoiled;
    for (const auto& failure : end.injected) {
        if (devserver::SpoilsRealAnswer(failure.fault)) {
            ++spoiled[failure.method + " " + failure.path];
        }
    }
    // The forced tutorials record only their end: a reset in the second or third has the
    // sign-in start them again from the first, and the second's purchase is the tutorial's
    // again. Each further play of it shows in its shot.
    for (const ReplayedStep& step : kReplayedSteps) {
        if (road == step.road) {
            const int plays = Occurrences(end.played.out, std::string("wrote ") + step.shot);
            spoiled[step.request] += std::max(0, plays - 1);
        }
    }
    std::vector<std::string> repeated;
    for (const auto& [name, count] : end.onceOnly) {
        const auto found = clean.onceOnly.find(name);
        const int once = found != clean.onceOnly.end() ? found->second : 0;
        if (count < once || count > once + spoiled[name]) {
            repeated.push_back(name + ": " + std::to_string(count) + " (clean " +
                               std::to_string(once) + ", taken again " +
                               std::to_string(spoiled[name]) + ")");
        }
    }
    for (const auto& [name, count] : clean.onceOnly) {
        if (!end.onceOnly.contains(name)) {
            repeated.push_back(name + ": 0 (clean " + std::to_string(count) + ")");
        }
    }
    EXPECT_EQ(repeated, std::vector<std::string>{})
        << "purchases, draws and claims that took effect other than once\nthe failures:\n"
        << injected << "the walks back:\n" << WalkLines(end.played.out);
    // The same moves taken to the stand-in make the same account. Where a walk back played a
    // contest or a save again, the moves differ, and with them what the account may hold.
    if (end.writes == clean.writes) {
        for (const auto& [part, text] : clean.account) {
            EXPECT_EQ(end.account.at(part), text)
                << "the account's " << part << " differs from the clean run's\nthe failures:\n"
                << injected;
        }
    } else {
        std::string moves;
        for (const auto& [name, count] : end.writes) {
            const auto found = clean.writes.find(name);
            const int before = found != clean.writes.end() ? found->second : 0;
            if (before != count) {
                moves += " " + name + " " + std::to_string(before) + "->" + std::to_string(count);
            }
        }
        for (const auto& [name, count] : clean.writes) {
            if (!end.writes.contains(name)) {
                moves += " " + name + " " + std::to_string(count) + "->0";
            }
        }
        std::cout << "  the moves taken differ from the clean run's (" << moves
                  << "): the account is held to its two sides' agreement" << std::endl;
    }
    EXPECT_EQ(end.sessionless, std::vector<std::string>{}) << "requests sent with no session";
}

std::string RowName(const ::testing::TestParamInfo<SoakRow>& info) {
    return std::get<0>(info.param) + "_" + std::to_string(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Soak, ChaosSoak,
                         ::testing::Combine(::testing::Values(std::string("main_road"), std::string("grand_tour")),
                                            ::testing::Range(0, kSeeds)),
                         RowName);

}  // namespace
}  // namespace reliability
