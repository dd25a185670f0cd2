#pragma once
// The diary feed's search kinds; each is sent as one letter.

enum class eDiarySearchType {
    popularity = 0,  // "P"
    newest = 1,      // "R"
    followings = 2,  // "D"
    followers = 3,   // "F"
    user = 4,        // "S"
};
