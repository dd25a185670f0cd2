// The personal room (version 2): a player's props and layout are named values of the account,
// its guestbook a value of the owner's, and every like is counted on both rooms.

#include <algorithm>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include "devserver/routes/feature_state.h"
#include "devserver/routes/routes.h"

namespace devserver {
namespace {

using rows::Number;
using rows::TextOnly;

// The codes these routes hand to Fail. Some cover more than their name says: kNotEnoughCoin also
// answers missing sapphires, kNotEnoughProps also a prop that isn't held or a count below one, and
// kAlreadyLiked also a used-up daily allowance.
enum RoomCode : int {
    kNoRoom = 40001,
    kNotEnoughProps = 40002,
    kNotEnoughCoin = 40003,
    kNoArticle = 40004,
    kAlreadyLiked = 40006,
    kOwnRoom = 40007,
    kHighestLevel = 40008,
};

// The sample constants' max_like_cnt.
constexpr std::int64_t kDailyLikes = 10;
// The price of a level when the settings hold no level rows at all; with rows present, the row's
// own costs replace it.
constexpr std::int64_t kLevelUpCoin = 1000;
// The price of one prop when the settings have no row for its id.
constexpr std::int64_t kPropSellCoin = 10;

// Returns a reference into the account's stored value, so a change made through it changes the
// account. A value that isn't an object yet, as on first use, is replaced by the starter props at
// level 1; an existing inventory is left alone.
json::object& Inventory(Call& call, Account& account) {
    json::value& inventory = account.Value("myspace_inventory");
    if (!inventory.is_object()) {
        inventory = json::object{{"inventory_prop_list", call.game.settings.starterProps},
                                 {"inventory_lv", 1}};
    }
    return inventory.as_object();
}

// Works like Inventory: the first use stores a bare room at level 1, and callers write through the
// reference. Because the defaults set every key the routes read, a fresh account can be visited or
// liked before its player has saved a layout.
json::object& Interior(Account& account) {
    json::value& interior = account.Value("myspace_interior");
    if (!interior.is_object()) {
        interior = json::object{{"placed_prop_list", json::array()}, {"space_lv", 1},
                                {"vote_recv_total", 0}, {"vote_daily_cnt", 0},
                                {"vote_daily_recent", ""}, {"vote_dest_data", ""}};
    }
    return interior.as_object();
}

// The row of a table the seed names whose `key` is `value`; none without one.
const json::object* RowOf(const json::array& rows, const char* key, std::int64_t value) {
    // A linear search in which the first match wins. The pointer leads into the caller's array, so
    // it holds only as long as that array isn't changed. Elements that aren't objects are skipped.
    for (const json::value& row : rows) {
        if (row.is_object() && Number(row.as_object(), key) == value) {
            return &row.as_object();
        }
    }
    return nullptr;
}

// The guestbook lives with the room's owner, not with the writers. A value that isn't an array
// becomes an empty one, and the reference lets callers insert, edit and erase in place.
json::array& Timeline(Account& account) {
    json::value& timeline = account.Value("myspace_timeline");
    if (!timeline.is_array()) {
        timeline = json::array();
    }
    return timeline.as_array();
}

// The owner a path names: a user id, or "random" for the first other player, the oldest account
// first, whose room holds a prop (the first other player at all when no room does). The sample
// players come before every account made since, so a visit says the same whichever players
// furnished their rooms after them.
Account* Owner(Call& call, const std::string& owner) {
    // With accounts made in the order A, B, C and A asking, a bare room at B and a prop at C give
    // C; if C's room is bare too, the answer is B. With no other account the result is null, which
    // callers must check.
    if (owner == "random") {
        Account* anyone = nullptr;
        for (const std::string& id : call.game.store.UserIdsAsMade()) {
            if (id == call.Player().Id()) {
                continue;
            }
            Account* other = call.FindAccount(id);
            if (other == nullptr) {
                continue;
            }
            // The stored value is read directly rather than through Interior, so the search
            // doesn't give a default room to each account it passes. That is why the object and
            // array checks are needed here.
            const json::value& room = other->Value("myspace_interior");
            const json::value* props = room.is_object() ? room.as_object().if_contains("placed_prop_list")
                                                        : nullptr;
            if (props != nullptr && props->is_array() && !props->as_array().empty()) {
                return other;
            }
            // Set once, by the first other account found, and kept from then on as the fallback.
            anyone = anyone != nullptr ? anyone : other;
        }
        return anyone;
    }
    return call.FindAccount(owner);
}

// The keys of a placed prop, in the order the client writes them.
const std::vector<std::pair<const char*, Json>>& PropKeys() {
    // The order is part of the check: IsPlacedProp compares the keys position by position, so
    // moving or adding an entry changes which layouts are accepted. The list is built once, on
    // first use.
    static const std::vector<std::pair<const char*, Json>> keys{
        {"guid", Json::Int},      {"prop_id", Json::Int},       {"pos_x", Json::Number},
        {"pos_y", Json::Number},  {"scale", Json::Number},      {"rotate", Json::Int},
        {"flip", Json::Bool},     {"layer", Json::Int},         {"owner_user_id", Json::String},
        {"rotate_f", Json::Number}, {"wearSetDic", Json::Object}, {"IsLayable", Json::Bool},
        {"NeedCollider", Json::Bool}};
    return keys;
}

bool HasKind(const json::value& value, Json type) {
    switch (type) {
        case Json::Int:
            // Both integer forms count, since the parser yields an unsigned value for numbers too
            // large for a signed one. A number written as 3.0 is a double and fails here, while
            // Json::Number takes both 3 and 3.0.
            return value.is_int64() || value.is_uint64();
        case Json::Number:
            return value.is_number();
        case Json::Bool:
            return value.is_bool();
        case Json::String:
            return value.is_string();
        case Json::Object:
            return value.is_object() || value.is_null();  // wearSetDic: null for most props
        default:
            return false;
    }
}

// A placed prop exactly as the client sends it: every key in order and no other.
bool IsPlacedProp(const json::value& value) {
    const json::object* prop = value.if_object();
    // The equal size is what keeps the index in the loop below within PropKeys; it also rules out
    // extra keys and missing ones before any key is compared.
    if (prop == nullptr || prop->size() != PropKeys().size()) {
        return false;
    }
    size_t at = 0;
    for (const auto& entry : *prop) {
        // Boost.JSON objects iterate in insertion order, so for a parsed body this is the order in
        // which the keys were sent.
        const auto& [name, type] = PropKeys()[at++];
        if (entry.key() != name || !HasKind(entry.value(), type)) {
            return false;
        }
    }
    return true;
}

// The writer's decorations an article carries, as every guestbook answer gives them.
const std::vector<std::pair<const char*, Json>>& ProfileShortKeys() {
    // Serves both the check of a profile and the copying into an article, so a key added here
    // becomes required in a write and appears in new articles, while articles already stored stay
    // without it.
    static const std::vector<std::pair<const char*, Json>> keys{{"using_album", Json::Int},
                                                                {"using_entitle_id", Json::Int},
                                                                {"using_name_tag", Json::Int},
                                                                {"nickname", Json::String}};
    return keys;
}

// A write's profile holds every decoration, each of its kind.
bool IsProfileShort(const json::object& profile) {
    // Looser than the check of a placed prop: the keys may come in any order, and others may stand
    // beside them.
    return std::all_of(ProfileShortKeys().begin(), ProfileShortKeys().end(), [&](const auto& key) {
        const json::value* value = profile.if_contains(key.first);
        return value != nullptr && HasKind(*value, key.second);
    });
}

// Builds the stored form of an article. Only the keys of ProfileShortKeys are taken over, so
// anything else in the profile is dropped. IsProfileShort must have passed first, because at()
// throws on a missing key.
json::object Article(std::int64_t ridx, const std::string& writer, const json::object& profile,
                     const std::string& text, const std::string& now) {
    json::object article{{"ridx", ridx}, {"userid", writer}, {"bodytext", text}, {"reg_dt", now}};
    for (const auto& [key, type] : ProfileShortKeys()) {
        article[key] = profile.at(key);
    }
    return article;
}

}  // namespace

namespace {

// A plain read, except that the first call for an account stores the starter inventory.
void AddGetV2MyspaceInventory(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v2/myspace/inventory",
                .about = "{inventory_prop_list: [{prop_id, count}], inventory_lv}"},
               [](Call& call) { return Ok(Inventory(call, call.Player())); });
}

void AddGetV2MyspaceInterior(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v2/myspace/interior",
                .about = "{placed_prop_list, space_lv, vote_recv_total, vote_daily_cnt, "
                         "vote_daily_recent, vote_dest_data}"},
               [](Call& call) { return Ok(Interior(call.Player())); });
}

// Replaces the whole layout rather than merging into it, so an empty proplist clears the room.
void AddPostV2MyspaceInterior(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v2/myspace/interior",
                .body = {{"proplist", Json::Array}},
                .about = "\"\": the layout saved; every prop carries the client's keys in order "
                         "(guid ... wearSetDic, IsLayable, NeedCollider), else 400"},
               [](Call& call) {
                   // The new layout is gathered apart and stored only once every prop has passed,
                   // so one bad prop answers 400 and leaves the saved layout as it was.
                   json::array placed;
                   for (const json::value& prop : call.body.at("proplist").as_array()) {
                       if (!IsPlacedProp(prop)) {
                           return Fail(kBadRequest);
                       }
                       json::object kept = prop.as_object();
                       // These two keys are required on the way in but not stored. Boost.JSON's
                       // erase moves the last entry into the gap; as the two stand at the end,
                       // removing them in this order leaves the other eleven keys in the client's
                       // order.
                       kept.erase("IsLayable");
                       kept.erase("NeedCollider");
                       placed.push_back(std::move(kept));
                   }
                   Interior(call.Player())["placed_prop_list"] = std::move(placed);
                   return Ok("");
               });
}

// Changes the count and the coin only after all checks have passed. Selling 2 of 5 held at 10 coin
// each leaves a count of 3 and adds 20 coin.
void AddPostV2MyspaceSellprop(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v2/myspace/sellprop",
                .body = {{"prop_id", Json::Int}, {"count", Json::Int}},
                .about = "{dest: {prop_id, count left}, coin_sync: {coin}}: the prop row's "
                         "prop_sell_coin a copy; 40002 for more than are held"},
               [](Call& call) {
                   const std::int64_t propId = call.Int("prop_id");
                   const std::int64_t count = call.Int("count");
                   json::object& inventory = Inventory(call, call.Player());
                   // Iterated by reference, so the new count lands in the stored inventory.
                   for (json::value& row : inventory["inventory_prop_list"].as_array()) {
                       json::object& prop = row.as_object();
                       if (Number(prop, "prop_id") != propId) {
                           continue;
                       }
                       // A count of zero or less is refused as well; a negative one would
                       // otherwise raise the holding and take coin away.
                       if (count <= 0 || Number(prop, "count") < count) {
                           return Fail(kNotEnoughProps);
                       }
                       const json::object* propRow =
                           RowOf(call.game.settings.myspacePropRows, "id", propId);
                       const std::int64_t each =
                           propRow != nullptr ? Number(*propRow, "prop_sell_coin") : kPropSellCoin;
                       // A prop sold out keeps its row with a count of 0. The answer's dest is
                       // copied after this line and so shows what is left.
                       prop["count"] = Number(prop, "count") - count;
                       const std::int64_t coin = purse::Add(call.Player(), "coin", count * each);
                       return Ok(json::object{{"dest", prop},
                                              {"coin_sync", json::object{{"coin", coin}}}});
                   }
                   // Reached when no row has this id: a prop that was never held answers like one
                   // held in too small a number.
                   return Fail(kNotEnoughProps);
               });
}

// Settles the price, checks both balances, takes the payment and only then raises the level, so a
// refusal at any step leaves the level unchanged.
void AddPostV2MyspaceSpacelvup(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v2/myspace/spacelvup",
                .about = "{coin, space_lv, sapphire, inapp_sapphire, free_sapphire}: one level for "
                         "the level row's coin_cost and sapphire_cost; 40003 without them, "
                         "40008 at the highest level"},
               [](Call& call) {
                   json::object& interior = Interior(call.Player());
                   const std::int64_t level = Number(interior, "space_lv");
                   const json::array& levels = call.game.settings.myspaceLvRows;
                   std::int64_t coin = kLevelUpCoin;
                   std::int64_t sapphire = 0;
                   // Without level rows the flat coin price applies, no sapphires are asked and no
                   // highest level is enforced.
                   if (!levels.empty()) {
                       const json::object* row = RowOf(levels, "lv", level);
                       // The price stands in the row of the current level, but the next level must
                       // have a row too. With rows for 1 to 3, a room at 2 pays row 2's cost and
                       // becomes 3, and a room at 3 is refused for want of a row 4.
                       if (row == nullptr || RowOf(levels, "lv", level + 1) == nullptr) {
                           return Fail(kHighestLevel);
                       }
                       coin = Number(*row, "coin_cost");
                       sapphire = Number(*row, "sapphire_cost");
                   }
                   json::object& record = call.Player().Record();
                   // Both balances are checked before either is touched, so a player short of one
                   // currency doesn't lose the other.
                   if (Number(record, "coin") < coin ||
                       Number(record, "sapphire") < sapphire) {
                       return Fail(kNotEnoughCoin);
                   }
                   // Sapphires go first because this payment can still be refused; at that point
                   // no coin has been taken. A price of zero skips the call.
                   if (sapphire > 0 && !purse::PaySapphires(call.Player(), sapphire)) {
                       return Fail(kNotEnoughCoin);
                   }
                   purse::Pay(call.Player(), "coin", coin);
                   interior["space_lv"] = level + 1;
                   // record refers to the live account record, so these are the balances after
                   // payment.
                   return Ok(json::object{{"coin", record["coin"]},
                                          {"space_lv", interior["space_lv"]},
                                          {"sapphire", Number(record, "sapphire")},
                                          {"inapp_sapphire", Number(record, "inapp_sapphire")},
                                          {"free_sapphire", Number(record, "free_sapphire")}});
               });
}

void AddGetV2MyspaceVisitOwner(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v2/myspace/visit/{owner}",
                .about = "{user_id, nick, isFriend, score, placed_prop_list}: the room of a user id "
                         "or of \"random\" (the oldest other account with a furnished room); 40001 "
                         "for no such room"},
               [](Call& call) {
                   // Owner resolves both forms of the path, and the user_id in the answer tells
                   // the client whose room "random" picked.
                   Account* owner = Owner(call, call.Param("owner"));
                   if (owner == nullptr) {
                       return Fail(kNoRoom);
                   }
                   // Going through Interior makes sure that a room never opened before still has a
                   // score and a prop list to answer with.
                   json::object& interior = Interior(*owner);
                   return Ok(json::object{{"user_id", owner->Id()},
                                          {"nick", TextOnly(owner->Record(), "nickname")},
                                          {"isFriend", false},
                                          {"score", Number(interior, "vote_recv_total")},
                                          {"placed_prop_list", interior["placed_prop_list"]}});
               });
}

void AddGetV2MyspaceTimelineOwner(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v2/myspace/timeline/{owner}",
                .about = "{user_id, articlelist}: the owner's guestbook"},
               [](Call& call) {
                   // "random" is resolved afresh here, by the same rule as for a visit, so both
                   // name the same owner as long as no account is added and no room is furnished
                   // or cleared in between.
                   Account* owner = Owner(call, call.Param("owner"));
                   if (owner == nullptr) {
                       return Fail(kNoRoom);
                   }
                   return Ok(json::object{{"user_id", owner->Id()},
                                          {"articlelist", Timeline(*owner)}});
               });
}

// One route for two actions: a post_ridx of 0 writes a new article, any other value edits an
// existing one. Both answer with the whole guestbook, so the client can redraw it.
void AddPostV2MyspaceTimeline(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v2/myspace/timeline",
                .body = {{"dest_userid", Json::String},
                         {"profile", Json::Object},
                         {"bodytext", Json::String},
                         {"post_ridx", Json::Int}},
                .about = "{user_id, post_ridx, articlelist}: the article added first to the "
                         "owner's guestbook under a new ridx with the profile's using_album, "
                         "using_entitle_id, using_name_tag and nickname (400 without one of "
                         "them), or, with a post_ridx, the player's article of that ridx "
                         "rewritten; 40004 for no such article"},
               [](Call& call) {
                   // Checked ahead of both branches: Article relies on it for a new entry, and an
                   // edit must send a full profile too, although only its text is used.
                   if (!IsProfileShort(call.body.at("profile").as_object())) {
                       return Fail(kBadRequest);
                   }
                   // Looked up directly and not through Owner, so a write needs a real user id.
                   Account* owner = call.FindAccount(call.Text("dest_userid"));
                   if (owner == nullptr) {
                       return Fail(kNoRoom);
                   }
                   // An edit: the player's own article of that ridx takes the new text.
                   if (const std::int64_t edited = call.Int("post_ridx"); edited != 0) {
                       json::array& timeline = Timeline(*owner);
                       const auto found = std::find_if(
                           timeline.begin(), timeline.end(), [&](const json::value& article) {
                               const json::object& entry = article.as_object();
                               // Both conditions must hold, so the owner of a guestbook can't
                               // rewrite what a visitor wrote there; someone else's article
                               // answers the same 40004 as one that doesn't exist.
                               return Number(entry, "ridx") == edited &&
                                      TextOnly(entry, "userid") == call.Player().Id();
                           });
                       if (found == timeline.end()) {
                           return Fail(kNoArticle);
                       }
                       // Only the text changes: the article keeps its place in the list, its ridx,
                       // its date and its decorations.
                       found->as_object()["bodytext"] = call.Text("bodytext");
                       return Ok(json::object{{"user_id", owner->Id()},
                                              {"post_ridx", edited},
                                              {"articlelist", timeline}});
                   }
                   // The counter is shared by all guestbooks, which makes a ridx unique across
                   // accounts; the delete route depends on that, as it is given nothing but the
                   // ridx. The first article gets 1 and leaves 2 stored. Removing an article
                   // doesn't free its number.
                   json::value next = call.game.store.SharedValue("next_ridx");
                   const std::int64_t ridx = next.is_int64() ? next.get_int64() : 1;
                   call.game.store.SetSharedValue("next_ridx", ridx + 1);
                   json::array& timeline = Timeline(*owner);
                   // The newest article first, as the guestbook lists them.
                   timeline.insert(timeline.begin(),
                                   Article(ridx, call.Player().Id(),
                                           call.body.at("profile").as_object(),
                                           call.Text("bodytext"), call.Now()));
                   return Ok(json::object{{"user_id", owner->Id()},
                                          {"post_ridx", ridx},
                                          {"articlelist", timeline}});
               });
}

// The request doesn't say whose guestbook is meant, so the accounts are searched one after another
// until an article matches that the player may remove.
void AddDeleteV2MyspaceTimeline(RouteRegistry& routes) {
    routes.Add({.method = "DELETE",
                .path = "/v2/myspace/timeline",
                .body = {{"dest_ridx", Json::Int}},
                .about = "\"\": an article of the player's own guestbook, or one the player "
                         "wrote, removed; 40004 for none"},
               [](Call& call) {
                   const std::int64_t ridx = call.Int("dest_ridx");
                   for (const std::string& id : call.game.store.UserIds()) {
                       Account* owner = call.FindAccount(id);
                       // Has the side effect of storing an empty guestbook for each account passed
                       // that had none.
                       json::array& timeline = Timeline(*owner);
                       const auto found = std::find_if(
                           timeline.begin(), timeline.end(), [&](const json::value& article) {
                               const json::object& entry = article.as_object();
                               // In the player's own guestbook any writer's article may go;
                               // elsewhere only the player's own. Ownership is told by address,
                               // which needs FindAccount and Player to yield the same object for
                               // the same account.
                               return Number(entry, "ridx") == ridx &&
                                      (owner == &call.Player() ||
                                       TextOnly(entry, "userid") == call.Player().Id());
                           });
                       if (found != timeline.end()) {
                           timeline.erase(found);
                           // Leaves at once: the erase invalidates iterators into the array, and
                           // with unique numbers there is no second match to look for.
                           return Ok("");
                       }
                   }
                   return Fail(kNoArticle);
               });
}

// Reports pile up in the reporter's own account in the order sent; a repeated report is kept
// again, and the reported article isn't changed.
void AddPostV2MyspaceTimelineReport(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v2/myspace/timeline/report",
                .body = {{"dest_ridx", Json::Int}, {"comments", Json::String}},
                .about = "\"\": the report kept with the reporter"},
               [](Call& call) {
                   json::value& reports = call.Player().Value("myspace_reports");
                   if (!reports.is_array()) {
                       reports = json::array();
                   }
                   reports.as_array().push_back(json::object{
                       {"dest_ridx", call.Int("dest_ridx")}, {"comments", call.Text("comments")}});
                   return Ok("");
               });
}

// A like touches two rooms: the target's total goes up, and the player's own room keeps the daily
// count, the time of the last like and the ids liked that day.
void AddPostV2MyspaceVote(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v2/myspace/vote",
                .body = {{"dest_user_id", Json::Int}},
                .about = "{dest_vote_recv_total, vote_daily_cnt, vote_daily_recent, "
                         "vote_dest_data}: a like, three a day and one per room; 40006 past "
                         "that, 40007 the own room, 40001 no such room"},
               [](Call& call) {
                   // The id comes as a number but accounts are keyed by text, so it is turned into
                   // decimal text before any comparison.
                   const std::string target = std::to_string(call.Int("dest_user_id"));
                   // Beyond the game rule, this guarantees that mine and theirs below are
                   // different rooms.
                   if (target == call.Player().Id()) {
                       return Fail(kOwnRoom);
                   }
                   Account* owner = call.FindAccount(target);
                   if (owner == nullptr) {
                       return Fail(kNoRoom);
                   }
                   json::object& mine = Interior(call.Player());
                   // Relies on the first ten characters of Now being the date; the stored time is
                   // cut the same way, so two likes on one day compare equal whatever the hour.
                   const std::string today = call.Now().substr(0, 10);
                   // The reset happens on the first vote request of a new day, not at midnight,
                   // and must come before the list and the count are read, or yesterday's likes
                   // would still count.
                   if (TextOnly(mine, "vote_daily_recent").substr(0, 10) != today) {
                       mine["vote_daily_cnt"] = 0;
                       mine["vote_dest_data"] = "";
                   }
                   // The ids liked today, kept as the JSON array text the client reads.
                   json::array liked;
                   const std::string stored = TextOnly(mine, "vote_dest_data");
                   boost::system::error_code error;
                   // With the error_code overload, text that isn't valid JSON doesn't throw; it
                   // leaves the list empty, as does JSON that isn't an array.
                   if (json::value parsed = json::parse(stored, error); !error && parsed.is_array()) {
                       liked = parsed.as_array();
                   }
                   const bool already =
                       std::any_of(liked.begin(), liked.end(), [&](const json::value& id) {
                           // Ids are stored as JSON strings, so only strings can match the target.
                           return id.is_string() && id.get_string() == target;
                       });
                   // Tested before any counter moves, so a refused like changes neither room's
                   // totals.
                   if (already || Number(mine, "vote_daily_cnt") >= kDailyLikes) {
                       return Fail(kAlreadyLiked);
                   }
                   json::object& theirs = Interior(*owner);
                   theirs["vote_recv_total"] = Number(theirs, "vote_recv_total") + 1;
                   mine["vote_daily_cnt"] = Number(mine, "vote_daily_cnt") + 1;
                   mine["vote_daily_recent"] = call.Now();
                   liked.emplace_back(target);
                   // Stored as text, not as a nested array: after likes for 7 and then 12 the
                   // value is the string ["7","12"], which the next vote parses again.
                   mine["vote_dest_data"] = json::serialize(liked);
                   return Ok(json::object{{"dest_vote_recv_total", theirs["vote_recv_total"]},
                                          {"vote_daily_cnt", mine["vote_daily_cnt"]},
                                          {"vote_daily_recent", mine["vote_daily_recent"]},
                                          {"vote_dest_data", mine["vote_dest_data"]}});
               });
}

}  // namespace

// The one function here visible to other source files. Each route is registered by its own helper
// above, so a new one takes effect only once its helper is called from this list.
void AddMyspaceRoutes(RouteRegistry& routes) {
    AddGetV2MyspaceInventory(routes);
    AddGetV2MyspaceInterior(routes);
    AddPostV2MyspaceInterior(routes);
    AddPostV2MyspaceSellprop(routes);
    AddPostV2MyspaceSpacelvup(routes);
    AddGetV2MyspaceVisitOwner(routes);
    AddGetV2MyspaceTimelineOwner(routes);
    AddPostV2MyspaceTimeline(routes);
    AddDeleteV2MyspaceTimeline(routes);
    AddPostV2MyspaceTimelineReport(routes);
    AddPostV2MyspaceVote(routes);
}

}  // namespace devserver
