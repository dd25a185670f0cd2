#pragma once
// What the closet connects for the program's life: the collection's completion reports end with
// the game's reset. Called once, from the game's start-up list (app/GameStartup.h); the
// connections go into `kept`.

#include <vector>

#include "engine/signal.h"

void RegisterClosetListeners(std::vector<engine::Connection>& kept);
