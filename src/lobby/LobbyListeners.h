#pragma once
// What the lobby connects for the program's life: the route manager clears with the game's reset
// and takes every page's up button, and the new-mark manager keeps the dots the player's state
// earns. Called once, from the game's start-up list (app/GameStartup.h); the connections go into
// `kept`.

#include <vector>

#include "engine/signal.h"

void RegisterLobbyListeners(std::vector<engine::Connection>& kept);
