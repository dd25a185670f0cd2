#pragma once
// The process-wide world the game's readers expect, built once per fuzz process: an engine on a
// manual clock, a fresh data folder of its own, an empty settings store and build configuration,
// and a log that drops its lines (writing them would cost more than the readers themselves).

#include <filesystem>

#include "engine/engine.h"

namespace fuzz {

void SetUpWorld();
engine::Engine& World();
// The fresh data folder, removed when the process ends.
const std::filesystem::path& Folder();

}  // namespace fuzz
