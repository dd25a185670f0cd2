#pragma once
// The roulette's part of the advertisement routes (minigames.cpp): a spin is a watch of the
// advertisement whose advertisement_reward.json row has the roulette's type.

#include <cstdint>
#include <optional>

#include "devserver/route_registry.h"

namespace devserver::roulette {

// A spin when `ad` is the roulette's advertisement, else none.
std::optional<Reply> Spin(Call& call, std::int64_t ad);
// The login's advertisement counters: the stored ones, with the roulette's (0 spins) added when
// the player has not spun yet, so the wheel knows its counter from the first entry.
json::array WatchTable(Call& call);

}  // namespace devserver::roulette
