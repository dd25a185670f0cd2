#pragma once
// One placed photo-card object (a character, a prop or a sticker): what the composer reads out of
// its controllers, the share picture lays out again, and the uploads turn into wire records.
//
// On the wire a record travels in integer thousandths: position, scale x (its sign the mirror) and
// the turn, each multiplied by 1000 in single precision and rounded to the nearest integer, exact
// halves to the even neighbour. The magnitude of the scale is rebuilt from x, so scale y and z,
// rotation x and y and position z are not sent.

#include <tsl/ordered_map.h>

#include "core/Vector3.h"
#include "core/eWearType.h"
#include "player/state/social/MagazineObjectData.h"
#include "ui/AmbDecoData.h"

struct ModelUIData {
    // x carries the mirror sign, y is the scale itself; z means nothing in the flat picture.
    Vector3 scale;
    Vector3 rotation;  // degrees; only z is used
    Vector3 position;  // the pivot in the 720 × 1280 reference picture, origin at its centre
    int id = 0;
    int sortOrder = 0;  // higher is drawn over lower
    int decoType = 0;   // DressRoomDecoController::eDecoControlType
    tsl::ordered_map<eWearType, int> wearDic;  // a character's look; empty otherwise

    ModelUIData() = default;
    // The look is not on the wire: a reader pairs characters with the page's looks itself.
    explicit ModelUIData(const MagazineObjectData& wire);
    explicit ModelUIData(const AmbDecoData& wire);

    // The wire record of a diary style page; its id, page and theme stay 0.
    MagazineObjectData ToMagazineObjectData() const;
    // value × 1000 in single precision, to the nearest integer, halves to even.
    static int ToThousandths(float value);
    // To the nearest integer, exact halves to the even neighbour, whatever the rounding mode.
    static int RoundHalfEven(float value);
};
