#pragma once
// A profile outfit: the look other players see of a player, one wear id per slot (the skin tone
// for `skin`), 0 for an empty slot. The slots are named like the wear types, and the record reads
// and writes them by that name: its own field order is not the wear types' order.

#include <string>

#include <boost/describe/class.hpp>
#include <tsl/ordered_map.h>

#include "core/eWearType.h"

struct UserProfileSetData {
    using WearDic = tsl::ordered_map<eWearType, int>;

    int background = 0;
    int backgroundobject = 0;
    int belt = 0;
    int bottom = 0;
    int bracelet_left = 0;
    int bracelet_right = 0;
    int earings = 0;
    int eye_deco = 0;
    int face_deco = 0;
    int foregroundobject = 0;
    int gloves = 0;
    int hair = 0;
    int hairpin = 0;
    int hand_deco = 0;
    int hat = 0;
    int leg_deco = 0;
    int makeup = 0;
    int necklace = 0;
    int one_piece = 0;
    int outer = 0;
    int props_left = 0;
    int props_right = 0;
    int scarf = 0;
    int shoes = 0;
    int shoulder = 0;
    int skin = 0;
    int socks_foot = 0;
    int socks_leg = 0;
    int tattoo = 0;
    int top = 0;
    std::string user_id;
    std::string description;

    // Every wear slot from hair to skin in the wear types' order, empty ones included; no
    // background. A fresh dictionary the caller owns.
    WearDic GetUserWearDic() const;
    // A record of the look `wearSet` (a missing slot is 0) named `setName`.
    static UserProfileSetData Convert(const WearDic& wearSet, const std::string& setName);

    // The slot of that wear type; nullptr for none, max and anything outside them.
    int* Slot(eWearType type);
    const int* Slot(eWearType type) const;

    bool operator==(const UserProfileSetData&) const = default;
};

BOOST_DESCRIBE_STRUCT(UserProfileSetData, (),
                      (background, backgroundobject, belt, bottom, bracelet_left, bracelet_right,
                       earings, eye_deco, face_deco, foregroundobject, gloves, hair, hairpin,
                       hand_deco, hat, leg_deco, makeup, necklace, one_piece, outer, props_left,
                       props_right, scarf, shoes, shoulder, skin, socks_foot, socks_leg, tattoo,
                       top, user_id, description))
