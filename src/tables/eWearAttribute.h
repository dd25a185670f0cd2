#pragma once
// The ten style attributes of a wear, as the tables number them; training trains them, skill
// cards raise them and analytics names them.

enum class eWearAttribute {
    None = 0,
    GIRLISH = 1,
    MATURE = 2,
    CASUAL = 3,
    FORMAL = 4,
    WARM = 5,
    COOL = 6,
    CUTE = 7,
    SEXY = 8,
    LOOSE = 9,
    TIGHT = 10,
};

// The attribute's own name ("GIRLISH" .. "TIGHT"); "None" outside 1 to 10.
inline const char* WearAttributeName(int attribute) {
    constexpr const char* kNames[] = {"None", "GIRLISH", "MATURE", "CASUAL", "FORMAL", "WARM",
                                      "COOL", "CUTE",    "SEXY",   "LOOSE",  "TIGHT"};
    return attribute >= 1 && attribute <= 10 ? kNames[attribute] : kNames[0];
}
