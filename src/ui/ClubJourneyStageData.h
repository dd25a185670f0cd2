#pragma once
// The data of one club stage cell of the club journey's list (club/ClubJourneyStageSlot.h): the
// stage it stands for. The chapter map fills its club stage grid with them.

#include "core/IReuseCellData.h"

class ClubJourneyStageCellData : public ItemCellData {
public:
    int stage_id = 0;
};
