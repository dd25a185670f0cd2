#pragma once
// The looks: the main one, the one being edited or shown, the one a page starts from, and the
// saved ones.

#include <optional>
#include <vector>

#include <tsl/ordered_map.h>

#include <boost/describe/class.hpp>

#include "core/eWearType.h"
#include "player/state/dressroom/DecorationData.h"
#include "player/state/dressroom/ServerUserSetData.h"

struct LooksState {
    tsl::ordered_map<eWearType, int> wearUserDic;     // the main look (saved position 1)
    tsl::ordered_map<eWearType, int> wearCurrentDic;  // the look being edited or shown
    tsl::ordered_map<eWearType, int> wearDefaultDic;  // the look a page starts from
    // The saved looks by position - 1: 51 slots, an empty one for no look; no slots at all
    // before the first login's load.
    std::vector<std::optional<ServerUserSetData>> userSetDataList;
    static constexpr int kUserSetSlots = 51;
    // The photo-card decorations the player may use, by decoration id.
    tsl::ordered_map<int, DecorationData> serverDecorationData;

    bool operator==(const LooksState&) const = default;
};
BOOST_DESCRIBE_STRUCT(LooksState, (),
                      (wearUserDic, wearCurrentDic, wearDefaultDic, userSetDataList,
                       serverDecorationData))
