#pragma once
// One drawn thing of a lucky-draw result: a wear (with the owned wear's instance id) or an item.

#include <cstdint>

struct GachaResponseData {
    std::uint64_t id = 0;
    int wear_id = 0;
    int item_id = 0;
    int cnt = 0;
    bool isWear = false;
};
