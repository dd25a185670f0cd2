#pragma once
// The visible text of a key in the player's language, for the floors below the text table.
//
// The text table registers its lookup at the game's start-up; Get then gives exactly what the
// table's own lookup gives. Without a registration (a build without the tables) every key reads
// as empty.

#include <string>

namespace LocalizedText {

std::string Get(const std::string& key);
void Register(std::string (*lookup)(const std::string& key));

}  // namespace LocalizedText
