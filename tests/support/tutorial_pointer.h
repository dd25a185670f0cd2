#pragma once
// The tutorial guide's pointer as a player sees it: the roads that follow the forced tutorials tap
// where it is drawn.

#include <string>

namespace support {

// The path of the pointer the guide shows under "UI Root", or empty when none is up.
std::string TutorialPointerPath();

}  // namespace support
