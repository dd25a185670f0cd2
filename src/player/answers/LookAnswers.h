#pragma once
// Looks as the answers send them, keyed by the wear types' names, and the saved looks of the
// login's user tables, as they are read (player/AnswerReading.h), with the store's apply.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>
#include <tsl/ordered_map.h>

#include "core/eWearType.h"
#include "engine/json_record.h"
#include "player/DataManager.h"

// One key per wear type, named as the type's value ("none", "hair" … "skin"); a key left out
// stays empty. It reads through the set it is given.
struct WearLook {
    std::optional<std::int32_t> none, hair, top, bottom, one_piece, outer, socks_foot, socks_leg,
        shoes, makeup, hat, hairpin, earings, eye_deco, face_deco, necklace, scarf, bracelet_left,
        bracelet_right, gloves, hand_deco, belt, props_left, props_right, shoulder, tattoo,
        leg_deco, foregroundobject, backgroundobject, skin;
};
BOOST_DESCRIBE_STRUCT(WearLook, (),
                      (none, hair, top, bottom, one_piece, outer, socks_foot, socks_leg, shoes,
                       makeup, hat, hairpin, earings, eye_deco, face_deco, necklace, scarf,
                       bracelet_left, bracelet_right, gloves, hand_deco, belt, props_left,
                       props_right, shoulder, tattoo, leg_deco, foregroundobject,
                       backgroundobject, skin))

// A look whose wears read leniently (a number, or its text; anything else 0 with the converter's
// error line), whatever the record around it reads through.
struct LenientLook : WearLook {};
BOOST_DESCRIBE_STRUCT(LenientLook, (WearLook), ())
template <>
struct engine::RecordConverters<LenientLook> {
    static const engine::FieldConverters& Get();
};

// Every wear type from `first` to skin, 0 where the look names none.
tsl::ordered_map<eWearType, int> WholeLook(const WearLook& look,
                                           eWearType first = eWearType::hair);
// The wear types hair to skin the look names.
tsl::ordered_map<eWearType, int> PresentLook(const WearLook& look);

// One saved look of "user_set": its place and id are strict integers and required, its wears
// lenient.
struct RecvUserSetLook : LenientLook {
    std::optional<std::int32_t> pos;
    std::optional<std::int32_t> id;
    std::string description;
};
BOOST_DESCRIBE_STRUCT(RecvUserSetLook, (LenientLook), (pos, id, description))
template <>
struct engine::RecordConverters<RecvUserSetLook> {
    static const engine::FieldConverters& Get();
};

// The user tables' "msg" as the saved looks read it; the list must be there.
struct RecvMyWearSet {
    std::optional<std::vector<RecvUserSetLook>> user_set;
};
BOOST_DESCRIBE_STRUCT(RecvMyWearSet, (), (user_set))

// The saved looks replaced, the main look taken from position 1 (29 empty slots without one),
// and the default and current looks made copies of it. A look whose place is not 1 to 51 or
// whose place or id does not read is skipped with an error line.
template <>
void DataManager::Apply(const RecvMyWearSet& answer);
