#pragma once
// What the tables connect and register for the program's life: the table manager clears with
// the game's reset, and the floors below look texts up through the tables' lookup and read the
// resource and sound managers' rows through core/ContentRows.h. Called once,
// from the game's start-up list (app/GameStartup.h); the connections go into `kept`.

#include <vector>

#include "engine/signal.h"

void RegisterTableListeners(std::vector<engine::Connection>& kept);
