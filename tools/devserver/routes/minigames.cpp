// The quiz, the dice board, the roulette, the sapphire recharge of quiz plays and dice, and the
// advertisements. Per account: "event_goods" ({event_type 1 the quiz or 2 the dice, season_id,
// cnt, max_cnt, refill_remain, last_refill_time}), "quiz" ({gather_point}), "marble" (the board's
// progress, played in dice.cpp), "roulette" and the user table "user_advertisement_watch". A
// quiz's right answer is question_id % 4 + 1; a roulette spin is advertisement 5, a
// garden reset of a player who has a theatre advertisement 6.
// Recharges cost 10 sapphires of the pool named by pay_type (0 in-app, 1 free) per play or die
// and restart the refill clock (600 seconds). An advertisement may be watched ten times.
//
// The in-app shop's advertisements pay for what the stand-in's own catalogue names, as many times
// as its limit allows (the client's advertisement_reward.json rows of type inapp):
//   ad 101  500 coins, 3 times     ad 102  two of item 29001, 2 times     ad 103  5 hearts, 3 times
// Their answer carries the grant under "reward_data", as new totals.

#include "devserver/routes/purse.h"
#include "devserver/routes/routes.h"
#include "devserver/routes/row_helpers.h"

namespace devserver {
namespace {

using rows::ObjectValue;

constexpr int kNothingLeft = 46001;
constexpr int kNoSuchEvent = 46002;
constexpr int kRouletteNotReady = 47001;
constexpr int kAdLimit = 48001;
constexpr int kAdWatchLimit = 10;
constexpr int kRouletteAd = 5;
// Advertisement 6 pays for a reset of the designer theatre's garden (the value "theatre").
constexpr int kGardenAd = 6;
constexpr int kGardenCells = 9;
constexpr int kRechargePrice = 10;
constexpr int kRefillSeconds = 600;
constexpr int kRouletteSpinsForReward = 5;

// One advertisement of the in-app shop: its limit and what one watch grants (a currency of the
// account record, or an item).
struct InappAd {
    std::int64_t id;
    std::int64_t limit;
    const char* currency;  // null for an item
    std::int64_t itemId;
    std::int64_t amount;
};
constexpr InappAd kInappAds[] = {
    {101, 3, "coin", 0, 500},
    {102, 2, nullptr, 29001, 2},
    {103, 3, "heart", 0, 5},
};

const InappAd* InappAdOf(std::int64_t id) {
    for (const InappAd& ad : kInappAds) {
        if (ad.id == id) {
            return &ad;
        }
    }
    return nullptr;
}

// Grants one watch of an in-app advertisement; the grant as the reward record answers it.
json::object GrantInappAd(Account& account, const InappAd& ad) {
    if (ad.currency != nullptr) {
        return json::object{{ad.currency, purse::Add(account, ad.currency, ad.amount)}};
    }
    return json::object{{"item_reward", purse::AddItem(account, ad.itemId, ad.amount)}};
}

// The quiz plays (1) or the dice (2) of the account, made when missing.
json::object& Goods(Call& call, std::int64_t type) {
    json::value& stored = call.Player().Value("event_goods");
    if (!stored.is_array()) {
        stored = json::array();
    }
    for (json::value& entry : stored.as_array()) {
        if (rows::Number(entry.as_object(), "event_type") == type) {
            return entry.as_object();
        }
    }
    stored.as_array().push_back(json::object{{"event_type", type},
                                             {"season_id", 1},
                                             {"cnt", type == 1 ? 3 : 5},
                                             {"max_cnt", type == 1 ? 3 : 5},
                                             {"refill_remain", kRefillSeconds},
                                             {"last_refill_time", call.Now()}});
    return stored.as_array().back().as_object();
}

json::object Consume(const json::object& goods) {
    json::object out;
    for (const char* key : {"season_id", "last_refill_time", "refill_remain", "cnt", "max_cnt"}) {
        out[key] = goods.at(key);
    }
    return out;
}

json::object& WatchRecord(Account& account, std::int64_t ad) {
    json::array& table = account.Table("user_advertisement_watch");
    for (json::value& row : table) {
        if (rows::Number(row.as_object(), "ad_id") == ad) {
            return row.as_object();
        }
    }
    table.push_back(json::object{{"ad_id", ad}, {"watch_cnt", 0}});
    return table.back().as_object();
}

}  // namespace

namespace {

void AddGetEventQuiz(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/event/quiz",
                .about = "{user_quiz_data: {gather_point}, event_consume_data: the quiz plays "
                         "{season_id, last_refill_time, refill_remain, cnt, max_cnt}}"},
               [](Call& call) {
                   json::object& quiz = ObjectValue(call.Player(), "quiz");
                   return Ok(json::object{
                       {"user_quiz_data",
                        json::object{{"gather_point", rows::Number(quiz, "gather_point")}}},
                       {"event_consume_data", Consume(Goods(call, 1))}});
               });
}

void AddPostEventQuiz(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/event/quiz",
                .body = {{"question_id", Json::Int}, {"answer_id", Json::Int}},
                .about = "{correct_yn, gather_point, event_consume_data}: one play; 46001 "
                         "without plays left"},
               [](Call& call) {
                   json::object& goods = Goods(call, 1);
                   if (rows::Number(goods, "cnt") < 1) {
                       return Fail(kNothingLeft);
                   }
                   rows::AddTo(goods, "cnt", -1);
                   json::object& quiz = ObjectValue(call.Player(), "quiz");
                   const bool right = call.Int("answer_id") == call.Int("question_id") % 4 + 1;
                   if (right) {
                       rows::AddTo(quiz, "gather_point", 10);
                   }
                   return Ok(json::object{{"correct_yn", right ? "Y" : "N"},
                                          {"gather_point", rows::Number(quiz, "gather_point")},
                                          {"event_consume_data", Consume(goods)}});
               });
}

void AddGetEventSpinner(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/event/spinner",
                .about = "{current_season_id, acc_cnt, acc_rewarded_yn, last_weekday, "
                         "last_play_date}"},
               [](Call& call) {
                   json::object& spinner = ObjectValue(call.Player(), "roulette");
                   const json::value* rewarded = spinner.if_contains("acc_rewarded_yn");
                   const json::value* played = spinner.if_contains("last_play_date");
                   return Ok(json::object{
                       {"current_season_id", 1},
                       {"acc_cnt", rows::Number(spinner, "acc_cnt")},
                       {"acc_rewarded_yn", rewarded != nullptr ? *rewarded : json::value("N")},
                       {"last_weekday", rows::Number(spinner, "last_weekday")},
                       {"last_play_date", played != nullptr ? *played : json::value("")}});
               });
}

void AddPostEventSpinner(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/event/spinner",
                .about = "{reward_data: {coin: 500}}: the reward of five spins, once; 47001 "
                         "before five spins or when taken"},
               [](Call& call) {
                   json::object& spinner = ObjectValue(call.Player(), "roulette");
                   const json::value* rewarded = spinner.if_contains("acc_rewarded_yn");
                   if (rows::Number(spinner, "acc_cnt") < kRouletteSpinsForReward ||
                       (rewarded != nullptr && *rewarded == json::value("Y"))) {
                       return Fail(kRouletteNotReady);
                   }
                   spinner["acc_rewarded_yn"] = "Y";
                   purse::Add(call.Player(), "coin", 500);
                   return Ok(json::object{{"reward_data", json::object{{"coin", 500}}}});
               });
}

void AddPostRechargeEvent(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/recharge/event",
                .body = {{"event_type", Json::Int}, {"cnt", Json::Int}, {"pay_type", Json::Int}},
                .about = "{event_consume_data, inapp_sapphire, free_sapphire}: cnt quiz plays (1) "
                         "or dice (2) bought; 9001 when the pool does not reach, 46002 for "
                         "another event"},
               [](Call& call) {
                   const std::int64_t type = call.Int("event_type");
                   const std::int64_t count = call.Int("cnt");
                   const std::int64_t pay = call.Int("pay_type");
                   if ((type != 1 && type != 2) || count < 1 || (pay != 0 && pay != 1)) {
                       return Fail(kNoSuchEvent);
                   }
                   json::object& record = call.Player().Record();
                   if (!purse::Pay(call.Player(), pay == 0 ? "inapp_sapphire" : "free_sapphire",
                                   kRechargePrice * count)) {
                       return Fail(purse::kNotEnough);
                   }
                   json::object& goods = Goods(call, type);
                   rows::AddTo(goods, "cnt", count);
                   goods["last_refill_time"] = call.Now();
                   goods["refill_remain"] = kRefillSeconds;
                   return Ok(
                       json::object{{"event_consume_data", Consume(goods)},
                                    {"inapp_sapphire", rows::Number(record, "inapp_sapphire")},
                                    {"free_sapphire", rows::Number(record, "free_sapphire")}});
               });
}

void AddPostAds(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/ads",
                .body = {{"ads_id", Json::Int}},
                .about = "{ad_id, watch_cnt}, for an in-app advertisement (101-103, limits 3, 2, 3) its "
                         "grant as reward_data, for the roulette's advertisement (5) also "
                         "acc_cnt and spin_result, for the garden's (6) garden_init_data: "
                         "{user_garden_data} after the reset; 48001 after ten watches"},
               [](Call& call) {
                   const std::int64_t ad = call.Int("ads_id");
                   const InappAd* inapp = InappAdOf(ad);
                   json::object& watched = WatchRecord(call.Player(), ad);
                   if (rows::Number(watched, "watch_cnt") >=
                       (inapp != nullptr ? inapp->limit : kAdWatchLimit)) {
                       return Fail(kAdLimit);
                   }
                   rows::AddTo(watched, "watch_cnt", 1);
                   json::object msg{{"ad_id", ad}, {"watch_cnt", watched["watch_cnt"]}};
                   if (inapp != nullptr) {
                       msg["reward_data"] = GrantInappAd(call.Player(), *inapp);
                   }
                   if (ad == kRouletteAd) {
                       json::object& spinner = ObjectValue(call.Player(), "roulette");
                       rows::AddTo(spinner, "acc_cnt", 1);
                       spinner["last_play_date"] = call.Now();
                       msg["acc_cnt"] = spinner["acc_cnt"];
                       msg["spin_result"] = rows::Number(spinner, "acc_cnt") % 8 + 1;
                   }
                   json::value& theatre = call.Player().Value("theatre");
                   json::value* garden = theatre.is_object()
                                             ? theatre.as_object().if_contains("garden_data")
                                             : nullptr;
                   if (ad == kGardenAd && garden != nullptr && garden->is_object()) {
                       json::object& cells = garden->as_object();
                       cells["winning_position_id"] =
                           rows::Number(cells, "winning_position_id") % kGardenCells + 1;
                       theatre.as_object()["dig_history"] = json::array();
                       msg["garden_init_data"] = json::object{{"user_garden_data", cells}};
                   }
                   return Ok(std::move(msg));
               });
}

void AddGetAds(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/ads",
                .query = {{"session", Json::String}, {"ads_id", Json::Int}},
                .about = "{ad_id, watch_cnt, watch_limit}: how often the advertisement was "
                         "watched; nothing counted"},
               [](Call& call) {
                   const std::int64_t ad = call.Int("ads_id");
                   json::object& watched = WatchRecord(call.Player(), ad);
                   return Ok(json::object{{"ad_id", ad},
                                          {"watch_cnt", watched["watch_cnt"]},
                                          {"watch_limit", kAdWatchLimit}});
               });
}

}  // namespace

void AddMiniGameRoutes(RouteRegistry& routes) {
    AddGetEventQuiz(routes);
    AddPostEventQuiz(routes);
    AddGetEventSpinner(routes);
    AddPostEventSpinner(routes);
    AddPostRechargeEvent(routes);
    AddPostAds(routes);
    AddGetAds(routes);
}

}  // namespace devserver
