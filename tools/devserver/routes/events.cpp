// The gate in front of event contents, the event packages, the lucky colour and the event
// journey's exchange (the bingo board is bingo.cpp's). Per account: "locked_contents" (content
// ids it may not join), "opened_contents" (opening conditions it reported met),
// "event_package_purchase", "lucky_color", "event_chapter" (the event journey's chapter record),
// "event_journey" (the player's event-journey records) and "event_exchange".
//
// The event packages on sale are the stand-in's own catalogue (the client's
// event_package_product.json rows): each sells for its own sapphire price.
//   501, 502  sequential attendance (2), group 7, 100 sapphires
//   503       sequential attendance (2), group 8, 250 sapphires
//   9000000000  sequential attendance (2), 100 sapphires

#include <algorithm>
#include <cstdint>
#include <optional>

#include "devserver/routes/exchange.h"
#include "devserver/routes/feature_state.h"
#include "devserver/routes/purse.h"
#include "devserver/routes/routes.h"
#include "devserver/routes/row_helpers.h"

namespace devserver {
namespace {

// Also the answer when the package id exists but is sold under another event type than the one
// sent.
constexpr int kNoSuchPackage = 43101;

struct EventPackage {
    // 64 bits are needed: the id 9000000000 in the table below does not fit into 32.
    std::int64_t id;
    std::int64_t eventType;
    std::int64_t price;
};
constexpr EventPackage kEventPackages[] = {
    {501, 2, 100},
    {502, 2, 100},
    {503, 2, 250},
    {9000000000, 2, 100},
};

// Both values must match: 501 with event type 2 gives the row priced 100, 501 with type 3 gives
// nullptr. The pointer leads into the constant table, so it stays valid and the caller owns
// nothing.
const EventPackage* EventPackageOf(std::int64_t id, std::int64_t eventType) {
    for (const EventPackage& package : kEventPackages) {
        if (package.id == id && package.eventType == eventType) {
            return &package;
        }
    }
    return nullptr;
}
// One code for both refusals of the lucky colour reward: no colour stored, or its reward time not
// yet reached.
constexpr int kLuckyColorTaken = 43001;

// Returns the account's own list, so callers change the account through the reference. A value
// that is unset or of another type is first overwritten with [], which means that even a GET route
// calling this can write to the account.
json::array& ArrayValue(Account& account, std::string_view name) {
    json::value& stored = account.Value(name);
    if (!stored.is_array()) {
        stored = json::array();
    }
    return stored.as_array();
}

}  // namespace

namespace {

void AddPostContents(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/contents",
                .body = {{"contents_type", Json::IntText}},
                .about = "{}: code 0, or 11001 for a content the account has locked"},
               [](Call& call) {
                   const std::int64_t id = call.Int("contents_type");
                   // Read without ArrayValue, so asking about a content does not create the list.
                   // An account without one has nothing locked, and the request is answered with
                   // code 0.
                   const json::value& locked = call.Player().Value("locked_contents");
                   const bool isLocked =
                       locked.is_array() &&
                       std::any_of(locked.as_array().begin(), locked.as_array().end(),
                                   [id](const json::value& entry) {
                                       // Entries that are not whole numbers are passed over; the
                                       // type test has to precede get_int64.
                                       return entry.is_int64() && entry.get_int64() == id;
                                   });
                   return isLocked ? Fail(kContentLocked) : Ok();
               });
}

void AddPutContents(RouteRegistry& routes) {
    routes.Add({.method = "PUT",
                .path = "/v1/contents",
                .body = {{"condition", Json::IntText}},
                .about = "{}: the content's opening condition is met: it joins "
                         "\"opened_contents\" and leaves \"locked_contents\""},
               [](Call& call) {
                   const std::int64_t id = call.Int("condition");
                   Account& me = call.Player();
                   json::array& locked = ArrayValue(me, "locked_contents");
                   // std::remove moves the entries to keep to the front and erase cuts off the
                   // rest, so duplicates of the id go as well. When the id is not in the list, the
                   // erased range is empty.
                   locked.erase(std::remove(locked.begin(), locked.end(), json::value(id)),
                                locked.end());
                   json::array& opened = ArrayValue(me, "opened_contents");
                   // Keeps the ids in the list unique: reporting the same condition again leaves
                   // it as it was and still answers code 0.
                   if (std::find(opened.begin(), opened.end(), json::value(id)) == opened.end()) {
                       opened.push_back(id);
                   }
                   return Ok();
               });
}

void AddGetEventPackage(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/event/package",
                .query = {{"event_type", Json::Int}},
                .about = "{purchase_data: [{id, purchase_cnt, e_product_id, event_type}] of that "
                         "event type}"},
               [](Call& call) {
                   const std::int64_t type = call.Int("event_type");
                   json::array list;
                   for (const json::value& entry :
                        ArrayValue(call.Player(), "event_package_purchase")) {
                       // Relies on entries being objects with an event_type, as POST
                       // /v1/event/package writes them; at() throws if the key is absent. Entries
                       // put there by other means need the same shape.
                       if (rows::NumberOf(&entry.as_object().at("event_type")) == type) {
                           list.push_back(entry);
                       }
                   }
                   return Ok(json::object{{"purchase_data", std::move(list)}});
               });
}

void AddPostEventPackage(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/event/package",
                .body = {{"event_type", Json::Int}, {"product_id", Json::Int}},
                .about = "{inapp_sapphire, free_sapphire (new totals), purchase_data: [the "
                         "product's record]}: one package for its catalogue price in sapphires; "
                         "9001 when they do not reach, 43101 for a package not on sale"},
               [](Call& call) {
                   Account& me = call.Player();
                   const std::int64_t type = call.Int("event_type");
                   const std::int64_t product = call.Int("product_id");
                   const EventPackage* package = EventPackageOf(product, type);
                   // The catalogue is asked before the purse, so an unknown package costs nothing.
                   // The payment is the last step that can refuse; after it the purchase is
                   // recorded in any case.
                   if (package == nullptr) {
                       return Fail(kNoSuchPackage);
                   }
                   if (!purse::PaySapphires(me, package->price)) {
                       return Fail(purse::kNotEnough);
                   }
                   json::array& bought = ArrayValue(me, "event_package_purchase");
                   // Points into the bought list, so it would dangle if the list grew after it was
                   // set. The push below therefore runs only while it is null.
                   json::object* record = nullptr;
                   for (json::value& entry : bought) {
                       json::object& each = entry.as_object();
                       // A record belongs to a pair of product and event type. New ones are made
                       // only when no record matches, so these purchases leave one record per pair
                       // and the loop can run on without a break.
                       if (rows::NumberOf(&each["e_product_id"]) == product &&
                           rows::NumberOf(&each["event_type"]) == type) {
                           record = &each;
                       }
                   }
                   if (record == nullptr) {
                       // The id is one more than the number of records so far: the first gets 1,
                       // the next 2. The count starts at 0 because the line after this block adds
                       // the purchase for new and old records alike.
                       bought.push_back(json::object{{"id", static_cast<std::int64_t>(bought.size()) + 1},
                                                     {"purchase_cnt", 0},
                                                     {"e_product_id", product},
                                                     {"event_type", type}});
                       // Taken after the push, since growing the array may move its elements.
                       record = &bought.back().as_object();
                   }
                   (*record)["purchase_cnt"] = rows::NumberOf(&(*record)["purchase_cnt"]) + 1;
                   return Ok(
                       json::object{{"inapp_sapphire", rows::Number(me.Record(), "inapp_sapphire")},
                                    {"free_sapphire", rows::Number(me.Record(), "free_sapphire")},
                                    {"purchase_data", json::array{*record}}});
               });
}

// The lucky colour's skill card: a lucky_color_reward.json row drawn by its prob_rate from the
// account's seedable generator ("lucky_color_rng", from "lucky_color_seed", 1 without one), its
// reward row's card added to the account's cards; none without rows.
std::optional<json::object> DrawLuckyCard(Call& call) {
    // The sum of the rates is the range of the draw. A rate is a weight relative to this sum, so
    // the rows need not add up to 100 or another fixed figure.
    std::int64_t total = 0;
    for (const json::value& entry : call.game.settings.luckyColorRewardRows) {
        total += entry.is_object() ? rows::Number(entry.as_object(), "prob_rate") : 0;
    }
    // Without a positive sum the remainder below would divide by zero. Returning here also leaves
    // the generator's state untouched.
    if (total <= 0) {
        return std::nullopt;
    }
    json::value& state = call.Player().Value("lucky_color_rng");
    // The seed counts only until the first draw has stored a state. Changing "lucky_color_seed"
    // later has no effect while "lucky_color_rng" holds a number.
    if (!state.is_int64()) {
        const json::value& seed = call.Player().Value("lucky_color_seed");
        state = seed.is_int64() ? seed.get_int64() : 1;
    }
    // One step of a linear congruential generator. It is calculated unsigned because the product
    // is meant to wrap at 64 bits, and overflow of a signed number would be undefined.
    const auto next = static_cast<std::uint64_t>(state.get_int64()) * 6364136223846793005ULL + 1442695040888963407ULL;
    // The new state is stored before the row is picked, so a draw that ends without a card still
    // moves the generator on. Equal seeds and equal rows give the same series of picks.
    state = static_cast<std::int64_t>(next);
    // The shift keeps the upper 31 bits, as the low bits of such a generator repeat after short
    // periods. The remainder gives a pick from 0 to total - 1.
    std::int64_t pick = static_cast<std::int64_t>((next >> 33) % static_cast<std::uint64_t>(total));
    for (const json::value& entry : call.game.settings.luckyColorRewardRows) {
        const json::object& row = entry.as_object();
        // Each row takes its rate off the pick, and the row that brings it below zero is drawn.
        // With rates 10, 30 and 60 a pick of 25 becomes 15, then -15, so the second row wins;
        // picks 0 to 9 belong to the first and 40 to 99 to the third. A row with rate 0 cannot be
        // drawn.
        pick -= rows::Number(row, "prob_rate");
        if (pick >= 0) {
            continue;
        }
        // The drawn row only names a reward; the card id stands in the reward row. If that row is
        // missing or has no card, the draw ends empty and no other row is tried.
        const json::object* reward = rows::Find(call.game.settings.rewardRows, "id", rows::Number(row, "reward_id"));
        if (reward == nullptr || rows::Number(*reward, "skill_card_id") == 0) {
            return std::nullopt;
        }
        json::array& cards = call.Player().Table("user_skill_card");
        // The new id is one above the highest held, and at least 7800001: a player with cards
        // 7800001 and 7800005 gets 7800006, a player without cards gets 7800001.
        std::int64_t id = 7800001;
        for (const json::value& card : cards) {
            id = std::max(id, rows::Number(card.as_object(), "id") + 1);
        }
        json::object card{{"id", id},
                          {"user_id", call.Player().Id()},
                          {"card_id", rows::Number(*reward, "skill_card_id")},
                          {"level", 1}};
        cards.push_back(card);
        return card;
    }
    // With rates of zero or more this is not reached, because the pick is smaller than their sum
    // and some row takes it below zero.
    return std::nullopt;
}

void AddGetSnackLuckyColor(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/snack/lucky_color",
                .about = "{lucky_color_data: the day's colour {id, brand_id, wear_id_1..10, "
                         "user_id, color_uptime, color_reward_uptime}}"},
               [](Call& call) {
                   return Ok(json::object{
                       {"lucky_color_data", feature::LuckyColor(call.Player(), call.Now())}});
               });
}

void AddPostSnackLuckyColor(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/snack/lucky_color",
                .about = "{reward_data: {card_reward: [the skill card drawn]}, take_cnt, "
                         "color_reward_uptime: the next day's start}: the day's colour reward, a "
                         "skill card drawn by lucky_color_reward.json's prob_rate; 43001 before "
                         "the reward time or when no colour was drawn"},
               [](Call& call) {
                   Account& me = call.Player();
                   json::value& stored = me.Value("lucky_color");
                   // The object test guards the as_object after it. A request in the very second
                   // of color_reward_uptime is accepted, as only an earlier time is refused.
                   if (!stored.is_object() ||
                       feature::SecondsOf(call.Now()) <
                           feature::SecondsOf(rows::TextOnly(stored.as_object(), "color_reward_uptime"))) {
                       return Fail(kLuckyColorTaken);
                   }
                   // The whole-number division drops the time of day, and one day is added: 90000
                   // seconds are day 1, so the next start is 2 * 86400 = 172800. The wait thus
                   // ends at a day boundary, not 24 hours after the claim.
                   const std::string next =
                       feature::TimeText((feature::SecondsOf(call.Now()) / 86400 + 1) * 86400);
                   // Moving the reward time on is what closes the reward until the next day; a
                   // second request before then fails the check above.
                   stored.as_object()["color_reward_uptime"] = next;
                   json::value& taken = me.Value("lucky_color_take_cnt");
                   taken = rows::NumberOf(&taken) + 1;
                   json::array cards;
                   // The claim is already counted and the next time set, so a draw without a card
                   // still uses up the day's reward and answers an empty card_reward.
                   if (std::optional<json::object> card = DrawLuckyCard(call)) {
                       cards.push_back(std::move(*card));
                   }
                   return Ok(json::object{{"reward_data", json::object{{"card_reward", std::move(cards)}}},
                                          {"take_cnt", taken},
                                          {"color_reward_uptime", next}});
               });
}

void AddGetEventChapter(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/event/chapter",
                .about = "{user_chapter: the value \"event_chapter\" (left out when unset), "
                         "user_stage: [], user_event_journey: the value \"event_journey\" "
                         "([] when unset)}"},
               [](Call& call) {
                   Account& me = call.Player();
                   json::object msg{{"user_stage", json::array{}},
                                    {"user_event_journey", ArrayValue(me, "event_journey")}};
                   // Only an object counts as a set chapter; for other values the key is left out
                   // instead of being sent as null.
                   if (const json::value& chapter = me.Value("event_chapter"); chapter.is_object()) {
                       msg["user_chapter"] = chapter;
                   }
                   return Ok(std::move(msg));
               });
}

// Only the route's description is kept here. exchange::EventExchange is itself the handler and
// does the checks, the payment and the answer.
void AddPostEventExchange(RouteRegistry& routes) {
    routes.Add({.method = "POST",
                .path = "/v1/event/exchange",
                .body = {{"event_journey_exchange_id", Json::Int}},
                .about = "{wear_reward | item_reward | coin | free_sapphire, inapp_sapphire}: one "
                         "trade of the stand-in's exchange catalogue (exchange.h), its token taken"},
               exchange::EventExchange);
}

// POST /v1/contents consults the locked list alone, so a content found in neither of these lists
// can still be joined.
void AddGetContents(RouteRegistry& routes) {
    routes.Add({.method = "GET",
                .path = "/v1/contents",
                .query = {{"session", Json::String}},
                .about = "{opened_contents, locked_contents}: the contents the account has "
                         "opened and those it has locked ([] when unset)"},
               [](Call& call) {
                   Account& me = call.Player();
                   return Ok(json::object{{"opened_contents", ArrayValue(me, "opened_contents")},
                                          {"locked_contents", ArrayValue(me, "locked_contents")}});
               });
}

}  // namespace

void AddEventRoutes(RouteRegistry& routes) {
    AddPostContents(routes);
    AddPutContents(routes);
    AddGetEventPackage(routes);
    AddPostEventPackage(routes);
    AddGetSnackLuckyColor(routes);
    AddPostSnackLuckyColor(routes);
    AddGetEventChapter(routes);
    AddPostEventExchange(routes);
    AddGetContents(routes);
}

}  // namespace devserver
