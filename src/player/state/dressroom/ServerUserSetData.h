#pragma once
// One saved look of the player: its position (1 to 51; 1 is the main look), its name and its
// outfit by wear type.

#include <string>
#include <utility>

#include <tsl/ordered_map.h>

#include "core/eWearType.h"

struct ServerUserSetData {
    int id = 0;
    int pos = 0;
    std::string SetName;
    tsl::ordered_map<eWearType, int> userSetDic;

    ServerUserSetData() = default;
    ServerUserSetData(std::string name, tsl::ordered_map<eWearType, int> look)
        : SetName(std::move(name)), userSetDic(std::move(look)) {}

    bool operator==(const ServerUserSetData&) const = default;
};
