// The player's user tables, new marks, the asset-package sizes and the players' profiles.

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// Another player's profile answer for a list or a look-up, as the JSON text it is sent as. A page
// asks for the same writers again and again while nothing changes, so the text is kept by the
// store until the database is next written; a player who changes anything of theirs writes it,
// and so drops every kept answer. Kept as text, a list of them is written by joining them, not
// by copying each answer into the list and serializing the list. Null for an unknown target.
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

// What a profile answer reads of its target, read ahead for a list's targets.
const std::vector<std::string> kProfileTables = {"user_vip_level", "user_set", "user_club_member"};
const std::vector<std::string> kProfileValues = {"profile_set_pos", "amb_user_data", "entitle_list",
                                                 "amb_badges", "amb_feeds"};

// At most this many targets in one list request: a page asks for the writers it shows.
constexpr size_t kProfileListLimit = 100;

// The distinct non-empty ids of the comma-separated `text`, in the order first met, as views into
// it; null when there are more than kProfileListLimit of them. Each id is looked for among those
// met in a table of open slots over the views, sized for the limit: no node or copy is made for
// an id, and the reading stops at the first id past the limit.
std::optional<std::vector<std::string_view>> DistinctIds(std::string_view text) {
    constexpr size_t kSlots = 256;  // a power of two, over twice the limit
    static_assert(kSlots > 2 * kProfileListLimit && (kSlots & (kSlots - 1)) == 0);
    std::array<std::uint8_t, kSlots> slots{};  // 1 + the id's place in `ids`, 0 for none
    std::vector<std::string_view> ids;
    ids.reserve(std::min(static_cast<size_t>(std::count(text.begin(), text.end(), ',')) + 1,
                         kProfileListLimit));
    size_t from = 0;
    while (from <= text.size()) {
        const size_t comma = std::min(text.find(',', from), text.size());
        const std::string_view id = text.substr(from, comma - from);
        from = comma + 1;
        if (id.empty()) {
            continue;
        }
        size_t slot = std::hash<std::string_view>{}(id) & (kSlots - 1);
        while (slots[slot] != 0 && ids[slots[slot] - 1] != id) {
            slot = (slot + 1) & (kSlots - 1);
        }
        if (slots[slot] != 0) {
            continue;
        }
        if (ids.size() == kProfileListLimit) {
            return std::nullopt;
        }
        ids.push_back(id);
        slots[slot] = static_cast<std::uint8_t>(ids.size());
    }
    return ids;
}

// KeptProfileText for each of `ids` (nothing for an unknown one): the kept ones looked up
// together, the others built from their accounts read together and the clubs read once. When
// every one is kept, as while a page is asked for again and nothing changed, the texts are
// viewed where they are kept, valid until the store is next used; otherwise they are copied or
// built into `held`.
std::vector<std::optional<std::string_view>> KeptProfileTexts(
    Call& call, const std::vector<std::string_view>& ids, std::vector<std::string>& held) {
    constexpr std::string_view kKeyPrefix = "profile/";
    std::vector<std::optional<std::string_view>> texts(ids.size());
    const std::vector<const json::value*> kept = call.game.store.Kept(kKeyPrefix, ids);
    std::vector<size_t> missing;
    for (size_t i = 0; i < ids.size(); ++i) {
        if (kept[i] != nullptr && kept[i]->is_string()) {
            texts[i] = std::string_view(kept[i]->get_string());
        } else {
            missing.push_back(i);
        }
    }
    if (missing.empty()) {
        return texts;
    }
    // Copied out at once: keeping a new answer may drop the kept ones. Reserved, so that no
    // view into a held text moves.
    held.reserve(ids.size());
    for (std::optional<std::string_view>& text : texts) {
        if (text) {
            held.emplace_back(*text);
            text = held.back();
        }
    }
    std::vector<std::string> missingIds;
    missingIds.reserve(missing.size());
    for (size_t i : missing) {
        missingIds.emplace_back(ids[i]);
    }
    const std::vector<Account*> targets =
        call.ReadAccounts(missingIds, kProfileTables, kProfileValues);
    std::vector<std::optional<json::object>> clubs = ProfileClubsOf(call, targets);
    for (size_t n = 0; n < missing.size(); ++n) {
        if (targets[n] == nullptr) {
            continue;
        }
        held.push_back(json::serialize(ProfileAnswer(*targets[n], std::move(clubs[n]))));
        call.game.store.Keep(std::string(kKeyPrefix) + missingIds[n], json::string(held.back()));
        texts[missing[n]] = held.back();
    }
    return texts;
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
    routes.Add({.method = "GET",
                .path = "/v1/profile/list",
                .query = {{"target_user_ids", Json::String}},
                .about = "{profile_list: the answer of GET /v1/profile for each known target of "
                         "the comma-separated ids, in their order, each once}; 400 past 100 "
                         "ids"},
               [](Call& call) {
                   // Viewed where the request holds it (the shape makes it a query key),
                   // and the ids viewed in it: a page's score of ids is read without a copy.
                   const std::optional<std::vector<std::string_view>> ids =
                       DistinctIds(call.Query("target_user_ids"));
                   if (!ids) {
                       return Fail(kBadRequest);
                   }
                   // {"profile_list":[...]} as serializing it would write it, into the
                   // answer's own text at once: the joined answers are most of it.
                   std::vector<std::string> held;
                   const std::vector<std::optional<std::string_view>> answers =
                       KeptProfileTexts(call, *ids, held);
                   constexpr std::string_view kOpen = "{\"profile_list\":[";
                   constexpr std::string_view kClose = "]}";
                   size_t size = kOpen.size() + kClose.size();
                   for (const std::optional<std::string_view>& answer : answers) {
                       size += answer ? answer->size() + 1 : 0;
                   }
                   std::string body = EnvelopeBegin(kOk, size);
                   body += kOpen;
                   bool first = true;
                   for (const std::optional<std::string_view>& answer : answers) {
                       if (answer) {
                           if (!first) {
                               body += ',';
                           }
                           first = false;
                           body += *answer;
                       }
                   }
                   body += kClose;
                   EnvelopeEnd(body);
                   Reply reply = Ok();
                   reply.answerText = std::move(body);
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
