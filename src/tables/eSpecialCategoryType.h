#pragma once
// The personal-room inventory categories that the room treats apart from the prop categories:
// the `category` column of "myspace_prop.json" when it holds one of these; None for every other.

enum class eSpecialCategoryType : int {
    Bookmark = 1,
    Character = 2,
    BG = 3,
    None = 99,
};
