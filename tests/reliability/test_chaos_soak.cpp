// The chaos soak: the main road and the grand tour played against a stand-in that fails a seeded
// tenth of its answers in every way a network or a server fails, the runner answering each
// failure's notice as a player does (Retry where offered, else OK) and walking back to the leg's
// start where a failure leaves the road; each to its end. Then the account on both sides against
// a clean run's: the client's records agree with the stand-in's, the stand-in holds the same
// wears, items, goods, missions, stages, room and club (each part wherever the writes that can
// change it were taken alike), and no purchase, draw or claim took effect more often than in the
// clean run.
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
#include <iterator>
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
    // How often each request that changes the account took effect (its route took it and kept
    // what it changed): the player's moves, taken again where a walk back played a leg again.
    std::map<std::string, int> writes;
    // What each of those writes carried (its body, or a GET's query, without the session and
    // the clock), one entry a write that took effect.
    std::map<std::string, std::multiset<std::string>> moves;
    // Requests that went out with an empty session.
    std::vector<std::string> sessionless;
    std::vector<devserver::FaultPlan::Injected> injected;
    // The game's log, every level.
    std::vector<std::string> log;
    double seconds = 0.0;
};

// The requests that must take effect once for each time the player asks: what they grant is
// granted again when they are sent again.
// The stand-in's GETs that change the account: a won contest's result pays it, the claims pay
// their rewards, a slot opened for sapphires. They are writes as much as any POST.
bool ChangesTheAccount(const devserver::HttpRequest& request) {
    if (request.method == "HEAD") {
        return false;
    }
    if (request.method != "GET") {
        return true;
    }
    for (const char* path : {"/v1/stage/result", "/v1/mailbox/reward", "/v1/mailbox/reward/all",
                             "/v1/daily_mission/reward", "/v1/daily_mission_goal/reward",
                             "/v1/chapter/reward", "/v1/dispatch/slot"}) {
        if (request.path == path) {
            return true;
        }
    }
    return false;
}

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

// What each write the roads send can change of the account, by the parts Account reads, read off
// the stand-in's routes (tools/devserver/routes/). A write no row names may change any part, so
// a road that sends a new one compares less until it is named here.
struct WriteReach {
    const char* route;  // method and path; a path ending in '/' names the routes under it
    std::vector<std::string> parts;
    // The body's keys that make the write's move as far as those parts go; none: the whole body.
    std::vector<std::string> keys = {};
};
const std::vector<WriteReach>& Reaches() {
    static const std::vector<WriteReach> reaches = {
        // The sign-in, the sign-out, the terms' agreement and the push token touch the device's
        // record only; the checksums only read.
        {"POST /v1/session", {}},
        {"DELETE /v1/session", {}},
        {"POST /v1/trans", {}},
        {"POST /v1/push", {}},
        {"POST /v1/checksum/", {}},
        // Marks a tutorial started or finished, and all of them at the end.
        {"POST /v1/tutorial", {"journey", "goods"}},
        {"POST /v2/myspace/interior", {"room"}},
        // A look saved at a position, the profile's look chosen, a wear set put on a wish-list
        // slot; opening a slot adds one.
        {"PUT /v1/custom_set", {"wears"}},
        {"POST /v1/custom_set", {"wears"}},
        {"POST /v1/wishlist", {"wears"}},
        {"PUT /v1/wishlist", {"wears"}},
        {"POST /v1/shop", {"goods", "wears", "items"}},
        {"POST /v1/lucky_shop", {"goods", "wears", "items"}},
        {"POST /v1/lucky_shop/event", {"goods", "wears", "items"}},
        {"POST /v1/tutorial/supply", {"goods", "wears", "items"}},
        {"POST /v1/ticket/select", {"draws", "goods", "wears", "items"}},
        {"POST /v2/vendingmachine/pick", {"draws", "goods", "wears", "items"}},
        // A contest's start spends a heart (which follows the clock, so no part holds it) and a
        // play of a stage that has a number of them; its look is the stage's hint only. Its
        // result pays.
        {"POST /v1/stage", {"journey"}, {"stage_id"}},
        // The won contest's result: its coins and experience, the next stage, the missions it
        // counts, the level's reward and the vehicles the stage grants.
        {"GET /v1/stage/result", {"goods", "journey", "missions", "wears", "items"}},
        // A store purchase: its sapphires, its package's wears and items, the purchase records
        // and the VIP level they make.
        {"POST /v1/shop/inapp/verify", {"goods", "purchases", "wears", "items", "missions"}},
        // The claims: a mission's or a goal's reward, a mail's, a chapter's.
        {"GET /v1/daily_mission/reward", {"missions", "goods", "wears", "items"}},
        {"GET /v1/daily_mission_goal/reward", {"missions", "goods", "wears", "items"}},
        {"GET /v1/mailbox/reward", {"missions", "goods", "wears", "items"}},
        {"GET /v1/mailbox/reward/all", {"missions", "goods", "wears", "items"}},
        {"GET /v1/chapter/reward", {"journey", "goods"}},
    };
    return reaches;
}

// Writes that set state rather than add to it: sent again with the same moves they leave what
// the first left. A look saved or chosen, a wish-list slot filled, a room layout, a tutorial
// marked, a sign-in's device record.
const std::set<std::string>& SettingWrites() {
    static const std::set<std::string> setting = {
        "POST /v1/session",   "DELETE /v1/session", "POST /v1/trans",    "POST /v1/push",
        "POST /v1/tutorial",  "POST /v2/myspace/interior", "PUT /v1/custom_set",
        "POST /v1/custom_set", "POST /v1/wishlist",
    };
    return setting;
}

const WriteReach* ReachOf(const std::string& route) {
    const WriteReach* best = nullptr;
    for (const WriteReach& reach : Reaches()) {
        const std::string_view named = reach.route;
        const bool under = named.ends_with('/') && route.starts_with(named);
        if ((route == named || under) &&
            (best == nullptr || named.size() > std::string_view(best->route).size())) {
            best = &reach;
        }
    }
    return best;
}

// `keys`: the body's keys that make the move, or none for all of it.
std::string MoveOf(const devserver::HttpRequest& request, const std::vector<std::string>& keys) {
    if (request.method == "GET") {
        std::string query;
        for (const auto& [key, value] : request.query) {
            if (key != "session") {
                query += key + "=" + value + "&";
            }
        }
        return query;
    }
    boost::system::error_code error;
    json::value body = json::parse(request.body, error);
    if (error) {
        return request.body;
    }
    // The store signs a new receipt for each purchase of each run: the product is the move.
    if (json::object* fields = body.if_object()) {
        fields->erase("receipt");
        fields->erase("signature");
        if (!keys.empty()) {
            json::object kept;
            for (const std::string& key : keys) {
                if (const json::value* value = fields->if_contains(key)) {
                    kept[key] = *value;
                }
            }
            *fields = std::move(kept);
        }
    }
    return json::serialize(Normalised(body));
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
    const fs::path data = folder / "data";
    end.played = PlayScript(standIn, data, kScripts / (road + ".txt"), end.log,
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
    for (const devserver::HttpRequest& request : standIn.server.Received()) {
        const std::string name = request.method + " " + request.path;
        const auto session = request.query.find("session");
        if (session != request.query.end() && session->second.empty()) {
            end.sessionless.push_back(name);
        }
        if (request.body.find("\"session\":\"\"") != std::string::npos) {
            end.sessionless.push_back(name);
        }
        // A failure in place of the route, a refusal, a route that answered with an error: that
        // request changed nothing.
        if (request.changed_state && ChangesTheAccount(request)) {
            ++end.writes[name];
            const WriteReach* reach = ReachOf(name);
            end.moves[name].insert(MoveOf(request, reach != nullptr ? reach->keys
                                                                    : std::vector<std::string>{}));
            if (MustNotRepeat(request)) {
                ++end.onceOnly[name];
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


// Writes taken more often than in the clean run, or other ones, after which the account cannot
// be the clean run's: the player did more, and what it added stays. Each is named on the row's
// line of the parts it let go.
struct CannotHold {
    const char* route;
    const char* why;
};
constexpr CannotHold kCannotHold[] = {
    {"GET /v1/stage/result",
     "a contest won again pays its coins, experience, missions and chapter progress again (a "
     "reset in the forced tutorials plays them again from the first: they record only their end)"},
    {"POST /v1/stage", "a contest started again spends a play of its stage"},
    {"POST /v1/shop",
     "the second tutorial's blouse bought again as the tutorials are played again, or a "
     "purchase whose answer was lost after it was made bought again"},
    {"PUT /v1/wishlist", "a slot opened again after its answer was lost opens the next one"},
    {"POST /v2/vendingmachine/pick", "a pick taken again is another random draw"},
    {"POST /v1/lucky_shop", "a draw taken again is another random draw"},
    {"POST /v1/custom_set",
     "a look saved again where the road took up an earlier leg: the dress room opens as the "
     "first play left it, and the same taps make another look"},
    {"GET /v1/daily_mission/reward",
     "another mission claimed, which a contest won again completed first"},
};

std::string WhyItCannotHold(const std::string& route) {
    for (const CannotHold& kind : kCannotHold) {
        if (route == kind.route) {
            return kind.why;
        }
    }
    return "not named";
}

std::vector<std::string> PartsReached(const std::string& route, const RoadEnd& end) {
    if (const WriteReach* best = ReachOf(route); best != nullptr) {
        return best->parts;
    }
    std::vector<std::string> every;
    for (const auto& [part, text] : end.account) {
        every.push_back(part);
    }
    return every;
}

// The moves one run took that the other did not, each cut short: " [+MOVE -MOVE]".
std::string MovesApart(const std::multiset<std::string>& clean,
                       const std::multiset<std::string>& taken) {
    std::string apart;
    const auto add = [&apart](const std::multiset<std::string>& from,
                              const std::multiset<std::string>& without, char sign) {
        std::vector<std::string> left;
        std::set_difference(from.begin(), from.end(), without.begin(), without.end(),
                            std::back_inserter(left));
        for (const std::string& move : left) {
            apart += (apart.empty() ? "" : " ") + std::string(1, sign) +
                     (move.size() > 48 ? move.substr(0, 45) + "..." : move);
        }
    };
    add(taken, clean, '+');
    add(clean, taken, '-');
    return apart.empty() ? "" : " [" + apart + "]";
}

struct PartComparison {
    std::vector<std::string> compared;
    std::map<std::string, std::string> skipped;  // a part and why it was not compared
};

// `allowed` holds, for a once-only request, how many more times than the clean run's it may
// have taken effect (answers spoiled on their way back, the tutorial's replays).
PartComparison CompareParts(const RoadEnd& clean, const RoadEnd& end,
                            std::map<std::string, int>& allowed) {
    std::set<std::string> routes;
    for (const auto* writes : {&clean.writes, &end.writes}) {
        for (const auto& [name, count] : *writes) {
            routes.insert(name);
        }
    }
    std::map<std::string, std::string> why;
    for (const std::string& route : routes) {
        const auto count = [&](const RoadEnd& of) {
            const auto found = of.writes.find(route);
            return found != of.writes.end() ? found->second : 0;
        };
        const auto movesOf = [&](const RoadEnd& of) {
            const auto found = of.moves.find(route);
            return found != of.moves.end() ? found->second : std::multiset<std::string>{};
        };
        const int before = count(clean);
        const int now = count(end);
        if (movesOf(end) == movesOf(clean)) {
            continue;
        }
        // A write that sets may be taken again as often as it likes, but only with the moves it
        // took in the clean run: a look saved with other wears is another look.
        if (SettingWrites().contains(route)) {
            const std::multiset<std::string> cleanMoves = movesOf(clean);
            const std::multiset<std::string> takenMoves = movesOf(end);
            if (std::set<std::string>(cleanMoves.begin(), cleanMoves.end()) ==
                std::set<std::string>(takenMoves.begin(), takenMoves.end())) {
                continue;
            }
        }
        std::string reason = route + " " + std::to_string(before) + "->" + std::to_string(now);
        if (before == now) {
            reason += " (other moves)";
        } else if (end.onceOnly.contains(route) && now > before &&
                   now <= before + allowed[route]) {
            reason += " (an allowed repeat)";
        }
        reason += MovesApart(movesOf(clean), movesOf(end)) + ": " + WhyItCannotHold(route);
        for (const std::string& part : PartsReached(route, end)) {
            std::string& text = why[part];
            text += (text.empty() ? "" : ", ") + reason;
        }
    }
    PartComparison comparison;
    for (const auto& [part, text] : clean.account) {
        if (const auto found = why.find(part); found != why.end()) {
            comparison.skipped[part] = found->second;
        } else {
            comparison.compared.push_back(part);
        }
    }
    return comparison;
}

// The part-by-part comparison on small made-up plays: which parts it holds to the clean run's
// and which it lets go, and why.
struct PartsCase {
    const char* what;
    // Writes of the chaos run beyond the clean run's: route, body, reached the route or not.
    std::vector<std::tuple<std::string, std::string, bool>> more;
    std::vector<std::string> skipped;
};

RoadEnd MadePlay(const std::vector<std::tuple<std::string, std::string, bool>>& writes) {
    RoadEnd play;
    for (const char* part : {"goods", "wears", "items", "journey", "room", "club"}) {
        play.account[part] = "{}";
    }
    // One stopped before its route is on the stand-in's record as having changed nothing.
    for (const auto& [route, body, reached] : writes) {
        if (reached) {
            play.moves[route].insert(body);
            ++play.writes[route];
        }
    }
    return play;
}

TEST(SoakParts, ComparesAPartWhoseWritesWereTakenAlike) {
    const std::vector<std::tuple<std::string, std::string, bool>> clean = {
        {"POST /v1/stage", "10131", true},
        {"POST /v1/stage", "10132", true},
        {"POST /v2/myspace/interior", "layout", true},
        {"POST /v1/shop", "7", true},
    };
    const std::vector<PartsCase> cases = {
        {"the same moves", {}, {}},
        {"a room layout and a sign-in sent again", {{"POST /v2/myspace/interior", "layout", true},
                                                    {"POST /v1/session", "", true}}, {}},
        {"a room layout set to another one", {{"POST /v2/myspace/interior", "other", true}},
         {"room"}},
        {"a contest started again", {{"POST /v1/stage", "10131", true}}, {"journey"}},
        {"a contest won again", {{"GET /v1/stage/result", "stage_id=10131&", true}},
         {"goods", "items", "journey", "wears"}},
        {"a purchase stopped before the route", {{"POST /v1/shop", "7", false}}, {}},
        {"a write no table names", {{"POST /v1/club/join", "", true}},
         {"club", "goods", "items", "journey", "room", "wears"}},
    };
    for (const PartsCase& row : cases) {
        std::vector<std::tuple<std::string, std::string, bool>> taken = clean;
        taken.insert(taken.end(), row.more.begin(), row.more.end());
        std::map<std::string, int> allowed;
        const PartComparison parts = CompareParts(MadePlay(clean), MadePlay(taken), allowed);
        std::vector<std::string> skipped;
        for (const auto& [part, why] : parts.skipped) {
            skipped.push_back(part);
        }
        EXPECT_EQ(skipped, row.skipped) << row.what;
        EXPECT_EQ(parts.compared.size() + skipped.size(), 6U) << row.what;
    }
    // As many contests, but another stage in place of one: the count alone would let it by.
    std::vector<std::tuple<std::string, std::string, bool>> swapped = clean;
    std::get<1>(swapped[1]) = "10133";
    std::map<std::string, int> allowed;
    const PartComparison parts = CompareParts(MadePlay(clean), MadePlay(swapped), allowed);
    EXPECT_TRUE(parts.skipped.contains("journey"));
    EXPECT_NE(parts.skipped.at("journey").find("other moves"), std::string::npos);
    // A contest's start in another look is the same move as far as the account goes; another
    // stage is not.
    const auto start = [](const char* body) {
        devserver::HttpRequest request;
        request.method = "POST";
        request.path = "/v1/stage";
        request.body = body;
        return MoveOf(request, ReachOf("POST /v1/stage")->keys);
    };
    EXPECT_EQ(start(R"({"session":"a","stage_id":"10131","total_wear_cnt":2,"hair":10101})"),
              start(R"({"session":"b","stage_id":"10131","total_wear_cnt":3,"hair":10102})"));
    EXPECT_NE(start(R"({"stage_id":"10131","total_wear_cnt":2})"),
              start(R"({"stage_id":"10132","total_wear_cnt":2})"));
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
    // RUNWAY_SOAK_LOG=FOLDER keeps what the runner printed and the game's log, to follow a run's
    // walks back.
    if (const char* keep = std::getenv("RUNWAY_SOAK_LOG"); keep != nullptr && *keep != 0) {
        fs::create_directories(keep);
        const std::string name = road + "_" + std::to_string(chaosSeed);
        std::ofstream(fs::path(keep) / (name + ".txt")) << end.played.out;
        std::ofstream log(fs::path(keep) / (name + ".log"));
        for (const std::string& line : end.log) {
            log << line << "\n";
        }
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
    // Each part of the account is held to the clean run's wherever the writes that can change it
    // were taken as often, or differ only by writes that set what they set again.
    const PartComparison parts = CompareParts(clean, end, spoiled);
    for (const std::string& part : parts.compared) {
        EXPECT_EQ(end.account.at(part), clean.account.at(part))
            << "the account's " << part << " differs from the clean run's\nthe failures:\n"
            << injected << "the walks back:\n" << WalkLines(end.played.out);
    }
    std::string skipped;
    for (const auto& [part, why] : parts.skipped) {
        skipped += "\n    " + part + ": " + why;
    }
    std::cout << "  parts compared:";
    for (const std::string& part : parts.compared) {
        std::cout << " " << part;
    }
    std::cout << "; not compared: " << parts.skipped.size() << skipped << std::endl;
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
