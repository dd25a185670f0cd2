#pragma once
// What the analytics connect for the program's life: the events the floors below announce (a
// sign-up, goods changes, paid requests, regenerated hearts) become analytics events, and the
// log manager clears with the game's reset. Called once, from the game's start-up list
// (app/GameStartup.h); the connections go into `kept`.

#include <vector>

#include "engine/signal.h"

void RegisterAnalyticsListeners(std::vector<engine::Connection>& kept);
