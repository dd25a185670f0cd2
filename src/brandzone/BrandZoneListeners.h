#pragma once
// What the brand zone connects for the program's life: a post made to the ambassador feed from
// the dress room's composer joins the season, whether or not the ambassador page is still open.
// Called once, from the game's start-up list (app/GameStartup.h); the connections go into `kept`.

#include <vector>

#include "engine/signal.h"

void RegisterBrandZoneListeners(std::vector<engine::Connection>& kept);
