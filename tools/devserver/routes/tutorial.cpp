// The tutorials' progress, per player in "user_tutorial" (tutorial_id, complete_yn, supply_yn).
// A tutorial's supply is its rows of the sample's supply table (sapphires, coins, wears and items),
// given once. The client sends the finish of only some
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

// Gives the tutorial's rows of the supply table, in table order, and says what was given as the
// client's supply step reads it: the wears and items as their owned rows after the gift.
json::object Supply(Account& player, const json::array& table, std::int64_t tutorial) {
    constexpr std::int64_t kSapphire = 1;
    constexpr std::int64_t kCoin = 2;
    constexpr std::int64_t kWear = 6;
    constexpr std::int64_t kItem = 11;
    std::int64_t coins = 0;
    std::int64_t sapphires = 0;
    json::array wears;
    json::array items;
    for (const json::value& entry : table) {
        const json::object* supply = entry.if_object();
        if (supply == nullptr || Number(*supply, "tutorial_id") != tutorial) {
            continue;
        }
        const std::int64_t count = Number(*supply, "cnt");
        switch (Number(*supply, "reward_type")) {
        case kSapphire:
            purse::Add(player, "free_sapphire", count);
            sapphires += count;
            break;
        case kCoin:
            purse::Add(player, "coin", count);
            coins += count;
            break;
        case kWear:
            wears.push_back(purse::AddWear(player, Number(*supply, "reward_id"), count));
            break;
        case kItem:
            items.push_back(purse::AddItem(player, Number(*supply, "reward_id"), count));
            break;
        default:
            break;
        }
    }
    json::object given;
    if (coins != 0) {
        given["coin"] = coins;
    }
    if (sapphires != 0) {
        given["sapphire"] = sapphires;
    }
    if (!wears.empty()) {
        given["wear_reward"] = std::move(wears);
    }
    if (!items.empty()) {
        given["item_reward"] = std::move(items);
    }
    return given;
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
                .about = "{coin, sapphire, wear_reward, item_reward}: the tutorial's supply rows "
                         "given the first time (coin and sapphire the amounts given, the wears' "
                         "and items' rows as they are now), only the keys of what it gives; 0 "
                         "once supplied"},
               [](Call& call) {
                   Account& player = call.Player();
                   const std::int64_t id = call.Int("tutorial_id");
                   json::object& row = TutorialRow(player, id);
                   if (Text(row, "supply_yn") == "Y") {
                       return Ok(0);
                   }
                   row["supply_yn"] = "Y";
                   return Ok(Supply(player, call.game.settings.tutorialSupplyRows, id));
               });
}

}  // namespace devserver
