#pragma once
// The achievements' completion figures, shared by the achievements page and the completion
// banner: a group's completion percent and its colour.

#include "engine/math.h"

class UIAchievement {
public:
    // Over the achievement table's rows of group `type`: the share, 0 to 100 and truncated, of
    // rows whose stored record is achieved; 0 for a group without rows.
    static int GetProcessivity(int type);
    // The group's colour; white for a number outside the six groups.
    static engine::Color GetAchievementColor(int type);
};
