#pragma once
// The temple girls' multiplier that a table row's price reads, for the tables below the player's
// state: the girls' levels are the player's, so the multiplier is the player's state's
// (DataManager::GetTempleGirlBuff).
//
// The player's state registers its lookup at the game's start-up; Get then gives exactly what
// that lookup gives. Without a registration (a build without the player's state) no girl is open
// and every multiplier is 1.

namespace TempleGirlBuff {

// The multiplier of the force `buff` (an eFriendBuff) for the player now.
float Get(int buff);
void Register(float (*lookup)(int buff));

}  // namespace TempleGirlBuff
