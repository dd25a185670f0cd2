// The brand-ambassador season: a player's season record, votes and feed post are named values of
// the account. A season runs for as long as the stand-in does; a player votes until the votes are
// spent (49002) and buys more with sapphires.

#include <algorithm>
#include <iterator>

#include "devserver/routes/feature_state.h"
#include "devserver/routes/routes.h"

namespace devserver {
namespace {

using rows::Number;

enum AmbassadorCode : int {
    kNoFeed = 49001,
    kNoVoteLeft = 49002,
    kNotEnoughSapphire = 49003,
    kAlreadyPlayed = 49004,
};

constexpr std::int64_t kVotesPerDay = 3;
constexpr std::int64_t kVotePrice = 10;

json::object& Season(Account& player) { return feature::AmbassadorSeason(player); }

}  // namespace

json::object& feature::AmbassadorSeason(Account& player) {
    json::value& season = player.Value("amb_user_data");
    if (!season.is_object()) {
        season = json::object{{"inv_brand_id", 0},         {"brand_ranking", 0},
                              {"vote_refill_remain", 0},   {"vote_cnt", kVotesPerDay},
                              {"reward_season", 1},        {"ranking", 0},
                              {"exp", 0},                  {"last_vote_refill_time", ""},
                              {"season_reward_yn", "N"},   {"pass_purchase_yn", "N"},
                              {"season_minigame_yn", "N"}};
    }
    return season.as_object();
}

namespace {

json::array& Votes(Account& player) {
    json::value& votes = player.Value("amb_votes");
    if (!votes.is_array()) {
        votes = json::array();
    }
    return votes.as_array();
}

// A look of "style_list" carries the outfit keys, then its background and frame.
constexpr const char* kLookExtraKeys[] = {"bg", "frame"};

// "style_list" holds one look with exactly the style keys, in order, each a number.
bool IsStyleList(const json::value& value) {
    const json::array* list = value.if_array();
    if (list == nullptr || list->size() != 1 || !list->front().is_object()) {
        return false;
    }
    const json::object& look = list->front().get_object();
    if (look.size() != std::size(feature::kWearKeys) + std::size(kLookExtraKeys)) {
        return false;
    }
    auto entry = look.begin();
    const auto keeps = [&entry](const char* key) {
        const bool kept = entry->key() == key && entry->value().is_int64();
        ++entry;
        return kept;
    };
    return std::all_of(std::begin(feature::kWearKeys), std::end(feature::kWearKeys), keeps) &&
           std::all_of(std::begin(kLookExtraKeys), std::end(kLookExtraKeys), keeps);
}

// "style_obj_list": objects of the photo-card fields but the id, each a decimal text.
bool IsStyleObjectList(const json::value* value) {
    if (value == nullptr) {
        return true;
    }
    static const std::vector<std::string> keys{"page_id", "type",  "deco_id", "pos_x", "pos_y",
                                               "scale",   "order", "spin",    "theme"};
    const json::array* list = value->if_array();
    if (list == nullptr || list->empty()) {
        return false;  // left out when there are no objects
    }
    for (const json::value& element : *list) {
        const json::object* object = element.if_object();
        if (object == nullptr || object->size() != keys.size()) {
            return false;
        }
        size_t at = 0;
        for (const auto& entry : *object) {
            if (entry.key() != keys[at++] || !entry.value().is_string()) {
                return false;
            }
        }
    }
    return true;
}

json::object FeedOf(Call& call, std::int64_t feed_day, std::int64_t feed_id,
                    std::int64_t brand_id) {
    const json::value* objects = call.body.if_contains("style_obj_list");
    return json::object{{"user_id", call.Player().Id()},
                        {"feed_day", feed_day},
                        {"feed_id", feed_id},
                        {"brand_id", brand_id},
                        {"style_list", call.body.at("style_list")},
                        {"style_obj_list", objects != nullptr ? *objects : json::array()}};
}

}  // namespace

namespace {

void AddGetAmb(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/amb",
                .query = {{"is_login", Json::Int}},
                .about = "{user_amb_achieve_data, room_complexity, last_feed_update, "
                         "user_amb_data, pass_data, pass_reward_data}: the season state"},
               [](Call& call) {
                   return Ok(json::object{{"user_amb_achieve_data", json::array()},
                                          {"room_complexity", 0},
                                          {"last_feed_update", ""},
                                          {"user_amb_data", Season(call.Player())},
                                          {"pass_data", json::object()},
                                          {"pass_reward_data", json::array()}});
               });
}

void AddPostAmbFeed(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/amb/feed",
                .body = {{"style_list", Json::Array}, {"brand_id", Json::Int}},
                .optional = {{"style_obj_list", Json::Array}},
                .about = "{amb_achv_data: []}: the player's feed post (day 1); 400 for a look "
                         "or objects not of the client's keys"},
               [](Call& call) {
                   if (!IsStyleList(call.body.at("style_list")) ||
                       !IsStyleObjectList(call.body.if_contains("style_obj_list"))) {
                       return Fail(kBadRequest);
                   }
                   json::value next = call.game.store.SharedValue("next_feed_id");
                   const std::int64_t id = next.is_int64() ? next.get_int64() : 1;
                   call.game.store.SetSharedValue("next_feed_id", id + 1);
                   call.Player().Value("amb_feed") = FeedOf(call, 1, id, call.Int("brand_id"));
                   return Ok(json::object{{"amb_achv_data", json::array()}});
               });
}

void AddPutAmbFeed(RouteRegistry& routes) {
    routes.Add({.method = "PUT",
                .path = "/v1/amb/feed",
                .body = {{"style_list", Json::Array},
                         {"feed_day", Json::Int},
                         {"feed_id", Json::Int}},
                .optional = {{"style_obj_list", Json::Array}},
                .about = "the feed id: the player's feed post replaced; 49001 for another id"},
               [](Call& call) {
                   if (!IsStyleList(call.body.at("style_list")) ||
                       !IsStyleObjectList(call.body.if_contains("style_obj_list"))) {
                       return Fail(kBadRequest);
                   }
                   json::value& feed = call.Player().Value("amb_feed");
                   if (!feed.is_object() ||
                       Number(feed.as_object(), "feed_id") != call.Int("feed_id")) {
                       return Fail(kNoFeed);
                   }
                   const std::int64_t brand = Number(feed.as_object(), "brand_id");
                   feed = FeedOf(call, call.Int("feed_day"), call.Int("feed_id"), brand);
                   return Ok(call.Int("feed_id"));
               });
}

void AddPostAmbVote(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/amb/vote",
                .body = {{"vote_to", Json::String}, {"unselected", Json::String}},
                .about = "{model_data, amb_achv_data, ans_yn, collected_point, selected_point, "
                         "unselected_point}: the vote kept; 49002 with no vote left"},
               [](Call& call) {
                   json::object& season = Season(call.Player());
                   if (Number(season, "vote_cnt") <= 0) {
                       return Fail(kNoVoteLeft);
                   }
                   season["vote_cnt"] = Number(season, "vote_cnt") - 1;
                   json::array& votes = Votes(call.Player());
                   votes.push_back(json::object{{"vote_to", call.Text("vote_to")},
                                                {"unselected", call.Text("unselected")}});
                   const std::int64_t selected = static_cast<std::int64_t>(std::count_if(
                       votes.begin(), votes.end(), [&](const json::value& vote) {
                           return vote.as_object().at("vote_to") == call.body.at("vote_to");
                       }));
                   season["exp"] = Number(season, "exp") + 1;
                   return Ok(json::object{{"model_data", json::object{{"user_id", call.Text("vote_to")}}},
                                          {"amb_achv_data", json::array()},
                                          {"ans_yn", "Y"},
                                          {"collected_point", season["exp"]},
                                          {"selected_point", selected},
                                          {"unselected_point", 0}});
               });
}

void AddPostAmbVoteBuy(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/amb/vote/buy",
                .body = {{"cnt", Json::Int}, {"pay_type", Json::Int}},
                .about = "{vote_cnt, free_sapphire, inapp_sapphire}: 10 sapphires a vote from the "
                         "pool of pay_type (0 in-app, 1 free); 49003 without them"},
               [](Call& call) {
                   const std::int64_t count = call.Int("cnt");
                   const char* pool = call.Int("pay_type") == 0 ? "inapp_sapphire" : "free_sapphire";
                   if (count <= 0 || !purse::Pay(call.Player(), pool, count * kVotePrice)) {
                       return Fail(kNotEnoughSapphire);
                   }
                   json::object& record = call.Player().Record();
                   json::object& season = Season(call.Player());
                   season["vote_cnt"] = Number(season, "vote_cnt") + count;
                   return Ok(json::object{{"vote_cnt", season["vote_cnt"]},
                                          {"free_sapphire", record["free_sapphire"]},
                                          {"inapp_sapphire", record["inapp_sapphire"]}});
               });
}

void AddGetAmbCatalogue(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/amb/catalogue",
                .about = "{model_cloth_detail, model_cloth_obj_detail, model_list: the feed "
                         "posts of two other players}"},
               [](Call& call) {
                   json::array models;
                   for (const std::string& id : call.game.store.UserIds()) {
                       if (id != call.Player().Id() && models.size() < 2) {
                           models.push_back(json::object{{"user_id", id}});
                       }
                   }
                   return Ok(json::object{{"model_cloth_detail", json::array()},
                                          {"model_cloth_obj_detail", json::array()},
                                          {"model_list", std::move(models)}});
               });
}

void AddGetAmbReward(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/amb/reward",
                .query = {{"r_type", Json::Int}, {"user_reward_id", Json::Int}},
                .about = "{r_type, user_reward_id, coin: 0}"},
               [](Call& call) {
                   return Ok(json::object{{"r_type", call.Int("r_type")},
                                          {"user_reward_id", call.Int("user_reward_id")},
                                          {"coin", 0}});
               });
}

void AddGetAmbRanking(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/amb/ranking",
                .about = "{all_ranking, brand_ranking, own_data}"},
               [](Call& call) {
                   return Ok(json::object{{"all_ranking", json::array()},
                                          {"brand_ranking", json::array()},
                                          {"own_data", Season(call.Player())}});
               });
}

void AddGetAmbFeed(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/amb/feed",
                .query = {{"rem_uid_list", Json::String}},
                .about = "{feed_cloth_data, feed_cloth_object_data, user_feed_data, "
                         "user_set_data, user_data}: the other players' feed posts, less those "
                         "of the comma-separated rem_uid_list"},
               [](Call& call) {
                   const std::string shown = "," + call.Text("rem_uid_list") + ",";
                   json::array feeds, users;
                   for (const std::string& id : call.game.store.UserIds()) {
                       if (id == call.Player().Id() || shown.find("," + id + ",") != std::string::npos) {
                           continue;
                       }
                       Account* other = call.FindAccount(id);
                       const json::value& feed = other->Value("amb_feed");
                       if (feed.is_object()) {
                           feeds.push_back(feed);
                           users.push_back(json::object{{"user_id", id}});
                       }
                   }
                   return Ok(json::object{{"feed_cloth_data", json::array()},
                                          {"feed_cloth_object_data", json::array()},
                                          {"user_feed_data", std::move(feeds)},
                                          {"user_set_data", json::array()},
                                          {"user_data", std::move(users)}});
               });
}

void AddGetAmbFeedMy(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/amb/feed/my",
                .about = "{feed_cloth, feed_cloth_object, feed_data: the player's feed post}"},
               [](Call& call) {
                   const json::value& feed = call.Player().Value("amb_feed");
                   return Ok(json::object{{"feed_cloth", json::array()},
                                          {"feed_cloth_object", json::array()},
                                          {"feed_data", feed.is_object() ? feed : json::object()}});
               });
}

void AddGetAmbCeleb(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/amb/celeb",
                .about = "{cloth_data, obj_data, feed_data, user_data, user_profile_data, "
                         "user_set_data, celeb_data}: no past ambassadors yet"},
               [](Call&) {
                   return Ok(json::object{{"cloth_data", json::array()},
                                          {"obj_data", json::array()},
                                          {"feed_data", json::array()},
                                          {"user_data", json::array()},
                                          {"user_profile_data", json::array()},
                                          {"user_set_data", json::array()},
                                          {"celeb_data", json::array()}});
               });
}

void AddPostAmbCeleb(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/amb/celeb",
                .body = {{"feed_id", Json::Int}},
                .about = "{reward_data: {coin: 0}}"},
               [](Call&) { return Ok(json::object{{"reward_data", json::object{{"coin", 0}}}}); });
}

void AddPostAmbMini(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/amb/mini",
                .body = {{"ans_type", Json::String}},
                .about = "{reward_data: {coin: 0}}: once a season (season_minigame_yn)"},
               [](Call& call) {
                   json::object& season = Season(call.Player());
                   const json::value& played = season["season_minigame_yn"];
                   if (played.is_string() && played.get_string() == "Y") {
                       return Fail(kAlreadyPlayed);
                   }
                   season["season_minigame_yn"] = "Y";
                   return Ok(json::object{{"reward_data", json::object{{"coin", 0}}}});
               });
}

}  // namespace

void AddAmbassadorRoutes(RouteRegistry& routes) {
    AddGetAmb(routes);
    AddPostAmbFeed(routes);
    AddPutAmbFeed(routes);
    AddPostAmbVote(routes);
    AddPostAmbVoteBuy(routes);
    AddGetAmbCatalogue(routes);
    AddGetAmbReward(routes);
    AddGetAmbRanking(routes);
    AddGetAmbFeed(routes);
    AddGetAmbFeedMy(routes);
    AddGetAmbCeleb(routes);
    AddPostAmbCeleb(routes);
    AddPostAmbMini(routes);
}

}  // namespace devserver
