#pragma once
// What the request layer connects and registers for the program's life: the floors below reach
// it through core/ServerLink.h, and it starts over with the game's reset. Called once, from the
// game's start-up list (app/GameStartup.h); the connections go into `kept`.

#include <vector>

#include "engine/signal.h"

void RegisterNetworkListeners(std::vector<engine::Connection>& kept);
