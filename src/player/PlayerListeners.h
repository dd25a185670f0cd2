#pragma once
// What the player's state connects and lends for the program's life: it empties with the game's
// reset, the core's managers read the account through core/PlayerLink.h, and the tables' prices
// read the temple girls' multiplier through tables/TempleGirlBuff.h.
// Called once, from the game's start-up list (app/GameStartup.h); the connections go into `kept`.

#include <vector>

#include "engine/signal.h"

void RegisterPlayerListeners(std::vector<engine::Connection>& kept);
