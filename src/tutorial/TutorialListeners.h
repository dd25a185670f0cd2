#pragma once
// What the tutorials connect and register for the program's life: the floors below reach the
// tutorial manager through core/TutorialGate.h, and both tutorial managers clear with the game's
// reset. Called once, from the game's start-up list (app/GameStartup.h); the connections go into
// `kept`.

#include <vector>

#include "engine/signal.h"

void RegisterTutorialListeners(std::vector<engine::Connection>& kept);
