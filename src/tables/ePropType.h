#pragma once
// The kinds of personal-room prop: the `prop_type` column of "myspace_prop.json". None stands for
// every number the table may hold that names no kind.

enum class ePropType : int {
    Furniture = 1,
    Background = 2,
    Jukebox = 3,
    Summon = 4,
    Mannequin = 5,
    OwnerCharacter = 6,
    OtherCharacter = 7,
    Wall = 8,
    Floor = 9,
    JukeboxMusic = 10,
    None = 99,
};
