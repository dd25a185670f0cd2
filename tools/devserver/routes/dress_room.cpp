// The dress room's wears (the favourite mark), saved looks, photo decorations, the links of
// sign-in platform accounts and the server-side new marks.

#include <string>

#include "devserver/routes/feature_state.h"
#include "devserver/routes/routes.h"

namespace devserver {
namespace {

using rows::Number;

// Answered by PUT /v1/custom_set when no row of user_set has the asked position; profile_set_pos
// then keeps its former value.
constexpr int kNoSavedSet = 8001;
// The decoration shop's own refusal. The event packages and the exchanges answer purse::kNotEnough
// for a price that cannot be paid, so the two codes are not interchangeable.
constexpr int kNotEnoughSapphire = 8002;
// What a photo decoration costs, taken whole from one pool, the free one first.
constexpr std::int64_t kDecorationPrice = 10;

// Each name is both the request key and the field of the account record that holds the linked id.
// The order decides which key wins when a request carries several. POST /v1/sync cuts the last
// three characters off the name, so a new entry must end in "_id" too.
const char* const kSyncKeys[] = {"facebook_id", "google_id", "apple_id"};

// Shared by POST and DELETE of /v1/wear/favorite. The flag comes from the route, not from the
// request body, and the answer repeats it instead of reading it back from the account.
Reply MarkFavorite(Call& call, const char* flag) {
    const std::int64_t wearId = call.Int("target_wear_id");
    purse::SetFavorite(call.Player(), wearId, flag);
    return Ok(json::object{{"target_wear_id", wearId}, {"favorite_yn", flag}});
}

// The one platform key a link request carries, or "".
std::string SyncKeyOf(const Call& call) {
    for (const char* key : kSyncKeys) {
        // An empty text counts as no key, and the first filled one ends the search: with
        // facebook_id empty and both google_id and apple_id filled, "google_id" is returned.
        if (!call.Text(key).empty()) {
            return key;
        }
    }
    return "";
}

void AddWearAndSetRoutes(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/wear/favorite",
                .body = {{"target_wear_id", Json::Int}},
                .about = "{target_wear_id, favorite_yn: \"Y\"}: the wear marked a favourite"},
               [](Call& call) { return MarkFavorite(call, "Y"); });
    routes.Add({.method = "DELETE",
                .path = "/v1/wear/favorite",
                .body = {{"target_wear_id", Json::Int}},
                .about = "{target_wear_id, favorite_yn: \"N\"}: the favourite mark taken off"},
               [](Call& call) { return MarkFavorite(call, "N"); });

    // The optional keys are built from feature::kWearKeys, the list the handler loops over when it
    // stores the look, so a wear type added there is both accepted and saved.
    std::vector<Key> outfit;
    for (const char* type : feature::kWearKeys) {
        outfit.push_back({type, Json::Int});
    }
    // This removes whatever stands last in kWearKeys and relies on that being "skin", which the
    // required body below lists itself. If another type were put at the end of that list, it would
    // lose its place among the optional keys.
    outfit.erase(outfit.end() - 1);  // "skin" is always sent
    routes.Add({.method = "POST",
                .path = "/v1/custom_set",
                .body = {{"pos", Json::Int},
                         {"background", Json::Int},
                         {"total_wear_cnt", Json::Int},
                         {"skin", Json::Int},
                         {"description", Json::String}},
                .optional = outfit,
                .about = "\"\": the look saved in user_set at that position"},
               [](Call& call) {
                   // The position serves as the row's id as well, so a look saved at 3 has id 3
                   // and pos 3. Later saves and PUT look rows up by pos.
                   json::object row{{"id", call.Int("pos")},
                                    {"pos", call.Int("pos")},
                                    {"description", call.Text("description")},
                                    {"background", call.Int("background")}};
                   // The loop runs over the full list, "skin" included, and copies the types that
                   // were sent. The row replaces the old one whole, so a type left out this time
                   // is gone from the saved look and not carried over.
                   for (const char* type : feature::kWearKeys) {
                       if (const json::value* wear = call.body.if_contains(type)) {
                           row[type] = *wear;
                       }
                   }
                   json::array& sets = call.Player().Table("user_set");
                   for (json::value& set : sets) {
                       // Overwriting in place keeps one row per position and leaves the order of
                       // the list alone. The is_object test must come first, because get_object
                       // needs an object.
                       if (set.is_object() && Number(set.get_object(), "pos") == call.Int("pos")) {
                           set = std::move(row);
                           return Ok("");
                       }
                   }
                   // No row had this position, so the look goes to the end: the table is in the
                   // order of first saving, not sorted by pos.
                   sets.push_back(std::move(row));
                   return Ok("");
               });
    routes.Add({.method = "PUT",
                .path = "/v1/custom_set",
                .body = {{"target_pos_id", Json::Int}},
                .about = "\"\": the saved look at that position becomes the profile look; 8001 "
                         "when none is saved there"},
               [](Call& call) {
                   for (const json::value& set : call.Player().Table("user_set")) {
                       if (set.is_object() &&
                           Number(set.get_object(), "pos") == call.Int("target_pos_id")) {
                           // The position is stored, not a copy of the look, so saving another
                           // look at the same position later changes what this value refers to.
                           call.Player().Value("profile_set_pos") = call.Int("target_pos_id");
                           return Ok("");
                       }
                   }
                   return Fail(kNoSavedSet);
               });
}

void AddDecorationRoutes(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/decoration",
                .query = {{"session", Json::String}},
                .about = "{user_deco_list}: the player's photo decorations (user_deco)"},
               [](Call& call) {
                   return Ok(json::object{{"user_deco_list", call.Player().Table("user_deco")}});
               });
    routes.Add({.method = "POST",
                .path = "/v1/decoration",
                .body = {{"deco_item_id", Json::Int}, {"watch_ads", Json::Int}},
                .about = "{avaliable_type, deco_item_id, free_sapphire, inapp_sapphire}: the "
                         "decoration bought for 10 sapphires, the pools' new totals"},
               [](Call& call) {
                   json::object& user = call.Player().Record();
                   // The pools are not added together. With 12 free and 50 paid sapphires the free
                   // pool pays and keeps 2; with 9 free and 10 paid the paid pool pays and the 9
                   // stay; with 9 and 9 the purchase is refused.
                   const char* pool = Number(user, "free_sapphire") >= kDecorationPrice
                                          ? "free_sapphire"
                                          : "inapp_sapphire";
                   // This can fail only for the paid pool, since the free one is chosen when it
                   // already covers the price.
                   if (Number(user, pool) < kDecorationPrice) {
                       return Fail(kNotEnoughSapphire);
                   }
                   // The price comes off before the answer is built below, because the answer
                   // reads both totals back from the record.
                   user[pool] = Number(user, pool) - kDecorationPrice;
                   json::object bought{{"avaliable_type", 1},
                                       {"deco_item_id", call.Int("deco_item_id")},
                                       {"free_sapphire", Number(user, "free_sapphire")},
                                       {"inapp_sapphire", Number(user, "inapp_sapphire")}};
                   // The purchase adds a row without searching for the same id, so a decoration
                   // bought twice stands in the table twice.
                   call.Player().Table("user_deco").push_back(
                       json::object{{"avaliable_type", 1},
                                    {"deco_item_id", call.Int("deco_item_id")}});
                   return Ok(std::move(bought));
               });
    routes.Add({.method = "PUT",
                .path = "/v1/decoration",
                .body = {{"deco_item_id", Json::Array}},
                .about = "{}: the decorations put up (value \"placed_deco\"), in the order "
                         "sent; 400 for an id that is no whole number or no owned decoration"},
               [](Call& call) {
                   // The new placement is gathered apart and stored after the last id has passed.
                   // If just one of several ids is refused, the former "placed_deco" stays whole;
                   // an empty list passes and clears it.
                   json::array placed;
                   json::array& owned = call.Player().Table("user_deco");
                   for (const json::value& id : call.body.at("deco_item_id").get_array()) {
                       // The type is tested first because get_int64 needs a whole number; an id
                       // sent as the text "5" is refused here, before the search among the owned
                       // rows.
                       if (!id.is_int64() ||
                           rows::Find(owned, "deco_item_id", id.get_int64()) == nullptr) {
                           return Fail(kBadRequest);
                       }
                       placed.push_back(id);
                   }
                   call.Player().Value("placed_deco") = std::move(placed);
                   return Ok();
               });
}

void AddLinkAndMarkRoutes(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/sync",
                .session = false,
                .about = "{synced_account_data: {user_id, nickname}}: the account linked to the "
                         "platform account of the one query key facebook_id, google_id or "
                         "apple_id ({} when none); 400 without such a key"},
               [](Call& call) {
                   // The route needs no session, so the account is found through the store and not
                   // through call.Player().
                   const std::string key = SyncKeyOf(call);
                   if (key.empty()) {
                       return Fail(kBadRequest);
                   }
                   json::object linked;
                   // Looks for the account whose record has the platform id under this key, the
                   // field POST /v1/sync writes. If either lookup finds nothing, linked stays
                   // empty and the request still succeeds.
                   if (const auto userId = call.game.store.FindByRecord(key, call.Text(key))) {
                       if (Account* account = call.FindAccount(*userId)) {
                           linked = json::object{{"user_id", *userId},
                                                 {"nickname", account->Record()["nickname"]}};
                       }
                   }
                   return Ok(json::object{{"synced_account_data", std::move(linked)}});
               });
    routes.Add({.method = "POST",
                .path = "/v1/sync",
                .body = {{"sync_user_id", Json::String}},
                .optional = {{"facebook_id", Json::String},
                             {"google_id", Json::String},
                             {"apple_id", Json::String}},
                .about = "\"\": the platform account linked to the player (its <platform>_sync_yn "
                         "\"Y\"); 25005 for another player's id, 400 without a platform key"},
               [](Call& call) {
                   const std::string key = SyncKeyOf(call);
                   if (key.empty()) {
                       return Fail(kBadRequest);
                   }
                   // Only the session's own player can be linked; the check stands before the
                   // first write, so a refusal changes nothing.
                   if (call.Text("sync_user_id") != call.Player().Id()) {
                       return Fail(kNotYourAccount);
                   }
                   json::object& user = call.Player().Record();
                   user[key] = call.Text(key);
                   // Cuts "_id" off the key: "facebook_id" has 11 characters, the first 8 give
                   // "facebook", and the field becomes "facebook_sync_yn". The key comes from
                   // kSyncKeys, so it is long enough for the subtraction.
                   user[key.substr(0, key.size() - 3) + "_sync_yn"] = "Y";
                   return Ok("");
               });
    routes.Add({.method = "PUT",
                .path = "/v1/new_mark",
                .body = {{"type", Json::Int}, {"unmark_list", Json::Int}},
                .about = "\"\": the friends mark (type 3) or the temple girl's mark (type 2, "
                         "temple_girl_<id>) turned \"N\""},
               [](Call& call) {
                   json::value& marks = call.Player().Value("new_mark");
                   // A value that is not yet an object is replaced by an empty one, as the
                   // as_object calls below need an object.
                   if (!marks.is_object()) {
                       marks = json::object();
                   }
                   const std::int64_t type = call.Int("type");
                   // Type 3 has a single mark and leaves unmark_list unread. Type 2 uses it as the
                   // id: 4 turns "temple_girl_4" to "N", and the key is created if it was not
                   // there.
                   if (type == 3) {
                       marks.as_object()["friend"] = "N";
                   } else if (type == 2) {
                       marks.as_object()["temple_girl_" + std::to_string(call.Int("unmark_list"))] =
                           "N";
                   } else {
                       return Fail(kBadRequest);
                   }
                   return Ok("");
               });
}

}  // namespace

void AddDressRoomRoutes(RouteRegistry& routes) {
    AddWearAndSetRoutes(routes);
    AddDecorationRoutes(routes);
    AddLinkAndMarkRoutes(routes);
}

}  // namespace devserver
