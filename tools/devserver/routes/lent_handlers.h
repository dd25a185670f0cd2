#pragma once
// What one feature's route file lends to another's routes, so that neither includes the other:
// the handler stays with the feature whose state it changes, the route with the path it answers.

#include <cstdint>
#include <optional>

#include "devserver/route_registry.h"

namespace devserver {

// A free product of the store catalogue claimed (POST /v1/shop/free_package, the mail box's
// route): its contents granted while its package count is below its limit (9206 after); none
// for another product. The in-app shop's (inapp.cpp).
std::optional<Reply> ClaimCatalogueFreePackage(Call& call);

// What a testers-only route answers when the stand-in runs without --qa.
inline constexpr int kQaToolsOff = 9900;

// PUT /v1/user/{user_id} without a profile key (the profile's route): one currency key of the
// own account set to its number (or its decimal text), answered only when the stand-in runs with
// --qa (ServerSettings::qaTools). The shop's (shop.cpp), beside the other currency changes.
Reply ChangeWealthForTesters(Call& call);
inline constexpr const char* kChangeWealthAbout =
    "testers only (--qa): one currency key of the own account set to its number or its decimal "
    "text, \"sapphire\" through the free pool: {that key: the value}; 9900 without --qa, 25005 "
    "for another account";

// A roulette spin (POST /v1/ads, the advertisements' route in minigames.cpp) when `ad` is the
// roulette's advertisement, else none; and the login's advertisement counters (the user-data
// route) with the roulette's, at 0, added before the first spin so the wheel knows its counter.
// The roulette's (roulette.cpp).
namespace roulette {
std::optional<Reply> Spin(Call& call, std::int64_t ad);
json::array WatchTable(Call& call);
}  // namespace roulette

// The quiz's season in play (none out of season) and the account's quiz plays refilled to now
// (the recharge route in minigames.cpp buys them). The quiz's (quiz.cpp).
namespace quiz {
const json::object* SeasonInPlay(Call& call);
json::object& Plays(Call& call, const json::object& season);
}  // namespace quiz

}  // namespace devserver
