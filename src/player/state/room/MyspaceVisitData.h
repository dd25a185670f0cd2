#pragma once
// A visited room's page data, as every way into a visit builds it from the visit answer.

#include <memory>

#include "player/state/room/MyspacePageData.h"
#include "player/state/room/MyspaceRecords.h"

// The owner, nickname, friendship, score and props of the answer (the list is the answer's own).
std::shared_ptr<UIMyspacePageData::InteriorData> InteriorDataForVisitRoom(
    const ServerResponseVisitRoomSpace& visit);
