#pragma once
// What the page stack and the touch manager connect and register for the program's life. Called
// once, from the game's start-up list (app/GameStartup.h); the connections go into `kept`.

#include <vector>

#include "engine/signal.h"

void RegisterUIListeners(std::vector<engine::Connection>& kept);
