#pragma once
// The page the stamp tour's gift returns to: the batch-disassemble popup, in its gift mode, finds
// it among the current page's components once the server took the gift, without including the
// club's pages.

#include "player/state/club/ClubEventRecords.h"

class IStampTourGiftTarget {
public:
    virtual ~IStampTourGiftTarget() = default;

    // `points`: the mission's stamps for each wear given; `tour`: the club's tour as it is now.
    virtual void WearAddComplete(int missionId, int points, const ServerStampTourData& tour) = 0;
};
