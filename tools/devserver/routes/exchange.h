#pragma once
// The exchange shop's three trades as the real server makes them: the price checked against what
// the player holds and taken, the reward granted, the new state answered. The routes stay with
// their feature areas (events, club, theatre); they hand the trade to these.
//
// The stand-in's own catalogue stands in for the game's exchange tables:
//   event journey exchange (token item 25001, exchange group 1):
//     row 1  category 1, 5 tokens   -> wear 801          row 2  category 1, 3 tokens -> item 29001 x 2
//     row 3  category 2, 10 tokens  -> 500 coins         row 4  category 2, 20 tokens -> 50 free sapphires
//   club stage exchange (chapter 1):
//     row 1  14001 x 3 and 14002 x 1 -> wear 811          row 2  14001 x 2 -> wear 812
//     row 3  14003 x 1 -> wear 813
//   theatre sewing: row N makes wear 10000 + N of two 22001 and one 22002.
// A row the catalogue lacks is refused with kNoSuchExchange; a price the player cannot pay with
// purse::kNotEnough, nothing taken.

#include "devserver/route_registry.h"

namespace devserver::exchange {

inline constexpr int kNoSuchExchange = 30401;
inline constexpr std::int64_t kEventToken = 25001;

// POST /v1/event/exchange: {wear_reward | item_reward | coin | free_sapphire and
// inapp_sapphire (the new totals)}, the trade counted under the value "event_exchange".
Reply EventExchange(Call& call);
// POST /v1/club/stage/exchange for a member: {item_list: the price items' new counts,
// wear_reward}.
Reply ClubExchange(Call& call);
// POST /v1/theatre/sewing: {reward_data: the wear made, as its owned record}.
Reply TheatreSewing(Call& call);

}  // namespace devserver::exchange
