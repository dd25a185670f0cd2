#pragma once
// What the player's state connects for the program's life: it empties with the game's reset.
// Called once, from the game's start-up list (app/GameStartup.h); the connections go into `kept`.

#include <vector>

#include "engine/signal.h"

void RegisterPlayerListeners(std::vector<engine::Connection>& kept);
