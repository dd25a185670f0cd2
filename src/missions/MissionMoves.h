#pragma once
// The journey moves that the guide and welcome missions' shortcuts share.

namespace MissionMoves {

// Into the chapter last played at `difficulty`, as the server remembers it.
void MoveLastPlayedChapter(int difficulty);
// Into the stage's chapter, its detail opened once the network is idle; before the journey's
// tutorial only the tutorial's own chapter, and a toast for a stage that cannot be joined.
void MoveStage(int stage);
// Into the hard journey's last played chapter, or the toast naming the stage that opens it.
void MoveHardJourney();

}  // namespace MissionMoves
