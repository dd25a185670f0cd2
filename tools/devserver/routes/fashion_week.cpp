// The fashion week: the season, the player's entry with its submitted look, votes between two
// other players' looks, rankings, season rewards, the next season's pre-registration and the
// fashion-week event.
//
// The season runs through the server's settings' whole range of test dates (it is the same for
// every player); the player's entry is the row of the user table "user_fashion_week", which the
// login also reads.

#include "devserver/routes/feature_state.h"
#include "devserver/routes/routes.h"

namespace devserver {
namespace {

using namespace feature;
using rows::Number;
using rows::TextOnly;

constexpr int kVoteLimit = 10;
constexpr int kDelaySeconds = 600;
constexpr int kNoVotesLeft = 15003;
constexpr int kNotJoined = 15004;

json::object Season() {
    return json::object{{"season", 1},
                        {"start_date", "2024-01-01 00:00:00"},
                        {"end_date", "2099-12-31 00:00:00"},
                        {"vote_limit", kVoteLimit},
                        {"delay_seconds", kDelaySeconds}};
}

json::object& Entry(Call& call) {
    json::array& table = call.Player().Table("user_fashion_week");
    if (table.empty() || !table[0].is_object()) {
        table.clear();
        table.push_back(json::object{{"id", 1},
                                     {"user_id", call.Player().Id()},
                                     {"collected_vote", 0},
                                     {"percentile", 0},
                                     {"ranking", 0},
                                     {"vote_refill_remain", 0},
                                     {"daily_vote_cnt", 0},
                                     {"season_vote_cnt", 0},
                                     {"involved_yn", "N"},
                                     {"reward_yn", "N"},
                                     {"last_vote_time", ""},
                                     {"event_buff_end_time", ""}});
    }
    return table[0].as_object();
}

json::object LookOf(Account& account, std::string_view name) {
    const json::value& look = account.Value(name);
    if (look.is_object()) {
        return look.as_object();
    }
    json::object empty;
    for (const char* key : kWearKeys) {
        empty[key] = 0;
    }
    return empty;
}

}  // namespace

namespace {

void AddGetFashionWeek(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/fashion_week",
                .about = "{season_data, fashion_week_data, user_wear_data}: the season, the "
                         "player's entry and submitted look"},
               [](Call& call) {
                   return Ok(json::object{{"season_data", Season()},
                                          {"fashion_week_data", Entry(call)},
                                          {"user_wear_data", LookOf(call.Player(), "fashion_week_look")}});
               });
}

void AddPostFashionWeekRegist(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/fashion_week/regist",
                .body = {{"skin", Json::Int}},
                .optional = OutfitKeys(),
                .about = "{fashion_week_data}: the player joins the season with the worn look"},
               [](Call& call) {
                   json::object& entry = Entry(call);
                   call.Player().Value("fashion_week_look") = OutfitOf(call.body);
                   entry["involved_yn"] = "Y";
                   return Ok(json::object{{"fashion_week_data", entry}});
               });
}

void AddPostFashionWeekStyle(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/fashion_week/style",
                .body = {{"skin", Json::Int}, {"mode", Json::Int}},
                .optional = OutfitKeys(),
                .about = "{mode, user_wear_data}: the submitted look changes (mode 0), or the "
                         "next season's is registered (mode 2)"},
               [](Call& call) {
                   const std::int64_t mode = call.Int("mode");
                   if (mode != 0 && mode != 2) {
                       return Reply{kBadRequest, "mode"};
                   }
                   if (mode == 0 && TextOnly(Entry(call), "involved_yn") != "Y") {
                       return Fail(kNotJoined);
                   }
                   const json::object look = OutfitOf(call.body);
                   call.Player().Value(mode == 2 ? "fashion_week_reserve" : "fashion_week_look") =
                       look;
                   return Ok(json::object{{"mode", mode}, {"user_wear_data", look}});
               });
}

void AddGetFashionWeekMark(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/fashion_week/mark",
                .about = "{voting_list: [{user_id, nickname, look}]}: two other players' looks"},
               [](Call& call) {
                   json::array list;
                   for (const std::string& id : call.game.store.UserIds()) {
                       if (list.size() == 2) {
                           break;
                       }
                       Account* other = call.FindAccount(id);
                       if (other == nullptr || other == &call.Player()) {
                           continue;
                       }
                       json::object voter{{"user_id", id},
                                          {"nickname", TextOnly(other->Record(), "nickname")}};
                       voter["look"] = LookOf(*other, "fashion_week_look");
                       list.push_back(std::move(voter));
                   }
                   return Ok(json::object{{"voting_list", std::move(list)}});
               });
}

void AddPostFashionWeekMark(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/fashion_week/mark",
                .body = {{"vote_taker_id", Json::String}, {"vote_non_taker_id", Json::String}},
                .about = "{daily_vote_cnt, season_vote_cnt}: a vote for the taker's look; the "
                         "taker's look collects it"},
               [](Call& call) {
                   json::object& entry = Entry(call);
                   const std::int64_t spent = Number(entry, "daily_vote_cnt");
                   if (spent >= kVoteLimit) {
                       return Fail(kNoVotesLeft);
                   }
                   if (spent == 0) {
                       entry["vote_refill_remain"] = kDelaySeconds;
                   }
                   entry["daily_vote_cnt"] = spent + 1;
                   entry["season_vote_cnt"] = Number(entry, "season_vote_cnt") + 1;
                   entry["last_vote_time"] = call.Now();
                   if (Account* taker = call.FindAccount(call.Text("vote_taker_id"))) {
                       json::array& table = taker->Table("user_fashion_week");
                       if (!table.empty() && table[0].is_object()) {
                           json::object& theirs = table[0].as_object();
                           theirs["collected_vote"] = Number(theirs, "collected_vote") + 1;
                       }
                   }
                   return Ok(json::object{{"daily_vote_cnt", entry["daily_vote_cnt"]},
                                          {"season_vote_cnt", entry["season_vote_cnt"]}});
               });
}

void AddGetFashionWeekTopRanking(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/fashion_week/top_ranking",
                .about = "{ranking_list: [], own_data: {season_data, fashion_week_data}}"},
               [](Call& call) {
                   return Ok(json::object{
                       {"ranking_list", json::array()},
                       {"own_data", json::object{{"season_data", Season()},
                                                 {"fashion_week_data", Entry(call)}}}});
               });
}

void AddPostFashionWeekCoinReward(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/fashion_week/coin_reward",
                .about = "{coin}: coins for the votes the look collected"},
               [](Call& call) {
                   const std::int64_t coin = 10 * Number(Entry(call), "collected_vote");
                   purse::Add(call.Player(), "coin", coin);
                   return Ok(json::object{{"coin", coin}});
               });
}

void AddGetFashionWeekSeasonHistory(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/fashion_week/season_history",
                .about = "{season_id, ranking_list: []}: a past season (season_id optional)"},
               [](Call& call) {
                   return Ok(json::object{{"season_id", call.Int("season_id")},
                                          {"ranking_list", json::array()}});
               });
}

void AddGetFashionWeekSeasonReward(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/fashion_week/season_reward",
                .about = "{percentile, ranking, reward_yn}: the player's season result"},
               [](Call& call) {
                   json::object& entry = Entry(call);
                   return Ok(json::object{{"percentile", entry["percentile"]},
                                          {"ranking", entry["ranking"]},
                                          {"reward_yn", entry["reward_yn"]}});
               });
}

void AddPostFashionWeekSeasonReward(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/fashion_week/season_reward",
                .about = "{reward_data: []}: the season reward claimed"},
               [](Call& call) {
                   Entry(call)["reward_yn"] = "N";
                   return Ok(json::object{{"reward_data", json::array()}});
               });
}

void AddGetFashionWeekReserve(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/fashion_week/reserve",
                .about = "{reserve_data: {res_involved_yn, the 29 wear keys}}: the look "
                         "registered for the next season"},
               [](Call& call) {
                   const json::value& reserve = call.Player().Value("fashion_week_reserve");
                   json::object data{{"res_involved_yn", reserve.is_object() ? "Y" : "N"}};
                   for (const auto& entry : LookOf(call.Player(), "fashion_week_reserve")) {
                       data[entry.key()] = entry.value();
                   }
                   return Ok(json::object{{"reserve_data", std::move(data)}});
               });
}

void AddGetFashionWeekEventReward(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/fashion_week/event/reward",
                .query = {{"season_id", Json::Int}},
                .about = "{season_id, reward_list: []}: the fashion-week event's rewards"},
               [](Call& call) {
                   return Ok(json::object{{"season_id", call.Int("season_id")},
                                          {"reward_list", json::array()}});
               });
}

void AddPostFashionWeekEventReward(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/fashion_week/event/reward",
                .body = {{"group_id", Json::Int}},
                .about = "{group_id, reward_data: []}: an event reward group claimed"},
               [](Call& call) {
                   return Ok(json::object{{"group_id", call.Int("group_id")},
                                          {"reward_data", json::array()}});
               });
}

void AddPostFashionWeekEventCraft(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/fashion_week/event/craft",
                .body = {{"group_id", Json::Int}, {"target_wear_id", Json::Int}},
                .about = "{group_id, wear}: the event's wear made and owned"},
               [](Call& call) {
                   const std::int64_t wearId = call.Int("target_wear_id");
                   purse::AddWear(call.Player(), wearId, 1);
                   return Ok(json::object{
                       {"group_id", call.Int("group_id")},
                       {"wear", json::object{{"wear_id", wearId}, {"cnt", 1}}}});
               });
}

}  // namespace

void AddFashionWeekRoutes(RouteRegistry& routes) {
    AddGetFashionWeek(routes);
    AddPostFashionWeekRegist(routes);
    AddPostFashionWeekStyle(routes);
    AddGetFashionWeekMark(routes);
    AddPostFashionWeekMark(routes);
    AddGetFashionWeekTopRanking(routes);
    AddPostFashionWeekCoinReward(routes);
    AddGetFashionWeekSeasonHistory(routes);
    AddGetFashionWeekSeasonReward(routes);
    AddPostFashionWeekSeasonReward(routes);
    AddGetFashionWeekReserve(routes);
    AddGetFashionWeekEventReward(routes);
    AddPostFashionWeekEventReward(routes);
    AddPostFashionWeekEventCraft(routes);
}

}  // namespace devserver
