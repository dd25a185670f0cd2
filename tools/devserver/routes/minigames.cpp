// The quiz, the dice board, the roulette, the sapphire recharge of quiz plays and dice, and the
// advertisements. Per account: "event_goods" ({event_type 1 the quiz or 2 the dice, season_id,
// cnt, max_cnt, refill_remain, last_refill_time}), "quiz" ({gather_point}), "marble" (the board's
// progress, played in dice.cpp) and the user table "user_advertisement_watch". The quiz itself
// is played in quiz.cpp; a roulette spin is the advertisement of the roulette's type (played in
// roulette.cpp), a garden reset of a player who has a theatre advertisement 6. Quiz plays cost
// the season's cost (free pool) or inapp_cost a play and restart its refill clock; dice cost 10
// sapphires of the pool named by pay_type (0 in-app, 1 free) and restart the refill clock (600
// seconds). An advertisement may be watched ten times.
//
// The in-app shop's advertisements pay for what the stand-in's own catalogue names, as many times
// as its limit allows (the client's advertisement_reward.json rows of type inapp):
//   ad 101  500 coins, 3 times     ad 102  two of item 29001, 2 times     ad 103  5 hearts, 3 times
// Their answer carries the grant under "reward_data", as new totals.

#include <optional>
#include <utility>

#include "devserver/routes/purse.h"
#include "devserver/routes/lent_handlers.h"
#include "devserver/routes/routes.h"
#include "devserver/routes/row_helpers.h"

namespace devserver {
namespace {


constexpr int kNoSuchEvent = 46002;
constexpr int kAdLimit = 48001;
constexpr int kAdWatchLimit = 10;
// Advertisement 6 pays for a reset of the designer theatre's garden (the value "theatre").
constexpr int kGardenAd = 6;
constexpr int kGardenCells = 9;
constexpr int kRechargePrice = 10;
constexpr int kRefillSeconds = 600;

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
                   // Quiz plays cost what the season in play says, and refill on its period.
                   const json::object* quizSeason = type == 1 ? quiz::SeasonInPlay(call) : nullptr;
                   if (type == 1 && quizSeason == nullptr) {
                       return Fail(kNoSuchEvent);
                   }
                   const std::int64_t price =
                       quizSeason != nullptr ? rows::Number(*quizSeason, pay == 0 ? "inapp_cost" : "cost")
                                             : kRechargePrice;
                   if (!purse::Pay(call.Player(), pay == 0 ? "inapp_sapphire" : "free_sapphire",
                                   price * count)) {
                       return Fail(purse::kNotEnough);
                   }
                   json::object& goods = quizSeason != nullptr ? quiz::Plays(call, *quizSeason) : Goods(call, type);
                   rows::AddTo(goods, "cnt", count);
                   goods["last_refill_time"] = call.Now();
                   goods["refill_remain"] =
                       quizSeason != nullptr ? rows::Number(*quizSeason, "recharge_time") : kRefillSeconds;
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
                         "grant as reward_data, for the roulette's (type 9) a spin: spinner_data: "
                         "{spinner_reward}, user_spinner: {acc_cnt}, reward_data, the day's first "
                         "free, then 10 sapphires (9001 short), for the garden's (6) "
                         "garden_init_data: {user_garden_data} after the reset; 48001 after "
                         "ten watches (the roulette's: its limit_cnt a day)"},
               [](Call& call) {
                   const std::int64_t ad = call.Int("ads_id");
                   if (std::optional<Reply> spun = roulette::Spin(call, ad)) {
                       return std::move(*spun);
                   }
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
    AddPostRechargeEvent(routes);
    AddPostAds(routes);
    AddGetAds(routes);
}

}  // namespace devserver
