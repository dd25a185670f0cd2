// The brand-ambassador season: a player's season record, votes and feed posts are named values of
// the account. The season is the sample's row in play on the stand-in's clock; a post's day is
// its season day (1 on the start date, in calendar days), as reg_day_index and last_feed_update
// carry it. Votes refill on that clock up to the season's ceiling; a player votes until they are
// spent (49002) and buys more with sapphires.

#include <algorithm>
#include <iterator>
#include <optional>

#include "devserver/routes/feature_state.h"
#include "devserver/seed.h"
#include "devserver/routes/routes.h"

namespace devserver {
namespace {

using rows::Number;

// A plain enum over int, so its values convert to int without a cast. Two of them serve more than
// one route: kNoFeed answers both an edit of a wrong post and a celebration of an unknown look,
// and kNoSeason both a post out of season and a mini-game before a season has ended.
enum AmbassadorCode : int {
    kNoFeed = 49001,
    kNoVoteLeft = 49002,
    kNotEnoughSapphire = 49003,
    kAlreadyPlayed = 49004,
    kNoSeason = 49005,
    kPostedToday = 49006,
    kCelebratedToday = 49007,
    kNoRewardWaiting = 49008,
};
// A feed page holds the posts of at most this many other players.
constexpr size_t kFeedPage = 10;
// The sample's contest brands and how crowded each is.
constexpr std::pair<std::int64_t, std::int64_t> kBrandCrowding[] = {{17, 2}, {18, 1}, {1001, 3}, {8001, 1}};

// The vote count a season record is created with. It does not drive the refills: joining replaces
// it with the season row's max_cnt, and from then on the row's recharge_time sets the pace.
constexpr std::int64_t kVotesPerDay = 3;
// Sapphires for one vote, so buying 3 votes takes 30.
constexpr std::int64_t kVotePrice = 10;

// A short name for this source. The record is created on first use, so callers get a usable
// reference and need no null check, but even a look at the season may write to the account.
json::object& Season(Account& player) { return feature::AmbassadorSeason(player); }

// The sample's season row in play at `now`, or none.
std::optional<json::object> SeasonInPlay(Call& call) {
    // The season table is read as a copy and the row is returned as a copy too, so callers can
    // keep it while they change the store. Changes made to the row are not saved.
    const std::int64_t now = feature::SecondsOf(call.Now());
    const json::value seasons = call.game.store.SharedValue(kAmbassadorSeasonsValue);
    if (!seasons.is_array()) {
        return std::nullopt;
    }
    for (const json::value& entry : seasons.as_array()) {
        const json::object* row = entry.if_object();
        // Both ends are exclusive: in the very second of start_date or end_date the season is not
        // in play. If two rows overlap, the first in table order wins.
        if (row != nullptr && feature::SecondsOf(rows::Text(*row, "start_date")) < now &&
            now < feature::SecondsOf(rows::Text(*row, "end_date"))) {
            return *row;
        }
    }
    return std::nullopt;
}

// Whole days on the scale of SecondsOf. Two times a few minutes apart but on either side of
// midnight on that scale fall on different days, which is what the daily limits on posts and
// celebrations count by.
std::int64_t DayOf(std::string_view time) { return feature::SecondsOf(time) / 86400; }

// The season day of `now` in `row`: 1 on its start date.
std::int64_t SeasonDay(const json::object& row, const std::string& now) {
    // Counts midnights, not spans of 24 hours. For a season that starts on the 10th at 18:00, the
    // 11th at 01:00 is 11 - 10 + 1 = day 2, though just seven hours have passed.
    return DayOf(now) - DayOf(rows::Text(row, "start_date")) + 1;
}

// Brand 0 stands for not joined: the record is created with it, and the first post of the season
// route replaces it with the chosen brand.
bool Joined(Account& player) { return Number(Season(player), "inv_brand_id") != 0; }

// The refills due by now, one by one, up to the season's ceiling.
void Refill(Call& call) {
    const std::optional<json::object> row = SeasonInPlay(call);
    json::object& season = Season(call.Player());
    // Without a season in play, before joining, or with a recharge_time of 0 or less, the votes
    // stay as they are. A recharge time of 0 would otherwise fill the stock at once.
    if (!row || !Joined(call.Player()) || Number(*row, "recharge_time") <= 0) {
        return;
    }
    const std::int64_t now = feature::SecondsOf(call.Now());
    // Grants votes one at a time until the next is not yet due or the stock is full. With max_cnt
    // 5, recharge_time 3600, 2 votes, a last refill at 10:00 and now 12:30, votes come due at
    // 11:00 and 12:00: the count becomes 4 and the next is due at 13:00. A stock at or above the
    // ceiling, as after a purchase, is left alone.
    while (Number(season, "vote_cnt") < Number(*row, "max_cnt")) {
        // vote_refill_remain is the wait in seconds counted from last_vote_refill_time, not from
        // now, so the two fields must be written together.
        const std::int64_t next = feature::SecondsOf(rows::Text(season, "last_vote_refill_time")) +
                                  Number(season, "vote_refill_remain");
        if (next > now) {
            return;
        }
        // The clock moves on to the moment the vote was due and not to now. In the example above
        // this keeps the half hour since 12:00 as progress towards the next vote.
        season["last_vote_refill_time"] = feature::TimeText(next);
        season["vote_refill_remain"] = Number(*row, "recharge_time");
        season["vote_cnt"] = Number(season, "vote_cnt") + 1;
    }
}

}  // namespace

// Defined outside the unnamed namespace, since it is a member of feature and can be called from
// other sources. It returns a reference into the account's stored value, so what callers write
// through it is kept. A value that is not an object is replaced whole by the starting record
// below.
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

// Creates the list on first use, like the season record. The vote route appends a pair of chosen
// and passed-over user ids per vote.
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
    // Turned away here are a list with no look or with several, and an entry that is not an
    // object, so the lines below can take the front as an object.
    if (list == nullptr || list->size() != 1 || !list->front().is_object()) {
        return false;
    }
    const json::object& look = list->front().get_object();
    // The exact size is checked before the walk. The walk takes one entry per expected key, so
    // with fewer entries the iterator would run past the end of the look.
    if (look.size() != std::size(feature::kWearKeys) + std::size(kLookExtraKeys)) {
        return false;
    }
    auto entry = look.begin();
    // The iterator is captured by reference because std::all_of takes its predicate by value: the
    // two calls below use copies of this lambda but must share one position. The second call goes
    // on where the first stopped, at the background and frame keys. Since the walk compares
    // position by position, the right keys in another order fail, as does a number stored as a
    // floating-point value.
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
    // Null means the field was left out of the call, which is allowed. A list that is present has
    // to hold at least one object.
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
        // With the sizes equal, the index into keys below cannot run past its end.
        if (object == nullptr || object->size() != keys.size()) {
            return false;
        }
        size_t at = 0;
        for (const auto& entry : *object) {
            // Key and position must both agree, and the value must be a text even where it holds a
            // number; KeepLook turns these texts into numbers.
            if (entry.key() != keys[at++] || !entry.value().is_string()) {
                return false;
            }
        }
    }
    return true;
}

// Creates the list when there is none, so it writes even when called to read. Code that looks at
// other players' posts reads the "amb_feeds" value directly instead. New posts go at the end, and
// for that reason Pair and the vote route take the back of the list as the latest post.
json::array& Posts(Account& player) {
    json::value& posts = player.Value("amb_feeds");
    if (!posts.is_array()) {
        posts = json::array();
    }
    return posts.as_array();
}

// The pointer leads into the stored list, so the edit route can change the post in place. Adding a
// post may move the elements and leave the pointer dangling; finish with it first. Null means no
// post carries that day.
json::object* PostOfDay(Account& player, std::int64_t day) {
    for (json::value& post : Posts(player)) {
        if (Number(post.as_object(), "reg_day_index") == day) {
            return &post.as_object();
        }
    }
    return nullptr;
}

// The look and placed objects of the call, kept on a post.
void KeepLook(Call& call, json::object& post) {
    // Expects a body that has passed IsStyleList and IsStyleObjectList, and a post that already
    // has its id. Look and objects are both replaced: an edit sent without style_obj_list leaves
    // the post with an empty object list.
    post["look"] = call.body.at("style_list").as_array().front();
    json::array objects;
    if (const json::value* list = call.body.if_contains("style_obj_list")) {
        // Object ids count from 1 within the post, so three objects get 1, 2 and 3 and other posts
        // use the same numbers. The feed_id beside them tells the objects of different posts
        // apart.
        std::int64_t id = 1;
        for (const json::value& element : list->as_array()) {
            json::object object{{"id", id++}, {"feed_id", post["id"]}};
            // The client's decimal texts are stored as numbers, "12" as 12; a text that does not
            // start with a number becomes 0. page_id is checked on the way in but not kept.
            for (const char* key : {"type", "deco_id", "pos_x", "pos_y", "scale", "order", "spin", "theme"}) {
                object[key] = std::atoll(rows::Text(element.as_object(), key).c_str());
            }
            objects.push_back(std::move(object));
        }
    }
    post["objects"] = std::move(objects);
}

// A post's owner entry, outfit and objects, as the feed answers carry them.
json::object PostEntry(const json::object& post, Account& owner) {
    // Name and country are read from the owner's record when the answer is made, so a renamed
    // player's old posts show the new name. The brand comes from the post itself, under both keys.
    // The at() calls throw for a missing key, so a post must be stored with the complete set that
    // the POST route gives it.
    json::object entry{{"id", post.at("id")},
                       {"user_id", owner.Id()},
                       {"nickname", rows::Text(owner.Record(), "nickname")},
                       {"country_code", rows::Text(owner.Record(), "profile_country_code")},
                       {"reg_day_index", post.at("reg_day_index")},
                       {"reg_time", post.at("reg_time")},
                       {"brand_id", post.at("brand_id")},
                       {"inv_brand_id", post.at("brand_id")},
                       {"feed_vote_cnt", post.at("feed_vote_cnt")},
                       {"appearing_cnt", post.at("appearing_cnt")}};
    return entry;
}
// Works on a copy of the look, so the two id keys go into the answer and not into the stored post.
json::object PostCloth(const json::object& post) {
    json::object cloth = post.at("look").as_object();
    cloth["feed_id"] = post.at("id");
    cloth["id"] = post.at("id");
    return cloth;
}
// Puts the objects of several posts into one flat list. This works because KeepLook wrote the
// post's id into each of them.
void AppendObjects(const json::object& post, json::array& into) {
    for (const json::value& object : post.at("objects").as_array()) {
        into.push_back(object);
    }
}
// The owner's profile entry: the nickname and the frame, title and name tag in use.
json::object Owner(Account& owner) {
    const json::object& user = owner.Record();
    return json::object{{"user_id", owner.Id()},
                        {"nickname", rows::Text(user, "nickname")},
                        {"using_album", rows::Number(user, "using_album")},
                        {"using_entitle_id", rows::Number(user, "using_entitle_id")},
                        {"using_name_tag", rows::Number(user, "using_name_tag")}};
}
// The owner's profile look, or only the owner's id when nothing is saved at the profile place.
json::object OwnerLook(Account& owner) {
    std::optional<json::object> look = rows::ProfileLook(owner);
    return look ? std::move(*look) : json::object{{"user_id", owner.Id()}};
}

}  // namespace

namespace {

// Two other players' latest posts, each counted as shown once more.
json::object Pair(Call& call) {
    // Takes the first two players with posts in the order of UserIds, fewer when there are not so
    // many. Once two are chosen the loop still runs to its end, but passes over the rest without
    // changing them.
    json::array cloth, objects, models;
    for (const std::string& id : call.game.store.UserIds()) {
        Account* other = id != call.Player().Id() ? call.FindAccount(id) : nullptr;
        json::value* posts = other != nullptr ? &other->Value("amb_feeds") : nullptr;
        if (posts == nullptr || !posts->is_array() || posts->as_array().empty() || models.size() == 2) {
            continue;
        }
        // A reference into the other player's stored posts, so the raised count is kept. It is
        // raised before PostEntry runs, and the answer carries the new number. The vote route
        // divides by this count, so showing a post lowers its score until it draws more votes.
        json::object& post = posts->as_array().back().as_object();
        post["appearing_cnt"] = Number(post, "appearing_cnt") + 1;
        models.push_back(PostEntry(post, *other));
        cloth.push_back(PostCloth(post));
        AppendObjects(post, objects);
    }
    return json::object{{"model_cloth_detail", std::move(cloth)},
                        {"model_cloth_obj_detail", std::move(objects)},
                        {"model_list", std::move(models)}};
}

void AddGetAmb(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/amb",
                .query = {{"is_login", Json::Int}},
                .about = "{user_amb_achieve_data, room_complexity, last_feed_update, "
                         "user_amb_data, pass_data, pass_reward_data}: the season state; the "
                         "brands' crowding while the player has not joined the season in play, "
                         "the season day of the last post"},
               [](Call& call) {
                   // Refills are not run by a timer but worked out when a route needs them. Doing
                   // it first makes the vote count in user_amb_data the current one.
                   Refill(call);
                   const std::optional<json::object> row = SeasonInPlay(call);
                   // Stays null once the player has joined and a season is in play; otherwise it
                   // becomes the list of brands to choose from.
                   json::value crowding = nullptr;
                   if (!row || !Joined(call.Player())) {
                       json::array brands;
                       for (const auto& [brand, level] : kBrandCrowding) {
                           brands.push_back(json::object{{"brand_id", brand}, {"complexity", level}});
                       }
                       crowding = std::move(brands);
                   }
                   // Takes the highest day over the posts, and stays 0 for a player who has none.
                   std::int64_t last = 0;
                   for (const json::value& post : Posts(call.Player())) {
                       last = std::max(last, Number(post.as_object(), "reg_day_index"));
                   }
                   return Ok(json::object{{"user_amb_achieve_data", call.Player().Table("user_amb_achievement")},
                                          {"room_complexity", std::move(crowding)},
                                          {"last_feed_update", last},
                                          {"user_amb_data", Season(call.Player())},
                                          {"pass_data", json::object{{"id", 1}, {"exp", 0}, {"level", 0}}},
                                          {"pass_reward_data", json::array()}});
               });
}
// The look, the season and today's post are checked before anything is joined, numbered or stored,
// so a refused call uses up neither a feed id nor the day.
void AddPostAmbFeed(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/amb/feed",
                .body = {{"style_list", Json::Array}, {"brand_id", Json::Int}},
                .optional = {{"style_obj_list", Json::Array}},
                .about = "{amb_achv_data: []}: today's post; the first joins the season for "
                         "brand_id with a full vote stock; 49005 out of season, 49006 when today's "
                         "post is made, 400 for a look or objects not of the client's keys"},
               [](Call& call) {
                   // KeepLook takes both fields apart without checking them again, so this has to
                   // come before it.
                   if (!IsStyleList(call.body.at("style_list")) ||
                       !IsStyleObjectList(call.body.if_contains("style_obj_list"))) {
                       return Fail(kBadRequest);
                   }
                   const std::optional<json::object> row = SeasonInPlay(call);
                   if (!row) {
                       return Fail(kNoSeason);
                   }
                   const std::int64_t day = SeasonDay(*row, call.Now());
                   if (PostOfDay(call.Player(), day) != nullptr) {
                       return Fail(kPostedToday);
                   }
                   json::object& season = Season(call.Player());
                   // brand_id counts with the first post alone. Later posts leave the chosen brand
                   // as it is, whatever the call carries. Joining also fills the stock to the
                   // season's ceiling and starts the refill clock now; the starting record has a
                   // blank refill time.
                   if (!Joined(call.Player())) {
                       season["inv_brand_id"] = call.Int("brand_id");
                       season["vote_cnt"] = Number(*row, "max_cnt");
                       season["last_vote_refill_time"] = call.Now();
                       season["vote_refill_remain"] = Number(*row, "recharge_time");
                   }
                   // The counter is shared by the whole server, so posts of different players do
                   // not get the same id. With nothing stored yet the first post gets 1 and the
                   // counter is set to 2.
                   json::value next = call.game.store.SharedValue("next_feed_id");
                   const std::int64_t id = next.is_int64() ? next.get_int64() : 1;
                   call.game.store.SetSharedValue("next_feed_id", id + 1);
                   // Built after the join above, since the brand is read from the season record.
                   // The id must be in place before KeepLook copies it into the objects.
                   json::object post{{"id", id},
                                     {"reg_day_index", day},
                                     {"reg_time", call.Now()},
                                     {"brand_id", Number(season, "inv_brand_id")},
                                     {"feed_vote_cnt", 0},
                                     {"appearing_cnt", 0}};
                   KeepLook(call, post);
                   Posts(call.Player()).push_back(std::move(post));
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
                .about = "the feed id: today's post given a new look; 49001 for a post that is "
                         "not the player's of today"},
               [](Call& call) {
                   if (!IsStyleList(call.body.at("style_list")) ||
                       !IsStyleObjectList(call.body.if_contains("style_obj_list"))) {
                       return Fail(kBadRequest);
                   }
                   const std::optional<json::object> row = SeasonInPlay(call);
                   // Out of season there is no day to look for, so the pointer is null and the
                   // call ends in kNoFeed, like one without a post today.
                   json::object* post = row.has_value() ? PostOfDay(call.Player(), SeasonDay(*row, call.Now()))
                                                       : nullptr;
                   // The post is found by today's date, and the call's id and day must both agree
                   // with it. A client that still shows yesterday's post after midnight is refused
                   // and does not change today's by mistake.
                   if (post == nullptr || Number(*post, "id") != call.Int("feed_id") ||
                       Number(*post, "reg_day_index") != call.Int("feed_day")) {
                       return Fail(kNoFeed);
                   }
                   // Just the look and the objects change; the id, the day, the votes and the
                   // showings stay as they were.
                   KeepLook(call, *post);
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
                   // Run before the count is checked, so a vote that has come due by now can be
                   // spent at once.
                   Refill(call);
                   json::object& season = Season(call.Player());
                   if (Number(season, "vote_cnt") <= 0) {
                       return Fail(kNoVoteLeft);
                   }
                   const std::optional<json::object> row = SeasonInPlay(call);
                   // While the stock is full the refill clock stands still and its time grows old.
                   // The vote that takes the stock below the ceiling must restart it, or the next
                   // Refill would grant a vote straight away for that idle time. With a ceiling of
                   // 5 and 8 votes after a purchase, the votes spent at 8, 7, 6 and 5 each restart
                   // it; the one spent at 4 leaves it running.
                   if (row.has_value() && Number(season, "vote_cnt") >= Number(*row, "max_cnt")) {
                       season["last_vote_refill_time"] = call.Now();
                       season["vote_refill_remain"] = Number(*row, "recharge_time");
                   }
                   season["vote_cnt"] = Number(season, "vote_cnt") - 1;
                   Votes(call.Player()).push_back(json::object{{"vote_to", call.Text("vote_to")},
                                                               {"unselected", call.Text("unselected")}});
                   // Gives one player's score as {user id: score}, taken from their latest post:
                   // votes per showing, times ten. A post with 2 votes and 12 showings that is
                   // chosen now scores 3 / 12 * 10 = 2.5. The losing post is scored without a new
                   // vote, and an unknown player or one without posts gives an empty object.
                   const auto points = [&call](const std::string& user, bool chosen) {
                       Account* owner = call.FindAccount(user);
                       json::value* posts = owner != nullptr ? &owner->Value("amb_feeds") : nullptr;
                       if (posts == nullptr || !posts->is_array() || posts->as_array().empty()) {
                           return json::object();
                       }
                       json::object& post = posts->as_array().back().as_object();
                       if (chosen) {
                           post["feed_vote_cnt"] = Number(post, "feed_vote_cnt") + 1;
                       }
                       // A post that has not been shown yet counts as shown once, which avoids
                       // dividing by zero.
                       const double shown = std::max<std::int64_t>(Number(post, "appearing_cnt"), 1);
                       return json::object{{user, static_cast<double>(Number(post, "feed_vote_cnt")) / shown * 10.0}};
                   };
                   // Both scores are taken before Pair runs below. Pair raises the showings of the
                   // posts it picks, and those may be the very posts just voted on.
                   json::object selected = points(call.Text("vote_to"), true);
                   json::object unselected = points(call.Text("unselected"), false);
                   // A vote adds one point to the voter's own exp, which goes out as
                   // collected_point.
                   season["exp"] = Number(season, "exp") + 1;
                   return Ok(json::object{{"model_data", Pair(call)},
                                          {"amb_achv_data", json::array()},
                                          {"ans_yn", "Y"},
                                          {"collected_point", season["exp"]},
                                          {"selected_point", std::move(selected)},
                                          {"unselected_point", std::move(unselected)}});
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
                   // Just the value 0 picks the in-app pool; any other pay_type pays from the free
                   // one.
                   const char* pool = call.Int("pay_type") == 0 ? "inapp_sapphire" : "free_sapphire";
                   // A count of 0 or less is refused before Pay is reached, as it would make the
                   // price zero or negative. Votes are added after the payment has gone through,
                   // so a failed purchase changes no count.
                   if (count <= 0 || !purse::Pay(call.Player(), pool, count * kVotePrice)) {
                       return Fail(kNotEnoughSapphire);
                   }
                   json::object& record = call.Player().Record();
                   json::object& season = Season(call.Player());
                   // Bought votes may lift the stock above the season's ceiling. Refill then
                   // grants nothing until enough votes have been spent.
                   season["vote_cnt"] = Number(season, "vote_cnt") + count;
                   return Ok(json::object{{"vote_cnt", season["vote_cnt"]},
                                          {"free_sapphire", record["free_sapphire"]},
                                          {"inapp_sapphire", record["inapp_sapphire"]}});
               });
}

// A GET that still changes data: Pair raises the showings of the posts it returns, and so has a
// say in their later vote scores.
void AddGetAmbCatalogue(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/amb/catalogue",
                .about = "{model_cloth_detail, model_cloth_obj_detail, model_list}: the latest "
                         "posts of two other players, each shown once more"},
               [](Call& call) { return Ok(Pair(call)); });
}
void AddGetAmbReward(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/amb/reward",
                .query = {{"r_type", Json::Int}, {"user_reward_id", Json::Int}},
                .about = "{r_type, user_reward_id, coin: 0}: r_type 1 claims the achievement "
                         "record user_reward_id of the table user_amb_achievement (49008 when "
                         "its reward is not waiting); 2 a pass level"},
               [](Call& call) {
                   // Type 1 is the one that changes anything. Other types are answered with the
                   // same shape and no check.
                   if (call.Int("r_type") == 1) {
                       json::object* record = nullptr;
                       // The loop does not stop at a match, so if two records shared an id the
                       // later one would be claimed.
                       for (json::value& row : call.Player().Table("user_amb_achievement")) {
                           if (row.is_object() && Number(row.as_object(), "id") == call.Int("user_reward_id")) {
                               record = &row.as_object();
                           }
                       }
                       // achieved_yn says the goal was reached, achieved_reward_yn that its reward
                       // still waits. Claiming turns the second to "N", so a repeated claim fails
                       // with 49008 while the achievement stays reached.
                       if (record == nullptr || rows::Text(*record, "achieved_yn") != "Y" ||
                           rows::Text(*record, "achieved_reward_yn") != "Y") {
                           return Fail(kNoRewardWaiting);
                       }
                       (*record)["achieved_reward_yn"] = "N";
                   }
                   return Ok(json::object{{"r_type", call.Int("r_type")},
                                          {"user_reward_id", call.Int("user_reward_id")},
                                          {"coin", 0}});
               });
}

void AddGetAmbRanking(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/amb/ranking",
                .about = "{all_ranking, brand_ranking, own_data}: the ambassadors with a post by the "
                         "votes their posts drew, highest first, and in the player's brand; the "
                         "player's points and places (0 out of the ranking)"},
               [](Call& call) {
                   // Keeps the brand and the unrounded points beside the finished answer row,
                   // because sorting and the split by brand need them and the row has no brand.
                   struct Entry {
                       std::string id;
                       std::int64_t brand = 0;
                       double points = 0.0;
                       json::object row;
                   };
                   std::vector<Entry> entries;
                   for (const std::string& id : call.game.store.UserIds()) {
                       Account* account = call.FindAccount(id);
                       const json::value& posts = account->Value("amb_feeds");
                       // Left out are players who have not joined and those without a post. What
                       // remains has a brand other than 0, and the split by brand below relies on
                       // that.
                       if (!Joined(*account) || !posts.is_array() || posts.as_array().empty()) {
                           continue;
                       }
                       Entry entry{id, Number(Season(*account), "inv_brand_id"), 0.0, {}};
                       // The ranking counts plain votes over the player's stored posts, not votes
                       // per showing as the vote answer does. Posts with 4 and 7 votes make 11
                       // points.
                       for (const json::value& post : posts.as_array()) {
                           entry.points += static_cast<double>(Number(post.as_object(), "feed_vote_cnt"));
                       }
                       entry.row = json::object{{"collected_point", entry.points},
                                                {"nickname", rows::Text(account->Record(), "nickname")},
                                                {"profile_country_code", rows::Text(account->Record(), "profile_country_code")},
                                                {"user_id", id}};
                       entries.push_back(std::move(entry));
                   }
                   // A stable sort keeps players with equal points in the order of UserIds, so
                   // repeated calls do not shuffle ties. Tied players still get places one after
                   // the other.
                   std::stable_sort(entries.begin(), entries.end(),
                                    [](const Entry& a, const Entry& b) { return a.points > b.points; });
                   // For a player who has not joined this is 0, which matches no entry, so
                   // brand_ranking stays empty.
                   const std::int64_t brand = Number(Season(call.Player()), "inv_brand_id");
                   json::array all, mine;
                   std::int64_t ranking = 0, brandRanking = 0;
                   double points = 0.0;
                   for (const Entry& entry : entries) {
                       all.push_back(entry.row);
                       if (entry.brand == brand) {
                           mine.push_back(entry.row);
                       }
                       // The place is the length of the list just after the player's row went in,
                       // so the top is 1. The player's entry has the player's brand and is by then
                       // in the brand list too. A player who is not among the entries keeps 0 for
                       // both.
                       if (entry.id == call.Player().Id()) {
                           ranking = static_cast<std::int64_t>(all.size());
                           brandRanking = static_cast<std::int64_t>(mine.size());
                           points = entry.points;
                       }
                   }
                   return Ok(json::object{{"all_ranking", std::move(all)},
                                          {"brand_ranking", std::move(mine)},
                                          {"own_data", json::object{{"collected_point", points},
                                                                    {"inv_brand_id", brand},
                                                                    {"ranking", ranking},
                                                                    {"brand_ranking", brandRanking}}}});
               });
}

void AddGetAmbFeed(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/amb/feed",
                .query = {{"rem_uid_list", Json::String}},
                .about = "{feed_cloth_data, feed_cloth_object_data, user_feed_data, "
                         "user_set_data, user_data}: the posts of up to ten other players, less "
                         "those of the comma-separated rem_uid_list"},
               [](Call& call) {
                   // Commas on both sides make the search match whole ids: in ",112,5," the text
                   // ",12," is not found, though "112" ends in "12". An empty list becomes ",,"
                   // and leaves nobody out.
                   const std::string shown = "," + call.Text("rem_uid_list") + ",";
                   json::array cloth, objects, feeds, looks, users;
                   size_t owners = 0;
                   for (const std::string& id : call.game.store.UserIds()) {
                       // The limit is on owners, not posts: a listed owner brings along the
                       // complete set of their posts, so the feed lists can be longer than ten.
                       if (owners == kFeedPage) {
                           break;
                       }
                       if (id == call.Player().Id() || shown.find("," + id + ",") != std::string::npos) {
                           continue;
                       }
                       Account* other = call.FindAccount(id);
                       const json::value& posts = other->Value("amb_feeds");
                       if (!posts.is_array() || posts.as_array().empty()) {
                           continue;
                       }
                       // Counted after the checks above, so the player, the ids already shown and
                       // accounts without posts take no place on the page.
                       ++owners;
                       for (const json::value& post : posts.as_array()) {
                           feeds.push_back(PostEntry(post.as_object(), *other));
                           cloth.push_back(PostCloth(post.as_object()));
                           AppendObjects(post.as_object(), objects);
                       }
                       // Added once per owner, while the loop above adds one feed and one outfit
                       // per post. The client can join them by user_id.
                       users.push_back(Owner(*other));
                       looks.push_back(OwnerLook(*other));
                   }
                   return Ok(json::object{{"feed_cloth_data", std::move(cloth)},
                                          {"feed_cloth_object_data", std::move(objects)},
                                          {"user_feed_data", std::move(feeds)},
                                          {"user_set_data", std::move(looks)},
                                          {"user_data", std::move(users)}});
               });
}
void AddGetAmbFeedMy(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/amb/feed/my",
                .about = "{feed_cloth, feed_cloth_object, feed_data}: the player's posts"},
               [](Call& call) { return Ok(ProfileFeedOf(call.Player())); });
}
// ---- the hall of fame ----
// Each account's ranked looks of past seasons are its value "amb_hall_feeds": {feed_id, season,
// brand_id, collected_point, celebration_cnt, look, objects}. The hall of fame is the last
// season that has ended on the stand-in's clock.

constexpr std::int64_t kCelebrationCoins = 100;
// Whether the answer was right is taken from the client's ans_type; the question itself is not
// known here.
constexpr std::int64_t kRightAnswerSapphires = 30;
constexpr std::int64_t kWrongAnswerCoins = 50;

// The season that ended last before the first one still running, in table order; 0 for none.
std::int64_t HallSeason(Call& call) {
    // Steps through the table and keeps the number of the last row that has ended. With seasons 1
    // and 2 over and 3 running the answer is 2. The walk stops at the first row that is still
    // running, so the table must be in order of end date; an ended season listed after a running
    // one is not reached.
    const std::int64_t now = feature::SecondsOf(call.Now());
    const json::value seasons = call.game.store.SharedValue(kAmbassadorSeasonsValue);
    std::int64_t last = 0;
    // The local pointer shares its name with the namespace rows. The calls below still mean the
    // namespace, because a name before :: is not looked up among variables.
    if (const json::array* rows = seasons.if_array()) {
        for (const json::value& entry : *rows) {
            const json::object* row = entry.if_object();
            // The second of end_date itself still counts as running here, while SeasonInPlay
            // already treats it as over. A row that is not an object stops the walk as well.
            if (row == nullptr || now <= feature::SecondsOf(rows::Text(*row, "end_date"))) {
                break;
            }
            last = Number(*row, "season");
        }
    }
    return last;
}

// Today's celebration, on the stand-in's calendar day.
bool CelebratedToday(Call& call) {
    // A player who has not celebrated yet has no number stored here and counts as free to do so.
    // Nothing has to be reset at midnight: the stored day simply no longer equals today's.
    const json::value& day = call.Player().Value("amb_celeb_day");
    return day.is_int64() && day.get_int64() == DayOf(call.Now());
}

// Goes through the accounts and gathers the looks that belong to the hall season, then adds a
// profile per owner with such a look. The lists are joined by feed_id and user_id, not by
// position.
json::object HallAnswer(Call& call) {
    const std::int64_t season = HallSeason(call);
    json::array cloth, objects, feeds, profiles, looks;
    for (const std::string& id : call.game.store.UserIds()) {
        Account* owner = call.FindAccount(id);
        const json::value& hall = owner->Value("amb_hall_feeds");
        bool ranked = false;
        // One branch is a stored array and the other a temporary, so the loop runs over a copy
        // that lives until the loop ends. Reading is fine, but a change made to an entry here
        // would not reach the account; HallLook is the one that gives access to the stored look.
        for (const json::value& entry : hall.is_array() ? hall.as_array() : json::array()) {
            const json::object& look = entry.as_object();
            // Season 0 means none has ended yet. Nothing is listed then, whatever seasons the
            // stored looks name.
            if (season == 0 || Number(look, "season") != season) {
                continue;
            }
            ranked = true;
            // The fields read with at() must be stored with the look, or the call throws.
            feeds.push_back(json::object{{"collected_point", look.at("collected_point")},
                                         {"feed_id", look.at("feed_id")},
                                         {"celebration_cnt", Number(look, "celebration_cnt")},
                                         {"user_id", id},
                                         {"brand_id", look.at("brand_id")}});
            json::object outfit = look.at("look").as_object();
            outfit["feed_id"] = look.at("feed_id");
            outfit["id"] = look.at("feed_id");
            cloth.push_back(std::move(outfit));
            for (const json::value& object : look.at("objects").as_array()) {
                // The id is written into a copy of the placed object, so the flat list can be
                // sorted by look on the client's side without touching what is stored.
                json::object placed = object.as_object();
                placed["feed_id"] = look.at("feed_id");
                objects.push_back(std::move(placed));
            }
        }
        if (!ranked) {
            continue;
        }
        profiles.push_back(json::object{{"user_id", id},
                                        {"nickname", rows::Text(owner->Record(), "nickname")},
                                        {"profile_country_code", rows::Text(owner->Record(), "profile_country_code")}});
        // An owner with nothing saved as a profile look still appears in the profile list, just
        // without an entry among the looks.
        if (std::optional<json::object> profileLook = rows::ProfileLook(*owner)) {
            json::object withId = std::move(*profileLook);
            withId["user_id"] = id;
            looks.push_back(std::move(withId));
        }
    }
    const json::value& played = call.Player().Value("amb_minigame_season");
    // Without a finished season there is no mini-game to answer.
    const bool answered = season == 0 || (played.is_int64() && played.get_int64() == season);
    // This value is not cleared when the day changes, so it may name yesterday's look. The answer
    // below uses it just when CelebratedToday holds, and gives -1 otherwise.
    json::value celebrated = call.Player().Value("amb_celeb_feed");
    return json::object{{"cloth_data", std::move(cloth)},
                        {"obj_data", std::move(objects)},
                        {"feed_data", std::move(feeds)},
                        {"user_data", json::object{{"season_minigame_yn", answered ? "Y" : "N"}}},
                        {"user_profile_data", std::move(profiles)},
                        {"user_set_data", std::move(looks)},
                        {"celeb_data", json::object{{"feed_id", CelebratedToday(call) && celebrated.is_int64()
                                                                    ? celebrated.get_int64()
                                                                    : -1}}}};
}

// The look `feedId` of the hall season, wherever its owner is; null for none.
json::object* HallLook(Call& call, std::int64_t feedId) {
    // Returns a pointer into the owner's stored value, because the celebration raises a count on
    // it. Id and season must both agree, so a look from an earlier season cannot be celebrated by
    // its id.
    const std::int64_t season = HallSeason(call);
    for (const std::string& id : call.game.store.UserIds()) {
        Account* owner = call.FindAccount(id);
        json::value& hall = owner->Value("amb_hall_feeds");
        if (!hall.is_array()) {
            continue;
        }
        for (json::value& entry : hall.as_array()) {
            json::object& look = entry.as_object();
            if (Number(look, "feed_id") == feedId && Number(look, "season") == season) {
                return &look;
            }
        }
    }
    return nullptr;
}

void AddGetAmbCeleb(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/amb/celeb",
                .about = "{cloth_data, obj_data, feed_data, user_data, user_profile_data, "
                         "user_set_data, celeb_data}: the ranked looks of the season that ended "
                         "last, their owners, whether the player answered its mini-game and "
                         "today's celebration (feed_id -1: none yet)"},
               [](Call& call) { return Ok(HallAnswer(call)); });
}

void AddPostAmbCeleb(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/amb/celeb",
                .body = {{"feed_id", Json::Int}},
                .about = "{reward_data: {coin}}: one celebration a day, 100 coins; 49007 when "
                         "today's is spent, 49001 for a look not in the hall of fame"},
               [](Call& call) {
                   // Both checks come before the writes, so a call that names an unknown look does
                   // not use up the day's celebration.
                   if (CelebratedToday(call)) {
                       return Fail(kCelebratedToday);
                   }
                   json::object* look = HallLook(call, call.Int("feed_id"));
                   if (look == nullptr) {
                       return Fail(kNoFeed);
                   }
                   (*look)["celebration_cnt"] = Number(*look, "celebration_cnt") + 1;
                   // The day and the look are written together: the day closes today's
                   // celebration, the look tells HallAnswer which one to report.
                   call.Player().Value("amb_celeb_day") = DayOf(call.Now());
                   call.Player().Value("amb_celeb_feed") = call.Int("feed_id");
                   // Coins go in the reward record as the amount given (sapphires as new totals).
                   purse::Add(call.Player(), "coin", kCelebrationCoins);
                   return Ok(json::object{{"reward_data", json::object{{"coin", kCelebrationCoins}}}});
               });
}

void AddPostAmbMini(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/amb/mini",
                .body = {{"ans_type", Json::String}},
                .about = "{reward_data}: once for the hall of fame's season; 30 free sapphires "
                         "for ans_type \"Y\", else 50 coins; 49004 when answered, 49005 with no "
                         "season ended"},
               [](Call& call) {
                   const std::int64_t season = HallSeason(call);
                   if (season == 0) {
                       return Fail(kNoSeason);
                   }
                   // A reference into the account, so assigning to it below stores the answer.
                   json::value& played = call.Player().Value("amb_minigame_season");
                   // The season's number is kept, not a plain yes or no, so the mini-game opens
                   // again by itself once the next season has ended.
                   if (played.is_int64() && played.get_int64() == season) {
                       return Fail(kAlreadyPlayed);
                   }
                   // Stored before the reward is chosen, so a wrong answer uses up the season's
                   // one try just like a right one.
                   played = season;
                   if (call.Text("ans_type") == "Y") {
                       // Sapphires are reported as the new total and coins as the amount given: a
                       // player with 100 free sapphires reads 130 here, while a wrong answer reads
                       // 50 whatever the balance.
                       const std::int64_t total = purse::Add(call.Player(), "free_sapphire", kRightAnswerSapphires);
                       return Ok(json::object{{"reward_data", json::object{{"free_sapphire", total}}}});
                   }
                   purse::Add(call.Player(), "coin", kWrongAnswerCoins);
                   return Ok(json::object{{"reward_data", json::object{{"coin", kWrongAnswerCoins}}}});
               });
}

}  // namespace

// Defined outside the unnamed namespace so that other sources can call it. The outfits and feed
// entries run in step, one of each per post, while the objects form one flat list tied to their
// posts by feed_id.
json::object ProfileFeedOf(Account& player) {
    json::array cloth, objects, feeds;
    // Read as stored: a profile looked at must not write an empty list of posts into the
    // account, which would count as a write and drop every profile answer the store keeps.
    const json::value& stored = player.Value("amb_feeds");
    // A named empty array gives both branches of the choice below the same const type, so the loop
    // reads the stored posts in place and copies nothing.
    const json::array none;
    for (const json::value& post : stored.is_array() ? stored.get_array() : none) {
        feeds.push_back(PostEntry(post.as_object(), player));
        cloth.push_back(PostCloth(post.as_object()));
        AppendObjects(post.as_object(), objects);
    }
    return json::object{{"feed_cloth", std::move(cloth)},
                        {"feed_cloth_object", std::move(objects)},
                        {"feed_data", std::move(feeds)}};
}

// The one function here that hands these routes to the server; a new route above stays unreachable
// until it is added to this list.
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
