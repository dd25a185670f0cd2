#pragma once
// The wear slots of a look. The value names are the JSON keys of every outfit the server and the
// tables write ("hair", "one_piece", "earings" ...), so they are spelt exactly so.

#include <boost/describe/enum.hpp>

enum class eWearType {
    none = 0,
    hair = 1,
    top = 2,
    bottom = 3,
    one_piece = 4,
    outer = 5,
    socks_foot = 6,
    socks_leg = 7,
    shoes = 8,
    makeup = 9,
    hat = 10,
    hairpin = 11,
    earings = 12,
    eye_deco = 13,
    face_deco = 14,
    necklace = 15,
    scarf = 16,
    bracelet_left = 17,
    bracelet_right = 18,
    gloves = 19,
    hand_deco = 20,
    belt = 21,
    props_left = 22,
    props_right = 23,
    shoulder = 24,
    tattoo = 25,
    leg_deco = 26,
    foregroundobject = 27,
    backgroundobject = 28,
    skin = 29,
    max = 30,
};
BOOST_DESCRIBE_ENUM(eWearType, none, hair, top, bottom, one_piece, outer, socks_foot, socks_leg,
                    shoes, makeup, hat, hairpin, earings, eye_deco, face_deco, necklace, scarf,
                    bracelet_left, bracelet_right, gloves, hand_deco, belt, props_left, props_right,
                    shoulder, tattoo, leg_deco, foregroundobject, backgroundobject, skin, max)
