// The tutorials' progress, per player in "user_tutorial" (tutorial_id, complete_yn, supply_yn).
// A tutorial's reward is 100 coins, supplied once. The client sends the finish of only some
// tutorials; the finish of a forced one (1-3) also completes the forced ones before it, which the
// player cannot have skipped to reach it.

#include <string>

#include "devserver/routes/feature_state.h"
#include "devserver/routes/purse.h"
#include "devserver/routes/routes.h"
#include "devserver/routes/row_helpers.h"

namespace devserver {
namespace {

using rows::Number;
using rows::Text;

constexpr std::int64_t kLastForced = 3;

json::object& TutorialRow(Account& player, std::int64_t id) {
    json::array& tutorials = player.Table("user_tutorial");
    json::object* row = rows::Find(tutorials, "tutorial_id", id);
    if (row == nullptr) {
        tutorials.push_back(
            json::object{{"tutorial_id", id}, {"complete_yn", "N"}, {"supply_yn", "N"}});
        row = &tutorials.back().as_object();
    }
    return *row;
}

}  // namespace

namespace feature {

// The game's server keeps a record of every tutorial for a new account, none of them done but
// those the seed names; the client's supply step needs the record of its tutorial.
void StartTutorials(Account& account, const std::vector<std::int64_t>& done) {
    constexpr std::int64_t kTutorials = 34;
    for (std::int64_t id = 1; id <= kTutorials; ++id) {
        TutorialRow(account, id);
    }
    for (const std::int64_t id : done) {
        TutorialRow(account, id)["complete_yn"] = "Y";
    }
    OpenTutorialJourney(account);
}

void CompleteTutorial(Account& account, std::int64_t id) {
    TutorialRow(account, id)["complete_yn"] = "Y";
}

}  // namespace feature

void AddTutorialRoutes(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/tutorial",
                .query = {{"session", Json::String}},
                .about = "{user_tutorial_data}: the player's tutorial records"},
               [](Call& call) {
                   return Ok(json::object{{"user_tutorial_data", call.Player().Table("user_tutorial")}});
               });
    routes.Add({.method = "POST",
                .path = "/v1/tutorial",
                .body = {{"tutorial_id", Json::Int},
                         {"complete_type", Json::Int},
                         {"staging", Json::Int}},
                .about = "\"\": a tutorial started (0, 0) or finished (0, 1), or all finished "
                         "(tutorial 0, 1, 1: tutorial_complete_yn \"Y\")"},
               [](Call& call) {
                   Account& player = call.Player();
                   const std::int64_t id = call.Int("tutorial_id");
                   const std::int64_t all = call.Int("complete_type");
                   const std::int64_t staging = call.Int("staging");
                   if (all == 1 && staging == 1 && id == 0) {
                       for (json::value& row : player.Table("user_tutorial")) {
                           row.as_object()["complete_yn"] = "Y";
                       }
                       player.Record()["tutorial_complete_yn"] = "Y";
                       return Ok("");
                   }
                   if (all != 0 || id <= 0 || (staging != 0 && staging != 1)) {
                       return Fail(kBadRequest);
                   }
                   TutorialRow(player, id);
                   if (staging == 1) {
                       for (std::int64_t done = id <= kLastForced ? 1 : id; done <= id; ++done) {
                           TutorialRow(player, done)["complete_yn"] = "Y";
                       }
                   }
                   return Ok("");
               });
    routes.Add({.method = "POST",
                .path = "/v1/tutorial/supply",
                .body = {{"tutorial_id", Json::Int}},
                .about = "{coin}: the tutorial's reward (100 coins, coin the amount) the first "
                         "time; 0 once supplied"},
               [](Call& call) {
                   Account& player = call.Player();
                   json::object& row = TutorialRow(player, call.Int("tutorial_id"));
                   if (Text(row, "supply_yn") == "Y") {
                       return Ok(0);
                   }
                   row["supply_yn"] = "Y";
                   purse::Add(player, "coin", 100);
                   return Ok(json::object{{"coin", 100}});
               });
}

}  // namespace devserver
