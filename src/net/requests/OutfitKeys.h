#pragma once
// The outfit keys: how every request that submits the worn outfit, or a page's looks and
// decorations, writes them into its body.

#include <vector>

#include <tsl/ordered_map.h>
#include <boost/json/array.hpp>
#include <boost/json/object.hpp>

#include "core/eWearType.h"
#include "player/state/social/MagazineObjectData.h"

// Appends one key per entry of DataManager's wearCurrentDic other than `none`, in the map's order,
// named by the wear type's value name ("hair", "top" ... "skin") and valued with the wear id as a
// JSON number, 0 for an empty slot. A request that counts the worn wears writes its own count.
void AppendOutfitKeys(boost::json::object& body);

// One key per wear type from hair to skin, in value order, named as above and valued with the
// look's wear id, 0 for a slot the look leaves empty.
void AppendLookKeys(boost::json::object& body, const tsl::ordered_map<eWearType, int>& look);

// A page's decorations as the diary and the feed send them: one object per decoration, without
// its own id, every number as decimal text.
boost::json::array DecorationList(const std::vector<MagazineObjectData>& objects);
