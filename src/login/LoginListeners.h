#pragma once
// What the sign-in and platform side connects and registers for the program's life: the
// platform manager clears with the game's reset and keeps the heart-full notification in step
// with the account record, the back key closes an open web view first, and a wear's brand page
// opens from the item detail popup. Called once, from the game's start-up list
// (app/GameStartup.h); the connections go into `kept`.

#include <vector>

#include "engine/signal.h"

void RegisterLoginListeners(std::vector<engine::Connection>& kept);
