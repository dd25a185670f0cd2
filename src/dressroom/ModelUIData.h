#pragma once
// One placed photo-card object (a character, a prop or a sticker): what the composer saves and
// the share picture lays out again.

#include <map>

#include "core/Vector3.h"
#include "player/eWearType.h"

struct ModelUIData {
    // x carries the mirror sign, y is the scale itself; z means nothing in the flat picture.
    Vector3 scale;
    Vector3 rotation;  // degrees; only z is used
    Vector3 position;  // the pivot in the 720 × 1280 reference picture, origin at its centre
    int id = 0;
    int sortOrder = 0;                 // higher is drawn over lower
    int decoType = 0;                  // DressRoomDecoController::eDecoControlType
    std::map<eWearType, int> wearDic;  // a character's look; empty otherwise
};
