#pragma once
// The wear-slot columns that several tables share: one wear id per slot of a look, 0 for an
// empty slot, each column named exactly as its wear type. A record with slot columns derives
// from WearSlotColumns and names it as its described base; the reader fills the base's columns
// like its own, and a column the record's file does not carry stays 0.
//
// The tables list their slots in different orders (the file's column order with shoulder moved,
// or the wear-type order, with or without empty slots), so a record passes its own order to
// ListWearSlots rather than the base fixing one.

#include <array>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/eWearType.h"

struct WearSlotColumns {
    int hair = 0;
    int top = 0;
    int bottom = 0;
    int one_piece = 0;
    int outer = 0;
    int socks_foot = 0;
    int socks_leg = 0;
    int shoes = 0;
    int makeup = 0;
    int hat = 0;
    int hairpin = 0;
    int earings = 0;
    int necklace = 0;
    int bracelet_left = 0;
    int bracelet_right = 0;
    int gloves = 0;
    int belt = 0;
    int props_left = 0;
    int props_right = 0;
    int tattoo = 0;
    int leg_deco = 0;
    int eye_deco = 0;
    int face_deco = 0;
    int scarf = 0;
    int hand_deco = 0;
    int shoulder = 0;
    int foregroundobject = 0;
    int backgroundobject = 0;
    int skin = 0;

    // The column of a wear type; 0 for none and max, which name no slot.
    int Slot(eWearType type) const;
};

BOOST_DESCRIBE_STRUCT(WearSlotColumns, (),
                      (hair, top, bottom, one_piece, outer, socks_foot, socks_leg, shoes, makeup,
                       hat, hairpin, earings, necklace, bracelet_left, bracelet_right, gloves, belt,
                       props_left, props_right, tattoo, leg_deco, eye_deco, face_deco, scarf,
                       hand_deco, shoulder, foregroundobject, backgroundobject, skin))

// Each slot of `order` with its wear id, in that order, empty slots included.
std::vector<std::pair<eWearType, int>> ListWearSlots(const WearSlotColumns& row,
                                                     std::span<const eWearType> order);

// ---- orders ----
// Every slot in wear-type order, hair to skin.
inline constexpr std::array<eWearType, 29> kWearTypeOrder = [] {
    std::array<eWearType, 29> order{};
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = static_cast<eWearType>(static_cast<int>(eWearType::hair) + static_cast<int>(i));
    }
    return order;
}();

// The wear-type order without one slot (a table that has no column for it).
constexpr std::array<eWearType, 28> WearTypeOrderWithout(eWearType left) {
    std::array<eWearType, 28> order{};
    std::size_t next = 0;
    for (const eWearType type : kWearTypeOrder) {
        if (type != left) {
            order[next++] = type;
        }
    }
    return order;
}

// The column order the slot tables' files share, up to the hand decoration; they differ only in
// where shoulder, the two object slots and skin follow it.
inline constexpr std::array<eWearType, 25> kWearColumnHead = {
    eWearType::hair,      eWearType::top,           eWearType::bottom,         eWearType::one_piece,
    eWearType::outer,     eWearType::socks_foot,    eWearType::socks_leg,      eWearType::shoes,
    eWearType::makeup,    eWearType::hat,           eWearType::hairpin,        eWearType::earings,
    eWearType::necklace,  eWearType::bracelet_left, eWearType::bracelet_right, eWearType::gloves,
    eWearType::belt,      eWearType::props_left,    eWearType::props_right,    eWearType::tattoo,
    eWearType::leg_deco,  eWearType::eye_deco,      eWearType::face_deco,      eWearType::scarf,
    eWearType::hand_deco,
};

// kWearColumnHead followed by `tail`.
template <std::size_t N>
constexpr std::array<eWearType, kWearColumnHead.size() + N> WearColumnOrder(
    const std::array<eWearType, N>& tail) {
    std::array<eWearType, kWearColumnHead.size() + N> order{};
    std::size_t next = 0;
    for (const eWearType type : kWearColumnHead) {
        order[next++] = type;
    }
    for (const eWearType type : tail) {
        order[next++] = type;
    }
    return order;
}
