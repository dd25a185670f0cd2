#pragma once
// What the missions connect for the program's life: every answer's mission state and every
// mission the player's state finds done reach the achievement hub, which clears with the game's
// reset. Called once, from the game's start-up list (app/GameStartup.h); the connections go into
// `kept`.

#include <vector>

#include "engine/signal.h"

void RegisterMissionListeners(std::vector<engine::Connection>& kept);
