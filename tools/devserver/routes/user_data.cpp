// The player's user tables, new marks, the asset-package sizes and the players' profiles.

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "devserver/routes/feature_state.h"
#include "devserver/routes/lent_handlers.h"
#include "devserver/routes/routes.h"
#include "devserver/routes/row_helpers.h"

namespace devserver {
namespace {

// A user table of the login's load: the stored table, except for the feature states that the
// table mirrors once the player has them: the day's lucky colour, the theatre's shovels, the
// training attributes and the ambassador season (devserver/routes/feature_state.h).
json::array TableOf(Call& call, const std::string& name) {
    Account& player = call.Player();
    const auto stateRow = [&player](std::string_view value, std::string_view part) {
        const json::value& state = player.Value(value);
        const json::value* row = state.is_object() && !part.empty()
                                     ? state.get_object().if_contains(part)
                                     : &state;
        return row != nullptr && row->is_object() ? json::array{*row} : json::array();
    };
    json::array rows;
    if (name == "user_lucky_color" && player.Value("lucky_color").is_object()) {
        rows = json::array{feature::LuckyColor(player, call.Now())};
    } else if (name == "user_shovel") {
        rows = stateRow("theatre", "shovel_data");
    } else if (name == "user_training_status") {
        rows = stateRow("training_attribute", "");
    } else if (name == "user_amb") {
        rows = stateRow("amb_user_data", "");
    } else if (name == "user_advertisement_watch") {
        return roulette::WatchTable(call);
    }
    return rows.empty() ? player.Table(name) : rows;
}

}  // namespace

namespace {

void AddGetData(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/data",
                .query = {{"request_list", Json::String}},
                .about = "{table name: its rows, [] when the player has none} for each name of "
                         "the comma-separated request_list; user_lucky_color, user_shovel, "
                         "user_training_status and user_amb from the day's colour, theatre, "
                         "training and season state once held (a new account holds all but "
                         "the season, and its first workshop and dispatch slots)"},
               [](Call& call) {
                   const std::string names = call.Text("request_list");
                   json::object msg;
                   size_t at = 0;
                   while (at < names.size()) {
                       const size_t end = std::min(names.find(',', at), names.size());
                       if (end > at) {
                           const std::string name = names.substr(at, end - at);
                           msg[name] = TableOf(call, name);
                       }
                       at = end + 1;
                   }
                   return Ok(std::move(msg));
               });
}

void AddGetNewMark(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/new_mark",
                .about = "the account's red-dot flags: {\"1\" ... \"8\": \"Y\" or \"N\"}"},
               [](Call& call) {
                   // The stored object also keeps the friend and temple-girl marks of PUT; only
                   // the eight numbered flags go out.
                   const json::value& marks = call.Player().Value("new_mark");
                   json::object flags;
                   if (const json::object* stored = marks.if_object()) {
                       for (int i = 1; i <= 8; ++i) {
                           const std::string key = std::to_string(i);
                           if (const json::value* flag = stored->if_contains(key)) {
                               flags[key] = *flag;
                           }
                       }
                   }
                   return Ok(std::move(flags));
               });
}

void AddGetFileSize(RouteRegistry& routes) {
    // The client sends the session in the body of a GET.
    routes.Add({.method = "GET",
                .path = "/v1/file_size",
                .about = "the asset-package sizes: [{id, d_type, f_type, size}]"},
               [](Call& call) { return Ok(call.game.settings.fileSizes); });
}

// The target's VIP record as the profile shows it: level and points, 0 without one.
json::object ProfileVip(Account& target) {
    json::object vip{{"user_id", target.Id()}};
    const json::array& table = target.Table("user_vip_level");
    const json::object* held =
        !table.empty() && table.back().is_object() ? &table.back().get_object() : nullptr;
    for (const char* key : {"level", "total_exp", "current_exp", "target_exp"}) {
        vip[key] = held != nullptr ? rows::Number(*held, key) : 0;
    }
    return vip;
}

// The answer of a profile request for one target, in `club` (ProfileClubOf).
json::object ProfileAnswer(Account& target, std::optional<json::object> club) {
    json::object profile;
    for (const char* key : {"user_id", "nickname", "level", "current_exp", "target_exp",
                            "profile_country_code", "using_entitle_id", "using_album",
                            "using_name_tag"}) {
        if (const json::value* value = target.Record().if_contains(key)) {
            profile[key] = *value;
        }
    }
    json::object answer{{"user_profile_data", std::move(profile)}};
    if (std::optional<json::object> look = rows::ProfileLook(target)) {
        answer["user_set_data"] = std::move(*look);
    }
    answer["vip_data"] = ProfileVip(target);
    if (club) {
        answer["club_data"] = std::move(*club);
    }
    const json::value& season = target.Value("amb_user_data");
    answer["amb_data"] = season.is_object() ? season : json::object();
    // The titles the target owns (the value "entitle_list": {entitle_id, open_yn}).
    const json::value& titles = target.Value("entitle_list");
    answer["user_entitle_list"] = titles.is_array() ? titles : json::array();
    // The ambassador badges the target owns (the value "amb_badges": {item_id, cnt}).
    const json::value& badges = target.Value("amb_badges");
    answer["badge_list"] = badges.is_array() ? badges : json::array();
    answer["amb_feed_data"] = ProfileFeedOf(target);
    return answer;
}

// Another player's profile answer, as the JSON text it is sent as. A page asks for the same
// writers again and again while nothing changes, so the text is kept by the store until the
// database is next written; a player who changes anything of theirs writes it, and so drops every
// kept answer. Null for an unknown target.
std::optional<std::string> KeptProfileText(Call& call, const std::string& id) {
    const std::string key = "profile/" + id;
    if (const json::value* kept = call.game.store.Kept(key); kept != nullptr && kept->is_string()) {
        return std::string(kept->get_string());
    }
    Account* target = call.FindAccount(id);
    if (target == nullptr) {
        return std::nullopt;
    }
    std::string text = json::serialize(ProfileAnswer(*target, ProfileClubOf(call, *target)));
    call.game.store.Keep(key, json::string(text));
    return text;
}

void AddGetProfile(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/profile",
                .query = {{"target_user_id", Json::String}},
                .about = "{user_profile_data: the target's profile keys, user_set_data: the "
                         "target's profile look (absent without one), vip_data, "
                         "user_entitle_list: the titles it owns, club_data: its club (absent "
                         "in none), amb_data: its season record, badge_list: its ambassador "
                         "badges, amb_feed_data: its posts}; 25001 for an unknown target"},
               [](Call& call) {
                   std::optional<std::string> answer =
                       KeptProfileText(call, call.Text("target_user_id"));
                   if (!answer) {
                       return Fail(kNoAccount);
                   }
                   Reply reply = Ok();
                   reply.msgText = std::move(*answer);
                   return reply;
               });
}

void AddPostHeart(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/heart",
                .about = "{heart}: the player's hearts as the server counts them"},
               [](Call& call) {
                   const json::value* heart = call.Player().Record().if_contains("heart");
                   return Ok(json::object{{"heart", heart != nullptr ? *heart : json::value(0)}});
               });
}

void AddGetTimesync(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/timesync",
                .query = {{"session", Json::String}},
                .about = "{server_time: \"yyyy-MM-dd HH:mm:ss\"}: the server's clock"},
               [](Call& call) { return Ok(json::object{{"server_time", call.Now()}}); });
}

}  // namespace

void AddUserDataRoutes(RouteRegistry& routes) {
    AddGetData(routes);
    AddGetNewMark(routes);
    AddGetFileSize(routes);
    AddGetProfile(routes);
    AddPostHeart(routes);
    AddGetTimesync(routes);
}

}  // namespace devserver
