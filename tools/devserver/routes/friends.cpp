// Friends: each account keeps its relations under the value "friends", a list of
// {user_id, status} from its own side (2 friends, 1 a request it sent, 0 a request it received),
// a request with its "invite_expire" (three days after it was sent), after which it lapses on both
// sides;
// hearts sent and received are the values "heart_sent" and "heart_rec", and the ids sent to today
// "heart_today" (with the day in "heart_day").

#include <algorithm>

#include "devserver/routes/feature_state.h"
#include "devserver/routes/purse.h"
#include "devserver/routes/routes.h"
#include "devserver/routes/row_helpers.h"

namespace devserver {
namespace {

// Serves the friend page: listing, searching and suggesting players, sending and answering friend
// requests, and giving hearts. A relation is stored twice, one entry in each account's own list,
// so the routes that change one write both sides whenever the other account can be found. Pending
// requests are cleared lazily: no timer runs, and the listing, request and answer routes first
// call DropLapsed. Routes that take several ids check the whole list before changing any relation
// or count. Players leave through Cell, which shapes the public part of an account record and adds
// the status seen by the asker.
constexpr int kNoSuchPlayer = 16001;
constexpr int kNotYourself = 16002;
constexpr int kAlreadyRelated = 16003;
// The relation the client acted on is not the one the server holds: its list is out of date.
constexpr int kFriendListOutOfDate = 16006;

// The type check comes first because get_string needs a value that is a string. A number never
// matches: the stored number 12 is not the text "12", which is why ids are kept as text in the
// relation lists.
bool IsText(const json::value& value, std::string_view text) {
    return value.is_string() && value.get_string() == text;
}

// Returns the stored list itself, so changes through the reference change the account. A missing
// or non-array value is replaced by an empty list first. Adding or erasing entries can move the
// others, so a pointer got from Relation must not be used after the list changes.
json::array& Relations(Account& account) {
    json::value& stored = account.Value("friends");
    if (!stored.is_array()) {
        stored = json::array();
    }
    return stored.as_array();
}

// Drops the pending requests whose expiry has passed; the other side drops its own half when it
// next reads its relations.
void DropLapsed(Account& account, const std::string& now) {
    // Entries without "invite_expire", such as accepted friends, never lapse.
    json::array& list = Relations(account);
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&now](const json::value& entry) {
                                  const json::value* expire =
                                      entry.as_object().if_contains("invite_expire");
                                  // Comparing the texts orders the times correctly because
                                  // TimeText writes them zero-padded, from year down to second. A
                                  // request whose expiry equals `now` exactly is already dropped.
                                  return expire != nullptr && expire->is_string() &&
                                         std::string_view(expire->get_string()) <= now;
                              }),
               list.end());
}

// Finds this account's own entry about `other`, or nullptr when there is none. It says nothing of
// the other side's entry, which has its own status. The pointer aims into the stored list and can
// be written through.
json::object* Relation(Account& account, const std::string& other) {
    for (json::value& entry : Relations(account)) {
        if (IsText(entry.as_object()["user_id"], other)) {
            return &entry.as_object();
        }
    }
    return nullptr;
}

// 3 * 24 * 3600 = 259200 seconds, the unit that feature::Later adds.
constexpr std::int64_t kRequestLifetimeSeconds = 3 * 24 * 3600;

// Creates or updates one side only; callers make a second call for the other account. Reusing an
// existing entry keeps at most one entry per player, which Relation relies on since it returns the
// first match.
void SetRelation(Account& account, const std::string& other, int status,
                 const std::string& expire = {}) {
    json::object* entry = Relation(account, other);
    if (entry == nullptr) {
        // Relation gave nullptr, so the new entry is appended and then taken from the back of the
        // list, after any move of its storage.
        Relations(account).push_back(json::object{{"user_id", other}});
        entry = &Relations(account).back().as_object();
    }
    (*entry)["status"] = status;
    // An empty `expire` means the relation no longer lapses. Accepting a request passes none, and
    // without this erase the new friendship would be dropped by DropLapsed three days after the
    // request was sent.
    if (expire.empty()) {
        entry->erase("invite_expire");
    } else {
        (*entry)["invite_expire"] = expire;
    }
}

// Removes this account's side only. An id that isn't in the list leaves it unchanged, so the call
// is harmless when the other side has already dropped its half.
void DropRelation(Account& account, const std::string& other) {
    json::array& list = Relations(account);
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&other](const json::value& entry) {
                                  return IsText(entry.as_object().at("user_id"), other);
                              }),
               list.end());
}

// Ids are text inside the server but numbers in several answers. Text that doesn't start with a
// number, or whose number is too large for 64 bits, throws in stoll and becomes 0 here. Trailing
// characters are ignored, so "12a" gives 12.
std::int64_t IdNumber(const std::string& id) {
    try {
        return std::stoll(id);
    } catch (const std::exception&) {
        return 0;
    }
}

// A player as the friend page lists it, with `status` from the asker's side when given.
json::object Cell(Account& player, std::optional<int> status) {
    json::object& record = player.Record();
    json::object cell{{"f_user_id", IdNumber(player.Id())}};
    // A key the record lacks is left out of the cell instead of being sent as null.
    for (const char* key : {"nickname", "level", "profile_country_code", "facebook_id",
                            "last_login_time", "style_load_yn", "friend_style_load_yn"}) {
        if (const json::value* value = record.if_contains(key)) {
            cell[key] = *value;
        }
    }
    if (std::optional<json::object> look = rows::ProfileLook(player)) {
        cell["profile_set"] = std::move(*look);
    }
    // Without a status the key is absent, which differs from the -1 that some routes pass for a
    // player with no relation.
    if (status) {
        cell["status"] = *status;
    }
    return cell;
}

// A status that isn't a signed integer reads as -1, which equals none of 0, 1 and 2, so checks for
// a needed status fail. The key itself must exist, since at() throws when it is missing;
// SetRelation writes it on every entry.
int StatusOf(const json::object& entry) {
    const json::value& status = entry.at("status");
    return status.is_int64() ? static_cast<int>(status.get_int64()) : -1;
}

// The cell of a relation: the player with the relation's status and, for a request, its expiry.
json::object RelationCell(Account& player, const json::object& relation) {
    json::object cell = Cell(player, StatusOf(relation));
    if (const json::value* expire = relation.if_contains("invite_expire")) {
        cell["invite_expire"] = *expire;
    }
    return cell;
}


// Builds the list for both the friend page and the answer to a set request. Pending requests
// appear beside friends, told apart by "status". A relation whose account can't be found is
// skipped in the answer but stays stored.
json::array FriendCells(Call& call) {
    DropLapsed(call.Player(), call.Now());
    json::array cells;
    // The friends the asker marked as look favourites (POST /v1/diary/set_favorite).
    const json::value& marked = call.Player().Value("magazine_favorites");
    for (json::value& entry : Relations(call.Player())) {
        const std::string other(entry.as_object().at("user_id").as_string());
        if (Account* player = call.FindAccount(other)) {
            json::object cell = RelationCell(*player, entry.as_object());
            // The favourites are compared as JSON texts, so an id stored there as a number would
            // not count as marked.
            const bool favorite = marked.is_array() &&
                                  std::find(marked.as_array().begin(), marked.as_array().end(),
                                            json::value(other)) != marked.as_array().end();
            cell["favorite_yn"] = favorite ? "Y" : "N";
            cells.push_back(std::move(cell));
        }
    }
    return cells;
}

// Returns a copy, with an empty array for a missing or non-array value. Changing the result
// doesn't change the account; the heart route therefore writes its list back at the end.
json::array ArrayValue(Account& account, std::string_view name) {
    const json::value& value = account.Value(name);
    return value.is_array() ? value.as_array() : json::array();
}

// The friend ids of a set request: one number, or an array of them.
std::optional<std::vector<std::string>> SetIds(const json::value& ids) {
    // One bad element refuses the whole list, so a caller never acts on part of a malformed
    // request. An empty array is valid and gives an empty list, which differs from nullopt. The
    // ids become text because relations are looked up by text.
    std::vector<std::string> out;
    const auto add = [&out](const json::value& id) {
        if (!id.is_int64()) {
            return false;
        }
        out.push_back(std::to_string(id.get_int64()));
        return true;
    };
    if (ids.is_array()) {
        for (const json::value& id : ids.as_array()) {
            if (!add(id)) {
                return std::nullopt;
            }
        }
        return out;
    }
    if (!add(ids)) {
        return std::nullopt;
    }
    return out;
}

}  // namespace

namespace {

void AddGetFriend(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/friend",
                .about = "{friend_data: [the account's relations], heart_sent_data: [{sent_to, "
                         "cnt}], heart_rec_data: [{user_id, cnt}], sent_list: [{user_id, "
                         "heart_sent_yn}]}"},
               [](Call& call) {
                   Account& me = call.Player();
                   json::array today;
                   // "heart_today" is emptied only when a heart is next sent, so after midnight it
                   // can still hold yesterday's ids. Comparing the first ten characters of the
                   // time, the date, with "heart_day" keeps those out of "sent_list".
                   if (me.TextValue("heart_day") == call.Now().substr(0, 10)) {
                       for (const json::value& id : ArrayValue(me, "heart_today")) {
                           today.push_back(json::object{{"user_id", id}, {"heart_sent_yn", "Y"}});
                       }
                   }
                   return Ok(json::object{{"friend_data", FriendCells(call)},
                                          {"heart_sent_data", ArrayValue(me, "heart_sent")},
                                          {"heart_rec_data", ArrayValue(me, "heart_rec")},
                                          {"sent_list", std::move(today)}});
               });
}

void AddGetFriendFacebook(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/friend/facebook",
                .query = {{"facebook_id_list", Json::String}},
                .about = "{search_result: [the players whose facebook_id is in the "
                         "comma-separated list]}"},
               [](Call& call) {
                   // The added commas make each id match whole. For "12,345" the list becomes
                   // ",12,345,", where ",12," is found but ",2," is not, though "2" alone would
                   // be. Spaces around a comma are not stripped and prevent a match.
                   const std::string list = "," + call.Text("facebook_id_list") + ",";
                   json::array found;
                   for (const std::string& id : call.game.store.UserIds()) {
                       Account* player = call.FindAccount(id);
                       const json::value* facebook =
                           player != nullptr ? player->Record().if_contains("facebook_id") : nullptr;
                       // An empty facebook_id has to be skipped: it would be sought as ",,", which
                       // is exactly what an empty query turns into, so every player without an id
                       // would match.
                       if (id != call.Player().Id() && facebook != nullptr &&
                           facebook->is_string() && !facebook->get_string().empty() &&
                           list.find("," + std::string(facebook->get_string()) + ",") !=
                               std::string::npos) {
                           found.push_back(Cell(*player, std::nullopt));
                       }
                   }
                   return Ok(json::object{{"search_result", std::move(found)}});
               });
}

void AddGetFriendSearch(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/friend/search",
                .query = {{"search_nickname", Json::String}},
                .about = "{search_result: [the players whose nickname is search_nickname]}"},
               [](Call& call) {
                   const std::string nickname = call.Text("search_nickname");
                   json::array found;
                   for (const std::string& id : call.game.store.UserIds()) {
                       Account* player = call.FindAccount(id);
                       // The nickname must match in full, including case. The asker is left out,
                       // and a player found carries a status only when the asker already has a
                       // relation with them.
                       if (player != nullptr && id != call.Player().Id() &&
                           IsText(player->Record()["nickname"], nickname)) {
                           json::object* relation = Relation(call.Player(), id);
                           found.push_back(Cell(*player, relation != nullptr
                                                             ? std::optional(StatusOf(*relation))
                                                             : std::nullopt));
                       }
                   }
                   return Ok(json::object{{"search_result", std::move(found)}});
               });
}

void AddGetFriendRec(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/friend/rec",
                .about = "{search_result: [up to five players the account has no relation "
                         "with]}"},
               [](Call& call) {
                   json::array found;
                   for (const std::string& id : call.game.store.UserIds()) {
                       // Takes the first five that fit, in the order of UserIds, so the
                       // suggestions stay the same until the accounts or relations change.
                       if (found.size() >= 5) {
                           break;
                       }
                       Account* player = call.FindAccount(id);
                       // Any relation excludes a player, including a request still pending in
                       // either direction.
                       if (player != nullptr && id != call.Player().Id() &&
                           Relation(call.Player(), id) == nullptr) {
                           found.push_back(Cell(*player, -1));
                       }
                   }
                   return Ok(json::object{{"search_result", std::move(found)}});
               });
}

void AddPostFriend(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/friend",
                .body = {{"friend_user_id", Json::IntOrText}},
                .about = "{friend_user_id}: a friend request sent (the id a number, or its text "
                         "as the testers' tools send it); 16001 for an unknown player, 16002 for "
                         "oneself, 16003 for a player already related"},
               [](Call& call) {
                   // Turning the number back into text gives the plain decimal form that account
                   // ids and relation entries are compared by.
                   const std::string other = std::to_string(call.Int("friend_user_id"));
                   Account& me = call.Player();
                   if (other == me.Id()) {
                       return Fail(kNotYourself);
                   }
                   Account* target = call.FindAccount(other);
                   if (target == nullptr) {
                       return Fail(kNoSuchPlayer);
                   }
                   // Clearing lapsed requests before the check lets a player ask again once an old
                   // request has expired; otherwise the old entry would still answer 16003.
                   DropLapsed(me, call.Now());
                   DropLapsed(*target, call.Now());
                   // This also covers a request the other player sent first: the asker then holds
                   // an entry with status 0, and must accept it through /v1/friend/set instead of
                   // sending one back.
                   if (Relation(me, other) != nullptr) {
                       return Fail(kAlreadyRelated);
                   }
                   // Both sides get the same expiry text, so the two halves lapse at the same
                   // moment even though each is dropped separately.
                   const std::string expire = feature::Later(call.Now(), kRequestLifetimeSeconds);
                   SetRelation(me, other, 1, expire);
                   SetRelation(*target, me.Id(), 0, expire);
                   return Ok(json::object{{"friend_user_id", call.Int("friend_user_id")}});
               });
}

void AddPostFriendSet(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/friend/set",
                .body = {{"acceptance", Json::Int}},
                .about = "friend_user_id: an id or an array of ids; acceptance 2 accepts, 3 "
                         "removes, 4 declines: {friend_data: [the relations now]}; 16006 when "
                         "an id is not in the state the acceptance needs"},
               [](Call& call) {
                   const json::value* ids = call.body.if_contains("friend_user_id");
                   const std::optional<std::vector<std::string>> others =
                       ids != nullptr ? SetIds(*ids) : std::nullopt;
                   if (!others) {
                       return Reply{kBadRequest, "body key \"friend_user_id\" must be an int or "
                                                 "an array of ints"};
                   }
                   const std::int64_t acceptance = call.Int("acceptance");
                   // Removing (3) needs an existing friend, status 2; accepting (2) and declining
                   // (4) need a received request, status 0. A request the player sent, status 1,
                   // fits none of them and answers 16006.
                   const int needed = acceptance == 3 ? 2 : 0;
                   if (acceptance < 2 || acceptance > 4) {
                       return Reply{kBadRequest, "body key \"acceptance\" must be 2, 3 or 4"};
                   }
                   Account& me = call.Player();
                   DropLapsed(me, call.Now());
                   // The first pass only checks. If the second of three ids is out of date, the
                   // answer is 16006 and the first relation is untouched, so the client can reload
                   // its list and try again.
                   for (const std::string& other : *others) {
                       json::object* relation = Relation(me, other);
                       if (relation == nullptr || StatusOf(*relation) != needed) {
                           return Fail(kFriendListOutOfDate);
                       }
                   }
                   // The player's own side changes even when the other account can't be found, so
                   // a relation to a missing player can still be removed. An id given twice does
                   // no harm, since setting the same status or dropping an absent entry changes
                   // nothing more.
                   for (const std::string& other : *others) {
                       Account* target = call.FindAccount(other);
                       if (acceptance == 2) {
                           SetRelation(me, other, 2);
                           if (target != nullptr) {
                               SetRelation(*target, me.Id(), 2);
                           }
                       } else {
                           DropRelation(me, other);
                           if (target != nullptr) {
                               DropRelation(*target, me.Id());
                           }
                       }
                   }
                   return Ok(json::object{{"friend_data", FriendCells(call)}});
               });
}

void AddGetFriendInfo(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/friend/info",
                .query = {{"friend_user_id", Json::Int}},
                .about = "{user_profile_data: the player's keys, status}; 16001 for an unknown "
                         "player"},
               [](Call& call) {
                   const std::string other = call.Text("friend_user_id");
                   Account* target = call.FindAccount(other);
                   if (target == nullptr) {
                       return Fail(kNoSuchPlayer);
                   }
                   // The status is the asker's view of the target; -1 stands for no relation, as
                   // in the suggestions.
                   json::object* relation = Relation(call.Player(), other);
                   return Ok(json::object{
                       {"user_profile_data",
                        Cell(*target, relation != nullptr ? StatusOf(*relation) : -1)}});
               });
}

// The heart a friend sent waits in the friend's mail box as a friend mail (kind 23), until the
// end of the next day at the latest.
void SendHeartMail(Account& target, const std::string& sender, const std::string& now) {
    // The counter is kept in the receiver's account, so the ids it gives are distinct within that
    // account but can repeat between accounts. With no counter yet, the first mail gets 900001 and
    // 900002 is stored for the next.
    json::value& next = target.Value("next_mail_id");
    const std::int64_t id = next.is_int64() ? next.as_int64() : 900001;
    next = id + 1;
    target.Table("user_mail").push_back(json::object{{"id", id},
                                                     {"mail_lang_id", 23},
                                                     {"reward_type", 3},
                                                     {"heart", 1},
                                                     {"user_id", sender},
                                                     {"issued_at", now},
                                                     {"expires_at", now}});
}

void AddPostFriendHeart(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/friend/heart",
                .body = {{"user_id_list", Json::Array}},
                .about = "{}: a heart to each friend of the list (ids as texts), once a day "
                         "each; 16006 for one who is no friend or had one today"},
               [](Call& call) {
                   Account& me = call.Player();
                   const std::string day = call.Now().substr(0, 10);
                   // The first heart request of a new day starts an empty list, which is what lets
                   // each friend be sent one again. The reset is stored at once, even if the
                   // request is refused further down.
                   if (me.TextValue("heart_day") != day) {
                       me.Value("heart_day") = day;
                       me.Value("heart_today") = json::array();
                   }
                   // Works on a copy, written back only after the hearts are sent, so a refused
                   // request marks nobody as served today.
                   json::array today = ArrayValue(me, "heart_today");
                   std::vector<std::string> ids;
                   // Checks each id before any heart is counted: one that isn't a text, isn't a
                   // friend with status 2 or was already served today ends the request with no
                   // heart sent.
                   for (const json::value& id : call.body.at("user_id_list").as_array()) {
                       if (!id.is_string()) {
                           return Reply{kBadRequest, "\"user_id_list\" holds texts"};
                       }
                       const std::string other(id.get_string());
                       json::object* relation = Relation(me, other);
                       if (relation == nullptr || StatusOf(*relation) != 2 ||
                           std::find(today.begin(), today.end(), json::value(other)) !=
                               today.end()) {
                           return Fail(kFriendListOutOfDate);
                       }
                       ids.push_back(other);
                   }
                   // Adds one to the entry whose `key` holds `id`, or appends it with a count of
                   // 1. A second heart to player 12 on a later day turns {sent_to: 12, cnt: 1}
                   // into cnt 2, because these totals are not reset with the day.
                   const auto count = [](Account& account, std::string_view name,
                                         std::string_view key, std::int64_t id) {
                       json::value& stored = account.Value(name);
                       if (!stored.is_array()) {
                           stored = json::array();
                       }
                       for (json::value& entry : stored.as_array()) {
                           if (entry.as_object()[key] == id) {
                               entry.as_object()["cnt"] =
                                   rows::Number(entry.as_object(), "cnt") + 1;
                               return;
                           }
                       }
                       stored.as_array().push_back(json::object{{key, id}, {"cnt", 1}});
                   };
                   for (const std::string& other : ids) {
                       today.push_back(json::value(other));
                       count(me, "heart_sent", "sent_to", IdNumber(other));
                       // The sender's total and the daily mark are kept even if the friend's
                       // account can't be found; only the receiver's total and the mail depend on
                       // it.
                       if (Account* target = call.FindAccount(other)) {
                           count(*target, "heart_rec", "user_id", IdNumber(me.Id()));
                           SendHeartMail(*target, me.Id(), call.Now());
                       }
                   }
                   me.Value("heart_today") = std::move(today);
                   return Ok();
               });
}

}  // namespace

// The only function here visible to other sources. The route functions above are local to this
// one, so a new route is answered only once it is called from here.
void AddFriendRoutes(RouteRegistry& routes) {
    AddGetFriend(routes);
    AddGetFriendFacebook(routes);
    AddGetFriendSearch(routes);
    AddGetFriendRec(routes);
    AddPostFriend(routes);
    AddPostFriendSet(routes);
    AddGetFriendInfo(routes);
    AddPostFriendHeart(routes);
}

}  // namespace devserver
