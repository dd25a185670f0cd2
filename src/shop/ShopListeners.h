#pragma once
// What the shops connect for the program's life: the in-app purchases end with the game's reset.
// Called once, from the game's start-up list (app/GameStartup.h); the connections go into `kept`.

#include <vector>

#include "engine/signal.h"

void RegisterShopListeners(std::vector<engine::Connection>& kept);
