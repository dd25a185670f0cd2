// The wish list, the craft-event reward, the chat emoticons and the login side's country choice
// and download reward. Per player: "user_wish_list" (slot_id, saved_set_id), "user_emoticon"
// (id, emoticon_id), "craft_event_claimed" and "download_reward_claimed".

#include <string>

#include "devserver/routes/purse.h"
#include "devserver/routes/routes.h"
#include "devserver/routes/row_helpers.h"

namespace devserver {
namespace {

using rows::Number;
using rows::Text;

// The codes handed to Fail. 9201 covers both cases of a missing slot: PUT when no slot is left to
// open, and POST when the target slot has no row yet.
constexpr int kSlotClosed = 9201;
// Shared by the two one-time rewards and the emoticon purchase, where it means the emoticon is
// already owned.
constexpr int kClaimed = 9202;
// Returned when purse::Pay refuses the price; at that point no emoticon row has been added.
constexpr int kNotEnoughSapphire = 9203;
// Slots after the first open free; a wish list holds at most this many.
constexpr std::int64_t kMaxSlots = 5;
// The purchase route's .about text repeats this number, so a new price has to be changed in both
// places.
constexpr std::int64_t kEmoticonPrice = 30;

// Claims `name` once per player: false when it was claimed before.
bool ClaimOnce(Account& player, std::string_view table, std::int64_t id) {
    json::array& claimed = player.Table(table);
    // Claims are told apart by id within one table: once id 1 is claimed, a second id 1 is refused
    // while id 2 still goes through.
    if (rows::Find(claimed, "id", id) != nullptr) {
        return false;
    }
    claimed.push_back(json::object{{"id", id}});
    return true;
}

}  // namespace

namespace {

// Returns the rows as they stand: an open slot without a set shows saved_set_id 0, and a slot not
// yet opened is absent rather than marked closed.
void AddGetWishlist(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/wishlist",
                .query = {{"session", Json::String}},
                .about = "{wish_list_data}: the open slots"},
               [](Call& call) {
                   return Ok(json::object{{"wish_list_data", call.Player().Table("user_wish_list")}});
               });
}

void AddPutWishlist(RouteRegistry& routes) {
    routes.Add({.method = "PUT",
                .path = "/v1/wishlist",
                .about = "\"\": the next slot opened, empty; 9201 when all five are open"},
               [](Call& call) {
                   json::array& slots = call.Player().Table("user_wish_list");
                   // The slot id comes from the row count, which holds because these routes append
                   // rows and remove none. With three rows the next id is 4; with five it is 6,
                   // which exceeds kMaxSlots and fails with 9201.
                   const std::int64_t next = static_cast<std::int64_t>(slots.size()) + 1;
                   if (next > kMaxSlots) {
                       return Fail(kSlotClosed);
                   }
                   // 0 marks the slot as empty, the same value POST stores to take a set off.
                   slots.push_back(json::object{{"saved_set_id", 0}, {"slot_id", next}});
                   return Ok("");
               });
}

void AddPostWishlist(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/wishlist",
                .body = {{"target_set_id", Json::Int}, {"target_slot", Json::Int}},
                .about = "\"\": the wear set put on an open slot (0 takes it off); 9201 for a "
                         "closed slot"},
               [](Call& call) {
                   // Find gives a pointer into the player's own table, so the assignment below
                   // edits the stored row. With slots 1 and 2 open, target_slot 3 finds no row and
                   // the call ends in 9201.
                   json::object* slot = rows::Find(call.Player().Table("user_wish_list"),
                                                   "slot_id", call.Int("target_slot"));
                   if (slot == nullptr) {
                       return Fail(kSlotClosed);
                   }
                   (*slot)["saved_set_id"] = call.Int("target_set_id");
                   return Ok("");
               });
}

void AddPostCraftEvent(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/craft_event",
                .about = "{reward_data: [{coin}]}: the craft-event mission reward once, 100 "
                         "coins; 9202 when taken"},
               [](Call& call) {
                   // The fixed id 1 makes this a single claim per player. The claim comes before
                   // the coins, so a repeated call leaves before purse::Add.
                   if (!ClaimOnce(call.Player(), "craft_event_claimed", 1)) {
                       return Fail(kClaimed);
                   }
                   // The amount is written here, in the reply below and in the .about text; the
                   // three have to stay equal.
                   purse::Add(call.Player(), "coin", 100);
                   return Ok(json::object{{"reward_data", json::array{json::object{{"coin", 100}}}}});
               });
}

void AddGetChatEmoticon(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/chat/emoticon",
                .query = {{"session", Json::String}},
                .about = "{emoticon}: the emoticons the player bought"},
               [](Call& call) {
                   return Ok(json::object{{"emoticon", call.Player().Table("user_emoticon")}});
               });
}

// Checks ownership, then takes the payment, then adds the row. The order matters: a repeated
// purchase is refused before it costs anything, and a refused payment leaves no emoticon behind.
void AddPostChatEmoticon(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/chat/emoticon",
                .body = {{"emoticon_id", Json::Int}},
                .about = "{emoticon, sapphire: {inapp_sapphire, free_sapphire}}: an emoticon bought "
                         "for 30 paid sapphires; 9202 when owned, 9203 when the paid pool lacks "
                         "them"},
               [](Call& call) {
                   Account& player = call.Player();
                   json::array& owned = player.Table("user_emoticon");
                   if (rows::Find(owned, "emoticon_id", call.Int("emoticon_id")) != nullptr) {
                       return Fail(kClaimed);
                   }
                   // The reply reads both balances through this reference after Pay has run, so
                   // they are the figures after the purchase.
                   json::object& user = player.Record();
                   // Emoticons sell for paid sapphires only.
                   if (!purse::Pay(player, "inapp_sapphire", kEmoticonPrice)) {
                       return Fail(kNotEnoughSapphire);
                   }
                   // The row's own id is its position, counted from 1: with two emoticons owned,
                   // the new row gets id 3. It is separate from emoticon_id, which the ownership
                   // check uses.
                   json::object emoticon{{"id", static_cast<std::int64_t>(owned.size()) + 1},
                                         {"emoticon_id", call.Int("emoticon_id")}};
                   // Stores a copy, which leaves the local object free to be moved into the reply.
                   owned.push_back(emoticon);
                   return Ok(json::object{
                       {"emoticon", std::move(emoticon)},
                       {"sapphire", json::object{{"inapp_sapphire", Number(user, "inapp_sapphire")},
                                                 {"free_sapphire", Number(user, "free_sapphire")},
                                                 {"season_collect_sapphire", 0}}}});
               });
}

void AddPostCountrySelect(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/country/select",
                .body = {{"country_code", Json::String}},
                .about = "\"\": the country chosen at login kept as the account's country_code"},
               [](Call& call) {
                   // Overwrites the previous choice. NewAccountRecord in seed.cpp starts this
                   // field as an empty string; profile_country_code is a separate field and stays
                   // untouched.
                   call.Player().Record()["country_code"] = call.Text("country_code");
                   return Ok("");
               });
}

void AddPostDownloadReward(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/download_reward",
                .body = {{"index_id", Json::Int}},
                .about = "\"\": the download reward claimed once, 50 free sapphires; 9202 when "
                         "claimed"},
               [](Call& call) {
                   // The claim is kept per index_id: sending the same index again gives 9202, and
                   // the sapphires below are added only after a new claim.
                   if (!ClaimOnce(call.Player(), "download_reward_claimed", call.Int("index_id"))) {
                       return Fail(kClaimed);
                   }
                   purse::Add(call.Player(), "free_sapphire", 50);
                   return Ok("");
               });
}

}  // namespace

// The three wish list handlers share one path and differ by method alone. The handlers capture
// nothing, so their state comes through Call.
void AddWishListRoutes(RouteRegistry& routes) {
    AddGetWishlist(routes);
    AddPutWishlist(routes);
    AddPostWishlist(routes);
    AddPostCraftEvent(routes);
    AddGetChatEmoticon(routes);
    AddPostChatEmoticon(routes);
    AddPostCountrySelect(routes);
    AddPostDownloadReward(routes);
}

}  // namespace devserver
