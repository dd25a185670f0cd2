#pragma once
// What the runner's "screen" command shows: the live scene and the UI tree, one object a line,
// indented by depth. Only what a person would see is printed: visible labels with their text,
// buttons with their enabled state, toggles, input fields and sliders with their values; hidden
// or inactive branches are left out, and chains of bare container objects are kept short.

#include <string>

#include "engine/engine.h"

namespace app {

std::string PrintScreen(const engine::Engine& engine);

}  // namespace app
