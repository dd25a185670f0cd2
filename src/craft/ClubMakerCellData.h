#pragma once
// One club development as the design hub lists it: the design, its materials with what the club
// has delivered of each, the overall progress (the mean of the per-material fractions), the
// player's like and whether it is complete.

#include <string>
#include <vector>

#include "core/IReuseCellData.h"
#include "tables/TableManager.h"

class ClubMakerCellData : public ItemCellData {
public:
    int designId = 0;
    std::vector<int> progrssCntList;
    std::vector<TableManager::ClubCraftDevMatData> clubCraftMatList;
    float sliderVal = 0.0f;
    bool isLike = false;
    bool isComplete = false;
    std::string displayName;
};
