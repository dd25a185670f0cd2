#pragma once
// Finding a control by its name alone, where the page it sits on is not known: the runner's and
// the road tests' answers to a notice, the tutorial's pointer wherever it shows.

#include <string_view>

#include "engine/object.h"

namespace engine {

// The first shown object named `name` at or below `root`, depth first in sibling order; an
// inactive object hides everything below it. Null when none (or when `root` is null).
GameObject* FindShown(GameObject* root, std::string_view name);

}  // namespace engine
